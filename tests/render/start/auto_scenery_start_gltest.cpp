// The land between the airports, drawn by the whole simulator: 600 m over the suburbs at noon
// and at dusk (houses along the streets, their windows lit at dusk), 3,000 m over the basin at
// noon and at dusk (trees, forests and town lights, highways, railways, power lines and rivers, the
// traffic lit at dusk), and the forest-fire start chosen from its menu; compared with reviewed
// reference pictures like the default start's (half size, a pixel differs beyond 24 levels, at
// most 1 % differing and a mean under 3 levels). VL_WRITE_REFERENCES=1 writes new ones; look
// at them before committing. At dusk, two pictures a second apart show the headlights moved.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "control/SIM_MENU.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "tests/render/start/default_start.h"
#include "tests/render/start/start_reference.h"
#include "tests/support/rgb_png.h"

namespace {

// The start's position, kept for the views above it.
double start_xyz[3];

// The notices of a start (an aircraft without a water load heading for the fire) are read by
// nobody here: they are passed over rather than waiting for a click.
void pass_notice(int, const std::string[4], int, const char*, int) {}

// Clear skies, so that the pictures show the ground.
void clear_weather()
{
	atm.cld_type[0] = atm.cld_type[1] = 0;
	atm.rain_set = atm.rain_rat_amb = 0.0f;
	atm.tstm_set = 0.0f;
}

void everything_on()
{
	clear_weather();
	stg.drawvectors = 1;
	stg.drawcars = 1;
	stg.drawobjects = 1;
	stg.drawfires = 1;
	ren.aglevel = 5;
	ren.agdist = 10;
}

// Held up metres above the start, looking west over the basin, pitched the degrees down.
void over_the_basin(double up, float the)
{
	mnw.paused = 1;  // held where it is put; the traffic runs on the frame clock all the same
	flt[0].dob_x = start_xyz[0], flt[0].dob_y = start_xyz[1] + up, flt[0].dob_z = start_xyz[2];
	flt[0].psi = 250.0f;
	flt[0].the = the;
	flt[0].phi = 0.0f;
}

void shot(const char* name)
{
	rgb_picture p;
	p.rgb = DS_read_rgb(&p.w, &p.h);
	ASSERT_TRUE(write_png(std::string(name) + ".png", p));
}

// The cars in the list this frame that show lights, and where the first of them stands.
int lit_cars(float* x, float* z)
{
	int n = 0;
	for (int i = 0; i < ren.car_size && i < (int)vec_any_car.size(); i++)
		if (vec_any_car[(size_t)i].lites) {
			if (n == 0) *x = vec_any_car[(size_t)i].xyzpsidissqr[0], *z = vec_any_car[(size_t)i].xyzpsidissqr[2];
			n++;
		}
	return n;
}

void pictures_in_child()
{
	DS_start();
	start_xyz[0] = flt[0].dob_x, start_xyz[1] = flt[0].dob_y, start_xyz[2] = flt[0].dob_z;
	everything_on();
	ren.view_menu_TYPE = 1525;  // the forward view without the panel
	// The houses along the streets 600 m below, by day and at dusk with their windows lit.
	over_the_basin(600.0, -25.0f);
	DS_solar_time(12.0f);
	DS_frames(10, 0.05f);
	clear_weather();
	DS_frames(2, 0.05f);
	shot("suburbs_noon");
	DS_solar_time(18.4f);
	DS_frames(10, 0.05f);
	clear_weather();
	DS_frames(2, 0.05f);
	shot("suburbs_dusk");
	over_the_basin(3000.0, -15.0f);
	DS_solar_time(12.0f);
	DS_frames(10, 0.05f);
	clear_weather();
	DS_frames(2, 0.05f);
	shot("basin_noon");
	DS_solar_time(18.4f);
	DS_frames(10, 0.05f);
	clear_weather();
	DS_frames(2, 0.05f);
	shot("basin_dusk");
	float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
	int n0 = lit_cars(&x0, &z0);
	DS_frames(20, 0.05f);  // one second later
	shot("basin_dusk_later");
	int n1 = lit_cars(&x1, &z1);
	FILE* f = fopen("traffic.txt", "w");
	ASSERT_NE(f, nullptr);
	fprintf(f, "%d %d %f\n", n0, n1, std::sqrt((x1 - x0) * (x1 - x0) + (z1 - z0) * (z1 - z0)));
	fclose(f);
	mnw.paused = 0;
	DS_solar_time(12.0f);
	ALERT_SetTestHook(pass_notice);
	SIM_handlemenu(4805);  // the forest-fire start: the aircraft heads past the fire
	ren.view_menu_TYPE = 1525;
	DS_frames(20, 0.05f);
	// Brought to 1.5 km short of the fire's line on its heading and held there, so that the
	// picture shows the fire ahead however the start's bearing falls.
	float psi = flt[0].psi * 0.017453292f;
	flt[0].dob_x = scn.firexyz[4][0] - 1500.0f * std::sin(psi);
	flt[0].dob_z = scn.firexyz[4][2] + 1500.0f * std::cos(psi);
	flt[0].dob_y = scn.firexyz[4][1] + 250.0f;
	mnw.paused = 1;
	DS_frames(20, 0.05f);
	clear_weather();
	DS_frames(2, 0.05f);
	shot("fire_start");
}

}  // namespace

TEST(AutoSceneryPictures, SuburbsBasinAndTheFireStartMatchTheirReferences)
{
	if (DS_is_child()) {
		pictures_in_child();
		return;
	}
	std::string dir = DS_make_installation("auto_scenery_pictures");
	int status = DS_run_test_copy(dir, "AutoSceneryPictures.SuburbsBasinAndTheFireStartMatchTheirReferences");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	for (const char* name : {"basin_noon", "basin_dusk", "fire_start", "suburbs_noon", "suburbs_dusk"})
		ASSERT_NO_FATAL_FAILURE(STARTREF_expect_picture(dir, name, status == 0, false));
	// A second later at dusk the lit cars have moved along the highways, and the picture shows it.
	int n0 = 0, n1 = 0;
	float moved = 0;
	if (FILE* f = fopen((dir + "traffic.txt").c_str(), "r")) {
		EXPECT_EQ(fscanf(f, "%d %d %f", &n0, &n1, &moved), 3);
		fclose(f);
	}
	EXPECT_GT(n0, 0);
	EXPECT_GT(n1, 0);
	EXPECT_GT(moved, 5.0f);
	rgb_picture a, b;
	if (read_png(dir + "basin_dusk.png", &a) && read_png(dir + "basin_dusk_later.png", &b)) {
		ASSERT_EQ(a.w, b.w);
		ASSERT_EQ(a.h, b.h);
		int changed = 0;
		for (size_t k = 0; k + 2 < a.rgb.size(); k += 3) {
			int d = std::abs(a.rgb[k] - b.rgb[k]) + std::abs(a.rgb[k + 1] - b.rgb[k + 1]) + std::abs(a.rgb[k + 2] - b.rgb[k + 2]);
			changed += d > 60;
		}
		EXPECT_GT(changed, 0) << "no light moved in a second";
	} else {
		ADD_FAILURE() << "no dusk pictures";
	}
	DS_remove_installation(dir);
}
