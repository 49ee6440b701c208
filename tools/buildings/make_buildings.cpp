// Writes the buildings of the automatic scenery as object files (version 700) into the
// installation's "Custom Scenery/AutoGen/custom objects" folder, with their day and lit
// textures (the world textures' building atlas) in "custom object textures" beside it.
// Usage: vl_make_buildings <installation folder> <world bitmaps folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct v3 {
	float x, y, z;
};

// A region of the building atlas with a grid of window bays: s0..s1 across, t0..t1 up.
struct facade {
	float s0, s1, t0, t1;
	int cols, rows;   // bays across and floors up the region
	float bay, floor;  // metres of wall per bay and per floor
};

const facade HOMES = {0.5f, 0.625f, 0.0f, 0.5f, 4, 10, 2.5f, 2.8f};
const facade BRICK = {0.625f, 0.75f, 0.0f, 0.5f, 4, 12, 3.0f, 3.0f};
const facade OFFICE = {0.75f, 0.875f, 0.0f, 0.5f, 5, 16, 3.0f, 3.0f};
const facade WORKS = {0.875f, 1.0f, 0.0f, 0.5f, 3, 4, 8.0f, 3.0f};
// Plain wall (gables, canopies) and the roof gravel.
const float PLAIN[4] = {0.0f, 0.25f, 0.485f, 0.495f};
const float ROOF[4] = {0.52f, 0.98f, 0.52f, 0.98f};

struct writer {
	std::string text;
	void vtx(v3 p, float s, float t)
	{
		char b[128];
		snprintf(b, sizeof b, "%.3f %.3f %.3f %.4f %.4f\n", p.x, p.y, p.z, s, t);
		text += b;
	}
	// A quad a-b-c-d facing the side from which a, b, c turn clockwise (the object loader's
	// normal); texture corners a (s0, t0), b (s0, t1), c (s1, t1), d (s1, t0).
	void quad(v3 a, v3 b, v3 c, v3 d, float s0, float s1, float t0, float t1)
	{
		text += "quad\n";
		vtx(a, s0, t0);
		vtx(b, s0, t1);
		vtx(c, s1, t1);
		vtx(d, s1, t0);
	}
	void tri(v3 a, v3 b, v3 c, float s0, float s1, float t0, float t1)
	{
		text += "tri\n";
		vtx(a, s0, t0);
		vtx(b, (s0 + s1) * 0.5f, t1);
		vtx(c, s1, t0);
	}
};

v3 lerp(v3 a, v3 b, float k) { return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k}; }

// One wall from ground point a to ground point b, facing away from a footprint whose corners
// run clockwise seen from above with b before a, from y0 to y1, in whole bays and floors of the facade; longer or taller walls take several
// pieces, so that no window is cut at a corner.
void wall(writer& w, v3 a, v3 b, float y0, float y1, const facade& f, int first_row)
{
	float len = std::hypot(b.x - a.x, b.z - a.z);
	int bays = std::max(1, (int)std::lround(len / f.bay));
	int floors = std::max(1, (int)std::lround((y1 - y0) / f.floor));
	float ds = (f.s1 - f.s0) / f.cols, dt = (f.t1 - f.t0) / f.rows;
	for (int b0 = 0; b0 < bays; b0 += f.cols) {
		int nb = std::min(f.cols, bays - b0);
		v3 p = lerp(a, b, (float)b0 / bays), q = lerp(a, b, (float)(b0 + nb) / bays);
		for (int r0 = 0; r0 < floors; r0 += f.rows) {
			int nr = std::min(f.rows, floors - r0);
			// A low wall takes its floors from further up the region, wall by wall, so that
			// neighbouring walls show different windows lit at night.
			int from = (first_row % (f.rows - nr + 1));
			float ya = y0 + (y1 - y0) * r0 / floors, yb = y0 + (y1 - y0) * (r0 + nr) / floors;
			w.quad({p.x, ya, p.z}, {p.x, yb, p.z}, {q.x, yb, q.z}, {q.x, ya, q.z}, f.s0, f.s0 + nb * ds,
			       f.t0 + from * dt, f.t0 + (from + nr) * dt);
		}
	}
}

// A box footprint centred on (cx, cz), wx across x and dz along z, walls from y0 to y1.
void walls(writer& w, float cx, float cz, float wx, float dz, float y0, float y1, const facade& f)
{
	float x0 = cx - wx / 2, x1 = cx + wx / 2, z0 = cz - dz / 2, z1 = cz + dz / 2;
	// Corners clockwise seen from above (x east, z south): north-west, north-east, south-east,
	// south-west.
	v3 c[4] = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
	for (int k = 0; k < 4; k++) wall(w, c[(k + 1) % 4], c[k], y0, y1, f, 3 * k + 1);
}

void flat_roof(writer& w, float cx, float cz, float wx, float dz, float y)
{
	float x0 = cx - wx / 2, x1 = cx + wx / 2, z0 = cz - dz / 2, z1 = cz + dz / 2;
	w.quad({x0, y, z1}, {x0, y, z0}, {x1, y, z0}, {x1, y, z1}, ROOF[0], ROOF[1], ROOF[2], ROOF[3]);
}

// A pitched roof with its ridge along x at height ridge, eaves at height eave, and the two
// gables that close the walls below it.
void pitched_roof(writer& w, float wx, float dz, float eave, float ridge)
{
	float x0 = -wx / 2, x1 = wx / 2, z0 = -dz / 2, z1 = dz / 2;
	// North slope, south slope.
	w.quad({x1, eave, z0}, {x1, ridge, 0}, {x0, ridge, 0}, {x0, eave, z0}, ROOF[0], ROOF[1], ROOF[2], ROOF[3]);
	w.quad({x0, eave, z1}, {x0, ridge, 0}, {x1, ridge, 0}, {x1, eave, z1}, ROOF[0], ROOF[1], ROOF[2], ROOF[3]);
	// West and east gables.
	w.tri({x0, eave, z0}, {x0, ridge, 0}, {x0, eave, z1}, PLAIN[0], PLAIN[1], PLAIN[2], PLAIN[3]);
	w.tri({x1, eave, z1}, {x1, ridge, 0}, {x1, eave, z0}, PLAIN[0], PLAIN[1], PLAIN[2], PLAIN[3]);
}

struct building {
	const char* name;
	float wx, dz, eave, ridge;  // ridge 0: a flat roof
	const facade* f;
};

const building blocks[] = {
    {"house", 10.0f, 8.0f, 5.6f, 8.0f, &HOMES},
    {"house_small", 8.0f, 7.0f, 2.8f, 5.0f, &HOMES},
    {"terrace", 25.0f, 9.0f, 5.6f, 8.5f, &HOMES},
    {"apartments", 30.0f, 14.0f, 24.0f, 0.0f, &BRICK},
    {"offices", 24.0f, 24.0f, 48.0f, 0.0f, &OFFICE},
    {"warehouse", 56.0f, 32.0f, 9.0f, 0.0f, &WORKS},
    {"factory", 80.0f, 40.0f, 12.0f, 15.0f, &WORKS},
    {"barn", 24.0f, 12.0f, 6.0f, 10.0f, &WORKS},
};

std::string header(const char* what)
{
	return std::string("A\n700\n") + what + "\nbuildings\n";
}

std::string box_building(const building& b)
{
	writer w;
	w.text = header(b.name);
	walls(w, 0, 0, b.wx, b.dz, 0, b.eave, *b.f);
	if (b.ridge > 0)
		pitched_roof(w, b.wx, b.dz, b.eave, b.ridge);
	else
		flat_roof(w, 0, 0, b.wx, b.dz, b.eave);
	w.text += "end\n";
	return w.text;
}

// A grain silo: a round wall of 16 sides, 8 m across and 20 m high, under a cone.
std::string silo()
{
	writer w;
	w.text = header("silo");
	const int N = 16;
	const float R = 4.0f, H = 20.0f, TOP = 23.0f;
	for (int k = 0; k < N; k++) {
		float a0 = 6.2831853f * k / N, a1 = 6.2831853f * (k + 1) / N;
		v3 p = {R * std::sin(a0), 0, -R * std::cos(a0)}, q = {R * std::sin(a1), 0, -R * std::cos(a1)};
		float s0 = WORKS.s0 + 0.005f, s1 = WORKS.s0 + 0.01f;  // plain wall between the bays' windows
		w.quad(q, {q.x, H, q.z}, {p.x, H, p.z}, p, s0, s1, 0.005f, 0.01f);
		w.tri({q.x, H, q.z}, {0, TOP, 0}, {p.x, H, p.z}, ROOF[0], ROOF[1], ROOF[2], ROOF[3]);
	}
	w.text += "end\n";
	return w.text;
}

// A petrol station: the shop, and a canopy over the pumps in front of it (to the south).
std::string petrol_station()
{
	writer w;
	w.text = header("petrol_station");
	walls(w, 0, -4, 12, 8, 0, 3.0f, OFFICE);
	flat_roof(w, 0, -4, 12, 8, 3.0f);
	// The canopy: a slab from the shop's front out 12 m, 5 to 5.6 m up; its top, its three free
	// edges, and its underside left out (only seen from below the pumps).
	float x0 = -9, x1 = 9, z0 = 0, z1 = 12, y0 = 5.0f, y1 = 5.6f;
	w.quad({x0, y1, z1}, {x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, PLAIN[0], PLAIN[1], PLAIN[2], PLAIN[3]);
	w.quad({x0, y0, z1}, {x0, y1, z1}, {x1, y1, z1}, {x1, y0, z1}, PLAIN[0], PLAIN[1], PLAIN[2], PLAIN[3]);
	w.quad({x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}, PLAIN[0], PLAIN[1], PLAIN[2], PLAIN[3]);
	w.quad({x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}, {x1, y0, z0}, PLAIN[0], PLAIN[1], PLAIN[2], PLAIN[3]);
	w.text += "end\n";
	return w.text;
}

bool write_text(const fs::path& p, const std::string& s)
{
	FILE* f = fopen(p.string().c_str(), "wb");
	if (!f) return false;
	bool ok = fwrite(s.data(), 1, s.size(), f) == s.size();
	return fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv)
{
	if (argc != 3) {
		fprintf(stderr, "usage: vl_make_buildings <installation folder> <world bitmaps folder>\n");
		return 2;
	}
	fs::path aut = fs::path(argv[1]) / "Custom Scenery" / "AutoGen";
	fs::path objs = aut / "custom objects", texs = aut / "custom object textures";
	std::error_code ec;
	fs::create_directories(objs, ec);
	fs::create_directories(texs, ec);
	bool ok = true;
	for (const building& b : blocks) ok = ok && write_text(objs / (std::string(b.name) + ".obj"), box_building(b));
	ok = ok && write_text(objs / "silo.obj", silo()) && write_text(objs / "petrol_station.obj", petrol_station());
	// The day texture and its lit twin, as the object loader names them.
	fs::path atlas = fs::path(argv[2]) / "world" / "buildings";
	fs::copy_file(atlas / "buildings.png", texs / "buildings.png", fs::copy_options::overwrite_existing, ec);
	ok = ok && !ec;
	fs::copy_file(atlas / "buildings_LIT.png", texs / "buildingsLIT.png", fs::copy_options::overwrite_existing, ec);
	ok = ok && !ec;
	if (!ok) fprintf(stderr, "vl_make_buildings: cannot write into %s\n", aut.string().c_str());
	return ok ? 0 : 1;
}
