// The flat map of the map windows and the airport picture.
#pragma once
#include <functional>
#include <vector>

// Draws the whole map view (terrain in the map tab's style, airports, navaids, airways, objects,
// lines, ships, fire, radar, flight path, aircraft, distance scale) into the map rectangle of
// mnw; `borders` goes to the terrain mesh in the textured tab. Writes mnw.map_pix_per_meter.
void plot_2d_map(int borders);
// The scenery editor's map: while `project` is set, plot_2d_map draws the editor's tile (its
// grid projected by the editor, textured or in land and water colours) and then hands over to
// `draw_over` for what the editor draws on it. The editor sets them at start-up; null elsewhere.
struct map_editor_calls {
	void (*project)(int* i_last, int* j_last);  // fills plotxyz; the last cell column and row
	int (*textured)();                          // 1: the land-use textures are drawn
	void (*draw_over)();                        // labels, selection and symbols of the editor
};
extern map_editor_calls MAP_editor;

// Draws sprite symbol `kind` centred on map point (x, y) in colour index `colour`; kind 99 is
// aircraft `p` from its top-view texture, turned by its heading (rings for aircraft 0 in window 19).
void plot_icon(float x, float y, int colour, int kind, int p);
// Draws navaid `nav` of type `type` at map point (x, y) with its symbol and label box.
void plot_nav(float x, float y, int colour, int type, int nav);
// Adds flight-path slot `slot` at map point (x, y) to the line strip the caller has begun,
// breaking the strip where the record has a gap.
void plot_path(int slot, float x, float y);
// Draws airport `airport` at map point (x, y) in colour index `colour`: a dot at small scale,
// else its runway outlines when `draw` is set, and its name when `label` is set; nothing for an
// airport without runways.
void plot_build_apt(float x, float y, int colour, int airport, int draw, int label);

// ---- Labels that give way ----------------------------------------------------------------
// Between MAP_labels_begin and MAP_labels_end the map's labels are held; at the end they are
// placed in order of rank (airports, VORs, NDBs, other stations, localizers, fixes, airways)
// and, of one rank, the nearer to the reference point (the aircraft) first, each at the first of
// its places that lies inside the area and meets no label placed before it nor a symbol kept
// clear; a label with no such place is left out. Outside that span a label is drawn at once at
// its first place.
struct map_box {
	float x0, y0, x1, y1;  // map units, inclusive
};
// The grid's points (the scenery editor's vertex labels) give way to every other label.
enum { MAP_RANK_AIRPORT, MAP_RANK_VOR, MAP_RANK_NDB, MAP_RANK_STATION, MAP_RANK_LOCALIZER, MAP_RANK_FIX, MAP_RANK_AIRWAY,
       MAP_RANK_GRID };
void MAP_labels_begin(const map_box& area, float ref_x, float ref_y);
int MAP_labels_holding();
// The airport's map's box of frequencies, in its top right corner (map units).
const float MAP_FREQ_BOX_W = 141.0f, MAP_FREQ_BOX_H = 75.0f;
// A symbol no label may cover (the own aircraft, the range rings' legends).
void MAP_label_keep_clear(const map_box& b);
// Holds a label of station rank `rank` at map point (x, y) that may take any of `places`
// (preferred first); draw(k) draws it at place k.
void MAP_label_hold(int rank, float x, float y, std::vector<map_box> places, std::function<void(int)> draw);
void MAP_labels_end();
// The rule of one label: the index of the first place inside `area` that meets none of `used`
// (added to it), or -1.
int MAP_label_choose(const std::vector<map_box>& places, const map_box& area, std::vector<map_box>& used);

// The opaque ground of a map label, filling box b: light under dark text, dark under light
// text, so that no line or symbol drawn before it runs through the letters.
int MAP_label_ground_colour(int text_colour);
void MAP_label_ground(int text_colour, const map_box& b);
// The box a one-line label of width w drawn at (x, y) covers, its ground's margin included:
// the glyphs' cells reach 2 units below the text's y and 9 above.
map_box MAP_text_box(float x, float y, float w);

// Sets the colour of index `index` at `alpha` (tint, global alpha, night vision), recorded.
void MAP_colour(int index, float alpha);
// A line in interface units like the widgets' line, its calls recorded.
void MAP_line(int colour, float alpha, float x1, float y1, float x2, float y2);

// ---- The map's rules, each on its own so that they can be checked without drawing ---------

// Atlas rectangle (s0, s1, t0, t1 in texels) of sprite symbol `kind`; 0 for an unknown kind.
int MAP_icon_rect(int kind, float rect[4]);
// Atlas rectangle of navaid type `type` as drawn in map window `window`: 1 with a sprite (rot
// gets its turn in degrees), 0 for the localizer's feather, -1 for an unknown type.
int MAP_nav_rect(int type, int window, float psi_true, float rect[4], float* rot);
// Corners of a sprite of half-size (w, h) centred on (x, y), turned clockwise by deg, in the
// order (-w, -h), (-w, +h), (+w, +h), (+w, -h).
void MAP_sprite_corners(float x, float y, float w, float h, float deg, float out[4][2]);
// Half-width and half-height of aircraft p's sprite: 30 by 30 stretched to its shape, area kept.
void MAP_aircraft_half(int p, float* w, float* h);
// The localizer feather's points E, L, R for a navaid heading (grid-corrected) in window.
void MAP_feather(float x, float y, float heading, int window, float pts[3][2]);
// The navaid's frequency as shown: whole kHz for an NDB, else hundredths of MHz as MHz.
float MAP_nav_freq(int type, int frq);
// The distance scale's step in nautical miles for a zoom.
int MAP_scale_step(float zoom);
// The map's switches for a tab and zoom: navaids, roads and rivers, objects.
void MAP_switches(int tab, float zoom, int* navaids, int* lines, int* objects);
// Colour indexes of airports, navaids and objects for a tab.
void MAP_tab_colours(int tab, int* apt, int* nav, int* obj);
// Elevation tint of a cell e metres high (water aside), components 0 to 1.
void MAP_tint_rgb(float e, float rgb[3]);
// Projects the region grid into plotxyz for the current map frame, narrowing the visible
// window while it goes; gives the window (first and last column and row) and the elevation
// range, widened by 1 m each way.
void MAP_project(int* i1, int* j1, int* i2, int* j2, float* lo, float* hi);
// 1 when cell (i, j) has a water vertex (vertex indexes held within the grid).
int MAP_cell_water(int i, int j);
// Colour index of cell (i, j) in the airway tabs: land 49, open water 44, coast 56; the
// neighbours taken within the window (i1, j1)..(i2 + 1, j2 + 1).
int MAP_cell_index(int i, int j, int i1, int j1, int i2, int j2);
