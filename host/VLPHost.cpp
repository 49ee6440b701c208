// The plug-in host's loading, binding, start and shutdown of the manager library.
#include "host/VLPHost.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "host/VLCallbacks.h"
#include "host/VLDataRefs.h"
#include "host/VLDLLUtils.h"
#include "platform/sys_files.h"
#include "plugins/VLPluginGlue.h"

char gBuildInfoStringSim[256];
char gBuildInfoStringVLHM[256];

static void* vlhmDLL;
// Handed to the manager by address: it lives for the whole run.
static VLHMHooks vlhmHooks;
static void* widgetDLL;

// Joins folder and name in a 500-character buffer; empty (no library loaded) after the notice
// "String too long!" when the path does not fit. The ':' separators become the system's.
static std::string library_path(const char* folder, const char* name)
{
	char buf[500];
	if (!C_to_C(folder, buf)) return "";
	std::string joined = std::string(buf) + name;
	if (checklen(joined.c_str()) >= 500) return "";
	set_dir_chars(&joined);
	return joined;
}

// Where the outcomes of the libraries' checks are kept, beside the libraries; empty (nothing
// kept) when the path would not fit, which is no reason to stop.
static std::string checks_path(const char* folder)
{
	char buf[500];
	if (!C_to_C(folder, buf)) return "";
	std::string joined = std::string(buf) + "Resources:plugins:library checks.txt";
	if (joined.size() >= 500) return "";
	set_dir_chars(&joined);
	return joined;
}

// Loads a library only from an absolute path; a file that is there but does not load is
// named in "Error.out" with the loader's message. A missing file is silent. Each library is
// first loaded in a child process, once for each content of its file (size, time and checksum;
// the outcomes kept in checks), so a damaged copy that would crash the loader is refused
// instead, also one put in place of a good copy with its size and time kept.
static void* load_beside_program(const std::string& path, const std::string& checks)
{
	if (path.empty() || path[0] != '/') return nullptr;
	if (SYS_PathKind(path) == 0) return nullptr;
	std::string err;
	void* h = VLLoadDLLChecked(path.c_str(), checks, &err);
	if (!h) xer << "Plug-in library " << path << " could not be loaded: " << err << std::endl;
	return h;
}

template <class F> static void bind(F* slot, const char* name, std::string* missing)
{
	*slot = reinterpret_cast<F>(VLFindSymbol(vlhmDLL, name));
	if (!*slot) *missing += std::string(" ") + name;
}

// The fourteen entry points, looked up in this order; the missing ones named in one line.
static void bind_entries(const std::string& path)
{
	VLP_entry_table& e = vlp_entries;
	std::string missing;
	bind(&e.initialize, "VLHMInitializePlugins", &missing);
	bind(&e.shutdown, "VLHMShutdownPlugins", &missing);
	bind(&e.drawing, "VLHMDoDrawingHook", &missing);
	bind(&e.mouse, "VLHMMouseClickHook", &missing);
	bind(&e.key, "VLHMKeyPressHook", &missing);
	bind(&e.event, "VLHMEventHook", &missing);
	bind(&e.camera, "VLHMCameraHook", &missing);
	bind(&e.register_accessor, "VLHMRegisterDataAccessor", &missing);
	bind(&e.unregister_accessor, "VLHMUnregisterDataAccessor", &missing);
	bind(&e.menu, "VLHMMenuHook", &missing);
	bind(&e.check_menu, "VLHMCheckMenuHook", &missing);
	bind(&e.menu_enabled, "VLHMMenuItemEnabled", &missing);
	bind(&e.planes, "VLHMGetNumberPlanesToHandle", &missing);
	bind(&e.plane_name, "VLHMUpdatePlaneNameAndPath", &missing);
	if (!missing.empty())
		xer << "Plug-in library " << path << " lacks the entry points:" << missing << std::endl;
}

// "Mmm dd yyyy hh:mm:ss": the compiler's date (day blank-padded) and time.
static void write_build_stamp()
{
	std::snprintf(gBuildInfoStringSim, sizeof(gBuildInfoStringSim), "%s %s", __DATE__, __TIME__);
}

void VLHOST_start(char* folder)
{
	plg.disable_draw_cockpit_object = 0;
	plg.disable_twosided_fuselage = 0;
	write_build_stamp();
	if (!folder) return;
	std::string path = library_path(folder, "Resources:plugins:VLHM.so");
	std::string checks = checks_path(folder);
	vlhmDLL = load_beside_program(path, checks);
	if (vlhmDLL) {
		bind_entries(path);
		widgetDLL = load_beside_program(library_path(folder, "Resources:plugins:VLWidgets.so"), checks);
	}
	if (!vlp_entries.initialize) return;
	VLHOST_fill_table(&vlhmHooks);
	RegisterDataAccessors(vlp_entries.register_accessor);
	vlp_entries.initialize(folder, &vlhmHooks);
}

void VLHOST_shutdown()
{
	if (vlp_entries.shutdown) vlp_entries.shutdown();
	VLUnloadDLL(vlhmDLL);
	vlhmDLL = nullptr;
	vlp_entries = VLP_entry_table{};
	// Nothing is handed out again until a manager is started anew.
	vlhmHooks = VLHMHooks{};
}

const VLHMHooks* VLHOST_table() { return &vlhmHooks; }
void* VLHOST_manager_handle() { return vlhmDLL; }
void* VLHOST_widget_handle() { return widgetDLL; }
