// The menu commands of the setting windows, the local-airport maps and the special functions:
// flight-model visualisation and report, screenshot, movie, click areas, the text display and
// checklist overlay, the computer pilot and views, and the stability tests.
#include <algorithm>
#include <cstring>
#include <fstream>

#include "control/EVENT.h"
#include "control/SIM_MENU.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"

#define TEXT_DISP_MAX (1 << 20)  // bytes of a text file the display takes
#define CHECKLIST_LINE_MAX 498   // characters a checklist entry keeps
#define CHECKLIST_ENTRIES 200

// A window opens only when its procedure is built; until then its item shows disabled and a
// code from elsewhere (a datagram, a key) opens nothing.
static void open_window(int window)
{
	if (window > 0 && window < 25 && EVENT_window_proc[window])
		menu_calls.startwind(window, "from APPLICATION_handlemenu");
}

void MENU_windows(int item)
{
	int w = EVENT_window_of_item(item);
	if (w > 0) open_window(w);
	// The local-airport menu: the map of local airport k; apt_lcl_max is the last index in use.
	if (item >= 2100 && item <= 2100 + apt_lcl_max && item - 2100 < 300 && EVENT_window_proc[23]) {
		msc.plt_apt_wrl = apt_lcl_to_wrl[item - 2100];
		open_window(23);
	}
}

// ---------------------------------------------------------------- text display and checklist

void MENU_clear_overlay()
{
	msc.checklist_now = 0;
	msc.checklist_max = 0;
	stl.buff_text_disp.clear();
	for (std::string& e : stl.buff_checklist) e.clear();
}

// One checklist line: leading blanks and tabs dropped, at most CHECKLIST_LINE_MAX characters
// kept, the rest of the line skipped; CR and LF end it. Empty at the end of the file.
static std::string read_checklist_line(std::ifstream& in)
{
	std::string line;
	int c;
	while ((c = in.get()) == ' ' || c == '\t') {}
	while (c != EOF && c != '\n' && c != '\r') {
		if ((int)line.size() < CHECKLIST_LINE_MAX) line += (char)c;
		c = in.get();
	}
	if (c == '\r' && in.peek() == '\n') in.get();
	return line;
}

void MENU_load_overlay(const std::string& path, int checklist)
{
	std::ifstream in;
	if (!plain_open(in, path)) {
		// A named pipe would hold the frame until another program wrote to it; a device may
		// give bytes without end: only a file is read.
		__MACIBM_alert(0, "I could not open this file:", path,
		               "It is missing, or it is not a file that can be read (a folder, a device or a named pipe).",
		               "", 16, "MENUS", __LINE__);
		return;
	}
	if (!checklist) {
		std::string text;
		char buf[4096];
		while (in && (int)text.size() < TEXT_DISP_MAX) {
			in.read(buf, std::min<std::streamsize>(sizeof buf, TEXT_DISP_MAX - (int)text.size()));
			text.append(buf, (size_t)in.gcount());
		}
		// Line ends arrive as one line feed each.
		std::string& out = stl.buff_text_disp;
		for (size_t i = 0; i < text.size(); i++) {
			if (text[i] == '\r') {
				out += '\n';
				if (i + 1 < text.size() && text[i + 1] == '\n') i++;
			} else {
				out += text[i];
			}
		}
		stl.has_checklist = 0;
		stl.show_text_disp = 1;
		stl.has_text_disp = 1;
		return;
	}
	// Every line is stored where the index stands; a non-blank line moves it on, up to the
	// last entry, so the read at the end of the file leaves an empty entry after the last line.
	int index = 0;
	while (in.good()) {
		stl.buff_checklist[index] = read_checklist_line(in);
		if (!stl.buff_checklist[index].empty() && index < CHECKLIST_ENTRIES - 1) index++;
	}
	msc.checklist_max = index;
	stl.has_text_disp = 0;
	stl.show_checklist = 1;
	stl.has_checklist = 1;
}

static void load_overlay_file(int checklist)
{
	MENU_clear_overlay();
	char name[500] = "", path[500] = "";
	if (!menu_calls.open_save_buf(998, 0, name, path)) return;
	MENU_load_overlay(path, checklist);
}

// ---------------------------------------------------------------- special functions

static void notice(const char* l1, const char* l2, const char* l3, const char* l4)
{
	__MACIBM_alert(0, l1, l2, l3, l4, 16, "MENUS", __LINE__);
}

static void stability_notice()
{
	notice("The aircraft must now be in trimmed, level flight. It must be in trimmed, level, un-accelerated flight BEFORE you select this menu-option.",
	       "The controls should be centered, with the exception of any trim needed to hold level, un-accelerated flight. The autopilot MAY be on, since it will not have time to affect the test results.",
	       "I shall now instantly displace the nose exactly 1 degree, and look at the instantaneous acceleration back to trim of the craft, before the autopilot can respond.",
	       "By looking at that acceleration, I will know the stability derivative. I will output my findings to the end of the text file 'Volarin.out' for you to see.");
}

template <typename T> static void toggle(T* v) { *v = *v == 0 ? 1 : 0; }

void MENU_functions(int item)
{
	switch (item) {
	case 1802: scn.vis_math_level = scn.vis_math_level >= 5 ? 0 : scn.vis_math_level + 1; break;
	case 1803:
		notice("I will dump all the data for the next cycle of Volarin to the file 'Volarin.out'.",
		       "This will include all the angles of attack, forces, velocities, etc. for this instant in time.",
		       "Quit Volarin and open the file Volarin.out' with a word processor to read the resultant file.",
		       "Be sure to turn off text-wrapping in your word processor or allow very wide text area for the file to look right.");
		mnw.cyc_out = 1;
		break;
	case 1805: menu_calls.screenshot(); break;
	case 1806: menu_calls.movie_toggle(); break;
	case 1807: toggle(&msc.show_hotspots); break;
	case 1809: load_overlay_file(0); break;
	case 1810: toggle(&stl.show_text_disp); break;
	case 1812: load_overlay_file(1); break;
	case 1813: toggle(&stl.show_checklist); break;
	case 1815:
		toggle(&msc.ai_flys);
		if (msc.ai_flys == 0) nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
		break;
	case 1816: toggle(&msc.ai_views); break;
	case 1818:
		msc.stab_ptch_test = 2;
		stability_notice();
		break;
	case 1819:
		msc.stab_hdng_test = 2;
		stability_notice();
		break;
	default: break;
	}
}
