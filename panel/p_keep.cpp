// Kept pictures of the slower displays: each kept in a framebuffer of its own (a renderbuffer
// of the box's size), copied from and into the window by framebuffer blits, which the software
// renderer does as memory copies.
#include "panel/p_keep.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_FBO.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_hits.h"
#include "panel/p_hold.h"
#include "panel/p_inline.h"
#include "panel/p_update.h"
#include "platform/sys_window.h"

const float PANEL_KEEP_MAX_AGE = 0.1f;

namespace {

int keep_on = 1;
int keep_frames = 3;

struct : OGL_fb_calls {
	int probed, usable, flip;
} gl;

void probe()
{
	gl.probed = 1;
	static_cast<OGL_fb_calls&>(gl) = OGL_framebuffer_calls();
	gl.usable = gl.offered && gl.gen_fb && gl.del_fb && gl.is_fb && gl.bind_fb && gl.gen_rb && gl.del_rb &&
	            gl.bind_rb && gl.storage && gl.attach_rb && gl.status && gl.blit;
	// The window's rows go top first: a framebuffer kept the same way copies without a flip.
	gl.flip = gl.flip_y;
}

struct kept {
	GLuint fbo = 0, rb = 0;
	int w = 0, h = 0;
	int holds = 0;          // the framebuffer holds the picture of key and box
	int drawing = 0;        // drawn this frame: keep its picture at the end
	int put_back = 0;       // the last begin put the picture back
	float age = 0.0f;       // flight seconds since the picture was drawn
	PANEL_keep_box box{};
	std::vector<unsigned char> key;
};

std::map<int, kept> kepts;

// The window's back buffer is what drawing reaches and what a blit reads and writes.
int window_plain()
{
	GLint draw_fb = -1, read_fb = -1, draw_buf = 0, samples = -1;
	glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_fb);
	glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_fb);
	glGetIntegerv(GL_DRAW_BUFFER, &draw_buf);
	glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
	GLboolean mask[4] = {};
	glGetBooleanv(GL_COLOR_WRITEMASK, mask);
	return draw_fb == 0 && read_fb == 0 && draw_buf == GL_BACK && samples == 0 && mask[0] && mask[1] &&
	       mask[2] && mask[3];
}

int box_fits(const PANEL_keep_box& b)
{
	return b.x0 >= 0 && b.y0 >= 0 && b.x1 <= mnw.x_res_now && b.y1 <= mnw.y_res_now && b.x1 > b.x0 &&
	       b.y1 > b.y0;
}

// Sizes the kept framebuffer to the box; 0 when the driver refuses it.
int make(kept& k)
{
	int w = k.box.x1 - k.box.x0, h = k.box.y1 - k.box.y0;
	if (k.fbo && gl.is_fb(k.fbo) && k.w == w && k.h == h) return 1;
	if (!k.fbo || !gl.is_fb(k.fbo)) {
		gl.gen_fb(1, &k.fbo);
		gl.gen_rb(1, &k.rb);
	}
	gl.bind_rb(GL_RENDERBUFFER, k.rb);
	gl.storage(GL_RENDERBUFFER, GL_RGBA8, w, h);
	gl.bind_rb(GL_RENDERBUFFER, 0);
	gl.bind_fb(GL_FRAMEBUFFER, k.fbo);
	gl.attach_rb(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, k.rb);
	if (gl.flip) gl.param(GL_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, 1);
	int ok = gl.status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
	gl.bind_fb(GL_FRAMEBUFFER, 0);
	k.w = ok ? w : 0, k.h = ok ? h : 0;
	return ok;
}

// A blit is cut by the scissor box like any drawing: none while copying.
struct no_scissor {
	GLboolean on = glIsEnabled(GL_SCISSOR_TEST);
	no_scissor()
	{
		if (on) glDisable(GL_SCISSOR_TEST);
	}
	~no_scissor()
	{
		if (on) glEnable(GL_SCISSOR_TEST);
	}
};

void copy_in(const kept& k)
{
	no_scissor ns;
	const PANEL_keep_box& b = k.box;
	gl.bind_fb(GL_READ_FRAMEBUFFER, k.fbo);
	gl.blit(0, 0, k.w, k.h, b.x0, b.y0, b.x1, b.y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
	gl.bind_fb(GL_READ_FRAMEBUFFER, 0);
}

void copy_out(kept& k)
{
	no_scissor ns;
	while (glGetError() != GL_NO_ERROR) {
	}
	k.holds = 0;
	if (!make(k)) return;
	const PANEL_keep_box& b = k.box;
	gl.bind_fb(GL_DRAW_FRAMEBUFFER, k.fbo);
	gl.blit(b.x0, b.y0, b.x1, b.y1, 0, 0, k.w, k.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
	gl.bind_fb(GL_DRAW_FRAMEBUFFER, 0);
	k.holds = glGetError() == GL_NO_ERROR;
}

// The mouse over the box (panel units as the box's pixels map back): the display answers it.
int mouse_over(const PANEL_keep_box& b)
{
	float w = mnw.x2_pix - mnw.x1_pix, h = mnw.y2_pix - mnw.y1_pix;
	if (!(w > 0.0f) || !(h > 0.0f) || mnw.x_res_now <= 0 || mnw.y_res_now <= 0) return 1;
	float x = (mnw.mx - mnw.x1_pix) * (float)mnw.x_res_now / w;
	float y = (mnw.my - mnw.y1_pix) * (float)mnw.y_res_now / h;
	return x >= b.x0 - 2 && x <= b.x1 + 2 && y >= b.y0 - 2 && y <= b.y1 + 2;
}

}  // namespace

void PANEL_set_keep(int on)
{
	keep_on = on;
	if (!on) PANEL_keep_forget();
}
int PANEL_keep_on() { return keep_on; }
void PANEL_set_keep_frames(int frames) { keep_frames = frames < 1 ? 1 : frames; }
int PANEL_keep_frames() { return keep_frames; }

int PANEL_keep_put_back(int id)
{
	auto it = kepts.find(id);
	return it != kepts.end() && it->second.put_back;
}

int PANEL_keep_box_of(int id, PANEL_keep_box* box)
{
	auto it = kepts.find(id);
	if (it == kepts.end() || !box_fits(it->second.box)) return 0;
	*box = it->second.box;
	return 1;
}

void PANEL_keep_forget()
{
	for (auto& e : kepts) {
		kept& k = e.second;
		if (gl.usable && k.fbo && gl.is_fb(k.fbo)) {
			gl.del_fb(1, &k.fbo);
			gl.del_rb(1, &k.rb);
		}
	}
	kepts.clear();
}

int PANEL_keep_begin(int id, const PANEL_keep_box& box, const std::vector<unsigned char>& key)
{
	kept& k = kepts[id];
	k.drawing = 0;
	k.put_back = 0;
	if (!keep_on || PANEL_recorder || keep_frames <= 1 || !box_fits(box)) return k.holds = 0, 0;
	if (!gl.probed) probe();
	if (!gl.usable || !window_plain()) return k.holds = 0, 0;
	float dt = std::isfinite(mnw.prd_FM) && mnw.prd_FM > 0.0f ? mnw.prd_FM : 0.0f;
	int same = k.holds && k.fbo && gl.is_fb(k.fbo) && k.key == key && std::memcmp(&k.box, &box, sizeof box) == 0;
	// Displays of different slots are drawn in different frames, so that their costs share
	// the frames out rather than falling on one.
	int due = (PANEL_pass + id) % keep_frames == 0 || k.age + dt > PANEL_KEEP_MAX_AGE;
	if (same && !due && !mouse_over(box)) {
		k.age += dt;
		// What was held back of the slots before goes first, as drawing would send it.
		PANEL_hold_flush();
		copy_in(k);
		k.put_back = 1;
		return 1;
	}
	k.box = box;
	k.key = key;
	k.age = 0.0f;
	k.holds = 0;
	k.drawing = 1;
	return 0;
}

void PANEL_keep_end(int id)
{
	auto it = kepts.find(id);
	if (it == kepts.end() || !it->second.drawing) return;
	kept& k = it->second;
	k.drawing = 0;
	if (!window_plain()) return;
	PANEL_hold_flush();
	copy_out(k);
}

void PANEL_key_lighting(std::vector<unsigned char>* key)
{
	for (int index : {0, 42, 43, 44}) {
		float c[4];
		OGL_index_rgba(index, 1.0f, c);
		PANEL_key_add(key, c, 4);
	}
	PANEL_key_add(key, &ren.ins_brt, 1);
	PANEL_key_add(key, &ren.night_vision_on, 1);
}

// ---- The kept slots of the layout ------------------------------------------------------------

namespace {

bool engine_page_kind(int k) { return (k >= 196 && k <= 205) || (k >= 573 && k <= 582); }
// The moving maps of the navigation displays (no buttons of their own).
bool map_kind(int k) { return (k >= 185 && k <= 187) || (k >= 371 && k <= 373); }

// Panel units to window pixels of the panel's projection, rounded out.
PANEL_keep_box panel_box(float x0, float y0, float x1, float y1)
{
	float w = mnw.x2_pix - mnw.x1_pix, h = mnw.y2_pix - mnw.y1_pix;
	if (!(w > 0.0f) || !(h > 0.0f)) return {0, 0, 0, 0};
	float sx = (float)mnw.x_res_now / w, sy = (float)mnw.y_res_now / h;
	return {(int)std::floor((x0 - mnw.x1_pix) * sx), (int)std::floor((y0 - mnw.y1_pix) * sy),
	        (int)std::ceil((x1 - mnw.x1_pix) * sx), (int)std::ceil((y1 - mnw.y1_pix) * sy)};
}

// The panel's origin of the pass, before the loop moved it to each slot's.
float base_x, base_y;

// Where the slot's origin stands (as the panel loop places it).
void slot_origin(int s, float* x, float* y)
{
	auto round_origin = [](float v) { return (float)(int)(v < 0.0f ? v - 0.5f : v + 0.5f); };
	*x = round_origin(base_x + veh[0].ins_x[s]);
	*y = round_origin(base_y + veh[0].ins_y[s] - mnw.look_up);
}

// The engine page's dials and bars reach this far round their slot's centre, slot units; the
// systems display's page buttons and pages this far round its own.
const float ENGINE_PAGE_REACH = 33.0f;
const float SYSTEMS_REACH_X = 76.0f, SYSTEMS_REACH_LO = 84.0f, SYSTEMS_REACH_HI = 72.0f;
// A map's picture, bezel and heading readout round its slot's centre (the map stands a little
// above or below it by kind).
const float MAP_REACH_X = 80.0f, MAP_REACH_LO = 84.0f, MAP_REACH_HI = 108.0f;

struct group {
	int first = -1, last = -1;  // slots
	int skipping = 0;           // the kept picture is back: the group's slots are left out
	int drawing = 0;            // drawn this frame, kept after its last slot
};
group current;

// The last slot of the group that slot s leads; -1 when s leads none.
int group_end(int s)
{
	int k = veh[0].ins_type[s];
	if (k == 191 || map_kind(k)) return s;
	if (k != 193 && k != 194) return -1;
	int e = s;
	while (e + 1 < 300 && engine_page_kind(veh[0].ins_type[e + 1])) e++;
	return e;
}

// The group's box and key; 0 when the group cannot be kept (its box would take in pixels that
// others draw or that change beneath it).
int group_box_key(int first, int last, PANEL_keep_box* box, std::vector<unsigned char>* key)
{
	key->clear();
	const veh_struct& v = veh[0];
	int k = v.ins_type[first];
	float x, y, size = v.ins_size[first];
	slot_origin(first, &x, &y);
	int powered = stg.avionics && tot_volt_avail() > 0.1f;
	int ints[] = {k, first, last, powered, mnw.x_res_now, mnw.y_res_now, nav.mode_ecam};
	PANEL_key_add(key, ints, sizeof ints / sizeof ints[0]);
	PANEL_key_lighting(key);
	float place[] = {ren.current_alpha, mnw.x1_pix, mnw.y1_pix, mnw.x2_pix, mnw.y2_pix, mnw.x_off, mnw.xy_scale};
	PANEL_key_add(key, place, sizeof place / sizeof place[0]);
	// The pilot's choices of what the maps show: a range or layer chosen by a click or a
	// datagram is drawn in the next frame, not when the kept picture would next be redrawn.
	int choices[] = {nav.map_mode, nav.map_mode_is_HSI, nav.map_range_sel, nav.avi_hsi_mode, nav.avi_map_range_sel,
	                 nav.EFIS_wxr, nav.EFIS_tcas, nav.EFIS_apt, nav.EFIS_fix, nav.EFIS_vor, nav.EFIS_ndb,
	                 nav.EFIS_1_sel, nav.EFIS_2_sel, nav.HSIsel, nav.RMIsel};
	PANEL_key_add(key, choices, sizeof choices / sizeof choices[0]);
	// Where the aircraft is and how it points, to about a kilometre, 30 m of height, 10 degrees
	// of heading and 5 of pitch: a reposition or a new
	// start is drawn in its first frame, not a runway the displays showed before the jump.
	// In flight this redraws a kept display every few seconds more, which costs nothing seen.
	int where[] = {(int)std::floor(flt[0].dob_x / 1000.0), (int)std::floor(flt[0].dob_y / 30.0),
	               (int)std::floor(flt[0].dob_z / 1000.0), (int)std::floor(flt[0].psi / 10.0f),
	               (int)std::floor(flt[0].the / 5.0f)};
	PANEL_key_add(key, where, sizeof where / sizeof where[0]);
	if (k == 191) {
		// The display's own viewport, which its backdrop fills: nothing else shows in it (unless
		// the panel is drawn see-through, when the world shows through it).
		if (!powered || ren.current_alpha < 1.0f) return 0;
		float dx, dy, yc;
		HITS_extent(&dx, &dy, &yc);
		float s = mnw.xy_scale;
		float px0 = (x - dx * size + mnw.x_off) * s, px1 = (x + dx * size + mnw.x_off) * s;
		float py0 = (y + (yc - dy) * size) * s, py1 = (y + (yc + dy) * size) * s;
		*box = {(int)px0, (int)py0, (int)px0 + (int)(px1 - px0), (int)py0 + (int)(py1 - py0)};
		float at[] = {x, y, size};
		PANEL_key_add(key, at, 3);
		return 1;
	}
	// The systems display and its engine page, and the maps, stand on the panel's opaque foot:
	// the box takes in the panel picture round them, which is the same in every frame of the
	// same key.
	int map = map_kind(k);
	float x0 = x - (map ? MAP_REACH_X : SYSTEMS_REACH_X) * size, x1 = x + (map ? MAP_REACH_X : SYSTEMS_REACH_X) * size;
	float y0 = y - (map ? MAP_REACH_LO : SYSTEMS_REACH_LO) * size, y1 = y + (map ? MAP_REACH_HI : SYSTEMS_REACH_HI) * size;
	for (int s = first; s <= last; s++) {
		float sx, sy, r = ENGINE_PAGE_REACH * v.ins_size[s];
		slot_origin(s, &sx, &sy);
		x0 = fltmin2(x0, sx - r), x1 = fltmax2(x1, sx + r);
		y0 = fltmin2(y0, sy - r), y1 = fltmax2(y1, sy + r);
		float at[] = {sx, sy, v.ins_size[s]};
		PANEL_key_add(key, at, 3);
		int kk = v.ins_type[s];
		PANEL_key_add(key, &kk, 1);
	}
	*box = panel_box(x0, y0, x1, y1);
	if (box->y1 > OGL_background_opaque_rows()) return 0;
	float look = mnw.look_up;
	PANEL_key_add(key, &look, 1);
	// A slot drawn before the group whose centre falls in the box would be covered by the kept
	// picture.
	for (int s = 0; s < first; s++) {
		if (v.ins_type[s] == -1) continue;
		float sx, sy;
		slot_origin(s, &sx, &sy);
		if (sx >= x0 && sx <= x1 && sy >= y0 && sy <= y1) return 0;
	}
	return 1;
}

}  // namespace

int PANEL_keep_slot_begin(int slot, float origin_x, float origin_y)
{
	base_x = origin_x, base_y = origin_y;
	if (current.skipping || current.drawing) {
		if (slot >= current.first && slot <= current.last) return current.skipping;
		current = group();
	}
	int last = group_end(slot);
	if (last < 0) return 0;
	PANEL_keep_box box;
	std::vector<unsigned char> key;
	if (!group_box_key(slot, last, &box, &key)) return 0;
	current.first = slot, current.last = last;
	if (PANEL_keep_begin(slot, box, key)) {
		current.skipping = 1;
		return 1;
	}
	current.drawing = 1;
	return 0;
}

void PANEL_keep_slot_end(int slot)
{
	if (!current.drawing || slot != current.last) return;
	PANEL_keep_end(current.first);
	current = group();
}

void PANEL_keep_slots_done() { current = group(); }
