// Air traffic control of the user's aircraft: phrases, the menu, controller answers, the filed
// flight's phases, ATIS and other traffic, approach vectoring and the landing signal officer.
// Every transmission is handed to SPEECH_speakstring(text, 1). Main thread only.
#pragma once
#include <string>

// ---------------------------------------------------------------- phrases (ATC_PHRASE.cpp)
// Each builder appends to the text it is given; numbers are digits separated by blanks.

// Sets out to the spoken word of a digit or an upper-case letter; anything else leaves it.
void get_phonetic(char ch, std::string* out);
// Begins a call: ours sets out to our call-sign word and spelled tail, else a random tail is
// appended; each spelled character is followed by a blank.
void start_command_string(std::string* out, int ours);
// Appends "1 2 1 point 9 0" for (121, 90).
void app_freq(std::string* out, int mhz, int hundredths);
// Appends a random frequency, 118.00 to 134.95 MHz in steps of 0.05.
void app_rand_freq(std::string* out);
// Appends a random transponder code as four spoken octal digits (never a reserved code).
void app_squawk(std::string* out);
// Appends a heading wrapped into 1 to 360 and rounded to a multiple of step, as three digits.
void app_heading_string(std::string* out, int heading, int step);
// Appends "altimeter 2992" or, with metric pressures, "area QNH 1013".
void app_altimeter_string(std::string* out, float inhg);
// Appends the wind phrase: calm, light and variable, or direction and speed with variation and gust.
void app_wind_string(std::string* out, int dir, int speed, int variation, int gust);
// Appends "runway " and the active runway end of airport apt.
void app_current_rway_string(std::string* out, int apt, int use_live_weather);
// Chooses the active runway end of airport apt: into the wind, or the one an ILS serves while
// the wind along the ILS's course is at most ATC_ILS_MAX_TAILWIND_KTS from behind (the ILS
// best aligned with the wind is the one tried; beyond that tailwind ils_found is 0 and the end
// into the wind is chosen as without an ILS).
#define ATC_ILS_MAX_TAILWIND_KTS 10.0
void get_active_rway(int apt, int* rwy_idx, int* dir, int* ils_found, int* ils_nav, int use_live_weather);
// Appends a random traffic aircraft type fitting the altitude.
void app_rand_plane(std::string* out, float altitude_ft);
// Appends "turn left heading " or "turn right heading " and the magnetic heading h.
void app_turn_string(std::string* out, int h, int step);
// True bearing (degrees) and horizontal distance (metres) from the user's aircraft to a local point.
float ATC_bearing_true(double x, double z);
double ATC_distance_mtr(double x, double z);
// Local position of the centre of airport apt's first runway at its elevation; false when the
// airport has no runway.
bool ATC_apt_xyz(int apt, double* x, double* y, double* z);
// Sea-level pressure, inches of mercury.
float ATC_sea_level_inhg();
// A rounded to a multiple of step, halves away from zero; a held within ten million first.
int ATC_round_to(double a, int step);
// Whether the filed plan names a cruise altitude (a new flight's plan has none, 0 ft).
bool ATC_cruise_filed();
// The whole number of v toward zero, held within ten million (nothing the controllers say is
// larger), 0 for no number: values from airport files and far positions convert safely.
int ATC_int(double v);
// An angle in degrees brought into -180 to 180; 0 for no number.
double ATC_wrap180(double a);
// The name of airport apt, empty when the index lies outside the database.
std::string ATC_apt_name(int apt);

// ---------------------------------------------------------------- menu (ATC_MENU.cpp)

// Draws the ATC menu (select 0) or acts on its highlighted item (select 1).
void plot_atc_options(int select);
// Whether airport index belongs on the current list page (1 to 4).
int use_apt(int index);

// ---------------------------------------------------------------- answers (ATC_RESPOND.cpp)

// The controller answers one request text ("request VEC<name>", "WIN", ...).
void controller_respond(std::string request);
// Lets the next approach answer speak at once.
void ATC_reset_vectoring_timer();

// ---------------------------------------------------------------- phases and other speakers (ATC_PLAN.cpp)

// Advances the filed flight's phases: checkin 0 once a second, 1 for the pilot's check-in.
void handle_plan(int checkin);
// Speaks the weather broadcast of airport apt.
void get_ATIS(int apt);
// Fills the frequency with a call to other traffic; 1 when it just gave us a traffic vector.
int make_random_call(int allow_ours, int allow_freq_change);
// The landing signal officer's call of a carrier approach, every 5 seconds.
void LSO_respond();
// Forgets the timers of the en-route calls and of the vectoring (a new run of the tests).
void ATC_reset_timers();
