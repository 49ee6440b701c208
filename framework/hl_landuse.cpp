// The land-use table and the pre-flight texture check.
#include "framework/hl_landuse.h"

#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"

// Loads the land-use table into the shared ren and stl records, then tries to open the border
// images of the textures it names. Each entry pairs a code with a name: a new name takes the next
// texture number, a repeated name shares an existing one. The read has to come first, because the
// check takes its texture count, water flags and paths from those records. Both stop at the first
// fault they raise an alert for.
#define LANDUSE_ENTRIES 80  // entries of the table
#define LANDUSE_CODES 97    // land-use codes 0 to 96

border_paths_fn LANDUSE_border_paths = nullptr;

static int is_water_code(int code)
{
	return code == 14 || code == 15;
}

static void reset_table()
{
	// With the count back at 0 a second read numbers its textures from 0 again; a code the file
	// doesn't list stays on texture 0.
	ren.num_land_texes = 0;
	for (int c = 0; c < LANDUSE_CODES; c++) ren.tex_of_use[c] = 0;
	for (int t = 0; t < LANDUSE_TEX_MAX; t++) {
		ren.tex_is_water[t] = 0;
		stl.tex_path[t].clear();
	}
}

// Adds the texture that entry's new name introduces; 0 after a fatal fault.
static int add_texture(int code, const string& name, const string& path)
{
	int t = ren.num_land_texes;
	int water = is_water_code(code);
	// Looking at the previous texture alone is enough: each earlier one passed this same test, so
	// the water textures form an unbroken run from 0.
	if (t > 0 && water && !ren.tex_is_water[t - 1]) {
		__MACIBM_alert(0, "I found a water land-use type declared AFTER a NON water land-use type in the land-use file!",
		               "This cannot be!", "You must have your water land-use types declared FIRST!", path, 17,
		               "hl_mnw", 2852);
		return 0;
	}
	if (t >= LANDUSE_TEX_MAX) {
		__MACIBM_alert(0, "Too many land-use textures!", "Maximum allowable is 50!", path, "", 17, "hl_mnw", 2853);
		return 0;
	}
	ren.tex_of_use[code] = t;
	stl.tex_path[t] = "terrain:" + name + "0_000";
	ren.tex_is_water[t] = (char)water;
	ren.num_land_texes = t + 1;
	return 1;
}

void LANDUSE_read(string path)
{
	// Resetting before the open means a file that can't be opened leaves a count of 0, and the
	// check then has nothing to test.
	reset_table();
	if (!inf_open(path, 0, 3, 1)) {
		__MACIBM_alert(0, "Could not open the land_use file!", "You should re-install Volarin!", "Exact path is:",
		               path, 17, "hl_mnw", 2815);
		return;
	}
	for (int i = 0; i < 5; i++) lin_scan(path);

	string names[LANDUSE_ENTRIES];
	int codes[LANDUSE_ENTRIES];
	char word[500];
	for (int n = 0; n < LANDUSE_ENTRIES; n++) {
		wrd_scan(word, 500, 0);
		int code = int_scan(path);
		if (inf[inf_use].fail()) return;
		// The code indexes ren.tex_of_use below, so it must be within 0 to 96 first.
		if (code < 0 || code >= LANDUSE_CODES) {
			__MACIBM_alert(0, "Invalid land-use!", "A 'land_use.txt' file is corrupted!",
			               "Re-install it or revert to backup of it!", path, 17, "hl_mnw", 2828);
			return;
		}
		str_scan(word, 500, 0);
		names[n] = word;
		codes[n] = code;

		// A name seen before reuses the texture its earlier code holds now; the last one wins.
		int seen = 0;
		for (int k = 0; k < n; k++)
			if (names[k] == names[n]) {
				// If code 20 brought in texture 3, code 30 with the same name gets 3 too, and the
				// water flag stays as code 20 set it.
				ren.tex_of_use[code] = ren.tex_of_use[codes[k]];
				seen = 1;
			}
		if (!seen && !add_texture(code, names[n], path)) return;
	}
	inf[inf_use].close();
	inf[inf_use].clear();
}

void LANDUSE_default_border_paths(int t, string* image, string* c1, string* c2, string* c3, string* c4,
                                  float, float)
{
	// Out of range, the five strings are left as the caller had them.
	if (t < 0 || t >= LANDUSE_TEX_MAX) return;
	const string& base = stl.tex_path[t];
	*image = base + ".bmp";
	*c1 = base + "_C1.bmp";
	*c2 = base + "_C2.bmp";
	*c3 = base + "_C3.bmp";
	*c4 = base + "_C4.bmp";
}

void LANDUSE_check_textures(border_paths_fn paths)
{
	if (!paths) paths = LANDUSE_default_border_paths;
	int count = ren.num_land_texes;
	if (count > LANDUSE_TEX_MAX) count = LANDUSE_TEX_MAX;
	for (int t = 0; t < count; t++) {
		if (ren.tex_is_water[t]) continue;
		string image, border[4];
		paths(t, &image, &border[0], &border[1], &border[2], &border[3], 0.0f, 0.0f);
		for (int i = 0; i < 4; i++) {
			string full = bmp_path + border[i];
			set_dir_chars(&full);
			XMappedFile file(nullptr, nullptr);
			if (!file.retry(full.c_str())) {
				// The last argument tells which border failed: 2883 for the first, 2886 for the
				// fourth.
				__MACIBM_alert(0, "Pre-flight texture-check: Could not open land-use texture!", full, "", "", 17,
				               "hl_mnw", 2883 + i);
				return;
			}
		}
	}
}

void LANDUSE_read_and_check()
{
	LANDUSE_read(bmp_path + "terrain:land_use.txt");
	LANDUSE_check_textures(LANDUSE_border_paths ? LANDUSE_border_paths : LANDUSE_default_border_paths);
}
