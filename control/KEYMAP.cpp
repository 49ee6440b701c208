// The key map file: after the common text header (version 2), 97 lines whose first character
// binds key command 0 to 96; the rest of each line describes the command.
#include <fstream>

#include "control/INITGEN.h"
#include "control/KEYS.h"
#include "framework/hl_alert.h"
#include "framework/io_utils.h"
#include "framework/hl_types.h"

static const int KEY_MAP_VERSION = 2;

// Skips the rest of the line and its end (CR, LF or CR LF); 0 when the file ended first.
static int skip_line(std::ifstream& f)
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
	MACIBM_alert(0, "The key map could not be read in full:", path, why,
	             "The keys read so far stay bound; the others do nothing.", 16);
}

// Reads the key lines into mnw.key. A file that ends before its 97 lines is a notice: the
// commands read so far stay bound. The last line may end without a line end.
static void read_key_lines(const string& path)
{
	std::ifstream& f = inf[inf_use];
	for (int n = 0; n < KEY_COMMANDS; n++) {
		int c = f.get();
		if (c == EOF) {
			key_map_notice(path, "It has " + std::to_string(n) + " key lines of " +
			                         std::to_string(KEY_COMMANDS) + ".");
			return;
		}
		// An empty line binds its line end, and the skip then passes the next line as well.
		mnw.key[n] = (char)c;
		if (!skip_line(f) && n < KEY_COMMANDS - 1) {
			key_map_notice(path, "It has " + std::to_string(n + 1) + " key lines of " +
			                         std::to_string(KEY_COMMANDS) + ".");
			return;
		}
	}
}

void read_key_map()
{
	string path = key_path + "Volarin.txt";
	if (inf_open(path, 0, KEY_MAP_VERSION, 0)) {
		read_key_lines(path);
	} else if (inf_open(path, 0, 0, 0)) {
		// The header is in order but the version is not: tell the user instead of ending.
		key_map_notice(path, "It is not of version " + std::to_string(KEY_MAP_VERSION) + ".");
	}
	// A missing file, or one without the text header, binds nothing and says nothing.
	inf[inf_use].close();
	inf[inf_use].clear();
}
