// The map's labels give way to each other: while a map is drawn its labels are held, then
// placed in order of importance, each where it covers no label placed before it and no symbol
// kept clear, or left out.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "render/hl_map.h"

namespace {

struct held_label {
	int rank;
	float dist;
	std::vector<map_box> places;
	std::function<void(int)> draw;
};

int holding = 0;
map_box area{0, 0, 0, 0};
float ref_x = 0.0f, ref_y = 0.0f;
std::vector<held_label> held;
std::vector<map_box> taken;

// Two labels whose boxes come closer than a pixel read as one.
bool meets(const map_box& a, const map_box& b)
{
	return a.x0 <= b.x1 + 1.0f && b.x0 <= a.x1 + 1.0f && a.y0 <= b.y1 + 1.0f && b.y0 <= a.y1 + 1.0f;
}

bool inside(const map_box& a, const map_box& in)
{
	return a.x0 >= in.x0 && a.x1 <= in.x1 && a.y0 >= in.y0 && a.y1 <= in.y1;
}

}  // namespace

int MAP_label_choose(const std::vector<map_box>& places, const map_box& within, std::vector<map_box>& used)
{
	for (size_t k = 0; k < places.size(); k++) {
		const map_box& p = places[k];
		if (!inside(p, within)) continue;  // a label cut at the map's edge reads as another
		bool free = true;
		for (const map_box& t : used)
			if (meets(p, t)) {
				free = false;
				break;
			}
		if (!free) continue;
		used.push_back(p);
		return (int)k;
	}
	return -1;
}

void MAP_labels_begin(const map_box& within, float x, float y)
{
	holding = 1;
	area = within;
	ref_x = x, ref_y = y;
	held.clear();
	taken.clear();
}

int MAP_labels_holding() { return holding; }

void MAP_label_keep_clear(const map_box& b)
{
	if (holding) taken.push_back(b);
}

void MAP_label_hold(int rank, float x, float y, std::vector<map_box> places, std::function<void(int)> draw)
{
	if (places.empty()) return;
	if (!holding) {
		draw(0);
		return;
	}
	float d = std::hypot(x - ref_x, y - ref_y);
	held.push_back({rank, d, std::move(places), std::move(draw)});
}

void MAP_labels_end()
{
	if (!holding) return;
	holding = 0;
	// The larger stations first, of one kind the nearer first: where two would meet, these stay.
	std::stable_sort(held.begin(), held.end(), [](const held_label& a, const held_label& b) {
		return a.rank != b.rank ? a.rank < b.rank : a.dist < b.dist;
	});
	for (const held_label& l : held) {
		int k = MAP_label_choose(l.places, area, taken);
		if (k >= 0) l.draw(k);
	}
	held.clear();
	taken.clear();
}
