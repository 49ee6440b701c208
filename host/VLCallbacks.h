// The host callbacks handed to the plug-in manager, and the table that carries them. Until
// their services are built, each answers its "nothing found, nothing done" value and writes
// nothing through its pointers.
#pragma once
#include "plugins/VLHM_public.h"

// Fills every slot of the table: version 2, its real size, the 51 host functions.
void VLHOST_fill_table(VLHMHooks* t);
// Logs a refused plug-in call to "Error.out": one line per callback and fault.
void VLHOST_refuse(const char* callback, const char* fault) noexcept;
// Tests: forgets which refusals were logged, so that each test sees its own first lines.
void VLHOST_forget_refusals();

void VLGetScreenSize(int* w, int* h) noexcept;
void VLGetMouseLocation(int* x, int* y, int into_menu_bar) noexcept;
void VLSetGraphicsState(int, int, int, int, int, int, int) noexcept;
void VLBindTexture2d(int id, int unit) noexcept;
void VLGenerateTextureIDs(int* ids, int count) noexcept;
int VLGetTexture(int kind) noexcept;
void VLWorldToLocal(double, double, double, double*, double*, double*) noexcept;
void VLLocalToWorld(double, double, double, double*, double*, double*) noexcept;
void VLDrawTranslucentDarkBox(int l, int t, int r, int b) noexcept;
void VLDrawString(float* rgb, int x, int y, char* text, int* wrap, int font) noexcept;
void VLDrawNumber(float* rgb, int x, int y, double v, int, int, int, int) noexcept;
void VLGetFontDimensions(int font, int* w, int* h, int* digits_only) noexcept;
float VLGetElapsedTime() noexcept;
void VLReadCameraPosition(float*, float*, float*, float*, float*, float*, float*) noexcept;
void VLDrawPlane(int32_t plane, float, float, float, float, float, float, int full,
                 VLHMPlaneDrawState_t* state) noexcept;
void VLLoadPlane(int plane, const char* path, const char* name) noexcept;
void VLGetPlaneName(int plane, char* path, char* name) noexcept;
int VLCountPlanes() noexcept;
void VLLoadAirport(const char* id) noexcept;
void VLSimulateKeyPress(int kind, int key) noexcept;
void VLSpeakString(char* text) noexcept;
void VLCommandKeyStroke(int command) noexcept;
void VLCommandButtonPress(int* commands, int release, int continuous) noexcept;
void VLGetSystemPath(char* buf) noexcept;
void VLGetPrefsPath(char* buf) noexcept;
void VLGetVersions(int* sim, int* vlhm) noexcept;
int VLGetLanguage() noexcept;
void VLDebugString(const char* text) noexcept;
int VLCreateMenu(int parent_menu, int parent_item, const char* title) noexcept;
int VLAppendMenu(int menu, int item, const char* name, int plain) noexcept;
void VLSetMenuTitle(int menu, int item, const char* name, int plain) noexcept;
void VLDestroyMenu(int menu) noexcept;
void VLReinitFlight(int command, int position_kind) noexcept;
void VLShiftScenery() noexcept;

int VLGetFirstNavAid() noexcept;
int VLGetNextNavAid(int ref) noexcept;
int VLFindFirstNavAidOfType(int type) noexcept;
int VLFindLastNavAidOfType(int type) noexcept;
int VLFindNavAid(const char* name, const char* id, float* lat, float* lon, int* freq,
                 int types) noexcept;
void VLGetNavAidInfo(int ref, int* type, float* lat, float* lon, float* height, int* freq,
                     float* heading, char* id, char* name, char* in_region) noexcept;
int VLCountFMSEntries() noexcept;
int VLGetDisplayedFMSEntry() noexcept;
int VLGetDestinationFMSEntry() noexcept;
void VLSetDisplayedFMSEntry(int index) noexcept;
void VLSetDestinationFMSEntry(int index) noexcept;
void VLGetFMSEntryInfo(int index, int* type, char* id, int* ref, int* alt, float* lat,
                       float* lon) noexcept;
void VLSetFMSEntryInfo(int index, int ref, int alt) noexcept;
void VLSetFMSEntryLatLon(int index, float lat, float lon, int alt) noexcept;
void VLClearFMSEntry(int index) noexcept;
int VLGetGPSDestinationType() noexcept;
int VLGetGPSDestination() noexcept;
