// The world work of every frame (WORLD_math_all_cases, declared in INTEG_acf.h): rendering
// check, clock and date, sound, joysticks, weather, air, the vessels, flight-path recording and
// data output.
#pragma once
#include <ctime>

// The time of day and day of the year from a broken-down local time of the computer, and the
// UTC time from the computer's offset and the aircraft's longitude.
void WORLD_clock_from(const std::tm& local);
// The computer's clock when it is chosen, and the day of the year stepped at midnight.
void WORLD_clock_and_date();
// Starts or stops the continuous sounds with the sound switch, the pause and the windows, and
// keeps them current while the flight runs.
void WORLD_sound_upkeep();
// Five times a second, while live, running, and no window open (unless a master-machine peer
// is set), stores the user's aircraft in the flight record.
void WORLD_record_path();
// Forgets the previous local time and sound state, as at program start (tests).
void WORLD_work_reset();
