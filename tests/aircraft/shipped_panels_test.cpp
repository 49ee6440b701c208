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

// The aircraft whose panels the generator lays out.
const char* const shipped[] = {
    "Aircraft/General Aviation/172SP/172SP.acf",
    "Aircraft/Reviv Azoro/B747-400/B747-400.acf",
    "Aircraft/Reviv Azoro/KC-10/KC-10.acf",
    "Aircraft/Reviv Azoro/B-52G/B-52G.acf",
    "Aircraft/Space Ships/Space Shuttle/Shuttle Orbiter.acf",
};

// Reads the stored aircraft record of an installed aircraft into veh[0]; false when the
// aircraft is not installed.
bool read_installed(const std::string& path)
{
	std::ifstream f(path, std::ios::binary);
	if (!f) return false;
	std::memset((void*)&veh[0], 0, sizeof(veh_struct));
	f.seekg(5);  // past the file header
	if (!f.read((char*)&veh[0], VEH_STORED_BYTES)) return false;
	rev_bytes_new(0);
	return true;
}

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

// The picture box of every used slot of veh[0]'s panel, at its size and centre.
void panel_boxes(const std::string& app, const char* rel, std::vector<box>* boxes)
{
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
		boxes->push_back({s, k, x - w * size * 0.5f, y - h * size * 0.5f, x + w * size * 0.5f, y + h * size * 0.5f});
	}
}

// The elements the simulator sets into the orbiter's primary display, between its tapes.
bool primary_element(const box& a) { return a.slot >= 297 && (a.kind == 166 || a.kind == 169 || a.kind == 180); }
bool inside_primary(const box& a, const box& b)
{
	return primary_element(a) && b.kind == 188 && a.x1 >= b.x1 && a.x2 <= b.x2 && a.y1 >= b.y1 && a.y2 <= b.y2;
}

// Every box lies on the panel and clear of every other one.
void expect_clear(const char* rel, const std::vector<box>& boxes)
{
	for (size_t i = 0; i < boxes.size(); i++) {
		const box& a = boxes[i];
		EXPECT_GE(a.x1, 0.0f) << rel << ": kind " << a.kind << " leaves the panel (" << a.x1 << ".." << a.x2 << ")";
		EXPECT_LE(a.x2, 1024.0f) << rel << ": kind " << a.kind << " leaves the panel";
		EXPECT_GE(a.y1, 0.0f) << rel << ": kind " << a.kind << " leaves the panel";
		for (size_t j = i + 1; j < boxes.size(); j++) {
			const box& b = boxes[j];
			// The head-up display's elements lie one over another by design, over the view.
			if (a.kind >= 553 && a.kind <= 572 && b.kind >= 553 && b.kind <= 572) continue;
			// Within the primary display its elements may touch each other, at the offsets the
			// simulator gives them.
			if (inside_primary(a, b) || inside_primary(b, a) || (primary_element(a) && primary_element(b))) continue;
			// The engine page's gauges stand over the systems display's screen by design.
			auto page = [](int k) { return (k >= 196 && k <= 205) || (k >= 573 && k <= 582); };
			auto display = [](int k) { return k == 193 || k == 194; };
			if ((page(a.kind) && display(b.kind)) || (page(b.kind) && display(a.kind))) continue;
			bool overlap = a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
			EXPECT_FALSE(overlap) << rel << ": slot " << a.slot << " (kind " << a.kind << ", " << a.x1 << ".."
			                      << a.x2 << " x " << a.y1 << ".." << a.y2 << ") and slot " << b.slot
			                      << " (kind " << b.kind << ", " << b.x1 << ".." << b.x2 << " x " << b.y1
			                      << ".." << b.y2 << ")";
		}
	}
}

TEST(ShippedPanels, NoTwoSlotsOverlap)
{
	std::string app = std::string(VL_INSTALL_DIR) + "/";
	int checked = 0;
	for (const char* rel : shipped) {
		if (!fs::exists(app + rel)) continue;
		ASSERT_TRUE(read_installed(app + rel)) << rel;
		std::vector<box> boxes;
		panel_boxes(app, rel, &boxes);
		if (HasFatalFailure()) return;
		EXPECT_GT(boxes.size(), 20u) << rel;
		expect_clear(rel, boxes);
		checked++;
	}
	if (!checked) GTEST_SKIP() << "no aircraft installed";
	EXPECT_EQ(checked, 5);
}

// The simulator sets the attitude, heading and Mach elements of the orbiter's primary display
// into the last panel slots at full size, at fixed offsets from the display's centre: they must
// land between its tapes, and the display must show at a size that leaves them that room.
TEST(ShippedPanels, TheOrbitersPrimaryDisplayHoldsItsElementsAsTheSimulatorSetsThem)
{
	std::string app = std::string(VL_INSTALL_DIR) + "/";
	const char* rel = shipped[4];
	if (!fs::exists(app + rel)) GTEST_SKIP() << rel << " not installed";
	ASSERT_TRUE(read_installed(app + rel));
	int kind = app_kind;
	app_kind = APP_VOLARIN;
	ACF_autoset(0);
	app_kind = kind;
	std::vector<box> boxes;
	panel_boxes(app, rel, &boxes);
	if (HasFatalFailure()) return;
	int elements = 0;
	for (const box& a : boxes)
		for (const box& b : boxes) elements += inside_primary(a, b);
	EXPECT_EQ(elements, 3) << "the attitude, heading and Mach elements within the primary display";
	expect_clear(rel, boxes);
}

// Each panel carries what its aircraft is flown by: one of the kinds of every group.
TEST(ShippedPanels, EachPanelCarriesTheInstrumentsItsAircraftIsFlownBy)
{
	struct need {
		const char* what;
		std::vector<int> kinds;
	};
	const need six[] = {{"airspeed", {74, 76, 79}}, {"attitude", {90, 92, 532}}, {"altitude", {94, 98, 97}},
	                    {"vertical speed", {122, 126, 129}}, {"heading", {109, 117, 118}}};
	const need orbiter_more[] = {{"Mach", {86}},
	                             {"G-meter", {329}},
	                             {"angle of attack", {378}},
	                             {"fuel", {349}},
	                             {"fuel flow", {299}},
	                             {"thrusters", {380}},
	                             {"thrusters", {381}},
	                             {"thrusters", {382}},
	                             {"thrusters", {383}},
	                             {"thrusters", {384}},
	                             {"thrusters", {385}},
	                             {"reaction control", {450}},
	                             {"gear", {486}},
	                             {"drag chute", {13}},
	                             {"speed brake", {56}}};
	struct plane {
		const char* rel;
		bool orbiter;
	};
	const plane planes[] = {{shipped[0], false}, {shipped[1], false}, {shipped[4], true}};
	std::string app = std::string(VL_INSTALL_DIR) + "/";
	int checked = 0;
	for (const plane& p : planes) {
		if (!fs::exists(app + p.rel)) continue;
		ASSERT_TRUE(read_installed(app + p.rel)) << p.rel;
		auto carries = [](const need& n) {
			for (int s = 0; s < 300; s++)
				for (int k : n.kinds)
					if (veh[0].ins_type[s] == k) return true;
			return false;
		};
		for (const need& n : six) EXPECT_TRUE(carries(n)) << p.rel << " has no " << n.what;
		if (p.orbiter)
			for (const need& n : orbiter_more) EXPECT_TRUE(carries(n)) << p.rel << " has no " << n.what;
		checked++;
	}
	if (!checked) GTEST_SKIP() << "no aircraft installed";
}

}  // namespace
