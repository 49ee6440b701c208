// Cockpit audio of the user's aircraft, heard on the sound loopback device: the Morse
// identifier, call-outs and voice alerts, marker tones and horns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "devices/HL_SOUND.h"
#include "flight/AUDIO.h"
#include "flight/INTEG_acf.h"
#include "framework/hl_types.h"
#include "platform/sys_sound.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/sound_loop.h"

class CockpitAudio : public ::testing::Test {
protected:
	void SetUp() override
	{
		fh::reset_world();
		nav = nav_struct{};
		AUDIO_reset();
		ASSERT_TRUE(sl::open(34, 120));
	}
	void TearDown() override
	{
		sl::close();
		AUDIO_reset();
		nav = nav_struct{};
		fh::reset_world();
	}
	std::vector<int> heard() { return sl::heard(36, 120); }
};

TEST_F(CockpitAudio, MorseIdentifierOfTheSelectedReceiver)
{
	struct morse_case {
		const char* id;
		int receiver, selected;
		std::vector<float> starts;  // seconds after the sequence began
		std::vector<int> slots;     // 64 dot, 65 dash
	};
	const morse_case cases[] = {
	    {"SEA", 0, 0, {0.0f, 0.4f, 0.8f, 1.8f, 2.8f, 3.2f}, {64, 64, 64, 64, 64, 65}},
	    // The digit is only a gap; the R after it would start past 5 s and is dropped.
	    {"VOR1", 5, 5, {0.0f, 0.4f, 0.8f, 1.2f, 2.6f, 3.4f, 4.2f}, {64, 64, 64, 65, 65, 65, 65}},
	    {"ADF", 2, 3, {}, {}},  // another receiver selected
	    {"GPS", 4, 4, {}, {}},  // the GPS has no identifier
	};
	for (const morse_case& c : cases) {
		TearDown();
		SetUp();
		veh[0].beaconEQ = 1;
		nav.nav_type[c.receiver] = 3;
		nav.audio_sel = c.selected;
		std::snprintf(nav.nav_id[c.receiver], sizeof(nav.nav_id[0]), "%s", c.id);
		std::vector<std::pair<float, int>> got;
		for (int k = 0; k <= 495; k++) {
			mnw.real_time = (float)(10.0 + 0.01 * k);
			PLANE_morse_and_chatter();
			for (int s : heard()) got.push_back({mnw.real_time - 10.0f, s});
		}
		ASSERT_EQ(got.size(), c.starts.size()) << c.id;
		for (size_t i = 0; i < got.size(); i++) {
			// A symbol sounds in the first frame after its start (or at it, as float sums fall).
			EXPECT_NEAR(got[i].first, c.starts[i] + 0.005f, 0.0065f) << c.id << " symbol " << i;
			EXPECT_EQ(got[i].second, c.slots[i]) << c.id << " symbol " << i;
		}
	}
}

TEST_F(CockpitAudio, CalloutsOnTheWayDownSilentOnTheGround)
{
	veh[0].warn1_EQ = 1;
	veh[0].h_eqlbm = 30.0f;  // already out of the height above ground: not taken off again
	stg.warn_bb = 1;
	mnw.puff05 = 1;
	struct step {
		float h_ft;
		int on_ground;
		std::vector<int> slots;
	};
	const step steps[] = {
	    {1200, 0, {}},       {1050, 0, {}},  {900, 0, {53}},  {350, 0, {54, 55}},
	    {0, 1, {}},          {1500, 0, {}},  // touchdown sets every flag without a sound
	    {950, 0, {53}},                     // a new descent calls again
	};
	for (const step& s : steps) {
		flt[0].y_agl_mtr = s.h_ft * con.fttomtrs;
		flt[0].onground_all = s.on_ground;
		PLANE_alerts_and_tones();
		EXPECT_EQ(heard(), s.slots) << s.h_ft << " ft";
	}
	// The voice alerts come first, the strongest alone.
	stg.BB_pullup = stg.BB_sinkrate = 1;
	PLANE_alerts_and_tones();
	EXPECT_EQ(heard(), std::vector<int>{47});
	stg.BB_pullup = 0;
	PLANE_alerts_and_tones();
	EXPECT_EQ(heard(), std::vector<int>{46});
	stg.BB_sinkrate = 0;

	// Between the 2-second evaluations nothing is called; the next one catches up.
	mnw.puff05 = 0;
	flt[0].y_agl_mtr = 250.0f * con.fttomtrs;
	PLANE_alerts_and_tones();
	EXPECT_TRUE(heard().empty());
	mnw.puff05 = 1;
	PLANE_alerts_and_tones();
	EXPECT_EQ(heard(), (std::vector<int>{54, 55, 56}));
}

TEST_F(CockpitAudio, GroundProximityLimitsOfEitherOption)
{
	struct gpws_case {
		int eq1, eq2;
		float h_ft, fpm;
		int pull, sink, gear;
	};
	const gpws_case cases[] = {
	    {1, 0, 1000, -2700, 0, 1, 0},  // sink limit -2600, pull-up -3700
	    {1, 0, 1000, -3800, 1, 0, 0},
	    {1, 1, 1000, -3800, 0, 0, 0},  // the second option's limits: -5000 and -7000
	    {0, 1, 1000, -5100, 0, 1, 0},
	    {1, 0, 400, -100, 0, 0, 1},    // low, descending, gear up, slow
	    {1, 0, 2600, -9000, 0, 0, 0},  // too high for any alert
	};
	veh[0].Vfe_kts = 100.0f;
	flt[0].v_ind_kts = 90.0f;
	stg.warn_bb = 1;
	mnw.puff05 = 1;
	for (const gpws_case& c : cases) {
		veh[0].warn1_EQ = c.eq1;
		veh[0].warn2_EQ = c.eq2;
		flt[0].y_agl_mtr = c.h_ft * con.fttomtrs;
		flt[0].vy = c.fpm * con.fttomtrs / 60.0f;
		stg.BB_pullup = stg.BB_sinkrate = stg.BB_gear = 1;
		PLANE_gpws_flags();
		EXPECT_EQ(stg.BB_pullup, c.pull) << c.eq1 << c.eq2 << " " << c.h_ft << " " << c.fpm;
		EXPECT_EQ(stg.BB_sinkrate, c.sink) << c.eq1 << c.eq2 << " " << c.h_ft << " " << c.fpm;
		EXPECT_EQ(stg.BB_gear, c.gear) << c.eq1 << c.eq2 << " " << c.h_ft << " " << c.fpm;
	}
}

TEST_F(CockpitAudio, MarkerTonesOnTheirCycle)
{
	struct marker_case {
		int om, mm, im;
		std::vector<std::pair<int, int>> tones;  // cycle position n and slot, one 0.9 s cycle
	};
	const marker_case cases[] = {
	    {1, 0, 0, {{0, 66}}},
	    {0, 1, 0, {{0, 67}, {3, 68}}},
	    {0, 0, 1, {{0, 69}, {3, 69}, {6, 69}}},
	};
	for (const marker_case& c : cases) {
		TearDown();
		SetUp();
		nav.marker_aud = 1;
		nav.marker_audio_working = 1;
		nav.ovr_OM = c.om;
		nav.ovr_MM = c.mm;
		nav.ovr_IM = c.im;
		for (int cycle = 0; cycle < 2; cycle++) {
			std::vector<std::pair<int, int>> got;
			for (int k = 0; k < 9; k++) {
				mnw.totl_time = 0.9f * cycle + 0.1f * k;
				PLANE_alerts_and_tones();
				for (int s : heard()) got.push_back({k, s});
			}
			EXPECT_EQ(got, c.tones) << c.om << c.mm << c.im << " cycle " << cycle;
		}
	}
	// With the marker audio off the lights still flash, silently.
	TearDown();
	SetUp();
	nav.ovr_MM = 1;
	nav.marker_audio_working = 1;
	mnw.totl_time = 0.0f;
	PLANE_alerts_and_tones();
	EXPECT_EQ(nav.MM_lit, 1);
	EXPECT_TRUE(heard().empty());
}

// The stall warning's speed gate: quiet at rest on the ground; in the air the true airspeed
// counts too, so deep in a stall, where the pitot reads a fraction of the speed, it stays on.
TEST_F(CockpitAudio, TheStallWarningStaysOnDeepInAStallWhereThePitotReadsLow)
{
	const struct {
		const char* what;
		float kias, tas_kts, alpha;
		int on_ground, warned;
	} cases[] = {
	    {"flying beyond the warning angle", 150.0f, 160.0f, 12.0f, 0, 1},
	    {"below the warning angle", 150.0f, 160.0f, 8.0f, 0, 0},
	    {"deep stall, the pitot reading 30 kt", 30.0f, 90.0f, 40.0f, 0, 1},
	    {"at rest on the ground", 0.0f, 0.0f, 40.0f, 1, 0},
	    {"on the ground in a tail wind", 20.0f, 60.0f, 40.0f, 1, 0},
	};
	veh[0].Vs_kts = 140.0f;
	veh[0].stall_warn_aoa = 10.0f;
	for (const auto& c : cases) {
		flt[0].v_ind_kts = c.kias;
		flt[0].AV_msc = c.tas_kts * con.ktstomsc;
		flt[0].alpha = c.alpha;
		flt[0].onground_any = c.on_ground;
		PLANE_stall_warning();
		EXPECT_EQ(flt[0].stall_warning, c.warned) << c.what;
	}
	flt[0].stall_warning = flt[0].onground_any = 0;
}

TEST_F(CockpitAudio, HornsStartAndStopOnEdgesAndAMutedGearHornStaysQuiet)
{
	veh[0].has_stallwarn = 1;
	flt[0].stall_warning = 1;
	PLANE_alerts_and_tones();
	EXPECT_TRUE(SYS_SoundIsPlaying(34));
	flt[0].stall_warning = 0;
	PLANE_alerts_and_tones();
	EXPECT_FALSE(SYS_SoundIsPlaying(34));

	veh[0].warn_gear_EQ = 1;
	veh[0].gear_retract = 1;
	veh[0].num_engines = 1;
	flt[0].gear_handle = 0;
	flt[0].CONT_thro_use[0] = 0.0f;  // throttle closed with the gear up
	nav.gear_audio_working = 1;
	PLANE_alerts_and_tones();
	EXPECT_TRUE(SYS_SoundIsPlaying(35));
	nav.gear_audio_working = 0;  // muted from the cockpit
	for (int k = 0; k < 3; k++) {
		PLANE_alerts_and_tones();
		EXPECT_FALSE(SYS_SoundIsPlaying(35));
	}
	flt[0].CONT_thro_use[0] = 0.5f;  // the condition ends: the mute is re-armed
	PLANE_alerts_and_tones();
	EXPECT_EQ(nav.gear_audio_working, 1);
	flt[0].flap_rqst = 1.0f;  // full flap with the gear up warns again
	PLANE_alerts_and_tones();
	EXPECT_TRUE(SYS_SoundIsPlaying(35));
}

// The disconnect tone sounds once, on the frame the autopilot stops running, and stamps the
// time; engaging, staying engaged or staying off is silent, and a hardware console with its
// own switches or centre console keeps the tone to itself.
TEST_F(CockpitAudio, AutopilotDisconnectToneOnTheFallingEdgeOnly)
{
	const struct {
		const char* what;
		std::vector<int> fdir;  // flight-director mode frame by frame: 2 servos on, 0 off
		int console;            // 0 none, 1 centre console, 2 switch panel
		std::vector<int> tones; // frames on which slot 52 is heard
	} cases[] = {
	    {"disconnect", {2, 2, 0, 0}, 0, {2}},
	    {"engage and stay", {0, 2, 2, 2}, 0, {}},
	    {"off throughout", {0, 0, 0}, 0, {}},
	    {"twice", {2, 0, 2, 0}, 0, {1, 3}},
	    {"centre console", {2, 0}, 1, {}},
	    {"switch panel", {2, 0}, 2, {}},
	};
	for (const auto& c : cases) {
		TearDown();
		SetUp();
		mnw.eq_pfc_centercon = c.console == 1;
		mnw.eq_pfc_switches = c.console == 2;
		nav.mode_hdng = 1;  // a lateral mode engaged: running whenever the servos are on
		std::vector<int> tones;
		float last_off = -1.0f;
		for (size_t k = 0; k < c.fdir.size(); k++) {
			mnw.totl_time = 10.0f + (float)k;
			nav.mode_fdir = c.fdir[k];
			PLANE_alerts_and_tones();
			for (int s : heard())
				if (s == 52) tones.push_back((int)k);
			if (k > 0 && c.fdir[k - 1] == 2 && c.fdir[k] != 2) last_off = mnw.totl_time;
		}
		EXPECT_EQ(tones, c.tones) << c.what;
		if (last_off >= 0.0f) EXPECT_FLOAT_EQ(nav.auto_disc_timeout, last_off) << c.what;
	}
}

// The low-rotor tone: checked only on the 5 s tick and with the warning fitted; the flag follows
// the rotor speed against the bottom of its green arc and the tone sounds while it is set.
TEST_F(CockpitAudio, LowRotorToneBelowTheGreenArcOnTheFiveSecondTick)
{
	const struct {
		int fitted, tick;
		float rad_s;
		int flag, tone;
	} cases[] = {
	    {1, 1, 30.0f, 1, 1}, {1, 1, 40.0f, 0, 0}, {1, 1, 41.0f, 0, 0},
	    {1, 0, 30.0f, -1, 0},  // between ticks: flag and tone unchanged
	    {0, 1, 30.0f, -1, 0},  // no warning fitted
	};
	for (const auto& c : cases) {
		TearDown();
		SetUp();
		veh[0].warn_lorot_EQ = c.fitted;
		veh[0].RSC_mingreen_PROP = 40.0f;
		flt[0].POINT_tac_rad[0] = c.rad_s;
		flt[0].lo_rotor_warning = -1;  // shows whether the check ran
		mnw.puff02 = c.tick;
		PLANE_alerts_and_tones();
		std::vector<int> h = heard();
		int tone = std::count(h.begin(), h.end(), 52) > 0;
		EXPECT_EQ(flt[0].lo_rotor_warning, c.flag) << c.rad_s << " rad/s, tick " << c.tick;
		EXPECT_EQ(tone, c.tone) << c.rad_s << " rad/s, tick " << c.tick;
	}
}
