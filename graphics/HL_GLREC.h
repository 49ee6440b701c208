// The immediate-mode calls of the aircraft drawing, through one thin layer: each call goes to
// OpenGL and, while a recording is on, is also kept with the position it lands on under the
// matrices set through this layer, so that tests without a display can read what was drawn.
#pragma once
#include <string>
#include <vector>

// One recorded call: a vertex with its normal and texture coordinates, or a begin/end mark.
struct glr_item {
	int kind;            // GLR_VERTEX, GLR_BEGIN, GLR_END or GLR_MARK
	int prim;            // primitive of its batch (GL_TRIANGLE_STRIP, ...); a mark's tag
	int batch;           // counts the batches of the recording
	float xyz[3];        // vertex as sent
	float at[3];         // vertex under the matrices of this layer
	float n[3];          // current normal as sent
	float st[4][2];      // current texture coordinate of each unit
	int front_cw;        // 1 while clockwise faces are the front ones
	float rgba[4];       // current colour
};
enum { GLR_VERTEX = 1, GLR_BEGIN = 2, GLR_END = 3, GLR_MARK = 4 };

// Starts a fresh recording (the layer's matrix stack starts at the identity).
void GLR_record_start();
// Stops recording; what was kept stays readable until the next start.
void GLR_record_stop();
// Everything kept by the current or last recording.
const std::vector<glr_item>& GLR_items();
// The vertices kept, in order.
std::vector<glr_item> GLR_vertices();

void GLR_Begin(int prim);
void GLR_End();
void GLR_Vertex3f(float x, float y, float z);
void GLR_Vertex3fv(const float* v);
void GLR_Normal3f(float x, float y, float z);
void GLR_Normal3fv(const float* n);
// Texture coordinate of unit 0 alone (glTexCoord2f).
void GLR_TexCoord2f(float s, float t);
void GLR_TexCoord2fv(const float* st);
// Texture coordinate of one unit (0 to 3).
void GLR_MultiTexCoord2fv(int unit, const float* st);
// Sends st to every enabled texture unit: unit 0 alone with one unit, units 0 to num_texes - 1
// with two to four, nothing with any other count.
void OGL_multi_stv(const float st[2]);
void OGL_multi_st(float s, float t);
void GLR_PushMatrix();
void GLR_PopMatrix();
void GLR_Translatef(float x, float y, float z);
void GLR_Rotatef(float deg, float x, float y, float z);
// Keeps a named point (no drawing): where a shape drawn by another module is placed.
void GLR_Mark(int tag, float x, float y, float z);
// Front faces: 1 clockwise, 0 counter-clockwise.
void GLR_FrontFace(int cw);
// Face culling on or off.
void GLR_Cull(int on);
// Keeps the colour that the drawing state set (the colour calls go through the graphics kit).
void GLR_Color4fv(const float rgba[4]);

// ---- Texts ------------------------------------------------------------------------------
// While a text recording is on, every string and number the text routines draw is also kept
// with the cells its glyphs cover and the window it was drawn in, so that a test can find
// labels that cover each other or leave their window.
struct glr_text {
	std::string text;         // the characters placed, in order (a number as it shows)
	int charset;              // font of the text
	std::vector<int> codes;   // character of each glyph
	std::vector<float> cells; // x, y, w, h of each glyph's cell, window pixels from bottom-left
	float win[4];             // the window drawn in: x, y, dx, dy
	int scissor;              // 1 when drawn inside a scissor box
	float clip[4];            // that box: x, y, dx, dy in window pixels
};
// Starts a fresh text recording.
void GLR_text_record_start();
// Stops it; what was kept stays readable until the next start.
void GLR_text_record_stop();
// 1 while texts are recorded.
int GLR_text_recording();
// Keeps one drawn text (called by the text routines while recording).
void GLR_text_keep(const glr_text& t);
// The texts kept by the current or last text recording.
const std::vector<glr_text>& GLR_texts();

// ---- Frames that hold texts -------------------------------------------------------------
// While a text recording is on, the widgets also keep the opaque frames they draw (panels and
// push buttons) and the map view the box of its picture, in drawing order with the texts, so
// that a test can find a text crossing a frame's edge, a text covered by a frame drawn after
// it, or a map label standing where there is no map. A cover is a box laid over a map on
// purpose (a legend): what was drawn under it is hidden there. A slider's trough carries its
// value over its top edge; a scale under it must clear its foot. A symbol is one drawn on a map
// that no label may cover (the own aircraft). A list is a pop-up list's box: opaque like a
// button, with its chosen item inside and its labels beside it. Arrows are the ink of a number
// field's digit arrows, from the lowest down arrow to the highest up arrow: those of two fields
// must not meet, or a field's pair reads as one shape with its neighbour's.
enum { GLR_FRAME_PANEL = 1, GLR_FRAME_BUTTON = 2, GLR_FRAME_MAP = 3, GLR_FRAME_COVER = 4, GLR_FRAME_SLIDER = 5,
       GLR_FRAME_SYMBOL = 6, GLR_FRAME_LIST = 7, GLR_FRAME_ARROWS = 8 };
struct glr_frame {
	int kind;            // one of the GLR_FRAME_ kinds
	float box[4];        // x, y, dx, dy of what is drawn, in the texts' pixels
	float edge;          // width of the frame's border line (0 for a map picture)
	size_t texts_before; // how many texts were kept before the frame was drawn
};
// Keeps one frame given in window units (called by the widgets and the map while recording).
void GLR_frame_keep(int kind, float x, float y, float dx, float dy, float edge);
// The frames kept by the current or last text recording.
const std::vector<glr_frame>& GLR_frames();
