// Holding back of the kit's quads within a panel pass (see p_hold.h).
#include "panel/p_hold.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"

namespace {

int hold_enabled = 1;
int sharing = 1;
int in_pass = 0;
int flushing = 0;

struct held_quad {
	int tex, alpha_code;
	bool cull;    // culling on when it was made
	float c[4];   // colour as sent
	float v[16];  // per corner: s, t, x, y
};

std::vector<held_quad> held;
std::vector<PANEL_held_box> boxes;
// (texture, alpha code) of each key of this run, by key: a run holds a few dozen, most quads
// of an instrument in a row of one key.
std::vector<long long> key_ids;
int last_key = -1;
std::unordered_map<long long, int> key_of;  // the same, once a run holds many keys
const size_t keys_listed = 32;
std::vector<int> order_buf;
// The orders of this pass's flushes, by their count in the pass: each pass of the same panel
// holds much the same quads at each flush.
std::vector<PANEL_order_memo> memos;
size_t flush_count = 0;
const size_t max_memos = 64;

// A run holds at most this many quads; a fuller one is sent first.
const size_t max_held = 4096;

bool near(const PANEL_held_box& a, const PANEL_held_box& b)
{
	return a.x0 < b.x1 + 1.0f && b.x0 < a.x1 + 1.0f && a.y0 < b.y1 + 1.0f && b.y0 < a.y1 + 1.0f;
}

// Textures of the same picture, sampled alike: each slot of an instrument kind loads its own
// copy of the kind's pictures, and a held quad may sample any copy drawn from in the same pass
// (a texture of another aircraft or window may be gone, its number unchanged). A texture's
// facts are read back once per upload of it; only their hash is kept, and two copies whose
// hashes agree are compared texel by texel when they first meet.
struct tex_copy {
	unsigned stamp = 0;
	int match = 0;               // the copy found with the same picture (0: none yet)
	unsigned match_stamp = 0;    // that copy's upload when it was found
	bool shareable = false;
	unsigned long long hash = 0;
	std::vector<int> params;
};
std::unordered_map<int, tex_copy> copies;
std::unordered_map<unsigned long long, std::vector<int>> drawn_this_pass;  // by picture hash
// Texture -> copy bound in this pass, by texture id, valid where its stamp is this pass's.
std::vector<unsigned> shared_stamp;
std::vector<int> shared_use;
unsigned pass_stamp = 1;

// The base level of the bound texture, w x h texels, as RGBA bytes.
void read_texels(int w, int h, std::vector<unsigned char>* rgba)
{
	rgba->assign((size_t)w * h * 4, 0);
	GLint pack = 4;
	glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->data());
	glPixelStorei(GL_PACK_ALIGNMENT, pack);
}

// Reads a texture's sampling and base level; false when it cannot be shared (reduced levels
// or a wider footprint reach further than its base level).
bool read_copy(int tex, tex_copy* c)
{
	c->params.clear();
	glBindTexture(GL_TEXTURE_2D, (GLuint)tex);
	GLint v[7] = {0, 0, 0, 0, 0, 0, 0};
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &v[0]);
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &v[1]);
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &v[2]);
	glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &v[3]);
	glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &v[4]);
	glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &v[5]);
	glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &v[6]);
	GLfloat border[4] = {0, 0, 0, 0}, aniso = 1.0f;
	glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
	if (ren.max_iso >= 1.0f) glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &aniso);
	if (v[0] <= 0 || v[1] <= 0 || (long long)v[0] * v[1] > 1024LL * 1024LL) return false;
	if ((v[3] != GL_NEAREST && v[3] != GL_LINEAR) || aniso > 1.0f) return false;
	c->params.assign(v, v + 7);
	for (float b : border) c->params.push_back((int)(b * 65536.0f));
	std::vector<unsigned char> rgba;
	read_texels(v[0], v[1], &rgba);
	unsigned long long h = 1469598103934665603ULL;
	auto mix = [&h](unsigned char b) { h = (h ^ b) * 1099511628211ULL; };
	for (int p : c->params)
		for (int k = 0; k < 4; k++) mix((unsigned char)(p >> (8 * k)));
	for (unsigned char b : rgba) mix(b);
	c->hash = h;
	return true;
}

// Whether two textures of the same sampling and size hold the same texels.
bool same_texels(int a, int b, const std::vector<int>& params)
{
	std::vector<unsigned char> pa, pb;
	glBindTexture(GL_TEXTURE_2D, (GLuint)a);
	read_texels(params[0], params[1], &pa);
	glBindTexture(GL_TEXTURE_2D, (GLuint)b);
	read_texels(params[0], params[1], &pb);
	return pa == pb;
}

// The texture to bind for tex: the first one drawn from in this pass with the same picture
// and sampling.
int shared_copy(int tex)
{
	if (tex >= 0 && (size_t)tex < shared_stamp.size() && shared_stamp[tex] == pass_stamp) return shared_use[tex];
	unsigned stamp = OGL_tex_stamp(tex);
	if (stamp == 0) return tex;  // not uploaded by the loader: its texels are not known
	tex_copy& c = copies[tex];
	int bound = o_tex[0];
	if (c.stamp != stamp) {
		c.stamp = stamp;
		c.shareable = read_copy(tex, &c);
		c.match = 0;
		glBindTexture(GL_TEXTURE_2D, (GLuint)(bound > 0 ? bound : 0));
	}
	int use = tex;
	if (c.shareable) {
		std::vector<int>& list = drawn_this_pass[c.hash];
		// The copy found before, when it is drawn from in this pass with the picture compared.
		if (c.match > 0 && OGL_tex_stamp(c.match) == c.match_stamp &&
		    std::find(list.begin(), list.end(), c.match) != list.end())
			use = c.match;
		for (size_t k = 0; use == tex && k < list.size(); k++) {
			const tex_copy& o = copies[list[k]];
			if (o.params == c.params && same_texels(list[k], tex, c.params)) {
				use = list[k];
				c.match = use;
				c.match_stamp = o.stamp;
			}
		}
		glBindTexture(GL_TEXTURE_2D, (GLuint)(bound > 0 ? bound : 0));
		if (use == tex) list.push_back(tex);
	}
	if ((size_t)tex >= shared_stamp.size()) shared_stamp.resize((size_t)tex + 1, 0), shared_use.resize((size_t)tex + 1, 0);
	shared_stamp[tex] = pass_stamp;
	shared_use[tex] = use;
	return use;
}

}  // namespace

namespace {

// The order as made, when there is nothing to group (no quad, one key) or the bounds are not
// numbers that the grouping can safely compare: true when it gave that order.
bool plain_order(const std::vector<PANEL_held_box>& q, std::vector<int>* order)
{
	order->clear();
	int n = (int)q.size();
	if (n == 0) return true;
	float minx = q[0].x0, miny = q[0].y0, maxx = q[0].x1, maxy = q[0].y1;
	bool finite = true, one_key = true;
	for (const PANEL_held_box& b : q) {
		finite = finite && std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) &&
		         std::isfinite(b.y1) && b.key >= 0 && b.x1 - b.x0 < 1e6f && b.y1 - b.y0 < 1e6f;
		minx = std::fmin(minx, b.x0), miny = std::fmin(miny, b.y0);
		maxx = std::fmax(maxx, b.x1), maxy = std::fmax(maxy, b.y1);
		one_key = one_key && b.key == q[0].key;
	}
	if (!one_key && finite && maxx - minx < 1e6f && maxy - miny < 1e6f) return false;
	for (int i = 0; i < n; i++) order->push_back(i);
	return true;
}

// Every pair of quads whose bounds come within a pixel of each other, (earlier, later), each
// once, in order of the later quad. The bounds are numbers (see plain_order).
void find_edges(const std::vector<PANEL_held_box>& q, std::vector<std::pair<int, int>>* edges)
{
	edges->clear();
	int n = (int)q.size();
	float minx = q[0].x0, miny = q[0].y0, maxx = q[0].x1, maxy = q[0].y1;
	for (const PANEL_held_box& b : q) {
		minx = std::fmin(minx, b.x0), miny = std::fmin(miny, b.y0);
		maxx = std::fmax(maxx, b.x1), maxy = std::fmax(maxy, b.y1);
	}
	// Quads are found by the cells of a grid over their bounds: only quads sharing a cell
	// can come within a pixel of each other.
	const int max_cells = 64;
	float cell = std::fmax(32.0f, std::fmax(maxx - minx + 2.0f, maxy - miny + 2.0f) / max_cells);
	int gx = std::min(max_cells, (int)((maxx - minx + 2.0f) / cell) + 1);
	int gy = std::min(max_cells, (int)((maxy - miny + 2.0f) / cell) + 1);
	auto cx = [&](float x) { return std::clamp((int)((x - minx + 1.0f) / cell), 0, gx - 1); };
	auto cy = [&](float y) { return std::clamp((int)((y - miny + 1.0f) / cell), 0, gy - 1); };
	// Working lists kept from run to run: a pass sends many runs.
	static std::vector<std::vector<int>> cells;
	static std::vector<int> mark;
	if (cells.size() < (size_t)gx * gy) cells.resize((size_t)gx * gy);
	for (size_t c = 0; c < (size_t)gx * gy; c++) cells[c].clear();
	mark.assign(n, -1);
	for (int j = 0; j < n; j++) {
		int x0 = cx(q[j].x0 - 1.0f), x1 = cx(q[j].x1 + 1.0f), y0 = cy(q[j].y0 - 1.0f), y1 = cy(q[j].y1 + 1.0f);
		for (int a = y0; a <= y1; a++)
			for (int b = x0; b <= x1; b++) {
				std::vector<int>& c = cells[(size_t)a * gx + b];
				for (int i : c)
					if (mark[i] != j && near(q[i], q[j])) {
						mark[i] = j;
						edges->push_back({i, j});
					}
				c.push_back(j);
			}
	}
}

// The order that keeps every edge and otherwise sends the quads grouped by key, the group of
// the earliest waiting quad first. It depends on the keys and the set of edges only.
void order_by_edges(const std::vector<PANEL_held_box>& q, const std::vector<std::pair<int, int>>& edges,
                    std::vector<int>* order)
{
	order->clear();
	int n = (int)q.size();
	int keys = 0;
	for (const PANEL_held_box& b : q) keys = std::max(keys, b.key + 1);
	static std::vector<int> indeg, first, succ, fill;
	static std::vector<std::vector<int>> ready;
	indeg.assign(n, 0);
	for (const auto& e : edges) indeg[e.second]++;
	// Successor lists, by the earlier quad.
	first.assign(n + 1, 0);
	succ.resize(edges.size());
	for (const auto& e : edges) first[e.first + 1]++;
	for (int i = 0; i < n; i++) first[i + 1] += first[i];
	fill.assign(first.begin(), first.end() - 1);
	for (const auto& e : edges) succ[fill[e.first]++] = e.second;
	// Quads free to go, per key, earliest first.
	if (ready.size() < (size_t)keys) ready.resize(keys);
	for (int k = 0; k < keys; k++) ready[k].clear();
	auto push = [&](int i) {
		std::vector<int>& h = ready[q[i].key];
		h.push_back(i);
		std::push_heap(h.begin(), h.end(), std::greater<int>());
	};
	for (int i = 0; i < n; i++)
		if (indeg[i] == 0) push(i);
	int cur = q[0].key;
	for (int sent = 0; sent < n; sent++) {
		if (ready[cur].empty()) {
			int best = -1;
			for (int k = 0; k < keys; k++)
				if (!ready[k].empty() && (best < 0 || ready[k].front() < ready[best].front())) best = k;
			if (best < 0) break;  // cannot happen: edges only go from earlier to later quads
			cur = best;
		}
		std::vector<int>& h = ready[cur];
		std::pop_heap(h.begin(), h.end(), std::greater<int>());
		int i = h.back();
		h.pop_back();
		order->push_back(i);
		for (int e = first[i]; e < first[i + 1]; e++)
			if (--indeg[succ[e]] == 0) push(succ[e]);
	}
}

bool same_box(const PANEL_held_box& a, const PANEL_held_box& b)
{
	return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 && a.key == b.key;
}

}  // namespace

void PANEL_hold_order(const std::vector<PANEL_held_box>& q, std::vector<int>* order)
{
	if (plain_order(q, order)) return;
	static std::vector<std::pair<int, int>> edges;
	find_edges(q, &edges);
	order_by_edges(q, edges, order);
}

void PANEL_hold_order_memo(const std::vector<PANEL_held_box>& q, PANEL_order_memo* m, std::vector<int>* order)
{
	if (plain_order(q, order)) {
		m->boxes.clear();
		return;
	}
	int n = (int)q.size();
	bool same_keys = m->boxes.size() == q.size();
	for (int i = 0; same_keys && i < n; i++) same_keys = q[i].key == m->boxes[i].key;
	auto remake = [&] {
		find_edges(q, &m->edges);
		std::sort(m->edges.begin(), m->edges.end());
		order_by_edges(q, m->edges, order);
		m->boxes = q;
		m->order = *order;
	};
	if (!same_keys) return remake();
	// The quads that moved; with many of them, finding the edges afresh costs less.
	static std::vector<int> moved;
	static std::vector<char> is_moved;
	moved.clear();
	for (int i = 0; i < n; i++)
		if (!same_box(q[i], m->boxes[i])) moved.push_back(i);
	if (moved.empty()) {
		*order = m->order;
		return;
	}
	if (moved.size() * 8 > (size_t)n) return remake();
	is_moved.assign(n, 0);
	for (int i : moved) is_moved[i] = 1;
	// The edges of the moved quads, before and now, each sorted.
	static std::vector<std::pair<int, int>> before, now, kept, merged;
	before.clear(), now.clear(), kept.clear();
	for (const auto& e : m->edges) (is_moved[e.first] || is_moved[e.second] ? before : kept).push_back(e);
	// Bounds side by side, the far sides a pixel out, so that the test of one moved quad
	// against all goes through them in one sweep (the same sums as near()).
	static std::vector<float> x0, y0, x1, y1;
	static std::vector<unsigned char> hit;
	x0.resize(n), y0.resize(n), x1.resize(n), y1.resize(n), hit.resize(n);
	for (int i = 0; i < n; i++) x0[i] = q[i].x0, y0[i] = q[i].y0, x1[i] = q[i].x1 + 1.0f, y1[i] = q[i].y1 + 1.0f;
	for (int j : moved) {
		const float jx0 = q[j].x0, jy0 = q[j].y0, jx1 = x1[j], jy1 = y1[j];
		const float *px0 = x0.data(), *py0 = y0.data(), *px1 = x1.data(), *py1 = y1.data();
		unsigned char* h = hit.data();
		for (int i = 0; i < n; i++)
			h[i] = (unsigned char)((px0[i] < jx1) & (jx0 < px1[i]) & (py0[i] < jy1) & (jy0 < py1[i]));
		for (int i = 0; i < n; i++) {
			if (!h[i] || i == j || (is_moved[i] && i < j)) continue;  // a pair of two moved quads once
			now.push_back({std::min(i, j), std::max(i, j)});
		}
	}
	std::sort(now.begin(), now.end());
	for (int i : moved) m->boxes[i] = q[i];
	if (now == before) {
		*order = m->order;  // the same edges give the same order
		return;
	}
	merged.resize(kept.size() + now.size());
	std::merge(kept.begin(), kept.end(), now.begin(), now.end(), merged.begin());
	m->edges.swap(merged);
	order_by_edges(q, m->edges, order);
	m->order = *order;
}

// Sends one run's corners (s, t, x, y, r, g, b, a each) as one draw of quads. From arrays the
// software renderer takes the vertices in one piece; sent vertex by vertex, it stores every
// vertex call on the way, which costs more than shading a small quad.
static void draw_run(const std::vector<float>& v)
{
	if (v.empty()) return;
	glTexCoordPointer(2, GL_FLOAT, 8 * sizeof(float), v.data());
	glVertexPointer(2, GL_FLOAT, 8 * sizeof(float), v.data() + 2);
	glColorPointer(4, GL_FLOAT, 8 * sizeof(float), v.data() + 4);
	glDrawArrays(GL_QUADS, 0, (GLsizei)(v.size() / 8));
}

void PANEL_hold_flush()
{
	if (held.empty() || flushing) return;
	flushing = 1;
	if (flush_count < max_memos) {
		if (memos.size() <= flush_count) memos.resize(flush_count + 1);
		PANEL_hold_order_memo(boxes, &memos[flush_count], &order_buf);
	} else {
		PANEL_hold_order(boxes, &order_buf);
	}
	flush_count++;
	// Each run goes under the culling its quads were made under, whatever the state turned it
	// to since (a bar may be drawn with culling off between quads drawn with it on).
	const bool cull = glIsEnabled(GL_CULL_FACE);
	bool culling = cull;
	static std::vector<float> run;
	run.clear();
	glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
	glEnableClientState(GL_VERTEX_ARRAY);
	glEnableClientState(GL_TEXTURE_COORD_ARRAY);
	glEnableClientState(GL_COLOR_ARRAY);
	int key = -1, alpha_code = -1;
	for (int i : order_buf) {
		const held_quad& h = held[i];
		if (boxes[i].key != key) {
			draw_run(run);
			run.clear();
			key = boxes[i].key;
			// Runs differ in texture and blending only: the rest of the state stays as the
			// first run set it (the colour comes from the array).
			if (h.alpha_code != alpha_code) OGL_setstate(1, 1, 3, h.alpha_code, 9, 11);
			alpha_code = h.alpha_code;
			OGL_bind(h.tex, 0);
			if (h.cull != culling) h.cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
			culling = h.cull;
		}
		for (int k = 0; k < 16; k += 4)
			run.insert(run.end(), {h.v[k], h.v[k + 1], h.v[k + 2], h.v[k + 3], h.c[0], h.c[1], h.c[2], h.c[3]});
	}
	draw_run(run);
	glPopClientAttrib();
	// What follows finds the state the last quad made leaves: its texture, blending, colour
	// and texture coordinate, as when the quads go one by one.
	const held_quad& last = held.back();
	if (boxes.back().key != key) {
		OGL_setstate(1, 1, 3, last.alpha_code, 9, 11);
		OGL_bind(last.tex, 0);
	}
	glColor4fv(last.c);
	glTexCoord2f(last.v[12], last.v[13]);
	if (culling != cull) cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
	held.clear();
	boxes.clear();
	key_ids.clear();
	key_of.clear();
	last_key = -1;
	flushing = 0;
}

// The key of (texture, alpha code) id in this run, a new one for an id not seen in it.
static int key_for(long long id)
{
	if (last_key >= 0 && key_ids[last_key] == id) return last_key;
	int k = -1;
	if (key_ids.size() <= keys_listed) {
		for (size_t i = 0; i < key_ids.size() && k < 0; i++)
			if (key_ids[i] == id) k = (int)i;
	} else {
		if (key_of.empty())
			for (size_t i = 0; i < key_ids.size(); i++) key_of.emplace(key_ids[i], (int)i);
		auto it = key_of.find(id);
		if (it != key_of.end()) k = it->second;
	}
	if (k < 0) {
		k = (int)key_ids.size();
		key_ids.push_back(id);
		if (!key_of.empty()) key_of.emplace(id, k);
	}
	last_key = k;
	return k;
}

int PANEL_hold_quad(int tex, int col, int alpha_code, const float x[4], const float y[4],
                    const float s[4], const float t[4])
{
	if (!in_pass || flushing || tex <= 0) {
		PANEL_hold_flush();
		return 0;
	}
	if (held.size() >= max_held) PANEL_hold_flush();
	held_quad h;
	h.tex = sharing ? shared_copy(tex) : tex;
	tex = h.tex;
	h.alpha_code = alpha_code;
	h.cull = glIsEnabled(GL_CULL_FACE);
	// As OGL_setcolorINDEX sends it: a colour of alpha above 0.99 goes without alpha.
	OGL_index_rgba(col, 1.0f, h.c);
	if (h.c[3] > 0.99f) h.c[3] = 1.0f;
	PANEL_held_box b{x[0], y[0], x[0], y[0], 0};
	for (int k = 0; k < 4; k++) {
		h.v[4 * k] = s[k], h.v[4 * k + 1] = t[k], h.v[4 * k + 2] = x[k], h.v[4 * k + 3] = y[k];
		b.x0 = std::fmin(b.x0, x[k]), b.x1 = std::fmax(b.x1, x[k]);
		b.y0 = std::fmin(b.y0, y[k]), b.y1 = std::fmax(b.y1, y[k]);
	}
	// Quads of one texture, blending and culling share a key.
	long long id = ((long long)tex * 16 + alpha_code) * 2 + (h.cull ? 1 : 0);
	b.key = key_for(id);
	held.push_back(h);
	boxes.push_back(b);
	return 1;
}

void PANEL_hold_pass(int starting)
{
	PANEL_hold_flush();
	for (auto& d : drawn_this_pass) d.second.clear();  // the lists keep their room
	if (drawn_this_pass.size() > 4096) drawn_this_pass.clear();
	if (++pass_stamp == 0) {  // after four thousand million passes: every stamp is old
		std::fill(shared_stamp.begin(), shared_stamp.end(), 0u);
		pass_stamp = 1;
	}
	flush_count = 0;
	in_pass = starting && hold_enabled;
	OGL_state_hook = in_pass ? PANEL_hold_flush : nullptr;
}

int PANEL_hold_active() { return in_pass && !flushing; }

void PANEL_set_hold(int on) { hold_enabled = on; }

int PANEL_hold_on() { return hold_enabled; }
