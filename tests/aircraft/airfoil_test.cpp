// Airfoil record, coefficient generation and airfoil files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "aircraft/AFL_gen.h"
#include "aircraft/IO_AFL.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "tests/support/damaged_airfoil.h"

namespace fs = std::filesystem;

namespace {

// Keeps the four lines and the type of an alert; the hook's other arguments are dropped. The lines
// are copied, so a record stays valid after the caller's array is gone.
struct alert_rec {
	string lines[4];
	int type;
};
std::vector<alert_rec> g_alerts;

void record_alert(int, const string lines[4], int type, const char*, int)
{
	g_alerts.push_back({{lines[0], lines[1], lines[2], lines[3]}, type});
}

// Entry of the table that holds angle a (whole degrees outside +-20, tenths inside).
int entry_of(float a)
{
	// The table has 721 entries: 160 whole degrees from -180 to -21, 401 tenths from -20 to 20,
	// and 160 whole degrees from 21 to 180. So -45 gives -45 + 180 = 135, 15 gives 150 + 360 = 510
	// and 45 gives 45 + 540 = 585.
	if (a < -20.0f) return (int)std::lround(a) - 180 + 360;
	if (a > 20.0f) return (int)std::lround(a) + 180 + 360;
	return (int)std::lround(a * 10.0f) + 360;
}

// A general-aviation section with every shape value set.
void set_ga_section(airfoil_struct* f, int i, int j)
{
	AFL_set_ga_shape(f, i, j);
	f->t_rat[i] = 0.12f;
	f->mach_div[i] = 0.72f;
	f->Llinrange = 10.0f;
}

// Gives each test a zeroed airfoil record, its own temporary folder and an empty alert list. The
// alert hook and app_kind are global, so both are put back at the end. The record is indexed by
// section i and Reynolds slot j: some fields are kept per slot, some per section, and the shape
// values are shared by the whole record.
class AirfoilTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		g_alerts.clear();
		ALERT_SetTestHook(record_alert);
		saved_app_kind = app_kind;
		app_kind = APP_VOLARIN;
		foil = std::make_unique<airfoil_struct>();
		// The tests compare whole records with memcmp, so the bytes between fields have to start
		// out equal too.
		std::memset(foil.get(), 0, sizeof(airfoil_struct));
		// A random number and the test's name keep runs at the same time out of each other's
		// folders.
		dir = fs::temp_directory_path() /
		      ("vl_afl_" + std::to_string(std::random_device{}()) + "_" +
		       ::testing::UnitTest::GetInstance()->current_test_info()->name());
		fs::remove_all(dir);
		fs::create_directories(dir);
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		app_kind = saved_app_kind;
		fs::remove_all(dir);
	}
	string file(const string& name) const { return (dir / name).string(); }

	std::unique_ptr<airfoil_struct> foil;
	fs::path dir;
	int saved_app_kind = 0;
};

// ---------------------------------------------------------------- angle rule

TEST(AirfoilAngles, EntriesMapToTheirAngles)
{
	// The cases sit on both sides of -20 and 20, where the step changes between a whole degree and
	// a tenth.
	struct { int k; float a; } cases[] = {{0, -180}, {159, -21}, {160, -20}, {161, -19.9f},
	                                      {360, 0},  {559, 19.9f}, {560, 20}, {561, 21}, {720, 180}};
	for (auto c : cases) EXPECT_FLOAT_EQ(ret_alpha(c.k), c.a) << "entry " << c.k;
	for (int k = 1; k < AFL_TAB; k++) EXPECT_LT(ret_alpha(k - 1), ret_alpha(k)) << "entry " << k;
}

// ---------------------------------------------------------------- shape functions

TEST_F(AirfoilTest, LiftPassesThroughItsCharacteristicPoints)
{
	set_ga_section(foil.get(), 0, 0);
	const airfoil_struct* f = foil.get();
	// The line rises 0.102 per degree from 0.25 at zero angle, so the linear range ends at 1.27
	// and the curve goes on from there to 1.6 at 15 degrees. By 20 degrees both drops are taken
	// off: 1.6 - 0.1 - 0.8 = 0.7.
	EXPECT_FLOAT_EQ(ret_cl(0, f, 0, 0), 0.25f);
	EXPECT_FLOAT_EQ(ret_cl(10, f, 0, 0), 0.102f * 10 + 0.25f);  // end of the linear range
	EXPECT_FLOAT_EQ(ret_cl(15, f, 0, 0), 1.6f);                 // stall
	EXPECT_NEAR(ret_cl(20, f, 0, 0), 1.6f - 0.1f - 0.8f, 1e-6);
	// The negative side is mirrored about the lift at zero angle: 0.25 - (1.6 - 0.25) = -1.1. Just
	// short of -15 the drop of 0.1 has not yet been applied.
	EXPECT_NEAR(ret_cl(-14.999f, f, 0, 0), 2 * 0.25f - 1.6f, 1e-3);  // mirrored stall
	// At the negative stall angle itself the post-stall piece decides: the drop is already in.
	EXPECT_FLOAT_EQ(ret_cl(-15, f, 0, 0), 2 * 0.25f - 1.6f + 0.1f);
	EXPECT_NEAR(ret_cl(-20, f, 0, 0), 2 * 0.25f - 1.6f + 0.1f + 0.8f, 1e-6);
	// The shape functions cover -20 to 20 only; beyond that the generator fills the table with its
	// own blends.
	EXPECT_EQ(ret_cl(25, f, 0, 0), 0.0f);
}

TEST_F(AirfoilTest, DragIsMinimalAtItsLiftAndReachesDal10TenDegreesOn)
{
	set_ga_section(foil.get(), 0, 0);
	// The angle at which the lift line reaches 0.2, the lift of least drag: -0.05 / 0.102 is about
	// -0.49 degrees.
	const float a0 = (0.2f - 0.25f) / 0.102f;
	EXPECT_FLOAT_EQ(ret_cd(a0, foil.get(), 0, 0), 0.0065f);
	EXPECT_FLOAT_EQ(ret_cd(10, foil.get(), 0, 0), 0.0114f);
}

TEST_F(AirfoilTest, DragBucketDepthAndSwitches)
{
	set_ga_section(foil.get(), 0, 0);
	airfoil_struct* f = foil.get();
	f->Bloc = 0.25f;  // centred on zero angle
	f->Bwidth = 0.408f;
	f->Bdepth = 0.002f;
	f->Bpower = 2.0f;
	// The width is given in lift, so half of 0.408 divided by the slope 0.102 gives 2 degrees; the
	// bucket reaches out to twice that.
	const float W = 0.5f * 0.408f / 0.102f;  // 2 degrees
	// The same section without a bucket, as the reference. It works on a copy, so f keeps its
	// bucket, and it reads f at each call, so later changes to f count too.
	auto plain = [&](float a) {
		airfoil_struct g = *f;
		g.Bwidth = 0;
		return ret_cd(a, &g, 0, 0);
	};
	EXPECT_NEAR(ret_cd(0, f, 0, 0), plain(0) - 0.002f, 1e-7);          // full depth at the centre
	EXPECT_NEAR(ret_cd(W, f, 0, 0), plain(W) - 0.001f, 1e-7);          // half depth at W
	EXPECT_NEAR(ret_cd(2 * W, f, 0, 0), plain(2 * W), 1e-7);           // closed at 2W
	EXPECT_NEAR(ret_cd(3 * W, f, 0, 0), plain(3 * W), 1e-7);

	// A zero width, depth or power, or a negative depth, has to switch the bucket off: the drag at
	// its centre is then the plain one.
	struct { float width, depth, power; } off[] = {{0, 0.002f, 2}, {0.408f, 0, 2}, {0.408f, 0.002f, 0},
	                                               {0.408f, -0.002f, 2}};
	for (auto c : off) {
		f->Bwidth = c.width;
		f->Bdepth = c.depth;
		f->Bpower = c.power;
		EXPECT_FLOAT_EQ(ret_cd(0, f, 0, 0), plain(0)) << c.width << " " << c.depth << " " << c.power;
	}
}

TEST_F(AirfoilTest, MomentIsPiecewiseLinearAndAPointPieceGivesTheMean)
{
	set_ga_section(foil.get(), 0, 0);
	airfoil_struct* f = foil.get();
	EXPECT_FLOAT_EQ(ret_cm(-20, f), 0.05f);
	// The first piece runs from -20 to -10, so -15 is its middle and the moment there is 0.
	EXPECT_NEAR(ret_cm(-15, f), 0.0f, 1e-7);  // halfway from 0.05 to -0.05
	EXPECT_FLOAT_EQ(ret_cm(16, f), -0.025f);
	EXPECT_FLOAT_EQ(ret_cm(20, f), -0.075f);
	EXPECT_EQ(ret_cm(21, f), 0.0f);
	// Moving the first break to -20 leaves the first piece no length. Interpolating over it would
	// divide by zero, so the mean of its two end values is used: 0 here, and (0.1 - 0.05) / 2 =
	// 0.025 below.
	f->cmal2 = -20.0f;
	EXPECT_FLOAT_EQ(ret_cm(-20, f), (0.05f - 0.05f) * 0.5f);
	f->cm1 = 0.1f;
	EXPECT_FLOAT_EQ(ret_cm(-20, f), (0.1f - 0.05f) * 0.5f);
}

// ---------------------------------------------------------------- table generation

TEST_F(AirfoilTest, GeneratedTableMeetsTheShapeFunctionsAtPlusMinus20)
{
	set_ga_section(foil.get(), 1, 1);
	gen_cl_cd_cm(foil.get(), 1, 1);
	const airfoil_struct* f = foil.get();
	EXPECT_FLOAT_EQ(f->cl[1][1][360], 0.25f);
	for (float a : {-20.0f, 20.0f}) {
		int k = entry_of(a);
		EXPECT_FLOAT_EQ(f->cl[1][1][k], ret_cl(a, f, 1, 1)) << a;
		EXPECT_FLOAT_EQ(f->cd[1][1][k], ret_cd(a, f, 1, 1)) << a;
		EXPECT_FLOAT_EQ(f->cm[1][1][k], ret_cm(a, f)) << a;
	}
	// One degree on, the blends carry on from the edge values without a jump.
	for (auto [in, out] : {std::pair{160, 159}, std::pair{560, 561}}) {
		EXPECT_NEAR(f->cl[1][1][out], f->cl[1][1][in], 0.1f) << out;
		EXPECT_NEAR(f->cd[1][1][out], f->cd[1][1][in], 0.02f) << out;
		EXPECT_NEAR(f->cm[1][1][out], f->cm[1][1][in], 0.01f) << out;
	}
	EXPECT_TRUE(g_alerts.empty());
}

TEST_F(AirfoilTest, GeneratedTableFollowsTheFlatPlateAt45And90)
{
	set_ga_section(foil.get(), 0, 1);
	gen_cl_cd_cm(foil.get(), 0, 1);
	const airfoil_struct* f = foil.get();
	// The lift is 1.17 at 45 degrees, signed like the angle, and 0 at 90, where the drag is 1.28
	// in both directions.
	EXPECT_NEAR(f->cl[0][1][entry_of(-45)], -1.17f, 1e-6);
	EXPECT_NEAR(f->cl[0][1][entry_of(45)], 1.17f, 1e-6);
	EXPECT_NEAR(f->cl[0][1][entry_of(-90)], 0.0f, 1e-6);
	EXPECT_NEAR(f->cl[0][1][entry_of(90)], 0.0f, 1e-6);
	EXPECT_FLOAT_EQ(f->cd[0][1][entry_of(-90)], 1.28f);
	EXPECT_FLOAT_EQ(f->cd[0][1][entry_of(90)], 1.28f);
	// From 45 degrees on the moment is the drag acting a quarter chord off.
	for (float a : {-120.0f, -45.0f, 45.0f, 90.0f, 150.0f}) {
		int k = entry_of(a);
		// At 90 degrees this gives 0.25 * 1.28 * -1 = -0.32: the moment works against the angle,
		// so it is positive at -45.
		EXPECT_NEAR(f->cm[0][1][k], 0.25f * f->cd[0][1][k] * std::sin(-a * M_PI / 180), 1e-6) << a;
	}
}

TEST_F(AirfoilTest, GeneratedTableMirrorsTheAirfoilAtPlusMinus180)
{
	set_ga_section(foil.get(), 0, 0);
	gen_cl_cd_cm(foil.get(), 0, 0);
	const airfoil_struct* f = foil.get();
	// Entries 0 and 720 are the same direction of flow, -180 and 180 degrees, so they have to
	// agree. The lift is half the 0.25 of zero angle, 0.125.
	for (int k : {0, 720}) {
		EXPECT_FLOAT_EQ(f->cl[0][0][k], 0.5f * 0.25f) << k;
		EXPECT_FLOAT_EQ(f->cd[0][0][k], 4.0f * ret_cd(0, f, 0, 0)) << k;
	}
	// Airflow from behind: drag is four times the mirrored airfoil's out to 20 degrees from 180.
	EXPECT_FLOAT_EQ(f->cd[0][0][entry_of(170)], 4.0f * ret_cd(10, f, 0, 0));
	EXPECT_FLOAT_EQ(f->cd[0][0][entry_of(-170)], 4.0f * ret_cd(-10, f, 0, 0));
	// -170 degrees is 10 degrees away from 180. The lift there is taken at +10, half of 1.27 or
	// 0.635, but the drag at -10.
	EXPECT_FLOAT_EQ(f->cl[0][0][entry_of(-170)], 0.5f * ret_cl(10, f, 0, 0));
}

TEST_F(AirfoilTest, GenerationTouchesOnlyItsSlot)
{
	set_ga_section(foil.get(), 0, 0);
	set_ga_section(foil.get(), 1, 0);
	foil->cl[0][0][7] = 123.0f;
	foil->cd[1][1][7] = 456.0f;
	gen_cl_cd_cm(foil.get(), 1, 0);
	EXPECT_EQ(foil->cl[0][0][7], 123.0f);
	EXPECT_EQ(foil->cd[1][1][7], 456.0f);
	gen_cl_cd_cm(foil.get(), 2, 0);  // no such slot: nothing happens
	EXPECT_TRUE(g_alerts.empty());
}

// Airfoil parameters come from users' files: a division by zero is a notice in every program.
TEST_F(AirfoilTest, DivisionByZeroRaisesOneNotice)
{
	struct { int program, kind; } cases[] = {{APP_VOLARIN, 16}, {APP_CRAFTFORGE, 16}, {APP_WINGSHAPER, 16}};
	for (auto c : cases) {
		g_alerts.clear();
		app_kind = c.program;
		set_ga_section(foil.get(), 0, 0);
		foil->almin[0][0] = -20.0f;  // the post-stall piece divides by zero at -20
		gen_cl_cd_cm(foil.get(), 0, 0);
		ASSERT_EQ(g_alerts.size(), 1u) << c.program;
		EXPECT_EQ(g_alerts[0].lines[0], "I have generated a NAN value for this aifoil:");
		EXPECT_EQ(g_alerts[0].lines[1], "You have entered some parameter that has caused a div by zero!");
		EXPECT_EQ(g_alerts[0].type, c.kind);
		// Entry 160 is -20 degrees. The table keeps the NaN, so refusing it is left to the checks
		// made when a file is written or loaded.
		EXPECT_TRUE(std::isnan(foil->cl[0][0][160]));  // the table stays as generated
	}
}

// ---------------------------------------------------------------- files

// Writes an airfoil file of any version as the older programs wrote them.
void write_fixture(const string& path, int version, const std::vector<string>& params,
                   const string& tail, int rows = AFL_TAB, const char* eol = "\n")
{
	// Binary mode keeps the line ends as given; text mode on Windows would put a carriage return
	// before each line feed and spoil the cases that depend on exact bytes.
	std::ofstream o(path, std::ios::binary);
	o << "I" << eol << version << " version" << eol << "1234 device type code" << eol;
	for (size_t n = 0; n < params.size(); n++) o << (n ? " " : "") << params[n];
	o << eol;
	// These three versions carry a table. Each value follows from its row number, so a test can
	// tell which row landed in an entry: row 500 has a lift of 0.001 * 500 = 0.5.
	if (version == 700 || version == 650 || version == 641) {
		o << "alpha cl cd cm:" << eol;
		for (int k = 0; k < rows; k++)
			o << ret_alpha(k) << " " << 0.001f * k << " " << 0.01f + 0.0001f * k << " "
			  << -0.0005f * k << eol;
	}
	o << tail;
}

using field_fn = std::function<float&(airfoil_struct*, int, int)>;
// Each macro makes a function that returns a field of the record by reference: F1 one shared by
// the record, FI one per section, FIJ one per slot. The return type has to be spelled out, or the
// lambda would return a copy.
#define F1(name) [](airfoil_struct* f, int, int) -> float& { return f->name; }
#define FI(name) [](airfoil_struct* f, int i, int) -> float& { return f->name[i]; }
#define FIJ(name) [](airfoil_struct* f, int i, int j) -> float& { return f->name[i][j]; }

// Parameter order of each version; a null entry is a number the reader ignores.
std::vector<field_fn> param_order(int version)
{
	// Version 650 has no Llinrange and puts almin and almax at the end. DminCL, Dal10 and Dpow
	// stand in it twice, as they do in 641 and 700.
	if (version == 650)
		return {FIJ(re_num), FI(t_rat), FI(mach_div), FIJ(clM), FIJ(clB), F1(Lpow), F1(Lstall),
		        F1(Ldrop1), F1(Lpowstl), F1(Ldrop2), F1(Dmin), F1(DminCL), F1(Dal10), F1(Dpow),
		        F1(DminCL), F1(Dal10), F1(Dpow), F1(Bloc), F1(Bwidth), F1(Bdepth), F1(Bpower),
		        F1(cmal2), F1(cmal3), F1(cm1), F1(cm2), F1(cm3), F1(cm4), FIJ(almin), FIJ(almax)};
	if (version == 641)
		return {FIJ(re_num), FI(t_rat), FI(mach_div), nullptr, FIJ(clM), FIJ(clB), F1(Lpow),
		        F1(Lstall), F1(Ldrop1), F1(Lpowstl), F1(Ldrop2), F1(Dmin), F1(DminCL), F1(Dal10),
		        F1(Dpow), F1(DminCL), F1(Dal10), F1(Dpow), F1(Bloc), F1(Bwidth), F1(Bdepth),
		        F1(Bpower), F1(cmal2), F1(cmal3), F1(cm1), F1(cm2), F1(cm3), F1(cm4), FIJ(almin),
		        FIJ(almax)};
	// These two versions put t_rat first and have neither mach_div nor Llinrange. Some pairs are
	// the other way round than in the other versions, such as clB before clM and DminCL before
	// Dmin.
	if (version == 613 || version == 363)
		return {FI(t_rat), FIJ(re_num), FIJ(almin), FIJ(almax), FIJ(clB), FIJ(clM), F1(Lpow),
		        F1(Lstall), F1(Ldrop1), F1(Ldrop2), F1(Lpowstl), F1(DminCL), F1(Dmin), F1(Dal10),
		        F1(Dpow), F1(cmal2), F1(cmal3), F1(cm1), F1(cm2), F1(cm3), F1(cm4), F1(Bwidth),
		        F1(Bdepth), F1(Bpower), F1(Bloc)};
	// Any other number gets the order of version 700, 30 values long.
	return {FIJ(re_num), FI(t_rat), FI(mach_div), FIJ(clM), FIJ(clB), FIJ(almin), FIJ(almax),
	        F1(Llinrange), F1(Lpow), F1(Lstall), F1(Ldrop1), F1(Lpowstl), F1(Ldrop2), F1(Dmin),
	        F1(DminCL), F1(Dal10), F1(Dpow), F1(DminCL), F1(Dal10), F1(Dpow), F1(Bloc), F1(Bwidth),
	        F1(Bdepth), F1(Bpower), F1(cmal2), F1(cmal3), F1(cm1), F1(cm2), F1(cm3), F1(cm4)};
}

string num(float v)
{
	std::ostringstream s;
	// Nine significant digits are enough to bring any float back exactly, which lets the tests
	// compare with EXPECT_EQ.
	s.precision(9);
	s << v;
	return s.str();
}

// The parameter words of a fixture holding the reference section in a version's order.
std::vector<string> params_of(const airfoil_struct* ref, int version, int i, int j)
{
	std::vector<string> out;
	// In these versions a word comes before the numbers, so every index into the list is one
	// higher than in param_order.
	if (version == 613 || version == 363) out.push_back("NACA");
	// An ignored number is written as 99.5, which would show in the comparison if the reader put
	// it in a field. The const_cast is there because the functions return a writable reference;
	// here they are only read.
	for (auto& fn : param_order(version))
		out.push_back(fn ? num(fn(const_cast<airfoil_struct*>(ref), i, j)) : "99.5");
	return out;
}

TEST_F(AirfoilTest, ReadsEveryVersionInItsOwnParameterOrder)
{
	struct { int version; const char* tail; } cases[] = {{700, ""}, {650, ""}, {641, ""},
	                                                     {613, "0.81\n"}, {363, ""}};
	auto ref = std::make_unique<airfoil_struct>();
	std::memset(ref.get(), 0, sizeof(airfoil_struct));
	set_ga_section(ref.get(), 1, 0);
	ref->Llinrange = 10.0f;  // what versions without it assume

	for (auto c : cases) {
		SCOPED_TRACE(c.version);
		string path = file("v" + std::to_string(c.version) + ".afl");
		write_fixture(path, c.version, params_of(ref.get(), c.version, 1, 0), c.tail);
		std::memset(foil.get(), 0, sizeof(airfoil_struct));
		ASSERT_EQ(IO_afl(0, foil.get(), 1, 0, path), c.version);
		for (auto& fn : param_order(c.version)) {
			if (fn) {
				EXPECT_EQ(fn(foil.get(), 1, 0), fn(ref.get(), 1, 0));
			}
		}
		EXPECT_EQ(foil->Llinrange, 10.0f);
		if (c.version >= 641) {
			EXPECT_FLOAT_EQ(foil->cl[1][0][500], 0.5f);
			EXPECT_FLOAT_EQ(foil->cd[1][0][720], 0.01f + 0.072f);
			EXPECT_FLOAT_EQ(foil->cm[1][0][2], -0.001f);
		} else {
			// Version 363 has no number for this at all, so the reader sets 0.75.
			EXPECT_FLOAT_EQ(foil->mach_div[1], c.version == 613 ? 0.81f : 0.75f);
			// Without a table in the file the reader generates one. Doing it again on a copy has
			// to give the same bytes, which also shows that the reader did it after all parameters
			// were in place.
			auto gen = std::make_unique<airfoil_struct>(*foil);
			gen_cl_cd_cm(gen.get(), 1, 0);
			EXPECT_EQ(0, std::memcmp(gen->cl[1][0], foil->cl[1][0], sizeof foil->cl[1][0]));
			EXPECT_EQ(0, std::memcmp(gen->cd[1][0], foil->cd[1][0], sizeof foil->cd[1][0]));
		}
		EXPECT_TRUE(g_alerts.empty());
	}
}

TEST_F(AirfoilTest, SecondCopyOfTheDuplicatedDragValuesStays)
{
	set_ga_section(foil.get(), 0, 0);
	auto words = params_of(foil.get(), 700, 0, 0);
	words[14] = "0.3";    // first DminCL
	words[15] = "0.02";   // first Dal10
	words[16] = "2.5";    // first Dpow
	words[17] = "0.35";   // second copies
	words[18] = "0.025";
	words[19] = "2.75";
	write_fixture(file("dup.afl"), 700, words, "");
	ASSERT_EQ(IO_afl(0, foil.get(), 0, 0, file("dup.afl")), 700);
	EXPECT_FLOAT_EQ(foil->DminCL, 0.35f);
	EXPECT_FLOAT_EQ(foil->Dal10, 0.025f);
	EXPECT_FLOAT_EQ(foil->Dpow, 2.75f);
}

TEST_F(AirfoilTest, ReadsFilesWithWindowsLineEnds)
{
	set_ga_section(foil.get(), 0, 0);
	write_fixture(file("crlf.afl"), 700, params_of(foil.get(), 700, 0, 0), "", AFL_TAB, "\r\n");
	std::memset(foil.get(), 0, sizeof(airfoil_struct));
	ASSERT_EQ(IO_afl(0, foil.get(), 0, 0, file("crlf.afl")), 700);
	// cm4 is the last word of its line, so it stands right before the carriage return; a reader
	// that took that into the word would refuse or misread it.
	EXPECT_FLOAT_EQ(foil->cm4, -0.075f);
	EXPECT_FLOAT_EQ(foil->cl[0][0][720], 0.72f);
}

// An old file whose parameter line is its last one may end without a line end; the
// version-613 file needs the number after it, so without that it stays damaged.
TEST_F(AirfoilTest, OldFileWithoutItsLastLineEndReads)
{
	set_ga_section(foil.get(), 0, 0);
	auto ref = std::make_unique<airfoil_struct>(*foil);
	for (int version : {363, 613}) {
		SCOPED_TRACE(version);
		g_alerts.clear();
		const string path = file("noeol" + std::to_string(version) + ".afl");
		write_fixture(path, version, params_of(ref.get(), version, 0, 0), "");
		// The line feed is one byte. What remains ends with the parameter line, so its last word
		// is closed by the end of the file.
		fs::resize_file(path, fs::file_size(path) - 1);  // drop the final line end
		std::memset(foil.get(), 0, sizeof(airfoil_struct));
		if (version == 363) {
			ASSERT_EQ(IO_afl(0, foil.get(), 0, 0, path), 363);
			EXPECT_EQ(foil->cm4, ref->cm4);
			EXPECT_EQ(foil->Bloc, ref->Bloc);
			EXPECT_FLOAT_EQ(foil->mach_div[0], 0.75f);
			EXPECT_TRUE(g_alerts.empty());
		} else {
			EXPECT_EQ(IO_afl(0, foil.get(), 0, 0, path), 0);
			EXPECT_EQ(g_alerts.size(), 1u);
		}
	}
}

TEST_F(AirfoilTest, WrittenFileReadsBackIntoAnotherSlot)
{
	set_ga_section(foil.get(), 1, 0);
	foil->Bloc = 0.3f;
	foil->Bwidth = 0.2f;
	foil->Bdepth = 0.001f;
	gen_cl_cd_cm(foil.get(), 1, 0);
	ASSERT_EQ(IO_afl(1, foil.get(), 1, 0, file("round trip.afl")), 700);

	auto back = std::make_unique<airfoil_struct>();
	std::memset(back.get(), 0, sizeof(airfoil_struct));
	// The file does not record a slot: values written from section 1, Reynolds slot 0 go wherever
	// the reader is told.
	ASSERT_EQ(IO_afl(0, back.get(), 0, 1, file("round trip.afl")), 700);
	EXPECT_FLOAT_EQ(back->re_num[0][1], foil->re_num[1][0]);
	EXPECT_FLOAT_EQ(back->t_rat[0], foil->t_rat[1]);
	EXPECT_FLOAT_EQ(back->mach_div[0], foil->mach_div[1]);
	EXPECT_FLOAT_EQ(back->clM[0][1], foil->clM[1][0]);
	EXPECT_FLOAT_EQ(back->clB[0][1], foil->clB[1][0]);
	EXPECT_FLOAT_EQ(back->almin[0][1], foil->almin[1][0]);
	EXPECT_FLOAT_EQ(back->almax[0][1], foil->almax[1][0]);
	// The shared values, 20 floats, are compared as one run from Llinrange on, which relies on
	// their standing next to each other in the record.
	const float* shared_out = &foil->Llinrange;
	const float* shared_in = &back->Llinrange;
	for (int n = 0; n < 20; n++) EXPECT_NEAR(shared_in[n], shared_out[n], 1e-6) << "shared value " << n;
	for (int k = 0; k < AFL_TAB; k++) {
		// The table is written with five decimals, so a value may be off by half of the last one,
		// 5e-6; the rest is room for float rounding.
		EXPECT_NEAR(back->cl[0][1][k], foil->cl[1][0][k], 5.1e-6) << k;
		EXPECT_NEAR(back->cd[0][1][k], foil->cd[1][0][k], 5.1e-6) << k;
		EXPECT_NEAR(back->cm[0][1][k], foil->cm[1][0][k], 5.1e-6) << k;
	}
}

TEST_F(AirfoilTest, WrittenFileHasTheFixedLayout)
{
	set_ga_section(foil.get(), 0, 0);
	foil->cl[0][0][0] = 0.125f;
	foil->cd[0][0][0] = 1.5f;
	foil->cm[0][0][0] = -0.25f;
	foil->cl[0][0][359] = -0.0101f;
	ASSERT_EQ(IO_afl(1, foil.get(), 0, 0, file("layout.AFL")), 700);
	// Where file names are case-sensitive this opens only if the writer changed the extension.
	std::ifstream in(file("layout.afl"));  // saved with a lower-case extension
	ASSERT_TRUE(in.is_open());
	std::vector<string> lines;
	for (string l; std::getline(in, l);) lines.push_back(l);
	ASSERT_EQ(lines.size(), 726u);
	EXPECT_EQ(lines[0], "I");
	EXPECT_EQ(lines[1], "700 version");
	EXPECT_EQ(lines[2], "1234 device type code");
	std::istringstream params(lines[3]);
	int count = 0;
	for (string w; params >> w;) count++;
	EXPECT_EQ(count, 30);
	EXPECT_EQ(lines[3].substr(0, 9), "4.500000 ");
	EXPECT_EQ(lines[4], "alpha cl cd cm:");
	// The angle is six wide with one decimal; each coefficient follows after a space, eight wide
	// with five decimals.
	EXPECT_EQ(lines[5], "-180.0  0.12500  1.50000 -0.25000");
	EXPECT_EQ(lines[5 + 359], "  -0.1 -0.01010  0.00000  0.00000");
	EXPECT_EQ(lines[5 + 720].substr(0, 6), " 180.0");
}

TEST_F(AirfoilTest, ReadingOneReynoldsSlotKeepsTheOtherSlotsTables)
{
	set_ga_section(foil.get(), 0, 0);
	gen_cl_cd_cm(foil.get(), 0, 0);
	auto other = std::make_unique<airfoil_struct>(*foil);
	other->t_rat[0] = 0.15f;
	other->mach_div[0] = 0.68f;
	other->Lstall = 1.4f;
	other->clB[0][0] = 0.4f;
	gen_cl_cd_cm(other.get(), 0, 0);
	ASSERT_EQ(IO_afl(1, other.get(), 0, 0, file("second.afl")), 700);

	auto before = std::make_unique<airfoil_struct>(*foil);
	// The file comes from slot 0 of the other record and goes into slot 1 here, so the two slots
	// now share one shape while slot 0 keeps the tables made from the old one.
	ASSERT_EQ(IO_afl(0, foil.get(), 0, 1, file("second.afl")), 700);
	EXPECT_FLOAT_EQ(foil->t_rat[0], 0.15f);    // shared by the section
	EXPECT_FLOAT_EQ(foil->mach_div[0], 0.68f);
	EXPECT_FLOAT_EQ(foil->Lstall, 1.4f);       // shared by the record
	EXPECT_FLOAT_EQ(foil->clB[0][0], 0.25f);   // the first slot's own values stay
	EXPECT_FLOAT_EQ(foil->clB[0][1], 0.4f);
	EXPECT_EQ(0, std::memcmp(foil->cl[0][0], before->cl[0][0], sizeof before->cl[0][0]));
}

// ---------------------------------------------------------------- bad files

TEST_F(AirfoilTest, FilesThatOpenAsNoVersionLeaveTheRecordAlone)
{
	set_ga_section(foil.get(), 0, 0);
	write_fixture(file("old.afl"), 500, params_of(foil.get(), 700, 0, 0), "");
	std::ofstream(file("empty.afl")).close();
	std::ofstream(file("text.afl")) << "Just some notes\n";
	auto before = std::make_unique<airfoil_struct>(*foil);
	// None of these opens as a version the reader knows. It returns 0 without an alert, so a
	// caller that needs the file has to report it, as AFL_load_slot does.
	for (const char* name : {"missing.afl", "old.afl", "empty.afl", "text.afl"}) {
		EXPECT_EQ(IO_afl(0, foil.get(), 0, 0, file(name)), 0) << name;
		EXPECT_EQ(0, std::memcmp(foil.get(), before.get(), sizeof(airfoil_struct))) << name;
	}
	EXPECT_EQ(IO_afl(2, foil.get(), 0, 0, file("missing.afl")), 0);
	EXPECT_FALSE(fs::exists(file("missing.afl")));
	EXPECT_TRUE(g_alerts.empty());
}

TEST_F(AirfoilTest, DamagedFilesGetTheirAlertAndLeaveTheSlotAsItWas)
{
	set_ga_section(foil.get(), 0, 0);
	gen_cl_cd_cm(foil.get(), 0, 0);
	auto good = params_of(foil.get(), 700, 0, 0);
	auto short_params = good;
	// Twenty of the thirty words. The fixture gets no table rows, so there are no numbers further
	// down that could pass for the missing ones.
	short_params.resize(20);
	auto bad_word = good;
	bad_word[9] = "1.6x";
	auto nan_re = good, huge_re = good, old_nan_re = params_of(foil.get(), 613, 0, 0);
	nan_re[0] = "nan";
	// 1e39 is beyond the largest float, about 3.4e38, so it cannot be kept as a finite number.
	huge_re[0] = "1e39";
	old_nan_re[2] = "NaN";  // after the leading word and the thickness

	struct { const char* name; std::function<void(const string&)> make; const char* alert; } cases[] = {
	    {"code.afl", [&](const string& p) {
		     // Starts from a good file, so only the changed number can be the cause. The reading
		     // stream is closed by its block before the file is opened for writing.
		     write_fixture(p, 700, good, "");
		     string s;
		     {
			     std::ifstream in(p);
			     std::stringstream b;
			     b << in.rdbuf();
			     s = b.str();
		     }
		     s.replace(s.find("1234"), 4, "4321");
		     std::ofstream(p, std::ios::binary) << s;
	     }, "This does not appear to be a valid Airfoil for Wingshaper!"},
	    {"no code.afl", [&](const string& p) { std::ofstream(p) << "I\n700 version\n"; },
	     "File-scanning error!"},
	    {"short params.afl", [&](const string& p) { write_fixture(p, 700, short_params, "", 0); },
	     "File-scanning error!"},
	    {"bad word.afl", [&](const string& p) { write_fixture(p, 700, bad_word, ""); },
	     "File-scanning error!"},
	    {"short table.afl", [&](const string& p) { write_fixture(p, 700, good, "", 300); },
	     "File-scanning error!"},
	    {"table word.afl", [&](const string& p) { write_fixture(p, 650, params_of(foil.get(), 650, 0, 0), "-180 x 1 2\n", 0); },
	     "File-scanning error!"},
	    {"no mach.afl", [&](const string& p) { write_fixture(p, 613, params_of(foil.get(), 613, 0, 0), ""); },
	     "File-scanning error!"},
	    // Every number of the file is held to what the tables' check allows, parameters too.
	    {"nan reynolds.afl", [&](const string& p) { write_fixture(p, 700, nan_re, ""); },
	     "I have found a NAN value for this aifoil:"},
	    {"huge reynolds.afl", [&](const string& p) { write_fixture(p, 700, huge_re, ""); },
	     "I have found a NAN value for this aifoil:"},
	    {"nan old reynolds.afl", [&](const string& p) { write_fixture(p, 613, old_nan_re, "0.7\n"); },
	     "I have found a NAN value for this aifoil:"},
	    {"inf mach.afl", [&](const string& p) { write_fixture(p, 613, params_of(foil.get(), 613, 0, 0), "inf\n"); },
	     "I have found a NAN value for this aifoil:"},
	};
	auto before = std::make_unique<airfoil_struct>(*foil);
	for (auto& c : cases) {
		SCOPED_TRACE(c.name);
		g_alerts.clear();
		c.make(file(c.name));
		// Slot 1 is the target while slot 0 holds good tables. The record has to stay the same to
		// the byte, so nothing may be stored before the whole file has passed.
		EXPECT_EQ(IO_afl(0, foil.get(), 0, 1, file(c.name)), 0);
		ASSERT_EQ(g_alerts.size(), 1u);
		EXPECT_EQ(g_alerts[0].lines[0], c.alert);
		EXPECT_EQ(g_alerts[0].type, 16) << "a notice, never the end of the simulator";
		const string all = g_alerts[0].lines[1] + "|" + g_alerts[0].lines[3];
		EXPECT_NE(all.find(c.name), std::string::npos) << all;
		EXPECT_EQ(0, std::memcmp(foil.get(), before.get(), sizeof(airfoil_struct)));
	}
}

TEST_F(AirfoilTest, WriteThatCannotCreateItsFileReportsFailure)
{
	set_ga_section(foil.get(), 0, 0);
	EXPECT_EQ(IO_afl(1, foil.get(), 0, 0, file("no such folder/x.afl")), 0);
	EXPECT_FALSE(g_alerts.empty());  // the file layer's cannot-save notice
}

// The writer checks what the readers check, on the numbers as they will read back: a slot a
// reader would refuse is one notice and no write, and the file of that name stays.
TEST_F(AirfoilTest, WriterRefusesWhatAReaderWouldRefuseAndKeepsTheFile)
{
	// The field written says whether the slot may still be saved. The numbers tried against the
	// readers' limit are 1e10 and 2e10, and only the slot being written counts, so a NaN in
	// another slot does not stop it.
	struct {
		const char* what;
		std::function<void(airfoil_struct*)> spoil;
		bool written;
	} cases[] = {
	    {"Reynolds number not a number", [](airfoil_struct* f) { f->re_num[1][0] = NAN; }, false},
	    {"bucket depth infinite", [](airfoil_struct* f) { f->Bdepth = INFINITY; }, false},
	    {"break angle beyond the readers' range", [](airfoil_struct* f) { f->cmal3 = 1e10f; }, false},
	    {"lift not a number", [](airfoil_struct* f) { f->cl[1][0][17] = NAN; }, false},
	    {"drag infinite", [](airfoil_struct* f) { f->cd[1][0][720] = -INFINITY; }, false},
	    {"moment beyond the readers' range", [](airfoil_struct* f) { f->cm[1][0][0] = 2e10f; }, false},
	    {"negative drag", [](airfoil_struct* f) { f->cd[1][0][400] = -0.01f; }, false},
	    {"drag a hair below zero, written as zero", [](airfoil_struct* f) { f->cd[1][0][400] = -0.000004f; }, true},
	    {"another slot spoilt", [](airfoil_struct* f) { f->cd[0][1][400] = NAN; }, true},
	};
	const fs::path folder = dir / "Airfoils";
	fs::create_directories(folder);
	// AFL_load_slot looks in this folder when no aircraft is named, so it points at the test's own
	// one until the end.
	const string saved_afl_path = afl_path;
	afl_path = folder.string() + "/";
	for (int program : {APP_WINGSHAPER, APP_CRAFTFORGE, APP_VOLARIN})
		for (const auto& c : cases) {
			SCOPED_TRACE(c.what);
			app_kind = program;
			set_ga_section(foil.get(), 1, 0);
			gen_cl_cd_cm(foil.get(), 1, 0);
			const fs::path p = folder / "kept.afl";
			// A good file is saved first and its bytes kept, so the refused write can be shown to
			// have changed nothing.
			ASSERT_EQ(IO_afl(1, foil.get(), 1, 0, p.string()), 700);
			std::ifstream in(p, std::ios::binary);
			std::stringstream kept;
			kept << in.rdbuf();
			c.spoil(foil.get());
			g_alerts.clear();
			const int v = IO_afl(1, foil.get(), 1, 0, p.string());
			std::ifstream again(p, std::ios::binary);
			std::stringstream now;
			now << again.rdbuf();
			if (!c.written) {
				EXPECT_EQ(v, 0);
				ASSERT_EQ(g_alerts.size(), 1u);
				EXPECT_EQ(g_alerts[0].lines[0], "I have not saved this airfoil: it would not open again!");
				EXPECT_EQ(g_alerts[0].type, 16);
				EXPECT_EQ(g_alerts[0].lines[3], "Nothing was written to " + p.string());
				EXPECT_TRUE(now.str() == kept.str());
				continue;
			}
			EXPECT_EQ(v, 700);
			EXPECT_TRUE(g_alerts.empty());
			// Every reader takes it: the file opened on its own and for an aircraft.
			auto back = std::make_unique<airfoil_struct>();
			EXPECT_EQ(IO_afl(0, back.get(), 1, 0, p.string()), 700);
			EXPECT_EQ(AFL_load_slot(back.get(), "kept.afl", "", "", "", 1, 0, 1), 1);
			EXPECT_TRUE(g_alerts.empty());
		}
	afl_path = saved_afl_path;
}

TEST_F(AirfoilTest, ShippedAirfoilsReadCleanly)
{
	// The installation's "Airfoils" folder is where users save their own work, so the shipped
	// set is made afresh here, by the tool that makes it for the installation.
	const fs::path folder = dir / "Airfoils";
	fs::create_directories(folder);
	// The quotes keep a path with spaces in one piece on the command line.
	const string make = string("\"") + VL_MAKE_AIRFOILS + "\" \"" + folder.string() + "\"";
	ASSERT_EQ(std::system(make.c_str()), 0);
	int count = 0;
	for (const auto& entry : fs::directory_iterator(folder)) {
		if (entry.path().extension() != ".afl") continue;
		SCOPED_TRACE(entry.path().filename().string());
		count++;
		std::memset(foil.get(), 0, sizeof(airfoil_struct));
		ASSERT_EQ(IO_afl(0, foil.get(), 0, 0, entry.path().string()), 700);
		const string saved = afl_path;
		afl_path = folder.string() + "/";
		// Its result is not looked at: a failed check leaves an alert, which the last line of the
		// test finds.
		AFL_load_slot(foil.get(), entry.path().filename().string(), "", "", "", 0, 0, 1);  // checks the tables
		afl_path = saved;
		// A bucket may take at most Bdepth off the least drag; 1e-5 allows for the five decimals
		// of the file.
		for (int k = 0; k < AFL_TAB; k++) EXPECT_GE(foil->cd[0][0][k], foil->Dmin - foil->Bdepth - 1e-5f);
		EXPECT_GT(foil->Lstall, foil->clB[0][0]);
	}
	// Without a lower limit on the count an empty folder would pass.
	EXPECT_GE(count, 4);
	EXPECT_TRUE(g_alerts.empty());
}

// ---------------------------------------------------------------- loading a part's slots

class AirfoilLoadTest : public AirfoilTest {
protected:
	void SetUp() override
	{
		AirfoilTest::SetUp();
		fs::create_directories(dir / "Airfoils");
		fs::create_directories(dir / "Aircraft" / "Glider" / "airfoils");
		saved_afl_path = afl_path;
		// Both paths use colons between folders, while the files are made with the platform's own
		// separators, so the loader has to translate before it opens anything.
		afl_path = dir.string() + ":Airfoils:";
		acf_file = dir.string() + ":Aircraft:Glider:Glider.acf";
		set_ga_section(foil.get(), 0, 0);
		gen_cl_cd_cm(foil.get(), 0, 0);
		source = std::make_unique<airfoil_struct>(*foil);
		// foil is emptied after source has been copied from it, so values found in it later come
		// from a load.
		std::memset(foil.get(), 0, sizeof(airfoil_struct));
	}
	void TearDown() override
	{
		afl_path = saved_afl_path;
		AirfoilTest::TearDown();
	}
	// Writes the source section with a lift at zero angle that tells the files apart. The tables
	// are made again so that they agree with it.
	void put(const fs::path& where, float clB)
	{
		source->clB[0][0] = clB;
		gen_cl_cd_cm(source.get(), 0, 0);
		ASSERT_EQ(IO_afl(1, source.get(), 0, 0, where.string()), 700);
	}
	void load(const string& name, int i = 0, int j = 0)
	{
		// The final 1 loads the slot as part of an aircraft; 0 is the choice of a file for an
		// aircraft that is already open, and gets another notice when the file is damaged.
		AFL_load_slot(foil.get(), name, acf_file, "Glider.acf", "Wing 1", i, j, 1);
	}
	string saved_afl_path, acf_file;
	std::unique_ptr<airfoil_struct> source;
};

TEST_F(AirfoilLoadTest, AircraftsOwnFolderComesFirstThenTheDefaultFolder)
{
	// Two files of one name with different lifts: 0.3 shows that the aircraft's own was taken.
	put(dir / "Aircraft" / "Glider" / "airfoils" / "wing.afl", 0.3f);
	put(dir / "Airfoils" / "wing.afl", 0.1f);
	put(dir / "Airfoils" / "tail.afl", 0.0f);
	load("wing.afl", 1, 1);
	EXPECT_FLOAT_EQ(foil->clB[1][1], 0.3f);
	load("tail.afl", 0, 1);
	EXPECT_FLOAT_EQ(foil->clB[0][1], 0.0f);
	EXPECT_TRUE(g_alerts.empty());
}

// The simulator refuses the aircraft over a missing airfoil (a notice); the editor goes on.
TEST_F(AirfoilLoadTest, MissingFileRefusesTheAircraftInTheSimulatorOnly)
{
	EXPECT_EQ(AFL_load_slot(foil.get(), "nowhere.afl", acf_file, "Glider.acf", "Wing 1", 0, 0, 1), 0);
	ASSERT_EQ(g_alerts.size(), 1u);
	EXPECT_EQ(g_alerts[0].lines[0], "An airfoil file could not be found! The airfoil paths I checked are:");
	// The notice gives the paths in the order of the search, with the colons they came with.
	EXPECT_EQ(g_alerts[0].lines[1], dir.string() + ":Aircraft:Glider:airfoils:nowhere.afl");
	EXPECT_EQ(g_alerts[0].lines[2], dir.string() + ":Airfoils:nowhere.afl");
	EXPECT_EQ(g_alerts[0].lines[3], "Glider.acf Wing 1");
	EXPECT_EQ(g_alerts[0].type, 16);

	g_alerts.clear();
	app_kind = APP_CRAFTFORGE;
	foil->clB[0][0] = 0.77f;
	EXPECT_EQ(AFL_load_slot(foil.get(), "nowhere.afl", acf_file, "Glider.acf", "Wing 1", 0, 0, 1), 1);
	EXPECT_TRUE(g_alerts.empty());
	EXPECT_FLOAT_EQ(foil->clB[0][0], 0.77f);
}

TEST_F(AirfoilLoadTest, NamesThatLeaveTheFolderAreNotFollowed)
{
	// The file lies one folder above the aircraft's airfoils, where the first two names would
	// lead.
	put(dir / "Aircraft" / "Glider" / "wing.afl", 0.3f);
	for (const char* name : {"..:wing.afl", "../wing.afl", "..", ""}) {
		g_alerts.clear();
		load(name);
		ASSERT_EQ(g_alerts.size(), 1u) << name;
		EXPECT_EQ(g_alerts[0].type, 16);  // missing: the simulator refuses the aircraft
		EXPECT_EQ(foil->clB[0][0], 0.0f) << name;
	}
}

TEST_F(AirfoilLoadTest, CorruptTablesAreReportedNotANumberFirst)
{
	// An index of -1 leaves that fault out. In the last case the negative drag, at entry 10, comes
	// before the NaN at 700, so the whole table has to be searched for bad numbers before drag is
	// judged.
	struct { const char* name; int nan_at, negative_at; const char* alert; } cases[] = {
	    {"nan.afl", 100, -1, "I have found a NAN value for this aifoil:"},
	    {"huge.afl", 100, -1, "I have found a NAN value for this aifoil:"},
	    {"negative.afl", -1, 400, "I have found a NEGATIVE DRAG for this aifoil:"},
	    {"both.afl", 700, 10, "I have found a NAN value for this aifoil:"},
	};
	for (int program : {APP_VOLARIN, APP_CRAFTFORGE}) {
		app_kind = program;
		for (auto& c : cases) {
			SCOPED_TRACE(c.name);
			auto bad = std::make_unique<airfoil_struct>(*source);
			if (c.nan_at >= 0) bad->cm[0][0][c.nan_at] = string(c.name) == "huge.afl" ? 2e10f : NAN;
			if (c.negative_at >= 0) bad->cd[0][0][c.negative_at] = -0.01f;
			// IO_afl would refuse to write such tables, so the file is made by the call that does
			// not check.
			ASSERT_TRUE(AFLF_write_as_is((dir / "Airfoils" / c.name).string(), *bad, 0, 0));
			g_alerts.clear();
			// Every program refuses the aircraft.
			EXPECT_EQ(AFL_load_slot(foil.get(), c.name, acf_file, "Glider.acf", "Wing 1", 0, 0, 1), 0);
			ASSERT_EQ(g_alerts.size(), 1u);
			EXPECT_EQ(g_alerts[0].lines[0], c.alert);
			EXPECT_EQ(g_alerts[0].lines[1], dir.string() + "/Airfoils/" + c.name);
			EXPECT_EQ(g_alerts[0].lines[2], "It is damaged, so this aircraft is not loaded:");
			EXPECT_EQ(g_alerts[0].lines[3], dir.string() + "/Aircraft/Glider/Glider.acf");
			EXPECT_EQ(g_alerts[0].type, 16);
		}
	}
}

// The aircraft's own airfoil file that is there but opens as no version, or is damaged, or
// holds a number that is none, refuses the aircraft in every program: the file of its name in
// the airfoil folder never stands in for it, one notice names the file and the aircraft's file
// with their folders, and the slot is as it was.
TEST_F(AirfoilLoadTest, DamagedOwnFileRefusesTheAircraftAndIsNotReplacedByTheDefaultOne)
{
	const fs::path own = dir / "Aircraft" / "Glider" / "airfoils" / "wing.afl";
	put(own, 0.3f);
	std::string good;
	{
		std::ifstream in(own, std::ios::binary);
		std::stringstream b;
		b << in.rdbuf();
		good = b.str();
	}
	// A good file under the same name, which would be loaded if the search went on.
	put(dir / "Airfoils" / "wing.afl", 0.1f);
	// The first number of the parameter line (the Reynolds number) replaced by word.
	auto reynolds = [&](const string& word) {
		// Passes three line ends to reach the parameter line, then replaces everything up to its
		// first space.
		string s = good;
		size_t at = 0;
		for (int line = 0; line < 3; line++) at = s.find('\n', at) + 1;
		return s.replace(at, s.find(' ', at) - at, word);
	};
	string noise(700, '\0');
	std::minstd_rand rnd(7);
	for (char& ch : noise) ch = (char)(rnd() & 0xff);
	string other_version = good;
	other_version.replace(other_version.find("700 version"), 3, "710");
	const char* no_open = "I could not open this airfoil!";
	const char* no_number = "I have found a NAN value for this aifoil:";
	const struct { const char* what; string bytes; const char* alert; } cases[] = {
	    {"random bytes", noise, no_open},
	    {"byte-order mark in front", "\xEF\xBB\xBF" + good, no_open},
	    {"zeros in front", string(8, '\0') + good, no_open},
	    {"unknown version", other_version, no_open},
	    {"wrong marker", "I\n700 version\n99 x\n", "This does not appear to be a valid Airfoil for Wingshaper!"},
	    {"Reynolds number nan", reynolds("nan"), no_number},
	    {"Reynolds number 1e39", reynolds("1e39"), no_number},
	};
	for (int program : {APP_VOLARIN, APP_CRAFTFORGE}) {
		app_kind = program;
		for (const auto& c : cases) {
			SCOPED_TRACE(c.what);
			std::ofstream(own, std::ios::binary | std::ios::trunc) << c.bytes;
			g_alerts.clear();
			foil->clB[0][0] = 0.55f;
			const auto before = std::make_unique<airfoil_struct>(*foil);
			EXPECT_EQ(AFL_load_slot(foil.get(), "wing.afl", acf_file, "Glider.acf", "Wing 1", 0, 0, 1), 0);
			ASSERT_EQ(g_alerts.size(), 1u);
			EXPECT_EQ(g_alerts[0].lines[0], c.alert);
			EXPECT_EQ(g_alerts[0].lines[1], dir.string() + "/Aircraft/Glider/airfoils/wing.afl");
			EXPECT_EQ(g_alerts[0].lines[2], "It is damaged, so this aircraft is not loaded:");
			EXPECT_EQ(g_alerts[0].lines[3], dir.string() + "/Aircraft/Glider/Glider.acf");
			EXPECT_EQ(g_alerts[0].type, 16);
			EXPECT_EQ(0, std::memcmp(foil.get(), before.get(), sizeof(airfoil_struct)));

			// Chosen for the open aircraft, the file is told on its own: the aircraft stays.
			g_alerts.clear();
			EXPECT_EQ(AFL_load_slot(foil.get(), "wing.afl", acf_file, "Glider.acf", "Wing 1", 0, 0, 0), 0);
			ASSERT_EQ(g_alerts.size(), 1u);
			EXPECT_EQ(g_alerts[0].lines[0], c.alert);
			const string all = g_alerts[0].lines[1] + "|" + g_alerts[0].lines[2] + "|" + g_alerts[0].lines[3];
			EXPECT_NE(all.find(dir.string() + "/Aircraft/Glider/airfoils/wing.afl"), string::npos) << all;
			EXPECT_EQ(all.find("not loaded"), string::npos) << all;
			EXPECT_EQ(0, std::memcmp(foil.get(), before.get(), sizeof(airfoil_struct)));
		}
	}
}

TEST_F(AirfoilLoadTest, PartSlotsOfTheAircraftRecordAreLoaded)
{
	put(dir / "Aircraft" / "Glider" / "airfoils" / "tip.afl", 0.15f);
	// load_foil_for_part takes the aircraft's path and name from its record and the part's label
	// from stl, which is how "Wing 2" gets into the notice below.
	std::snprintf(veh[2].path, sizeof veh[2].path, "%s", acf_file.c_str());
	std::snprintf(veh[2].name, sizeof veh[2].name, "Glider.acf");
	stl.text[820 + 9] = "Wing 2";
	load_foil_for_part("tip.afl", 2, 9, 1, 0);
	EXPECT_FLOAT_EQ(veh[2].afl[9].clB[1][0], 0.15f);
	EXPECT_FLOAT_EQ(veh[2].afl[9].cl[1][0][360], 0.15f);
	EXPECT_TRUE(g_alerts.empty());

	load_foil_for_part("gone.afl", 2, 9, 1, 1);
	ASSERT_EQ(g_alerts.size(), 1u);
	EXPECT_EQ(g_alerts[0].lines[3], "Glider.acf Wing 2");

	// Parts and aircraft outside the record are refused without touching anything.
	g_alerts.clear();
	// Each call has one index out of range: first the part, then the aircraft, then the section.
	load_foil_for_part("tip.afl", 2, 44, 0, 0);
	load_foil_for_part("tip.afl", ACF_MAX, 0, 0, 0);
	load_foil_for_part("tip.afl", 2, 9, 2, 0);
	EXPECT_TRUE(g_alerts.empty());
	// stl is global, so the label is taken out again for later tests.
	stl.text[820 + 9].clear();
}

}  // namespace
