// Stand-ins for the routines of the panel, the flight model, the serial console, the program
// and the shell that the device modules call. Weak, so a real one linked in takes over.
#include "devices_support.h"

#include <algorithm>

#include "devices/HL_JOY.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"

static std::vector<recorded_alert> alerts;
static std::vector<std::string> calls;

static void DEV_alert_hook(int, const string lines[4], int type, const char*, int)
{
	alerts.push_back({{lines[0], lines[1], lines[2], lines[3]}, type});
	if (type == 17) throw fatal_alert_thrown{lines[0]};
}

std::vector<recorded_alert>& DEV_alerts()
{
	ALERT_SetTestHook(DEV_alert_hook);
	return alerts;
}

std::vector<std::string>& DEV_calls()
{
	return calls;
}

static void DEV_call(const std::string& name, double a, double b)
{
	char buf[128];
	snprintf(buf, sizeof(buf), "%s(%g,%g)", name.c_str(), a, b);
	calls.push_back(buf);
}

#define WEAK __attribute__((weak))

WEAK void MACIBM_showinit(string) {}
WEAK void update_hardware_out() {}
WEAK void APPLICATION_handlekey(int kind, int code) { DEV_call("key", kind, code); }
WEAK void APPLICATION_handlemenu(int code) { DEV_call("menu", code, 0); }

// The levers and panel controls the joysticks act on, recorded or set directly here.
static void dev_dashbool(int kind, int index) { DEV_call("dash", kind, index); }
static void dev_trims(int command, int held) { DEV_call("trim", command, held); }
static void dev_rocket(int, int kind, float duration) { DEV_call("rocket", kind, duration); }
static void dev_thro(int e, float ratio) { flt[0].CONT_thro_ref[e] = std::clamp(ratio, 0.0f, 1.0f); }
static void dev_prop(int e, float v) { flt[0].CONT_prop_rsc[e] = std::clamp(v, veh[0].RSC_mingreen_PROP, veh[0].RSC_redline_PROP); }
static void dev_mixt(int e, float v) { flt[0].CONT_mixt[e] = std::clamp(v, 0.0f, 1.0f); }
static const int dev_joy_calls_set = (joy_calls = {dev_thro, dev_prop, dev_mixt, dev_trims, dev_rocket, dev_dashbool}, 1);

// The window manager the serial console opens and closes windows through.
WEAK void MACIBM_startwind(int window, std::string) { DEV_call("startwind", window, 0); }
