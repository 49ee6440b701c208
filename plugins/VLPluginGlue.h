// The plug-in hooks: how the simulator asks the plug-in manager about drawing phases, keys,
// clicks, menus, the camera, flight events and the aircraft count. Each hook calls its bound
// entry point and answers its default when none is bound (no manager, or after shutdown).
#pragma once
#include "plugins/VLHM_public.h"

// The manager's fourteen entry points, bound by the plug-in host; all null without a manager.
struct VLP_entry_table {
	VLHMInitializePlugins_f initialize;
	VLHMShutdownPlugins_f shutdown;
	VLHMDoDrawingHook_f drawing;
	VLHMMouseClickHook_f mouse;
	VLHMKeyPressHook_f key;
	VLHMEventHook_f event;
	VLHMCameraHook_f camera;
	VLHMRegisterDataAccessor_f register_accessor;
	VLHMAnyEntry_f unregister_accessor;
	VLHMMenuHook_f menu;
	VLHMCheckMenuHook_f check_menu;
	VLHMMenuItemEnabled_f menu_enabled;
	VLHMGetNumberPlanesToHandle_f planes;
	VLHMUpdatePlaneNameAndPath_f plane_name;
};
// Written only by the host's start and shutdown, on the main thread while no frame runs.
extern VLP_entry_table vlp_entries;

// The host's start and shutdown: the simulator's entry point installs them before start-up;
// left empty (companion programs, tests), loading does nothing and every hook answers its default.
void VLP_install_host(void (*start)(char* folder), void (*shutdown)());

int VLPKeyPressHook(long uMsg, long wparam, long lparam);  // 1: the shell handles the key
int VLPMouseClickHook(int x, int y, int state);           // 1: the shell handles the button
int VLPMenuItemEnabled(int menu, int item);                // 1: enabled
int VLPCheckMenu(int menu, int item, int* state);          // 1: the program's table decides
int VLPHandleMenu(int code);                               // 0: a plug-in took the command
void VLPInitializePlugins(char* app_folder);               // loads the plug-in manager
void VLPShutdownPlugins();                                 // tells the plug-ins to stop, unloads

// Aircraft loads: which aircraft slot p is being loaded, and the events the plug-ins see.
void VLPUpdatePlaneNameAndPath(int p, char* name, char* path);          // before the file is read
int VLPEventHook(int code, float time, float value, long i1, long i2);  // 1: no plug-in took it

// How many aircraft slots the simulator serves itself out of count (the rest are left to
// plug-ins), held within 1 to count and the ten slots; the count itself without a manager.
int VLPGetNumberPlanesToHandle(int count, int flag);

// Drawing phase 1 to 18 of a render: 1 draws the stage that follows, 0 a plug-in drew it.
int VLPDoDrawingHook(int phase);
// 1 while a manager's drawing entry point is bound (it may draw in place of a stage), else 0.
int VLPDrawsStages();
// Camera of a render (eye, base attitude, zoom): 1 the simulator places it, 0 a plug-in did.
int VLPCameraHook(float* x, float* y, float* z, float* the, float* psi, float* phi, float* zoom);
