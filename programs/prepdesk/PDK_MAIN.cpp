// Prepdesk's program around its briefing: start-up and the weather source, the one screen with
// its two airport lists, aircraft selector, altitude field and Brief button, the menu commands,
// the aircraft loader and the preferences hook.
#include "programs/prepdesk/PDK_MAIN.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "aircraft/IO_ACF.h"
#include "aircraft/OLD_IO_ACF.h"
#include "aircraft/veh_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_files.h"
#include "shell/hl_shell.h"
#include "world/IO_apt.h"
#include "world/IO_wxd.h"

namespace prepdesk {
stg_struct stg;
string req, dep, enr, arr;
int e;
int entry_field[2] = {-1, -1};
char dep_str_entry[500], arr_str_entry[500];
}  // namespace prepdesk

namespace pd = prepdesk;

// ---------------------------------------------------------------- paths

void C_plus_C(const char* a, const char* b, char* out)
{
	// A path that does not fit is told and names no file: never a cut path to another file.
	const string joined = string(a) + b;
	if (checklen(joined.c_str()) >= 500) out[0] = 0;
	else std::snprintf(out, 500, "%s", joined.c_str());
}

// The briefing goes beside the program, wherever it was started from.
string PDK_brief_path()
{
	return SYS_ResolvePath(app_path + PDK_BRIEF_FILE);
}

// ---------------------------------------------------------------- aircraft

int prep_plane()
{
	acf_old_reader = OLD_IO_acf;  // older aircraft files brief as current ones
	if (!IO_acf(0, 0, 0)) return 0;
	float v = 0.75f * veh[0].Vno_kts;
	switch (veh[0].engn_type[0]) {
	case 0:
	case 1: v *= 1.1f; break;   // reciprocating engines
	case 2:
	case 8: v *= 1.5f; break;   // turboprops
	case 4:
	case 5: v *= 2.0f; break;   // jets
	default: break;             // electric, rockets
	}
	pd::stg.Vcruise = v;
	return 1;
}

int PDK_choose_plane(const string& old_name, const string& old_path)
{
	// The selector has put in the new name and path; the rest of the slot is the aircraft
	// before, which a failed read empties.
	auto kept = std::make_unique<veh_struct>(veh[0]);
	if (prep_plane()) return 1;
	const string name = veh[0].name, path = veh[0].path;
	// The aircraft before comes back, so that the selector, the request and the cruise speed
	// all speak of one aircraft.
	veh[0] = *kept;
	std::snprintf(veh[0].name, sizeof veh[0].name, "%s", old_name.c_str());
	std::snprintf(veh[0].path, sizeof veh[0].path, "%s", old_path.c_str());
	// A file the reader refused has had the reader's notice, which says why; this one is for
	// a file it did not find.
	if (!ACF_read_refused())
		MACIBM_alert(0, "I could not load the aircraft \"" + name + "\"!", path,
		             "The briefing keeps the aircraft chosen before it.", "", 16);
	return 0;
}

// ---------------------------------------------------------------- briefing

int PDK_airports_ok()
{
	if (vec_apt.empty()) {
		MACIBM_alert(0, "There are no airports to give a briefing for!",
		             "The airport file holds none.", "", "", 16);
		return 0;
	}
	for (int sel : {pd::stg.dep_sel, pd::stg.arr_sel}) {
		if (sel < 0 || sel >= (int)vec_apt.size()) {
			MACIBM_alert(0, "Please pick a departure and a destination airport first!", "", "", "", 16);
			return 0;
		}
		if (vec_apt[sel].rwy.empty()) {
			MACIBM_alert(0, "I cannot give a briefing for an airport without a runway:",
			             string(vec_apt[sel].apt_id) + " " + vec_apt[sel].apt_name,
			             "Please pick another airport.", "", 16);
			return 0;
		}
	}
	return 1;
}

// What the briefing on the screen was composed for: the airports, the altitude and the
// aircraft. The briefing file holds that briefing while they stay the same.
struct briefed_for {
	int dep_sel = -1, arr_sel = -1;
	float alt = 0.0f, Vcruise = 0.0f;
	string aircraft;
	bool operator==(const briefed_for&) const = default;
};
static briefed_for on_screen;

static briefed_for choice_now()
{
	briefed_for b;
	b.dep_sel = pd::stg.dep_sel, b.arr_sel = pd::stg.arr_sel;
	b.alt = pd::stg.alt, b.Vcruise = pd::stg.Vcruise;
	b.aircraft = string(veh[0].name, strnlen(veh[0].name, sizeof veh[0].name)) + "|" +
	             string(veh[0].tailnum, strnlen(veh[0].tailnum, sizeof veh[0].tailnum));
	return b;
}

// A new briefing on the screen (new fillers and the departure estimate of this run).
static void compose()
{
	make_the_report();
	on_screen = choice_now();
}

void PDK_brief()
{
	if (PDK_airports_ok()) compose();
}

int PDK_write_file()
{
	const string path = PDK_brief_path();
	{
		// Written beside and put in place only when whole: a write cut short keeps the last one.
		std::ofstream out;
		if (kept_open(out, path)) {
			for (const string* p : {&pd::req, &pd::dep, &pd::enr, &pd::arr}) out << *p << "\n\n";
			if (kept_close(out, path, 0)) return 1;
		}
	}
	MACIBM_alert(0, "I could not write the briefing file!", path,
	             kept_no_room() ? "The disk is full: there is no room for the whole file."
	                            : "Is the program folder write-protected, or the disk full?",
	             "The briefing is still on the screen.", 16);
	return 0;
}

void PDK_write_briefing()
{
	if (!PDK_airports_ok()) return;
	MACIBM_alert(0, "I will now create a file called 'Prepdesk.txt' with this briefing in it.",
	             "You may print it for reference during your flight.",
	             "This is common practice in real aviation.", "", 16);
	// The file holds the briefing the user reads on the screen; only when there is none for
	// the airports, altitude and aircraft chosen now is one composed (and shown) first.
	if (pd::req.empty() || !(on_screen == choice_now())) compose();
	PDK_write_file();
}

// ---------------------------------------------------------------- preferences

// Type 0 is the resolution record shared by every program. Types 1 to 3 read the first part
// of the simulator's general record, up to its metric pressure switch: its aircraft and the
// weather it last saved. Prepdesk never writes that file.
int handle_prefs(int type, int mode, string path)
{
	if (type == 0) return PRF_resolution(mode, path);
	if (type >= 1 && type <= 3 && mode == IO_READ) return PRF_sim_record_to_press(mode, path);
	return 0;
}

// ---------------------------------------------------------------- start-up

void PDK_reset()
{
	pd::stg = pd::stg_struct{};
	pd::stg.alt = 5000.0f;
	pd::req.clear();
	pd::dep.clear();
	pd::enr.clear();
	pd::arr.clear();
	pd::e = 0;
	pd::entry_field[0] = pd::entry_field[1] = -1;
	pd::dep_str_entry[0] = pd::arr_str_entry[0] = 0;
	pd::wxr_ztime = 0.0f;
	pd::wxr_obsvis = pd::wxr_obsden = 0;
	pd::wxr_baro = 0.0f;
	pd::wxr_report_read = false;
}

// 1 when the weather report file can be opened in the program folder.
static int weather_file_there()
{
	std::ifstream f;
	return plain_open(f, SYS_ResolvePath(app_path + "metar.wxd"));  // a named pipe would wait
}

void PDK_startup()
{
	MACIBM_startwind(0, "program start");
	PDK_start_briefing();
}

void PDK_start_briefing()
{
	PDK_reset();
	env.planet = 0;
	mnw.search_type = 1;
	char apt_file[500];
	C_plus_C(ear_path.c_str(), "apt.dat", apt_file);
	IO_apt(0, apt_file);
	std::snprintf(veh[0].name, sizeof veh[0].name, "%s", PDK_NO_AIRCRAFT);
	prep_plane();
	if (weather_file_there()) {
		if (WXD_file_state() < 0)
			MACIBM_alert(0, "I found a weather report file, but",
			             "no weather reports could be read from METAR.wxd",
			             "It may be damaged. The briefing will say that the weather is not known.", "", 16);
		return;
	}
	if (handle_prefs(1, IO_READ, gen_path)) return;
	string prefs = gen_path;
	set_dir_chars(&prefs);
	if (SYS_PathKind(prefs) == 1) {
		// The simulator's preferences are there but do not read (damaged, cut short, another
		// version, a refused value): told by name, as every program tells its own. The file is
		// the simulator's, which sets it aside itself at its next start and writes a fresh one
		// at its quit; Prepdesk never writes or moves it.
		const size_t slash = prefs.find_last_of('/');
		const string name = slash == string::npos ? prefs : prefs.substr(slash + 1);
		const string why = PRF_refusal().empty() ? "it is damaged, cut short or of another version" : PRF_refusal();
		xer << "The preferences file " << prefs << " could not be read (" << why << "); the defaults are used.\n";
		xer.flush();
		MACIBM_alert(0, "The preferences file \"" + name + "\" cannot be read: " + why + ".", "The defaults are used.",
		             "The briefing gives a standard day's weather. Volarin sets the file aside at its next start.",
		             "A weather report file \"METAR.wxd\" in the Prepdesk folder gives the briefing its weather.", 16);
		return;
	}
	// Without either source the briefing gives the start weather: nothing here stops Prepdesk
	// from going on, so the alert is a notice.
	MACIBM_alert(0, "I could not read a Volarin preferences file or a METAR.wxd weather file!",
	             "In other words, I have no weather to give you a briefing with!",
	             "Start Volarin once, which saves its preferences, or put a weather report file \"METAR.wxd\" in the Prepdesk folder.",
	             "Until then the briefing gives a standard day's weather.", 16);
}

// ---------------------------------------------------------------- screen

// One airport list: k 0 the departure list, 1 the destination list. The list that owns the
// keyboard searches with the shared typed text; the other keeps its own text parked.
static void airport_list(int k, float x, int* sel, int* hil, char* parked)
{
	mnw.entry_field = pd::entry_field[k];
	char* search = pd::e == k ? g_cs_input : parked;
	if (BTN_big_name_list(994, x, 565.0f, sel, hil, 0, (int)vec_apt.size() - 1, search) && pd::e != k) {
		// The keyboard comes to this list with its own text.
		pd::e = k;
		std::memcpy(g_cs_input, parked, sizeof pd::dep_str_entry);
	}
	pd::entry_field[k] = mnw.entry_field;
	if (pd::e == k) std::memcpy(parked, g_cs_input, sizeof pd::dep_str_entry);
	// The list's caption over its frame, in line with its names.
	OGL_string(40, x + 20.0f, 565.0f + 110.0f + 6.0f, stl.text[3 + k], 9999.0f, 100);
}

void APPLICATION_update()
{
	OGL_plot_background();
	BTN_fillwin(0, 19);

	// A click ends text entry in both lists; the list clicked takes it up again.
	if (mnw.mouse_clicked) pd::entry_field[0] = pd::entry_field[1] = -1;
	airport_list(0, 10.0f, &pd::stg.dep_sel, &pd::stg.dep_hil, pd::dep_str_entry);
	airport_list(1, 350.0f, &pd::stg.arr_sel, &pd::stg.arr_hil, pd::arr_str_entry);
	// The keys of the next frame come before the lists are drawn: they go to the list that owns
	// the keyboard, as its search text (a '-' typed there is a character, not a key command).
	mnw.entry_field = pd::entry_field[pd::e == 1 ? 1 : 0];

	const string old_name = veh[0].name, old_path = veh[0].path;
	if (BTN_select_file(700.0f, 650.0f, veh[0].name, veh[0].path, 4, 998, stl.text[0]))
		PDK_choose_plane(old_name, old_path);
	BTN_flt(800.0f, 600.0f, &pd::stg.alt, 5, 0, 0, stl.text[1]);
	if (BTN_action(830.0f, 550.0f, 0, 1, stl.text[2])) PDK_brief();

	BTN_frame2(15, 10.0f, 320.0f, mnw.win_dx - 20.0f, 100.0f, "");
	BTN_frame2(15, 10.0f, 10.0f, mnw.win_dx - 20.0f, 300.0f, "");
	OGL_string(40, 20.0f, 400.0f, pd::req, 800.0f, 100);
	OGL_string(40, 20.0f, 290.0f, pd::dep, 800.0f, 100);
	OGL_string(40, 20.0f, 190.0f, pd::enr, 800.0f, 100);
	OGL_string(40, 20.0f, 90.0f, pd::arr, 800.0f, 100);
}

void APPLICATION_handlemenu(int code)
{
	switch (code) {
	case PDK_MENU_CREDITS: MACIBM_alert(0, "", "", "", "", 15); break;
	case PDK_MENU_WRITE: PDK_write_briefing(); break;
	case PDK_MENU_QUIT: g_done = 1; break;
	default: break;
	}
}

// Prepdesk has no key commands of its own: typed text goes to the airport lists' search.
void APPLICATION_handlekey(int kind, int code)
{
	(void)kind;
	(void)code;
}

// Prepdesk's menus carry no check marks.
int APPLICATION_menu_check(int code)
{
	(void)code;
	return -1;
}
