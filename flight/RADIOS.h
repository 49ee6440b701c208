// Radio reception of the user's aircraft: marker beacons, the NAV, ADF and DME receivers and
// the GPS, each frame into the avionics record `nav` that the instruments and the autopilot
// read. Receivers: 0 NAV1, 1 NAV2, 2 ADF1, 3 ADF2, 4 GPS, 5 DME.
#pragma once

// One frame of reception: markers, receiver reset, station search, GPS, bearings, DME.
void RADIO_reception();

// Searches the stations of receiver w (0, 1 or 5) and, for 0 and 1, moves the deviations.
void handle_nav(int w);

// Searches the stations of ADF receiver w (2 or 3).
void handle_adf(int w);

// 1 when the GPS has a destination to give guidance to: a station, fix or airport (with a
// runway) within its list, or a flight-plan point that is not empty; 0 otherwise (after a
// start that emptied the plan the destination came from, say).
int RADIO_gps_has_destination();

// Forgets the remembered DME distances, GPS course reset and approach state (a new flight, tests).
void RADIO_reset();
