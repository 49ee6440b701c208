// The host callback table and the callbacks whose services are not built yet: each answers
// "nothing found, nothing done" and writes nothing, so a manager that calls them early
// sees an empty simulator rather than stale memory.
#include "host/VLCallbacks.h"

#include <cstddef>

// The layout the manager relies on: a header of two 32-bit words, then slot n at byte 8n.
static_assert(sizeof(void (*)()) == 8, "the table layout assumes 64-bit function addresses");
static_assert(sizeof(VLHMHooks) == 8 + 8 * VLHM_HOOKS_SLOTS);
#define VL_SLOT_AT(field, n) static_assert(offsetof(VLHMHooks, field) == 8 * (n), #field)
VL_SLOT_AT(VLHMGetScreenSize_f, 1);
VL_SLOT_AT(VLHMGetMouseLocation_f, 2);
VL_SLOT_AT(VLHMSetGraphicsState_f, 3);
VL_SLOT_AT(VLHMBindTexture2d_f, 4);
VL_SLOT_AT(VLHMGenerateTextureIDs_f, 5);
VL_SLOT_AT(VLHMGetTexture_f, 6);
VL_SLOT_AT(VLHMWorldToLocal_f, 7);
VL_SLOT_AT(VLHMLocalToWorld_f, 8);
VL_SLOT_AT(VLHMDrawTranslucentDarkBox_f, 9);
VL_SLOT_AT(VLHMDrawString_f, 10);
VL_SLOT_AT(VLHMDrawNumber_f, 11);
VL_SLOT_AT(VLHMGetFontDimensions_f, 12);
VL_SLOT_AT(VLHMGetElapsedTime_f, 13);
VL_SLOT_AT(VLHMReadCameraPosition_f, 14);
VL_SLOT_AT(VLHMDrawPlane_f, 15);
VL_SLOT_AT(VLHMLoadPlane_f, 16);
VL_SLOT_AT(VLHMGetPlaneName_f, 17);
VL_SLOT_AT(VLHMCountPlanes_f, 18);
VL_SLOT_AT(VLHMLoadAirport_f, 19);
VL_SLOT_AT(VLHMSimulateKeyPress_f, 20);
VL_SLOT_AT(VLHMSpeakString_f, 21);
VL_SLOT_AT(VLHMCommandKeyStroke_f, 22);
VL_SLOT_AT(VLHMCommandButtonPress_f, 23);
VL_SLOT_AT(VLHMGetSystemPath_f, 24);
VL_SLOT_AT(VLHMGetPrefsPath_f, 25);
VL_SLOT_AT(VLHMGetVersions_f, 26);
VL_SLOT_AT(VLHMGetLanguage_f, 27);
VL_SLOT_AT(VLHMDebugString_f, 28);
VL_SLOT_AT(VLHMCreateMenu_f, 29);
VL_SLOT_AT(VLHMAppendMenu_f, 30);
VL_SLOT_AT(VLHMSetMenuTitle_f, 31);
VL_SLOT_AT(VLHMDestroyMenu_f, 32);
VL_SLOT_AT(VLHMReinitFlight_f, 33);
VL_SLOT_AT(VLHMShiftScenery_f, 34);
VL_SLOT_AT(VLHMGetFirstNavAid_f, 35);
VL_SLOT_AT(VLHMGetNextNavAid_f, 36);
VL_SLOT_AT(VLHMFindFirstNavAidOfType_f, 37);
VL_SLOT_AT(VLHMFindLastNavAidOfType_f, 38);
VL_SLOT_AT(VLHMFindNavAid_f, 39);
VL_SLOT_AT(VLHMGetNavAidInfo_f, 40);
VL_SLOT_AT(VLHMCountFMSEntries_f, 41);
VL_SLOT_AT(VLHMGetDisplayedFMSEntry_f, 42);
VL_SLOT_AT(VLHMGetDestinationFMSEntry_f, 43);
VL_SLOT_AT(VLHMSetDisplayedFMSEntry_f, 44);
VL_SLOT_AT(VLHMSetDestinationFMSEntry_f, 45);
VL_SLOT_AT(VLHMGetFMSEntryInfo_f, 46);
VL_SLOT_AT(VLHMSetFMSEntryInfo_f, 47);
VL_SLOT_AT(VLHMSetFMSEntryLatLon_f, 48);
VL_SLOT_AT(VLHMClearFMSEntry_f, 49);
VL_SLOT_AT(VLHMGetGPSDestinationType_f, 50);
VL_SLOT_AT(VLHMGetGPSDestination_f, 51);
#undef VL_SLOT_AT

void VLHOST_fill_table(VLHMHooks* t)
{
	*t = VLHMHooks{VLHM_HOOKS_VERSION, (int32_t)sizeof(VLHMHooks),
	               VLGetScreenSize, VLGetMouseLocation, VLSetGraphicsState, VLBindTexture2d,
	               VLGenerateTextureIDs, VLGetTexture, VLWorldToLocal, VLLocalToWorld,
	               VLDrawTranslucentDarkBox, VLDrawString, VLDrawNumber, VLGetFontDimensions,
	               VLGetElapsedTime, VLReadCameraPosition, VLDrawPlane, VLLoadPlane,
	               VLGetPlaneName, VLCountPlanes, VLLoadAirport, VLSimulateKeyPress,
	               VLSpeakString, VLCommandKeyStroke, VLCommandButtonPress, VLGetSystemPath,
	               VLGetPrefsPath, VLGetVersions, VLGetLanguage, VLDebugString, VLCreateMenu,
	               VLAppendMenu, VLSetMenuTitle, VLDestroyMenu, VLReinitFlight, VLShiftScenery,
	               VLGetFirstNavAid, VLGetNextNavAid, VLFindFirstNavAidOfType,
	               VLFindLastNavAidOfType, VLFindNavAid, VLGetNavAidInfo, VLCountFMSEntries,
	               VLGetDisplayedFMSEntry, VLGetDestinationFMSEntry, VLSetDisplayedFMSEntry,
	               VLSetDestinationFMSEntry, VLGetFMSEntryInfo, VLSetFMSEntryInfo,
	               VLSetFMSEntryLatLon, VLClearFMSEntry, VLGetGPSDestinationType,
	               VLGetGPSDestination};
}

void VLGetScreenSize(int*, int*) noexcept {}
void VLGetMouseLocation(int*, int*, int) noexcept {}
void VLSetGraphicsState(int, int, int, int, int, int, int) noexcept {}
void VLBindTexture2d(int, int) noexcept {}
void VLGenerateTextureIDs(int*, int) noexcept {}
int VLGetTexture(int) noexcept { return 0; }
void VLWorldToLocal(double, double, double, double*, double*, double*) noexcept {}
void VLLocalToWorld(double, double, double, double*, double*, double*) noexcept {}
void VLDrawTranslucentDarkBox(int, int, int, int) noexcept {}
void VLDrawString(float*, int, int, char*, int*, int) noexcept {}
void VLDrawNumber(float*, int, int, double, int, int, int, int) noexcept {}
void VLGetFontDimensions(int, int*, int*, int*) noexcept {}
float VLGetElapsedTime() noexcept { return 0.0f; }
void VLReadCameraPosition(float*, float*, float*, float*, float*, float*, float*) noexcept {}
void VLDrawPlane(int32_t, float, float, float, float, float, float, int,
                 VLHMPlaneDrawState_t*) noexcept {}
void VLLoadPlane(int, const char*, const char*) noexcept {}
void VLGetPlaneName(int, char*, char*) noexcept {}
int VLCountPlanes() noexcept { return 0; }
void VLLoadAirport(const char*) noexcept {}
void VLSimulateKeyPress(int, int) noexcept {}
void VLSpeakString(char*) noexcept {}
void VLCommandKeyStroke(int) noexcept {}
void VLCommandButtonPress(int*, int, int) noexcept {}
void VLGetSystemPath(char*) noexcept {}
void VLGetPrefsPath(char*) noexcept {}
void VLGetVersions(int*, int*) noexcept {}
int VLGetLanguage() noexcept { return 0; }
void VLDebugString(const char*) noexcept {}
int VLCreateMenu(int, int, const char*) noexcept { return -1; }
int VLAppendMenu(int, int, const char*, int) noexcept { return 0; }
void VLSetMenuTitle(int, int, const char*, int) noexcept {}
void VLDestroyMenu(int) noexcept {}
void VLReinitFlight(int, int) noexcept {}
void VLShiftScenery() noexcept {}
