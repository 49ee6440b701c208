// File header, shared streams, mapped files, field primitives and text scanners.
#include "framework/io_utils.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iomanip>

#include "framework/hl_thread.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_files.h"
#include "platform/sys_mmap.h"

string copyright_apt, copyright_nav;

static std::ifstream& in_stream()
{
	if (inf_use < 0 || inf_use > 1) inf_use = 0;
	return inf[inf_use];
}

static int in_is_bin()
{
	in_stream();
	return inf_is_bin[inf_use];
}

// ---- header, paths, kinds ----

int ftype_is_bin(int kind)
{
	return kind == 3 || kind == 4 || kind == 11 || kind == 12 || kind == 13 || kind == 16 ||
	       kind == 17 || kind == 21;
}

static const char* kind_ext(int kind)
{
	static const char* ext[18] = {nullptr, nullptr, ".AFL", ".WPN", ".ACF", ".OBJ", ".SIT", ".SMO",  ".TXT",
	                              ".FMS",  ".GAM",  ".TRA", ".CAR", ".SPA", ".REG", ".WAV", ".BMP", ".BMP"};
	if (kind < 0 || kind > 17) return nullptr;
	return ext[kind];
}

void set_dir_chars(string* path)
{
	if (!path) return;
	if (checklen(path->c_str()) >= 500) {
		path->clear();  // names no file: the caller's open or listing finds nothing
		return;
	}
	*path = SYS_ResolvePath(*path);
}

void set_ext(string* path, int kind)
{
	const char* ext = kind_ext(kind);
	if (!path || !ext || path->size() <= 4) return;
	path->replace(path->size() - 4, 4, ext);
}

// Reads the line end after a text header letter: LF, CR or CR LF.
static void skip_one_line_end(std::ifstream& f)
{
	int c = f.get();
	if (c == '\r' && f.peek() == '\n') f.get();
}

// Reads the stored version after the header letter; 0 when it is not there or not a number.
static int read_version(std::ifstream& f, int bin, int* version)
{
	if (bin) {
		unsigned char b[4];
		f.read((char*)b, 4);
		if (f.gcount() != 4) return 0;
		uint32_t v = rev_inf_bin ? (uint32_t)b[3] | (uint32_t)b[2] << 8 | (uint32_t)b[1] << 16 | (uint32_t)b[0] << 24
		                         : (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
		*version = (int32_t)v;
		return 1;
	}
	f >> *version;
	return !f.fail();
}

int plain_open(std::ifstream& s, const string& native)
{
	if (s.is_open()) s.close();
	s.clear();
	// Asked of the path before it is opened: the open of a named pipe is what waits.
	if (SYS_PathKind(native) != 1) {
		s.setstate(std::ios::failbit);
		return 0;
	}
	s.open(native, std::ios::in | std::ios::binary);
	if (s.is_open() && s.good()) return 1;
	if (s.is_open()) s.close();
	s.setstate(std::ios::failbit);
	return 0;
}

int inf_open(string path, int kind, int version, int fatal)
{
	if (checklen(path.c_str()) >= 500) return 0;
	set_dir_chars(&path);
	std::ifstream& f = in_stream();
	f.clear();
	if (f.is_open()) f.close();
	f.clear();

	int bin = ftype_is_bin(kind);
	inf_is_bin[inf_use] = bin;
	if (!plain_open(f, path)) return 0;  // line ends are handled by the scanners

	int letter = f.get();
	if (bin) {
		if (letter != 'a' && letter != 'i') return 0;
		rev_inf_bin = letter == 'a';
	} else {
		if (letter != 'A' && letter != 'I') return 0;
		skip_one_line_end(f);
	}

	if (version > 0) {
		// A version that cannot be read (a binary file of one to four bytes, a text version line
		// that is no number) is a wrong version, never a scanning error: a damaged file opened
		// from a menu must not end the program.
		int stored = 0;
		int readable = read_version(f, bin, &stored);
		if (!readable || stored != version) {
			if (!fatal) return 0;
			__MACIBM_alert(0, "The following file is the wrong version for this version of Volarin:", path,
			               "Throw that file away.",
			               "You may have to re-install Volarin from the CD into a new folder, and throw away "
			               "this folder, if you cannot update or delete this file.",
			               17, "IO_UTILS", 861);
			return 0;
		}
		if (!bin) {
			str_scan(C_s, 500, 0);
			stl_s = C_s;
			// A header-only file may end right after its version line.
			if (f.eof() && !f.bad()) f.clear(std::ios::eofbit);
		}
	}
	return !f.fail();
}

// The one notice of a save that did not happen: the file is named, and it is as it was. A
// save that found no room (a full disk, or the file-size limit, which the user meets as one)
// says so; any other cause is one of those the line asks about.
static void tell_unsaved(int win, const string& native, int no_room, int line)
{
	__MACIBM_alert(win, "I could not save this file:", native,
	               no_room ? "The disk is full: there is no room for the whole file."
	                       : "Is its folder missing? May the folder or the file not be written? Or is the disk full?",
	               "Any file of that name is left as it was before this save.", 16, "IO_UTILS", line);
}

static int last_no_room;

int kept_no_room()
{
	return last_no_room;
}

int kept_open(std::ofstream& s, const string& native)
{
	last_no_room = 0;
	// A write past the file-size limit fails as on a full disk and never ends the program.
	SYS_FailWritesPastSizeLimit();
	s.clear();
	if (s.is_open()) s.close();
	s.clear();
	if (!SYS_MayReplace(native)) return 0;
	// What a save ended by force (a crash, a kill, a power cut) left beside goes now, whatever
	// this save comes to.
	SYS_RemoveBeside(native);
	s.open(SYS_BesidePath(native), std::ios::out | std::ios::trunc | std::ios::binary);
	if (s.is_open() && s.good()) return 1;
	last_no_room = SYS_NoRoomBeside(native, errno);
	if (s.is_open()) s.close();
	s.clear();
	SYS_RemoveBeside(native);
	return 0;
}

int kept_close(std::ofstream& s, const string& native, int tell, int win)
{
	if (!s.is_open()) return 0;
	// The stream keeps no cause: the system's, from the write that failed, is read at once.
	int ok = s.good();
	int cause = ok ? 0 : errno;
	if (ok) {
		errno = 0;
		s.flush();
		ok = s.good();
		if (!ok) cause = errno;
	}
	s.close();
	if (ok && s.fail()) {
		ok = 0;
		cause = errno;
	}
	s.clear();
	int no_room = 0;
	if (ok) {
		const int replaced = SYS_ReplaceWithBeside(native, &no_room);
		if (replaced == 2)
			xer << "Saved " << native << ", but its folder could not be synced to the disk: a power cut "
			    << "before the system writes it out may bring back the file as it was.\n";
		if (replaced) return 1;
	} else {
		no_room = SYS_NoRoomBeside(native, cause);
		SYS_RemoveBeside(native);
	}
	last_no_room = no_room;
	if (tell) tell_unsaved(win, native, no_room, __LINE__);
	return 0;
}

// The file ouf is writing, in the system's form; empty when none.
static string ouf_target;

int ouf_open(string path, int kind, int version, int win)
{
	if (checklen(path.c_str()) >= 500) return 0;
	set_dir_chars(&path);
	if (path.size() >= 4)
		for (size_t i = path.size() - 3; i < path.size(); i++)
			if (path[i] >= 'A' && path[i] <= 'Z') path[i] = (char)(path[i] - 'A' + 'a');

	// A save left open is given up: its file stays as it was.
	if (ouf.is_open()) {
		ouf.close();
		if (!ouf_target.empty()) SYS_RemoveBeside(ouf_target);
	}
	ouf_target.clear();
	if (!kept_open(ouf, path)) {
		tell_unsaved(win, path, last_no_room, __LINE__);
		return 0;
	}
	ouf_target = path;

	if (ftype_is_bin(kind)) {
		ouf_is_bin = 1;
		uint32_t v = (uint32_t)version;
		char b[5] = {'i', (char)(v & 255), (char)((v >> 8) & 255), (char)((v >> 16) & 255), (char)(v >> 24)};
		ouf.write(b, 5);
	} else {
		ouf_is_bin = 0;
		ouf << std::fixed << std::setprecision(6);
		ouf << "I\n" << version << " ";
		if (kind == 22) ouf << copyright_apt << "\n";
		else if (kind == 23) ouf << copyright_nav << "\n";
		else ouf << "version\n";
	}
	return 1;
}

int ouf_close(int win)
{
	string target = ouf_target;
	ouf_target.clear();
	if (target.empty()) {
		ouf.close();
		ouf.clear();
		return 0;
	}
	return kept_close(ouf, target, 1, win);
}

// ---- mapped files ----

XMappedFile::XMappedFile(const char* path, unsigned char** first)
    : mBegin(nullptr), mEnd(nullptr), mFile(-1), mFileMapping(0), mRevBin(0)
{
	unsigned char* p = nullptr;
	if (path && *path) p = retry(path);
	if (first) *first = p;
}

XMappedFile::~XMappedFile()
{
	SYS_UnmapFile(mFileMapping ? mBegin : nullptr, size(), mFile);
}

unsigned char* XMappedFile::retry(const char* path)
{
	SYS_UnmapFile(mFileMapping ? mBegin : nullptr, size(), mFile);
	mBegin = mEnd = nullptr;
	mFile = -1;
	mFileMapping = 0;
	if (!path || !*path) return nullptr;

	unsigned char* view = nullptr;
	size_t n = 0;
	int fd = -1;
	int r = SYS_MapFile(path, &view, &n, &fd);
	if (r == 0) return nullptr;
	if (r < 0) {
		__MACIBM_alert(0, "Xmapped file ran out of memory", "", "", "", 17, "IO_UTILS", 128);
		return nullptr;
	}
	mBegin = view;
	mEnd = view + n;
	mFile = fd;
	mFileMapping = 1;
	return mBegin;
}

// "740" gives 740; a text other than 1 to 9 decimal digits gives -1.
static int version_number(const char* text)
{
	if (!text) return -1;
	size_t n = strlen(text);
	if (n < 1 || n > 9) return -1;
	int v = 0;
	for (size_t i = 0; i < n; i++) {
		if (text[i] < '0' || text[i] > '9') return -1;
		v = v * 10 + (text[i] - '0');
	}
	return v;
}

static int is_line_end(unsigned char c)
{
	return c == 0 || c == '\r' || c == '\n';
}

static int check_binary_header(XMappedFile* file, const unsigned char* d, int n, int* pos, const char* version)
{
	int p = 0;
	int letter = 0;
	if (p < n) letter = d[p++];
	int rev = file->mRevBin;
	if (letter == 'a') rev = 1;
	if (letter == 'i') rev = 0;
	file->mRevBin = rev;
	if ((letter == 'a' || letter == 'i') && !THREAD_IsWorkerThread() &&
	    (!THREAD_IsInited() || THREAD_IsMainThread()))
		rev_inf_bin = rev;

	uint32_t v = 0;
	if (p + 4 <= n) {
		if (rev) v = (uint32_t)d[p + 3] | (uint32_t)d[p + 2] << 8 | (uint32_t)d[p + 1] << 16 | (uint32_t)d[p] << 24;
		else v = (uint32_t)d[p] | (uint32_t)d[p + 1] << 8 | (uint32_t)d[p + 2] << 16 | (uint32_t)d[p + 3] << 24;
		p += 4;
	}
	*pos = p;
	if (letter != 'a' && letter != 'i') return 0;
	return (int)v == version_number(version);
}

static int check_text_header(int kind, const unsigned char* d, int n, int* pos, const char* version)
{
	int p = 0;
	if (p >= n || (d[p] != 'A' && d[p] != 'I')) return 0;
	p++;
	while (p < n && d[p] == ' ') p++;
	while (p < n && !is_line_end(d[p])) p++;
	while (p < n && is_line_end(d[p])) p++;

	// The version line must begin with the first three characters of the version text; a
	// shorter text must be followed by its terminating zero.
	const char* want = version ? version : "";
	size_t len = strlen(want);
	size_t cmp = len >= 3 ? 3 : len + 1;
	for (size_t i = 0; i < cmp; i++) {
		if (p + (int)i >= n) return 0;
		if (d[p + i] != (unsigned char)want[i]) return 0;
	}
	while (p < n && d[p] == ' ') p++;
	while (p < n && d[p] != ' ' && d[p] != '\r' && d[p] != '\n' && d[p] != 0) p++;
	if (p >= n) {
		*pos = p;
		return 1;
	}
	while (p < n && d[p] == ' ') p++;
	int start = p;
	while (p < n && !is_line_end(d[p])) p++;
	string rest((const char*)d + start, (size_t)(p - start));
	if (kind == 22) copyright_apt = rest;
	if (kind == 23) copyright_nav = rest;
	if (p < n && d[p] == '\r') {
		p++;
		if (p < n && d[p] == '\n') p++;
	} else if (p < n) {
		p++;
	}
	*pos = p;
	return 1;
}

int MAP_check_file(int kind, XMappedFile* file, unsigned char* data, int* pos, int* size,
                   const char* version)
{
	*pos = 0;
	*size = 0;
	if (!data || !file || !file->mBegin) return 0;
	size_t n = file->size();
	if (n == 0) return 0;
	if (n > 0x7fffffff) n = 0x7fffffff;
	*size = (int)n;
	if (version && strcmp(version, "NOT Corvane") == 0) return 1;
	if (ftype_is_bin(kind)) return check_binary_header(file, data, (int)n, pos, version);
	return check_text_header(kind, data, (int)n, pos, version);
}

// ---- raw little-endian bytes ----

static void put_bytes(const unsigned char* b, int n)
{
	ouf.write((const char*)b, n);
}

static void le_store(uint64_t v, unsigned char* b, int n)
{
	for (int i = 0; i < n; i++) b[i] = (unsigned char)(v >> (8 * i));
}

static uint64_t le_load(const unsigned char* b, int n)
{
	uint64_t v = 0;
	for (int i = 0; i < n; i++) v |= (uint64_t)b[i] << (8 * i);
	return v;
}

// Reads n raw bytes; 1 when all of them were there.
static int get_bytes(unsigned char* b, int n)
{
	std::ifstream& f = in_stream();
	f.read((char*)b, n);
	return f.gcount() == n;
}

// Reads n bytes of a binary number, reversed when the file is big-endian; 1 when complete.
static int get_number(uint64_t* v, int n)
{
	unsigned char b[8];
	if (!get_bytes(b, n)) return 0;
	if (rev_inf_bin)
		for (int i = 0; i < n / 2; i++) std::swap(b[i], b[n - 1 - i]);
	*v = le_load(b, n);
	return 1;
}

// ---- field primitives ----

void int_io(int apply, int* v, int mode)
{
	if (mode == IO_READ) {
		if (in_is_bin()) {
			unsigned char b[4];
			if (get_bytes(b, 4) && apply) *v = (int32_t)(uint32_t)le_load(b, 4);
		} else {
			int x = int_scan("io");
			if (!in_stream().fail() && apply) *v = x;
		}
	} else if (mode == IO_WRITE) {
		if (ouf_is_bin) {
			unsigned char b[4];
			le_store((uint32_t)*v, b, 4);
			put_bytes(b, 4);
		} else {
			ouf << std::setw(6) << *v;
		}
	}
}

void uin_io(int apply, unsigned int* v, int mode)
{
	if (mode == IO_READ) {
		if (in_is_bin()) {
			unsigned char b[4];
			if (get_bytes(b, 4) && apply) *v = (uint32_t)le_load(b, 4);
		} else {
			unsigned int x = uin_scan("io");
			if (!in_stream().fail() && apply) *v = x;
		}
	} else if (mode == IO_WRITE) {
		if (ouf_is_bin) {
			unsigned char b[4];
			le_store(*v, b, 4);
			put_bytes(b, 4);
		} else {
			ouf << std::setw(6) << *v;
		}
	}
}

void flt_io(int apply, float* v, int mode)
{
	if (mode == IO_READ) {
		if (in_is_bin()) {
			unsigned char b[4];
			if (get_bytes(b, 4) && apply) {
				uint32_t u = (uint32_t)le_load(b, 4);
				memcpy(v, &u, 4);
			}
		} else {
			float x = flt_scan("io");
			if (!in_stream().fail() && apply) *v = x;
		}
	} else if (mode == IO_WRITE) {
		if (ouf_is_bin) {
			uint32_t u;
			memcpy(&u, v, 4);
			unsigned char b[4];
			le_store(u, b, 4);
			put_bytes(b, 4);
		} else {
			ouf << std::fixed << std::setprecision(6) << std::setw(12) << *v;
		}
	}
}

void dob_io(int apply, double* v, int mode)
{
	if (mode == IO_READ) {
		if (in_is_bin()) {
			unsigned char b[8];
			if (get_bytes(b, 8) && apply) {
				uint64_t u = le_load(b, 8);
				memcpy(v, &u, 8);
			}
		} else {
			double x = dob_scan("io");
			if (!in_stream().fail() && apply) *v = x;
		}
	} else if (mode == IO_WRITE) {
		if (ouf_is_bin) {
			uint64_t u;
			memcpy(&u, v, 8);
			unsigned char b[8];
			le_store(u, b, 8);
			put_bytes(b, 8);
		} else {
			ouf << std::fixed << std::setprecision(6) << std::setw(12) << *v;
		}
	}
}

void chr_io(int apply, char* v, int mode)
{
	if (mode == IO_READ) {
		if (in_is_bin()) {
			unsigned char b;
			if (get_bytes(&b, 1) && apply) *v = (char)b;
		} else {
			char x = chr_scan("io");
			if (!in_stream().fail() && apply) *v = x;
		}
	} else if (mode == IO_WRITE) {
		ouf.put(*v);
	}
}

static int is_separator(int c)
{
	return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}

// After a CR that ended a field, a following LF belongs to the same line end.
static void after_stop(std::ifstream& f, int c)
{
	if (c == '\r' && f.peek() == '\n') f.get();
}

// Reads one word of at most len - 1 characters (the rest of a longer word is dropped).
static void read_word(char* buf, int len)
{
	std::ifstream& f = in_stream();
	int n = 0;
	int c;
	while ((c = f.get()) != EOF && is_separator(c)) {
	}
	while (c != EOF && !is_separator(c)) {
		if (n < len - 1) buf[n++] = (char)c;
		c = f.get();
	}
	if (c != EOF) after_stop(f, c);
	buf[n] = 0;
}

void str_io(int apply, char* s, int mode, int len)
{
	if (len < 1 || len > 500) {
		__MACIBM_alert(0, "Bad text field length in str_io!", "", "", std::to_string(len), 17, "IO_UTILS", 0);
		return;
	}
	if (mode == IO_READ) {
		char scratch[501];
		memset(scratch, 0, sizeof(scratch));
		if (in_is_bin()) {
			if (!get_bytes((unsigned char*)scratch, len)) return;  // the file ended: keep the target
			scratch[len - 1] = 0;  // an unterminated field never overruns the target
		} else {
			read_word(scratch, len);
		}
		if (apply) C_to_C(scratch, s);
	} else if (mode == IO_WRITE) {
		size_t n = strnlen(s, (size_t)len);
		if (ouf_is_bin) {
			// The text, then zeros to the field's length: never the stale bytes after the text.
			unsigned char field[500];
			memset(field, 0, sizeof(field));
			memcpy(field, s, n < (size_t)len ? n : (size_t)len - 1);
			put_bytes(field, len);
		} else {
			ouf.write(s, (std::streamsize)n);
		}
	}
}

// ---- scanners ----

int check_scan(const string& name)
{
	std::ifstream& f = in_stream();
	if (!f.fail()) return 1;
	if (name == "prefs" || name == "checklist") {
		f.close();
		return 0;
	}
	__MACIBM_alert(0, "File-scanning error!", "", "file:", name, 17, "hl_string", 434);
	return 0;
}

int int_scan(const string& name)
{
	int v = 0;
	if (in_is_bin()) {
		uint64_t u = 0;
		if (get_number(&u, 4)) v = (int32_t)(uint32_t)u;
	} else {
		in_stream() >> v;
	}
	check_scan(name);
	return v;
}

unsigned int uin_scan(const string& name)
{
	unsigned int v = 0;
	if (in_is_bin()) {
		uint64_t u = 0;
		if (get_number(&u, 4)) v = (uint32_t)u;
	} else {
		in_stream() >> v;
	}
	check_scan(name);
	return v;
}

float flt_scan(const string& name)
{
	float v = 0;
	if (in_is_bin()) {
		uint64_t u = 0;
		if (get_number(&u, 4)) {
			uint32_t w = (uint32_t)u;
			memcpy(&v, &w, 4);
		}
	} else {
		in_stream() >> v;
	}
	check_scan(name);
	return v;
}

double dob_scan(const string& name)
{
	double v = 0;
	if (in_is_bin()) {
		uint64_t u = 0;
		if (get_number(&u, 8)) memcpy(&v, &u, 8);
	} else {
		in_stream() >> v;
	}
	check_scan(name);
	return v;
}

char chr_scan(const string& name)
{
	char v = 0;
	if (in_is_bin()) {
		unsigned char b = 0;
		if (get_bytes(&b, 1)) v = (char)b;
	} else {
		in_stream() >> v;
	}
	check_scan(name);
	return v;
}

int str_scan(char* buf, int len, int stop_at_comma)
{
	if (!buf || len < 1) return 0;
	std::ifstream& f = in_stream();
	if (in_is_bin()) {
		f.read(buf, len);
		std::streamsize got = f.gcount();
		if (got < len) memset(buf + got, 0, (size_t)(len - got));
		if (!memchr(buf, 0, (size_t)len)) buf[len - 1] = 0;
		return 0;
	}
	int n = 0;
	int started = 0;
	int comma = 0;
	int c;
	while ((c = f.get()) != EOF) {
		if (!started && (c == ' ' || c == '\t')) continue;
		if (c == '\r' || c == '\n') {
			after_stop(f, c);
			break;
		}
		if (c == ',' && stop_at_comma) {
			comma = 1;
			break;
		}
		started = 1;
		if (n < len - 1) buf[n++] = (char)c;
	}
	buf[n] = 0;
	return comma;
}

int wrd_scan(char* buf, int len, int fixed)
{
	if (!buf || len < 1) return 0;
	std::ifstream& f = in_stream();
	if (!fixed) {
		read_word(buf, len);
		return !f.fail();
	}
	int n = 0;
	int c;
	while (n < len && (c = f.get()) != EOF) {
		if (is_separator(c)) continue;
		buf[n++] = (char)c;
	}
	buf[n] = 0;
	return !f.fail();
}

void lin_scan(const string& name)
{
	std::ifstream& f = in_stream();
	int c;
	while ((c = f.get()) != EOF) {
		if (c == '\r' || c == '\n') {
			after_stop(f, c);
			break;
		}
	}
	check_scan(name);
}

int eoln(char c)
{
	return c == '\r' || c == '\n' || in_stream().fail();
}

int eowd(char c)
{
	return c == '\r' || c == '\n' || c == '\t' || c == ' ' || c == ',' || in_stream().fail();
}

char chr_is_int(char c)
{
	return c >= '0' && c <= '9';
}

int C_to_C(const char* src, char* dst)
{
	if (!src || !dst) return 0;
	if (checklen(src) >= 500) return 0;
	strcpy(dst, src);
	return 1;
}
