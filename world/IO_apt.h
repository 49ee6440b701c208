// Airport database file "apt.dat": reading into vec_apt / apt_hash, writing back, and the
// identifier key shared by every lookup of an airport by its id.
#pragma once
#include <string>

// Reads (type 0 replaces the database, type 2 appends a custom file) or writes (type 1) the
// airport file at the stored path; an empty path means the current planet's "apt.dat".
// Type 0 stops with a fatal alert when the file is missing or unreadable; type 2 returns 0.
// Type 1 returns 0 after a notice when the file cannot be created or not every byte reached it,
// and, writing nothing, when an airport's ID is empty or holds a blank (it would not read back).
int IO_apt(int type, std::string path);

// Gives the last airport of vec_apt its "Default" start-up location at its first runway when
// its file named none. Called by the simulator's reader after every airport.
void finish_apt();

// The apt_hash key of an identifier: its first four bytes as a little-endian integer, the
// bytes after the terminator zero.
int APT_key(const char* apt_id);

// The runway surface texture of a file surface code (0 when the code is not in the table),
// and the file code of a surface texture (0 when the texture is not in the table).
int APT_surf_tex_of_code(int code);
int APT_code_of_surf_tex(int surf_tex);

// Where a second worker starts reading the mapped airport rows buf[pos, end): the first
// airport row at or after their middle; -1 when there is none or they are too few to share.
int APT_second_part(const unsigned char* buf, int pos, int end);

// While on (main thread, around an IO_apt call), the second part of a large airport file is
// not handed to a worker call of the reader's own: it is offered to the caller's worker calls,
// which take it with APT_read_offered_part once their own work is done. For a small pool,
// where a call of its own would run beside the caller's calls on too few processors.
void APT_offer_second_part(int on);
// On a worker: reads the rest of the airport file that the main thread has not read yet, when
// a reading offers a second part that nobody has taken; 1 when it read one.
int APT_read_offered_part();

// Lays apt_hash anew from vec_apt: every id maps to the first airport that carries it.
void APT_rebuild_hash();
