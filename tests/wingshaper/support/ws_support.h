// Support of Wingshaper's tests: a small installation folder in a temporary folder, airfoil
// files of the older versions written the way those versions stored them, and a record of the
// alerts raised.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/afl_struct.h"

namespace fs = std::filesystem;

struct ws_alert {
	std::string lines[4];
	int type;
};
extern std::vector<ws_alert> ws_alerts;

// Records every alert in ws_alerts instead of showing it (fatal ones too: the caller goes on).
void ws_record_alerts();

// A fresh temporary installation folder named after the running test (removed first), with
// "Airfoils", "Aircraft" and "Resources/Preferences"; sets app_path and the derived paths, and
// Wingshaper's gen_path.
fs::path ws_make_install(const std::string& tag);

// A typical general-aviation section in slot [0][0] with every shape value set.
void ws_set_section(airfoil_struct* f);

// Writes slot [0][0] of f as a file of an older version (363, 613, 641 or 650), the parameter
// line in that version's order; the table rows (641, 650) are those of the slot.
void ws_write_old(const fs::path& file, const airfoil_struct* f, int version);

// The whole file as bytes.
std::string ws_read_all(const fs::path& file);
