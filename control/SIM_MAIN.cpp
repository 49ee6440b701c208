// The simulator's entry and start-up: every subsystem comes up in one fixed order on the main
// thread, each large step announced on the splash; then the first flight, the computer-flown
// aircraft, the network, the vessel display lists, the hardware radio defaults, the one-time
// licence notice and the window of the first frame.
#include "control/SIM_MAIN.h"

#include <cstring>
#include <type_traits>

#include "aircraft/INITPLN.h"
#include "atc/DO_ATC.h"
#include "control/EVENT.h"
#include "control/INITFLT.h"
#include "control/INITGEN.h"
#include "control/LOGBOOK.h"
#include "devices/HL_HARDWARE.h"
#include "devices/HL_NET.h"
#include "devices/HL_SPEECH.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "plugins/VLPluginGlue.h"
#include "render/hl_clouds.h"
#include "render/camera.h"
#include "render/hl_scene.h"
#include "scenery/SHIP.h"
#include "shell/hl_shell.h"
#include "world/INITNAV.h"
#include "world/REGION.h"

std::vector<std::string> SIM_progress_lines;

static void show_line(std::string line) { MACIBM_showinit(line); }

// The first rendering set-up ends by reading the general preferences, which replace the
// defaults they store. Until the rendering reads them itself, start-up reads them here (a
// second read of the same file changes nothing).
static void world_rendering(int mode)
{
	init_world_rendering(mode);
	if (mode == 0) MNW_read_general_prefs();
}

SIM_startup_calls sim_calls = {
    MACIBM_init,     init_gen,         world_rendering,      init_hardware_out,
    logbook_read,    load_plane,       read_planet_nav,      init_flt_0,
    get_random_plane, init_flt_p_other_ai, NET_re_init,      SIM_vessel_lists,
    handle_prefs,    show_line};

static void progress(const char* line)
{
	SIM_progress_lines.push_back(line);
	sim_calls.showinit(line);
}

template <typename T> static void zero(T& x)
{
	static_assert(std::is_trivially_copyable_v<T>, "cleared by bytes");
	std::memset((void*)&x, 0, sizeof(T));
}

// ---------------------------------------------------------------- the steps after the flight

void SIM_other_aircraft()
{
	// The count is asked again before each slot: a plug-in may take aircraft over meanwhile.
	for (int p = 1; p < EVENT_planes_to_handle(1); p++) {
		sim_calls.get_random_plane(p);
		sim_calls.init_flt_p_other_ai(p);
	}
}

void SIM_vessel_lists()
{
	int* lists[4] = {&ren.DL_carr, &ren.DL_frig, &ren.DL_opla, &ren.DL_orig};
	void (*build[4])() = {build_a_carr, build_a_frig, build_a_opla, build_a_orig};
	for (int v = 0; v < 4; v++) {
		OGL_setstate(0, 1, 2, 4, 8, 10);
		OGL_setcolorINDEX(43, 1.0f);
		OGL_bind(225, 0);
		*lists[v] = (int)glGenLists(1);
		glNewList(*lists[v], GL_COMPILE);
		build[v]();
		glEndList();
	}
}

void SIM_radio_defaults()
{
	if (!mnw.eq_FLradios) return;
	nav.Nfreq[0] = nav.Nfreq[1] = 11170;
	nav.Nfreq[2] = 210;
	nav.Cfreq[0] = nav.Cfreq[1] = 12100;
}

void SIM_licence_notice()
{
	if (sim_calls.prefs(4, 6, eul_path)) return;
	MACIBM_alert(0, "", "",
	             "The licence agreement that came with Volarin sets out what the simulator may be used for and the limits of its maker's liability.",
	             "", 16);
	sim_calls.prefs(4, 7, eul_path);
}

void SIM_start_window()
{
	if (net.use_ip[17]) {
		mnw.top_win = 19;
		cloud_update_vars();
	}
	if (mnw.start_qfl) {
		mnw.top_win = 9;
		cloud_update_vars();
	}
}

static int any_peer_in_use()
{
	for (int i = 0; i < 40; i++)
		if (net.use_ip[i]) return 1;
	return 0;
}

// ---------------------------------------------------------------- start-up

void init_sim()
{
	SIM_progress_lines.clear();
	INITPLN_init_hooks();
	zero(scn);
	zero(rel);
	zero(atc);
	zero(fpl);
	for (int p = 0; p < ACF_MAX; p++) zero(flt[p]);
	sim_calls.platform_init();
	progress("Will init gen.");
	sim_calls.init_gen();
	progress("Will init graphics world.");
	sim_calls.init_world_rendering(0);
	progress("Will init graphics world.");
	sim_calls.init_world_rendering(2);
	progress("Will init graphics world.");
	sim_calls.init_world_rendering(1);
	progress("Will init hardware out.");
	sim_calls.init_hardware_out();
	progress("Will read logbook.");
	sim_calls.logbook_read();
	progress("Will load your plane.");
	sim_calls.load_plane(0);
	progress("Will read nav data.");
	sim_calls.read_planet_nav();
	progress("Will init flight 0.");
	sim_calls.init_flt_0(608, stg.start_ramp ? 600 : 601);
	SIM_other_aircraft();
	if (any_peer_in_use()) sim_calls.net_re_init();
	sim_calls.vessel_lists();
	SIM_radio_defaults();
	SIM_licence_notice();
	SIM_start_window();
}

static int quit_wrote_logbook;

void SIM_quit()
{
	logbook_write();
	quit_wrote_logbook = 1;
	g_done = 1;
}

int SIM_main()
{
	app_kind = APP_VOLARIN;
	try {
		init_sim();
		while (!g_done) MACIBM_event_proc();
		// Closing the window ends the run as Quit does: the logbook is written either way.
		if (!quit_wrote_logbook) logbook_write();
		MACIBM_finishup(1);
	} catch (const XException& e) {
		e.ReportAndQuit();
	} catch (...) {
		xer << "catch anything else\n";
		xer.flush();
		return 1;  // not a clean run: the caller sees it
	}
	return 0;
}

// ---------------------------------------------------------------- shell hooks

static int begins_with(const std::string& s, const char* head)
{
	return s.compare(0, std::strlen(head), head) == 0;
}

// The airport chosen in the airport window: tell the master machine, re-centre the scenery
// on the first runway and start there.
static void start_at_chosen_airport()
{
	int a = msc.loc_apt_wrl;
	if (a < 0 || a >= (int)vec_apt.size()) return;
	const vec_apt_struct& apt = vec_apt[a];
	// The datagram holds an id of four characters: a longer one is not sent cut short, which
	// would start the other machine at another airport.
	const size_t id_len = std::strlen(apt.apt_id);
	if (net.use_ip[17] && id_len >= sizeof net_papt.apt_ID)
		xer << "Airport " << apt.apt_id << " not sent to the other machine: its id is longer than a PAPT datagram holds.\n";
	else if (net.use_ip[17]) {
		std::memset(net_papt.apt_ID, 0, sizeof net_papt.apt_ID);
		std::memcpy(net_papt.apt_ID, apt.apt_id, id_len);
		net_papt.type_start = 601;
		net_papt.lcl_rwy_ram = 0;
		net_papt.backwards = 0;
		NET_send("PAPT", &net_papt, 20, 17);
	}
	if (!apt.rwy.empty()) check_for_shift(apt.rwy[0].lat, apt.rwy[0].lon);
	init_flt_0(608, stg.start_ramp ? 600 : 601);
}

// Leaving the recorder window with a recording loaded: the clock goes to the recording's
// start and the replay begins.
static void start_recorded_replay()
{
	mnw.totl_time = 0.0f;
	mnw.locl_time = pat.start_time_of_day;
	double hours = flt[0].dob_lon / 15.0;
	double zone = hours >= 0.0 ? (double)(long)(hours + 0.5) : (double)(long)(hours - 0.5);
	float z = mnw.locl_time + mnw.sys_offset_hours * 3600.0f - (float)(zone * 3600.0);
	z = fltwrap(z, 0.0f, 86400.0f);
	mnw.zulu_time = z;
	// At once and not with the view's next pass: the frame between would let the recorder
	// write the aircraft into the recording just read.
	if (mnw.replay_mode == 0) CAM_start_replay();
	else mnw.replay_mode = 5;
	mnw.paused = 0;
}

// Leaving the flight-plan window files the plan with the controller: the destination is
// looked up near the aircraft, and the controller answers when the plan was active or the
// airport is unknown.
static void file_flight_plan()
{
	std::string id(fpl.arr_id_str, strnlen(fpl.arr_id_str, sizeof fpl.arr_id_str));
	bool found = get_index_from_id(id, 1, &atc.plan_apt_wrl, (float)flt[0].dob_lat, (float)flt[0].dob_lon);
	std::string call;
	if (found) {
		atc.vectors_in_progress = 0;
		if (fpl.activated) {
			start_command_string(&call, 1);
			SPEECH_speakstring(call + "flight plan amended as requested.", 1);
		} else {
			fpl.onfile = 1;
			fpl.activated = 0;
		}
		return;
	}
	start_command_string(&call, 1);
	SPEECH_speakstring(call + "I am unable to find an airport with that identifier. You will need to file to an "
	                          "airport that I have in my computer.",
	                   1);
}

void SIM_window_closing(int prev, int window, const std::string& reason)
{
	if (window == 996) return;
	if (prev == 3 && stg.datW_tab == 0) set_dataoutput_params();
	if (prev == 13 && pat.got_file) start_recorded_replay();
	if (begins_with(reason, "select airport")) start_at_chosen_airport();
	if (window == 0 && prev == 18 && begins_with(reason, "planet region")) {
		check_for_shift(stg.cus_lat, stg.cus_lon);
		init_flt_0(1200, 0);
	}
	if (prev == 24) file_flight_plan();
}

void SIM_language_reload(int step)
{
	// The user's aircraft is read again from its own path: a language change keeps it.
	if (step == 0) load_plane(0);
	if (step == 1) {
		load_region(1);
		init_flt_0(608, 601);
	}
}

int SIM_view_item(int code)
{
	if (code < 1500 || code > 1539) return 0;
	int action = (code >= 1501 && code <= 1503) || (code >= 1527 && code <= 1537);
	if (action) ren.view_menu_ACTION = code;
	else ren.view_menu_TYPE = code;
	VLPEventHook(1, mnw.real_time, 0.0f, 0, 0);
	return 1;
}
