// The navigation database, flight-plan and GPS callbacks: until their service is built each
// finds nothing (-1 or 0 entries) and writes nothing.
#include "host/VLCallbacks.h"

int VLGetFirstNavAid() noexcept { return -1; }
int VLGetNextNavAid(int) noexcept { return -1; }
int VLFindFirstNavAidOfType(int) noexcept { return -1; }
int VLFindLastNavAidOfType(int) noexcept { return -1; }
int VLFindNavAid(const char*, const char*, float*, float*, int*, int) noexcept { return -1; }
void VLGetNavAidInfo(int, int*, float*, float*, float*, int*, float*, char*, char*,
                     char*) noexcept {}
int VLCountFMSEntries() noexcept { return 0; }
int VLGetDisplayedFMSEntry() noexcept { return 0; }
int VLGetDestinationFMSEntry() noexcept { return 0; }
void VLSetDisplayedFMSEntry(int) noexcept {}
void VLSetDestinationFMSEntry(int) noexcept {}
void VLGetFMSEntryInfo(int, int*, char*, int*, int*, float*, float*) noexcept {}
void VLSetFMSEntryInfo(int, int, int) noexcept {}
void VLSetFMSEntryLatLon(int, float, float, int) noexcept {}
void VLClearFMSEntry(int) noexcept {}
int VLGetGPSDestinationType() noexcept { return 0; }
int VLGetGPSDestination() noexcept { return -1; }
