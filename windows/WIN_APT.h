// The airport (window 2), date and time (window 5) and quick-flight (window 9) windows, and
// the shared body whose weather section also fills the weather window's first tab.
#pragma once
#include <string>

// The airport window: the airport list, its buttons and the chosen airport's picture.
void manage_apt();
// The date and time window: clock, calendar, time zone and the computer-clock switches.
void manage_tim();
// The quick-flight window: start-up switch, clock, weather, airport and the aircraft preview.
void manage_qfl();
// The shared body; mode is the window (2, 4 weather first tab, 5 or 9) and picks the sections.
void util_atm_apt_tim(int mode);
// Airport apt with all its runways fitted into (x1, y1)-(x2, y2); nothing without runways.
void util_any_apt_plot(int apt, float x1, float y1, float x2, float y2);

// Hour (0..24) and minute (0..60) of a time of day in seconds.
void APT_hour_minute(float seconds, int* hour, int* minute);
// Month index (0..12, 12 the next January) and day of month of a day of the year (0..365).
void APT_month_day(int day_of_year, int* month, int* day);
// The time zone of a longitude: degrees / 15 rounded to the nearest hour, halves away from 0.
int APT_zone(double lon);
// Universal time of a local time, the offset hours and the longitude, held in 0..86400.
float APT_zulu(float locl_time, float offset_hours, double lon);
// "07:05" for a time of day in seconds.
std::string APT_clock_text(float seconds);
// Visibility in nautical miles written with one decimal and no leading zero (".5", "12.3").
std::string APT_vis_text(float vis_nm);
// The language text describing a visibility in nautical miles (217 to 224).
int APT_vis_word(float vis_nm);
// The language text describing a ratio, first the strongest of five (225 rain, 230 gusts).
int APT_ratio_word(float ratio, int first);
// The language text describing the weather's change rate (235 to 239).
int APT_change_word(float rate);
// Cloud layer i after its fields were edited, heights in feet: the type list's change lowers
// rain and storms, a new top pulls the base along, a new height above the airport (elev_ft)
// moves the base. Tops and bases are stored only when they moved.
void APT_cloud_layer_edit(int i, float top_ft, float base_ft, float above_ft, float elev_ft,
                          int type_changed, int top_changed, int above_changed);
// Rain and storms after one of their sliders moved: storms never exceed the rain.
void APT_rain_storm(int rain_moved, int storm_moved);
// Elevation of the chosen start airport in feet; 0 when the airport list has no such entry.
float APT_airport_elev_ft();
