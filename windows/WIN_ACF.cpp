// The special aircraft window (window 8). Nothing is applied while it is open: the next special
// start reads the fields, which the general preferences keep.
#include "windows/WIN_ACF.h"

#include <cstring>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "framework/stg_struct.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"

#define PATH_FIELD 500

std::string ACF_shown_name(const std::string& path)
{
	for (size_t i = path.size(); i-- > 1;)
		if (path[i] == '\\' || path[i] == ':' || path[i] == '/') return path.substr(i + 1);
	return path;
}

// The program folder in the system's form, ending in '/'.
static std::string program_folder()
{
	std::string p = app_path.empty() ? "./" : app_path;
	set_dir_chars(&p);
	if (p.empty() || p.back() != '/') p += '/';
	return p;
}

static void refuse(const std::string& chosen, const char* why)
{
	// The notice shows the path's end: the alert lines are of the fixed buffers' size too.
	std::string shown = chosen.size() > 120 ? "..." + chosen.substr(chosen.size() - 117) : chosen;
	MACIBM_alert(mnw.top_win, "This aircraft cannot be used for the special starts:", shown, why, "",
	             16);
}

int ACF_store_path(const std::string& chosen, char* field)
{
	std::string folder = program_folder();
	std::string below;
	if (chosen.compare(0, folder.size(), folder) == 0) below = chosen.substr(folder.size());
	else if (!app_path.empty() && chosen.compare(0, app_path.size(), app_path) == 0)
		below = chosen.substr(app_path.size());
	else {
		refuse(chosen, "It lies outside the program folder.");
		return 0;
	}
	for (char& c : below)
		if (c == '/' || c == '\\') c = ':';
	std::string stored = app_path + below;
	if (stored.empty() || below.empty() || stored.size() >= PATH_FIELD) {
		refuse(chosen, below.empty() ? "It names no file." : "Its path is too long.");
		return 0;
	}
	std::memcpy(field, stored.c_str(), stored.size() + 1);
	return 1;
}

// One aircraft file chooser on a stored path field.
static void chooser(float y, int text, char* field)
{
	field[PATH_FIELD - 1] = 0;  // a field read from elsewhere ends within its buffer
	std::string stored = field;
	std::string name = ACF_shown_name(stored), path = stored;
	// At 100 the two-line labels to the left of the choosers stay inside the panel.
	BTN_select_file(100, y, &name, &path, 4, 998, stl.text[text]);
	// The dialog changes the path only when a file was chosen: a cancel keeps the field.
	if (path != stored) ACF_store_path(path, field);
}

void manage_acf()
{
	BTN_fillwin(1, 19);
	float y = -1;
	BTN_subwin(0, 13, -1, y, -1, 206, "", nullptr, &y);
	BTN_subwin(0, 13, -1, y, -1, -1, "", nullptr, nullptr);

	chooser(350, 618, stg.acf_path_shuttle);
	chooser(325, 619, stg.acf_path_tow);
	chooser(300, 691, stg.acf_path_ref_airforce);
	chooser(275, 692, stg.acf_path_ref_navy);
	chooser(250, 693, stg.acf_path_carry);

	BTN_flt_range(205, 165, &stg.ref_v_ktas, 5, 0, 0, 99999, stl.text[694]);
	BTN_flt_range(195, 115, &stg.ref_alt_ft, 6, 0, 0, 999999, stl.text[695]);
	BTN_flt_range(225, 65, &stg.ref_psi_true, 3, 0, 0, 360, stl.text[696]);
	BTN_flt_range(285, 165, &stg.car_v_ktas, 5, 0, 0, 99999, stl.text[697]);
	BTN_flt_range(275, 115, &stg.car_alt_ft, 6, 0, 0, 999999, stl.text[698]);
	BTN_flt_range(305, 65, &stg.car_psi_true, 3, 0, 0, 360, stl.text[699]);
}
