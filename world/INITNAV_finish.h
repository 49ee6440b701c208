// The region finishing task of a region load (worker pool): hangars, towers and navaid objects
// into the custom object list, and on the Earth the fire site and the boats.
#pragma once

// code: the load's shift code (1 full reload). Returns 1.
int MP_finish_planet(int code);

// The first navaid the object pass considers: on the Earth the six ships' navaids at the head
// of the list move with their ships and get no fixed object.
int FINISH_first_navaid();
