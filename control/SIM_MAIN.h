// The simulator's entry, its start-up sequence and the steps the shell runs at fixed points.
#pragma once
#include <string>
#include <vector>

// The program's whole run: start-up, frames until g_done, shutdown. Returns the exit status.
int SIM_main();
// Hands the shell, the widgets and the map their services of the simulator (sound, joystick,
// network, plug-ins, window closing, language reload, map zoom); before init_sim.
void SIM_connect_services();
// The calls the subsystems below the simulator's control make upward (the flight start, the
// panel, ATC, the data output, the scene's stages, the joysticks' levers, the network's
// handlers, the rendering set-up): SIM_connect_services makes them, and so does a test that
// runs those subsystems with the rest of the simulator.
void SIM_connect_subsystems();
// Quit (menu item 308): writes the logbook and ends the frame loop.
void SIM_quit();
// The start-up sequence, from cleared records to the first frame's window.
void init_sim();

// The calls init_sim makes, in their order; tests replace them to follow the sequence.
struct SIM_startup_calls {
	void (*platform_init)();              // MACIBM_init
	void (*init_gen)();
	void (*init_world_rendering)(int mode);
	void (*init_hardware_out)();
	void (*logbook_read)();
	void (*load_plane)(int p);
	void (*read_planet_nav)();
	void (*init_flt_0)(int command, int kind);
	void (*get_random_plane)(int p);
	void (*init_flt_p_other_ai)(int p);
	void (*net_re_init)();
	void (*vessel_lists)();
	int (*prefs)(int type, int mode, std::string path);  // handle_prefs
	void (*showinit)(std::string line);                  // MACIBM_showinit
};
extern SIM_startup_calls sim_calls;
// The progress lines init_sim has shown, in order (cleared at its start).
extern std::vector<std::string> SIM_progress_lines;

// Steps of init_sim after the first flight, each on its own.
void SIM_other_aircraft();     // computer-flown aircraft in slots 1 and up
void SIM_vessel_lists();       // carrier, frigate and sea-platform display lists
void SIM_radio_defaults();     // frequencies for a hardware radio panel
void SIM_licence_notice();     // the one-time notice, remembered by the marker file
void SIM_start_window();       // the window open at the first frame

// The closing actions of a window switch that need the simulator (replay start, airport and
// region starts).
void SIM_window_closing(int prev, int window, const std::string& reason);
// A language change: step 0 before the texts load (reload the user's aircraft), step 1 after
// (reload the scenery region and start on the runway again).
void SIM_language_reload(int step);
// A view item 1500 to 1539: stores the request for the camera and tells the plug-ins; 0 for
// codes outside the range.
int SIM_view_item(int code);

// Built with the flight start: starts the user's flight (command 608 at the chosen airport
// with kind 600 ramp or 601 runway, 1200 at the custom point, the special starts).
void init_flt_0(int command, int kind);
// Built with the computer-flown aircraft: loads a random aircraft into slot p, places it.
void get_random_plane(int p);
void init_flt_p_other_ai(int p);
// Built with the network announcements: the "TEST", "PING", "STAT" and "VEHN" datagrams.
void SIM_net_announcements();
