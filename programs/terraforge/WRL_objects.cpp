// The objects mode: obstacles of the built-in kinds (fourth value a height in feet) and custom
// objects read from object files (fourth value a heading) on the tile in memory: tools, the
// nearest object, the height or heading field, replacing a custom object's file, moving,
// deleting and placing.
#include <cmath>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_user_path.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_files.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "render/hl_map.h"
#include "shell/hl_shell.h"
#include "world/OBJ_BUILD.h"

using namespace terraforge;

#define OBJ_TOOLS 8
#define CUSTOM_KIND 8

int (*WRL_choose_file)(int window, int kind, string* name, string* path) = dialog_opensave;

static const int tool_value[OBJ_TOOLS] = {-2, -1, 0, 2, 3, 5, 6, 8};
static const float tool_y[OBJ_TOOLS] = {580, 540, 500, 420, 380, 340, 300, 260};

static string text(int n) { return n >= 0 && n < STL_TEXT_MAX ? stl.text[n] : string(); }

static std::vector<vec_ins_struct>& objects() { return buc[0][0].vec_ins; }

// The kind of object n (0 when its model is unknown).
static int kind_of(int n)
{
	if (n < 0 || n >= (int)objects().size()) return 0;
	int m = objects()[(size_t)n].mod;
	return m >= 0 && m < (int)vec_mod.size() ? vec_mod[(size_t)m].mod_type : 0;
}

// The custom object file of object n as the tile names it (relative to the custom objects
// folder, without extension).
static string custom_name(int n)
{
	string name, path = vec_mod[(size_t)objects()[(size_t)n].mod].path;
	rel_abs_custom_file_path(5, &name, &path, 0);
	return name;
}

int WRL_obj_nearest(float lat, float lon)
{
	int best = -1;
	float d_min = 9999.0f;
	for (int n = 0; n < (int)objects().size(); n++) {
		const float* p = objects()[(size_t)n].xyzpsi;
		float d = std::sqrt((lon - p[0]) * (lon - p[0]) + (lat - p[2]) * (lat - p[2]));
		if (d < d_min) {
			d_min = d;
			best = n;
		}
	}
	return best;
}

int WRL_custom_object_usable(const string& path)
{
	string base = stl.custom_scene_path.empty() ? cus_path : stl.custom_scene_path + "custom objects:";
	if (path.compare(0, base.size(), base) != 0) {
		MACIBM_alert(0, "This object is not inside the custom scenery folder:", path_for_user(path),
		             "Objects must be in it for the tile to find them.", "", 16);
		return 0;
	}
	if (SYS_PathKind(SYS_ResolvePath(path)) != 1) {
		MACIBM_alert(0, "I could not read this object file:", path_for_user(path), "", "", 16);
		return 0;
	}
	// The object reader checks the file (a notice names a file it refuses); the model it makes
	// is not placed.
	return build_obs(0.0f, 0.0f, 0.0f, 0.0f, path, CUSTOM_KIND, 12) >= 0;
}

int WRL_obj_place(int kind, float lat, float lon, const string& custom)
{
	float value = 0.0f;
	string name = custom;
	if (kind == CUSTOM_KIND) {
		string path;
		rel_abs_custom_file_path(5, &name, &path, 1);
		if (!WRL_custom_object_usable(path)) return -1;
	} else if (!objects().empty()) {
		value = objects().back().xyzpsi[3];  // the height of the object placed before
	}
	WRL_place_object(kind, lat, lon, value, name);
	terraforge::stg.ins_index = (int)objects().size() - 1;
	return terraforge::stg.ins_index;
}

// The file of a new custom object: the selected object's, else the last custom object's, else
// one chosen now ("" when none).
static string custom_file_for_new()
{
	if (kind_of(terraforge::stg.ins_index) == CUSTOM_KIND) return custom_name(terraforge::stg.ins_index);
	for (int n = (int)objects().size() - 1; n >= 0; n--)
		if (kind_of(n) == CUSTOM_KIND) return custom_name(n);
	string name, path;
	if (!WRL_choose_file(998, 5, &name, &path)) return "";
	rel_abs_custom_file_path(5, &name, &path, 0);
	return name;
}

int WRL_obj_replace(const string& path)
{
	int n = terraforge::stg.ins_index;
	if (n < 0 || n >= (int)objects().size() || !WRL_custom_object_usable(path)) return 0;
	vec_ins_struct old = objects()[(size_t)n];
	string name, p = path;
	rel_abs_custom_file_path(5, &name, &p, 0);
	objects().erase(objects().begin() + n);
	WRL_place_object(CUSTOM_KIND, old.xyzpsi[2], old.xyzpsi[0], old.xyzpsi[3], name);
	terraforge::stg.ins_index = (int)objects().size() - 1;
	return 1;
}

void WRL_obj_click(float lat, float lon)
{
	terraforge::stg.env_dirty = 1;
	int tool = terraforge::stg.obj_mode, found = 0;
	if (tool >= -2 && tool <= 0) {
		int n = WRL_obj_nearest(lat, lon);
		if (n >= 0) terraforge::stg.ins_index = n, found = 1;
	}
	if (tool == -2 && found) objects().erase(objects().begin() + terraforge::stg.ins_index);
	if (tool >= 2 && tool <= CUSTOM_KIND) {
		string name;
		if (tool == CUSTOM_KIND) {
			name = custom_file_for_new();
			if (name.empty()) return;  // no file known: nothing to place
		}
		WRL_obj_place(tool, lat, lon, name);
	}
	terraforge::stg.ins_index = intlim(terraforge::stg.ins_index, 0, (int)objects().size() - 1);
}

float WRL_obj_height_shown(float feet) { return terraforge::stg.units == 625 ? feet : feet * con.fttomtrs; }

// The height field of an obstacle, or the heading, file and replace button of a custom object.
static void selected_fields()
{
	int n = terraforge::stg.ins_index;
	if (n < 0 || n >= (int)objects().size()) return;
	float* value = &objects()[(size_t)n].xyzpsi[3];
	int kind = kind_of(n);
	if (kind >= 1 && kind <= 6) {
		if (terraforge::stg.units == 625) {
			BTN_fltij(0.5f, 3, value, 4, 0, 0, text(26));
		} else {
			float shown = WRL_obj_height_shown(*value);
			if (BTN_fltij(0.5f, 3, &shown, 3, 0, 0, text(27))) *value = shown * con.mtrstoft;
		}
	}
	if (kind != CUSTOM_KIND) return;
	BTN_frame1(9, 110, 100, 200, 0);
	BTN_flt_range(80, 175, value, 3, 0, 0, 360, text(28));
	OGL_string(38, 15, 97, custom_name(n), 9999, 100);
	if (BTN_action(110, 80, 0, 0, text(29))) {
		string name, path;
		if (WRL_choose_file(998, 5, &name, &path)) WRL_obj_replace(path);
	}
}

void handle_obs()
{
	int count = (int)objects().size();
	terraforge::stg.ins_index = intlim(terraforge::stg.ins_index, 0, count - 1);
	for (int k = 0; k < OBJ_TOOLS; k++) {
		BTN_is_int(26, tool_y[k], &terraforge::stg.obj_mode, tool_value[k], text(18 + k));
		if (tool_value[k] >= 2) plot_icon(10, tool_y[k] + 4, 37, tool_value[k], -1);
	}
	float lat = ret_lat(mnw.my), lon = ret_lon(mnw.mx, mnw.my);
	int in_map = flt_box(mnw.mx, mnw.my, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix);
	selected_fields();
	int n = terraforge::stg.ins_index;
	if (mnw.now_dragging && mnw.menu_up == -1 && in_map && terraforge::stg.obj_mode == -1 && n >= 0 &&
	    n < (int)objects().size()) {
		objects()[(size_t)n].xyzpsi[0] = lon;
		objects()[(size_t)n].xyzpsi[2] = lat;
	}
	if (mnw.mouse_clicked && mnw.menu_up == -1 && in_map) WRL_obj_click(lat, lon);
}
