// Writes the default instrument pictures and spec files: the numbers that belong to the default instrument
// pictures (tape rows and values, drum digit columns, needle pivots, scale radii, lever
// travels, card centres, pixels per dot). Every number comes from the geometry tables below,
// the same tables the pictures are drawn from. Deterministic: the same bytes on every run.
// Usage: vl_make_instruments <bitmaps folder>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "panel/hl_tapes.h"
#include "tools/panels/instrument_geometry.h"

bool ART_draw_all(const std::string& folder, void (*make_dirs)(const std::string&));

namespace {

typedef std::vector<std::vector<double>> records;

void make_dirs(const std::string& path)
{
	for (size_t i = 1; i < path.size(); i++)
		if (path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

// "cockpit:a:b.txt" below the bitmaps folder.
std::string file_of(const std::string& folder, const char* name)
{
	std::string p = folder;
	for (const char* c = name; *c; c++) p += *c == ':' ? '/' : *c;
	return p;
}

std::string num(double v)
{
	char buf[32];
	if (v == (double)(long long)v) std::snprintf(buf, sizeof buf, "%lld", (long long)v);
	else std::snprintf(buf, sizeof buf, "%.4f", v);
	return buf;
}

bool write_spec(const std::string& folder, const char* name, const char* what, const records& r)
{
	std::string path = file_of(folder, name);
	make_dirs(path);
	FILE* f = std::fopen(path.c_str(), "wb");
	if (!f) return false;
	std::fprintf(f, "I\n750 instrument spec\n%s\n", what);
	for (const auto& rec : r) {
		for (size_t i = 0; i < rec.size(); i++) std::fprintf(f, "%s%s", i ? " " : "", num(rec[i]).c_str());
		std::fprintf(f, "\n");
	}
	return std::fclose(f) == 0;
}

records tape_records(int i)
{
	const GEO_tape& t = GEO_tapes[i];
	records r;
	for (int c = 0; c < (i == 6 ? 2 : 1); c++) {
		std::vector<double> rec = {t.row_bot[c], t.row_top[c], t.val_bot[c], t.val_top[c]};
		if (i == 6) rec.push_back(t.x_pos[c]);
		r.push_back(rec);
	}
	return r;
}

records drum_records(int i)
{
	records r;
	int n = SPEC_drum_records(i);
	for (int k = 0; k < n; k++) {
		GEO_column c = GEO_drum_column(i, k);
		r.push_back({c.left, c.right, c.bottom, c.top});
	}
	if (i >= 10 && i <= 13) {
		const GEO_ticks& t = GEO_drum_ticks(i);
		r.push_back({t.step});
		r.push_back({(double)t.big});
		r.push_back({(double)t.label});
		r.push_back({t.scale});
	}
	return r;
}

}  // namespace

int main(int argc, char** argv)
{
	if (argc != 2) {
		std::fprintf(stderr, "usage: %s <bitmaps folder>\n", argv[0]);
		return 2;
	}
	std::string folder = argv[1];
	if (!folder.empty() && folder.back() != '/') folder += '/';
	int bad = 0;
	for (int i = 0; i < 21; i++)
		bad += !write_spec(folder, SPEC_tape_files[i],
		                   "tape: bottom row, top row, value at the bottom row, value at the top row",
		                   tape_records(i));
	for (int i = 0; i < 15; i++)
		bad += !write_spec(folder, SPEC_drum_files[i],
		                   "drum: left and right pixel column, bottom and top row of each digit column",
		                   drum_records(i));
	for (const SPEC_gauge_file& g : SPEC_gauge_files) {
		GEO_gauge n = GEO_gauge_numbers(g.kind);
		records r;
		for (int k = 0; k < g.records; k++) r.push_back({n.v[2 * k], n.v[2 * k + 1]});
		bad += !write_spec(folder, g.name, GEO_gauge_note(g.kind), r);
	}
	if (bad) std::fprintf(stderr, "%d spec files could not be written\n", bad);
	if (!ART_draw_all(folder, make_dirs)) {
		std::fprintf(stderr, "instrument pictures could not be written\n");
		bad++;
	}
	// The stamp the build waits for.
	FILE* f = std::fopen((folder + "cockpit/specs.stamp").c_str(), "wb");
	if (f) std::fclose(f);
	return bad ? 1 : 0;
}
