// The plug-in hooks. Each is one test of a bound address and one call, with no allocation:
// they run many times per frame.
#include "plugins/VLPluginGlue.h"

#include <algorithm>
#include <cstdint>

#include "framework/hl_types.h"
#include "platform/sys_events.h"

VLP_entry_table vlp_entries;

static void (*host_start)(char*);
static void (*host_shutdown)();

// 1 while a plug-in holds the mouse: it took a press, and no button event has reached the
// manager since. Main thread only.
static int hasMouse;

void VLP_install_host(void (*start)(char*), void (*shutdown)())
{
	host_start = start;
	host_shutdown = shutdown;
}

void VLPInitializePlugins(char* app_folder)
{
	hasMouse = 0;
	if (host_start) host_start(app_folder);
}

void VLPShutdownPlugins()
{
	if (host_shutdown) host_shutdown();
	vlp_entries = VLP_entry_table{};  // whatever the host left, no hook calls into it again
	hasMouse = 0;
}

static int setting_window_open() { return mnw.top_win != 0; }

// Any non-zero answer counts as 1.
static int as_flag(int answer) { return answer != 0; }

int VLPKeyPressHook(long uMsg, long wparam, long lparam)
{
	if (!vlp_entries.key || setting_window_open()) return 1;
	// The manager's interface numbers a key going down 256 and coming up 257; the window
	// procedure hands over its own message codes.
	long msg = uMsg == SYS_MSG_KEYDOWN ? 256 : uMsg == SYS_MSG_KEYUP ? 257 : uMsg;
	return as_flag(vlp_entries.key((int32_t)msg, (int32_t)wparam, (int32_t)lparam));
}

// 1 when (x, y) lies in the box of the open menu's named items.
static int in_open_menu_box(int x, int y)
{
	int m = mnw.menu_up;
	if (m < 0 || m >= MENU_MAX) return 0;
	int left = 9999, bottom = 9999, right = 0, top = 0;
	const auto& names = stl.item_name[m];
	int n = std::min((int)names.size(), ITEM_MAX);
	for (int i = 0; i < n; i++) {
		if (names[i].empty()) continue;
		left = std::min(left, (int)mnw.itemx1[m][i]);
		right = std::max(right, (int)mnw.itemx2[m][i]);
		bottom = std::min(bottom, (int)mnw.itemy1[m][i]);
		top = std::max(top, (int)mnw.itemy2[m][i]);
	}
	return left <= x && x <= right && bottom <= y && y <= top;
}

int VLPMouseClickHook(int x, int y, int state)
{
	if (!vlp_entries.mouse || setting_window_open()) return 1;
	float line = mnw.y_off + 750.0f;
	if ((float)y > line) {
		if (!hasMouse) return 1;  // the simulator's menu bar
		y = (int)line;            // the holder keeps the events, pinned to the strip's edge
	}
	if (in_open_menu_box(x, y)) return 1;
	int answer = as_flag(vlp_entries.mouse(x, y, state));
	hasMouse = state != 0 ? !answer : 0;
	return answer;
}

int VLPMenuItemEnabled(int menu, int item)
{
	return vlp_entries.menu_enabled ? as_flag(vlp_entries.menu_enabled(menu, item)) : 1;
}

int VLPCheckMenu(int menu, int item, int* state)
{
	return vlp_entries.check_menu ? as_flag(vlp_entries.check_menu(menu, item, state)) : 1;
}

int VLPHandleMenu(int code)
{
	return vlp_entries.menu ? as_flag(vlp_entries.menu(code)) : 1;
}

void VLPUpdatePlaneNameAndPath(int p, char* name, char* path)
{
	if (vlp_entries.plane_name) vlp_entries.plane_name(p, name, path);
}

int VLPEventHook(int code, float time, float value, long i1, long i2)
{
	if (!vlp_entries.event) return 1;
	return vlp_entries.event(code, time, value, (int32_t)i1, (int32_t)i2);
}

int VLPGetNumberPlanesToHandle(int count, int flag)
{
	// The answer bounds loops over the ten aircraft records: held within 1 and the count.
	int limit = std::clamp(count, 1, 10);
	VLHMGetNumberPlanesToHandle_f f = vlp_entries.planes;  // read once: a worker may ask
	if (!f) return count;
	return std::clamp(f(count, flag), 1, limit);
}

int VLPDoDrawingHook(int phase)
{
	if (!vlp_entries.drawing || setting_window_open()) return 1;
	return as_flag(vlp_entries.drawing(phase));
}

int VLPDrawsStages() { return vlp_entries.drawing != nullptr; }

int VLPCameraHook(float* x, float* y, float* z, float* the, float* psi, float* phi, float* zoom)
{
	return vlp_entries.camera ? as_flag(vlp_entries.camera(x, y, z, the, psi, phi, zoom)) : 1;
}
