// Test helpers for the aircraft file tests: a throw-away program folder and a sound design.
#pragma once
#include <string>
#include <vector>

// Makes an empty program folder with Aircraft, Airfoils and Weapons folders, points app_path
// and the folder paths at it, and returns it (ending in '/').
std::string acf_make_program_folder();

// Fills slot p with a glider that passes every design check: fuselage only, tail number,
// weights, Vne, resting height. Its path is folder + "Aircraft/" + file.
void acf_sound_design(int p, const std::string& folder, const std::string& file);

// Whole file contents, or an empty vector when it does not open.
std::vector<unsigned char> acf_file_bytes(const std::string& path);
void acf_write_bytes(const std::string& path, const std::vector<unsigned char>& bytes);
// Slot p as a version-740 file holds it, written to path as it stands: values the writer would
// refuse included, as a damaged or foreign file holds them.
void acf_write_record(int p, const std::string& path);

// Alerts raised while the recorder is on: kind and four lines, in order. A fatal alert (17)
// is recorded and then thrown as acf_fatal, since the program would end there.
struct acf_alert {
	int type;
	std::string lines[4];
};
struct acf_fatal {};
extern std::vector<acf_alert> acf_alerts;
void acf_record_alerts();  // clears the list and installs the recorder
void acf_stop_alerts();    // removes it
