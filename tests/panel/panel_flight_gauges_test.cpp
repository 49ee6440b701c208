// Compass card, G-meters, variometer needle and tones, stall lamp and angle-of-attack gauges.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "devices/HL_SOUND.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_compass.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "platform/sys_sound.h"
#include "tests/panel/support/gauge_slot.h"
#include "tests/panel/support/panel_unit.h"

namespace fs = std::filesystem;

namespace {

class PanelGauges : public ::testing::Test {
protected:
	void SetUp() override
	{
		GSLOT_clear(120.0f);
		mnw.totl_time = 0.0f;
		con.g = 9.8f;
		con.msctofpm = 196.850394f;
		COMPASS_reset_vario();
		PANEL_recorder = &quads;
	}
	void TearDown() override { PANEL_recorder = nullptr; }
	void draw(int kind, void (*routine)())
	{
		ins_type = kind;
		quads.clear();
		routine();
	}
	// Two frames one second apart at a steady vertical rate (ft/min); the needle's angle.
	float vario_at(int kind, float fpm)
	{
		float ms = fpm / con.msctofpm;
		for (int i = 0; i < 2; i++) {
			mnw.totl_time += 1.0f;
			flt[0].dob_y += ms;
			draw(kind, update_totenergy);
		}
		return GSLOT_angle(quads[0]);
	}
	std::vector<PANEL_quad> quads;
};

TEST_F(PanelGauges, CompassCardShowsTheHeadingColumn)
{
	ren.tex_dx_vis[7942] = ren.tex_dx_tot[7942] = 464.0f;  // the card spans 464 degrees
	ren.tex_dx_vis[8542] = 40.0f;
	struct { float hdg, column; } cases[] = {{0, 412}, {90, 322}, {360, 52}, {412, 0}, {-60, 464}};
	for (auto c : cases) {
		flt[0].com_ind_mag = c.hdg;
		draw(106, update_compass);
		float mid = (quads[0].s[0] + quads[0].s[2]) * 0.5f * 464.0f;
		EXPECT_NEAR(mid, c.column, 0.01f) << c.hdg;
		EXPECT_EQ(quads[0].color, 42);
	}
	draw(108, update_compass);
	EXPECT_FLOAT_EQ((quads[0].x[0] + quads[0].x[2]) * 0.5f, 209.0f);
	stg.battery = 0;  // unpowered: the card in the plain panel colour
	draw(107, update_compass);
	EXPECT_EQ(quads[0].color, 0);
}

TEST_F(PanelGauges, GMeterAt17DegreesPerG)
{
	struct { float g, ang; } cases[] = {{-1, -107}, {0, -90}, {1, -73}, {6, 12}};
	for (auto c : cases) {
		flt[0].g_nrml = c.g;
		draw(329, update_Gmeter);
		ASSERT_EQ(quads.size(), 1u);
		EXPECT_EQ(quads[0].tex, 8242);
		EXPECT_NEAR(GSLOT_angle(quads[0]), c.ang, 0.01f) << c.g;
	}
}

TEST_F(PanelGauges, VariometerNeedleOnItsScale)
{
	struct { float fpm, ang; } cases[] = {{0, -90}, {800, 38}, {2000, 38}, {-400, -154}, {-2000, -218}};
	for (auto c : cases) {
		float a = vario_at(337, c.fpm);
		// Angles past 180 read back the other way round.
		if (c.ang < -180) a = a > 0 ? a - 360 : a;
		EXPECT_NEAR(a, c.ang, 0.05f) << c.fpm;
	}
	EXPECT_EQ(quads[1].tex, 8542) << "the cover over the needle";
	// A shared custom dial with no span rests at mid-angle instead of dividing by zero.
	veh[0].cus_rnd_use[23] = 1;
	veh[0].cus_rnd_lo_val[23] = veh[0].cus_rnd_hi_val[23] = 5;
	veh[0].cus_rnd_lo_ang[23] = -100;
	veh[0].cus_rnd_hi_ang[23] = 20;
	EXPECT_NEAR(vario_at(397, 300), -40, 0.01f);
	// A second slot in the same frame sees no time pass and keeps the reading.
	veh[0].cus_rnd_use[23] = 0;
	vario_at(337, 400);
	draw(397, update_totenergy);
	EXPECT_NEAR(GSLOT_angle(quads[0]), -26, 0.05f);
}

TEST_F(PanelGauges, StallLampNeedsPower)
{
	flt[0].stall_warning = 1;
	draw(339, update_stall);
	ASSERT_EQ(quads.size(), 1u);
	EXPECT_EQ(quads[0].color, 42);
	flt[0].ENGN_bat_volt[0] = 0.1f;
	draw(339, update_stall);
	EXPECT_TRUE(quads.empty());
	flt[0].ENGN_bat_volt[0] = 1.0f;
	flt[0].stall_warning = 0;
	draw(339, update_stall);
	EXPECT_TRUE(quads.empty());
}

TEST_F(PanelGauges, AngleOfAttackDial)
{
	struct { float alpha, v, ang; } cases[] = {
	    {0, 50, 90}, {15, 50, 0}, {30, 50, -90}, {45, 50, -90}, {-40, 50, 270}, {8, 0.5f, 78}, {8, 0, 90},
	};
	for (auto c : cases) {
		flt[0].alpha = c.alpha;
		flt[0].V_msc = c.v;
		draw(378, update_AOA);
		float a = GSLOT_angle(quads[0]);
		if (c.ang > 180) a += 360;
		EXPECT_NEAR(a, c.ang, 0.01f) << c.alpha << " at " << c.v;
	}
}

TEST_F(PanelGauges, ApproachIndexerCells)
{
	veh[0].Vso_kts = 60;
	veh[0].stall_warn_aoa = 15;  // on speed at 9 degrees
	flt[0].V_msc = 40;
	flt[0].v_ind_kts = 80;
	struct { float alpha; std::vector<int> cells; } cases[] = {
	    {9, {1}}, {10.5f, {2, 1}}, {11.5f, {2}}, {7.5f, {1, 0}}, {6, {0}},
	};
	for (auto& c : cases) {
		flt[0].alpha = c.alpha;
		draw(437, update_AOA);
		std::vector<int> cells;
		for (auto& q : quads) {
			cells.push_back((int)std::lround(q.s[0] * 3));
			float y = (q.y[0] + q.y[1]) * 0.5f - 300.0f;
			EXPECT_FLOAT_EQ(y, cells.back() == 2 ? 19 : (cells.back() == 1 ? 0 : -19));
			EXPECT_EQ(q.color, 42);
		}
		EXPECT_EQ(cells, c.cells) << c.alpha;
	}
	// Fixed gear, flaps up, above twice the stall speed: dark; any flap shows it.
	flt[0].v_ind_kts = 121;
	draw(437, update_AOA);
	EXPECT_TRUE(quads.empty());
	flt[0].flap_rqst = 0.1f;
	draw(437, update_AOA);
	EXPECT_FALSE(quads.empty());
	flt[0].flap_rqst = 0;
	veh[0].gear_retract = 1;
	flt[0].gear_handle = 1;
	draw(437, update_AOA);
	EXPECT_FALSE(quads.empty());
}

// The tones, heard through the loopback device.
class VarioTones : public PanelGauges {
protected:
	fs::path root;
	void SetUp() override
	{
		PanelGauges::SetUp();
		root = fs::temp_directory_path() /
		       ("vl_vario_" + std::to_string(getpid()));
		fs::remove_all(root);
		fs::create_directories(root / "Resources/sounds/systems");
		write_tone(root / "Resources/sounds/systems/climb.wav");
		write_tone(root / "Resources/sounds/systems/descend.wav");
		HL_set_paths(root.string() + "/");
		mnw.sound_on = mnw.sound_avail = 1;
		mnw.vol_rat = 1.0f;
		mnw.headset_on = 0;
		ren.view_is_external = 0;
		ext_fac_frq = ext_fac_vol = 1.0f;
		std::snprintf(veh[0].path, sizeof(veh[0].path), "%s", (root.string() + "/Aircraft/T.acf").c_str());
		SYS_SoundUseLoopback(22050);
		ASSERT_EQ(SOUND_init(), 1);
		SOUND_fill_buffer(38, "systems:", "climb.wav");
		SOUND_fill_buffer(37, "systems:", "descend.wav");
		stg.tot_ener_audio = 1;
	}
	void TearDown() override
	{
		SOUND_close();
		SYS_SoundUseLoopback(0);
		fs::remove_all(root);
		PanelGauges::TearDown();
	}
	// One second of a 441 Hz sine, 16-bit mono at 22050 samples a second.
	static void write_tone(const fs::path& p)
	{
		std::vector<short> s(22050);
		for (size_t i = 0; i < s.size(); i++) s[i] = (short)(20000 * std::sin(2 * M_PI * 441 * i / 22050.0));
		PNLU_write_wave(p, s);
	}
	// Pitch heard, Hz (zero crossings of the left channel over half a second).
	static double pitch()
	{
		std::vector<short> warm(2 * 2205);
		SYS_SoundRender(warm.data(), 2205);
		std::vector<short> out(2 * 11025);
		SYS_SoundRender(out.data(), 11025);
		int crossings = 0;
		for (size_t i = 2; i < out.size(); i += 2)
			if ((out[i - 2] < 0) != (out[i] < 0)) crossings++;
		return crossings / 2.0 / 0.5;
	}
};

TEST_F(VarioTones, ClimbAndSinkTonesStartRetuneAndStop)
{
	vario_at(337, 290);
	EXPECT_TRUE(SYS_SoundIsPlaying(38));
	EXPECT_FALSE(SYS_SoundIsPlaying(37));
	EXPECT_FLOAT_EQ(prev_frq[38], 300.0f / 600.0f);
	EXPECT_NEAR(pitch(), 441 * 0.5, 441 * 0.5 * 0.03);
	vario_at(337, 9.9f);  // within 10 ft/min: the climb tone stops
	EXPECT_EQ(buffer_playing[38], 0);
	struct { int kind; float fpm, ratio; } sink[] = {
	    {337, -20, 30.0f / 600}, {397, -20, 580.0f / 600}, {397, -900, 0.01f}, {337, -1500, 2.0f},
	};
	for (auto s : sink) {
		vario_at(s.kind, s.fpm);
		EXPECT_TRUE(SYS_SoundIsPlaying(37)) << s.kind << " " << s.fpm;
		EXPECT_NEAR(prev_frq[37], s.ratio, 1e-4) << s.kind << " " << s.fpm;
	}
	EXPECT_NEAR(pitch(), 441 * 2.0, 441 * 2.0 * 0.03);
	stg.tot_ener_audio = 0;  // tones off: the playing one stops
	vario_at(337, -1500);
	EXPECT_EQ(buffer_playing[37], 0);
}

}  // namespace
