// Reference pictures of the default start: the simulator starts in a child process on a copy
// of the assembled installation (read-only folders linked, written folders copied; the copy is
// removed at the end), draws the region round KSBD at noon in June from the runway and from
// 300, 1,000 and 3,000 m over the basin, and writes the views at half size (2 x 2 pixel means).
// The parent compares them with the pictures kept in tests/terrain/reference pixel by pixel: a
// pixel differs when a channel is more than 24 levels off, and a view matches when at most 1 %
// of its pixels differ and the mean difference stays under 3 levels. A copy whose land-use
// table gives the codes the wrong textures must not match. VL_UPDATE_REFERENCE=1 writes new
// references (look at them before committing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "control/SIM_MAIN.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "platform/sys_gl.h"
#include "render/hl_scene.h"
#include "shell/hl_shell.h"
#include "tests/support/private_install.h"
#include "tests/support/rgb_png.h"

namespace fs = std::filesystem;

namespace {

const int W = 1024, H = 768;

// The back buffer at half size, rows from the top, as a PNG.
void write_view(const std::string& path)
{
	rgb_picture p;
	p.w = W, p.h = H;
	p.rgb.resize((size_t)W * H * 3);
	std::vector<unsigned char> up(p.rgb.size());
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadBuffer(GL_BACK);
	glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, up.data());
	for (int y = 0; y < H; y++) std::copy_n(&up[(size_t)(H - 1 - y) * W * 3], (size_t)W * 3, &p.rgb[(size_t)y * W * 3]);
	write_png(path, half_size(p));
}

// The views: from the runway, then west over the basin at three heights above it.
struct view {
	const char* name;
	double up;   // metres above the start
	float the;   // pitch, degrees
};
const view kViews[] = {{"runway", 0.0, 0.0f}, {"basin_300", 300.0, -20.0f}, {"basin_1000", 1000.0, -20.0f},
                       {"basin_3000", 3000.0, -15.0f}};

// The child's work: start, noon in June, the views.
void draw_views(const std::string& out)
{
	app_kind = APP_VOLARIN;
	HL_set_paths(fs::read_symlink("/proc/self/exe").parent_path().string() + "/");
	mnw.lang = 0;
	mnw.x_res_req = 1024;
	mnw.y_res_req = 768;
	PRF_resolution(IO_WRITE, res_path);
	SIM_connect_services();
	init_sim();
	for (int k = 0; k < 3; k++) APPLICATION_update();
	mnw.locl_date_jan1 = 171;
	mnw.locl_time = 12.0f * 3600.0f;
	mnw.zulu_time = (12.0f - (float)flt[0].dob_lon / 15.0f) * 3600.0f;
	ren.view_type_act = 1525;  // forward, without a panel picture
	double y0 = flt[0].dob_y;
	for (const view& v : kViews) {
		flt[0].dob_y = y0 + v.up;
		flt[0].the = v.the;
		if (v.up > 0.0) flt[0].psi = 250.0f;  // west over the basin
		WORLD_scene_all_cases();
		glFinish();
		write_view(out + "/" + v.name + ".png");
	}
}

// The land-use table of the copy at dir with every land texture moved one line down, so that
// each land use is drawn with its neighbour's texture (the water lines stay).
void break_land_use(const fs::path& dir)
{
	fs::path bitmaps = dir / "Resources" / "bitmaps";
	fs::path target = fs::read_symlink(bitmaps);
	fs::remove(bitmaps);
	fs::create_directory(bitmaps);
	for (const fs::directory_entry& e : fs::directory_iterator(target))
		if (e.path().filename() != "terrain") fs::create_directory_symlink(e.path(), bitmaps / e.path().filename());
	fs::create_directory(bitmaps / "terrain");
	for (const fs::directory_entry& e : fs::directory_iterator(target / "terrain"))
		if (e.path().filename() != "land_use.txt") fs::create_symlink(e.path(), bitmaps / "terrain" / e.path().filename());
	std::ifstream in(target / "terrain" / "land_use.txt", std::ios::binary);
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line)) lines.push_back(line);
	std::vector<size_t> land;  // lines of land textures: code, tab, name
	for (size_t k = 7; k < lines.size(); k++)
		if (lines[k].find('\t') != std::string::npos && lines[k].find("water") == std::string::npos) land.push_back(k);
	std::vector<std::string> names;
	for (size_t k : land) names.push_back(lines[k].substr(lines[k].find('\t')));
	for (size_t n = 0; n < land.size(); n++)
		lines[land[n]] = lines[land[n]].substr(0, lines[land[n]].find('\t')) + names[(n + 1) % names.size()];
	std::ofstream out(bitmaps / "terrain" / "land_use.txt", std::ios::binary);
	for (const std::string& l : lines) out << l << "\n";
}

TEST(TerrainShots, ChildDrawsTheViews)
{
	const char* out = getenv("VL_TERRAIN_SHOTS_OUT");
	if (!out) GTEST_SKIP() << "runs inside the reference test only";
	draw_views(out);
}

// The views drawn by a copy of the installation, which setup may break first; empty when the
// child failed.
std::vector<rgb_picture> draw_copy(void (*setup)(const fs::path&))
{
	fs::path dir = DS_make_installation("terrain_shots");
	if (setup) setup(dir);
	setenv("VL_TERRAIN_SHOTS_OUT", dir.c_str(), 1);
	int status = DS_run_test_copy(dir, "TerrainShots.ChildDrawsTheViews");
	unsetenv("VL_TERRAIN_SHOTS_OUT");
	std::vector<rgb_picture> shots;
	for (const view& v : kViews) {
		rgb_picture p;
		if (status == 0 && read_png((dir / (std::string(v.name) + ".png")).string(), &p)) shots.push_back(p);
	}
	if (!setup && getenv("VL_UPDATE_REFERENCE"))
		for (const view& v : kViews)
			fs::copy_file(dir / (std::string(v.name) + ".png"),
			              std::string(VL_SOURCE_DIR) + "/tests/terrain/reference/" + v.name + ".png",
			              fs::copy_options::overwrite_existing);
	DS_remove_installation(dir.string());
	if (shots.size() != std::size(kViews)) shots.clear();
	return shots;
}

// Whether a view matches its reference: few pixels off, and little difference on the mean.
bool matches(const rgb_picture& ref, const rgb_picture& got, const char* name)
{
	if (ref.w != got.w || ref.h != got.h) return false;
	picture_difference d = compare_pictures(ref, got);
	std::printf("%s: %.3f %% of the pixels differ, mean difference %.3f\n", name, d.share * 100, d.mean);
	return d.share <= 0.01 && d.mean < 3.0;
}

TEST(TerrainShots, DefaultStartMatchesTheReferences)
{
	if (getenv("VL_TERRAIN_SHOTS_OUT")) GTEST_SKIP();
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "Resources" / "bitmaps" / "terrain" / "land_use.txt"))
		GTEST_SKIP() << "installation not assembled";
	const struct {
		const char* what;
		void (*setup)(const fs::path&);
		bool match;
	} cases[] = {{"the installation as assembled", nullptr, true},
	             {"land uses given their neighbours' textures", break_land_use, false}};
	std::string ref_dir = std::string(VL_SOURCE_DIR) + "/tests/terrain/reference/";
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		std::vector<rgb_picture> shots = draw_copy(c.setup);
		ASSERT_FALSE(shots.empty()) << "the simulator's start";
		int matching = 0;
		for (size_t v = 0; v < shots.size(); v++) {
			rgb_picture ref;
			ASSERT_TRUE(read_png(ref_dir + kViews[v].name + ".png", &ref)) << kViews[v].name;
			bool m = matches(ref, shots[v], kViews[v].name);
			matching += m;
			if (c.match) {
				EXPECT_TRUE(m) << kViews[v].name;
			}
		}
		// Broken, the views over the basin differ (the runway view may show little land).
		if (!c.match) {
			EXPECT_LE(matching, 1);
		}
	}
}

}  // namespace
