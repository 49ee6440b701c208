// The harness world with recording program hooks for the flight-start tests.
#define FH_OWN_PROGRAM_HOOKS
#include "plugins/VLPluginGlue.h"
#include "tests/flight/support/flight_harness.cpp"

#include "tests/control/support/place_support.h"

#include "framework/hl_alert.h"

namespace ps {

std::vector<std::string> calls;
std::vector<std::string> alert_lines;

static void alert_hook(int, const string lines[4], int type, const char*, int)
{
	alert_lines.push_back(lines[0]);
	if (type == 17) throw Fatal{lines[0]};
}

void reset()
{
	fh::reset_world(0);
	fh::make_airliner(&veh[0]);
	vec_apt.clear();
	calls.clear();
	alert_lines.clear();
	ALERT_SetTestHook(alert_hook);
}

int add_airport(const char* id, float lat, float lon, float psi_true, float len, float h, int type)
{
	vec_apt_struct a = zero_apt;
	snprintf(a.apt_id, sizeof a.apt_id, "%s", id);
	a.apt_type = type;
	a.h = h;
	vec_rwy_struct r = zero_rwy;
	r.lat = lat;
	r.lon = lon;
	r.psi_true = psi_true;
	r.len = len;
	a.rwy.push_back(r);
	vec_apt.push_back(a);
	return (int)vec_apt.size() - 1;
}

}  // namespace ps

// The start's view command is recorded as it reaches the program's menu hook.
extern void (*control_menu_spy)(int code);
static const int menu_spy_set =
    (control_menu_spy = [](int code) { ps::calls.push_back("menu " + std::to_string(code)); }, 0);

// The start's events, recorded by a scripted plug-in manager entry point.
static int record_event(int code, float, float, int32_t, int32_t)
{
	ps::calls.push_back("event " + std::to_string(code));
	return 1;
}
static const int event_bound = (vlp_entries.event = record_event, 1);
