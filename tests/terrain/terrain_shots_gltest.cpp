// Reference pictures of the default start: the simulator starts in a child process on a copy
// of the assembled installation (read-only folders linked, written folders copied; the copy is
// removed at the end), draws the region round KSBD at noon in June from the runway and from
// 3,000 m over the basin, and writes both views reduced to 64 x 48 blocks. The parent compares
// them with the pictures kept in tests/terrain/reference, block by block with a tolerance, so
// that small changes of the sky or the software renderer pass while a ground that is missing,
// untextured or in the wrong colours fails. VL_UPDATE_REFERENCE=1 writes new references.
#include <gtest/gtest.h>

#include <cmath>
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

namespace fs = std::filesystem;

namespace {

const int BW = 64, BH = 48;  // blocks of 16 x 16 pixels of the 1024 x 768 view

// The back buffer reduced to block means, rows from the top, as a binary PPM.
void write_blocks(const std::string& path)
{
	std::vector<unsigned char> p((size_t)1024 * 768 * 3);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadBuffer(GL_BACK);
	glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, p.data());
	std::ofstream f(path, std::ios::binary);
	f << "P6 " << BW << " " << BH << " 255\n";
	for (int by = BH - 1; by >= 0; by--)
		for (int bx = 0; bx < BW; bx++) {
			int sum[3] = {0, 0, 0};
			for (int y = by * 16; y < by * 16 + 16; y++)
				for (int x = bx * 16; x < bx * 16 + 16; x++)
					for (int c = 0; c < 3; c++) sum[c] += p[((size_t)y * 1024 + x) * 3 + c];
			for (int c = 0; c < 3; c++) f.put((char)(sum[c] / 256));
		}
}

std::vector<unsigned char> read_blocks(const std::string& path)
{
	std::ifstream f(path, std::ios::binary);
	std::string magic;
	int w = 0, h = 0, max = 0;
	f >> magic >> w >> h >> max;
	f.get();
	std::vector<unsigned char> v((size_t)BW * BH * 3);
	if (magic != "P6" || w != BW || h != BH) return {};
	f.read((char*)v.data(), (std::streamsize)v.size());
	return f ? v : std::vector<unsigned char>{};
}

// The child's work: start, noon in June, the two views.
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
	WORLD_scene_all_cases();
	glFinish();
	write_blocks(out + "/runway.ppm");
	flt[0].dob_y += 3000.0;
	flt[0].the = -15.0f;
	flt[0].psi = 250.0f;  // west over the basin
	WORLD_scene_all_cases();
	glFinish();
	write_blocks(out + "/basin.ppm");
}

TEST(TerrainShots, ChildDrawsTheViews)
{
	const char* out = getenv("VL_TERRAIN_SHOTS_OUT");
	if (!out) GTEST_SKIP() << "runs inside the reference test only";
	draw_views(out);
}

TEST(TerrainShots, DefaultStartMatchesTheReferences)
{
	if (getenv("VL_TERRAIN_SHOTS_OUT")) GTEST_SKIP();
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "Resources" / "bitmaps" / "terrain" / "land_use.txt"))
		GTEST_SKIP() << "installation not assembled";
	fs::path dir = DS_make_installation("terrain_shots");
	setenv("VL_TERRAIN_SHOTS_OUT", dir.c_str(), 1);
	int status = DS_run_test_copy(dir, "TerrainShots.ChildDrawsTheViews");
	unsetenv("VL_TERRAIN_SHOTS_OUT");
	std::vector<unsigned char> shot[2] = {read_blocks((dir / "runway.ppm").string()),
	                                      read_blocks((dir / "basin.ppm").string())};
	const char* names[2] = {"runway", "basin"};
	std::string ref_dir = std::string(VL_SOURCE_DIR) + "/tests/terrain/reference/";
	if (getenv("VL_UPDATE_REFERENCE"))
		for (int v = 0; v < 2; v++) fs::copy_file(dir / (std::string(names[v]) + ".ppm"), ref_dir + names[v] + ".ppm",
		                                          fs::copy_options::overwrite_existing);
	std::error_code ec;
	fs::remove_all(dir, ec);
	ASSERT_EQ(status, 0) << "the simulator's start";
	for (int v = 0; v < 2; v++) {
		SCOPED_TRACE(names[v]);
		std::vector<unsigned char> ref = read_blocks(ref_dir + names[v] + ".ppm");
		ASSERT_FALSE(shot[v].empty());
		ASSERT_FALSE(ref.empty());
		// The mean difference over the picture, and the share of blocks far off.
		double sum = 0;
		int far = 0;
		for (size_t k = 0; k < ref.size(); k += 3) {
			int d = 0;
			for (int c = 0; c < 3; c++) d += std::abs((int)shot[v][k + (size_t)c] - (int)ref[k + (size_t)c]);
			sum += d / 3.0;
			if (d / 3 > 48) far++;
		}
		EXPECT_LT(sum / (BW * BH), 14.0);
		EXPECT_LT(far, BW * BH / 10);
	}
}

}  // namespace
