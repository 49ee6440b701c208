// The flight-management unit and pathway display of the airliner fixture, and the bomb camera
// of a fixture that carries bombs: their slot tables, the unit's key boxes with their legends,
// and the bezels and legends the panel pictures print for them.
#pragma once
#include <string>
#include <vector>

#include "tests/panel/support/legacy_fixture.h"
#include "tools/panels/instrument_art.h"

inline const legacy_fixture_slot* LEGACY_FIX_fms_airliner_slots(int* count)
{
	static const legacy_fixture_slot slots[] = {{374, 180, 300, 1}, {191, 600, 400, 1}};
	*count = (int)(sizeof slots / sizeof slots[0]);
	return slots;
}

inline const legacy_fixture_slot* LEGACY_FIX_fms_bomb_slots(int* count)
{
	static const legacy_fixture_slot slots[] = {{435, 512, 420, 1}};
	*count = (int)(sizeof slots / sizeof slots[0]);
	return slots;
}

// The bombs of that fixture: three guided ones in slots 3, 5 and 7, sharing one weapon file.
inline const legacy_fixture_weapon* LEGACY_FIX_fms_bombs(int* count)
{
	static const legacy_fixture_weapon bombs[] = {{3, "guided_bomb.wpn", 21}, {5, "guided_bomb.wpn", 21},
	                                              {7, "guided_bomb.wpn", 21}};
	*count = (int)(sizeof bombs / sizeof bombs[0]);
	return bombs;
}

// One key of the unit (kind 374, size 1): centre and half size (slot units), legend.
struct legacy_fms_key {
	float x, y, half;
	std::string legend;
};
// Every key of the unit: line-select keys, function keys, type keys, the sign key and the pad.
inline std::vector<legacy_fms_key> LEGACY_FIX_fms_keys()
{
	std::vector<legacy_fms_key> k;
	for (int row = 0; row < 3; row++) {
		float y = 61 - 10 * row - 2;
		k.push_back({-76, y, 5, ""});
		k.push_back({76, y, 5, ""});
	}
	const char* fn[5] = {"CLR", "PREV", "NEXT", "DEL", "DIR"};
	const char* ty[5] = {"APT", "VOR", "NDB", "FIX", "L/L"};
	for (int i = 0; i < 5; i++) k.push_back({-56.0f + 23 * i, 12, 9, fn[i]});
	for (int i = 0; i < 5; i++) k.push_back({-56.0f + 23 * i, -6, 9, ty[i]});
	k.push_back({59, -7, 7, "+-"});
	static const char* pad[5][8] = {{"1", "2", "3", "A", "B", "C", "D", "E"},
	                                {"4", "5", "6", "F", "G", "H", "I", "J"},
	                                {"7", "8", "9", "K", "L", "M", "N", "O"},
	                                {"BK", "0", "EN", "P", "Q", "R", "S", "T"},
	                                {"LD", "SV", "U", "V", "W", "X", "Y", "Z"}};
	for (int j = 0; j < 5; j++)
		for (int i = 0; i < 8; i++) k.push_back({-60.0f + 17 * i, -26.0f - 15 * j, 7, pad[j][i]});
	return k;
}

// The key whose legend is text, or null.
inline const legacy_fms_key* LEGACY_FIX_fms_key(const std::vector<legacy_fms_key>& keys, const std::string& text)
{
	for (const auto& k : keys)
		if (k.legend == text) return &k;
	return nullptr;
}

// Prints the bezel of the unit, the pathway display or the bomb camera at (cx, cy), size s;
// 1 with the depth under the centre in *low when kind k is one of them.
inline int LEGACY_FIX_fms_print(ART_canvas& c, int k, float cx, float cy, float s, const unsigned char bezel[4],
                                const unsigned char face[4], const unsigned char text[4], float* low)
{
	auto box = [&](float x1, float y1, float x2, float y2, const unsigned char* col) {
		c.rect((int)std::lround(cx + x1 * s), (int)std::lround(cy + y1 * s), (int)std::lround(cx + x2 * s),
		       (int)std::lround(cy + y2 * s), col);
	};
	if (k == 374) {
		box(-90, -108, 90, 84, bezel);
		box(-66, 22, 66, 76, face);  // the screen the page is written on
		for (const auto& key : LEGACY_FIX_fms_keys()) {
			box(key.x - key.half, key.y - key.half, key.x + key.half, key.y + key.half, face);
			if (key.legend.empty()) continue;
			// A legend wider than its key is set in the narrow glyphs (five units a
			// character), so that it stays clear of the next key's ("PREV" and "NEXT").
			float tw = 6.0f * (float)key.legend.size() - 1.0f;
			if (tw <= 2 * key.half - 2) {
				ART_centred(c, cx + key.x * s, cy + key.y * s, key.legend, text);
				continue;
			}
			float nw = 5.0f * (float)key.legend.size() - 1.0f;
			for (size_t i = 0; i < key.legend.size(); i++)
				ART_narrow_char(c, (int)std::lround(cx + key.x * s - nw * 0.5f) + 5 * (int)i,
				                (int)std::lround(cy + key.y * s - 3.5f), key.legend[i], text);
		}
		*low = -108 * s;
		return 1;
	}
	if (k == 191) {
		box(-118, -164, 118, 158, bezel);
		box(-83, -10, 83, 138, face);     // the picture
		box(-98, -160, -78, -140, face);  // pathway and map keys
		box(-64, -160, -44, -140, face);
		ART_centred(c, cx - 88 * s, cy - 168 * s, "PATH", text);
		ART_centred(c, cx - 54 * s, cy - 168 * s, "MAP", text);
		*low = -172 * s;
		return 1;
	}
	if (k == 435) {
		box(-66, -80, 66, 56, bezel);
		box(-62, -42, 62, 52, face);
		box(-15, -77, 15, -47, face);  // the steering pad
		*low = -80 * s;
		return 1;
	}
	return 0;
}
