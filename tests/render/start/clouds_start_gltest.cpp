// The weather as the pilot sees it at the default start ("KSBD"), drawn by the whole simulator
// and compared with reviewed reference pictures in tests/fixtures/render, as the default
// start's pictures are (half size, a pixel differs beyond 24 levels, at most 1 % differing and
// a mean under 3 levels): scattered cumulus over the field at noon, an overcast seen from above
// its top, and rain at dusk with the cockpit's windshield. VL_WRITE_REFERENCES=1 writes new
// ones; look at them before committing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/hl_types.h"
#include "tests/render/start/default_start.h"
#include "tests/render/start/start_reference.h"
#include "tests/support/rgb_png.h"

namespace {

struct weather_shot {
	const char* name;
	int type;       // cloud type of the lower layer
	float base, top;  // above sea level, m
	float hour;
	float rain;
	float above;    // the aircraft held this far above the field (0: on the runway)
	int view;
};

const weather_shot shots[] = {
    {"clouds_cumulus_noon", 3, 1500.0f, 2500.0f, 12.0f, 0.0f, 0.0f, 1525},
    {"clouds_overcast_above", 5, 1500.0f, 2500.0f, 12.0f, 0.0f, 6000.0f, 1525},
    {"clouds_rain_dusk", 4, 1200.0f, 2400.0f, 17.9f, 1.0f, 0.0f, 1500},
};

void set_weather(const weather_shot& s)
{
	atm.cld_type[0] = s.type, atm.cld_type[1] = 0;
	atm.base_h_MSL[0] = s.base, atm.tops_h_MSL[0] = s.top;
	atm.rain_set = s.rain;
	atm.rain_rat_amb = s.rain;
	atm.tstm_set = 0.0f;
}

void pictures_in_child()
{
	DS_start();
	for (const weather_shot& s : shots) {
		set_weather(s);
		ren.view_menu_TYPE = s.view;
		DS_solar_time(s.hour);
		if (s.above > 0.0f) {
			mnw.paused = 1;  // held where it is put
			flt[0].dob_y += s.above;
		}
		DS_frames(8, 0.05f);
		set_weather(s);
		DS_frames(2, 0.05f);
		rgb_picture p;
		p.rgb = DS_read_rgb(&p.w, &p.h);
		ASSERT_TRUE(write_png(std::string(s.name) + ".png", p));
		if (s.above > 0.0f) flt[0].dob_y -= s.above, mnw.paused = 0;
	}
}

// The aircraft's cloud level (what data output group 5 sends as field 8) inside an overcast at
// 1,500 m over the field and above its tops; written to a text file for the parent.
void cloud_level_in_child()
{
	DS_start();
	DS_solar_time(12.0f);
	const weather_shot overcast = {"", 5, 1500.0f, 3000.0f, 12.0f, 0.0f, 0.0f, 1525};
	FILE* f = fopen("cloud_level.txt", "w");
	ASSERT_NE(f, nullptr);
	for (double msl : {2700.0, 9000.0}) {
		set_weather(overcast);
		DS_frames(2, 0.05f);
		// The level follows with a one-second lag: from a full overcast, 10 s take it to nothing.
		for (int n = 0; n < 200; n++) {
			// Held at the height (it would fall), so the level settles there.
			flt[0].dob_y += msl - flt[0].dob_ele;
			flt[0].vy = 0.0f;
			DS_frames(1, 0.05f);
		}
		fprintf(f, "%f\n", atm.level_rat_amb);
	}
	fclose(f);
}

}  // namespace

TEST(CloudLevel, AboveZeroInsideTheOvercastAndNoneAboveItsTops)
{
	if (DS_is_child()) {
		cloud_level_in_child();
		return;
	}
	std::string dir = DS_make_installation("cloud_level");
	EXPECT_EQ(DS_run_test_copy(dir, "CloudLevel.AboveZeroInsideTheOvercastAndNoneAboveItsTops"), 0) << dir;
	float inside = -1.0f, above = -1.0f;
	if (FILE* f = fopen((dir + "cloud_level.txt").c_str(), "r")) {
		EXPECT_EQ(fscanf(f, "%f %f", &inside, &above), 2);
		fclose(f);
	}
	EXPECT_GT(inside, 0.05f);
	EXPECT_LT(above, 0.005f);
	EXPECT_GE(above, 0.0f);
	DS_remove_installation(dir);
}

TEST(CloudPictures, CumulusOvercastAndRainMatchTheirReferences)
{
	if (DS_is_child()) {
		pictures_in_child();
		return;
	}
	std::string dir = DS_make_installation("cloud_pictures");
	int status = DS_run_test_copy(dir, "CloudPictures.CumulusOvercastAndRainMatchTheirReferences");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	for (const weather_shot& s : shots) ASSERT_NO_FATAL_FAILURE(STARTREF_expect_picture(dir, s.name, status == 0, false));
	DS_remove_installation(dir);
}
