// Vertices drawn from arrays, one call per run of one drawing state.
#include "render/vtx_batch.h"

#include <cstddef>

#include "framework/hl_types.h"
#include "platform/sys_window.h"

static int arrays_on = 1;
static long array_draws = 0;

void BATCH_set_arrays(int on) { arrays_on = on; }
int BATCH_arrays() { return arrays_on; }
long BATCH_array_draws() { return array_draws; }

namespace {

typedef void (*client_unit_fn)(GLenum);
typedef void (*multi_draw_fn)(GLenum, const GLint*, const GLsizei*, GLsizei);

// The entry points beyond OpenGL 1.1, looked up once (null when the driver has none).
struct entries {
	client_unit_fn client_unit = nullptr;
	multi_draw_fn multi_draw = nullptr;
	int looked = 0;
};

entries& gl_entries()
{
	static entries e;
	if (!e.looked) {
		e.looked = 1;
		e.client_unit = (client_unit_fn)SYS_GLProcAddress("glClientActiveTextureARB");
		e.multi_draw = (multi_draw_fn)SYS_GLProcAddress("glMultiDrawArrays");
	}
	return e;
}

// The client arrays switched on: they stay on from one draw to the next (each switch makes the
// driver set its vertex layout again) until BATCH_release().
struct client_arrays {
	int vertex = 0, normals = 0, units = 0;
};
client_arrays on;

void client_set(int vertex, int normals, int units)
{
	const entries& e = gl_entries();
	if (vertex != on.vertex) vertex ? glEnableClientState(GL_VERTEX_ARRAY) : glDisableClientState(GL_VERTEX_ARRAY);
	if (normals != on.normals) normals ? glEnableClientState(GL_NORMAL_ARRAY) : glDisableClientState(GL_NORMAL_ARRAY);
	if (units != on.units) {
		for (int u = units; u < on.units; u++) {
			if (e.client_unit) e.client_unit(GL_TEXTURE0_ARB + (unsigned)u);
			glDisableClientState(GL_TEXTURE_COORD_ARRAY);
		}
		for (int u = on.units; u < units; u++) {
			if (e.client_unit) e.client_unit(GL_TEXTURE0_ARB + (unsigned)u);
			glEnableClientState(GL_TEXTURE_COORD_ARRAY);
		}
		if (e.client_unit) e.client_unit(GL_TEXTURE0_ARB);
	}
	on.vertex = vertex, on.normals = normals, on.units = units;
}

// Texture coordinates st for unit u, sent by themselves.
void send_st(int units, int u, const float* st)
{
	if (units > 1)
		glMultiTexCoord2fvARB_ptr(GL_TEXTURE0_ARB + (unsigned)u, st);
	else
		glTexCoord2fv(st);
}

}  // namespace

void vtx_batch::start(GLenum mode, int units, int normals, int immediate)
{
	flush();
	mode_ = mode;
	units_ = units < 1 ? 1 : units > 4 ? 4 : units;
	// Without the multitexture entry points only unit 0 takes coordinates, as vertex by vertex.
	if (!glMultiTexCoord2fvARB_ptr) units_ = 1;
	normals_ = normals;
	immediate_ = immediate || !arrays_on;
	// Arrays for more than one unit need the client unit switch.
	if (!immediate_ && units_ > 1 && !gl_entries().client_unit) immediate_ = 1;
	open_ = 0;
}

void vtx_batch::begin()
{
	open_ = 1;
	if (immediate_) {
		glBegin(mode_);
		return;
	}
	first_.push_back((GLint)verts_.size());
	count_.push_back(0);
}

void vtx_batch::end()
{
	if (!open_) return;
	open_ = 0;
	if (immediate_) {
		glEnd();
		return;
	}
	// An empty primitive is no draw.
	if (count_.back() == 0) first_.pop_back(), count_.pop_back();
}

void vtx_batch::put()
{
	if (immediate_) {
		for (int u = 0; u < units_; u++) send_st(units_, u, v_.st[u]);
		if (normals_) glNormal3fv(v_.n);
		glVertex3fv(v_.p);
		return;
	}
	verts_.push_back(v_);
	count_.back()++;
}

void vtx_batch::flush()
{
	if (immediate_ || count_.empty()) {
		verts_.clear(), first_.clear(), count_.clear();
		return;
	}
	array_draws++;
	const entries& e = gl_entries();
	const GLsizei stride = (GLsizei)sizeof(batch_vtx);
	const batch_vtx* v = verts_.data();
	client_set(1, normals_, units_);
	glVertexPointer(3, GL_FLOAT, stride, v->p);
	if (normals_) glNormalPointer(GL_FLOAT, stride, v->n);
	for (int u = units_ - 1; u >= 0; u--) {
		if (e.client_unit) e.client_unit(GL_TEXTURE0_ARB + (unsigned)u);
		glTexCoordPointer(2, GL_FLOAT, stride, v->st[u]);
	}
	if (e.multi_draw && count_.size() > 1) {
		e.multi_draw(mode_, first_.data(), count_.data(), (GLsizei)count_.size());
	} else {
		for (size_t k = 0; k < count_.size(); k++) glDrawArrays(mode_, first_[k], count_[k]);
	}
	// The current values a vertex-by-vertex draw leaves: the last vertex's.
	const batch_vtx& last = verts_.back();
	for (int u = 0; u < units_; u++) send_st(units_, u, last.st[u]);
	if (normals_) glNormal3fv(last.n);
	verts_.clear(), first_.clear(), count_.clear();
}

void BATCH_release() { client_set(0, 0, 0); }
