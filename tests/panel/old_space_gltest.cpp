// The legacy planet map in a real window (Xvfb, software renderer), with test textures: each
// planet half coloured by hemisphere, and a silhouette that is opaque in its upper half only.
// Read back pixel by pixel: where the globe's disc shows which point, its size, the symbol's
// size, turn, alpha and night vision.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <filesystem>
#include <string>

#include "aircraft/OLD_IO_ACF.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_panel.h"
#include "panel/old_space.h"
#include "panel/p_update.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/panel/support/legacy_fixture_space.h"
#include "tests/panel/support/legacy_layout.h"
#include "tests/panel/support/legacy_window.h"
#include "tests/support/gl_picture.h"
#include "tests/support/reference_picture.h"
#include "world/PLANET_MAP.h"

namespace {

const float CX = 512, CY = 384;

struct px {
	int r, g, b;
};

// The hemisphere colours: east-north, east-south, west-north, west-south.
const unsigned char kEN[3] = {255, 0, 0}, kES[3] = {0, 255, 0}, kWN[3] = {0, 0, 255}, kWS[3] = {255, 0, 255};

// Each half a 2 x 2 texture: the row of its north pole and its longitudes' side found from
// the list's own vertices.
void make_planet_textures()
{
	for (int half = 0; half < 2; half++) {
		float v[13];
		PLANET_MAP_pair(half, 170, 90, v);  // 80 degrees north, the middle of the half
		float t_north = v[4], x = v[5], z = v[7];
		bool east = std::atan2(-z, x) > 0;
		unsigned char img[16];
		for (int row = 0; row < 2; row++) {
			bool north = (row == 1) == (t_north > 0.5f);
			const unsigned char* c = east ? (north ? kEN : kES) : (north ? kWN : kWS);
			for (int col = 0; col < 2; col++) {
				unsigned char* p = img + (row * 2 + col) * 4;
				p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
			}
		}
		glBindTexture(GL_TEXTURE_2D, 386 + half);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, img);
	}
}
// White, opaque where t is above one half: the symbol's upper half.
void make_silhouette()
{
	unsigned char img[4 * 4 * 4];
	for (int i = 0; i < 16; i++) {
		img[i * 4] = img[i * 4 + 1] = img[i * 4 + 2] = 255;
		img[i * 4 + 3] = (i / 4) >= 2 ? 255 : 0;
	}
	glBindTexture(GL_TEXTURE_2D, 180);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, img);
	glBindTexture(GL_TEXTURE_2D, 0);
}
// The planet map's list built over the test textures, with the fog and the light as a frame
// leaves them: fog far away, light 0 lighting everything fully.
void planet_map_ready()
{
	glFogf(GL_FOG_START, 0.0f), glFogf(GL_FOG_END, 1e6f);
	const float white[4] = {1, 1, 1, 1};
	glLightfv(GL_LIGHT0, GL_AMBIENT, white);
	make_planet_textures();
	make_silhouette();
	PLANET_MAP_build_list();
}
// Deletes the planet map's list.
void planet_map_drop()
{
	if (ren.DL_planet_map) glDeleteLists((GLuint)ren.DL_planet_map, 1);
	ren.DL_planet_map = 0;
}

class PlanetMap : public ::testing::Test {
protected:
	void SetUp() override
	{
		LEGACY_WIN_open_bare("planet map test");
		if (HasFatalFailure()) return;
		CON_set_conversions();
		std::memset(&flt[0], 0, sizeof(flt_struct));
		ren.current_alpha = 1.0f, ren.night_vision_on = 0;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		ins_size = 1.0f;
		mnw.win_x = CX, mnw.win_y = CY;
		planet_map_ready();
	}
	void TearDown() override
	{
		planet_map_drop();
		GLuint t[3] = {180, 386, 387};
		glDeleteTextures(3, t);
		ins_size = 1.0f;
		LEGACY_WIN_close_bare();
	}
	void draw()
	{
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OLD_update_planet();
		glFinish();
	}
	static px at(float x, float y)
	{
		unsigned char p[4];
		glReadPixels((int)x, (int)y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
		return {p[0], p[1], p[2]};
	}
	static bool is(px p, const unsigned char c[3])
	{
		return std::abs(p.r - c[0]) < 60 && std::abs(p.g - c[1]) < 60 && std::abs(p.b - c[2]) < 60;
	}
	static bool dark(px p) { return p.r + p.g + p.b < 30; }
	// Distance from the centre to the disc's edge along +x.
	static int radius()
	{
		int r = 0;
		for (int d = 25; d < 300; d++)
			if (!dark(at(CX + d, CY + 30 * 0))) r = d;
		return r;
	}
};

}  // namespace

TEST_F(PlanetMap, DiscShowsThePointUnderTheCraftNorthUp)
{
	struct { double lat, lon; const unsigned char *up_right, *up_left, *down_right, *down_left; } cases[] = {
		{0, 0, kEN, kWN, kES, kWS},      // the equator across, the prime meridian up
		{0, 180, kWN, kEN, kWS, kES},    // the date line: west to the right
		{0, -180, kWN, kEN, kWS, kES},   // the same picture
		{0, 90, kEN, kEN, kES, kES},     // nothing of the far side shows through
	};
	for (auto c : cases) {
		flt[0].dob_lat = c.lat, flt[0].dob_lon = c.lon, flt[0].psi = 0;
		draw();
		float d = 30;
		EXPECT_TRUE(is(at(CX + d, CY + d), c.up_right)) << c.lat << " " << c.lon;
		EXPECT_TRUE(is(at(CX - d, CY + d), c.up_left)) << c.lat << " " << c.lon;
		EXPECT_TRUE(is(at(CX + d, CY - d), c.down_right)) << c.lat << " " << c.lon;
		EXPECT_TRUE(is(at(CX - d, CY - d), c.down_left)) << c.lat << " " << c.lon;
	}
	// At the poles the disc is all one hemisphere's colours.
	for (double lat : {90.0, -90.0}) {
		flt[0].dob_lat = lat, flt[0].dob_lon = 0;
		draw();
		for (float dx : {-30.0f, 30.0f})
			for (float dy : {-30.0f, 30.0f}) {
				px p = at(CX + dx, CY + dy);
				bool north = is(p, kEN) || is(p, kWN);
				bool south = is(p, kES) || is(p, kWS);
				EXPECT_TRUE(lat > 0 ? north : south) << lat << " " << dx << " " << dy;
			}
	}
}

TEST_F(PlanetMap, DiscAndSymbolSizes)
{
	struct { float size; int radius; } cases[] = {{1, 57}, {2, 115}};
	for (auto c : cases) {
		ins_size = c.size;
		draw();
		EXPECT_NEAR(radius(), c.radius, 2) << c.size;
		// The symbol's opaque half: 20 wide and 10 high over the centre, whatever the size.
		int w = 0, h = 0;
		for (int x = -20; x <= 20; x++) w += at(CX + x, CY + 5).r > 200 && at(CX + x, CY + 5).g > 150 && at(CX + x, CY + 5).b > 20;
		for (int y = -20; y <= 20; y++) h += at(CX, CY + y).g > 150 && at(CX, CY + y).b > 20 && at(CX, CY + y).r > 200;
		EXPECT_NEAR(w, 20, 1) << c.size;
		EXPECT_NEAR(h, 10, 1) << c.size;
	}
}

TEST_F(PlanetMap, SymbolTurnsWithTheHeading)
{
	struct { float psi, dx, dy; } cases[] = {{0, 0, 6}, {90, 6, 0}, {180, 0, -6}, {270, -6, 0}};
	auto symbol = [](px p) { return p.r > 200 && p.g > 150 && p.b > 20 && p.b < 120; };
	for (auto c : cases) {
		flt[0].psi = c.psi;
		draw();
		EXPECT_TRUE(symbol(at(CX + c.dx, CY + c.dy))) << c.psi;
		EXPECT_FALSE(symbol(at(CX - c.dx, CY - c.dy))) << c.psi;
	}
}

TEST_F(PlanetMap, SeeThroughPanelAndNightVision)
{
	ren.current_alpha = 0.4f;
	draw();
	EXPECT_TRUE(is(at(CX + 30, CY + 30), kEN)) << "the globe stays opaque";
	px s = at(CX, CY + 5);  // 0.4 of the symbol's colour over the globe's red/blue boundary
	EXPECT_LT(s.g, 0.4f * 204 + 20);
	EXPECT_GT(s.g, 0.4f * 204 - 20);
	ren.current_alpha = 1.0f;
	ren.night_vision_on = 1;
	draw();
	for (float dx : {-30.0f, 30.0f}) {
		px p = at(CX + dx, CY + 30);
		EXPECT_EQ(p.r, 0) << dx;
		EXPECT_EQ(p.b, 0) << dx;
	}
	px n = at(CX, CY + 5);
	EXPECT_EQ(n.r, 0);
	EXPECT_GT(n.g, 240);  // red + green + blue of colour 10, held at 1
	ren.night_vision_on = 0;
}

// ================================================================ the orbiter fixture's panel

namespace {

// The orbiter built as an older craft with the space displays' layout, loaded as the simulator
// loads it, flown at set entry states toward a runway of a test airport.
class OrbiterFixturePanel : public InstalledPanelWindow {
protected:
	void open()
	{
		if (!std::filesystem::exists(std::string(VL_INSTALL_DIR) + "/" + LEGACY_default_aircraft(LEGACY_ORBITER)))
			GTEST_SKIP() << "the orbiter is not installed";
		install = LEGACY_make_installation("legacy_orbiter");
		int n = 0;
		const legacy_fixture_slot* slots = LEGACY_FIX_orbiter_slots(&n);
		legacy_fixture_request req{LEGACY_ORBITER, slots, n, "OV-LG", "Orbiter_legacy", 626};
		legacy_fixture_built built;
		std::string why;
		ASSERT_EQ(LEGACY_build(req, install, &built, &why), 1) << why;
		acf_old_reader = OLD_IO_acf;
		open_with(built.acf.c_str(), "legacy space displays test", install);
		if (IsSkipped() || HasFatalFailure()) return;
		ASSERT_EQ(veh[0].old_cus_layers, 1);
		ASSERT_EQ(veh[0].ins_type[1], 189);
		ASSERT_EQ(veh[0].ins_type[2], 190);
		stg.battery = stg.avionics = 1;
		veh[0].num_engines = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		mnw.prd_FM = 0.05f, mnw.totl_time = 1000.2f, mnw.tex_res = 2;
		ren.cockpit_lite_on = 0, ren.current_alpha = 1.0f;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		saved_apt = vec_apt;
		vec_apt.clear();
		vec_apt_struct a{};
		vec_rwy_struct r{};
		r.lat = 0.2f, r.lon = 0.3f, r.psi_true = 150, r.len = 4500;
		a.rwy.push_back(r);
		vec_apt.push_back(a);
		nav.gps_type = 1, nav.gps_use_index = 0;
		std::strcpy(nav.nav_id[4], "KSPC");
		OLD_space_reset();
		planet_map_ready();
		OGL_reset_bind_cache();
	}
	// The craft dis_nm from the runway's centre, coming in from bearing from_deg, at speed
	// vel_fs and height alt_ft, with a few attitude and entry values of its own.
	void entry_state(double dis_nm, double from_deg, float vel_fs, float alt_ft)
	{
		double X, Y, Z;
		xdob_xyz_with_latlonel(&X, &Y, &Z, 0.2, 0.3, 0);
		double b = from_deg * M_PI / 180, d = dis_nm * con.nmtomtrs;
		flt[0].dob_x = X + d * std::sin(b), flt[0].dob_z = Z - d * std::cos(b);
		flt[0].dob_y = alt_ft / con.mtrstoft;
		flt[0].dob_lat = 10, flt[0].dob_lon = -20;
		flt[0].V_msc = vel_fs / con.mtrstoft;
		flt[0].vx = -flt[0].V_msc * (float)std::sin(b), flt[0].vz = flt[0].V_msc * (float)std::cos(b);
		flt[0].psi = (float)std::fmod(from_deg + 180, 360);
		flt[0].sin_psi = std::sin(flt[0].psi * (float)M_PI / 180), flt[0].cos_psi = std::cos(flt[0].psi * (float)M_PI / 180);
		flt[0].the = 15, flt[0].phi = -30, flt[0].alpha = 38;
		flt[0].v_ind_kts = 250, flt[0].vvi_ind_fpm = -9000, flt[0].h_ind_ft = alt_ft, flt[0].Mach = vel_fs / 1000;
		flt[0].g_axil = -0.8f, flt[0].g_nrml = 1.2f, flt[0].Qstatic = 8000;
		nav.gps_crnt_course_true = 120;
	}
	void frame()
	{
		MACIBM_pump_messages();
		glClearColor(0.18f, 0.2f, 0.22f, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		OGL_plot_background();
		APPLICATION_update_panel();
		glFinish();
	}
	void TearDown() override
	{
		planet_map_drop();
		if (!saved_apt.empty() || !vec_apt.empty()) vec_apt = saved_apt;
		InstalledPanelWindow::TearDown();
		acf_old_reader = nullptr;
		OLD_space_reset();
		if (!install.empty()) LEGACY_remove_installation(install);
	}
	std::string install;
	std::vector<vec_apt_struct> saved_apt;
};

}  // namespace

TEST_F(OrbiterFixturePanel, EntryPagesZeroThreeAndSix)
{
	open();
	if (IsSkipped() || HasFatalFailure()) return;
	struct { double dis, from; float vel, alt; int page; const char* picture; } cases[] = {
		{3000, 300, 22000, 250000, 0, "legacy_orbiter_page0.png"},
		{250, 280, 7500, 140000, 3, "legacy_orbiter_page3.png"},
		{8, 330, 500, 4000, 6, "legacy_orbiter_page6.png"},
	};
	for (auto c : cases) {
		entry_state(c.dis, c.from, c.vel, c.alt);
		frame();
		frame();
		EXPECT_EQ(OLD_EFIS_mode, c.page) << c.picture << " at " << OLD_dis_nm << " nm";
		REF_expect_picture(LEGACY_WIN_reference(c.picture), GL_read_picture(0, 0, PANEL_W, PANEL_H));
	}
	EXPECT_TRUE(alerts().empty());
}

// Every text and number the space displays draw, at the three entry pages: none covers another
// or leaves the window, and each one on a display's screen lies wholly on it.
TEST_F(OrbiterFixturePanel, TextsStandApartAndKeepToTheirScreens)
{
	open();
	if (IsSkipped() || HasFatalFailure()) return;
	std::vector<legacy_screen> screens;
	for (int n = 0; n < 4; n++) {
		float x1, y1, x2, y2, k = veh[0].ins_size[n];
		ASSERT_TRUE(LEGACY_FIX_space_screen(veh[0].ins_type[n], &x1, &y1, &x2, &y2));
		float cx = veh[0].ins_x[n], cy = veh[0].ins_y[n] - mnw.look_up;
		static const char* const names[4] = {"the primary display", "the horizontal situation display",
		                                     "the entry display", "the globe"};
		screens.push_back({names[n], {cx + x1 * k, cy + y1 * k, cx + x2 * k - 1, cy + y2 * k - 1}});
	}
	struct { double dis, from; float vel, alt; float g_axil; } cases[] = {
		{3000, 300, 22000, 250000, -0.8f}, {250, 280, 7500, 140000, 0.3f}, {8, 330, 500, 4000, 0.0f},
	};
	for (auto c : cases) {
		entry_state(c.dis, c.from, c.vel, c.alt);
		flt[0].g_axil = c.g_axil;
		frame();
		char where[64];
		std::snprintf(where, sizeof where, "at %.0f nm, page %d: ", c.dis, OLD_EFIS_mode);
		LEGACY_LAYOUT_expect_clear([&] { frame(); }, where, screens);
	}
}
