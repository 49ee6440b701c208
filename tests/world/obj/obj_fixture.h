// Shared set-up of the object model tests: an empty model cache and texture ring, a texture
// loader that records what it is asked for, and helpers that read object text into a model.
#pragma once
#include <string>
#include <vector>

#include "world_fixture.h"

class ObjTest : public WorldTest {
protected:
	void SetUp() override;
	void TearDown() override;

	// Reads the body of an object file (what follows its version line) into a new model;
	// returns the model index, or -1 with the refusal's lines in refusal_.
	int Parse(int version, const std::string& body);
	// The command codes of level L of model M.
	static std::vector<int> Codes(int M, int L = 0);
	// Writes an object file below the program folder; returns its stored path.
	std::string WriteObj(const std::string& rel, const std::string& text);

	std::string refusal_[4];
};

// Texture paths the recording loader was asked for, and whether it lets them load.
extern std::vector<std::string> g_tex_loads;
extern int g_tex_load_ok;
