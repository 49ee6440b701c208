// The preferences routine of a companion program with a settings record of its own: type 0 is
// the resolution file shared by every program, type 4 the licence-notice marker, types 1 to 3
// the program's own file (the common header of kind 21 at PRF_VERSION, then its record).
// Main thread only.
#pragma once
#include <string>

using std::string;

// The program's record after the header: mode IO_READ reads it from inf[inf_use] and returns
// the routine's answer to the read (1 taken, 0 nothing changed); mode IO_WRITE writes it to ouf.
typedef int (*PRF_record_io)(int mode);

// The whole routine, for the program's handle_prefs hook. A read answers 0 when the file does
// not open, else the record's answer; a general file (type 1) that is there but answers 0 is
// told and set aside by PRF_set_aside_damaged. A write answers 1 when the whole file was
// written, else 0 after the file layer's notice, the file as it was.
int PRF_program_prefs(int type, int mode, const string& path, PRF_record_io record);
