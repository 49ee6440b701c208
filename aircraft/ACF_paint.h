// The texture stages of the aircraft build: the names of an aircraft's image files, the paint
// templates and touch-ups, the loads of its paint, night, propeller, legacy panel and weapon
// images, and its shadow silhouette with the aircraft's extent seen from above.
#pragma once
#include <string>
#include <vector>

// The image files of one aircraft: its file's path without the extension, plus a suffix each.
struct plane_tex_names {
	std::string paint1_path, paint1_pathLIT, paint2_path, paint2_pathLIT;
	std::string panel_test_nearest_path, panel_test_nearest_path_LIT;
	std::string panel_test_linear_path, panel_test_linear_path_LIT;
	std::string panel_blend_linear_path, panel_compass_rose_path, panel_HSI_rose_path;
	std::string prop_path;
};

// Builds the twelve names of aircraft p from veh[p].path.
void PTEX_names(int p, plane_tex_names* n);

// Template drawing modes: a new template, a touch-up of existing paint, or both at once.
enum { PTEX_NEW = 1, PTEX_TOUCH = 2 };
// 1 when part en is drawn on template w (0 the first paint, 1 the second).
int PTEX_in_template(int w, int en);
// Draws part en of aircraft p on an idim x jdim RGB image (row 0 the bottom row) by the rules of
// the given modes (PTEX_NEW and/or PTEX_TOUCH); pixels outside the image are left alone.
void PTEX_draw_part(int p, int en, int modes, unsigned char* rgb, int idim, int jdim);
// The template stage: writes new templates (dump_start) or touches up the paint (touch_up).
void PTEX_templates(int p, int dump_start, int touch_up, const plane_tex_names& n);

// The seven stock legacy-panel images (textures 470 to 476) and the load code of each.
extern const char* const PTEX_legacy_stock[7];
extern const int PTEX_legacy_stock_code[7];

// Loads aircraft p's images into their texture numbers, with the stock images where missing.
void PTEX_load(int p, const plane_tex_names& n);
// Loads one of an aircraft's own images: 1 loaded; 0 missing, or present but unusable (then
// reported once by a notice naming the file, and the caller's stand-in takes its place).
int PTEX_load_own(const std::string& path, int index, int filter_type);

// Shadow image side for a texture-resolution setting: 32, 64, 128, 256 or 512.
int PTEX_shadow_dim(int tex_res);
// Measures size_x, size_z and size_tot of aircraft p; with make_shadow also draws, smooths and
// uploads its shadow as texture 180 + p.
void PTEX_shadow(int p, int make_shadow);

// The endings of the files named after an aircraft (its file's path without ".acf" plus the
// ending): paint, night paint, propeller, legacy panel layers, panel pictures and the cockpit
// object. Images are listed in their bitmap form; the loader also reads the PNG form.
extern const char* const ACF_own_file_endings[];
extern const int ACF_own_file_ending_count;

// Copies the files named after the aircraft at from_acf to the names of the aircraft at to_acf
// (both stored paths of ".acf" files), for a copy saved under a new name: each image in both its
// forms. A file the new name already has is kept. 1 when every file was copied whole (or none
// was to be), with made (when given) holding the files written. Else the copies this call made
// are removed again, one notice says why (a full disk named as one), and 0: the new name has
// nothing of the aircraft.
int ACF_copy_own_files(const std::string& from_acf, const std::string& to_acf,
                       std::vector<std::string>* made = nullptr);
