/* The plug-in manager interface: the entry points a manager library exports, by name and
   type. Plain C, so that manager authors can include it as it stands; the simulator includes
   it too. Every int answer follows one rule: non-zero, the simulator goes on as usual; 0, a
   plug-in took the event (or suppresses the drawing stage that follows). */
#ifndef VLHM_PUBLIC_H
#define VLHM_PUBLIC_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif


/* The aircraft drawing state a plug-in passes to VLDrawPlane (44 bytes). */
typedef struct VLHMPlaneDrawState_t {
	int32_t structSize; /* bytes of the record the caller filled */
	float gearPosition;
	float flapRatio;
	float spoilerRatio;
	float speedBrakeRatio;
	float slatRatio;
	float wingSweep;
	float thrust;
	float yolkPitch;
	float yolkHeading;
	float yolkRoll;
} VLHMPlaneDrawState_t;

/* Buffers the host writes text into hold this many bytes: paths and aircraft names, navaid
   names, navaid and plan identifiers. */
#define VLHM_PATH_BUFFER 500
#define VLHM_NAME_BUFFER 256
#define VLHM_ID_BUFFER 32

/* The host's callbacks, handed to "VLHMInitializePlugins" and valid for the whole run.
   version is 2; structSize is the real size of the record: 8 bytes of header and 51 function
   addresses, slot n (1 to 51) at byte 8n on a 64-bit build. No slot is null. */
typedef struct VLHMHooks {
	int32_t version;
	int32_t structSize;
	void (*VLHMGetScreenSize_f)(int* w, int* h);
	void (*VLHMGetMouseLocation_f)(int* x, int* y, int into_menu_bar);
	void (*VLHMSetGraphicsState_f)(int fog, int tex_units, int lighting, int alpha_test,
	                               int blend, int depth_test, int depth_write);
	void (*VLHMBindTexture2d_f)(int id, int unit);
	void (*VLHMGenerateTextureIDs_f)(int* ids, int count);
	int (*VLHMGetTexture_f)(int kind);
	void (*VLHMWorldToLocal_f)(double lat, double lon, double ele, double* x, double* y, double* z);
	void (*VLHMLocalToWorld_f)(double x, double y, double z, double* lat, double* lon, double* ele);
	void (*VLHMDrawTranslucentDarkBox_f)(int l, int t, int r, int b);
	void (*VLHMDrawString_f)(float* rgb, int x, int y, char* text, int* wrap, int font);
	void (*VLHMDrawNumber_f)(float* rgb, int x, int y, double v, int digits, int decimals,
	                         int show_sign, int font);
	void (*VLHMGetFontDimensions_f)(int font, int* w, int* h, int* digits_only);
	float (*VLHMGetElapsedTime_f)(void);
	void (*VLHMReadCameraPosition_f)(float* x, float* y, float* z, float* the, float* psi,
	                                 float* phi, float* zoom);
	void (*VLHMDrawPlane_f)(int32_t plane, float x, float y, float z, float the, float phi,
	                        float psi, int full, VLHMPlaneDrawState_t* state);
	void (*VLHMLoadPlane_f)(int plane, const char* path, const char* name);
	void (*VLHMGetPlaneName_f)(int plane, char* path, char* name);
	int (*VLHMCountPlanes_f)(void);
	void (*VLHMLoadAirport_f)(const char* id);
	void (*VLHMSimulateKeyPress_f)(int kind, int key);
	void (*VLHMSpeakString_f)(char* text);
	void (*VLHMCommandKeyStroke_f)(int command);
	void (*VLHMCommandButtonPress_f)(int* commands, int release, int continuous);
	void (*VLHMGetSystemPath_f)(char* buf);
	void (*VLHMGetPrefsPath_f)(char* buf);
	void (*VLHMGetVersions_f)(int* sim, int* vlhm);
	int (*VLHMGetLanguage_f)(void);
	void (*VLHMDebugString_f)(const char* text);
	int (*VLHMCreateMenu_f)(int parent_menu, int parent_item, const char* title);
	int (*VLHMAppendMenu_f)(int menu, int item, const char* name, int plain);
	void (*VLHMSetMenuTitle_f)(int menu, int item, const char* name, int plain);
	void (*VLHMDestroyMenu_f)(int menu);
	void (*VLHMReinitFlight_f)(int command, int position_kind);
	void (*VLHMShiftScenery_f)(void);
	int (*VLHMGetFirstNavAid_f)(void);
	int (*VLHMGetNextNavAid_f)(int ref);
	int (*VLHMFindFirstNavAidOfType_f)(int type);
	int (*VLHMFindLastNavAidOfType_f)(int type);
	int (*VLHMFindNavAid_f)(const char* name, const char* id, float* lat, float* lon, int* freq,
	                        int types);
	void (*VLHMGetNavAidInfo_f)(int ref, int* type, float* lat, float* lon, float* height,
	                            int* freq, float* heading, char* id, char* name, char* in_region);
	int (*VLHMCountFMSEntries_f)(void);
	int (*VLHMGetDisplayedFMSEntry_f)(void);
	int (*VLHMGetDestinationFMSEntry_f)(void);
	void (*VLHMSetDisplayedFMSEntry_f)(int index);
	void (*VLHMSetDestinationFMSEntry_f)(int index);
	void (*VLHMGetFMSEntryInfo_f)(int index, int* type, char* id, int* ref, int* alt, float* lat,
	                              float* lon);
	void (*VLHMSetFMSEntryInfo_f)(int index, int ref, int alt);
	void (*VLHMSetFMSEntryLatLon_f)(int index, float lat, float lon, int alt);
	void (*VLHMClearFMSEntry_f)(int index);
	int (*VLHMGetGPSDestinationType_f)(void);
	int (*VLHMGetGPSDestination_f)(void);
} VLHMHooks;

#define VLHM_HOOKS_VERSION 2
#define VLHM_HOOKS_SLOTS 51

/* "VLHMInitializePlugins": the program folder (ending with the separator) and the host table. */
typedef void (*VLHMInitializePlugins_f)(char* folder, struct VLHMHooks* hooks);
/* "VLHMShutdownPlugins": the last call into the manager. */
typedef void (*VLHMShutdownPlugins_f)(void);
/* "VLHMDoDrawingHook": drawing phase 1 to 18. */
typedef int (*VLHMDoDrawingHook_f)(int phase);
/* "VLHMMouseClickHook": x, y in interface units (y upwards), state 1 pressed, 0 released. */
typedef int (*VLHMMouseClickHook_f)(int x, int y, int state);
/* "VLHMKeyPressHook": message (256 down, 257 up), key code, key data. */
typedef int (*VLHMKeyPressHook_f)(int32_t msg, int32_t key, int32_t data);
/* "VLHMEventHook": code 0 to 7, real time in seconds, value, two integers. */
typedef int (*VLHMEventHook_f)(int code, float time, float value, int32_t i1, int32_t i2);
/* "VLHMCameraHook": camera x, y, z (local metres), pitch, heading, roll, zoom. */
typedef int (*VLHMCameraHook_f)(float* x, float* y, float* z, float* the, float* psi,
                                float* phi, float* zoom);
/* The kinds of value a data reference offers (a set of bits). */
#define VLHM_TYPE_INT 1
#define VLHM_TYPE_FLOAT 2
#define VLHM_TYPE_DOUBLE 4
#define VLHM_TYPE_FLOAT_ARRAY 8
#define VLHM_TYPE_INT_ARRAY 16
#define VLHM_TYPE_DATA 32

/* The accessors of a data reference. Array getters answer the element count for a null
   destination and otherwise the number of elements copied. */
typedef int (*VLHMGetInt_f)(void* ctx);
typedef void (*VLHMSetInt_f)(void* ctx, int v);
typedef float (*VLHMGetFloat_f)(void* ctx);
typedef void (*VLHMSetFloat_f)(void* ctx, float v);
typedef double (*VLHMGetDouble_f)(void* ctx);
typedef void (*VLHMSetDouble_f)(void* ctx, double v);
typedef int (*VLHMGetIntArray_f)(void* ctx, int* dst, int first, int max);
typedef void (*VLHMSetIntArray_f)(void* ctx, int* src, int first, int count);
typedef int (*VLHMGetFloatArray_f)(void* ctx, float* dst, int first, int max);
typedef void (*VLHMSetFloatArray_f)(void* ctx, float* src, int first, int count);
typedef int (*VLHMGetData_f)(void* ctx, void* dst, int32_t first, int32_t max);
typedef void (*VLHMSetData_f)(void* ctx, void* src, int32_t first, int32_t count);

/* "VLHMRegisterDataAccessor": once per reference before "VLHMInitializePlugins": the name,
   the kinds, writable (always 1), six getter and setter pairs (null where the kind is not
   offered), and the context passed to the getters and to the setters. Name and contexts stay
   valid for the whole run. */
typedef void (*VLHMRegisterDataAccessor_f)(const char* name, int kinds, int writable,
                                           VLHMGetInt_f gi, VLHMSetInt_f si, VLHMGetFloat_f gf,
                                           VLHMSetFloat_f sf, VLHMGetDouble_f gd,
                                           VLHMSetDouble_f sd, VLHMGetIntArray_f gvi,
                                           VLHMSetIntArray_f svi, VLHMGetFloatArray_f gvf,
                                           VLHMSetFloatArray_f svf, VLHMGetData_f gb,
                                           VLHMSetData_f sb, void* read_ctx, void* write_ctx);
/* "VLHMUnregisterDataAccessor": bound, never called by the simulator. */
typedef void (*VLHMAnyEntry_f)(void);
/* "VLHMMenuHook": the menu item code. */
typedef int (*VLHMMenuHook_f)(int code);
/* "VLHMCheckMenuHook": menu, item, check state (-1 none, 0 empty box, else ticked). */
typedef int (*VLHMCheckMenuHook_f)(int menu, int item, int* state);
/* "VLHMMenuItemEnabled": menu, item. */
typedef int (*VLHMMenuItemEnabled_f)(int menu, int item);
/* "VLHMGetNumberPlanesToHandle": configured aircraft count, flag 1 for the filling of empty
   slots with computer-flown aircraft, 0 otherwise. May be called from a worker thread. */
typedef int (*VLHMGetNumberPlanesToHandle_f)(int count, int flag);
/* "VLHMUpdatePlaneNameAndPath": slot, file name, full path, before the file is read. */
typedef void (*VLHMUpdatePlaneNameAndPath_f)(int slot, char* name, char* path);

#ifdef __cplusplus
}
#endif

#endif
