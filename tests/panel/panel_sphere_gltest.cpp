// Instruments drawn in a real window (Xvfb, software renderer) from the installed pictures and
// read back pixel by pixel: the attitude ball and the globe rendered as a textured sphere, the
// glass attitude element's deviation bars, and the twin fuel gauge and linear thermometer whose
// needles must stand on their printed marks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "render/hl_instr_light.h"
#include "panel/hl_tapes.h"
#include "panel/p_gauge_law.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_update.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"

namespace {

const int W = 1024, H = 768;            // the interface's own size: one unit a pixel
const float CX = 512.0f, CY = 384.0f;  // the slot's centre in the window
const int SLOT = 0, BASE_SLOT = 1;      // the instrument, and a slot whose layer 1 holds its face
const float D2R = 3.14159265f / 180.0f;

struct rgb {
	int r, g, b;
};

class SlotWindow : public ::testing::Test {
public:
	void SetUp() override
	{
		folder = std::string(VL_INSTALL_DIR) + "/";
		if (!std::filesystem::exists(folder + "Resources/bitmaps/cockpit"))
			GTEST_SKIP() << "instrument pictures not installed";
		std::memset((void*)&mnw, 0, sizeof(mnw));
		MNW_set_startup_values(&mnw);
		MNW_set_geometry(&mnw, W, H);
		app_kind = APP_VOLARIN;
		ASSERT_NE(SYS_CreateGLWindow("instrument test", W, H, 32), nullptr);
		OGL_fixed_state();
		OGL_init_colors();
		OGL_reset_bind_cache();
		g_OGL_inited = 1;
		HL_set_paths(folder);
		CON_set_conversions();
		std::memset(&stg, 0, sizeof(stg));
		std::memset(&veh[0], 0, sizeof(veh_struct));
		std::memset(&flt[0], 0, sizeof(flt_struct));
		ren.current_alpha = 1.0f;
		ren.night_vision_on = 0;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		set_lit_ins(0);  // the lit-lamp colour, as the panel sets it every frame
		init_tapes_specs();
		mnw.prd_FM = 0.05f;
		ADI_reset();
		flt[0].gyro_force[0] = flt[0].gyro_force[1] = 1.0f;
		veh[0].num_engines = 1;
		stg.battery = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
	}
	void TearDown() override
	{
		g_OGL_inited = 0;
		SYS_DestroyGLWindow();
	}
	std::string folder;
	int kind = -1;

	static std::string layer_file(const std::string& path, int layer)
	{
		std::string p = path.substr(0, path.size() - 4) + "-" + std::to_string(layer) + ".png";
		return p;
	}
	// The kind's four layers into the instrument slot and its face into the face slot's layer 1.
	void load(int k)
	{
		kind = k;
		veh[0].ins_type[SLOT] = k;
		for (int L = 1; L <= 4; L++)
			ASSERT_TRUE(OGL_texbmp(BMP_KIND_TEXTURE, 7942 + 300 * (L - 1) + SLOT, -110, bmp_path + layer_file(ins_path[k], L)))
			    << ins_path[k] << " layer " << L;
		ASSERT_TRUE(OGL_texbmp(BMP_KIND_TEXTURE, 7942 + BASE_SLOT, -110, bmp_path + ins_path[k])) << ins_path[k];
	}
	// One picture: the face, then the instrument routine over it.
	template <class F>
	void draw(F routine)
	{
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		mnw.win_x = CX;
		mnw.win_y = CY;
		ins_size = 1.0f;
		ins_type = kind;
		ins_index = BASE_SLOT;
		plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 1);
		ins_index = SLOT;
		routine();
		glFinish();
		shot.assign((size_t)W * H * 4, 0);
		glReadBuffer(GL_BACK);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, shot.data());
	}
	std::vector<unsigned char> shot;
	rgb at(float x, float y) const
	{
		int ix = (int)std::lround(x), iy = (int)std::lround(y);
		const unsigned char* p = &shot[((size_t)iy * W + ix) * 4];
		return {p[0], p[1], p[2]};
	}
	// Slot point at radius r and angle a (degrees clockwise from up) about (px, py).
	rgb polar(float px, float py, float r, float a) const
	{
		return at(CX + px + r * std::sin(a * D2R), CY + py + r * std::cos(a * D2R));
	}
	// A white pixel at or next to that point: thin printed marks fall between pixel centres.
	bool white_near(float px, float py, float r, float a) const
	{
		float x = CX + px + r * std::sin(a * D2R), y = CY + py + r * std::cos(a * D2R);
		for (int dy = -1; dy <= 1; dy++)
			for (int dx = -1; dx <= 1; dx++) {
				rgb c = at(x + dx, y + dy);
				if (c.r > 180 && c.g > 180 && c.b > 180) return true;
			}
		return false;
	}
};

bool sky(rgb c) { return c.b > c.r + 40; }
bool earth(rgb c) { return c.r > c.b + 30 && c.g < 160; }
bool white(rgb c) { return c.r > 180 && c.g > 180 && c.b > 180; }
bool red(rgb c) { return c.r > 150 && c.g < 90 && c.b < 90; }
bool yellow(rgb c) { return c.r > 180 && c.g > 140 && c.b < 110; }

// Where the ball's horizon crosses the column x, scanning down from y_top: the middle between
// the last sky pixel and the first earth pixel below it; NAN when there is no such change.
float horizon_row(const SlotWindow& w, float x, float y_top, float y_bot)
{
	float last_sky = NAN;
	for (float y = y_top; y >= y_bot; y -= 1.0f) {
		rgb c = w.at(x, y);
		if (sky(c)) last_sky = y;
		if (!std::isnan(last_sky) && earth(c)) return (last_sky + y) * 0.5f;
	}
	return NAN;
}

// Where the horizon ring of the unit ball, tipped by `pitch` about the across axis, crosses
// the column dx (slot units from the centre), seen from the eye 7 units away through a window
// of +-0.1 at unit distance that spans the half-size hh.
float horizon_at(float dx, float pitch, float hh)
{
	float sp = std::sin(pitch * D2R), cp = std::cos(pitch * D2R);
	auto across = [&](float l) { return std::sin(l) / (7.0f - std::cos(l) * cp) / 0.1f * hh; };
	float lo = -1.2f, hi = 1.2f;  // the ring's longitude, radians from the front
	for (int i = 0; i < 40; i++) {
		float m = 0.5f * (lo + hi);
		(across(m) < dx ? lo : hi) = m;
	}
	float l = 0.5f * (lo + hi);
	return -std::cos(l) * sp / (7.0f - std::cos(l) * cp) / 0.1f * hh;
}

const float BALL_HH = 63.0f;  // half-size from the 128-unit pictures

class Sphere : public SlotWindow {};

// The ball's sky is above its earth, and pitching the nose up moves the horizon down by the
// perspective of a unit ball seen from 7 units, on both sides of the centre.
TEST_F(Sphere, TheBallsHorizonMovesWithPitch)
{
	load(532);
	for (float pitch : {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f}) {
		flt[0].the = flt[0].the_ind[1] = pitch;
		flt[0].phi = flt[0].phi_ind[1] = 0.0f;
		draw([] { update_art_horiz(); });
		for (float dx : {-30.0f, -12.0f, 12.0f, 30.0f}) {  // inside the bezel's window of radius 58
			float got = horizon_row(*this, CX + dx, CY + 46.0f, CY - 46.0f) - CY;
			EXPECT_NEAR(got, horizon_at(dx, pitch, BALL_HH), 2.0f) << "pitch " << pitch << ", column " << dx;
		}
		float want = horizon_at(12.0f, pitch, BALL_HH);
		EXPECT_TRUE(sky(at(CX + 12.0f, CY + want + 10.0f))) << "pitch " << pitch;
		EXPECT_TRUE(earth(at(CX + 12.0f, CY + want - 10.0f))) << "pitch " << pitch;
	}
}

// A bank turns the horizon: 90 degrees right wing down stands it upright with the sky to the
// left; 30 degrees tilts it so it rises to the right by tan 30 of the distance across.
TEST_F(Sphere, TheBallsHorizonTurnsWithRoll)
{
	load(532);
	flt[0].the = flt[0].the_ind[1] = 0.0f;
	flt[0].phi = flt[0].phi_ind[1] = 90.0f;
	draw([] { update_art_horiz(); });
	for (float dy : {-35.0f, -15.0f, 15.0f, 35.0f}) {
		EXPECT_TRUE(sky(at(CX - 20.0f, CY + dy))) << dy;
		EXPECT_TRUE(earth(at(CX + 20.0f, CY + dy))) << dy;
	}
	flt[0].phi = flt[0].phi_ind[1] = 30.0f;
	draw([] { update_art_horiz(); });
	for (float dx : {-30.0f, 30.0f}) {
		float got = horizon_row(*this, CX + dx, CY + 46.0f, CY - 46.0f) - CY;
		EXPECT_NEAR(got, dx * std::tan(30.0f * D2R), 4.0f) << dx;
	}
}

// The globe turns with the position: north of the equator the equator drops below the centre
// as the ball's horizon does with pitch; the aircraft's shadow points along the heading.
TEST_F(Sphere, TheGlobeTurnsWithPositionAndTheShadowWithHeading)
{
	load(477);
	// The installed globe carries the map; here its northern half is sky and its southern half
	// earth, so that the equator shows as the ball's horizon does (same size: same visible part).
	ASSERT_EQ(ren.tex_dx_vis[7942 + SLOT], 256.0f);
	ASSERT_EQ(ren.tex_dy_vis[7942 + SLOT], 128.0f);
	std::vector<unsigned char> halves((size_t)256 * 128 * 4);
	for (int y = 0; y < 128; y++)
		for (int x = 0; x < 256; x++) {
			unsigned char* p = &halves[((size_t)y * 256 + x) * 4];
			bool north = y >= 64;
			p[0] = north ? 60 : 150, p[1] = north ? 120 : 90, p[2] = north ? 220 : 40, p[3] = 255;
		}
	glBindTexture(GL_TEXTURE_2D, 7942 + SLOT);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 128, 0, GL_RGBA, GL_UNSIGNED_BYTE, halves.data());
	// The shadow: a picture whose upper half (the nose) is opaque, the lower half clear.
	unsigned char shadow[4 * 4 * 4];
	for (int i = 0; i < 16; i++) {
		bool nose = i / 4 >= 2;
		unsigned char v = nose ? 255 : 0;
		shadow[4 * i] = shadow[4 * i + 1] = shadow[4 * i + 2] = shadow[4 * i + 3] = v;
	}
	glBindTexture(GL_TEXTURE_2D, 180);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, shadow);
	OGL_reset_bind_cache();

	struct row {
		double lat;
		float psi, nose_x, nose_y;  // a point of the shadow's nose half, and its tail opposite
	};
	const row rows[] = {{0.0, 0.0f, 0.0f, 6.0f}, {20.0, 90.0f, 6.0f, 0.0f}, {-20.0, 180.0f, 0.0f, -6.0f},
	                    {0.0, 270.0f, -6.0f, 0.0f}};
	for (const row& r : rows) {
		flt[0].dob_lat = r.lat;
		flt[0].dob_lon = 10.0;
		flt[0].psi_ind_mag[1] = r.psi;
		draw([] { update_art_horiz(); });
		float got = horizon_row(*this, CX + 12.0f, CY + 46.0f, CY - 46.0f) - CY;
		EXPECT_NEAR(got, horizon_at(12.0f, (float)r.lat, BALL_HH), 2.0f) << "latitude " << r.lat;
		EXPECT_TRUE(yellow(at(CX + r.nose_x, CY + r.nose_y))) << "heading " << r.psi;
		EXPECT_FALSE(yellow(at(CX - r.nose_x, CY - r.nose_y))) << "heading " << r.psi;
	}
	// Dimmed panel lighting dims the shadow once, as every panel colour.
	r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.5f;
	flt[0].psi_ind_mag[1] = 0.0f;
	draw([] { update_art_horiz(); });
	EXPECT_NEAR(at(CX, CY + 6.0f).r, 128, 12);
}

class DeviationBars : public SlotWindow {};

// The glass attitude element with deviation bars shows the selected source's course bar moved
// across by its dots and, for a localizer with a glideslope only, the glideslope bar moved up or
// down; at 2.5 dots a bar stands half the window's half-size from the centre.
TEST_F(DeviationBars, CourseAndGlideslopeBarsFollowTheSelectedSource)
{
	load(484);
	stg.avionics = 1;
	auto magenta = [](rgb c) { return c.r > 150 && c.b > 150 && c.g < 110; };
	// The rows within 30 of the centre with a magenta pixel in the band of three columns about
	// x (a bar's thin line falls between pixel centres), and the columns likewise about row y.
	auto in_column = [&](float x) {
		int n = 0;
		for (float y = -30; y <= 30; y++)
			n += magenta(at(CX + x - 1, CY + y)) || magenta(at(CX + x, CY + y)) || magenta(at(CX + x + 1, CY + y));
		return n;
	};
	auto in_row = [&](float y) {
		int n = 0;
		for (float x = -30; x <= 30; x++)
			n += magenta(at(CX + x, CY + y - 1)) || magenta(at(CX + x, CY + y)) || magenta(at(CX + x, CY + y + 1));
		return n;
	};
	const float hw = 53.0f, hh = 55.0f;  // the element's window, 108 by 112, less a unit
	const struct {
		int source, type;
		bool course, glideslope;
	} cases[] = {
	    {0, 4, true, true},    // NAV1 on a localizer with its glideslope
	    {0, 3, true, false},   // NAV1 on a VOR
	    {2, 0, true, false},   // the GPS
	    {0, 0, false, false},  // nothing tuned
	};
	for (auto c : cases) {
		std::memset(&nav, 0, sizeof(nav));
		nav.HSIsel = c.source;
		nav.nav_type[c.source] = c.type;
		nav.hdef_dots[c.source] = 2.5f;
		nav.vdef_dots[c.source] = -2.5f;  // below the glideslope: the bar stands above
		flt[0].the = flt[0].the_ind[1] = flt[0].phi = flt[0].phi_ind[1] = 0.0f;
		draw([] { update_art_horiz(); });
		float bar_x = hw * 0.5f, bar_y = hh * 0.5f;
		EXPECT_EQ(in_column(bar_x) > 20, c.course) << "source " << c.source << ", type " << c.type;
		EXPECT_EQ(in_row(bar_y) > 20, c.glideslope) << "source " << c.source << ", type " << c.type;
		EXPECT_LT(in_column(0), 10) << "a bar at the centre: source " << c.source;
	}
}

class Faces : public SlotWindow {};

// The twin fuel gauge's needles stand on the printed marks of their tank's fuel: each needle
// shows along its mark's angle and not beside it, and the face alone carries the mark there.
TEST_F(Faces, TwinFuelNeedlesStandOnTheirMarks)
{
	load(349);
	veh[0].num_tanks = 2;
	veh[0].m_fuel_tot = 200.0f;
	veh[0].tank_rat[0] = veh[0].tank_rat[1] = 0.5f;
	float px = cus_dat_1[349], py = cus_dat_2[349];
	ASSERT_LT(px, 0.0f) << "the left needle turns about the left pivot";
	draw([] {});  // the face alone
	std::vector<unsigned char> face = shot;
	for (float f : {0.0f, 0.5f, 1.0f}) {
		flt[0].m_fuel[0] = 100.0f * f;
		flt[0].m_fuel[1] = 100.0f * (1.0f - f);
		draw([] {
			int fen = 0;
			update_fuel(&fen);
		});
		struct needle {
			float x, a;
		};
		const needle n[2] = {{px, GAUGE_twin_fuel_ang(0, f, 1.0f)}, {-px, GAUGE_twin_fuel_ang(1, 1.0f - f, 1.0f)}};
		for (const needle& e : n) {
			EXPECT_TRUE(white(polar(e.x, py, 10.0f, e.a))) << "fuel " << f << ": no needle at " << e.a;
			EXPECT_FALSE(white(polar(e.x, py, 10.0f, e.a + 20.0f))) << "fuel " << f << ": needle beside " << e.a;
			EXPECT_FALSE(white(polar(e.x, py, 10.0f, e.a - 20.0f))) << "fuel " << f << ": needle beside " << e.a;
		}
		std::swap(shot, face);
		for (const needle& e : n) {
			rgb mark = polar(e.x, py, 18.0f, e.a);
			EXPECT_TRUE(white(mark) || red(mark)) << "fuel " << f << ": no mark printed at " << e.a;
			EXPECT_FALSE(white(polar(e.x, py, 18.0f, e.a + 11.0f))) << "fuel " << f << ": mark off " << e.a;
		}
		std::swap(shot, face);
	}
}

// The thermometer's pointer sits in the tube (radius 78 about the pivot) on the scale mark of the outside temperature,
// in Celsius on one gauge and Fahrenheit on the other; unpowered it drops to the cold end.
TEST_F(Faces, ThermometerPointerStandsOnItsMark)
{
	struct row {
		int kind;
		float celsius, shown;
	};
	// 30 C is 86 F, beyond the Fahrenheit scale: the pointer stops at its warm end.
	const row rows[] = {{352, -20.0f, -20.0f}, {352, 40.0f, 40.0f}, {353, 10.0f, 50.0f}, {353, 30.0f, 80.0f}};
	for (const row& r : rows) {
		load(r.kind);
		con.lcl_T_cel = r.celsius;
		float px = cus_dat_1[r.kind], py = cus_dat_2[r.kind];
		float a = GAUGE_line_ang(-40, -30, 80, 30, r.shown);
		stg.battery = 1;
		draw([] { update_thermo(); });
		EXPECT_TRUE(red(polar(px, py, 78.0f, a))) << r.kind << " at " << r.shown << ": no pointer in the tube";
		EXPECT_FALSE(red(polar(px, py, 78.0f, a + 5.0f))) << r.kind << " at " << r.shown;
		EXPECT_FALSE(red(polar(px, py, 78.0f, a - 5.0f))) << r.kind << " at " << r.shown;
		EXPECT_TRUE(white_near(px, py, 71.0f, a)) << r.kind << ": no printed mark at " << r.shown;
		stg.battery = 0;
		draw([] { update_thermo(); });
		float cold = GAUGE_line_ang(-40, -30, 80, 30, -40.0f);
		// Beside the bulb, at the pointer's outer end.
		EXPECT_TRUE(red(polar(px, py, 81.0f, cold))) << r.kind << ": unpowered, the pointer stays off the cold end";
		EXPECT_FALSE(red(polar(px, py, 78.0f, a))) << r.kind << ": unpowered, the pointer stays at " << r.shown;
	}
}

}  // namespace
