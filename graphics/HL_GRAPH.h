// The 2-D drawing kit: colour table, OpenGL state cache, primitives in interface units,
// viewports, text and numbers. Main thread only, with the OpenGL context current.
#pragma once
#include <string>

using std::string;

// ---- Colours and state ------------------------------------------------------------------

// Stores (r, g, b) as colour-table entry index (0 to 93).
void OGL_assigncolor(int index, float r, float g, float b);
// Fills the fixed entries of the colour table (start-up, before the interface image).
void OGL_init_colors();
// Takes entries 28 to 41 from the interface image held in the scratch image (512 wide, RGBA).
void OGL_colors_from_interface(const unsigned char* rgba512);
// Reassigns the pulsing colours 69 to 72 from the real time (once a frame).
void OGL_pulse_colors(float real_time);
// The colour that OGL_setcolorINDEX would send: tint, then (simulator only) the global alpha
// and night vision.
void OGL_index_rgba(int index, float a, float out[4]);
// Sets the current colour from entry index with alpha a (tint, global alpha, night vision); the
// alpha is always sent, so a colour asked for opaque is opaque whatever colour came before it.
void OGL_setcolorINDEX(int index, float a);
// The colour that OGL_setcolorRGBA would send (tint unless is_light, as above).
void OGL_rgba_color(float r, float g, float b, float a, int is_light, float out[4]);
// Sets the current colour from components; is_light exempts it from the panel tint.
void OGL_setcolorRGBA(float r, float g, float b, float a, int is_light);
// The colour of the seven-colour ramp at rat (0 to 1), without night vision or alpha.
void OGL_spectrum_color(float rat, float out[3]);
// Sets the current colour from the seven-colour ramp at rat.
void OGL_spectrum_rgb(float rat);
// Brings fog, texturing, lighting, alpha, depth test and depth writes to the given codes.
void OGL_setstate(int fog, int tex, int lit, int al, int deR, int deW);
// Binds texture id tex on unit 0 to 3 unless the cache shows it bound there.
void OGL_bind(int tex, int unit);
// Specular colour of light 0 and the front material, shininess 128.
void OGL_setspec(float spec);
// Polygon offset for filled polygons: off for 0, else factor -5 times amount.
void OGL_poly_offset(int amount);
// Forgets what the bind cache holds (after a new context has been made).
void OGL_reset_bind_cache();
// Set by a higher layer that holds drawing back: called before the kit changes state, binds a
// texture, sets a viewport, clips or swaps, so that what is held goes first.
extern void (*OGL_state_hook)();

// ---- Viewports and frames ---------------------------------------------------------------

// Projection and viewport: dims 2 for the interface view, 3 for a perspective view.
void OGL_viewport(int dims, float rat_x1, float rat_y1, float rat_x2, float rat_y2, float pix_x1,
                  float pix_y1, float pix_x2, float pix_y2, float near_clip, float far_clip,
                  float zoom);
// Clips drawing to a rectangle in interface units relative to the drawing origin.
void OGL_scissors(float x, float y, float dx, float dy);
// Turns clipping off.
void OGL_scissors_end();
// Sets white and swaps the buffers (end of every frame).
void OGL_sbuf();

// ---- 2-D primitives (interface units, relative to mnw.win_x, mnw.win_y) ------------------

void OGL_line(int color, float alpha, float x1, float y1, float x2, float y2);
void OGL_fillrect(int color, float alpha, float x, float y, float dx, float dy);
void OGL_framerect(int color, float alpha, float x, float y, float dx, float dy);
void OGL_framecircle(int color, float x, float y, float r);
// Translucent black box between two corners.
void OGL_grayrect(float x1, float y1, float x2, float y2, float rat);
// One textured quad; tex 0 keeps the texture bound before.
void OGL_2dquad(int tex, int col, float alp, float x1, float y1, float s1, float t1, float x2,
                float y2, float s2, float t2, float x3, float y3, float s3, float t3, float x4,
                float y4, float s4, float t4, int num_tex, int alB);

// ---- 3-D helpers (caller opens the line or quad sequence and sets state) -----------------

void OGL_3dline(float x1, float y1, float z1, float x2, float y2, float z2);
void OGL_3dquad(const float* p1, const float* p2, const float* p3, const float* p4);
void OGL_3dquad_st(const float* p1, const float* p2, const float* p3, const float* p4, float s1,
                   float t1, float s2, float t2);
void OGL_3dquad_range(const float* p1, const float* p2, const float* p3, const float* p4,
                      float xmin, float zmin, float xrange, float zrange, float s1, float t1,
                      float s2, float t2);
// The unit face normal of a quad, (0, 1, 0) when degenerate.
void OGL_quad_normal(const float* p1, const float* p2, const float* p3, float n[3]);
// A textured box standing on (x, y, z), turned by the degrees about the z axis.
void OGL_cube(float x, float y, float z, float dx, float dy, float dz, float s1, float s2, float t1,
              float t2, float the);
// A textured wheel whose axle is the x axis: hub faces, side walls and tread.
void OGL_disc(float xc, float yc, float zc, float xh, float xt, float rh, float rt, float steer,
              float rotation);

// ---- Screen -----------------------------------------------------------------------------

// The bars beside the 1024-unit screen and the background picture (texture 480).
void OGL_plot_background();
// The look-up offset the next OGL_plot_background of the simulator's world moves the picture to.
float OGL_background_look_up();
// Whether the world's background picture is drawn only over its texels with some alpha (on at
// start; tests compare with the whole picture drawn).
void OGL_set_background_in_parts(int on);
// Whether the world's background keeps its opaque foot as window pixels and copies it in while
// nothing it is drawn from changes (on at start; tests compare with the foot drawn).
void OGL_set_background_copy(int on);
// 1 when the last OGL_plot_background copied its foot in instead of drawing it.
int OGL_background_foot_copied();
// Window pixel rows from the bottom that the last background drawn covered with its opaque
// foot (nothing of the world shows there); 0 when it was drawn otherwise.
int OGL_background_opaque_rows();
// The cockpit background slot (0 to 8) of the current view.
int OGL_view_slot();
// The cockpit background slot (0 to 8) of a view type (the view_type_act codes).
int OGL_view_slot_of(int view_type);
// Saves the centre 1024 pixels of the window as "screenshot_N.bmp" in the program folder, N
// the first number not taken there.
void OGL_screenshot();

// ---- Text and numbers -------------------------------------------------------------------

// One glyph placed by the text layout: character code (or two-byte index), lower-left corner.
struct ogl_glyph {
	int code;
	float x, y;
};

// Width of a character in the proportional font 100.
int chr_dx(char c);
// Sum of chr_dx over the string.
float str_dx(const string& str);
// The string as it fits dx units of font 100 on one line: whole when it fits, else cut with
// "..." where it was cut, keeping its start (or its end with keep_end, for text being typed).
string str_fit(const string& str, float dx, int keep_end = 0);
// The code the number routine places for its decimal point. It has a cell of its own in the
// mono-spaced sheet: a dot of two by two pixels on the digits' baseline, in blank columns
// between two digits' cells with a clear column on each side (in the narrow cells the digits
// after the point stand 3 columns further right to make that room). The text '.' keeps its
// own glyph. The code lies outside the byte range, so no character of a string maps to it;
// its low byte is still the point.
const int OGL_NUMBER_POINT = 0x100 + '.';
// Glyph cell index of a character (or of OGL_NUMBER_POINT) in fonts 100 to 102; -1 when it
// has none.
int OGL_glyph_index(int c);
// Pitch, sheet origin and cell of a font; 0 (no sheet) for an unknown charset.
int OGL_font_cell(int charset, int* tex, float* s1_pix, float* t1_pix, float* ds_pix,
                  float* dt_pix, int* pitch);
// Sets text state and colour, binds the font; returns the pitch (fatal for a bad charset).
int OGL_strtex(int charset, int color, float* s1_pix, float* t1_pix, float* ds_pix, float* dt_pix);
// Emits one glyph quad with lower-left (x, y) inside an open quad sequence.
void OGL_char(float x, float y, float s_pix, float t_pix, float ds_pix, float dt_pix, int n,
              int charset);
// Where OGL_string puts each character (origin included); returns the count.
int OGL_string_layout(float x, float y, const string& input, float dx, int charset, int pitch,
                      ogl_glyph* out, int max_out);
// How many places OGL_string_layout has tested for a line end since the program began: the
// work of wrapping, a few tests a character.
long long OGL_layout_break_tests();
// Whether a wrapped text's line may end after the character at p (the text's end included):
// after a blank, a dash, a slash or a colon, never between a sign and its digits, inside a time
// or a pair of figures, or between a number and its unit.
int OGL_may_break_after(const string& s, size_t p);
// Draws a string with its lower-left at (x, y), wrapped at dx units (9999 for none).
void OGL_string(int color, float x, float y, const string& input, float dx, int charset);
// Draws a font-100 string centred on x over a nearly opaque dark box.
void gray_string(int color, float x, float y, const string& cs);
// Where OGL_number puts each character (origin included); returns the count.
int OGL_number_layout(float x, float y, float input, int dig, int dec, int pitch, ogl_glyph* out,
                      int max_out);
// Draws a number in dig cells, dec of them after the point, in font 101 or 102.
void OGL_number(int color, float x, float y, float input, int dig, int dec, int charset);
