// The operation flags window (window 15): one column of check boxes. The window only sets
// the flags; the flight start, the flight check, the overlay and the logs read them.
#include "windows/WIN_WRN.h"

#include "framework/hl_types.h"
#include "framework/stg_struct.h"
#include "graphics/HL_BTN.h"
#include "windows/WIN_LABEL.h"

void manage_wrn()
{
	BTN_fillwin(1, 19);
	struct row {
		int* flag;
		int text;
		int gap_before;  // an empty line above the box
	};
	const row rows[11] = {
	    {&stg.start_ramp, 515, 0},    {&stg.start_running, 197, 0}, {&stg.warn_oV, 202, 1},
	    {&stg.warn_oG, 203, 0},       {&stg.warn_oVfe, 204, 0},     {&stg.warn_oVle, 205, 0},
	    {&stg.reset_on_crash, 511, 0}, {&stg.warn_text, 516, 1},    {&stg.warn_frame, 206, 0},
	    {&mnw.track_net, 514, 1},     {&mnw.track_cpu, 998, 0}};
	float y = mnw.win_dy - 29.0f;
	for (const row& r : rows) {
		y -= r.gap_before ? 40.0f : 20.0f;
		BTN_bool(26, y, r.flag, WIN_one_line(stl.text[r.text]), 0);
	}
}
