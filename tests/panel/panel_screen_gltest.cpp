// The default trainer's panel in a real window (Xvfb, software renderer): the picture against a
// reviewed reference, and mouse events pushed through the window system working the battery
// switch and the throttle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "platform/sys_sound.h"
#include "platform/sys_window.h"
#include "shell/hl_shell.h"
#include "tools/common/png_write.h"

namespace {

const char* TRAINER = "Aircraft/General Aviation/172SP/172SP.acf";
const int W = 1024, H = 768;
const int RW = 128, RH = 96;  // the reference: 8 x 8 blocks averaged

std::vector<std::string> alerts;
void keep_alert(int, const std::string lines[4], int type, const char*, int)
{
	if (type == 17) alerts.push_back(lines[0] + " " + lines[3]);
}

class PanelScreen : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::string folder = std::string(VL_INSTALL_DIR) + "/";
		if (!std::filesystem::exists(folder + TRAINER)) GTEST_SKIP() << "trainer not installed";
		std::memset((void*)&mnw, 0, sizeof(mnw));
		MNW_set_startup_values(&mnw);
		MNW_set_geometry(&mnw, W, H);
		MNW_reset_loop();
		mnw.menu_up = -1;
		app_kind = APP_VOLARIN;
		ASSERT_NE(SYS_CreateGLWindow("panel test", W, H, 32), nullptr);
		OGL_fixed_state();
		OGL_init_colors();
		OGL_reset_bind_cache();
		g_OGL_inited = 1;
		alerts.clear();
		ALERT_SetTestHook(keep_alert);
		SYS_SoundUseLoopback(22050);
		sound_ok = SOUND_init();
		HL_set_paths(folder);
		CON_set_conversions();
		std::memset(&stg, 0, sizeof(stg));
		std::memset(&veh[0], 0, sizeof(veh_struct));
		std::memset(&flt[0], 0, sizeof(flt_struct));
		std::string path = folder + TRAINER;
		std::strncpy(veh[0].path, path.c_str(), sizeof veh[0].path - 1);
		load_plane(0);
		ASSERT_TRUE(alerts.empty()) << alerts[0];
		ren.view_type_act = 1500;
		ren.current_alpha = 1.0f;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		mnw.look_up = 0.0f;
		stg.battery = 0;
		flt[0].CONT_thro_ref[0] = 0.0f;
	}
	void TearDown() override
	{
		SYS_FlushEvents();
		if (sound_ok) SOUND_close();
		ALERT_SetTestHook(nullptr);
		g_OGL_inited = 0;
		SYS_DestroyGLWindow();
	}
	bool sound_ok = false;
	// One frame of the panel: the pump, the mouse timing, the panel picture and the panel pass.
	void frame()
	{
		mnw.mouse_clicked = mnw.mouse_lifted = 0;
		MACIBM_pump_messages();
		mnw.real_time += 1.0f / 30.0f;
		MNW_mouse_timing();
		mnw.cursor_type = 0;
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		OGL_plot_background();
		APPLICATION_update_panel();
		glFinish();
	}
	// The first slot of a kind, -1 when the panel has none.
	static int slot_of(std::initializer_list<int> kinds)
	{
		for (int s = 0; s < 300; s++)
			for (int k : kinds)
				if (veh[0].ins_type[s] == k) return s;
		return -1;
	}
	// Window pixels of an interface point (scale 1, no offsets).
	static void move(float x, float y) { SYS_InjectMouseMove((int)x, (int)(H - y)); }
	static void button(float x, float y, int down) { SYS_InjectMouseButton((int)x, (int)(H - y), down, 0); }
	std::vector<unsigned char> grab()
	{
		std::vector<unsigned char> p((size_t)W * H * 4);
		glReadBuffer(GL_BACK);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
		return p;
	}
};

// The window reduced to 8 x 8 block means, RGB.
std::vector<unsigned char> reduce(const std::vector<unsigned char>& p)
{
	std::vector<unsigned char> r((size_t)RW * RH * 3);
	for (int by = 0; by < RH; by++)
		for (int bx = 0; bx < RW; bx++)
			for (int c = 0; c < 3; c++) {
				int sum = 0;
				for (int y = 0; y < 8; y++)
					for (int x = 0; x < 8; x++) sum += p[((size_t)(by * 8 + y) * W + bx * 8 + x) * 4 + c];
				r[((size_t)by * RW + bx) * 3 + c] = (unsigned char)(sum / 64);
			}
	return r;
}

std::string reference_path() { return std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/trainer_panel.ppm"; }

TEST_F(PanelScreen, TrainerPanelMatchesTheReviewedPicture)
{
	frame();
	std::vector<unsigned char> shot = grab();
	std::vector<unsigned char> small = reduce(shot);
	// With VL_PANEL_SHOT set to a folder, the picture is written there for review, with a new
	// reference beside it.
	if (const char* to = std::getenv("VL_PANEL_SHOT")) {
		TOOL_write_png(std::string(to) + "/trainer_panel.png", shot.data(), W, H);
		std::ofstream out(std::string(to) + "/trainer_panel.ppm", std::ios::binary);
		out << "P6\n" << RW << " " << RH << "\n255\n";
		out.write((const char*)small.data(), (std::streamsize)small.size());
	}
	std::ifstream in(reference_path(), std::ios::binary);
	ASSERT_TRUE(in.good()) << reference_path();
	std::string magic;
	int w = 0, h = 0, maxv = 0;
	in >> magic >> w >> h >> maxv;
	in.get();
	ASSERT_EQ(magic, "P6");
	ASSERT_EQ(w, RW);
	ASSERT_EQ(h, RH);
	std::vector<unsigned char> ref((size_t)RW * RH * 3);
	in.read((char*)ref.data(), (std::streamsize)ref.size());
	ASSERT_EQ(in.gcount(), (std::streamsize)ref.size());
	// Software rendering may differ by a little at edges: a small mean difference, and no block
	// far off (a missing instrument or a moved one changes whole blocks).
	double total = 0.0;
	int far_off = 0;
	for (size_t i = 0; i < ref.size(); i++) {
		int d = std::abs((int)ref[i] - (int)small[i]);
		total += d;
		far_off += d > 48;
	}
	EXPECT_LT(total / (double)ref.size(), 3.0);
	EXPECT_LT(far_off, 12);
}

TEST_F(PanelScreen, TheMouseWorksTheBatterySwitchAndTheThrottle)
{
	int bat = slot_of({29});
	ASSERT_GE(bat, 0) << "the trainer's panel has no battery switch";
	float bx = veh[0].ins_x[bat], by = veh[0].ins_y[bat];
	frame();
	std::vector<unsigned char> before = grab();
	move(bx, by);
	button(bx, by, 1);
	frame();
	button(bx, by, 0);
	frame();
	EXPECT_EQ(stg.battery, 1);
	frame();
	std::vector<unsigned char> after = grab();
	// The switch shows its other cell: the pixels of its slot changed.
	int changed = 0;
	for (int y = (int)by - 10; y <= (int)by + 10; y++)
		for (int x = (int)bx - 10; x <= (int)bx + 10; x++)
			for (int c = 0; c < 3; c++) changed += before[((size_t)y * W + x) * 4 + c] != after[((size_t)y * W + x) * 4 + c];
	EXPECT_GT(changed, 0);

	int thr = slot_of({47, 48});
	ASSERT_GE(thr, 0) << "the trainer's panel has no throttle";
	float tx = veh[0].ins_x[thr], ty = veh[0].ins_y[thr], s = veh[0].ins_size[thr];
	float bot = ty + s * -60.0f, top = ty + s * 60.0f;  // the default lever travel
	move(tx, bot);
	button(tx, bot, 1);
	frame();
	float y34 = ty + (-60.0f + 120.0f * 0.75f);  // the lever maps the unscaled travel
	for (int i = 0; i < 5; i++) {
		move(tx, y34);
		frame();
	}
	float at34 = flt[0].CONT_thro_ref[0];
	move(tx, top);
	frame();
	float at_top = flt[0].CONT_thro_ref[0];
	button(tx, top, 0);
	frame();
	EXPECT_NEAR(at34, 0.75f * veh[0].throt_max_FWD, 0.02f);
	EXPECT_NEAR(at_top, veh[0].throt_max_FWD, 0.02f);
	(void)top;
}

}  // namespace
