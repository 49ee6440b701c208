// Terraforge, the scenery editor: one 1-by-1-degree tile of Earth or Mars, with the airport
// and navaid databases of its planet, edited on a flat map. The tile lives in the region grids
// of the framework (planexyz elevation in entry 1, planest, landuse, ter_body_id) and in the
// editor's own arrays below; the shell calls the hooks APPLICATION_update,
// APPLICATION_handlemenu, APPLICATION_handlekey and handle_prefs defined here. Main thread only.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "world/navdb_struct.h"

using std::string;

namespace terraforge {

// Terraforge's settings record, stored whole (raw, little-endian) in its general preferences.
struct stg_struct {
	int mainW_tab;     // mode: 0 terrain and land use, 1 objects, 2 lines, 3 airports, 4 navaids
	int map_mode;      // terrain tool 0 to 6
	int vec_mode;      // linear-feature tool
	int obj_mode;      // object tool
	int env_dirty;     // the tile has unsaved changes
	int ins_index;     // selected object
	int nav_dirty;     // the navaid list has unsaved changes
	int nav_index;     // selected navaid
	int apt_dirty;     // the airport list has unsaved changes
	int apt_index;     // selected airport
	int rwy_index;     // selected runway of it
	int sta_index;     // selected station of it
	int map_i_elev;    // selected vertex, column
	int vec_typ_sel;   // selected linear-feature kind
	int map_j_elev;    // selected vertex, row
	int vec_ind_sel;   // selected linear feature
	int has_overlay;   // an overlay image is loaded as texture 495
	int units;         // 625 feet, 626 metres
	int show_polynum;  // label vertices with their column and row
	int show_texname;  // label vertices with their land use
	int show_tex;      // draw the land-use textures
	int tex_list_os;   // land-class list scroll, -97 to 499
	int map_tex_app;   // class to paint: -97..-1 built-in class + 97, 0..499 custom texture
	float dx_use, dx_tot, dy_use, dy_tot;  // carried in the file only
};
extern stg_struct stg;

static_assert(sizeof(stg_struct) == 108, "the settings record is a 108-byte file layout");
static_assert(offsetof(stg_struct, env_dirty) == 16 && offsetof(stg_struct, map_i_elev) == 48 &&
                  offsetof(stg_struct, units) == 68 && offsetof(stg_struct, map_tex_app) == 88 &&
                  offsetof(stg_struct, dx_use) == 92 && offsetof(stg_struct, dy_tot) == 104,
              "field offsets of the settings record");

// The tile's vertex arrays beside the region grids: position, custom-texture patch, textures.
#define WRL_IDIM 151
// The map's lower edge in the terrain, objects and roads modes (interface units).
#define WRL_UNDER_MAP_Y1 50.0f
#define WRL_JDIM 201
#define WRL_TEX_SLOTS 500
extern float planelat[WRL_IDIM][WRL_JDIM], planelon[WRL_IDIM][WRL_JDIM];
extern int tex_polys[WRL_IDIM][WRL_JDIM], i_in[WRL_IDIM][WRL_JDIM], j_in[WRL_IDIM][WRL_JDIM];
extern string texpath[WRL_TEX_SLOTS];  // relative name of custom texture n, "Untitled" unused

// The tile file whose reading was refused (empty when the tile in memory came from its file or
// none existed): saving over it asks first.
extern string refused_path;

}  // namespace terraforge

// Menu codes of "Terraforge.txt".
#define WRL_MENU_ABOUT 0
#define WRL_MENU_EARTH 300
#define WRL_MENU_MARS 301
#define WRL_MENU_SAVE_TILE 303
#define WRL_MENU_SAVE_APT 304
#define WRL_MENU_SAVE_NAV 305
#define WRL_MENU_QUIT 307
#define WRL_MENU_SHOW_TEX 616
#define WRL_MENU_POLYNUM 617
#define WRL_MENU_TEXNAME 618
#define WRL_MENU_PICK 620
#define WRL_MENU_NEXT_TOOL 621
#define WRL_MENU_FLATTEN 623
#define WRL_MENU_FEET 625
#define WRL_MENU_METRES 626

#define WRL_PRF_BYTES 120  // the settings record, planet and tile corner after the file header

// ---- program, menus, keys, projection (WRL_MAIN.cpp) ----------------------------------------

// The program's start-up after the shell's: defaults, preferences, planet, textures, mode.
void WRL_startup();
// Hands the program's hooks to the map view, the widgets, the navigation lists and the shell.
void WRL_connect_hooks();
// Quit and the window's close box: asks about the tile, airports and navaids; ends the program
// unless a question was cancelled or a write failed.
void WRL_quit();
// Start-up defaults, before the preferences replace them.
void WRL_defaults();
// Start-up values: defaults, the preferences of gen_path, no unsaved changes, the middle vertex.
void WRL_start_values();
// Selects a mode and lays out the map rectangle.
void setup_for_mode(int mode);
// Map pixel of a latitude, and of a longitude at a latitude (single precision).
float ret_y_pix(float lat);
float ret_x_pix(float lon, float lat);
// Latitude of a map pixel row, and longitude of a map pixel.
float ret_lat(float y_pix);
float ret_lon(float x_pix, float y_pix);
// Degrees, minutes and seconds of the cursor read-out of a value.
void WRL_dms(float value, int* d, int* m, int* s);
// Pan and zoom of the editor's map (north up; codes of the framework's keys).
void WRL_pan_zoom(int code);
// Picks the land class of the cell under the mouse (menu 620).
void WRL_pick_class();
// Lowers every corner of each water cell to its lowest corner, in the four-pass order.
void WRL_flatten_water();

// ---- records, questions, preferences (WRL_PROCS.cpp) ----------------------------------------

// The save question the editor asks (the framework's; tests answer it themselves): 1 save,
// 2 do not save, 3 cancel.
extern int (*WRL_ask)(string name, int with_cancel);
// The save-tile command: writes the tile (asking first over a file that could not be read);
// env_dirty follows the result. 1 when written.
int WRL_save_tile_menu();
// The save question of kind 0 tile, 3 airports, 4 navaids; 1 when the caller may go on.
int handle_save(int kind, int dirty, int allow_cancel);
// Makes the tile holding the point the tile in memory (nothing within 0.02 degrees of the
// previous point on the same planet).
void move_to_right_file(float lat, float lon);
// Forgets the previous point of move_to_right_file (a new run).
void WRL_forget_point();
// Add (non-zero) or delete the selected airport, runway of it, station of it.
void adddel_apt(int add);
void adddel_rwy(int add);
void adddel_sta(int add);
// Runway light code of the light settings of both ends (entry 0 the first end).
int lgts_to_code(int* a, int* b, int* c);
// Runway texture of a surface code, and surface code of a runway texture.
int tex_with_code(int code);
int code_with_tex(int texture);
// Reads (mode 6) or writes (mode 7) the settings record, planet and tile corner on the open
// preferences stream; a read applies them only when complete, each held to its range.
int WRL_prefs_block(int mode);
// Holds each settings field within its range (else its default).
void WRL_hold_settings();

// ---- the tile file (IO_ENV.cpp) ------------------------------------------------------------

// Mode 0 reads the tile of env.lat_sou, env.lon_wes (1 when its file was read), mode 1 writes
// it (1 when written); other modes 0.
int IO_env(int mode);
// Restores the vertex order and pins the tile edges, with a notice when anything moved.
void check_env();
// Position code of a point in the tile.
int lat_lon_to_code(float lat, float lon, float lat_sou, float lon_wes);
// Decodes a vertex state code into the vertex's land use, corners, patch and body number.
void code_to_state(unsigned short* landuse, float st[4][2], int* tex_polys, int* i_in, int* j_in,
                   char* body_id, int state);
// Adds an object of a kind at a point with its fourth value (height or heading); a custom
// object's name is relative to the custom objects folder. No model is built.
void WRL_place_object(int type, float lat, float lon, float value, const string& name);
// Creates the folder at a stored path; an existing folder or a failure is passed over.
void make_dir(string path);
// Reads len raw bytes of the tile being read into s, up to the first zero byte.
void str_scan_to_LEN(string* s, int len);
// The tile's file path as saved: the custom package's, or the new package's.
string WRL_tile_save_path(int create_folders);
// Loads the custom texture image at path as texture id with the filter code; an image that is
// missing or that the loader would refuse shows "blank.bmp", with a notice. 1 when it loaded.
int WRL_custom_texture(int id, int filter, const string& path);
// The flat tile: land class 15 at sea level on the nominal lattice.
void WRL_flat_tile();

// ---- the map (WRL_map.cpp) -----------------------------------------------------------------

// Hands the editor's projection and drawing to the map view (start-up).
void WRL_connect_map();
// Projects every vertex of the tile into plotxyz.
void WRL_project_tile();

// ---- terrain and land-use mode (WRL_terrain.cpp) -------------------------------------------

// The terrain mode's frame: tools, brush, fields, class list, the mouse on the map.
void handle_env();
// Brush and patch size, 1 to 10 cells.
extern int tex_app_size;
// Name of built-in land class 0 to 96 ("" outside).
const char* WRL_class_name(int code);
// The vertex nearest a point (tool 4 passes over the border vertices).
void WRL_nearest_vertex(float lat, float lon, int tool, int* i, int* j);
// The brush of tool 5 (orient; turns only on a click) or 6 (paint) at map point (mx, my),
// anchored within 2 cells of the selected vertex.
void WRL_brush(int tool, float mx, float my, int clicked);
// The mouse held on the map at (mx, my): the current tool's edit; clicked on the press frame,
// first on the drag's first frame.
void WRL_map_press(float mx, float my, int clicked, int first);
// Elevation shown in the current units, and set from them.
float WRL_ele_shown(float metres);
float WRL_ele_metres(float shown);

// ---- objects mode (WRL_objects.cpp) --------------------------------------------------------

// The objects mode's frame: tools, the selected object's fields, moving, the click on the map.
void handle_obs();
// The file dialog the objects mode opens (the shell's; tests answer it themselves).
extern int (*WRL_choose_file)(int window, int kind, string* name, string* path);
// The object nearest a point in degrees (-1 with none).
int WRL_obj_nearest(float lat, float lon);
// A click on the map at a point with the current tool: select, delete or place.
void WRL_obj_click(float lat, float lon);
// Places an object of a kind at a point (custom: the file's name relative to the custom objects
// folder; obstacles take the last object's height) and selects it; -1 when a custom object's
// file cannot be used.
int WRL_obj_place(int kind, float lat, float lon, const string& custom);
// Replaces the selected custom object by one of another file at its place and heading, last
// in the list and selected; 0 when the file cannot be used (nothing changes).
int WRL_obj_replace(const string& path);
// 1 when a custom object file lies in the custom scenery folder and the object reader takes it;
// else a notice names it.
int WRL_custom_object_usable(const string& path);
// An obstacle's height as its field shows it: feet, or metres.
float WRL_obj_height_shown(float feet);

// ---- linear features mode (WRL_lines.cpp) --------------------------------------------------

// The linear features mode's frame: tools, help lines, the click and the drag on the map.
void handle_vec();
// Node list of kind 0 roads, 1 trails, 2 railways, 3 power lines, 4 taxiways, 5 rivers.
std::vector<vec_lin_struct>& WRL_line_list(int kind);
// A new feature of two nodes 0.01 degrees long, north to south through a point, on the tile.
void WRL_line_new(int kind, float lat, float lon);
// Selects the node nearest a map point on the screen, over the six lists.
void WRL_line_pick(float mx, float my);
// Inserts a node beside the selected node, on the side of the longitude; nothing on neither.
void WRL_line_insert(float lon);
// Deletes the selected node.
void WRL_line_delete();
// Moves the selected node to a point held on the tile.
void WRL_line_move(float lat, float lon);
// A click on the map at a map point with the current tool.
void WRL_line_click(float mx, float my);

// ---- navaids mode (WRL_navaids.cpp) --------------------------------------------------------

// The navaids mode's frame: type filter, list, fields, add, delete, the click on the map.
void handle_nav();
// A text field of a record: the kit's field while it is the active one (id), else shown from a
// copy so that the typed text reaches only the field being edited; 1 when a click made it active.
int WRL_text_field(float x, float y, string* text, int length, int id, const string& label);
// Removes every blank from a zero-terminated text in place (an identifier's field takes none).
void WRL_drop_blanks(char* text);
// The first and last index of a type's navaids (none: 999999, -999999).
void WRL_nav_range(int type, int* first, int* last);
// A glide slope's heading field into its angle and heading (the heading keeps its fraction).
void WRL_glide_split(float psi, float* angle, float* heading);
// The heading field of a glide slope's angle and heading.
float WRL_glide_pack(float angle, float heading);
// The reception range a new navaid of a type gets (nm).
float WRL_nav_new_range(int type);
// Adds a navaid of a type after that type's last navaid (or the nearest lower type's), selects
// it and starts text entry on its name, the first typed key replacing "Untitled"; returns its
// index.
int WRL_nav_add(int type);
// Deletes the selected navaid and ends any text entry.
void WRL_nav_delete();
// Selects the navaid of the tile nearest a point and shows its type; -1 when none is on it.
int WRL_nav_pick(float lat, float lon);

// ---- airports mode (WRL_airports.cpp) ------------------------------------------------------

// The airports mode's frame: buttons, airport list and fields, stations, runway list and
// fields, the runway order.
void handle_apt();
// Entry of the type list (0 airport, 1 seaplane base, 2 heliport) of an airport type, and the
// type of an entry.
int WRL_apt_type_entry(int apt_type);
int WRL_apt_type_of_entry(int entry);
// A packed pair (thresholds, blast pads): the first end's value and the second's.
void WRL_unpack2(float packed, float* first, float* second);
float WRL_pack2(float first, float second);
// The shoulder kind after box 1 or 2 was clicked: the boxes exclude each other.
int WRL_shoulder_tick(int shoulder, int box);
// The runway-number rules: "xxx" lighting, and the letters that stand for C, L, R, 9 and x.
void WRL_rwy_number(char num[3], int* L1, int* L2, int* L3);
// Orders an airport's runways: those numbered "x..." last, the others longest (length plus
// width) first; the selection follows its runway.
void WRL_rwy_order(vec_apt_struct* apt, int* sel);
// Places a tower still at 0, 0 just north of the first runway.
void WRL_default_tower(vec_apt_struct* apt);
// Starts a drag when the mouse is pressed in airports mode inside the map and the quadrilateral
// (map pixels) and nothing is held; keeps the grab offset from the reference point. 1 when so.
int drag_something(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                   float ref_lat, float ref_lon);
// 1 while a drag of airport apt goes on inside the map.
int dragging_this_apt(int apt);
// The grabs and drags of an airport drawn in detail: tower, then stations, then runways.
void WRL_drag_airport(int apt);
