// Navaid, fix and airway database files of the current planet ("nav.dat", "fix.dat",
// "awy.dat"), read by mapping each file and scanning it in place.
#pragma once
#include <string>
#include <vector>

#include "platform/sys_mmap.h"
#include "world/navdb_struct.h"

// The stored path of a database file of the current planet: ear_path or mar_path followed by
// the name; empty for a planet that has no database folder.
std::string NAV_planet_path(const char* name);

// Mode 0 reads "fix.dat" into vec_fix (1 read, 0 missing or wrong header: list empty);
// other modes do nothing and return 1. Safe on a worker thread.
int IO_fix(int mode);

// Mode 0 reads "awy.dat" into vec_awy (1 read, 0 missing or wrong header: list empty);
// other modes do nothing and return 1. Safe on a worker thread.
int IO_awy(int mode);

// rw 0 reads "nav.dat" into vec_nav and nav_hash (the simulator on Earth puts the six ship
// navaids first); rw 1 writes vec_nav sorted (version 740) and returns 0 after a notice when
// the file cannot be created or not every byte reached it, and, writing nothing, when a
// navaid's ID is empty or holds a blank (it would not read back); other values return 1.
// Reading is safe on a worker thread.
int IO_nav(int rw);

// Order of the navaid writer: by type, then by name byte-wise.
struct sort_nav_aids {
	bool operator()(const vec_nav_struct& a, const vec_nav_struct& b) const
	{
		if (a.type != b.type) return a.type < b.type;
		return a.nav_name < b.nav_name;
	}
};

// Lets a list sized for a whole file take large pages as it is filled: a world-sized list
// spans thousands of small pages, and a first load would fault on each of them.
template <class T> void NAV_large_pages(std::vector<T>& list)
{
	SYS_AdviseLargePages(list.data(), list.capacity() * sizeof(T));
}
