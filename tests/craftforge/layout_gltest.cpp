// Every window and tab of Craftforge, and its alert window, drawn once in a real window (Xvfb)
// with the text routines recording what they place: no two texts may cover each other and
// every text must lie inside its window, and no number field's digit arrows may meet another
// field's. The panel picture leaves the window's title strip alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "aircraft/veh_struct.h"
#include "design/acf_design.h"
#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "programs/craftforge/hl_undo.h"
#include "programs/craftforge/pln_panel.h"
#include "programs/craftforge/pln_weapons.h"
#include "programs/craftforge/pln_windows.h"
#include "shell/hl_shell.h"
#include "support/cf_support.h"
#include "tests/support/frame_end.h"
#include "tests/support/live_screen.h"
#include "tests/support/number_reader.h"
#include "tests/support/rgb_png.h"
#include "tests/support/text_layout.h"

static craftforge::stg_struct& cs = craftforge::stg;

namespace {

double fake_now;
double fake_clock() { return fake_now += 0.1; }

void pass() { MACIBM_event_proc(); }

// No text of Craftforge's windows is meant to meet another.
bool allowed(int, const glr_text&, const glr_text&) { return false; }

bool meets(const tl_box& a, const tl_box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }
bool within(const tl_box& a, const tl_box& in) { return a.x0 >= in.x0 && a.x1 <= in.x1 && a.y0 >= in.y0 && a.y1 <= in.y1; }

// A window's panels stand side by side with their border lines as the dividers between them:
// whatever meets a panel (a text's ink, a check box) must lie inside its border, or it runs
// across the divider into its neighbour.
std::vector<std::string> pane_problems(const std::string& where)
{
	std::vector<std::string> found;
	const std::vector<glr_text>& texts = GLR_texts();
	std::vector<std::vector<tl_box>> ink;
	for (const glr_text& t : texts) ink.push_back(TL_ink_of(t));
	for (const glr_frame& f : GLR_frames()) {
		if (f.kind != GLR_FRAME_PANEL) continue;
		const tl_box outer{f.box[0], f.box[1], f.box[0] + f.box[2] - 1.0f, f.box[1] + f.box[3] - 1.0f};
		const tl_box inner{outer.x0 + f.edge, outer.y0 + f.edge, outer.x1 - f.edge, outer.y1 - f.edge};
		char at[64];
		std::snprintf(at, sizeof at, " the edge of the panel at (%.0f, %.0f)", f.box[0], f.box[1]);
		for (size_t i = 0; i < texts.size(); i++) {
			bool meet = false, inside = true;
			for (const tl_box& g : ink[i])
				if (meets(g, outer)) meet = true, inside = inside && within(g, inner);
			if (meet && !inside) found.push_back(where + "\"" + texts[i].text + "\" crosses" + at);
		}
		for (const glr_frame& b : GLR_frames()) {
			if (b.kind != GLR_FRAME_BUTTON) continue;
			const tl_box box{b.box[0], b.box[1], b.box[0] + b.box[2] - 1.0f, b.box[1] + b.box[3] - 1.0f};
			if (!meets(box, outer) || within(box, inner)) continue;
			char what[64];
			std::snprintf(what, sizeof what, "a button at (%.0f, %.0f) crosses", b.box[0], b.box[1]);
			found.push_back(where + what + at);
		}
	}
	// A push button is opaque: a text on it lies inside its border and is drawn after it (its
	// label); one drawn before it is hidden, one across its border is cut by it.
	for (const glr_frame& b : GLR_frames()) {
		if (b.kind != GLR_FRAME_BUTTON) continue;
		const tl_box outer{b.box[0], b.box[1], b.box[0] + b.box[2] - 1.0f, b.box[1] + b.box[3] - 1.0f};
		const tl_box inner{outer.x0 + b.edge, outer.y0 + b.edge, outer.x1 - b.edge, outer.y1 - b.edge};
		char at[64];
		std::snprintf(at, sizeof at, " the button at (%.0f, %.0f)", b.box[0], b.box[1]);
		for (size_t i = 0; i < texts.size(); i++) {
			bool meet = false, inside = true;
			for (const tl_box& g : ink[i])
				if (meets(g, outer)) meet = true, inside = inside && within(g, inner);
			if (!meet) continue;
			if (i < b.texts_before) found.push_back(where + "\"" + texts[i].text + "\" is covered by" + at);
			else if (!inside) found.push_back(where + "\"" + texts[i].text + "\" crosses the edge of" + at);
		}
	}
	return found;
}

class CraftforgeLayout : public ::testing::Test {
protected:
	fs::path dir;
	std::vector<std::string> problems;
	int res_w = 1024, res_h = 768;  // the display's size
	void SetUp() override
	{
		app_kind = APP_CRAFTFORGE;
		CON_set_conversions();
		cf_record_alerts();
		dir = cf_make_install("layout");
		fs::create_directories(dir / "Resources" / "bitmaps");
		const fs::path sheet = fs::path(VL_INSTALL_DIR) / "Resources" / "bitmaps" / "interface.png";
		fs::copy(sheet, dir / "Resources" / "bitmaps" / "interface.png");
		ASSERT_TRUE(TL_read_font_ink(sheet.string()));
		ASSERT_TRUE(NR_read_font(sheet.string()));
		ASSERT_EQ(MNW_read_lang_texts(std::string(VL_SOURCE_DIR) + "/kit/Resources/text/english/Craftforge.txt",
		                              stl.text),
		          1);
		fs::path trainer = dir / "Aircraft" / "Trainer" / "Trainer.acf";
		fs::create_directories(trainer.parent_path());
		fs::copy_file(cf_shipped_trainer(), trainer);
		std::memset((void*)&mnw, 0, sizeof(mnw));
		MNW_set_startup_values(&mnw);
		MNW_set_geometry(&mnw, res_w, res_h);
		MNW_reset_loop();
		fake_now = 100.0;
		MNW_set_clock(fake_clock);
		for (int m = 0; m < MENU_MAX; m++) {
			mnw.menu_prnt[m] = -1;
			mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = -9999;
		}
		ASSERT_NE(SYS_CreateGLWindow("craftforge layout test", res_w, res_h, 32), nullptr);
		OGL_reset_bind_cache();
		OGL_init_colors();
		OGL_probe_and_report();
		OGL_texbmp(BMP_KIND_TEXTURE, 468, -110, "interface.png");
		OGL_colors_from_interface(scratch_array);
		FE_keep_frames(res_w, res_h);
		g_OGL_inited = 1;
		g_done = 0;
		std::memset((void*)&cs, 0, sizeof cs);
		UNDO_PurgeUndo();
		std::snprintf(veh[0].name, 500, "Trainer.acf");
		std::snprintf(veh[0].path, 500, "%s", trainer.c_str());
		ASSERT_EQ(handle_prefs(1, IO_WRITE, gen_path), 1);
		CF_start_editing();
		MACIBM_startwind(0, "test");
		for (int i = 0; i < 200 && !have_done_first_update; i++) pass();
		SYS_InjectMouseMove(5, 400);
		pass();
		cf_alerts.clear();
	}
	void TearDown() override
	{
		LIVE_stop();  // a reading a failed check left on
		UNDO_PurgeUndo();
		FE_stop();
		MNW_set_clock(nullptr);
		ALERT_SetTestHook(nullptr);
		SYS_FlushEvents();
		g_OGL_inited = 0;
		g_done = 0;
		SYS_DestroyGLWindow();
		fs::remove_all(dir);
	}
	// One frame of the open window with the text recording on; its findings are kept. Its
	// numbers are read back from the frame at its end, before the swap.
	void check_frame(int window, int tab)
	{
		const std::string where = "window " + std::to_string(window) + " tab " + std::to_string(tab) + ": ";
		read_numbers(where);
		GLR_text_record_start();
		pass();
		GLR_text_record_stop();
		FE_at_frame_end(nullptr);
		for (const std::string& p :
		     TL_problems(GLR_texts(), where, [&](const glr_text& a, const glr_text& b) { return allowed(window, a, b); }))
			problems.push_back(p);
		for (const std::string& p : pane_problems(where)) problems.push_back(p);
		for (const std::string& p : TL_arrow_problems(where)) problems.push_back(p);
		if (const char* keep = std::getenv("VL_KEEP_PICTURES"))
			write_png(std::string(keep) + "/cf_layout_" + std::to_string(window) + "_" + std::to_string(tab) + ".png",
			          FE_frame());
	}
	// Each number of the frames to come read back from the finished frame, as printed.
	int numbers_read = 0, signed_shown = 0;
	void read_numbers(const std::string& where)
	{
		FE_at_frame_end([this, where] {
			int read = 0;
			for (const std::string& p : NR_number_problems(GLR_texts(), where, &read)) problems.push_back(p);
			numbers_read += read;
			for (const glr_text& t : GLR_texts()) signed_shown += NR_is_number(t) && t.text[0] == '-';
		});
	}
	// The main screen and every window, each of its tabs and views, checked once: by
	// check_frame, or with `live` by the live reading, its findings led by `at` and the
	// window's name.
	void check_every_window(bool live = false, const std::string& at = "")
	{
		auto check = [&](int window, int tab) {
			if (!live) return check_frame(window, tab);
			LIVE_keep_next("cf_live_" + std::to_string(window) + "_" + std::to_string(tab) +
			               (res_w == 1024 ? "" : "_" + std::to_string(res_w)));
			pass();
		};
		auto where = [&](int window, int tab) {
			if (live) LIVE_where(at + "window " + std::to_string(window) + " tab " + std::to_string(tab) + ": ");
		};
		where(0, 0);
		check(0, 0);
		for (int window = 600; window <= 908; window++) {
			if (window == 621) window = 900;
			int texts[8];
			int* tab = CF_window_tabs(window, texts);
			int tabs = 0;
			while (tab && tabs < 8 && texts[tabs] != -1) tabs++;
			for (int t = 0; t < (tab ? tabs : 1); t++) {
				if (tab) *tab = t;
				// The other bodies' and nacelles' tabs share one layout: their first tab stands for all.
				if ((window == 612 || window == 613) && t > 0) continue;
				for (int view = 0; view < (window >= 611 && window <= 614 ? 3 : 1); view++) {
					cs.body_edit_view = view;
					// The instrument chooser with the fields of one selected instrument.
					cs.show_panel = cs.show_editor = 1;
					glo_ins_sel.clear();
					for (int s = 0; s < 300 && glo_ins_sel.empty(); s++)
						if (veh[0].ins_type[s] != -1) glo_ins_sel.insert(s);
					where(window, t * 10 + view);
					APPLICATION_handlemenu(window);
					pass();
					check(window, t * 10 + view);
				}
			}
		}
	}
	std::string report() const
	{
		std::string all;
		for (const std::string& p : problems) all += p + "\n";
		return all;
	}
};

}  // namespace

TEST_F(CraftforgeLayout, NoTextCoversAnotherOrLeavesItsWindow)
{
	// A long aircraft path, a named station on an aileron, a missile in the builder and the gear
	// doors in use, so that every field of the windows shows.
	std::string deep = (dir / "Aircraft").string();
	while (deep.size() < 300) deep += "/a folder with a long name";
	std::snprintf(veh[0].path, 500, "%s/Trainer.acf", deep.c_str());
	std::snprintf(veh[0].wpn_name[1], 500, "tank.wpn");
	veh[0].wpn_att_con[1] = 3;
	veh[0].wpn_att_prt[1] = 2;
	std::snprintf(cs.weapn_name, 500, "missile.wpn");
	setup_base_wpn(CF_WPN_SLOT);
	veh[0].wpn[CF_WPN_SLOT].type = 19;
	// Every gear door of a kind, so that the doors tab shows each door's fields.
	for (int i = 0; i < 10; i++) veh[0].gear_door_typ[i] = 1;
	check_every_window();
	// A fatal alert naming a long path: one frame of the alert window (the program would end
	// after it, which g_done stands for here).
	g_done = 1;
	GLR_text_record_start();
	std::string picture = app_path + "Resources:bitmaps:cockpit:";
	for (int k = 0; k < 8; k++) picture += "airspeed_indicator_";
	MACIBM_alert_window(0, "I could not find an instrument!", "I need this instrument:", picture + ".png", "", 17);
	GLR_text_record_stop();
	g_done = 0;
	// The alert drawn, the program ends without its swap: the frame is read as it stands.
	int read = 0;
	for (const std::string& p : NR_number_problems(GLR_texts(), "alert: ", &read)) problems.push_back(p);
	if (const char* keep = std::getenv("VL_KEEP_PICTURES"))
		write_png(std::string(keep) + "/cf_layout_alert.png", GL_read_picture(0, 0, 1024, 768));
	for (const std::string& p : TL_problems(GLR_texts(), "alert: ", nullptr)) problems.push_back(p);
	MACIBM_startwind(0, "test");
	EXPECT_TRUE(problems.empty()) << problems.size() << " texts collide or leave their window:\n" << report();
	if (NR_ready()) {
		EXPECT_GT(numbers_read, 900) << "the windows' numbers were read";
	}
}

// Every window again with signed values in the fields that take them, fractions where the
// fields show places after the point and the limits' rows on: each number drawn, its sign and
// point included ("-050 deg", Mach 0.85, a load limit of 3.8 g), reads back as printed.
TEST_F(CraftforgeLayout, SignedAndFractionalNumbersReadAsPrinted)
{
	veh_struct& v = veh[0];
	v.Mmo = 0.85f, v.Gpos = 3.8f, v.Gneg = 1.5f, v.stall_warn_aoa = -2.5f;
	v.reversed_pitch = -15.5f, v.feathered_pitch = 87.5f, v.lan_lite_the_ref = -12.5f, v.lan_lite_psi_ref = -7.5f;
	v.tow_hook_Z = -123.4f, v.tow_hook_Y = -1.5f;
	for (int g = 67; g < 73; g++) {
		v.gear_lonE[g] = -50, v.gear_latE[g] = -5, v.gear_lonR[g] = 90, v.gear_latR[g] = -95, v.gear_axiR[g] = -180;
		v.Zarm[g] = -12.34f, v.Xarm[g] = -3.5f, v.Yarm[g] = -4.25f, v.strut_comp[g] = -0.5f;
	}
	for (int part = 0; part < 73; part++) {
		v.sweep1[part] = -30.25f, v.dihed1[part] = -7.5f;
		for (int e = 0; e < 10; e++) v.incidence[part][e] = -2.5f;
	}
	for (int i = 0; i < 26; i++) {
		v.cus_rnd_use[i] = v.cus_dig_use[i] = v.cus_non_lin[i] = 1;
		v.cus_rnd_lo_val[i] = -20.0f, v.cus_rnd_lo_ang[i] = -135.0f, v.cus_dig_offset[i] = -1.5f;
	}
	check_every_window();
	MACIBM_startwind(0, "test");
	EXPECT_TRUE(problems.empty()) << problems.size() << " numbers misread or texts collide:\n" << report();
	if (NR_ready()) {
		EXPECT_GT(numbers_read, 1000) << "the windows' numbers were read";
		EXPECT_GT(signed_shown, 100) << "the signed values were shown";
	}
}

namespace {

// The colour of a pixel of a picture at interface position (x, y) (the window fills the screen).
const unsigned char* pixel(const rgb_picture& p, int x, int y) { return &p.rgb[((size_t)(767 - y) * 1024 + x) * 3]; }

bool same_colour(const unsigned char* a, const unsigned char* b)
{
	for (int c = 0; c < 3; c++)
		if (std::abs(a[c] - b[c]) > 8) return false;
	return true;
}

}  // namespace

// Boxes and pictures that are not texts: the top and side views' lowest frame stays clear of the
// tracing-picture buttons, two fields of the weapon builder's column leave a gap between their
// arrows, its fin airfoil choosers end inside the window, and the panel picture leaves the Panel
// Layout window's title strip alone.
TEST_F(CraftforgeLayout, FramesFieldsAndPicturesLeaveRoomForEachOther)
{
	// The body window's top and side views: going up from the window's foot between two
	// buttons, the first edge met is the lowest panel's frame; the buttons' tops are at y 28.
	cs.body_edit_view = 1;
	APPLICATION_handlemenu(611);
	pass();
	pass();
	rgb_picture p = FE_frame();
	int edge = 0;
	for (int y = 3; y < 80 && !edge; y++)
		if (!same_colour(pixel(p, 200, y), pixel(p, 200, 2))) edge = y;
	EXPECT_GE(edge, 32) << "the frame's lower edge runs through the tracing-picture buttons";

	// The weapon builder's attachment column: between the first two attachment fields at least
	// one row of the column through their arrows shows the window's ground.
	std::snprintf(cs.weapn_name, 500, "missile.wpn");
	setup_base_wpn(CF_WPN_SLOT);
	veh[0].wpn[CF_WPN_SLOT].type = 19;
	cs.wbldW_tab = 0;
	APPLICATION_handlemenu(908);
	pass();
	pass();
	p = FE_frame();
	const int top = (int)mnw.win_dy - 62;  // the builder's rows hang from here
	const unsigned char* ground = pixel(p, 560, top - 100);
	int gap_rows = 0;
	for (int y = top - 115; y <= top - 85; y++) gap_rows += same_colour(pixel(p, 446, y), ground);
	EXPECT_GT(gap_rows, 0) << "the attachment fields' arrows touch";
	// The fin airfoil choosers (kinds 8 to 23), two a line under the fins: the window's last
	// columns along the first line show what they show between the two lines.
	int covered = 0;
	for (int x = 1008; x < 1024; x++) covered += !same_colour(pixel(p, x, 63), pixel(p, x, 48));
	EXPECT_EQ(covered, 0) << "a fin airfoil chooser runs past the window's right edge";

	// The Panel Layout window with and without its panel picture: the title strip is the same.
	// A panel picture of the screen's size, in one colour.
	rgb_picture panel;
	panel.w = 1024, panel.h = 768;
	panel.rgb.assign((size_t)1024 * 768 * 3, 200);
	ASSERT_TRUE(write_png((dir / "panel.png").string(), panel));
	ASSERT_EQ(CF_load_picture(499, (dir / "panel.png").string()), 1);
	cs.show_editor = 0;
	APPLICATION_handlemenu(602);
	std::vector<rgb_picture> strips;
	for (int shown : {0, 1}) {
		cs.show_panel = shown;
		pass();
		pass();
		strips.push_back(FE_frame());
		strips.back().rgb.resize((size_t)1024 * 20 * 3);  // the top 20 rows
	}
	EXPECT_TRUE(strips[0].rgb == strips[1].rgb) << "the panel picture covers the window's title strip";
	MACIBM_startwind(0, "test");
}

// The element table of the wings windows has one column per element, 46 units apart, up to
// ten: at every count, on every tab that shows the table, the fields, their arrows and the
// check boxes stand inside the table's panel with a clear gap before the divider to the
// aircraft's picture.
TEST_F(CraftforgeLayout, ElementColumnsStayInsideTheirPanel)
{
	struct wing_window {
		int window;
		int* tab;
		int tabs;
	};
	const wing_window windows[] = {{607, &cs.wingW_tab, 7}, {608, &cs.addiW_tab, 8}};
	for (const wing_window& w : windows)
		for (int t = 0; t < w.tabs; t++)
			for (int els = 1; els <= 10; els++) {
				*w.tab = t;
				const int part = CF_wing_part(w.window, t);
				veh[0].semilen_SEG[part] = 10.0f;
				veh[0].part_eq[part] = 1;
				veh[0].els[part] = els;
				APPLICATION_handlemenu(w.window);
				pass();
				GLR_text_record_start();
				pass();
				GLR_text_record_stop();
				const std::string where = "window " + std::to_string(w.window) + " tab " + std::to_string(t) + ", " +
				                          std::to_string(els) + " elements: ";
				for (const std::string& p : pane_problems(where)) problems.push_back(p);
				// The gap: the last columns of the table's panel before the divider show only the
				// panel's ground, as the same columns of the geometry panel above it do.
				const rgb_picture p = FE_frame();
				const unsigned char* ground = pixel(p, 586, 500);
				int marked = 0;
				for (int y = 24; y < 400; y++)  // above the panel's foot line
					for (int x = 584; x <= 590; x++) marked += !same_colour(pixel(p, x, y), ground);
				if (marked) problems.push_back(where + std::to_string(marked) + " pixels drawn in the gap before the divider");
			}
	MACIBM_startwind(0, "test");
	EXPECT_TRUE(problems.empty()) << report();
}

// The elements list's rows stand 20 apart: each row's name is one line beside its row's box, so
// that a clear gap parts it from its neighbours' ("aileron 1 twist" whole, not "aileron" over
// "1 twist" stacked against the next row's name).
TEST_F(CraftforgeLayout, EachElementRowNameIsOneLineBesideItsRow)
{
	cs.wingW_tab = 0;
	const int part = CF_wing_part(607, 0);
	veh[0].part_eq[part] = 1;
	veh[0].els[part] = 4;
	APPLICATION_handlemenu(607);
	pass();
	GLR_text_record_start();
	pass();
	GLR_text_record_stop();
	const int names[16] = {113, 114, 115, 392, 119, 117, 118, 111, 112, 116, 335, 147, 142, 143, 336, 296};
	float row_y = 0.0f;
	for (int r = 0; r < 16; r++) {
		std::string name = stl.text[names[r]].substr(0, stl.text[names[r]].find_first_of("|{"));
		name.erase(name.find_last_not_of(' ') + 1);
		const glr_text* found = nullptr;
		for (const glr_text& t : GLR_texts())
			if (t.text == name) found = &t;
		ASSERT_NE(found, nullptr) << "\"" << name << "\" drawn whole";
		for (size_t k = 1; 4 * k < found->cells.size(); k++)
			EXPECT_EQ(found->cells[4 * k + 1], found->cells[1]) << name << " on one line";
		if (r > 0) EXPECT_EQ(row_y - found->cells[1], 20.0f) << name << " 20 below the row above";
		row_y = found->cells[1];
	}
	MACIBM_startwind(0, "test");
}

// Every window and tab read frame by frame as a person sees it, each frame before its swap, at
// 1024 x 768 and drawn 1.25 times larger at 1280 x 1024: no text over another, across a
// panel's or a button's edge, and every number, those standing as words among a label's
// (the elements list's "incidence" columns, a weight's "lb") included, reads as printed.
class CraftforgeLarge : public CraftforgeLayout {
protected:
	CraftforgeLarge() { res_w = 1280, res_h = 1024; }
};

void read_every_window_live(const std::function<void()>& run)
{
	ASSERT_TRUE(LIVE_read_fonts(std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/interface.png"));
	LIVE_start("");
	run();
	LIVE_stop();
	EXPECT_TRUE(LIVE_problems().empty()) << LIVE_problems().size() << " findings:\n" << LIVE_report();
	if (NR_ready()) {
		EXPECT_GT(LIVE_numbers_read(), 900) << "the windows' numbers were read";
	}
}

TEST_F(CraftforgeLayout, EveryWindowReadsAsPrintedFrameByFrame)
{
	read_every_window_live([this] { check_every_window(true); });
}

TEST_F(CraftforgeLarge, EveryWindowReadsAsPrintedFrameByFrame)
{
	read_every_window_live([this] { check_every_window(true, "at 1280 x 1024, "); });
}
