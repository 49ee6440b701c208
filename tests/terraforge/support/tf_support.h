// Support of Terraforge's tests: a small installation folder in a temporary folder, a record of
// the alerts raised, scripted answers to the save question and tile files written byte by byte.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct tf_alert {
	std::string lines[4];
	int type;
};
extern std::vector<tf_alert> tf_alerts;
// The alerts of a kind whose first line holds a text.
int tf_alerts_with(const std::string& text);

// Records every alert in tf_alerts instead of showing it (fatal ones too: the caller goes on).
void tf_record_alerts();

// A fresh temporary installation folder named after the running test and process, with
// "Resources/Preferences", "Resources/Earth nav data", "Resources/Mars nav data" and
// "Custom Scenery"; sets app_path, the derived paths and Terraforge's gen_path.
fs::path tf_make_install(const std::string& tag);

// The save question answers the next questions from this list (1 save, 2 do not save,
// 3 cancel); the questions asked are recorded. An exhausted list answers 3.
extern std::vector<int> tf_answers;
extern std::vector<std::string> tf_questions;
void tf_script_questions(std::vector<int> answers);

// An empty Earth or Mars tile at the corner: flat, land use 15, unit corners, no lists.
void tf_blank_tile(int planet, float lat_sou, float lon_wes);

// The editor on a fresh start: conversions and Earth set, the tile record cleared, the default
// settings, and a blank Earth tile at 33 N 119 W.
void tf_start_blank();

// The whole file as bytes.
std::string tf_read_all(const fs::path& file);
// Writes bytes to a file (folders made).
void tf_write_all(const fs::path& file, const std::string& bytes);
// Little-endian 32-bit value at a byte offset.
int tf_le_int(const std::string& b, size_t at);
