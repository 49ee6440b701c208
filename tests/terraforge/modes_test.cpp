// The objects, linear features and navaids modes without a display: placing, replacing and
// deleting objects, the new feature, the nearest node, inserting by side, moving and deleting
// nodes, the glide slope's packed field, adding navaids in their type's place and picking a
// navaid of the tile on the map.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "platform/sys_files.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "shell/hl_shell.h"
#include "support/tf_support.h"
#include "world/INITNAV.h"

using namespace terraforge;
static terraforge::stg_struct& ts = terraforge::stg;

namespace {

// The file dialog of the objects mode: answers with the path set here and counts its calls.
std::string dialog_path;
int dialog_calls;
int answer_dialog(int, int, std::string* name, std::string* path)
{
	dialog_calls++;
	if (dialog_path.empty()) return 0;
	*path = dialog_path;
	*name = "";
	return 1;
}

class Modes : public ::testing::Test {
protected:
	fs::path dir;
	void SetUp() override
	{
		app_kind = APP_TERRAFORGE;
		g_OGL_inited = 0;
		tf_record_alerts();
		dir = tf_make_install("modes");
		tf_start_blank();
		vec_nav.clear();
		mnw.win_x = mnw.win_y = 0;
		mnw.map_x1_pix = 256, mnw.map_y1_pix = 25, mnw.map_x2_pix = 1009, mnw.map_y2_pix = 701;
		mnw.map_zoom = 1, mnw.map_os_x = -119, mnw.map_os_z = 33;
		WRL_project_tile();
		mnw.entry_field = 0;
		mnw.search_type = 0;
		dialog_path.clear();
		dialog_calls = 0;
		WRL_choose_file = answer_dialog;
	}
	void TearDown() override
	{
		WRL_choose_file = dialog_opensave;
		ALERT_SetTestHook(nullptr);
		vec_nav.clear();
		fs::remove_all(dir);
	}
	static std::vector<vec_ins_struct>& objects() { return buc[0][0].vec_ins; }
	static int kind(int n) { return vec_mod[(size_t)objects()[(size_t)n].mod].mod_type; }
	static std::string file_of(int n)
	{
		std::string name, path = vec_mod[(size_t)objects()[(size_t)n].mod].path;
		rel_abs_custom_file_path(5, &name, &path, 0);
		return name;
	}
	// An object file in the custom objects folder; its stored path.
	static std::string object_file(const std::string& name, const std::string& body = "I\n2\nhut\n99\n")
	{
		std::string n = name, path;
		rel_abs_custom_file_path(5, &n, &path, 1);
		tf_write_all(SYS_ResolvePath(path), body);
		return path;
	}
	static void add_node(int kind, float lat, float lon, float link)
	{
		vec_lin_struct p = zero_lin;
		p.data[0] = lat, p.data[1] = lon, p.data[8] = link;
		WRL_line_list(kind).push_back(p);
	}
	static void add_nav(int type, float lat, float lon, const char* name)
	{
		vec_nav_struct v{};
		v.type = type, v.lat = lat, v.lon = lon;
		v.nav_name = name;
		vec_nav.push_back(v);
	}
};

}  // namespace

// ---------------------------------------------------------------- objects

TEST_F(Modes, ObstaclesTakeTheHeightOfTheObjectBefore)
{
	ts.obj_mode = 3;
	WRL_obj_click(33.5f, -118.5f);
	ASSERT_EQ(objects().size(), 1u);
	EXPECT_EQ(kind(0), 3);
	EXPECT_EQ(objects()[0].xyzpsi[3], 0.0f);
	EXPECT_EQ(ts.env_dirty, 1);
	objects()[0].xyzpsi[3] = 120.0f;
	ts.obj_mode = 5;
	WRL_obj_click(33.6f, -118.4f);
	ASSERT_EQ(objects().size(), 2u);
	EXPECT_EQ(kind(1), 5);
	EXPECT_EQ(objects()[1].xyzpsi[3], 120.0f);
	EXPECT_FLOAT_EQ(objects()[1].xyzpsi[2], 33.6f);
	EXPECT_FLOAT_EQ(objects()[1].xyzpsi[0], -118.4f);
	EXPECT_EQ(ts.ins_index, 1);

	// The height field in metres: 100 ft shows 30, and 50 typed stores about 164 ft.
	ts.units = 626;
	EXPECT_EQ(intround(WRL_obj_height_shown(100.0f)), 30);
	EXPECT_NEAR(50.0f * con.mtrstoft, 164.04f, 0.01f);
	ts.units = 625;
	EXPECT_EQ(WRL_obj_height_shown(100.0f), 100.0f);
}

TEST_F(Modes, CustomObjectsReuseTheLastFileAndReplacingMovesToTheEnd)
{
	dialog_path = object_file("hut");
	const std::string shed = object_file("shed");
	ts.obj_mode = 8;
	WRL_obj_click(33.1f, -118.9f);  // no custom object yet: the file is asked for
	EXPECT_EQ(dialog_calls, 1);
	ts.obj_mode = 2;
	WRL_obj_click(33.2f, -118.8f);  // an obstacle, now selected
	ts.obj_mode = 8;
	WRL_obj_click(33.3f, -118.7f);  // the last custom object's file, without asking
	EXPECT_EQ(dialog_calls, 1);
	ASSERT_EQ(objects().size(), 3u);
	EXPECT_EQ(kind(0), 8);
	EXPECT_EQ(file_of(0), "hut");
	EXPECT_EQ(kind(2), 8);
	EXPECT_EQ(file_of(2), "hut");
	EXPECT_EQ(objects()[2].xyzpsi[3], 0.0f);  // a new custom object's heading

	// Replacing the first object's file: removed from its place, appended with its position
	// and heading, selected.
	objects()[0].xyzpsi[3] = 270.0f;
	ts.ins_index = 0;
	ASSERT_EQ(WRL_obj_replace(shed), 1);
	ASSERT_EQ(objects().size(), 3u);
	EXPECT_EQ(kind(0), 2);
	EXPECT_EQ(file_of(2), "shed");
	EXPECT_FLOAT_EQ(objects()[2].xyzpsi[2], 33.1f);
	EXPECT_FLOAT_EQ(objects()[2].xyzpsi[0], -118.9f);
	EXPECT_EQ(objects()[2].xyzpsi[3], 270.0f);
	EXPECT_EQ(ts.ins_index, 2);
	EXPECT_TRUE(tf_alerts.empty());
}

TEST_F(Modes, CustomObjectFilesThatCannotBeUsedAreNotices)
{
	const std::string hut = object_file("hut");
	const std::string broken = object_file("broken", "I\n2\nhut\n3 1 2\n");
	const std::string outside = (dir / "elsewhere.obj").string();
	tf_write_all(outside, "I\n2\nhut\n99\n");
	ASSERT_EQ(WRL_obj_place(8, 33.5f, -118.5f, "hut"), 0);
	ts.ins_index = 0;
	struct {
		std::string path;
		const char* notice;
	} cases[] = {{broken, ""}, {outside, "This object is not inside the custom scenery folder:"},
	             {object_file("gone"), ""}};
	fs::remove(SYS_ResolvePath(cases[2].path));
	for (const auto& c : cases) {
		SCOPED_TRACE(c.path);
		tf_alerts.clear();
		EXPECT_EQ(WRL_obj_replace(c.path), 0);
		ASSERT_EQ(objects().size(), 1u);  // nothing replaced
		EXPECT_EQ(file_of(0), "hut");
		ASSERT_EQ(tf_alerts.size(), 1u);
		EXPECT_NE(tf_alerts[0].type, 17);
		if (*c.notice) { EXPECT_EQ(tf_alerts[0].lines[0], c.notice); }
	}
	// A placement with such a file places nothing.
	dialog_path = outside;
	ts.obj_mode = 8, ts.ins_index = 0;
	objects().clear();
	WRL_obj_click(33.4f, -118.4f);
	EXPECT_TRUE(objects().empty());
}

TEST_F(Modes, DeleteRemovesTheNearestObjectHoweverFar)
{
	ts.obj_mode = 2;
	WRL_obj_click(33.1f, -118.9f);
	WRL_obj_click(33.9f, -118.1f);
	ts.obj_mode = -2;
	WRL_obj_click(30.0f, -125.0f);  // off the tile, nearer the first
	ASSERT_EQ(objects().size(), 1u);
	EXPECT_FLOAT_EQ(objects()[0].xyzpsi[2], 33.9f);
}

// ---------------------------------------------------------------- linear features

TEST_F(Modes, NewFeatureRunsNorthSouthThroughTheClickOnTheTile)
{
	tf_blank_tile(0, 45, 10);
	mnw.map_os_x = 10, mnw.map_os_z = 45;
	WRL_project_tile();
	ts.vec_mode = 12;
	WRL_line_click(ret_x_pix(10.2f, 45.5f), ret_y_pix(45.5f));
	const std::vector<vec_lin_struct>& rails = WRL_line_list(2);
	ASSERT_EQ(rails.size(), 2u);
	EXPECT_NEAR(rails[0].data[0], 45.505f, 1e-4f);
	EXPECT_NEAR(rails[1].data[0], 45.495f, 1e-4f);
	EXPECT_NEAR(rails[0].data[1], 10.2f, 1e-4f);
	EXPECT_EQ(rails[0].data[8], 1.0f);
	EXPECT_EQ(rails[1].data[8], -999.0f);
	EXPECT_EQ(ts.env_dirty, 1);

	// At the tile's north-east corner both nodes stay on the tile.
	WRL_line_new(0, 45.999f, 11.3f);
	const std::vector<vec_lin_struct>& roads = WRL_line_list(0);
	ASSERT_EQ(roads.size(), 2u);
	EXPECT_EQ(roads[0].data[0], 46.0f);
	EXPECT_EQ(roads[0].data[1], 11.0f);
	EXPECT_NEAR(roads[1].data[0], 45.994f, 1e-4f);
}

TEST_F(Modes, InsertGoesToTheSideOfTheClick)
{
	struct {
		float lon;
		int inserted;
		float lat;  // of the new node
	} cases[] = {{-118.5f, 1, 33.35f}, {-118.4f, 1, 33.35f}, {-118.6f, 0, 0.0f}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.lon);
		WRL_line_list(1).clear();
		add_node(1, 33.2f, -118.5f, 1.0f);
		add_node(1, 33.3f, -118.5f, 1.0f);
		add_node(1, 33.4f, -118.5f, -999.0f);
		ts.vec_typ_sel = 1, ts.vec_ind_sel = 1;
		WRL_line_insert(c.lon);
		const std::vector<vec_lin_struct>& l = WRL_line_list(1);
		ASSERT_EQ(l.size(), 3u + c.inserted);
		if (!c.inserted) continue;
		EXPECT_FLOAT_EQ(l[2].data[0], c.lat);
		EXPECT_EQ(l[2].data[8], 1.0f);
		EXPECT_EQ(l[3].data[8], -999.0f);
		EXPECT_EQ(ts.vec_ind_sel, 1);
	}
}

TEST_F(Modes, PickMoveAndDeleteNodes)
{
	add_node(0, 33.2f, -118.5f, 1.0f);
	add_node(0, 33.3f, -118.5f, -999.0f);
	add_node(0, 33.6f, -118.2f, 1.0f);
	add_node(0, 33.7f, -118.2f, -999.0f);
	add_node(5, 33.31f, -118.51f, 1.0f);
	add_node(5, 33.9f, -118.9f, -999.0f);
	ts.vec_mode = 9;
	// The nearest node on the screen: the road's second node, not the river's.
	WRL_line_pick(ret_x_pix(-118.5f, 33.3f), ret_y_pix(33.3f));
	EXPECT_EQ(ts.vec_typ_sel, 0);
	EXPECT_EQ(ts.vec_ind_sel, 1);
	// Deleting a feature's last node links the node before it to the next feature.
	WRL_line_delete();
	const std::vector<vec_lin_struct>& roads = WRL_line_list(0);
	ASSERT_EQ(roads.size(), 3u);
	EXPECT_EQ(roads[0].data[8], 1.0f);
	EXPECT_FLOAT_EQ(roads[1].data[0], 33.6f);
	// A node dragged north of the tile stays on its edge; the selection past the list's end
	// does nothing.
	ts.vec_ind_sel = 2;
	WRL_line_move(34.4f, -119.3f);
	EXPECT_EQ(roads[2].data[0], 34.0f);
	EXPECT_EQ(roads[2].data[1], -119.0f);
	ts.vec_ind_sel = 3;
	WRL_line_move(33.5f, -118.5f);
	WRL_line_delete();
	WRL_line_insert(-118.5f);
	EXPECT_EQ(roads.size(), 3u);
}

// ---------------------------------------------------------------- navaids

TEST_F(Modes, GlideSlopeFieldsSplitWithoutChangingTheHeading)
{
	float angle, heading;
	WRL_glide_split(3.00f * 100000 + 90, &angle, &heading);
	EXPECT_FLOAT_EQ(angle, 3.0f);
	EXPECT_FLOAT_EQ(heading, 90.0f);
	EXPECT_EQ(WRL_glide_pack(2.75f, heading), 2.75f * 100000 + 90);
	// Shown and stored again unchanged, fraction included.
	const float psi = 3.00f * 100000 + 90.45f;
	WRL_glide_split(psi, &angle, &heading);
	EXPECT_EQ(WRL_glide_pack(angle, heading), psi);
	EXPECT_NEAR(heading, 90.45f, 0.04f);
}

TEST_F(Modes, NewNavaidsGoAfterTheirTypesLast)
{
	add_nav(3, 33.1f, -118.1f, "A");
	add_nav(6, 33.2f, -118.2f, "B");
	add_nav(12, 33.3f, -118.3f, "C");
	add_nav(12, 33.4f, -118.4f, "D");
	add_nav(13, 33.5f, -118.5f, "E");
	struct {
		int type, at;
	} cases[] = {{12, 4}, {7, 2}, {2, 0}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.type);
		mnw.entry_field = 0;
		EXPECT_EQ(WRL_nav_add(c.type), c.at);
		const vec_nav_struct& v = vec_nav[(size_t)c.at];
		EXPECT_EQ(v.type, c.type);
		EXPECT_EQ(v.nav_name, "Untitled");
		EXPECT_STREQ(v.nav_id, "    ");
		EXPECT_EQ(ts.nav_index, c.at);
		EXPECT_EQ(mnw.entry_field, 2);
		EXPECT_STREQ(g_cs_input, "");  // the first key typed replaces the name
	}
	for (size_t n = 1; n < vec_nav.size(); n++) EXPECT_LE(vec_nav[n - 1].type, vec_nav[n].type) << n;
	ts.nav_index = 0;
	WRL_nav_delete();
	EXPECT_EQ(vec_nav.size(), 7u);
	EXPECT_EQ(mnw.entry_field, 0);
}

TEST_F(Modes, MapClickPicksANavaidOfTheTile)
{
	add_nav(2, 33.9f, -118.9f, "far NDB");
	add_nav(3, 33.5f, -118.5f, "VOR");
	add_nav(2, 33.5f, -119.0001f, "just off the tile");
	mnw.search_type = 2;
	ts.nav_index = 0;
	EXPECT_EQ(WRL_nav_pick(33.51f, -118.51f), 1);
	EXPECT_EQ(ts.nav_index, 1);
	EXPECT_EQ(mnw.search_type, 3);
	// Beside the navaid off the tile, the nearest one on it.
	EXPECT_EQ(WRL_nav_pick(33.5f, -119.0f), 0);
	EXPECT_EQ(mnw.search_type, 2);
	// With only that one near, nothing is on the tile to pick: the selection stays.
	vec_nav.erase(vec_nav.begin(), vec_nav.begin() + 2);
	ts.nav_index = 0;
	EXPECT_EQ(WRL_nav_pick(33.5f, -119.0f), -1);
	EXPECT_EQ(ts.nav_index, 0);
}
