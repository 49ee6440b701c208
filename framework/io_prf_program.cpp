// The preferences routine shared by the companion programs that keep settings of their own.
#include "framework/io_prf_program.h"

#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"

// Reads the program's file: its record's answer, or 0 when the file does not open.
static int PRF_program_read(const string& path, PRF_record_io record)
{
	int read = 0;
	if (inf_open(path, 21, PRF_VERSION, 0)) read = record(IO_READ);
	inf[inf_use].clear();
	inf[inf_use].close();
	inf[inf_use].clear();
	return read;
}

// Writes the program's file; a write the disk did not take whole is told by the file layer,
// and the file keeps the settings it held.
static int PRF_program_write(const string& path, PRF_record_io record)
{
	if (!ouf_open(path, 21, PRF_VERSION)) return 0;  // the file layer has said why
	record(IO_WRITE);
	return ouf_close();  // a write cut short is told, and leaves the file as it was
}

int PRF_program_prefs(int type, int mode, const string& path, PRF_record_io record)
{
	if (type == 0) return PRF_resolution(mode, path);
	if (type == 4) return PRF_marker(mode, path);
	if (type < 1 || type > 3) return 0;
	if (mode == IO_READ) {
		int read = PRF_program_read(path, record);
		// The program's settings file that is there but does not read (random bytes, cut short,
		// another version) is told and set aside, as the simulator's is, so that the quit writes
		// a fresh one: left in place it kept every later start on the defaults without a word.
		if (!read && type == 1) PRF_set_aside_damaged(path, "");
		return read;
	}
	if (mode == IO_WRITE) return PRF_program_write(path, record);
	return 0;
}
