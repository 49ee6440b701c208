// Vertices gathered into arrays and drawn in one call per run of one drawing state, in place of
// vertex-by-vertex calls: the software renderer stores every vertex call on its way, which
// costs more than taking the same vertices from an array in one piece. The same batch can
// send its vertices one by one (immediate 1), the older path, which gives the same triangles
// in the same order with the same attributes.
#pragma once
#include <vector>

#include "platform/sys_gl.h"

// One vertex: texture coordinates for units 0 to 3, normal, point.
struct batch_vtx {
	float st[4][2];
	float n[3];
	float p[3];
};

class vtx_batch {
public:
	// Starts a new run: mode the primitive type (GL_TRIANGLE_STRIP, GL_TRIANGLES, GL_QUAD_STRIP,
	// ...), units the texture units whose coordinates each vertex carries (1 to 4; only unit 0
	// without multitexture entry points), normals 1 when each vertex carries its normal,
	// immediate 1 to send each vertex by itself. Draws whatever the last run still held.
	void start(GLenum mode, int units, int normals, int immediate);
	// One primitive (a strip or a list of triangles) begins and ends.
	void begin();
	void end();
	// The next vertex of the open primitive: filled by the caller, then sent with put().
	batch_vtx& next() { return v_; }
	void put();
	// Draws the primitives gathered since start() or the last flush(), in their order; the
	// current normal and texture coordinates are then those of the last vertex, as after the
	// same vertices sent one by one. Call before any change of state between primitives. The
	// client arrays stay switched on until BATCH_release().
	void flush();
	int units() const { return units_; }

private:
	GLenum mode_ = GL_TRIANGLES;
	int units_ = 1, normals_ = 0, immediate_ = 1, open_ = 0;
	batch_vtx v_{};
	std::vector<batch_vtx> verts_;
	std::vector<GLint> first_;
	std::vector<GLsizei> count_;
};

// Whether batches draw from arrays (1, the default) or send vertices one by one (0, for tests
// that compare the two).
void BATCH_set_arrays(int on);
int BATCH_arrays();
// Switches off the client arrays the batches' draws left on; called when a stage's batches are
// done, before anything else draws.
void BATCH_release();
// Draws made from arrays so far (for tests that check the arrays were used).
long BATCH_array_draws();
