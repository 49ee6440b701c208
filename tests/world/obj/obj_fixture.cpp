/*
 * Gives each test an empty model table and texture ring and a loader that only records paths, so
 * models can be built from object text, directly or through a file, without reading images.
 */
#include "obj_fixture.h"

#include "framework/hl_types.h"
#include "world/IO_OBJ.h"
#include "world/OBJ_BUILD.h"
#include "world/OBJ_CMD.h"

std::vector<std::string> g_tex_loads;
int g_tex_load_ok;

static int recording_loader(int, int, const std::string& path)
{
	g_tex_loads.push_back(path);
	return g_tex_load_ok;
}

void ObjTest::SetUp()
{
	WorldTest::SetUp();
	vec_mod.clear();
	for (auto& p : obj_tex_path_reg) p.clear();
	for (auto& p : obj_tex_path_lit) p.clear();
	tex_ind = 0;
	g_tex_loads.clear();
	g_tex_load_ok = 1;
	obj_tex_loader = recording_loader;
	// Model indices restart at 0, so a group remembered from an earlier test could otherwise merge
	// into the new model 0.
	build_cmd_forget();
	stl.custom_scene_path = root_ + "Custom Scenery:Pack:";
}

void ObjTest::TearDown()
{
	vec_mod.clear();
	WorldTest::TearDown();
}

int ObjTest::Parse(int version, const std::string& body)
{
	vec_mod.push_back(zero_mod);
	int M = (int)vec_mod.size() - 1;
	vec_mod[(size_t)M].path = "test.obj";
	vec_mod[(size_t)M].vec_lod.push_back(zero_lod);
	// 10 km squared, in square metres.
	vec_mod[(size_t)M].vec_lod[0].dis_far_sqr = 100000000.0f;
	obj_scan in{body.data(), body.data() + body.size()};
	std::string texture;
	obj_refusal why;
	// A refused body leaves no model behind; its index will be reused, so the merge memory is
	// dropped too.
	if (!OBJ_read_body(&in, version, M, "test.obj", &texture, &why)) {
		for (int k = 0; k < 4; k++) refusal_[k] = why.lines[k];
		vec_mod.pop_back();
		build_cmd_forget();
		return -1;
	}
	return M;
}

std::vector<int> ObjTest::Codes(int M, int L)
{
	std::vector<int> v;
	for (const vec_act_struct& a : vec_mod[(size_t)M].vec_lod[(size_t)L].vec_act) v.push_back(a.act);
	return v;
}

std::string ObjTest::WriteObj(const std::string& rel, const std::string& text)
{
	Write(rel, text);
	return root_ + rel;
}
