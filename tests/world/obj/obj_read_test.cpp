// Object files of both versions read into command lists, and the files that are refused.
#include <gtest/gtest.h>

#include "framework/hl_types.h"
#include "obj_fixture.h"
#include "world/OBJ_BUILD.h"
#include "world/OBJ_CMD.h"

using V = std::vector<int>;

// Runs small object texts through two routes and checks what comes out. Parse takes a version and
// a body without the header lines, and leaves its refusal text in refusal_. build_obs takes a path
// to a whole file, header included, and reports refusals through the global alert record. Either
// route returns an index into vec_mod, or -1. The tests compare the numeric codes of a level's
// command list in order, then pick single values out of vec_act by position, so a changed code
// list also moves those positions.
TEST_F(ObjTest, Version700PrimitivesGiveTheirGroups)
{
	int M = Parse(700,
	              "header line three\n"
	              "\n"
	              "walls   // the texture\n"
	              "LIGHT // a comment after the keyword\n"
	              "1 2 3  10 5 0 // after the last vertex\n"
	              "light\n"
	              "4 5 6  97 97 97\n"
	              "Quad\n"
	              "0 0 0 0 0\n1 0 0 1 0\n1 0 1 1 1\n0 0 1 0 1\n"
	              "polygon 0\n"
	              "quad_strip -2\n"
	              "this line is lost with a negative count\n"
	              "tri_fan 3  7 7 7 7 7 numbers here are skipped\n"
	              "0 1 0 0 0\n1 0 0 0 0\n0 0 1 0 0\n"
	              "smoke_white 1 2 3 4 // plume\n"
	              "ATTR_difuse_rgb 0.5 0.6 0.7\n"
	              "ATTR_poly_os 2\n"
	              "ATTRIBUTE_unknown\n"
	              "attr_lod 0 1000\n"
	              "end\n"
	              "whatever follows is never read\n");
	// This must stop the test: -1 cast to size_t below would index far outside vec_mod.
	ASSERT_GE(M, 0) << refusal_[0] << refusal_[3];
	// The two lights share one group: 1, 14, 14, 18. A polygon with count 0 still leaves 9 and 13,
	// but no vertex and no closing 21, and the strip with count -2 leaves only its opening 10. The
	// fan has a 13 before each of its three vertices, where the quad has a single one.
	// ATTRIBUTE_unknown is accepted and gives the 36.
	EXPECT_EQ(Codes(M), (V{1, 14, 14, 18, 4, 13, 17, 17, 17, 17, 21, 9, 13, 10, 12, 13, 17, 13, 17, 13,
	                      17, 21, 7, 25, 33, 36, 34}));
	const auto& a = vec_mod[(size_t)M].vec_lod[0].vec_act;
	// Light colours are stored at a tenth of the file's; coordinates and texture as written.
	EXPECT_FLOAT_EQ(a[1].dat[2], 3.0f);
	EXPECT_FLOAT_EQ(a[1].dat[3], 1.0f);
	EXPECT_FLOAT_EQ(a[1].dat[4], 0.5f);
	// The second light's 97 becomes 9.7.
	EXPECT_FLOAT_EQ(a[2].dat[3], 9.7f);
	EXPECT_FLOAT_EQ(a[8].dat[3], 1.0f);
	EXPECT_FLOAT_EQ(a[8].dat[4], 1.0f);
	EXPECT_FLOAT_EQ(a[22].dat[3], 4.0f);
	EXPECT_FLOAT_EQ(a[23].dat[2], 0.7f);
	EXPECT_FLOAT_EQ(a[24].dat[0], 2.0f);
	// The first range of a file belongs to level 0.
	ASSERT_EQ(vec_mod[(size_t)M].vec_lod.size(), 1u);
	// Distances are kept squared: the range's far end of 1000 becomes 1000000.
	EXPECT_FLOAT_EQ(vec_mod[(size_t)M].vec_lod[0].dis_far_sqr, 1000000.0f);
}

// Commands that come before any ATTR_LOD land in level 0 together with those of the first range.
// The second range's own 34 is still appended to level 0, and only what follows it goes to level
// 1. The body also ends without a newline after its last word.
TEST_F(ObjTest, Version700StripsAndLevels)
{
	int M = Parse(700,
	              "x\ntex\n"
	              "tri_strip 5\n"
	              "0 0 0 0 0\n0 1 0 0 0\n1 0 0 0 0\n1 1 0 0 0\n2 0 0 0 0\n"
	              "ATTR_LOD 0 100\n"
	              "tri\n0 0 0 0 0\n1 0 0 0 0\n0 1 0 0 0\n"
	              "ATTR_LOD 100 500\n"
	              "tri\n0 0 0 0 0\n1 0 0 0 0\n0 1 0 0 0\n"
	              "end");
	ASSERT_GE(M, 0) << refusal_[0];
	// A normal before the first, third and fifth vertex of a strip.
	EXPECT_EQ(Codes(M, 0), (V{11, 13, 17, 17, 13, 17, 17, 13, 17, 21, 34, 3, 13, 17, 17, 17, 21, 34}));
	ASSERT_EQ(vec_mod[(size_t)M].vec_lod.size(), 2u);
	EXPECT_EQ(Codes(M, 1), (V{3, 13, 17, 17, 17, 21}));
	EXPECT_FLOAT_EQ(vec_mod[(size_t)M].vec_lod[0].dis_far_sqr, 10000.0f);
	EXPECT_FLOAT_EQ(vec_mod[(size_t)M].vec_lod[1].dis_near_sqr, 10000.0f);
	EXPECT_FLOAT_EQ(vec_mod[(size_t)M].vec_lod[1].dis_far_sqr, 250000.0f);
}

// Each type line starts with a number, and 99 ends the list. The word after the light's
// coordinates on its type line is ignored.
TEST_F(ObjTest, Version2TypesAndTheirTextureCorners)
{
	int M = Parse(2,
	              "tex\n"
	              "1 10 0 0 light\n5 6 7\n"
	              "2 0 10 0\n0 0 0 1 1 1\n"
	              "6 0.1 0.2 0.3 0.4\n0 0 0 1 0 0 1 0 1 0 0 1\n"
	              "7 0 1 0 1\n0 0 0 1 0 0 1 0 1 0 0 1\n"
	              "10\n"
	              "0 0 0 0 1 0 0 0 0 1\n1 0 0 1 1 0 1 1 0 1\n2 0 0 2 1 0 0 0 0 1\n3 0 0 3 1 0 1 1 0 1\n"
	              "8 0 1 0 1\n0 0 0 1 0 0 1 1 0 0 1 0\n"
	              "-1\n0 0 0 0 1 0 0 1 0 1\n"
	              "99\n");
	ASSERT_GE(M, 0) << refusal_[0];
	// Types 6 and 7 are quads and merge with each other; type 10 reads four strip records.
	EXPECT_EQ(Codes(M), (V{1, 14, 18, 2, 15, 15, 19, 4, 13, 17, 17, 17, 17, 13, 17, 17, 17, 17, 21, 10,
	                      13, 17, 17, 13, 17, 17, 13, 17, 17, 13, 17, 17, 21, 8, 13, 16, 16, 16, 16, 20,
	                      10, 13, 17, 17, 21}));
	// Positions follow from the code list: the light vertex is at 1, the first quad's vertices at
	// 9 to 12 after its 4 and 13, and the second strip record's two vertices at 24 and 25 after
	// their own 13.
	const auto& a = vec_mod[(size_t)M].vec_lod[0].vec_act;
	EXPECT_FLOAT_EQ(a[1].dat[0], 5.0f);
	EXPECT_FLOAT_EQ(a[1].dat[3], 1.0f);
	// Corners: (b, d), (b, c), (a, c), (a, d) of the type line's a b c d.
	const float st[4][2] = {{0.2f, 0.4f}, {0.2f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.4f}};
	for (int k = 0; k < 4; k++) {
		EXPECT_FLOAT_EQ(a[9 + (size_t)k].dat[3], st[k][0]);
		EXPECT_FLOAT_EQ(a[9 + (size_t)k].dat[4], st[k][1]);
	}
	// A strip record: (x1 y1 z1) with (s1, t1), then (x2 y2 z2) with (s2, t2).
	EXPECT_FLOAT_EQ(a[24].dat[0], 1.0f);
	EXPECT_FLOAT_EQ(a[25].dat[0], 1.0f);
	EXPECT_FLOAT_EQ(a[25].dat[1], 1.0f);
	// The record ends in 1 1 0 1. Reading those four as s1 t1 s2 t2 would give 0 here, so the
	// expected 1 pins the interleaved order.
	EXPECT_FLOAT_EQ(a[25].dat[3], 1.0f);
	EXPECT_FLOAT_EQ(a[25].dat[4], 1.0f);
}

TEST_F(ObjTest, BadFilesAreRefusedWithTheirReason)
{
	// A null word marks a refusal that quotes no word. An empty string is different: the notice
	// has a word line, and it must be blank.
	struct bad_case {
		int version;
		const char* body;
		const char* first_line;
		const char* word;
	};
	// Running out of text where a keyword is due counts as a bad type with an empty word, while
	// running out inside a primitive is a scanning error. A comment line between vertices is not
	// skipped, and nan, a count far beyond the data and a number too large for a 32-bit int are
	// all refused.
	const bad_case cases[] = {
	    {700, "x\ntex\nsphere 1 2 3\nend\n", "Bad polygon type in the following:", "sphere"},
	    {700, "x\ntex\nattr_foo\nend\n", "Bad polygon type in the following:", "attr_foo"},
	    {700, "x\ntex\nlight\n0 0 0 1 1 1\n", "Bad polygon type in the following:", ""},
	    {700, "x\ntex\ntri\n0 0 0 0 0\n// between vertices\n1 0 0 0 0\n0 1 0 0 0\nend\n",
	     "File-scanning error!", nullptr},
	    {700, "x\ntex\nquad\n0 0 0 0 0\n1 0 0 nan 0\n1 1 0 0 0\n0 1 0 0 0\nend\n", "File-scanning error!", nullptr},
	    {700, "x\ntex\npolygon 2000000000\n0 0 0 0 0\nend\n", "File-scanning error!", nullptr},
	    {700, "x\ntex\npolygon many\nend\n", "File-scanning error!", nullptr},
	    {700, "x\n", "File-scanning error!", nullptr},
	    {2, "tex\n0\n99\n", "Bad polygon type in the following:", ""},
	    {2, "tex\n50 0 0 0 0\n99\n", "Bad polygon type in the following:", ""},
	    {2, "tex\n3 0 1 0 1\n0 0 0 1 0 0\n", "File-scanning error!", nullptr},
	    {2, "tex\n1 1 1 1\n0 0 0\n", "File-scanning error!", nullptr},
	    {2, "tex\n-99999999999\n99\n", "File-scanning error!", nullptr},
	};
	for (const bad_case& c : cases) {
		size_t before = vec_mod.size();
		EXPECT_EQ(Parse(c.version, c.body), -1) << c.body;
		// A refusal part-way through must not leave a half-built model behind.
		EXPECT_EQ(vec_mod.size(), before);
		EXPECT_EQ(refusal_[0], c.first_line) << c.body;
		if (c.word) {
			EXPECT_EQ(refusal_[1], "test.obj");
			EXPECT_EQ(refusal_[3], c.word) << c.body;
		} else {
			EXPECT_EQ(refusal_[3], "test.obj");
		}
	}
}

// Light colours may run from -10 to 99 and line colours from 0 to 10; the cases step just past
// each limit.
TEST_F(ObjTest, RefusedFilesLeaveNoModelAndANoticeNamingThem)
{
	struct bad_file {
		const char* text;
		const char* first_line;
	};
	const bad_file files[] = {
	    {"I\n700\nx\ntex\nlight\n0 0 0 100 0 0\nend\n", "You have a custom object with a point color out of range!"},
	    {"I\n700\nx\ntex\nlight\n0 0 0 -11 0 0\nend\n", "You have a custom object with a point color out of range!"},
	    {"A\n2\ntex\n2 11 0 0\n0 0 0 1 1 1\n99\n", "You have a custom object with a line color out of range!"},
	    {"I\n700\nx\ntex\nline\n0 0 0 -1 0 0\n0 0 1 0 0 0\nend\n", "You have a custom object with a line color out of range!"},
	    {"I\n700\nx\ntex\nbox\nend\n", "Bad polygon type in the following:"},
	    {"I\n2\ntex\n4 0 1 0 1\n0 0 0\n", "File-scanning error!"},
	};
	int n = 0;
	for (const bad_file& f : files) {
		// A fresh name per case keeps one file's result from standing in for another's.
		std::string path = WriteObj("Objects/bad" + std::to_string(n++) + ".obj", f.text);
		g_alert_count = 0;
		EXPECT_EQ(build_obs(0, 0, 0, 0, path, 8, 12), -1) << f.text;
		EXPECT_TRUE(vec_mod.empty()) << f.text;
		// Stops here if no alert came, since g_last_alert would still hold an earlier case's
		// notice.
		ASSERT_EQ(g_alert_count, 1) << f.text;
		EXPECT_EQ(g_last_alert.type, 16);
		EXPECT_EQ(g_last_alert.lines[0], f.first_line);
		// The name's position differs between kinds of notice, so every line is searched.
		bool named = false;
		for (auto& l : g_last_alert.lines) named = named || l == path;
		EXPECT_TRUE(named) << f.text;
	}
	// The extreme colours of each kind are accepted.
	std::string ok = WriteObj("Objects/ok.obj",
	                          "I\n700\nx\ntex\nlight\n0 0 0 99 -10 0\nline\n0 0 0 0 10 0\n1 0 0 10 0 0\nend\n");
	// Index 0 also shows that the refused files took up no slot.
	EXPECT_EQ(build_obs(0, 0, 0, 0, ok, 8, 12), 0);
}

// Unlike bad contents, these failures are silent: -1 and no alert.
TEST_F(ObjTest, FilesThatCannotOpenOrLeaveTheirFolderMakeNothing)
{
	g_alert_count = 0;
	EXPECT_EQ(build_obs(0, 0, 0, 0, root_ + "Objects/none.obj", 8, 12), -1);
	Write("Objects/wrong.obj", "I\n800\nx\ntex\nend\n");
	EXPECT_EQ(build_obs(0, 0, 0, 0, root_ + "Objects/wrong.obj", 8, 12), -1);
	Write("Objects/letter.obj", "X\n2\ntex\n99\n");
	EXPECT_EQ(build_obs(0, 0, 0, 0, root_ + "Objects/letter.obj", 8, 12), -1);
	// The file itself is valid, so the two requests below can fail only because of their paths,
	// one climbing with slashes and one with colons.
	Write("good.obj", "I\n2\ntex\n99\n");
	EXPECT_EQ(build_obs(0, 0, 0, 0, root_ + "Objects/../good.obj", 8, 12), -1);
	EXPECT_EQ(build_obs(0, 0, 0, 0, root_ + "Objects:..:good.obj", 8, 12), -1);
	EXPECT_EQ(build_obs(0, 0, 0, 0, root_ + std::string(600, 'a'), 8, 12), -1);
	EXPECT_TRUE(vec_mod.empty());
	EXPECT_EQ(g_alert_count, 0);
	// A file that appears later is read by the next request.
	Write("Objects/none.obj", "I\n2\ntex\n99\n");
	// The earlier failure for this same path must not be remembered.
	EXPECT_EQ(build_obs(0, 0, 0, 0, root_ + "Objects/none.obj", 8, 12), 0);
}

// A texture name that points elsewhere does not refuse the object. The model is still made, with
// the blank texture first and none second.
TEST_F(ObjTest, TextureNamesStayInTheirFolder)
{
	for (const char* name : {"..:..:secret", "../x", "/etc/passwd", ":abs"}) {
		std::string path = WriteObj(std::string("Objects/t") + std::to_string(g_tex_loads.size()) + ".obj",
		                            std::string("I\n2\n") + name + "\n99\n");
		int M = build_obs(0, 0, 0, 0, path, 8, 12);
		ASSERT_GE(M, 0) << name;
		EXPECT_EQ(vec_mod[(size_t)M].tex1, OBJ_TEX_BLANK) << name;
		EXPECT_EQ(vec_mod[(size_t)M].tex2, OBJ_TEX_NONE) << name;
	}
	// No load was even attempted for such a name.
	EXPECT_TRUE(g_tex_loads.empty());
}
