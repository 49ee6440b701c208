// Glass displays and tape instruments: the instrument spec files of the user's aircraft.
#pragma once

void init_tapes_specs();  // reads the spec files of the loaded aircraft (its folder first)
