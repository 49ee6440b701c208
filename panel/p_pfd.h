// Primary flight display: the laws behind its needle, readouts and data boxes, for tests.
#pragma once
#include <string>

float PFD_vs_angle(float fpm);          // vertical speed needle deflection, degrees
float PFD_course_shown(float course);   // a course brought into 1..360 (0 shows 360)
int PFD_turn_degrees(float roll_ind);   // degrees of the turn trend arc, signed
float PFD_range_nm();                   // map range of the range step, nautical miles
std::string PFD_dme_time_text(float minutes);  // DME time as h:mm:ss
float PFD_char_width();                 // width of one character of the text sheet, screen units
float PFD_brightness();                 // the display's own brightness
void PFD_reset_memory();                // brightness from the panel, selection times 0 (tests)
