// The key map file: after the common text header (version 2), 97 lines whose first character
// binds key command 0 to 96; the rest of each line describes the command.
//
// The map is read whole before any of it is bound: a file that does not read (missing, not of
// the text header or its version, cut short, or damaged with NUL bytes) leaves the shipped
// bindings in place and is told with a notice naming it, so `p` still pauses and `g` still
// moves the gear. A leading UTF-8 byte-order mark, which many editors add when they save, is
// passed over.
#include <cstring>
#include <fstream>

#include "control/INITGEN.h"
#include "control/KEYS.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"

static const int KEY_MAP_VERSION = 2;

// The bindings of the map shipped in the installation, command 0 first; they stand whenever
// the file cannot be read.
static const char KEY_SHIPPED[KEY_COMMANDS + 1] =
    "prXbBgioOaTHLPUAGQN D zZ,.nI<>jJ1!2@3#4$5%6^7&8*9(0)_+;:'\"\\|`~FfcCsS[]{}eEwWvVRtyhlKmqukx=-YMdn/?";
static_assert(sizeof KEY_SHIPPED == KEY_COMMANDS + 1, "one shipped binding per key command");

// Skips the rest of the line and its end (CR, LF or CR LF); 0 when the file ended first.
static int skip_line(std::istream& f)
{
	int c;
	while ((c = f.get()) != EOF) {
		if (c == '\n') return 1;
		if (c == '\r') {
			if (f.peek() == '\n') f.get();
			return 1;
		}
	}
	return 0;
}

static void key_map_notice(const string& path, const string& why)
{
	MACIBM_alert(0, "The key map could not be read:", path, why,
	             "The keys stay as shipped until the file is mended.", 16);
}

static string count_of(int n)
{
	return "It holds " + std::to_string(n) + " of the " + std::to_string(KEY_COMMANDS) + " key lines.";
}

// The common text header: a line "I" or "A", then a line that begins with the version. Returns
// 1 for version 2, 0 for another or none; the stream stands after the version line.
static int read_header(std::istream& f, int* version_seen)
{
	int letter = f.get();
	if (letter != 'I' && letter != 'A') return 0;
	if (!skip_line(f)) return 0;
	int v = 0, digits = 0, c;
	while (digits < 9 && (c = f.peek()) >= '0' && c <= '9') {
		v = v * 10 + (c - '0');
		f.get();
		digits++;
	}
	*version_seen = digits ? v : -1;
	skip_line(f);  // the rest of the version line; a file may end here
	return digits > 0 && v == KEY_MAP_VERSION;
}

// Reads the 97 key lines into keys; an empty string when they read, else why not. The last
// line may end without a line end. An empty line binds its line end (and the skip then passes
// the next line as well).
static string read_key_lines(std::istream& f, char keys[KEY_COMMANDS])
{
	for (int n = 0; n < KEY_COMMANDS; n++) {
		int c = f.get();
		if (c == EOF) return count_of(n);
		if (c == 0) return "Key line " + std::to_string(n + 1) + " begins with a NUL byte: the file is damaged.";
		keys[n] = (char)c;
		if (!skip_line(f) && n < KEY_COMMANDS - 1) return count_of(n + 1);
	}
	return "";
}

void read_key_map()
{
	std::memcpy(mnw.key, KEY_SHIPPED, KEY_COMMANDS);
	string path = key_path + "Volarin.txt";
	set_dir_chars(&path);  // the notice names the file as the system does
	std::ifstream f;
	if (!plain_open(f, path)) {  // a named pipe, a device or a folder is no key map either
		key_map_notice(path, "The file is missing or cannot be opened.");
		return;
	}
	// The UTF-8 byte-order mark.
	if (f.peek() == 0xEF) {
		char bom[3] = {0, 0, 0};
		f.read(bom, 3);
		if (std::memcmp(bom, "\xEF\xBB\xBF", 3) != 0) {
			f.clear();
			f.seekg(0);
		}
	}
	if (f.peek() == EOF) {
		key_map_notice(path, "The file is empty.");
		return;
	}
	int version = -1;
	if (!read_header(f, &version)) {
		key_map_notice(path, version < 0 ? "It does not begin with the key map's header."
		                                 : "It is not of version " + std::to_string(KEY_MAP_VERSION) + ".");
		return;
	}
	char keys[KEY_COMMANDS];
	string why = read_key_lines(f, keys);
	if (!why.empty()) {
		key_map_notice(path, why);
		return;
	}
	std::memcpy(mnw.key, keys, KEY_COMMANDS);
}
