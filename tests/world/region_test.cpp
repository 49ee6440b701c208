// Region bounds, following the aircraft, the shift into a new frame, the worker time-outs and
// loading near the poles.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>

#include "framework/hl_math_fun.h"
#include "framework/hl_thread.h"
#include "framework/hl_types.h"
#include "plugins/VLPluginGlue.h"
#include "support/region_support.h"
#include "world/INITNAV.h"
#include "world/INITNAV_shift.h"
#include "world/REGION.h"
#include "world/RWY_OBJ.h"

// The worker phases call these from the worker; a test can make them stall there.
static std::atomic<int> g_stall_ms{0};
static std::atomic<int> g_stalling{0};

// Only a worker stalls: the main thread asks the same questions while it builds the lists (a
// runway light per call), and stalling it there would hold the test for minutes without
// proving anything about the worker's time-out.
static void stall()
{
	if (!THREAD_IsWorkerThread()) return;
	g_stalling++;
	if (g_stall_ms) std::this_thread::sleep_for(std::chrono::milliseconds(g_stall_ms.load()));
	g_stalling--;
}

// The aircraft-count query, answered by a scripted manager entry point that stalls.
static int stalled_planes(int count, int)
{
	stall();
	return count;
}
static const int planes_bound = (vlp_entries.planes = stalled_planes, 1);

int in_runway(int, int, int, float, float)
{
	stall();
	return 0;
}

// Lets a worker left behind by a time-out finish before the test goes on.
static void settle()
{
	g_stall_ms = 0;
	while (g_stalling) std::this_thread::sleep_for(std::chrono::milliseconds(10));
	THREAD_Cleanup();
	THREAD_InitCount(2);
}

namespace {

class Region : public RegionTest {
protected:
	void TearDown() override
	{
		g_stall_ms = 0;
		RegionTest::TearDown();
	}
};

TEST_F(Region, BoundsFromTheEdgeNearerTheEquator)
{
	struct { float lat_sou; float phi; } cases[] = {{47.0f, 47.0f}, {-1.0f, 1.0f}, {-3.0f, 1.0f}};
	for (auto& c : cases) {
		env.lat_sou = c.lat_sou;
		env.lon_wes = -123.0f;
		REGION_set_bounds();
		double x = 1.01 * 1.5 * 60 * 1852 * cos(c.phi * M_PI / 180.0);
		EXPECT_NEAR(env.hi_x, x, 1.0) << c.lat_sou;
		EXPECT_FLOAT_EQ(env.lo_x, -env.hi_x);
		EXPECT_NEAR(env.hi_z, 1.01 * 60 * 1852, 1.0);
		EXPECT_NEAR(-env.lo_z / env.hi_z, 1.0 + sin(1.5 * M_PI / 180.0), 1e-5);
	}
	set_planet_specs(1);
	env.lat_sou = 0.0f;
	env.lon_wes = 0.0f;
	REGION_set_bounds();
	double k = 3396200.0 / 6378145.0;
	EXPECT_NEAR(env.hi_x, 1.01 * 3.0 * 60 * k * 1852, 1.0);
	EXPECT_NEAR(env.hi_z, 1.01 * 2.5 * 60 * k * 1852, 1.0);
	set_planet_specs(0);
}

struct ShiftCase {
	float lat_sou, lon_wes;  // corner before
	double lat, lon;         // position passed
	float new_lat, new_lon;  // corner after
};

TEST_F(Region, CheckForShiftMovesOrRecentres)
{
	const ShiftCase cases[] = {
	    {47, -123, 47.48, -121.5, 47, -123},   // within the slack
	    {47, -123, 47.47, -121.5, 46, -123},   // south
	    {47, -123, 48.53, -121.5, 48, -123},   // north
	    {47, -123, 48.0, -122.06, 47, -124},   // west
	    {47, -123, 48.0, -120.94, 47, -122},   // east
	    {48, -123, 47.4, -121.5, 46, -123},    // far south: re-centred
	    {47, -123, 49.5, -121.5, 48, -123},    // 2.5 north of the corner: one degree
	    {47, -123, 49.6, -121.5, 49, -123},    // 2.6 north: re-centred
	    {0, 0, 0.0, -179.5, -1, -181},         // re-centred beyond the antimeridian
	    {-1, -181, 0.0, -178.9, -1, -180},     // east brings it back
	    {-1, -180, 0.0, -179.1, -1, 179},      // west from -180
	};
	for (const ShiftCase& c : cases) {
		env.lat_sou = c.lat_sou;
		env.lon_wes = c.lon_wes;
		check_for_shift(c.lat, c.lon);
		EXPECT_EQ(env.lat_sou, c.new_lat) << c.lat << " " << c.lon;
		EXPECT_EQ(env.lon_wes, c.new_lon) << c.lat << " " << c.lon;
		EXPECT_EQ(flt[0].dob_lat, c.lat);
	}
	EXPECT_EQ(g_alert_count, 0);
}

TEST_F(Region, CheckForShiftRefusesPositionsOffThePlanet)
{
	env.lat_sou = 88.0f;
	env.lon_wes = 178.0f;
	EXPECT_NO_THROW(check_for_shift(90.0, 180.0));
	EXPECT_NO_THROW(check_for_shift(-90.0, -180.0));
	// Off the globe, compared as given (90.5 is no latitude, whatever it truncates to): no
	// alert ends the program; the place and the region stay, with one line a minute in the log.
	const std::string log_path = root_ + "Log.txt";
	if (xer.is_open()) xer.close();
	xer.open(log_path, std::ios::trunc);
	const double lats[] = {90.001, 0.0, NAN, 90.5, -90.5, 0.0};
	const double lons[] = {0.0, -180.001, 0.0, 0.0, 0.0, 180.5};
	for (int k = 0; k < 6; k++) {
		mnw.real_time = 1000.0f + 61.0f * (float)k;
		flt[0].dob_lat = 89.5;
		flt[0].dob_lon = 179.0;
		env.lat_sou = 88.0f;
		env.lon_wes = 178.0f;
		EXPECT_NO_THROW(check_for_shift(lats[k], lons[k])) << k;
		EXPECT_EQ(flt[0].dob_lat, 89.5) << k;
		EXPECT_EQ(flt[0].dob_lon, 179.0) << k;
		EXPECT_EQ(env.lat_sou, 88.0f) << k;
		EXPECT_EQ(env.lon_wes, 178.0f) << k;
		check_for_shift(lats[k], lons[k]);  // the same minute: not logged again
	}
	EXPECT_EQ(g_alert_count, 0);
	xer.close();
	std::string log = Read("Log.txt");
	size_t lines = 0;
	for (size_t at = log.find("Refused to move the scenery"); at != std::string::npos;
	     at = log.find("Refused to move the scenery", at + 1))
		lines++;
	EXPECT_EQ(lines, 6u) << log;
	EXPECT_NE(log.find("latitude 90.5, longitude 0: the place lies off the globe"), std::string::npos) << log;
}

TEST_F(Region, StaysLoadableAtThePoles)
{
	DSN_tile t;
	FlatTile(&t, 0, -90, 8, 2800.0f, 5);
	SaveTile(&t, "Resources/Earth nav data/");
	const double path[][2] = {{89.9, 10.0}, {90.0, 10.0}, {89.99, -170.0}, {-89.9, 10.0},
	                          {-89.6, 10.0}, {-90.0, 10.0}, {-89.99, 100.0}};
	for (auto& p : path) {
		EXPECT_NO_THROW(check_for_shift(p[0], p[1]));
		EXPECT_LE(env.lat_sou, p[0]);
		EXPECT_GE(env.lat_sou + 2.0f, p[0]);
		EXPECT_TRUE(std::isfinite(env.lo_x) && env.lo_x < 0.0f);
	}
	// A south move from -90 keeps the region at the south pole.
	env.lat_sou = -90.0f;
	env.lon_wes = 8.0f;
	check_for_shift(-89.6, 9.5);
	EXPECT_EQ(env.lat_sou, -91.0f);
	EXPECT_EQ(g_alert_count, 0);
}

TEST_F(Region, ShiftQuaternionCarriesGroundAndAttitude)
{
	float R = con.planet_rad;
	// After a move one degree north, the old centre lies south of and below the new one.
	env.lat_sou = 47.0f;
	float Q[4];
	REGION_shift_quat(4, Q);
	float x, y, z;
	rot_quat(Q, 0.0f, R, 0.0f, &x, &y, &z);
	EXPECT_NEAR(z, R * sin(M_PI / 180.0), 1.0);
	EXPECT_NEAR(y - R, R * (cos(M_PI / 180.0) - 1.0), 1.0);
	EXPECT_NEAR(x, 0.0f, 0.5f);

	// A level aircraft flying grid north pitches up by the degree.
	flt[0].vz = -50.0f;
	MP_shift_and_clear(4);
	EXPECT_NEAR(flt[0].the, 1.0f, 0.001f);
	EXPECT_NEAR(fltwrap(flt[0].psi, -180.0f, 180.0f), 0.0f, 0.001f);
	EXPECT_NEAR(flt[0].phi, 0.0f, 0.001f);
	EXPECT_NEAR(flt[0].dob_z, R * sin(M_PI / 180.0), 1.0);

	// One degree east with the new centre at 48 N: the meridians converge and the vertical tilts.
	memset(&flt[0], 0, sizeof(flt[0]));
	flt[0].q[0] = 1.0f;
	env.lat_sou = 47.0f;
	MP_shift_and_clear(3);
	EXPECT_NEAR(flt[0].psi, 0.743f, 0.001f);
	EXPECT_NEAR(flt[0].phi, -0.669f, 0.001f);
}

// A local point of the region frame centred at (clat, clon) degrees, as planet-centred axes:
// x towards 0 N 0 E, y towards 0 N 90 E, z towards the north pole; and back.
static void planet_from_local(const double l[3], double clat, double clon, double e[3])
{
	double c = clat * con.degtorad, L = clon * con.degtorad, R = con.planet_rad;
	double out = (l[1] + R) * cos(c) + l[2] * sin(c), up = (l[1] + R) * sin(c) - l[2] * cos(c);
	e[0] = out * cos(L) - l[0] * sin(L);
	e[1] = out * sin(L) + l[0] * cos(L);
	e[2] = up;
}

static void local_from_planet(const double e[3], double clat, double clon, double l[3])
{
	double c = clat * con.degtorad, L = clon * con.degtorad, R = con.planet_rad;
	double out = e[0] * cos(L) + e[1] * sin(L), east = -e[0] * sin(L) + e[1] * cos(L);
	l[0] = east;
	l[1] = out * cos(c) + e[2] * sin(c) - R;
	l[2] = out * sin(c) - e[2] * cos(c);
}

// A stationary aircraft 2000 m up and 50 km from the centre stays where it is on the planet
// through a step each way, to within 5 cm (a turn in single precision is off by over a metre).
TEST_F(Region, StepKeepsTheAircraftWhereItIsOnThePlanet)
{
	struct Step {
		int code;
		float dlat, dlon;  // corner move
	} steps[] = {{2, 0, -1}, {3, 0, 1}, {4, 1, 0}, {5, -1, 0}};
	const double at[][2] = {{50000, 0}, {-50000, 0}, {0, 50000}, {0, -50000}, {35355, -35355}};
	for (const Step& s : steps)
		for (const auto& p : at) {
			memset(&flt[0], 0, sizeof(flt[0]));
			flt[0].q[0] = 1.0f;
			env.lat_sou = 47.0f;
			env.lon_wes = -123.0f;
			const double old_local[3] = {p[0], 2000.0, p[1]};
			flt[0].dob_x = old_local[0];
			flt[0].dob_y = old_local[1];
			flt[0].dob_z = old_local[2];
			double e[3], want[3];
			planet_from_local(old_local, 48.0, -121.5, e);
			local_from_planet(e, 48.0 + s.dlat, -121.5 + s.dlon, want);
			env.lat_sou += s.dlat;
			env.lon_wes += s.dlon;
			MP_shift_and_clear(s.code);
			EXPECT_NEAR(flt[0].dob_x, want[0], 0.05) << s.code << " " << p[0] << " " << p[1];
			EXPECT_NEAR(flt[0].dob_y, want[1], 0.05) << s.code << " " << p[0] << " " << p[1];
			EXPECT_NEAR(flt[0].dob_z, want[2], 0.05) << s.code << " " << p[0] << " " << p[1];
		}
}

// A local direction of the frame centred at (clat, clon), as planet-centred axes.
static void planet_direction(const double l[3], double clat, double clon, double e[3])
{
	const double zero[3] = {0, 0, 0};
	double a[3], b[3];
	planet_from_local(l, clat, clon, a);
	planet_from_local(zero, clat, clon, b);
	for (int k = 0; k < 3; k++) e[k] = a[k] - b[k];
}

// Where the aircraft is on the planet, where its nose and right wing point and where it
// flies, all as planet-centred axes: nothing of it depends on the region frame. The frame's
// centre longitude is taken within half a turn of near_lon, so that both frames of a move
// across the antimeridian turn by the same small angle (the degree constant is not exact).
struct PlanetPose {
	double at[3], nose[3], wing[3], vel[3];
};

static PlanetPose pose_on_planet(double near_lon)
{
	const flt_struct& f = flt[0];
	int p = env.planet == 1 ? 1 : 0;
	double clat = env.lat_sou + lat_secs_os[p];
	double clon = dobwrap(env.lon_wes + lon_secs_os[p], near_lon - 180.0, near_lon + 180.0);
	PlanetPose o;
	const double at[3] = {f.dob_x, f.dob_y, f.dob_z};
	planet_from_local(at, clat, clon, o.at);
	const float axes[2][3] = {{0, 0, -1}, {1, 0, 0}};
	double* out[2] = {o.nose, o.wing};
	for (int a = 0; a < 2; a++) {
		float x, y, z;
		rot_quat(f.q, axes[a][0], axes[a][1], axes[a][2], &x, &y, &z);
		const double l[3] = {x, y, z};
		planet_direction(l, clat, clon, out[a]);
	}
	const double v[3] = {f.vx, f.vy, f.vz};
	planet_direction(v, clat, clon, o.vel);
	return o;
}

// An aircraft placed far outside the region (a situation or a map placement 120 nm away):
// the re-centre it causes keeps it where it is on the planet, pointing and flying the same
// way, and the frames after it find it inside the region, which stays where it is.
TEST_F(Region, RecentreKeepsTheAircraftWhereItIsOnThePlanet)
{
	struct Case {
		float lat_sou, lon_wes;  // corner before
		double lat, lon;         // the aircraft, well outside
	} cases[] = {
	    {33, -119, 33.45, -119.51},  // west of the region's west edge
	    {33, -119, 36.2, -116.0},    // far north-east
	    {-35, 150, -38.1, 147.2},    // south of the equator
	    {0, 178, 1.2, -178.6},       // across the antimeridian
	};
	for (const Case& c : cases) {
		memset(&flt[0], 0, sizeof(flt[0]));
		env.lat_sou = c.lat_sou;
		env.lon_wes = c.lon_wes;
		xdob_xyz_with_latlonel(&flt[0].dob_x, &flt[0].dob_y, &flt[0].dob_z, c.lat, c.lon, 27785.0);
		init_quaternion(71.6f, -4.0f, 12.0f, flt[0].q);
		flt[0].vx = 1100.0f, flt[0].vy = -60.0f, flt[0].vz = -370.0f;
		PlanetPose before = pose_on_planet(c.lon);

		check_for_shift(c.lat, c.lon);
		ASSERT_TRUE(env.lat_sou != c.lat_sou || env.lon_wes != c.lon_wes) << "re-centred";
		PlanetPose after = pose_on_planet(c.lon);
		for (int k = 0; k < 3; k++) {
			EXPECT_NEAR(after.at[k], before.at[k], 0.05) << c.lat << " " << c.lon << " axis " << k;
			EXPECT_NEAR(after.nose[k], before.nose[k], 1e-5) << c.lat << " " << c.lon << " axis " << k;
			EXPECT_NEAR(after.wing[k], before.wing[k], 1e-5) << c.lat << " " << c.lon << " axis " << k;
			EXPECT_NEAR(after.vel[k], before.vel[k], 1e-3) << c.lat << " " << c.lon << " axis " << k;
		}

		// The frames that follow: the position read back is the one passed (to a metre), and the region
		// stays put.
		float lat_sou = env.lat_sou, lon_wes = env.lon_wes;
		for (int frame = 0; frame < 3; frame++) {
			double lat, lon, ele;
			xdob_latlonel_with_xyz(&lat, &lon, &ele, flt[0].dob_x, flt[0].dob_y, flt[0].dob_z);
			EXPECT_NEAR(lat, c.lat, 1e-5) << c.lat << " " << c.lon;
			EXPECT_NEAR(dobwrap(lon - c.lon, -180.0, 180.0), 0.0, 1e-5) << c.lat << " " << c.lon;
			EXPECT_NEAR(ele, 27785.0, 0.05) << c.lat << " " << c.lon;
			check_for_shift(lat, dobwrap(lon, -180.0, 180.0));
			EXPECT_EQ(env.lat_sou, lat_sou) << c.lat << " " << c.lon << " frame " << frame;
			EXPECT_EQ(env.lon_wes, lon_wes) << c.lat << " " << c.lon << " frame " << frame;
		}
	}
	EXPECT_EQ(g_alert_count, 0);
}

// A reset empties every cell that holds anything, wherever it lies: the first and last cells,
// cells that straddle a page boundary and every kind of list; cells never written stay empty.
TEST_F(Region, ResetEmptiesEveryFilledCell)
{
	const int cells[][2] = {{0, 0}, {0, 21}, {0, 22}, {1, 0}, {225, 200}, {REGION_IDIM - 1, REGION_JDIM - 1}};
	vec_lin_struct lin{};
	for (auto& c : cells) {
		buc_struct& b = buc[c[0]][c[1]];
		for (auto* v : {&b.vec_roads, &b.vec_trail, &b.vec_rails, &b.vec_power, &b.vec_taxis, &b.vec_river})
			v->push_back(lin);
		b.vec_hwy_car.push_back({1, 0.5f, 0.9f});
		b.vec_ins.push_back({});
	}
	REGION_reset_grids();
	for (auto& c : cells) {
		buc_struct& b = buc[c[0]][c[1]];
		EXPECT_TRUE(b.vec_roads.empty() && b.vec_trail.empty() && b.vec_rails.empty() && b.vec_power.empty() &&
		            b.vec_taxis.empty() && b.vec_river.empty() && b.vec_hwy_car.empty() && b.vec_ins.empty())
		    << c[0] << " " << c[1];
	}
	EXPECT_TRUE(buc[100][100].vec_roads.empty());
	// The vertex grid is laid anew: the corner at the region's south-west corner.
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, env.lat_sou, env.lon_wes, 0.0);
	EXPECT_EQ(planexyz[0][0][0], (float)x);
	EXPECT_EQ(planexyz[0][0][2], (float)z);
	EXPECT_EQ(landuse[REGION_IDIM - 1][REGION_JDIM - 1], 15);
}

TEST_F(Region, ShiftCarriesPuffsAndFlyingWeaponsOnly)
{
	env.lat_sou = 47.0f;
	vec_puf.assign(2, zero_puf);
	vec_puf[0].in_play = 1;
	vec_puf[0].s_y = 100.0f;
	vec_puf[0].s_miny = 90.0f;
	vec_puf[1].s_y = 100.0f;
	wpn_struct& w0 = veh[0].wpn[0];
	wpn_struct& w24 = veh[0].wpn[24];
	for (wpn_struct* w : {&w0, &w24}) {
		w->type = 1;
		w->free_flyer = 1;
		w->action_mode = 1;
		w->x = 1000.0f;
		w->z = 1000.0f;
	}
	MP_shift_and_clear(4);
	EXPECT_NEAR(vec_puf[0].s_y - vec_puf[0].s_miny, 10.0f, 0.5f);
	EXPECT_NE(vec_puf[0].s_z, 0.0f);
	EXPECT_EQ(vec_puf[1].s_y, 100.0f);
	EXPECT_NE(w0.z, 1000.0f);
	EXPECT_EQ(w24.z, 1000.0f);
	vec_puf.clear();
	memset(&w0, 0, sizeof(w0));
	memset(&w24, 0, sizeof(w24));
}

TEST_F(Region, FullReloadSendsTheFixedBoatsAway)
{
	for (int b = 0; b < 6; b++) {
		env.boat_x[b] = 100.0f * b;
		env.boat_z[b] = 100.0f * b;
		env.boat_psi[b] = 45.0f;
	}
	flt[0].dob_x = 5.0;
	flt[0].dob_z = 7.0;
	MP_shift_and_clear(1);
	for (int b : {0, 1, 3, 4}) {
		EXPECT_EQ(env.boat_x[b], -9.9e9f);
		EXPECT_EQ(env.boat_z[b], -9.9e9f);
	}
	EXPECT_EQ(env.boat_psi[0], 0.0f);
	EXPECT_EQ(env.boat_psi[3], 45.0f);
	EXPECT_EQ(env.boat_x[2], 200.0f);
	EXPECT_EQ(env.boat_x[5], 500.0f);
	EXPECT_EQ(flt[0].dob_x, 5.0);
	EXPECT_EQ(flt[0].dob_z, 7.0);
}

TEST_F(Region, AWorkerThatOverrunsRaisesItsTimeOut)
{
	REGION_worker_timeout = 0.05f;
	g_stall_ms = 400;
	env.lat_sou = 33.0f;
	env.lon_wes = -118.0f;
	try {
		load_region(4);
		ADD_FAILURE();
	} catch (const WorldFatal& f) {
		EXPECT_EQ(f.alert.lines[0], "Timed out MP_shift_and_clear_call thread after 60 seconds.");
		EXPECT_EQ(f.alert.type, 17);
	}
	settle();

	// The finishing phase: hangars ask whether they stand on a runway.
	g_stall_ms = 0;
	AddAirport("KAAA", 1, 300.0f, "09", 34.0f, -116.5f, 90.0f, 2000.0f, 45.0f);
	vec_apt[0].def_bld = 1;
	ren.ground_is_vis = 1;
	REGION_worker_timeout = 60.0f;
	load_region(1);  // with the ground seen, and no stall: loads
	REGION_worker_timeout = 0.05f;
	g_stall_ms = 300;
	try {
		load_region(1);
		ADD_FAILURE();
	} catch (const WorldFatal& f) {
		EXPECT_EQ(f.alert.lines[0], "Timed out MP_finish_planet_call thread after 60 seconds.");
	}
	settle();
	ren.ground_is_vis = 0;
}

}  // namespace
