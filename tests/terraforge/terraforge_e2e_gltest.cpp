// The real scenery editor on a private copy of the installation folder, driven by X input events
// as a user drives it: it picks the tile of KSBD by its corner fields, zooms, sets a vertex's
// elevation by digit clicks, paints a 3 x 3 land class, moves a vertex, flattens the water and
// saves; the simulator's tile reader then finds those changes in the written tile. A shipped
// tile opened and saved unedited comes out byte for byte. Screenshots of the map at zoom 1 and
// zoomed in with labels are kept for review and compared with reference pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "support/tf_support.h"
#include "tests/support/private_install.h"
#include "tests/support/rgb_png.h"
#include "tests/support/tied_child.h"
#include "world/INITNAV.h"
#include "world/INITNAV_obs.h"
#include "world/INITNAV_tile.h"
#include "world/IO_apt.h"
#include "world/IO_navdb.h"

namespace {

const int SCREEN_H = 768;   // the program's window: 1024 x 768 at the display's corner
const int ZOOM_STEPS = 26;  // '=' presses until the vertex labels show
// Zooming keeps the map's middle, east of the tile's middle: vertices seen when zoomed in.
const int TARGET_I = 84, TARGET_J = 100;  // the vertex whose elevation is set
const int PAINT_I = 79, PAINT_J = 103;    // the painted patch's south-west cell
const int MOVE_I = 88, MOVE_J = 96;       // the moved vertex
const int BARE_DESERT = 8;                // the painted class, row 8 of the list at its top

int sh(const std::string& cmd) { return std::system(cmd.c_str()); }

bool have_tool(const char* name) { return sh(std::string("command -v ") + name + " >/dev/null 2>&1") == 0; }

// The display's pixel of an interface point (y upwards from the window's bottom edge).
std::string at(float x, float y)
{
	char s[64];
	std::snprintf(s, sizeof s, "%d %d", (int)std::lround(x), SCREEN_H - (int)std::lround(y));
	return s;
}

// The running editor and the file where it keeps the number of frames its loop has drawn
// (VOLARIN_TEST_FRAME_FILE).
pid_t editor_pid = -1;
std::string frame_file;
const int FRAME_WAIT_S = 120;  // generous, for a machine loaded by other runs

unsigned long frames_drawn()
{
	unsigned long n = 0;
	if (std::FILE* f = std::fopen(frame_file.c_str(), "r")) {
		if (std::fscanf(f, "%lu", &n) != 1) n = 0;
		std::fclose(f);
	}
	return n;
}

// The editor still runs (an ended child that is not yet waited for counts as ended).
bool running(pid_t pid)
{
	std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
	std::string line;
	if (!std::getline(stat, line)) return false;
	size_t close = line.rfind(')');
	return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// Waits until the editor has drawn `more` frames beyond those it has drawn now: input sent
// before the call reaches it before the second of them starts, so that frame took it, and the
// next one has put the picture on the screen. True when drawn (or the editor has ended).
bool frames_after(unsigned long more)
{
	const unsigned long want = frames_drawn() + more;
	for (int waited = 0; frames_drawn() < want; waited += 20) {
		if (!running(editor_pid)) return true;
		if (waited >= FRAME_WAIT_S * 1000) return false;
		usleep(20 * 1000);
	}
	return true;
}

// After an input: waits for the frame that took it, or fails the test.
void drawn() { EXPECT_TRUE(frames_after(3)) << "no frame drawn within " << FRAME_WAIT_S << " s of the input"; }

void click(float x, float y)
{
	sh("xdotool mousemove " + at(x, y) + " click 1");
	drawn();
}

void key(const std::string& k, int times = 1)
{
	for (int n = 0; n < times; n++) {
		sh("xdotool key " + k);
		drawn();
	}
}

// Typed a character at a time, each taken in a frame of its own.
void type(const std::string& text)
{
	for (char c : text) {
		sh(std::string("xdotool type -- '") + c + "'");
		drawn();
	}
}

// A press on the map held for a few frames, as a hand holds it.
void press(float x, float y)
{
	sh("xdotool mousemove " + at(x, y) + " mousedown 1");
	drawn();
	sh("xdotool mouseup 1");
	drawn();
}

// The pointer moved (the button held or not), and the frame that took the move drawn.
void move(float x, float y)
{
	sh("xdotool mousemove " + at(x, y));
	drawn();
}

// A radio button of the mode's panel (its hit box stands 4 units above its place).
void radio(float x, float y) { click(x, y + 4); }

void menu(float title_x, float item_y_pixels)
{
	sh("xdotool mousemove " + std::to_string((int)title_x) + " 5 click 1");
	drawn();
	sh("xdotool mousemove 120 " + std::to_string((int)item_y_pixels) + " click 1");
	drawn();
}

void shot(const fs::path& to)
{
	sh("import -window root -crop 1024x768+0+0 +repage '" + to.string() + "'");
}

int ended(pid_t pid, int wait_ms)
{
	for (int t = 0; t < wait_ms; t += 50) {
		int status = 0;
		if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
		usleep(50 * 1000);
	}
	return -1;
}

class TerraforgeEndToEnd : public ::testing::Test {
protected:
	static fs::path lock_path()
	{
		std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
		for (char& c : display)
			if (!std::isalnum((unsigned char)c)) c = '_';
		return fs::temp_directory_path() / ("vl_tf_e2e" + display + ".lock");
	}
	fs::path dir;
	pid_t pid = -1;
	int lock = -1;
	void SetUp() override
	{
		// The clicks land on the display's corner: two of these runs at once on one display would
		// share it, while runs on displays of their own go side by side.
		lock = open(lock_path().c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);  // not the editor's: a run ended by force leaves no holder
		if (lock >= 0) flock(lock, LOCK_EX);
		if (!have_tool("xdotool") || !have_tool("import")) GTEST_SKIP() << "xdotool and ImageMagick's import are needed";
		if (!fs::exists(fs::path(VL_INSTALL_DIR) / "terraforge")) GTEST_SKIP() << "terraforge is not built";
		dir = DS_make_installation("tf_e2e");
		// The editor saves into the custom scenery folder: the copy gets its own, so that no run
		// writes into the installation or finds an earlier run's tiles there.
		const fs::path scenery = dir / "Custom Scenery";
		if (fs::is_symlink(scenery)) {
			const fs::path installed = fs::read_symlink(scenery);
			fs::remove(scenery);
			fs::copy(installed, scenery, fs::copy_options::recursive);
		}
		fs::copy_file(fs::path(VL_INSTALL_DIR) / "terraforge", dir / "terraforge");
		// The language is chosen: the resolution preferences of an earlier start.
		tf_write_all(dir / "Resources" / "Preferences" / "Corvane 7 Resolution.prf",
		             "I\n760 version\n  1024   768    32     0     0     0    0.030000    0.030000");
	}
	void TearDown() override
	{
		if (pid > 0 && ended(pid, 0) == -1) {
			kill(pid, SIGKILL);
			waitpid(pid, nullptr, 0);
		}
		ALERT_SetTestHook(nullptr);
		if (!dir.empty()) DS_remove_installation(dir.string() + "/");
		if (lock >= 0) {
			fs::remove(lock_path());
			close(lock);
		}
	}
	void start()
	{
		frame_file = (dir / "frames").string();
		fs::remove(frame_file);
		const pid_t parent = getpid();
		pid = fork();
		if (pid == 0) {
			TIED_to_parent(parent);
			if (chdir(dir.c_str()) != 0) _exit(97);
			setenv("VOLARIN_TEST_FRAME_FILE", frame_file.c_str(), 1);
			setenv("ALSOFT_DRIVERS", "null", 1);
			setenv("SDL_AUDIODRIVER", "dummy", 1);
			std::string exe = (dir / "terraforge").string();
			execl(exe.c_str(), exe.c_str(), (char*)nullptr);
			_exit(98);
		}
		editor_pid = pid;
		ASSERT_EQ(sh("timeout 120 xdotool search --sync --onlyvisible --pid " + std::to_string(pid) + " >/dev/null"), 0);
		// The loop's first frames come once the tile, the navigation data and the textures
		// have loaded.
		const unsigned long first = 3;
		ASSERT_TRUE(frames_after(first) && frames_drawn() >= first) << "no frame drawn after the start";
	}
	void quit()
	{
		menu(60, 86);
		EXPECT_EQ(ended(pid, FRAME_WAIT_S * 1000), 0);
		pid = -1;
	}
	fs::path written(const char* name) const
	{
		return dir / "Custom Scenery" / "New Custom Scenery" / "Earth nav data" / "+30-120" / name;
	}
};

// The map view the editor shows after `steps` zooms of the whole tile 34 N 118 W, in this
// process, for the points to click.
void editor_view(int steps)
{
	CON_set_conversions();
	env.planet = 0, env.lat_sou = 34, env.lon_wes = -118;
	env.lo_x = -118, env.hi_x = -117, env.lo_z = 34, env.hi_z = 35;
	// The terrain modes keep a strip under the map (the brush sizes, the position readout).
	mnw.map_x1_pix = 256, mnw.map_y1_pix = WRL_UNDER_MAP_Y1, mnw.map_x2_pix = 1009, mnw.map_y2_pix = 701;
	mnw.map_zoom = 1, mnw.map_os_x = -118, mnw.map_os_z = 34, mnw.map_pix_per_meter = 0;
	// At zoom 1 the whole tile fits the map.
	mnw.map_pix_per_meter = fltmin2(mnw.map_y2_pix - mnw.map_y1_pix, mnw.map_x2_pix - mnw.map_x1_pix);
	for (int n = 0; n < steps; n++) WRL_pan_zoom(0x7C01);
}

// The map point of the lattice place of vertex (i, j), and the middle of cell (i, j).
void vertex_xy(int i, int j, float* x, float* y)
{
	float lat = 34.0f + j / 200.0f, lon = -118.0f + i / 150.0f;
	*x = ret_x_pix(lon, lat), *y = ret_y_pix(lat);
}

// The left columns of a picture.
rgb_picture left_part(const rgb_picture& p, int width)
{
	rgb_picture q;
	q.w = width < p.w ? width : p.w, q.h = p.h;
	for (int y = 0; y < p.h; y++) q.rgb.insert(q.rgb.end(), p.at(0, y), p.at(0, y) + 3 * q.w);
	return q;
}

// The shot against its reference; with a width, only that many columns from the left (the
// panel, where the map beside it shows water, whose colour follows the time of day).
void check_against_reference(const fs::path& shot_file, const std::string& name, int width = 0)
{
	rgb_picture got, ref;
	ASSERT_TRUE(read_png(shot_file.string(), &got)) << shot_file;
	if (width > 0) got = left_part(got, width);
	const fs::path ref_file = fs::path(VL_SOURCE_DIR) / "tests" / "fixtures" / "terraforge" / ("terraforge_" + name + ".png");
	// A reviewed change of the picture is written over its reference, as the other picture
	// tests do.
	if (getenv("VL_WRITE_REFERENCES")) fs::copy_file(shot_file, ref_file, fs::copy_options::overwrite_existing);
	ASSERT_TRUE(read_png(ref_file.string(), &ref)) << "no reference " << ref_file;
	if (width > 0) ref = left_part(ref, width);
	ASSERT_EQ(got.w, ref.w);
	ASSERT_EQ(got.h, ref.h);
	picture_difference d = compare_pictures(half_size(ref), half_size(got));
	EXPECT_LT(d.share, 0.02) << name;
	EXPECT_LT(d.mean, 3.0) << name;
	// A picture that differs is kept beside the test's build folder for review; a matching one
	// leaves nothing behind.
	if (!(d.share < 0.02 && d.mean < 3.0))
		fs::copy_file(shot_file, fs::current_path() / ("terraforge_" + name + ".png"), fs::copy_options::overwrite_existing);
}

}  // namespace

TEST_F(TerraforgeEndToEnd, EditsATileThatTheSimulatorReads)
{
	start();
	// The corner fields: the south edge's ones digit up (33 to 34), the west edge's (-119 to -118).
	click(95, 679 + 12);
	click(95, 629 + 12);
	drawn();
	shot(dir / "zoom1.png");

	key("equal", ZOOM_STEPS);
	editor_view(ZOOM_STEPS);
	float x, y;
	// Set elevation: the tool, the vertex, then the hundreds digit of feet up three times.
	radio(26, 550);
	vertex_xy(TARGET_I, TARGET_J, &x, &y);
	press(x, y);
	for (int n = 0; n < 3; n++) click(160 + 25, 570 + 12);
	// Paint: the tool, the 3 x 3 brush, the class, then a press in the patch's first cell.
	radio(26, 450);
	click(106, 10);
	radio(26, 416 - 20 * BARE_DESERT);
	float x2, y2;
	vertex_xy(PAINT_I, PAINT_J, &x, &y);
	vertex_xy(PAINT_I + 1, PAINT_J + 1, &x2, &y2);
	press(0.5f * (x + x2), 0.5f * (y + y2));
	// Move a vertex: a drag from its place a few pixels north-east.
	radio(26, 570);
	vertex_xy(MOVE_I, MOVE_J, &x, &y);
	sh("xdotool mousemove " + at(x, y) + " mousedown 1");
	drawn();
	sh("xdotool mousemove " + at(x + 6, y + 5));
	drawn();
	sh("xdotool mousemove " + at(x + 12, y + 10));
	drawn();
	sh("xdotool mouseup 1");
	drawn();
	sh("xdotool mousemove 600 700");  // the labels' shot without the pointer's read-out moving
	drawn();
	key("F");
	shot(dir / "zoomed.png");
	menu(60, 49);  // save the tile
	quit();

	const fs::path tile = written("+34-118.env");
	ASSERT_TRUE(fs::exists(tile));
	check_against_reference(dir / "zoom1.png", "zoom1");
	// The corner fields' labels show whole: nothing of them reaches the window's left edge.
	rgb_picture z;
	ASSERT_TRUE(read_png((dir / "zoom1.png").string(), &z));
	int text_pixels = 0;
	for (int y = 70; y < 160; y++)
		for (int x = 0; x < 6; x++)
			for (int c = 0; c < 3; c++) text_pixels += z.at(x, y)[c] != z.at(0, 70)[c];
	EXPECT_EQ(text_pixels, 0);
	check_against_reference(dir / "zoomed.png", "zoomed");

	// The simulator's reader on the written tile.
	tf_record_alerts();
	HL_set_paths(dir.string() + "/");
	set_planet_specs(0);
	env.lat_sou = 34, env.lon_wes = -118;
	REGION_empty_cell_lists();
	read_a_quadrant(34, 0, -118, 0, 1);
	EXPECT_EQ(tf_alerts.size(), 0u);
	EXPECT_FALSE(stl.custom_scene_path.empty());
	double lat, lon, ele;
	const float* v = planexyz[TARGET_I][TARGET_J];
	xdob_latlonel_with_xyz(&lat, &lon, &ele, v[0], v[1], v[2]);
	// 300 ft more than the shipped tile's elevation there.
	const std::string shipped = tf_read_all(fs::path(VL_INSTALL_DIR) / "Resources" / "Earth nav data" / "+30-120" / "+34-118.env");
	const size_t at_vertex = 5 + 10 * ((size_t)TARGET_J * 151 + TARGET_I) + 4;
	ASSERT_GT(shipped.size(), at_vertex + 2);
	const int before = (unsigned char)shipped[at_vertex] * 256 + (unsigned char)shipped[at_vertex + 1] - 10000;
	EXPECT_NEAR(ele, before + 300 * 0.3048, 1.0);
	for (int a = 0; a < 3; a++)
		for (int b = 0; b < 3; b++) EXPECT_EQ(landuse[PAINT_I + a][PAINT_J + b], BARE_DESERT) << a << "," << b;
	v = planexyz[MOVE_I][MOVE_J];
	xdob_latlonel_with_xyz(&lat, &lon, &ele, v[0], v[1], v[2]);
	EXPECT_GT(lat - (34.0 + MOVE_J / 200.0), 1e-4);
	EXPECT_GT(lon - (-118.0 + MOVE_I / 150.0), 1e-4);
}

TEST_F(TerraforgeEndToEnd, AShippedTileSavedUneditedIsUnchanged)
{
	start();
	click(95, 679 + 12);  // 34 N 119 W
	drawn();
	menu(60, 49);
	quit();
	const fs::path shipped = fs::path(VL_INSTALL_DIR) / "Resources" / "Earth nav data" / "+30-120" / "+34-119.env";
	EXPECT_TRUE(tf_read_all(written("+34-119.env")) == tf_read_all(shipped));
}

// Lines and navaids modes driven by X input events: a road drawn on the tile and saved, a VOR
// added with its identifier typed and its frequency set by digit clicks, and the navaids saved;
// the simulator's readers find both.
// The road nodes the simulator's tile reader finds on the tile 34 N 118 W of the copy.
size_t simulator_road_nodes(const fs::path& dir)
{
	HL_set_paths(dir.string() + "/");
	set_planet_specs(0);
	env.lat_sou = 34, env.lon_wes = -118;
	REGION_empty_cell_lists();
	read_a_quadrant(34, 0, -118, 0, 1);
	size_t roads = 0;
	for (int i = 0; i < REGION_IDIM; i++)
		for (int j = 0; j < REGION_JDIM; j++) roads += buc[i][j].vec_roads.size();
	return roads;
}

// The databases are saved in place: the copy gets its own navigation data folder instead of
// the link to the installation's. Returns the installation's folder.
fs::path own_nav_data(const fs::path& dir)
{
	const fs::path nav_data = dir / "Resources" / "Earth nav data";
	const fs::path installed = fs::read_symlink(nav_data);
	fs::remove(nav_data);
	fs::copy(installed, nav_data, fs::copy_options::recursive);
	return installed;
}

// The objects the simulator's tile reader lists for building from the tile 34 N 118 W of the
// copy.
size_t simulator_objects(const fs::path& dir)
{
	HL_set_paths(dir.string() + "/");
	set_planet_specs(0);
	env.lat_sou = 34, env.lon_wes = -118;
	REGION_empty_cell_lists();
	MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 0);
	read_a_quadrant(34, 0, -118, 0, 1);
	return obs_lis.size();
}

TEST_F(TerraforgeEndToEnd, ObstaclesPlacedAndOneDeleted)
{
	tf_record_alerts();
	const size_t shipped = simulator_objects(dir);
	start();
	click(95, 679 + 12);  // the tile 34 N 118 W
	click(95, 629 + 12);
	drawn();
	click(88 * 1 + 62, 730);  // the objects tab
	radio(26, 380);           // towers
	click(560, 300);
	click(760, 500);
	radio(26, 580);  // delete: the object nearest the click
	click(740, 480);
	sh("xdotool mousemove 600 700");
	drawn();
	shot(dir / "objects.png");
	menu(60, 49);  // save the tile
	quit();
	ASSERT_TRUE(fs::exists(written("+34-118.env")));
	EXPECT_EQ(simulator_objects(dir), shipped + 1);
	EXPECT_EQ(tf_alerts.size(), 0u);
	check_against_reference(dir / "objects.png", "objects");
}

TEST_F(TerraforgeEndToEnd, RoadAndNavaidThatTheSimulatorReads)
{
	tf_record_alerts();
	const size_t shipped_roads = simulator_road_nodes(dir);
	const fs::path installed = own_nav_data(dir);
	const std::string installed_nav = tf_read_all(installed / "nav.dat");
	start();
	click(95, 679 + 12);  // the tile 34 N 118 W, inland, by its corner fields
	click(95, 629 + 12);
	drawn();
	click(88 * 2 + 62, 730);  // the lines tab
	radio(26, 420);           // new road
	click(672, 363);          // on the map
	shot(dir / "lines.png");
	menu(60, 49);  // save the tile

	click(88 * 4 + 62, 730);  // the navaids tab
	radio(26, 320);           // VORs
	click(70, 664);           // add one
	click(267 + 5, 380 + 4);  // its identifier field
	key("BackSpace", 4);
	type("SBX");
	click(267 + 5 + 100, 500);  // away from the fields: the typing ends there
	const float fx = 229, fy = 35 + 12;  // the frequency's digit columns, clicked above
	click(fx + 5, fy);
	click(fx + 15, fy);
	for (int n = 0; n < 3; n++) click(fx + 25, fy);
	for (int n = 0; n < 5; n++) click(fx + 35, fy);
	shot(dir / "navaids.png");
	menu(60, 73);  // save the navaids
	quit();

	// The simulator's navaid reader finds the new VOR.
	tf_record_alerts();
	HL_set_paths(dir.string() + "/");
	set_planet_specs(0);
	vec_nav.clear();
	ASSERT_EQ(IO_nav(0), 1);
	int found = 0;
	for (const vec_nav_struct& v : vec_nav)
		if (v.type == 3 && std::string(v.nav_id) == "SBX") {
			found++;
			EXPECT_EQ(v.frq, 11350);
			EXPECT_EQ(v.nav_name, "Untitled");
		}
	EXPECT_EQ(found, 1);
	vec_nav.clear();

	// The tile reader of the simulator finds the road on the written tile.
	EXPECT_TRUE(tf_read_all(installed / "nav.dat") == installed_nav);  // the installation's untouched
	ASSERT_TRUE(fs::exists(written("+34-118.env")));
	// The reader cuts and joins lines on its terrain cells: the new road adds points.
	EXPECT_GT(simulator_road_nodes(dir), shipped_roads);
	EXPECT_EQ(tf_alerts.size(), 0u);
	check_against_reference(dir / "lines.png", "lines");
	check_against_reference(dir / "navaids.png", "navaids", 320);
}

// Airports mode driven by X input events: on the first airport (KSBD) a runway is added, its
// number stepped to 9 and its length set, a station is added, and the airports are saved; the
// airport reader finds them, the new runway listed first as the longest.
TEST_F(TerraforgeEndToEnd, RunwayAndStationAddedToAnAirport)
{
	const fs::path installed = own_nav_data(dir);
	const std::string installed_apt = tf_read_all(installed / "apt.dat");
	start();
	click(88 * 3 + 62, 730);  // the airports tab
	drawn();
	click(150, 689);  // add a runway: "xxx", 2000 ft
	for (int n = 0; n < 4; n++) click(270 + 5, 145 + 8);  // its first character back: R, L, C, 9
	click(360 + 5, 95 + 12);                               // its length's ten-thousands up
	click(250, 689);                                       // add a station
	shot(dir / "airports.png");
	menu(60, 61);  // save the airports
	quit();
	check_against_reference(dir / "airports.png", "airports", 330);
	// Between the tower height field's lower arrows and the runway list's slider below them a
	// row of the column through both shows the window's ground.
	rgb_picture shot_pic;
	ASSERT_TRUE(read_png((dir / "airports.png").string(), &shot_pic));
	auto ground_at = [&](int x, int y) {
		const unsigned char *p = shot_pic.at(x, SCREEN_H - y), *g = shot_pic.at(60, SCREEN_H - y);
		return std::abs(p[0] - g[0]) + std::abs(p[1] - g[1]) + std::abs(p[2] - g[2]) < 12;
	};
	int gap_rows = 0;
	for (int y = 225; y <= 245; y++) gap_rows += ground_at(105, y);
	EXPECT_GT(gap_rows, 0) << "the runway list's slider touches the tower height's arrows";

	EXPECT_TRUE(tf_read_all(installed / "apt.dat") == installed_apt);  // the installation's untouched
	tf_record_alerts();
	HL_set_paths(dir.string() + "/");
	set_planet_specs(0);
	app_kind = APP_TERRAFORGE;  // the file's units
	vec_apt.clear();
	ASSERT_EQ(IO_apt(2, ""), 1);
	ASSERT_FALSE(vec_apt.empty());
	const vec_apt_struct& a = vec_apt[0];
	EXPECT_STREQ(a.apt_id, "KSBD");
	ASSERT_EQ(a.rwy.size(), 2u);
	EXPECT_EQ(a.rwy[0].num_str[0], '9');
	EXPECT_EQ(a.rwy[0].len, 12000.0f);
	EXPECT_EQ(std::string(a.rwy[1].num_str, 3), "06x");
	EXPECT_EQ(a.sta.size(), 3u);
	vec_apt.clear();
}

// The airports mode's map point of a place, once the map has centred on an airport's first
// runway end (lat0, lon0) at zoom 20 on the 1024 x 768 window.
void airports_view(float lat0, float lon0, float lat, float lon, float* x, float* y)
{
	CON_set_conversions();
	mnw.map_x1_pix = 336, mnw.map_y1_pix = 231, mnw.map_x2_pix = 1009, mnw.map_y2_pix = 701;
	mnw.map_zoom = 20;
	const float Wp = mnw.map_x2_pix - mnw.map_x1_pix, Hp = mnw.map_y2_pix - mnw.map_y1_pix;
	mnw.map_pix_per_meter = 20.0f * (Hp < Wp ? Hp : Wp);  // the tile is one degree each way
	mnw.map_os_x = lon0 - Wp * 0.5f / (mnw.map_pix_per_meter * cosf(lat0 * con.degtorad));
	mnw.map_os_z = lat0 - Hp * 0.5f / mnw.map_pix_per_meter;
	*x = ret_x_pix(lon, lat), *y = ret_y_pix(lat);
}

// Airports mode driven by X input events: another airport picked in the list, then KSBD found
// again by typing its identifier into the search; the first end's edge lights of its runway
// set one entry on in their list; its tower dragged on the map. The airport reader
// finds the lights and the tower where they were set, on KSBD and nowhere else.
TEST_F(TerraforgeEndToEnd, AirportSearchedItsLightsSetAndItsTowerDragged)
{
	const fs::path installed = own_nav_data(dir);
	tf_record_alerts();
	app_kind = APP_TERRAFORGE;  // the file's units
	HL_set_paths(dir.string() + "/");
	set_planet_specs(0);
	vec_apt.clear();
	ASSERT_EQ(IO_apt(2, ""), 1);
	ASSERT_GT(vec_apt.size(), 4u);
	ASSERT_STREQ(vec_apt[0].apt_id, "KSBD");
	const vec_apt_struct ksbd = vec_apt[0], other = vec_apt[3];
	vec_apt.clear();
	float tx, ty;
	airports_view(ksbd.rwy[0].lat, ksbd.rwy[0].lon, ksbd.twr_lat, ksbd.twr_lon, &tx, &ty);

	start();
	click(88 * 3 + 62, 730);  // the airports tab
	drawn();
	click(100, 536 - 30);  // the fourth airport of the list
	drawn();
	click(280, 536 - 128);  // the identifier search
	type("KSBD");
	click(760, 145 + 4);            // the first end's approach lights: their list opens
	click(760, 145 - 12 + 4);       // the entry below the one shown
	sh("xdotool mousemove " + at(tx, ty) + " mousedown 1");
	drawn();
	for (int k = 1; k <= 5; k++) {
		sh("xdotool mousemove " + at(tx + 6 * k, ty + 4 * k));
		drawn();
	}
	drawn();
	sh("xdotool mouseup 1");
	drawn();
	menu(60, 61);  // save the airports
	quit();

	tf_record_alerts();
	HL_set_paths(dir.string() + "/");
	vec_apt.clear();
	ASSERT_EQ(IO_apt(2, ""), 1);
	ASSERT_GT(vec_apt.size(), 4u);
	const vec_apt_struct& a = vec_apt[0];
	ASSERT_STREQ(a.apt_id, "KSBD");
	ASSERT_FALSE(a.rwy.empty());
	// The first end's first light list one entry on: its digit, the code's first, one up.
	ASSERT_LT(ksbd.rwy[0].code / 100000, 4);
	EXPECT_EQ(a.rwy[0].code, ksbd.rwy[0].code + 100000);
	// The tower follows the mouse: 30 pixels east and 20 north at this zoom.
	const float p = mnw.map_pix_per_meter;
	EXPECT_NEAR(a.twr_lat - ksbd.twr_lat, 20.0f / p, 0.0006f);
	EXPECT_NEAR(a.twr_lon - ksbd.twr_lon, 30.0f / (p * cosf(ksbd.twr_lat * con.degtorad)), 0.0008f);
	// The airport picked first is as it was.
	EXPECT_STREQ(vec_apt[3].apt_id, other.apt_id);
	ASSERT_EQ(vec_apt[3].rwy.size(), other.rwy.size());
	// Shown in the fields, its runways keep their lights codes as the file has them.
	for (size_t r = 0; r < other.rwy.size(); r++) EXPECT_EQ(vec_apt[3].rwy[r].code, other.rwy[r].code) << r;
	EXPECT_EQ(vec_apt[3].twr_lat, other.twr_lat);
	vec_apt.clear();
}

// The roads the editor's own reader finds on the tile 34 N 118 W of the copy.
std::vector<vec_lin_struct> editor_roads(const fs::path& dir)
{
	HL_set_paths(dir.string() + "/");
	set_planet_specs(0);
	env.planet = 0, env.lat_sou = 34, env.lon_wes = -118;
	IO_env(0);
	return buc[0][0].vec_roads;
}

// Lines mode driven by X input events: a new road's north node dragged east with the move
// tool, then a node inserted by a click of the insert tool just west of it, toward the road's
// other node. The editor's reader finds the three nodes where they were put, and the
// simulator's reader finds more road than the shipped tile has.
TEST_F(TerraforgeEndToEnd, RoadNodeMovedAndOneInserted)
{
	tf_record_alerts();
	app_kind = APP_TERRAFORGE;
	const size_t shipped = editor_roads(dir).size();
	const size_t shipped_sim = simulator_road_nodes(dir);
	editor_view(0);
	const float cx = 672, cy = 363;  // inland, away from the shipped roads
	const float lat = ret_lat(cy), lon = ret_lon(cx, cy);
	float nx, ny;  // the new road's north node on the screen
	nx = ret_x_pix(lon, lat + 0.005f), ny = ret_y_pix(lat + 0.005f);
	const float east = 40;  // pixels the north node is dragged

	start();
	click(95, 679 + 12);  // the tile 34 N 118 W
	click(95, 629 + 12);
	drawn();
	click(88 * 2 + 62, 730);  // the lines tab
	radio(26, 420);           // new road
	click(cx, cy);
	radio(26, 580);  // move
	sh("xdotool mousemove " + at(nx, ny) + " mousedown 1");
	drawn();
	for (int k = 1; k <= 4; k++) {
		sh("xdotool mousemove " + at(nx + east * k / 4, ny));
		drawn();
	}
	drawn();
	sh("xdotool mouseup 1");
	drawn();
	radio(26, 540);              // insert
	click(nx + east - 2, ny);    // just west of the moved node: toward the road's other node
	menu(60, 49);                // save the tile
	quit();

	tf_record_alerts();
	const std::vector<vec_lin_struct> roads = editor_roads(dir);
	ASSERT_EQ(roads.size(), shipped + 3) << "shipped " << shipped;
	const vec_lin_struct &n0 = roads[shipped], &n1 = roads[shipped + 1], &n2 = roads[shipped + 2];
	editor_view(0);
	const float moved_lon = ret_lon(nx + east, ny);
	EXPECT_NEAR(n0.data[0], lat + 0.005f, 0.001f);
	EXPECT_NEAR(n0.data[1], moved_lon, 0.002f);
	EXPECT_NEAR(n2.data[0], lat - 0.005f, 0.001f);
	EXPECT_NEAR(n2.data[1], lon, 0.002f);
	// The inserted node halfway, linked like the node it follows; the chain still ends last.
	EXPECT_NEAR(n1.data[0], 0.5f * (n0.data[0] + n2.data[0]), 1e-4f);
	EXPECT_NEAR(n1.data[1], 0.5f * (n0.data[1] + n2.data[1]), 1e-4f);
	EXPECT_EQ(n0.data[8], 1.0f);
	EXPECT_EQ(n1.data[8], 1.0f);
	EXPECT_EQ(n2.data[8], -999.0f);
	EXPECT_GT(simulator_road_nodes(dir), shipped_sim);
	EXPECT_EQ(tf_alerts.size(), 0u);
}

// Objects mode driven by X input events: the tile comes from a test package with one custom
// object file; the custom object tool's first click on the map opens the file dialog in the
// package's objects folder, a click on the file places it. The saved tile names the file and
// the simulator's reader lists one object more than the package's tile had.
TEST_F(TerraforgeEndToEnd, CustomObjectFromAPackageThroughTheFileDialog)
{
	const fs::path pkg = dir / "Custom Scenery" / "Test Package";
	const fs::path tile = pkg / "Earth nav data" / "+30-120" / "+34-118.env";
	fs::create_directories(tile.parent_path());
	fs::copy_file(fs::path(VL_INSTALL_DIR) / "Resources" / "Earth nav data" / "+30-120" / "+34-118.env", tile);
	tf_write_all(pkg / "custom objects" / "mast.obj", "I\n2\nmast\n99\n");
	tf_record_alerts();
	const size_t before = simulator_objects(dir);
	ASSERT_EQ(tf_read_all(tile).find("mast"), std::string::npos);

	start();
	click(95, 679 + 12);  // the tile 34 N 118 W
	click(95, 629 + 12);
	drawn();
	click(88 * 1 + 62, 730);  // the objects tab
	radio(26, 260);           // custom object
	click(560, 300);          // on the map: no file known yet, the dialog asks
	drawn();
	// The folder's only file, the list's first row, in the dialog drawn in the window's middle.
	click(450, SCREEN_H - 445);
	drawn();
	menu(60, 49);  // save the tile
	quit();

	EXPECT_NE(tf_read_all(tile).find("mast"), std::string::npos);
	EXPECT_EQ(simulator_objects(dir), before + 1);
	EXPECT_EQ(tf_alerts.size(), 0u);
}

// The first airport's ID typed over with a blank in it, as a user types it: the field takes
// no blank, so the airports saved read back with the ID as one word and the airport's own
// name, in the editor and in the simulator.
TEST_F(TerraforgeEndToEnd, AnAirportIdTypedWithABlankReadsBackAsOneWord)
{
	const fs::path installed = own_nav_data(dir);
	tf_record_alerts();
	app_kind = APP_TERRAFORGE;
	HL_set_paths(dir.string() + "/");
	set_planet_specs(0);
	vec_apt.clear();
	ASSERT_EQ(IO_apt(2, ""), 1);
	ASSERT_FALSE(vec_apt.empty());
	ASSERT_STREQ(vec_apt[0].apt_id, "KSBD");
	const std::string name = vec_apt[0].apt_name;
	const size_t airports = vec_apt.size();
	vec_apt.clear();

	start();
	click(88 * 3 + 62, 730);  // the airports tab
	click(267 + 4, 380 + 3);  // the ID field
	key("BackSpace", 4);
	type("KS X");
	key("Return");
	shot(dir / "airport_id.png");
	menu(60, 61);  // save the airports
	quit();

	for (int kind : {APP_TERRAFORGE, APP_VOLARIN}) {
		SCOPED_TRACE(kind == APP_VOLARIN ? "the simulator" : "the editor");
		app_kind = kind;
		vec_apt.clear();
		ASSERT_EQ(IO_apt(2, ""), 1);
		ASSERT_EQ(vec_apt.size(), airports);
		EXPECT_STREQ(vec_apt[0].apt_id, "KSX");
		EXPECT_EQ(vec_apt[0].apt_name, name) << "the airport keeps its own name";
	}
	app_kind = APP_TERRAFORGE;
	vec_apt.clear();
	EXPECT_EQ(tf_alerts.size(), 0u);
}
