// The combined radio heads light an indicator for each of their six radios; the table's walk of
// handle states stops at 11, so the indicators of COM2, ADF1 and ADF2 (states 12 to 15 as
// drawn) are added here.
#include "panel/old_atlas_radio.h"

#include "panel/old_atlas.h"

void OLD_atlas_radio(void (*put)(int, int, float, float, float, float, int, int))
{
	for (int st = 12; st <= 15; st++) {
		old_handle h;
		if (!OLD_handle_rect(231, st, &h)) continue;
		put(OLD_AT_NEAREST, OLD_ART_HANDLE, h.s - h.ds, h.s + h.ds, h.t - h.dt, h.t + h.dt, 231, st);
	}
}
