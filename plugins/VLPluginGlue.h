// The plug-in host's hooks into the simulator's input, menus and start-up.
#pragma once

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
// plug-ins); the count itself without a plug-in manager.
int VLPGetNumberPlanesToHandle(int count, int flag);

// Drawing phase 1 to 18 of a render: 1 draws the stage that follows, 0 a plug-in drew it.
int VLPDoDrawingHook(int phase);
// 1 when a plug-in has asked for drawing phases (it may draw in place of a stage), else 0.
int VLPDrawsStages();
// Camera of a render (eye, base attitude, zoom): 1 the simulator places it, 0 a plug-in did.
int VLPCameraHook(float* x, float* y, float* z, float* the, float* psi, float* phi, float* zoom);
