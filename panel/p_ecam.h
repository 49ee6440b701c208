// Systems display pages: the laws behind the FUEL and HYD pages, for tests.
#pragma once
#include <string>

// Value text of exactly `digits` integer places and `decimals` after the point; a value too
// large for its places shows all nines.
std::string ECAM_value_text(float value, int digits, int decimals);
// Which of the two hydraulic pumps run, from the engines' N1 and kind.
void ECAM_pumps(bool run[2]);
// The rotorcraft display's warning line, spoken every 2 s, or its page (powered callers only).
void ECAM_rotor_page();
