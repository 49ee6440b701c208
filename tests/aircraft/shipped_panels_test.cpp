// The panels of the installed aircraft: every slot's picture, at its size and centre, lies on
// the panel clear of every other slot's picture, so no instrument hides another or takes its
// clicks.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "aircraft/IO_ACF.h"
#include "framework/hl_types.h"

namespace fs = std::filesystem;

namespace {

// The aircraft whose panels the generator lays out (the orbiter keeps the editor's layout of
// its cockpit kind).
const char* const shipped[] = {
    "Aircraft/General Aviation/172SP/172SP.acf",
    "Aircraft/Reviv Azoro/B747-400/B747-400.acf",
    "Aircraft/Reviv Azoro/KC-10/KC-10.acf",
    "Aircraft/Reviv Azoro/B-52G/B-52G.acf",
};

// Width and height of a PNG picture from its header; false when it is none.
bool png_size(const std::string& path, int* w, int* h)
{
	std::ifstream f(path, std::ios::binary);
	unsigned char b[24];
	if (!f.read((char*)b, 24) || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
	*w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
	*h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
	return true;
}

struct box {
	int slot, kind;
	float x1, y1, x2, y2;
};

TEST(ShippedPanels, NoTwoSlotsOverlap)
{
	std::string app = std::string(VL_INSTALL_DIR) + "/";
	int checked = 0;
	for (const char* rel : shipped) {
		std::ifstream f(app + rel, std::ios::binary);
		if (!f) continue;
		std::memset((void*)&veh[0], 0, sizeof(veh_struct));
		f.seekg(5);  // past the file header
		ASSERT_TRUE(f.read((char*)&veh[0], VEH_STORED_BYTES)) << rel;
		rev_bytes_new(0);
		std::vector<box> boxes;
		for (int s = 0; s < 300; s++) {
			int k = veh[0].ins_type[s];
			if (k < 0) continue;
			ASSERT_LT(k, INS_KIND_MAX) << rel;
			std::string pic = app + "Resources/bitmaps/" + ins_path[k];
			for (char& c : pic)
				if (c == ':') c = '/';
			int w = 0, h = 0;
			ASSERT_TRUE(png_size(pic, &w, &h)) << rel << ": slot " << s << " kind " << k << " has no picture";
			float size = veh[0].ins_size[s], x = veh[0].ins_x[s], y = veh[0].ins_y[s];
			boxes.push_back({s, k, x - w * size * 0.5f, y - h * size * 0.5f, x + w * size * 0.5f, y + h * size * 0.5f});
		}
		EXPECT_GT(boxes.size(), 20u) << rel;
		for (size_t i = 0; i < boxes.size(); i++) {
			const box& a = boxes[i];
			EXPECT_GE(a.x1, 0.0f) << rel << ": kind " << a.kind << " leaves the panel (" << a.x1 << ".." << a.x2 << ")";
			EXPECT_LE(a.x2, 1024.0f) << rel << ": kind " << a.kind << " leaves the panel";
			EXPECT_GE(a.y1, 0.0f) << rel << ": kind " << a.kind << " leaves the panel";
			for (size_t j = i + 1; j < boxes.size(); j++) {
				const box& b = boxes[j];
				bool overlap = a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
				EXPECT_FALSE(overlap) << rel << ": slot " << a.slot << " (kind " << a.kind << ", " << a.x1 << ".."
				                      << a.x2 << " x " << a.y1 << ".." << a.y2 << ") and slot " << b.slot
				                      << " (kind " << b.kind << ", " << b.x1 << ".." << b.x2 << " x " << b.y1
				                      << ".." << b.y2 << ")";
			}
		}
		checked++;
	}
	if (!checked) GTEST_SKIP() << "no aircraft installed";
	EXPECT_EQ(checked, 4);
}

}  // namespace
