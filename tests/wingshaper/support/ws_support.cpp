// Support of Wingshaper's tests.
#include "ws_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "aircraft/IO_AFL.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"

std::vector<ws_alert> ws_alerts;

// Keeps copies of the four lines and the alert's type; the other arguments are dropped, so tests
// cannot check them.
static void record(int, const std::string lines[4], int type, const char*, int)
{
	ws_alerts.push_back({{lines[0], lines[1], lines[2], lines[3]}, type});
}

void ws_record_alerts()
{
	ws_alerts.clear();
	ALERT_SetTestHook(record);
}

fs::path ws_make_install(const std::string& tag)
{
	// GoogleTest gives a null pointer here when no test is running, so this may be called only
	// from a test body or its SetUp.
	const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
	// Named by the process too: runs of the same test side by side each have their own.
	fs::path dir = fs::temp_directory_path() / ("vl_ws_" + tag + "_" + test + "_" + std::to_string(getpid()));
	fs::remove_all(dir);
	fs::create_directories(dir / "Airfoils");
	fs::create_directories(dir / "Aircraft");
	fs::create_directories(dir / "Resources" / "Preferences");
	// Comes before gen_path is built, which needs the app_path set here.
	HL_set_paths(dir.string() + "/");
	gen_path = app_path + "Resources:Preferences:Corvane 7 Wingshaper.prf";
	return dir;
}

// Fills the shape values only: the cl, cd and cm tables stay as they were until the caller runs
// gen_cl_cd_cm.
void ws_set_section(airfoil_struct* f)
{
	f->re_num[0][0] = 3.2f;
	f->t_rat[0] = 0.15f;
	f->mach_div[0] = 0.7f;
	f->clM[0][0] = 0.1f;
	f->clB[0][0] = 0.3f;
	f->almin[0][0] = -14.0f;
	f->almax[0][0] = 16.0f;
	f->Llinrange = 10.0f;
	f->Lpow = 1.5f;
	f->Lstall = 1.5f;
	f->Ldrop1 = 0.2f;
	f->Lpowstl = 1.3f;
	f->Ldrop2 = 0.6f;
	f->Dmin = 0.007f;
	f->DminCL = 0.25f;
	f->Dal10 = 0.012f;
	f->Dpow = 2.2f;
	f->Bloc = 0.3f;
	f->Bwidth = 0.4f;
	f->Bdepth = 0.002f;
	f->Bpower = 2.0f;
	f->cmal2 = -8.0f;
	f->cmal3 = 14.0f;
	f->cm1 = 0.04f;
	f->cm2 = -0.06f;
	f->cm3 = -0.03f;
	f->cm4 = -0.08f;
}

// A version other than the four gets the 641 parameter line under its own number, and no table.
// Llinrange is written for none of them.
void ws_write_old(const fs::path& file, const airfoil_struct* f, int version)
{
	std::ofstream out(file, std::ios::binary);
	out << "I\n" << version << " version\n1234 device type code\n";
	std::vector<float> p;
	if (version == 363 || version == 613) {
		out << "SECTION ";
		// 25 values on the same line as the word SECTION, without mach_div.
		p = {f->t_rat[0], f->re_num[0][0], f->almin[0][0], f->almax[0][0], f->clB[0][0],
		     f->clM[0][0], f->Lpow, f->Lstall, f->Ldrop1, f->Ldrop2, f->Lpowstl, f->DminCL,
		     f->Dmin, f->Dal10, f->Dpow, f->cmal2, f->cmal3, f->cm1, f->cm2, f->cm3, f->cm4,
		     f->Bwidth, f->Bdepth, f->Bpower, f->Bloc};
	} else if (version == 650) {
		// 29 values; DminCL, Dal10 and Dpow stand twice in a row.
		p = {f->re_num[0][0], f->t_rat[0], f->mach_div[0], f->clM[0][0], f->clB[0][0], f->Lpow,
		     f->Lstall, f->Ldrop1, f->Lpowstl, f->Ldrop2, f->Dmin, f->DminCL, f->Dal10, f->Dpow,
		     f->DminCL, f->Dal10, f->Dpow, f->Bloc, f->Bwidth, f->Bdepth, f->Bpower, f->cmal2,
		     f->cmal3, f->cm1, f->cm2, f->cm3, f->cm4, f->almin[0][0], f->almax[0][0]};
	} else {  // 641
		// The 650 order with one more value, 99, in fourth place: 30 in all.
		p = {f->re_num[0][0], f->t_rat[0], f->mach_div[0], 99.0f, f->clM[0][0], f->clB[0][0],
		     f->Lpow, f->Lstall, f->Ldrop1, f->Lpowstl, f->Ldrop2, f->Dmin, f->DminCL, f->Dal10,
		     f->Dpow, f->DminCL, f->Dal10, f->Dpow, f->Bloc, f->Bwidth, f->Bdepth, f->Bpower,
		     f->cmal2, f->cmal3, f->cm1, f->cm2, f->cm3, f->cm4, f->almin[0][0], f->almax[0][0]};
	}
	// The stream's default precision keeps six significant digits; the last value ends the line
	// instead of a space.
	for (size_t n = 0; n < p.size(); n++) out << p[n] << (n + 1 < p.size() ? " " : "\n");
	// 613 carries mach_div on a line of its own after the parameters.
	if (version == 613) out << f->mach_div[0] << "\n";
	if (version == 650 || version == 641) {
		out << "alpha cl cd cm:\n";
		char row[128];
		for (int k = 0; k < AFL_TAB; k++) {
			// Coefficients are rounded to five decimals, so one read back can differ from the slot
			// by about 0.000005.
			std::snprintf(row, sizeof row, "%6.1f %8.5f %8.5f %8.5f\n", ret_alpha(k),
			              f->cl[0][0][k], f->cd[0][0][k], f->cm[0][0][k]);
			out << row;
		}
	}
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ws_read_all(const fs::path& file)
{
	std::ifstream in(file, std::ios::binary);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}
