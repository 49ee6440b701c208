// Shared set-up of the aircraft texture and drawing tests: a throw-away program folder, the
// alerts and texture uploads seen, small bitmaps, and small aircraft built in code.
#pragma once
#include <string>
#include <vector>

struct PS_upload {
	std::string path;
	int index, dx, dy;
};
struct PS_alert {
	int type;
	std::string lines[4];
};

// A fresh program folder (ending in '/') with the stock images the aircraft loads fall back
// on; sets the program paths to it. PS_drop_folder removes it.
std::string PS_make_folder();
void PS_drop_folder(const std::string& folder);
// Records uploads and alerts from now on (cleared); PS_stop stops both.
void PS_record();
void PS_stop();
extern std::vector<PS_upload> PS_uploads;
extern std::vector<PS_alert> PS_alerts;
// The upload under a texture number, or nullptr.
const PS_upload* PS_upload_of(int index);
// Writes a w x h 24-bit bitmap of one colour at a path in the system's form.
void PS_write_bmp(const std::string& native, int w, int h, unsigned char r, unsigned char g, unsigned char b);
// Reads a 24-bit bitmap: width, height and RGB pixels (row 0 the bottom row); false if unreadable.
bool PS_read_bmp(const std::string& native, int* w, int* h, std::vector<unsigned char>* rgb);

// Clears aircraft p's records and puts its file at app_path + "Aircraft:Test:test.acf"
// (simulator rules: parts present by part_eq, not failed).
void PS_clear_aircraft(int p);
// A straight foil part along +x (right side) from (x0, 0, z0): elements, span, chord.
void PS_wing(int p, int en, int els, float span, float chord, float x0 = 0.0f, float z0 = 0.0f);
// A round body of radius r, stations 1 m apart from z0, at the part's arm (0, 0, 0).
void PS_body(int p, int en, float r, float z0 = 0.0f);
