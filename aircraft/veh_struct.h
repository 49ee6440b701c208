// Aircraft and weapon definition records. The aircraft file is a memory image of the stored
// part of veh_struct; until its full layout is built only the fields in use are declared.
#pragma once
#include <cstdint>

struct wpn_struct {
	int32_t type;  // 0 for an empty slot
};

struct veh_struct {
	wpn_struct wpn[25];
};
