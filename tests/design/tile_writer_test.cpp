// The scenery tile writer: field encodings, layout and the rules that keep its files readable.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "design/DSN_tile.h"

namespace {

// Reads four bytes, lowest first; at + 3 must lie inside b. The bytes are joined unsigned, so
// negative values come out right after the cast.
int32_t le_int(const std::vector<unsigned char>& b, size_t at)
{
	uint32_t u = 0;
	for (int k = 0; k < 4; k++) u |= (uint32_t)b[at + k] << (8 * k);
	return (int32_t)u;
}

TEST(TileWriter, LocationCodesAndHeights)
{
	EXPECT_EQ(DSN_tile_loc_code(35.0, -117.0, 34, -118), 99999999);
	EXPECT_EQ(DSN_tile_loc_code(34.0, -118.0, 34, -118), 0);
	// Each fraction of a degree is scaled by 9999 and rounded; the latitude's number is multiplied
	// by 10000 and the longitude's added: 5000 * 10000 + 5000.
	EXPECT_EQ(DSN_tile_loc_code(34.5, -117.5, 34, -118), 50005000);  // 4999.5 rounds away
	struct { float ele; int hi, lo; } cases[] = {
	    {-10100.0f, 0, 0}, {60000.0f, 65025 / 256, 65025 % 256}, {123.9f, 0x27, 0x8B}, {0.0f, 0x27, 0x10}};
	// The whole part of the height plus 10000 is stored, high byte first, held between 0 and
	// 65025. So 123.9 becomes 10123, which is 0x278B.
	for (auto& c : cases) {
		unsigned char h[2];
		DSN_tile_height_bytes(c.ele, h);
		EXPECT_EQ(h[0], c.hi) << c.ele;
		EXPECT_EQ(h[1], c.lo) << c.ele;
	}
}

TEST(TileWriter, RotationFromCornerCoordinates)
{
	// The code is the index of the unit corner that comes first, with 4 standing for corner 0.
	float unit[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
	EXPECT_EQ(DSN_tile_rotation(unit), 4);
	float r3[4][2] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
	EXPECT_EQ(DSN_tile_rotation(r3), 3);
	float r2[4][2] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
	EXPECT_EQ(DSN_tile_rotation(r2), 2);
	float r1[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
	EXPECT_EQ(DSN_tile_rotation(r1), 1);
	DSN_tile_vertex v;
	v.landuse = 15;
	v.ter_body_id = 5;
	EXPECT_EQ(DSN_tile_state_code(v), 5 * 1000000 + 400000 + 15);
	v.i_in = 3;
	v.j_in = 2;
	v.tex_polys = 1;
	// Read by digits: i_in 3, j_in 2, tex_polys 1, rotation 4, then the land use 15. The body id 5
	// no longer shows.
	EXPECT_EQ(DSN_tile_state_code(v), 321400015);
}

TEST(TileWriter, LayoutOfAnEarthTile)
{
	DSN_tile t;
	DSN_tile_init(&t, 0, 34, -118);
	DSN_tile_object ob;
	ob.kind = 8;
	ob.lat = 34.5f;
	ob.lon = -117.5f;
	ob.value = 90.0f;
	ob.name = "houses/barn";
	t.obj.push_back(ob);
	DSN_tile_object none;
	none.kind = 1;  // kinds outside 2 to 8 have no record
	t.obj.push_back(none);
	t.lines[DSN_ROADS] = {{34.1f, -117.9f, 1.0f}, {34.2f, -117.8f, -999.0f}};
	t.tex = {"a", "b"};
	DSN_tile_at(&t, 3, 3).landuse = 1001;  // only entry 1 in use
	std::vector<unsigned char> b;
	DSN_tile_result res;
	ASSERT_EQ(DSN_tile_encode(&t, &b, &res), 1);
	EXPECT_EQ(res.moved, 0);
	EXPECT_EQ(b[0], 'i');
	EXPECT_EQ(le_int(b, 1), 650);
	// Five header bytes, then 10 bytes a vertex; the last is number 30350, so the objects start at
	// 5 + 30351 * 10 = 303515.
	EXPECT_EQ(le_int(b, 5 + 10 * 30350), 99999999);  // north-east corner last
	size_t at = 303515;
	EXPECT_EQ(le_int(b, at), 8);
	EXPECT_STREQ((const char*)&b[at + 16], "houses/barn");
	// An object record is four 4-byte fields and a 150-byte name. The 99 straight after it shows
	// that the second object was left out.
	at += 166;
	EXPECT_EQ(le_int(b, at), 99);
	at += 4;
	EXPECT_GT(le_int(b, at), 0);
	EXPECT_LT(le_int(b, at + 4), 0);  // chain end negated
	EXPECT_EQ(le_int(b, at + 8), 99);
	at += 12 + 3 * 4;  // trails, rails, power: just their end
	EXPECT_EQ(b[at + 8], 'g');
	at += 9 + 4;  // river end
	ASSERT_EQ(b.size(), at + 2 * 150);
	// Texture entry 0 is not in use, so its name is replaced, but it keeps its place so that entry
	// 1 keeps its index.
	EXPECT_STREQ((const char*)&b[at], "Untitled");
	EXPECT_STREQ((const char*)&b[at + 150], "b");
}

TEST(TileWriter, LinePointsNeverCodedAsTheListEnd)
{
	DSN_tile t;
	DSN_tile_init(&t, 1, 0, 0);
	float col99 = 99.0f / 9999.0f;
	// The first point would be coded 99, the mark of a list's end, and becomes 100. The second
	// would be 0, which cannot be negated to mark the chain's end, and becomes 1.
	t.lines[DSN_RIVER] = {{0.0f, col99, 1.0f}, {0.0f, 0.0f, -999.0f}};
	std::vector<unsigned char> b;
	DSN_tile_result res;
	ASSERT_EQ(DSN_tile_encode(&t, &b, &res), 1);
	size_t at = 5 + 10 * 65 * 65 + 4 + 4 * 4 + 9;
	EXPECT_EQ(le_int(b, at), 100);
	EXPECT_EQ(le_int(b, at + 4), -1);
	EXPECT_EQ(le_int(b, at + 8), 99);
	EXPECT_EQ(res.points_moved, 2);
}

TEST(TileWriter, RefusesBadLinesAndRestoresVertexOrder)
{
	DSN_tile t;
	DSN_tile_init(&t, 1, 10, 20);
	std::vector<unsigned char> b;
	DSN_tile_result res;
	t.lines[DSN_ROADS] = {{10.5f, 20.5f, 0.0f}};
	EXPECT_EQ(DSN_tile_encode(&t, &b, &res), 0);
	EXPECT_EQ(res.error, "Un-inited data to be output!");
	t.lines[DSN_ROADS] = {{11.5f, 20.5f, 1.0f}};
	EXPECT_EQ(DSN_tile_encode(&t, &b, &res), 0);
	EXPECT_EQ(res.error, "Lat lon out of range for linear segment!");
	// A refused tile leaves no bytes behind.
	EXPECT_TRUE(b.empty());
	t.lines[DSN_ROADS].clear();
	DSN_tile_at(&t, 5, 7).lon = DSN_tile_at(&t, 6, 7).lon + 0.001;
	ASSERT_EQ(DSN_tile_encode(&t, &b, &res), 1);
	EXPECT_GT(res.moved, 0);
	// The encoder corrects the tile itself, not just its output, and leaves the tile's west and
	// east edges in place.
	EXPECT_LT(DSN_tile_at(&t, 5, 7).lon, DSN_tile_at(&t, 6, 7).lon);
	EXPECT_EQ(DSN_tile_at(&t, 0, 7).lon, 20.0);
	EXPECT_EQ(DSN_tile_at(&t, 64, 7).lon, 21.0);
}

}  // namespace
