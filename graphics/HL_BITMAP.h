// Image files, the scratch image and texture upload. Every picture passes through the one
// 4 MiB scratch image (bottom row first). Main thread only.
#pragma once
#include <string>
#include <vector>

using std::string;

#define SCRATCH_PIXELS (1024 * 1024)  // the scratch image holds 1024 x 1024 pixels
#define TEX_ID_MAX 9141               // texture ids run 0 to 9141
// Texture names above the ids, made by the drawing from what it drew (never loaded): each
// owner keeps its own, so that one's upload never re-sizes another's image.
#define TEX_NAME_FOOT_COPY (TEX_ID_MAX + 1)  // the panel background's kept foot
#define TEX_NAME_RWY_MEANS (TEX_ID_MAX + 2)  // the runway images' row means, 127 names from here

// Image kinds (the type argument of OGL_texbmp).
enum {
	BMP_KIND_TEXTURE = -100,    // read, size for a texture, upload
	BMP_KIND_SIZED = -101,      // read and size as for a texture, no upload
	BMP_KIND_FULL = -102,       // read at full size into the scratch image
	BMP_KIND_INSTRUMENT = -103, // composite at an instrument slot of the panel
	BMP_KIND_OVERLAY = -104,    // composite at the scratch image's origin
};

// The staging image for scaled and composited loads (same layout as the scratch image).
extern unsigned char* scratch_array_temp;

// Points scratch_array at its 16-byte-aligned buffer (start-up; loaders call it when unset).
void OGL_init_scratch();

// Loads an image (PNG, else BMP of the same name) into the scratch image; kind -100 uploads it
// as texture index. 1 read, 0 no such file (bad files and arguments raise fatal alerts).
int OGL_texbmp(int type, int index, int filter_type, string hard_path);
// The path OGL_texbmp reads for hard_path (extension still the caller's) and the bytes a pixel
// it loads for the kind and filter code; 0 for a path it refuses.
int OGL_texbmp_file(const string& hard_path, int type, int filter_type, string* path, int* bytes);
// A load OGL_texbmp is about to make, for decoding ahead. A load made only after an earlier
// one names it (after, its index in the list, at most 8 back) and whether it follows when
// that found its picture (if_found 1, the masks of a texture) or when it found no file at all
// (0, a default image after the aircraft's own): its file is read ahead only in that case.
struct tex_request {
	int type, filter_type;
	string hard_path;
	int after = -1;
	int if_found = 0;
};
// Starts reading and decoding the files of these loads, in their order, on threads of lower
// priority, one fewer than the processors the program may use (none on one processor); ends a
// decoding ahead still running first. The loads must follow in the same order with the same
// arguments: each then takes its decoded pixels and otherwise does exactly what it does
// without them.
void OGL_texbmp_prefetch(const std::vector<tex_request>& loads);
// How many loads so far took files read ahead (tests and benchmarks).
int OGL_texbmp_prefetch_served();
// 1 while a decoding ahead runs (until its end).
int OGL_texbmp_prefetch_active();
// Ends the decoding ahead: waits for its threads and frees pictures never taken.
void OGL_texbmp_prefetch_end();
// Ends the decoding ahead when the scope it stands in is left, on every path out.
struct OGL_texbmp_prefetch_scope {
	~OGL_texbmp_prefetch_scope() { OGL_texbmp_prefetch_end(); }
};
// 1 when a load of this kind and id shows its progress line on the start-up splash.
int OGL_load_shows_progress(int type, int index);

// The PNG reader: 1 read, 0 no file (or under 8 bytes), -1 refused with an alert.
int load_png_into_scratch(string path, int index, int type, int bytes, int* full_width);
// The BMP reader: 1 read, 0 no file, -1 refused with an alert.
int load_bmp_into_scratch(string path, int index, int type, int bytes, int filter_type,
                          int* full_width);
// Sizing shared by both readers: file size in, scaled size, placement and row length out;
// records the per-id sizes. Returns the scale, 0 when an argument was refused.
float get_scale(string path, int index, int type, int* dx, int* dy, int* os_x, int* os_y,
                int* full_width);
// Writes the first dx x dy RGB pixels of the scratch image as a 24-bit BMP file.
void OGL_make_bmp(string path, int dx, int dy);
// The same pixels as an RGB PNG file; 1 when written in full.
int OGL_make_png(string path, int dx, int dy);

// What OGL_texbmp would find under a path (PNG form first, then the bitmap): no file, a usable
// PNG or bitmap, or a file that exists but that the loader would refuse.
enum { IMG_NONE = 0, IMG_PNG = 1, IMG_BMP = 2, IMG_BAD = -1 };
int OGL_image_probe(const string& hard_path);
// 1 when OGL_texbmp reads the image under a path without refusing it: the probe's checks and,
// for a PNG, a whole decode of its pixels (no alert either way).
int OGL_image_loads(const string& hard_path);

// Told of every base-level upload (with or without a context): tests record the loads.
extern void (*OGL_upload_hook)(const string& path, int index, int dx, int dy);
// Uploads array as level reduction of texture index (size from ren.tex_dx_tot/tex_dy_tot).
void OGL_load_tex(string path, int index, int reduction, int filter_type, int rgb_type,
                  unsigned char* array);
// Changes with every upload of a base level to texture index (0: none since the start), for
// those who keep facts about a texture's texels.
unsigned OGL_tex_stamp(int index);
// Builds every reduced level of array in place and uploads each.
void OGL_mini_me(string path, int index, int filter_type, int rgb_type, unsigned char* array);

// Fills the colour of transparent RGBA pixels from their opaque neighbours (5 x 5 block).
void OGL_bleed(unsigned char* rgba, int w, int h);
// One box-filtered reduction of a w x h image in place; gives the new size.
void OGL_box_reduce(unsigned char* a, int w, int h, int bytes, int* nw, int* nh);
// 1 when texture id wraps by repeating, 0 when it clamps.
int OGL_tex_repeats(int id);
// Minifying and magnifying filters of a texture id and filter code.
void OGL_tex_filters(int id, int filter_type, int* min_filter, int* mag_filter);
// Anisotropy of a texture id: the driver's largest (ren.max_iso) for runways, roads and rails,
// held to ren.iso_cap when that is set and smaller; 1 for every other id.
float OGL_tex_aniso(int id);
