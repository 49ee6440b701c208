// Prepdesk, the briefing tool: two airports, an aircraft and a cruise altitude chosen on one
// screen give a spoken-style pre-flight briefing (the pilot's request, then the weather at
// departure, on the way and at the destination) shown on the screen and written to the text
// file "Prepdesk.txt" in the program folder. The weather comes from the weather report file
// "METAR.wxd" in the program folder or, without one, from the weather the simulator last
// saved in its general preferences. The shell calls the hooks APPLICATION_update,
// APPLICATION_handlemenu, APPLICATION_handlekey and handle_prefs defined here. Main thread only.
#pragma once
#include <string>

using std::string;

namespace prepdesk {

// Prepdesk's settings record: never stored, zero at every start but for the altitude.
struct stg_struct {
	int dep_sel;    // departure airport: index in vec_apt (the departure list's selection)
	int arr_sel;    // destination airport: index in vec_apt
	int dep_hil;    // highlighted row of the departure list
	int arr_hil;    // highlighted row of the destination list
	float alt;      // cruise altitude, feet
	float Vcruise;  // cruise speed of the loaded aircraft, knots; 0 until one loads
};
extern stg_struct stg;

// The four paragraphs of the last briefing: request, departure, enroute, destination.
extern string req, dep, enr, arr;

// The weather of the last report read, kept for the whole run.
extern float wxr_ztime;  // observation time: seconds after midnight zulu, hhmm once spoken;
                         // negative when the last report read gave none
extern int wxr_obsvis;   // precipitation: 1 rain or snow, 2 thunderstorm, else none
extern int wxr_obsden;   // its strength: 1 light, 2 moderate, 3 heavy
extern float wxr_baro;   // altimeter setting, inches of mercury
// A report has been read in this run: the weather values hold some place's report, never again
// the simulator's weather, so a place without a report of its own is briefed as having none.
extern bool wxr_report_read;

// Which airport list owns the keyboard (0 departure, 1 destination) and what each list has
// parked while the other one draws: its entry state and its search text.
extern int e;
extern int entry_field[2];
extern char dep_str_entry[500], arr_str_entry[500];

}  // namespace prepdesk

// Menu codes of the menu file "Prepdesk.txt".
#define PDK_MENU_CREDITS 0
#define PDK_MENU_WRITE 300
#define PDK_MENU_QUIT 302

#define PDK_BRIEF_FILE "Prepdesk.txt"  // the briefing file, in the program folder
#define PDK_NO_AIRCRAFT "untitled.acf"  // the aircraft name the start-up puts in before a choice

// ---- program (PDK_MAIN.cpp) ----------------------------------------------------------------

// The program's own start-up after the shell's: airports, aircraft, the weather source; the
// fatal alert when there is no weather at all.
void PDK_startup();
// Start-up after the window opened: the settings record's start, the airport database, the
// aircraft "untitled.acf", then the weather file or the simulator's preferences.
void PDK_start_briefing();
// The same with the settings record, the paragraphs and the entry state set to their start.
void PDK_reset();
// Loads the aircraft that veh[0].path names and derives the cruise speed from it; when the
// load fails the cruise speed stays. 1 when loaded.
int prep_plane();
// The aircraft just chosen with the selector: loaded, or a notice naming it and the aircraft
// before it kept. 1 when loaded.
int PDK_choose_plane(const string& old_name, const string& old_path);
// Concatenates a and b into the 500-character buffer out; a text of 500 characters or more
// raises the fatal "String too long!" and the result is cut to the buffer.
void C_plus_C(const char* a, const char* b, char* out);
// 1 when the chosen airports can be briefed (both exist and have a runway); else a notice.
int PDK_airports_ok();
// The Brief button: a briefing when the airports allow one.
void PDK_brief();
// Menu 300: the notice, then the briefing file with the briefing on the screen (composed first
// when none is there for the airports, altitude and aircraft chosen now).
void PDK_write_briefing();
// Writes the four paragraphs to the briefing file, replacing it; a notice when it fails.
// 1 when written.
int PDK_write_file();
// The system path of the briefing file.
string PDK_brief_path();

// ---- composer (PDK_brief.cpp) --------------------------------------------------------------

// Composes the four paragraphs from the chosen airports, the aircraft, the altitude and the
// weather. Airports that do not exist or have no runway compose nothing. The departure estimate
// follows the departure field's report time, or this computer's clock when it gives none.
void make_the_report();
// Appends the weather sentences of the place at (lat, lon) to *out: from the nearest report;
// without one, "there is no weather report near" the place when the file holds reports (or a
// report was read before in this run), else from the weather values held (the simulator's);
// flag 0 departure, 1 enroute, 2 destination.
void spit_a_field(float lat, float lon, string* out, int flag);
// Splits a time of day in seconds into whole hours and minutes.
void sec_to_hrs_min(float sec, int* hrs, int* min);
// The departure estimate, half an hour after a clock time written hhmm, as hhmm: 1853 gives
// 1923, 2345 gives 0015 (the next day).
int departure_hhmm(float hhmm);
// The time of day now on this computer's clock, zulu, written hhmm.
float PDK_utc_hhmm_now();
// The request's opening up to "planning a flight": the tail number and the aircraft's type with
// its article, each left out when not known ("Hello, I am planning a flight" without either).
string PDK_greeting();
// x rounded to the nearest multiple of s (halves away from zero).
float fltnear(float x, float s);
