// Terraforge's map on a real OpenGL context (Xvfb, software renderer), in this process: the
// south-west corner of a tile zoomed in until a few cells fill the map, with solid-colour
// land-use textures. Each plain cell shows its colour, a custom texture is drawn over the water
// texture beneath it, and the strips of one texture end on the far edge of their last cell.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "render/hl_map.h"
#include "render/hl_terrain.h"
#include "render/hl_world_render.h"
#include "shell/hl_shell.h"
#include "support/tf_support.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/support/reference_picture.h"
#include "world/INITNAV.h"

namespace {

struct pixel {
	int r, g, b;
};

// Land-use textures 0 (the sea) to 2 and the land classes drawn with them.
const char* const NAMES[3] = {"sea", "red", "green"};
const unsigned char COLOURS[3][3] = {{255, 255, 255}, {230, 20, 20}, {20, 200, 40}};
const int RED = 2, GREEN = 3, SEA = 15;  // land classes
const int MAP_ZOOM = 37;                 // about four cells across the map's height

class TerraforgeMap : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		app_kind = APP_TERRAFORGE;
		tmp = GFXT_reset_drawing_state("tf_map");
		CON_set_conversions();
		app_path = bmp_path = tmp;
		GFXT_window_1024x768();
		mnw.prd_FM = 0.05f;
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_probe_and_report();
		OGL_reset_bind_cache();
		TERRAIN_reset_loaded();
		set_planet_specs(0);
		tf_blank_tile(0, 33, -119);
		ren.num_land_texes = 3;
		ren.tex_of_use[SEA] = 0, ren.tex_of_use[RED] = 1, ren.tex_of_use[GREEN] = 2;
		ren.tex_is_water[0] = 1;
		for (int t = 0; t < 3; t++) {
			stl.tex_path[t] = std::string("terrain:") + NAMES[t] + "-90+90 -180+180:0_000";
			write_texture(t);
		}
		ren.wat_rgb[0] = 0.2f, ren.wat_rgb[1] = 0.4f, ren.wat_rgb[2] = 0.6f;
		write_solid("white", 255, 255, 255);
		for (int n = 251; n <= 362; n++) ASSERT_EQ(OGL_texbmp(-100, n, -108, "white.bmp"), 1);
		// The custom texture: orange in its west half, clear (magenta) in its east half.
		std::vector<unsigned char> custom = solid(8, 8, 255, 160, 0);
		for (int y = 0; y < 8; y++)
			for (int x = 4; x < 8; x++) custom[(size_t)(y * 8 + x) * 3] = 255, custom[(size_t)(y * 8 + x) * 3 + 1] = 0, custom[(size_t)(y * 8 + x) * 3 + 2] = 255;
		GFXT_write_bytes(tmp + "custom.bmp", GFXT_bmp_bytes(8, 8, custom));

		terraforge::stg.mainW_tab = 0;
		terraforge::stg.show_tex = 1;
		terraforge::stg.show_polynum = terraforge::stg.show_texname = 0;
		terraforge::stg.map_i_elev = 150, terraforge::stg.map_j_elev = 200;  // off the view
		terraforge::stg.units = 625;
		WRL_connect_hooks();
		mnw.map_x1_pix = 256, mnw.map_y1_pix = 25, mnw.map_x2_pix = 1009, mnw.map_y2_pix = 701;
		mnw.map_zoom = MAP_ZOOM, mnw.map_os_x = -119.0f, mnw.map_os_z = 33.0f;
	}
	void TearDown() override
	{
		shell_svc.close_request = nullptr;
		MAP_editor = map_editor_calls{};
		BTN_map_zoom = nullptr;
		NAV_editor_load_tile = nullptr;
		ALERT_SetTestHook(nullptr);
		MACIBM_releasecontext();
	}
	static std::vector<unsigned char> solid(int w, int h, int r, int g, int b)
	{
		std::vector<unsigned char> rgb((size_t)w * h * 3);
		for (size_t k = 0; k < rgb.size(); k += 3) rgb[k] = (unsigned char)r, rgb[k + 1] = (unsigned char)g, rgb[k + 2] = (unsigned char)b;
		return rgb;
	}
	void write_solid(const std::string& name, int r, int g, int b)
	{
		GFXT_write_bytes(tmp + name + ".bmp", GFXT_bmp_bytes(8, 8, solid(8, 8, r, g, b)));
	}
	// A land-use texture and its four corner masks, half opaque, so that border cells mix.
	void write_texture(int t)
	{
		std::string folder = tmp + "terrain/" + NAMES[t] + "-90+90 -180+180/";
		std::filesystem::create_directories(folder);
		const unsigned char* c = COLOURS[t];
		GFXT_write_bytes(folder + "0_000.bmp", GFXT_bmp_bytes(16, 16, solid(16, 16, c[0], c[1], c[2])));
		for (int m = 1; m <= 4; m++)
			GFXT_write_bytes(folder + "0_000_C" + std::to_string(m) + ".bmp", GFXT_bmp_bytes(16, 16, solid(16, 16, 128, 128, 128)));
	}
	// The frame's map: a 2-D view of the window in interface units.
	void draw_map()
	{
		glViewport(0, 0, 1024, 768);
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		glOrtho(0, 1024, 0, 768, -1, 1);
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		plot_2d_map(1);
		glFinish();
	}
	static pixel at(float x, float y)
	{
		unsigned char p[4] = {};
		glReadBuffer(GL_BACK);
		glReadPixels((int)x, (int)y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
		return {p[0], p[1], p[2]};
	}
	// The map point a share (u, v) of the way across cell (i, j), from its south-west vertex.
	static pixel in_cell(int i, int j, float u = 0.5f, float v = 0.5f)
	{
		float x = (1 - u) * (1 - v) * plotxyz[i][j][0] + u * (1 - v) * plotxyz[i + 1][j][0] +
		          (1 - u) * v * plotxyz[i][j + 1][0] + u * v * plotxyz[i + 1][j + 1][0];
		float y = (1 - u) * (1 - v) * plotxyz[i][j][1] + u * (1 - v) * plotxyz[i + 1][j][1] +
		          (1 - u) * v * plotxyz[i][j + 1][1] + u * v * plotxyz[i + 1][j + 1][1];
		return at(x, y);
	}
	static rgb_picture map_picture()
	{
		rgb_picture p;
		p.w = (int)(mnw.map_x2_pix - mnw.map_x1_pix), p.h = (int)(mnw.map_y2_pix - mnw.map_y1_pix);
		std::vector<unsigned char> rows((size_t)p.w * p.h * 3);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels((int)mnw.map_x1_pix, (int)mnw.map_y1_pix, p.w, p.h, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
		p.rgb.resize(rows.size());
		for (int y = 0; y < p.h; y++)
			std::memcpy(&p.rgb[(size_t)y * p.w * 3], &rows[(size_t)(p.h - 1 - y) * p.w * 3], (size_t)p.w * 3);
		return p;
	}
};

}  // namespace

TEST_F(TerraforgeMap, SolidCellsCustomTextureAndStripEnds)
{
	// Red land west of vertex column 3, green from it eastwards; a custom texture at vertex
	// (1, 1).
	int p = 0;
	for (int i = 0; i <= file_imax[p]; i++)
		for (int j = 0; j <= file_jmax[p]; j++) landuse[i][j] = (unsigned short)(i >= 3 ? GREEN : RED);
	landuse[1][1] = 1000;
	init_world_rendering(4);
	ASSERT_EQ(OGL_texbmp(-100, 1000, -109, "custom.bmp"), 1);
	const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
	std::memcpy(planest[1][1], st, sizeof st);
	draw_map();

	// The map's light shades every cell alike: each plain cell shows the colour of the first
	// cell of its class.
	const pixel red = in_cell(0, 0), green = in_cell(3, 2);
	EXPECT_GT(red.r, 150);
	EXPECT_LT(red.g, 60);
	EXPECT_GT(green.g, 130);
	EXPECT_LT(green.r, 60);
	struct place {
		int i, j;
		float u, v;
		pixel want;
		const char* what;
	} same[] = {
	    {1, 0, 0.5f, 0.5f, red, "beside the custom texture's vertex"},
	    {0, 1, 0.5f, 0.5f, red, "beside the custom texture's vertex"},
	    {0, 3, 0.5f, 0.5f, red, "plain red"},
	    {4, 3, 0.5f, 0.5f, green, "plain green"},
	    // The red strip of row 1 ends on the far edge of cell (0, 1), before the custom cell,
	    // and starts again after it; the strips of row 2 end exactly on their cells' edges.
	    {0, 1, 0.97f, 0.5f, red, "row 1, end of the red strip"},
	    {1, 2, 0.97f, 0.5f, red, "row 2, end of the red strip"},
	    {3, 2, 0.03f, 0.5f, green, "row 2, start of the green strip"},
	    {1, 0, 0.5f, 0.97f, red, "below the custom cell"},
	    {1, 2, 0.5f, 0.03f, red, "above the custom cell"},
	};
	for (const place& c : same) {
		pixel p = in_cell(c.i, c.j, c.u, c.v);
		EXPECT_NEAR(p.r, c.want.r, 3) << c.what << " " << c.i << "," << c.j;
		EXPECT_NEAR(p.g, c.want.g, 3) << c.what << " " << c.i << "," << c.j;
		EXPECT_NEAR(p.b, c.want.b, 3) << c.what << " " << c.i << "," << c.j;
	}
	// The custom texture's opaque west half covers its cell; through its clear east half the
	// sea texture drawn beneath it shows in the water colour, neither red nor the custom colour.
	pixel west = in_cell(1, 1, 0.25f, 0.5f), east = in_cell(1, 1, 0.75f, 0.5f);
	EXPECT_GT(west.r, 150);
	EXPECT_GT(west.g, 80);
	EXPECT_LT(west.b, 40);
	EXPECT_GT(east.b, east.r + 15);
	EXPECT_GT(east.g, east.r + 10);
	// Between the red and green columns a border cell mixes the two classes.
	pixel mix = in_cell(2, 2);
	EXPECT_GT(mix.r, 50);
	EXPECT_GT(mix.g, 50);
	EXPECT_LT(mix.r, red.r - 20);
	EXPECT_LT(mix.g, green.g - 20);

	REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/terraforge/terraforge_map_cells.png", map_picture());
}
