// The file layer: the common header of every file of the system's own formats, the shared
// streams, stored-path conversion, the file kinds, read-only mapped files, the field
// primitives (mode 6 reads, 7 writes) and the text scanners of the active input stream.
//
// Streams (declared in hl_types.h): inf[inf_use] is the active input stream, ouf the single
// output stream; inf_is_bin / ouf_is_bin say whether a binary kind is open; rev_inf_bin is 1
// after a binary header letter 'a' (numbers big-endian; the scanners reverse them, the field
// primitives always take little-endian bytes).
#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>

using std::string;

#define IO_READ 6   // mode of the field primitives: read from inf[inf_use]
#define IO_WRITE 7  // write to ouf

// Texts on the version line of the airport (kind 22) and navaid (kind 23) database files.
extern string copyright_apt, copyright_nav;

// ---- header, paths, kinds ----

// 1 for the binary file kinds 3, 4, 11, 12, 13, 16, 17 and 21; every other kind is text.
int ftype_is_bin(int kind);

// Converts a stored ':'-separated path to the system's form in place (case-insensitive match
// of each component). 500 characters or more: the notice "String too long!" and the path is
// emptied (it names no file).
void set_dir_chars(string* path);

// Replaces the last four characters of the path by the kind's extension (".ACF", ".SIT" ...),
// when the path is longer than four characters and the kind has one.
void set_ext(string* path, int kind);

// Opens the file at the system path native for reading on s (bytes as they are), only when
// it names a regular file or a link to one: a named pipe would hold the open, and the frame
// with it, until another program opened the pipe; a device (one may give bytes without end)
// or a folder is no file to read. 0 with s closed otherwise, as for a missing file, so that
// each reader tells it with the notice it gives a file it cannot open.
int plain_open(std::ifstream& s, const string& native);

// Opens a file of the kind on the active input stream and checks its header. Only a regular
// file opens (plain_open). A version above
// 0 must match the stored one: a mismatch, or a version that cannot be read, returns 0, or
// with fatal set raises the fatal wrong-version alert. Returns 1 when open with an acceptable
// header.
int inf_open(string path, int kind, int version, int fatal);

// ---- saves: a kept file is written beside and put in its place only when whole ----

// Opens s on a new file beside the file at the system path native (platform/sys_files); the
// file itself is not touched. 0, with nothing left behind, when native may not be replaced
// (a folder, a device, a read-only file) or its folder takes no new file.
int kept_open(std::ofstream& s, const string& native);

// Ends a save begun by kept_open: flushes and closes s and, when every write succeeded, puts
// the file beside in the place of native (synced to the disk). 1 when native now holds every
// byte; else the file beside is removed, native is as it was, with tell the notice naming
// native is shown (returning to window win), and 0.
int kept_close(std::ofstream& s, const string& native, int tell, int win = 0);

// 1 when the last save kept_open or kept_close gave up found no room: a full disk or the
// file-size limit, which a caller that tells the user itself names as a full disk.
int kept_no_room();

// Begins a save of the file (lower-case extension) on ouf and writes the header; 0 after the
// notice naming the file (returning to window win) when it cannot be saved. The file changes
// only at ouf_close.
int ouf_open(string path, int kind, int version, int win = 0);

// Ends the save ouf_open began, as kept_close with the notice: 1 when the file holds every
// byte written, else 0 with the file as it was.
int ouf_close(int win = 0);

// A read-only memory-mapped file; it belongs to the call that made it (worker threads too).
class XMappedFile {
public:
	// Maps the file at a system path; its first byte, or null, goes through first.
	XMappedFile(const char* path, unsigned char** first);
	~XMappedFile();
	XMappedFile(const XMappedFile&) = delete;
	XMappedFile& operator=(const XMappedFile&) = delete;

	// Maps a file again; its first byte, or null for a missing or empty file.
	unsigned char* retry(const char* path);

	unsigned char* begin() const { return mBegin; }
	unsigned char* end() const { return mEnd; }
	size_t size() const { return (size_t)(mEnd - mBegin); }
	bool ok() const { return mBegin != nullptr; }

	unsigned char* mBegin;  // first mapped byte, or null
	unsigned char* mEnd;    // one past the last mapped byte
	int mFile;              // the open file, -1 when none (SYS_READ_COPY: the view is a copy)
	int mFileMapping;       // 1 while a view is mapped
	int mRevBin;            // byte order found by MAP_check_file: 1 after 'a'
};

// Checks the header of a mapped file against the version text ("740"; "NOT Corvane" for files
// without a header). Returns 1 when acceptable, with *pos the body's offset and *size the file
// size; sets rev_inf_bin (on the main thread) and the file's mRevBin for binary kinds.
int MAP_check_file(int kind, XMappedFile* file, unsigned char* data, int* pos, int* size,
                   const char* version);

// ---- field primitives: apply flag, target, mode (6 read, 7 write) ----
// A read stores the value only when apply is not 0; binary fields are little-endian, text
// fields are columns (int width 6, float and double width 12 with 6 decimals).

void str_io(int apply, char* s, int mode, int len);  // text field of len bytes (at most 500)
void int_io(int apply, int* v, int mode);
void uin_io(int apply, unsigned int* v, int mode);
void flt_io(int apply, float* v, int mode);
void dob_io(int apply, double* v, int mode);
void chr_io(int apply, char* v, int mode);

// ---- scanners of the active input stream ----
// A failed read raises the fatal "File-scanning error!" alert naming the file (name), except
// for the names "prefs" and "checklist", which close the stream quietly.

int int_scan(const string& name);
unsigned int uin_scan(const string& name);
float flt_scan(const string& name);
double dob_scan(const string& name);
char chr_scan(const string& name);

// 1 while the active input stream has not failed; else the scanning error (see above), 0.
int check_scan(const string& name);

// Reads a field up to the line end (and a comma when stop_at_comma) into buf, at most len - 1
// characters, blanks before it skipped; 1 when a comma ended it. Binary stream: len raw bytes.
int str_scan(char* buf, int len, int stop_at_comma);

// Reads one word (at most len - 1 characters), or with fixed exactly len characters skipping
// separators (buf holds len + 1); 1 while the stream is still good.
int wrd_scan(char* buf, int len, int fixed);

// Skips the rest of the current line, then check_scan(name).
void lin_scan(const string& name);

// 1 for a line end (CR, LF) or when the active input stream has failed.
int eoln(char c);

// 1 for a word end (CR, LF, tab, blank, comma) or when the active input stream has failed.
int eowd(char c);

// 1 for the digits '0' to '9'.
char chr_is_int(char c);

// Copies a text into a fixed 500-character buffer; 1 when copied. 500 characters or more are
// told with the notice "String too long!" and copy nothing (0), as does a null source.
int C_to_C(const char* src, char* dst);
