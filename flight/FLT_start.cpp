// The flight model's memory made new for each flight.
#include "flight/FLT_start.h"

#include "flight/AUTOPILOT.h"
#include "flight/FLTGEAR.h"
#include "flight/FLTSTAGE.h"
#include "flight/FLTUTIL.h"
#include "flight/RADIOS.h"

void FLT_reset_for_new_flight()
{
	FLTUTIL_reset_air();
	GEAR_reset_gains();
	LINES_reset();
	AP_reset_state();
	RADIO_reset();
}
