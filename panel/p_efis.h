// Glass display elements: the panel loop draws each element slot through update_EFIS_element.
#pragma once

// Airspeed the airspeed tape shows: knots, or miles per hour when the aircraft's ASI is not in knots.
float EFIS_shown_airspeed();
// Arrival time at the GPS waypoint at the present speed, wrapped past midnight.
void EFIS_arrival(int* hours, int* minutes);
// Gear and flap pictures dark again until their next movement (tests, aircraft load).
void EFIS_reset_memory();
