/* An example plug-in manager for Volarin. Built as a shared library; "scripts/run volarin
   --example-plugin" puts it into the simulator's plug-ins folder as "VLHM.so".

   It shows the three ways a plug-in works with the simulator:
   - the simulator calls its entry points (start, drawing phases, keys, menus, shutdown);
   - it calls back through the host table it is handed at start;
   - it reads the simulator's state through data references, kept here by name.

   What it does: a menu "Example" with a ticked item that shows an overlay (a dark box with
   the time, the camera's latitude, longitude and elevation and the airspeed), an item that
   speaks, an item that sets the GPS destination to the nearest airport, and an item that
   restarts the flight. It also draws the user's aircraft a second time 50 m ahead of itself,
   takes the F8 key for itself, and writes a line to "Error.out" at start and at the end. */
#include <GL/gl.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "plugins/VLHM_public.h"

#define EXPORT __attribute__((visibility("default")))

static VLHMHooks* host; /* the simulator's callbacks, valid for the whole run */

/* ---- data references, kept by name as the simulator registers them */

typedef struct {
	const char* name;
	VLHMGetFloat_f get_float;
	VLHMGetDouble_f get_double;
	void* ctx;
} reference;

static reference refs[] = {
    {"sim/flightmodel/position/indicated_airspeed", NULL, NULL, NULL},
    {"sim/flightmodel/position/local_x", NULL, NULL, NULL},
    {"sim/flightmodel/position/local_y", NULL, NULL, NULL},
    {"sim/flightmodel/position/local_z", NULL, NULL, NULL},
    {"sim/flightmodel/position/theta", NULL, NULL, NULL},
    {"sim/flightmodel/position/phi", NULL, NULL, NULL},
    {"sim/flightmodel/position/psi", NULL, NULL, NULL},
    {"sim/flightmodel/position/latitude", NULL, NULL, NULL},
    {"sim/flightmodel/position/longitude", NULL, NULL, NULL},
};
enum { AIRSPEED, LOCAL_X, LOCAL_Y, LOCAL_Z, THETA, PHI, PSI, LATITUDE, LONGITUDE, REF_COUNT };

/* Each reference's value now, 0 until the simulator has registered it. */
static double value_of(int r)
{
	if (refs[r].get_double) return refs[r].get_double(refs[r].ctx);
	if (refs[r].get_float) return refs[r].get_float(refs[r].ctx);
	return 0.0;
}

EXPORT void VLHMRegisterDataAccessor(const char* name, int kinds, int writable, VLHMGetInt_f gi,
                                     VLHMSetInt_f si, VLHMGetFloat_f gf, VLHMSetFloat_f sf,
                                     VLHMGetDouble_f gd, VLHMSetDouble_f sd, VLHMGetIntArray_f gvi,
                                     VLHMSetIntArray_f svi, VLHMGetFloatArray_f gvf,
                                     VLHMSetFloatArray_f svf, VLHMGetData_f gb, VLHMSetData_f sb,
                                     void* read_ctx, void* write_ctx)
{
	(void)kinds, (void)writable, (void)gi, (void)si, (void)sf, (void)sd, (void)gvi, (void)svi;
	(void)gvf, (void)svf, (void)gb, (void)sb, (void)write_ctx;
	for (int r = 0; r < REF_COUNT; r++)
		if (strcmp(refs[r].name, name) == 0) {
			refs[r].get_float = gf;
			refs[r].get_double = gd;
			refs[r].ctx = read_ctx;
		}
}
EXPORT void VLHMUnregisterDataAccessor(void) {}

/* ---- the menu */

static int menu = -1;
static int code_overlay, code_speak, code_gps, code_restart;
static int overlay_on = 0;

EXPORT void VLHMInitializePlugins(char* folder, VLHMHooks* hooks)
{
	(void)folder;
	host = hooks;
	host->VLHMDebugString_f("Example plug-in: started\n");
	menu = host->VLHMCreateMenu_f(0, 0, "Example");
	if (menu < 0) return;
	code_overlay = host->VLHMAppendMenu_f(menu, 0, "Show the overlay", 1);
	code_speak = host->VLHMAppendMenu_f(menu, 1, "Say hello", 1);
	code_gps = host->VLHMAppendMenu_f(menu, 2, "GPS to the nearest airport", 1);
	code_restart = host->VLHMAppendMenu_f(menu, 3, "Restart the flight", 1);
}

EXPORT void VLHMShutdownPlugins(void)
{
	if (host) host->VLHMDebugString_f("Example plug-in: ended\n");
}

/* The nearest airport becomes plan entry 0 and the GPS destination. */
static void gps_to_nearest_airport(void)
{
	float lat = (float)value_of(LATITUDE), lon = (float)value_of(LONGITUDE);
	int airport = host->VLHMFindNavAid_f(NULL, NULL, &lat, &lon, NULL, 1);
	if (airport == -1) return;
	host->VLHMSetFMSEntryInfo_f(0, airport, 0);
	host->VLHMSetDestinationFMSEntry_f(0);
}

/* 0: the item was ours and is done; 1: the simulator's. */
EXPORT int VLHMMenuHook(int code)
{
	if (menu < 0) return 1;
	if (code == code_overlay) overlay_on = !overlay_on;
	else if (code == code_speak) host->VLHMSpeakString_f("Hello from the example plug-in");
	else if (code == code_gps) gps_to_nearest_airport();
	else if (code == code_restart) host->VLHMReinitFlight_f(608, 601); /* the chosen runway */
	else return 1;
	return 0;
}

EXPORT int VLHMCheckMenuHook(int m, int item, int* state)
{
	if (m != menu || item != 0) return 1;
	*state = overlay_on; /* a tick while the overlay shows */
	return 0;
}

EXPORT int VLHMMenuItemEnabled(int m, int item)
{
	(void)m, (void)item;
	return 1;
}

/* ---- drawing */

static void draw_overlay(void)
{
	float white[3] = {1, 1, 1};
	char line[128];
	float x, y, z, the, psi, phi, zoom;
	double lat, lon, ele;
	host->VLHMReadCameraPosition_f(&x, &y, &z, &the, &psi, &phi, &zoom);
	host->VLHMLocalToWorld_f(x, y, z, &lat, &lon, &ele);
	host->VLHMDrawTranslucentDarkBox_f(10, 740, 330, 660);
	snprintf(line, sizeof(line), "time %.1f s", host->VLHMGetElapsedTime_f());
	host->VLHMDrawString_f(white, 20, 720, line, NULL, 0);
	snprintf(line, sizeof(line), "camera %.4f %.4f %.0f m", lat, lon, ele);
	host->VLHMDrawString_f(white, 20, 700, line, NULL, 0);
	snprintf(line, sizeof(line), "airspeed %.0f kt", value_of(AIRSPEED));
	host->VLHMDrawString_f(white, 20, 680, line, NULL, 0);
}

/* The user's aircraft once more, 50 m ahead along its heading. OpenGL only places it: the
   model is drawn whole (flag 1) at the origin of the frame set up here. With flag 0 the
   simulator would draw it as a distant aircraft, its lights only. */
static void draw_aircraft_ahead(void)
{
	float the = (float)value_of(THETA), phi = (float)value_of(PHI), psi = (float)value_of(PSI);
	float heading = psi * 3.14159265f / 180.0f;
	float x = (float)value_of(LOCAL_X) + 50.0f * sinf(heading);
	float y = (float)value_of(LOCAL_Y);
	float z = (float)value_of(LOCAL_Z) - 50.0f * cosf(heading);
	/* Gear down, everything else at the host's defaults: only the first two fields are filled. */
	VLHMPlaneDrawState_t state = {.structSize = 8, .gearPosition = 1.0f};
	glMatrixMode(GL_MODELVIEW);
	glPushMatrix();
	glTranslatef(x, y, z);
	glRotatef(-psi, 0, 1, 0);
	glRotatef(the, 1, 0, 0);
	glRotatef(-phi, 0, 0, 1);
	host->VLHMDrawPlane_f(0, x, y, z, the, phi, psi, 1, &state);
	glMatrixMode(GL_MODELVIEW);
	glPopMatrix();
}

EXPORT int VLHMDoDrawingHook(int phase)
{
	if (!host) return 1;
	if (phase == 11) draw_aircraft_ahead();
	if (phase == 18 && overlay_on) draw_overlay();
	return 1; /* the simulator's own stages are drawn too */
}

/* ---- the other entry points: the simulator goes on as usual */

EXPORT int VLHMKeyPressHook(int32_t msg, int32_t key, int32_t data)
{
	(void)data;
	if (key != 119) return 1; /* 119: F8 */
	if (msg == 256) overlay_on = !overlay_on;
	return 0;
}
EXPORT int VLHMMouseClickHook(int x, int y, int state)
{
	(void)x, (void)y, (void)state;
	return 1;
}
EXPORT int VLHMEventHook(int code, float time, float value, int32_t i1, int32_t i2)
{
	(void)code, (void)time, (void)value, (void)i1, (void)i2;
	return 1;
}
EXPORT int VLHMCameraHook(float* x, float* y, float* z, float* the, float* psi, float* phi,
                          float* zoom)
{
	(void)x, (void)y, (void)z, (void)the, (void)psi, (void)phi, (void)zoom;
	return 1;
}
EXPORT int VLHMGetNumberPlanesToHandle(int count, int flag)
{
	(void)flag;
	return count;
}
EXPORT void VLHMUpdatePlaneNameAndPath(int slot, char* name, char* path)
{
	(void)slot, (void)name, (void)path;
}
