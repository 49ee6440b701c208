// Builds a legacy-panel test aircraft from a default aircraft of an installation: the aircraft
// takes a legacy layout (a slot table), gets its own seven legacy bitmaps and its day and lit
// panel pictures beside it, and is saved as a version-626 file or as a current file. The
// pictures print the bezels, placards and faces of the layout's instruments; each face mark is
// placed where the panel's own drawing puts the needle at that value.
#pragma once
#include <string>
#include <vector>

#include "tests/panel/support/legacy_fixture.h"

// The default aircraft a fixture starts from.
enum { LEGACY_TRAINER, LEGACY_AIRLINER, LEGACY_ORBITER };
// Its file inside an installation folder ("Aircraft/..."), null for an unknown one.
const char* LEGACY_default_aircraft(int which);

// What to build: the default aircraft, its layout and tail number, the stem of the new file
// (written in the default aircraft's folder) and its version (626, or 0 for a current file);
// and the bombs it carries, none unless given.
struct legacy_fixture_request {
	int aircraft;
	const legacy_fixture_slot* slots;
	int count;
	const char* tail;
	const char* stem;
	int version;
	const legacy_fixture_weapon* weapons = nullptr;
	int weapon_count = 0;
};
// What was built: the aircraft file (inside the installation) and every file (or folder) written.
struct legacy_fixture_built {
	std::string acf;       // "Aircraft/.../<stem>.acf"
	std::string acf_path;  // the whole path
	std::vector<std::string> files;
};

// A light installation under the system's temporary folder, for the in-window tests: every
// entry of the assembled installation linked, and only the default aircraft's folders made
// afresh (their files linked), so that what the builder writes stays in the copy. Ends in '/'.
std::string LEGACY_make_installation(const char* tag);
// Removes it (links are removed, never followed).
void LEGACY_remove_installation(const std::string& dir);

// Builds the aircraft in installation dir (ending in '/'); 1 when every file was written, else
// 0 with the reason in *why. Uses aircraft slot 1 as its scratch record; slot 0 is kept.
int LEGACY_build(const legacy_fixture_request& req, const std::string& dir, legacy_fixture_built* out,
                 std::string* why);
// Removes the files of a build, and the folder it made for its weapon files.
void LEGACY_remove(const legacy_fixture_built& built);

// A needle face the pictures print for a kind: set(v) makes the panel's inputs show value v
// (only the user's flight, navigation and settings records and the local clock; all are put
// back); ticks from lo to hi every step, long every major; numbers every label step printed as
// value times scale (0 printed as zero_as when that is not 0); both_ends for a symbol whose two
// ends point (the marks then print at both); needle the quad of the kind's drawing that is the
// pointing needle (0 the first, 2 the third, -1 the last), for faces with more than one.
struct legacy_fixture_dial {
	int kind;
	void (*set)(float v);
	float lo, hi, step, major, label, scale;
	int zero_as, both_ends;
	int needle;
};
// Adds the faces of more kinds, for later layouts; a kind already known keeps its face, and a
// face without a setter or a positive step is ignored.
void LEGACY_add_dials(const legacy_fixture_dial* d, int n);

// The day (lit 0) or lit panel picture of a layout: 1024 x 768 RGBA, row 0 at the bottom.
std::vector<unsigned char> LEGACY_panel_picture(const legacy_fixture_slot* slots, int count, int lit);
// Where the panel draws the needle of a dial kind at value v: the angle in degrees clockwise
// from up about the slot's centre, measured on the panel's own drawing at size 1, and the
// needle's reach from the centre to its tip (may be null); NaN when the kind has no needle face.
float LEGACY_needle_angle(int kind, float v, float* reach = nullptr);
