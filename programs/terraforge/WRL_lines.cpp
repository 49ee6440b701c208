// The linear features mode: roads, trails, railways, power lines, taxiways and rivers of the
// tile in memory, each a chain of nodes linked to the next (1) up to its last node (-999): new
// short features, the nearest node on the screen, inserting, deleting and moving nodes.
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "programs/terraforge/WRL_MAIN.h"

using namespace terraforge;

// Kinds run from 0 to 5 in the order of the lists in WRL_line_list; tools 10 to 15 map onto them
// by subtracting 10.
#define LINE_KINDS 6
#define LINKED 1.0f
#define CHAIN_END -999.0f
#define NEW_HALF 0.005f  // a new feature runs this far north and south of the click

static string text(int n) { return n >= 0 && n < STL_TEXT_MAX ? stl.text[n] : string(); }

// Returns the live list of the tile in memory, not a copy. A kind out of range is held to the
// nearest valid one, so 9 gives the rivers.
std::vector<vec_lin_struct>& WRL_line_list(int kind)
{
	buc_struct& b = buc[0][0];
	std::vector<vec_lin_struct>* lists[LINE_KINDS] = {&b.vec_roads, &b.vec_trail, &b.vec_rails,
	                                                  &b.vec_power, &b.vec_taxis, &b.vec_river};
	return *lists[intlim(kind, 0, LINE_KINDS - 1)];
}

static float on_tile_lat(float lat) { return fltlim(lat, env.lat_sou, env.lat_sou + 1.0f); }
static float on_tile_lon(float lon) { return fltlim(lon, env.lon_wes, env.lon_wes + 1.0f); }

void WRL_line_new(int kind, float lat, float lon)
{
	// Both nodes on the tile: the tile file has no place for a point beyond its edges.
	vec_lin_struct a = zero_lin, b = zero_lin;
	// For a click at 33.998 on the tile of 33, the northern node is held at 34.0 and the southern
	// one lies at 33.993.
	a.data[0] = on_tile_lat(lat + NEW_HALF), a.data[1] = on_tile_lon(lon), a.data[8] = LINKED;
	b.data[0] = on_tile_lat(lat - NEW_HALF), b.data[1] = on_tile_lon(lon), b.data[8] = CHAIN_END;
	// A link leads to the next element of the list, so the linked node must go in directly before
	// the end node.
	WRL_line_list(kind).push_back(a);
	WRL_line_list(kind).push_back(b);
}

// Selects the nearest node of all six kinds, however far away it is. On equal distances the first
// one found stays, and with no nodes at all the old selection remains.
void WRL_line_pick(float mx, float my)
{
	float d_min = 9.9e9f;
	for (int k = 0; k < LINE_KINDS; k++) {
		const std::vector<vec_lin_struct>& l = WRL_line_list(k);
		for (int n = 0; n < (int)l.size(); n++) {
			float dy = ret_y_pix(l[(size_t)n].data[0]) - my, dx = ret_x_pix(l[(size_t)n].data[1], l[(size_t)n].data[0]) - mx;
			// The squared distance orders the nodes just as the distance would, without a root.
			float d = dy * dy + dx * dx;
			if (d < d_min) {
				d_min = d;
				terraforge::stg.vec_typ_sel = k;
				terraforge::stg.vec_ind_sel = n;
			}
		}
	}
}

// 1 when the selection names a node that exists.
static int selection_valid()
{
	int k = terraforge::stg.vec_typ_sel, i = terraforge::stg.vec_ind_sel;
	return k >= 0 && k < LINE_KINDS && i >= 0 && i < (int)WRL_line_list(k).size();
}

static float sign_of(float v) { return v < 0.0f ? -1.0f : 1.0f; }

// Splits the segment on the side of the selected node where the click lies, judged by longitude
// alone. With the node at -118.50 and the next at -118.40, a click at -118.45 puts a node halfway
// between them.
void WRL_line_insert(float lon)
{
	if (!selection_valid()) return;
	std::vector<vec_lin_struct>& L = WRL_line_list(terraforge::stg.vec_typ_sel);
	int i = terraforge::stg.vec_ind_sel;
	// The link is stored in the earlier node, so the previous node's value tells whether it joins
	// this one.
	int prev_linked = i > 0 && L[(size_t)i - 1].data[8] == LINKED;
	int next_linked = L[(size_t)i].data[8] == LINKED && i + 1 < (int)L.size();
	float m = sign_of(lon - L[(size_t)i].data[1]);
	int side = 0;
	if (prev_linked && m == sign_of(L[(size_t)i - 1].data[1] - L[(size_t)i].data[1])) side = -1;
	// Tested second, so the next node wins when both neighbours lie on the clicked side.
	if (next_linked && m == sign_of(L[(size_t)i + 1].data[1] - L[(size_t)i].data[1])) side = 1;
	if (side == 0) return;
	int a = side == 1 ? i : i - 1;
	// The copy starts from the segment's first node, which is linked, so the new node is linked
	// onward as well.
	vec_lin_struct mid = L[(size_t)a];
	mid.data[0] = 0.5f * (L[(size_t)a].data[0] + L[(size_t)a + 1].data[0]);
	mid.data[1] = 0.5f * (L[(size_t)a].data[1] + L[(size_t)a + 1].data[1]);
	// When the segment before was split, the new node takes the selected index; otherwise the
	// selection stays on the old node.
	L.insert(L.begin() + a + 1, mid);
}

void WRL_line_delete()
{
	if (!selection_valid()) return;
	std::vector<vec_lin_struct>& L = WRL_line_list(terraforge::stg.vec_typ_sel);
	L.erase(L.begin() + terraforge::stg.vec_ind_sel);
}

void WRL_line_move(float lat, float lon)
{
	if (!selection_valid()) return;
	vec_lin_struct& n = WRL_line_list(terraforge::stg.vec_typ_sel)[(size_t)terraforge::stg.vec_ind_sel];
	n.data[0] = on_tile_lat(lat);
	n.data[1] = on_tile_lon(lon);
}

void WRL_line_click(float mx, float my)
{
	float lat = ret_lat(my), lon = ret_lon(mx, my);
	int tool = terraforge::stg.vec_mode;
	// Set for a plain selection too, since a drag may follow and WRL_line_move sets no flag
	// itself.
	terraforge::stg.env_dirty = 1;
	if (tool >= 10 && tool <= 15) WRL_line_new(tool - 10, lat, lon);
	// Tools 8 and 9 select first, so that inserting and deleting act on the node nearest to this
	// click.
	if (tool >= 7 && tool <= 9) WRL_line_pick(mx, my);
	if (tool == 8) WRL_line_insert(lon);
	if (tool == 9) WRL_line_delete();
}

void handle_vec()
{
	int in_map = flt_box(mnw.mx, mnw.my, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix);
	const float tool_y[9] = {580, 540, 500, 420, 380, 340, 300, 260, 220};
	const int tool_text[9] = {0, 1, 2, 73, 74, 75, 76, 77, 78};
	for (int k = 0; k < 9; k++) BTN_is_int(26, tool_y[k], &terraforge::stg.vec_mode, 7 + k, text(tool_text[k]));
	BTN_frame2(15, 10, 120, 231, 76, "");
	for (int k = 0; k < 6; k++) OGL_string(40, 20, 180.0f - 10.0f * k, text(3 + k), 9999, 100);
	// The click comes before the drag, so a node picked in this frame is the one that moves.
	if (mnw.mouse_clicked && mnw.menu_up == -1 && in_map) WRL_line_click(mnw.mx, mnw.my);
	if (terraforge::stg.vec_mode == 7 && mnw.now_dragging && mnw.menu_up == -1 && in_map)
		WRL_line_move(ret_lat(mnw.my), ret_lon(mnw.mx, mnw.my));
}
