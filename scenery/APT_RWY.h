// Runway, taxiway and apron pavement from the generated cross-sections, and the airport fence.
#pragma once
#include <vector>

#include "world/navdb_struct.h"

// Texture units of the pavement layers chosen by the last plot_runway_static (GL enumerants).
extern unsigned TU_pave, TU_skid, TU_lite, TU_shad;

// One step of a runway's strip plan: a new strip with its texture, or one vertex.
struct rwy_emit {
	int begin;      // 1: end the running strip (if any) and begin one with texture tex
	int tex;
	int s;          // cross-section of the vertex
	int side;       // 1 the right point, 0 the left point
	float st[2];    // unit-0 texture coordinates
	float skid[2];  // skid-mark coordinates ((0, 0) outside the skid zones)
};

// Starting skid step and the cross-section after which the marks fade out, for a paved runway.
void RWY_skid_start(const std::vector<vec_rwy_pol_struct>& pol, float* skid_dt, int* skid_fade);
// The strips and vertices of the runway branch (runways and unpaved records): textures change
// only where the cross-section's texture does, mirrored from the first change past the middle.
const std::vector<rwy_emit>& RWY_plan(const std::vector<vec_rwy_pol_struct>& pol, int has_skid, int ablnd);
// Rows of pavement that project thinner than this (pixels) are left out. A runway or shoulder
// row takes one repeat of its image along the runway (a taxiway one per 20 m), so a pixel of a
// thinner row spans more than sixteen repeats: more than the anisotropic filter of degree 16
// resolves, and the image reads as its coarsest level, one colour. Such a row covers a pixel
// centre only where it happens to cross one (about one pixel in sixteen along it). The
// software renderer spends milliseconds on each such pixel, up to a few hundred on a sliver;
// leaving them out changes a few dozen pixels at the far end of a runway seen from its
// threshold.
const float RWY_THIN_PX = 1.0f / 16.0f;
// Reads the current transform and viewport for the thickness test of the rows drawn next.
void RWY_window_read();
// Thinnest extent in window pixels of the planar quad p0 p1 p2 p3 (in order around it) with the
// transform last read: its area over its longest edge. Large when a corner lies at or behind
// the eye (such a row reaches the viewer), 0 for a quad that collapses to a point.
float RWY_quad_thickness(const float* p0, const float* p1, const float* p2, const float* p3);
// 1 when the row quad p0 p1 p2 p3 is drawn: thin rows are left out while the test is on.
int RWY_row_shows(const float* p0, const float* p1, const float* p2, const float* p3);
// The thin-row test on (the start) or off: tests compare the two drawings.
void RWY_set_thin_cull(int on);
// A far row that projects much thinner than a pixel spans many repeats of its image along the
// runway within one pixel; the anisotropic filter then averages those repeats into the mean of
// each image column, and the software renderer's filter spends its time in proportion to the
// number of repeats it walks. Such a row is drawn with the texture step between its two
// cross-sections shortened to RWY_t_scale of it: the pixel still averages at least
// RWY_MIN_REPEATS repeats (the same column means), and the shortening is held where the
// filter's level of detail stays within RWY_LOD_KEEP of the full row's by both measures a
// filter may take it from (the smaller of the two window axes' texel steps, and the minor axis
// of the pixel's footprint), so the filter reads the same mipmap levels.
// A row seen at a slant (a shoulder beside the runway: its edges run nearly level in the
// window) also sweeps across its image within a pixel, and the software renderer walks the
// whole box round that slanted footprint. Where the footprint crosses at least
// RWY_ACROSS_WIDTHS image widths, the pixel averages every column along a slanted line through
// the image; that line keeps giving the same mean while it runs through at least
// RWY_SWEEP_MARGIN repeats per width it crosses (well clear of following the image's own
// diagonals), and the footprint's minor axis then picks no particular columns, so only the
// window axes' level (the one the software renderer takes, with the same level kept) is held.
const float RWY_MIN_REPEATS = 2.0f;
const float RWY_LOD_KEEP = 0.999f;
const float RWY_ACROSS_WIDTHS = 1.0f;
const float RWY_SWEEP_MARGIN = 3.0f;
// The fraction (0 to 1] of the texture step from the near cross-section (p0 p1, coordinates
// st0 st1) to the far one (p2 p3, coordinates st2 st3; p0 p1 p2 p3 in order around the row) at
// which the row is drawn, for an image of tex_w x tex_h texels, with the transform last read.
// 1 when the step is not along one texture axis, for rows that are not thin, for an image of
// unknown size (0), and wherever a shorter step would change the level of detail or leave fewer
// repeats than RWY_MIN_REPEATS (or, for a pixel sweeping across the image, than
// RWY_SWEEP_MARGIN per width crossed).
float RWY_t_scale(const float* p0, const float* p1, const float* p2, const float* p3, const float* st0,
                  const float* st1, const float* st2, const float* st3, float tex_w, float tex_h);
// Shortened texture steps on (the start) or off: tests compare the two drawings.
void RWY_set_t_scale(int on);
// A far row whose pixels each span at least RWY_MEAN_REPEATS repeats of its image along the
// runway reads, through the anisotropic filter, about the image's columns averaged along the
// rows. The software renderer's filter walks a box round every such footprint, costing it up to
// milliseconds a pixel, so the row is drawn with that average instead: one row of column means
// (RWY_mean_image) at one t, filtered across the columns alone through its levels. The far end
// of a runway seen from its threshold then changes by a few levels in a few hundred pixels.
const float RWY_MEAN_REPEATS = 2.0f;
// 1 when the row p0 p1 p2 p3 (coordinates st0 ... st3, as for RWY_t_scale) of an image of
// tex_w x tex_h texels steps along t alone and every pixel of it spans RWY_MEAN_REPEATS
// repeats or more, with the transform last read.
int RWY_row_averages(const float* p0, const float* p1, const float* p2, const float* p3, const float* st0,
                     const float* st1, const float* st2, const float* st3, float tex_w, float tex_h);
// Runway images that may be averaged: the pavement, markings and shoulders.
const int RWY_MEAN_FIRST = 50, RWY_MEAN_LAST = 176;
// The texture name of runway image src averaged along its rows (made when first asked and
// again after src is loaded anew); 0 for other images and for images with see-through texels.
unsigned RWY_mean_image(int src);
// Forgets the averaged images (tests that put pictures into the runway names directly).
void RWY_forget_mean_images();
// Averaged far rows on (the start) or off: tests compare the two drawings.
void RWY_set_mean_rows(int on);
// 1 when the surface texture is one of the unpaved ones (grass, dirt, gravel, lake bed, helipads).
int RWY_unpaved(int surf_tex);
// Draws record rwy_wrl of airport apt_wrl with geometry rwy_geo; real 0 draws the bare pavement.
void plot_runway_static(int apt_wrl, int rwy_wrl, int rwy_geo, int real);

// Alpha of a fence edge whose first vertex is d metres from the viewpoint.
float FNC_alpha(float d);
// 1 when grid edge e (0 to 3) of airport cell (i, j) gets a fence panel.
int FNC_edge(int i, int j, int e);
// Draws the fence panels on the airport edges of the cells near the camera.
void plot_fence();

// Texture anchor of taxiway pavement, kept by the airport drawing.
extern float taxi_dx, taxi_dz;
