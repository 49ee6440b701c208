// Byte order by label and the wire records: golden bytes and round trips.
#include <cstring>

#include "devices/HL_NET.h"
#include "devices/HL_NET_WIRE.h"
#include "framework/hl_types.h"
#include "support/net_support.h"

// The record's wire bytes: fields at their offsets, then byte-ordered for the wire.
static std::vector<unsigned char> wire(const char* label, const void* record)
{
	int n = NET_record_size(label);
	// Eight zero bytes follow the record so that a swap unit starting inside it can reach past its
	// end, as the one-byte CHAR payload below does. The final resize drops them, so size checks
	// see the record alone.
	std::vector<unsigned char> b(n + 8, 0);
	NET_put_record(label, record, b.data());
	rev_bytes(b.data(), n, label);
	b.resize(n);
	return b;
}

TEST(NetWire, GsetFloatOneIsBigEndian)
{
	gset_struct g{1, 1.0f};
	// As an IEEE single 1.0f is 0x3F800000, so with the most significant byte first it follows the
	// integer 1 as 3F 80 00 00.
	EXPECT_EQ(wire("GSET", &g), (std::vector<unsigned char>{0, 0, 0, 1, 0x3F, 0x80, 0, 0}));
}

TEST(NetWire, StatKeepsItsStatusAndFailureBytes)
{
	stat_struct s{};
	// Each byte differs from its neighbours, so a swap inside either block would show. The blocks
	// take 30 + 22 = 52 bytes, which puts the first float at offset 52.
	for (int i = 0; i < 30; i++) s.stat_chr_dat[i] = (unsigned char)(i + 1);
	for (int i = 0; i < 22; i++) s.fail_chr_dat[i] = (unsigned char)(100 + i);
	s.tops_h_MSL[0] = 1.0f;
	s.cld_buc00_origin_z = -2.0f;
	std::vector<unsigned char> b = wire("STAT", &s);
	ASSERT_EQ(b.size(), 108u);
	for (int i = 0; i < 30; i++) EXPECT_EQ(b[i], i + 1);
	for (int i = 0; i < 22; i++) EXPECT_EQ(b[30 + i], 100 + i);
	EXPECT_EQ(std::vector<unsigned char>(b.begin() + 52, b.begin() + 56), (std::vector<unsigned char>{0x3F, 0x80, 0, 0}));
	EXPECT_EQ(std::vector<unsigned char>(b.begin() + 104, b.end()), (std::vector<unsigned char>{0xC0, 0, 0, 0}));
}

TEST(NetWire, PaptKeepsItsFirstEightBytes)
{
	papt_struct p{};
	std::memcpy(p.apt_ID, "KSBD", 5);
	p.type_start = 601;
	p.lcl_rwy_ram = 2;
	p.backwards = 1;
	std::vector<unsigned char> b = wire("PAPT", &p);
	// The identifier stays in text order while the integers after it are swapped: 601 = 2 * 256 +
	// 89 gives 0, 0, 0x02, 0x59 from offset 8.
	EXPECT_EQ(b, (std::vector<unsigned char>{'K', 'S', 'B', 'D', 0, 0, 0, 0, 0, 0, 0x02, 0x59, 0, 0, 0, 2, 0, 0, 0, 1}));
}

TEST(NetWire, SnapSwapsDoublesWholeAndKeepsItsByteBlock)
{
	snap_struct s{};
	s.lcl_tot_time[0] = 1.0f;
	s.lat_lon_ele[0] = 1.0;  // 3F F0 00 00 00 00 00 00
	s.pln_vel_angs[0] = 2.0f;
	for (int i = 0; i < 122; i++) s.chr_dat[i] = (char)(i + 1);
	s.fill_[0] = 7;
	std::vector<unsigned char> b = wire("SNAP", &s);
	ASSERT_EQ(b.size(), 260u);
	EXPECT_EQ(std::vector<unsigned char>(b.begin(), b.begin() + 4), (std::vector<unsigned char>{0x3F, 0x80, 0, 0}));
	// The double must be reversed as one eight-byte unit. Reversing its two halves separately on a
	// little-endian host would give 0, 0, 0, 0, 3F, F0, 0, 0 instead.
	EXPECT_EQ(std::vector<unsigned char>(b.begin() + 8, b.begin() + 16), (std::vector<unsigned char>{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
	EXPECT_EQ(std::vector<unsigned char>(b.begin() + 32, b.begin() + 36), (std::vector<unsigned char>{0x40, 0, 0, 0}));
	// The block covers offsets 136 to 257, so the fill starts at 258 and brings the record to 260
	// bytes.
	for (int i = 0; i < 122; i++) EXPECT_EQ(b[136 + i], i + 1);
	EXPECT_EQ(b[258], 7);
}

TEST(NetWire, Veh1AndObjlDoublesStartAtOffsetFour)
{
	veh1_struct v{};
	v.p = 3;
	v.lat_lon_ele[0] = 1.0;
	v.psi_the_phi[0] = 1.0f;
	std::vector<unsigned char> b = wire("VEH1", &v);
	// The doubles follow the four-byte integer directly, without the alignment gap a host struct
	// may have. Three of them end at 4 + 3 * 8 = 28, where the angles begin.
	EXPECT_EQ(std::vector<unsigned char>(b.begin(), b.begin() + 12),
	          (std::vector<unsigned char>{0, 0, 0, 3, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
	EXPECT_EQ(std::vector<unsigned char>(b.begin() + 28, b.begin() + 32), (std::vector<unsigned char>{0x3F, 0x80, 0, 0}));
	objL_struct o{};
	o.index = 199;
	o.lat_lon_ele[2] = 1.0;
	o.on_ground = 1;
	b = wire("OBJL", &o);
	EXPECT_EQ(std::vector<unsigned char>(b.begin(), b.begin() + 4), (std::vector<unsigned char>{0, 0, 0, 199}));
	// Element 2 of the position lies at 4 + 2 * 8 = 20.
	EXPECT_EQ(std::vector<unsigned char>(b.begin() + 20, b.begin() + 28), (std::vector<unsigned char>{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
	EXPECT_EQ(std::vector<unsigned char>(b.begin() + 40, b.begin() + 44), (std::vector<unsigned char>{0, 0, 0, 1}));
}

TEST(NetWire, ShortPayloadReadsZerosAfterItsEnd)
{
	// A one-byte payload reversed with the zeros after it: its byte ends at offset 3.
	unsigned char b[8] = {9, 0, 0, 0, 0, 0, 0, 0};
	rev_bytes(b, 1, "CHAR");
	EXPECT_EQ(b[3], 9);
	EXPECT_EQ(b[0], 0);
	unsigned char t[6] = {'h', 'i', '!', '!', 'x', 0};
	// The label decides the treatment: MESS is text and keeps its order, even with a length that
	// is no multiple of four. The zero in t[5] lies outside the payload and ends the string for
	// the comparison.
	rev_bytes(t, 5, "MESS");
	EXPECT_EQ(std::string((char*)t), "hi!!x");
}

// Every record read back from its wire bytes equals what was written.
template <class R> static void round_trip(const char* label, R r)
{
	std::vector<unsigned char> b = wire(label, &r);
	// wire() has cut off its spare bytes, so they are added again before the second swap, which
	// undoes the first and restores host order.
	b.resize(b.size() + 8, 0);
	rev_bytes(b.data(), NET_record_size(label), label);
	R back{};
	// A failed load leaves only this helper; the calling test goes on to its next record.
	ASSERT_EQ(util_load_struct(label, NET_record_size(label), NET_record_size(label), &back, b.data()), 1);
	// Comparing wire bytes instead of the structs keeps any compiler padding out of the result.
	EXPECT_EQ(wire(label, &back), wire(label, &r)) << label;
}

TEST(NetWire, EveryRecordRoundTrips)
{
	gset_struct g{21, 65.5f};
	round_trip("GSET", g);
	iset_struct i{};
	i.index = 7;
	std::strcpy(i.their_ip_str, "10.0.0.2");
	std::strcpy(i.their_port_str, "49001");
	i.use_ip = 1;
	round_trip("ISET", i);
	papt_struct p{};
	std::strcpy(p.apt_ID, "KSBD");
	p.type_start = 600;
	round_trip("PAPT", p);
	soun_struct so{};
	std::strcpy(so.path, "Resources:sounds:alert:gear.wav");
	round_trip("SOUN", so);
	vehN_struct vn{};
	vn.p = 2;
	std::strcpy(vn.path, "Aircraft:General Aviation:172SP:172SP.acf");
	round_trip("VEHN", vn);
	veh1_struct v1{};
	v1.p = 1, v1.lat_lon_ele[0] = 34.1, v1.lat_lon_ele[1] = -117.2, v1.psi_the_phi[2] = 5.0f;
	round_trip("VEH1", v1);
	vehA_struct va{};
	va.num_p = 3, va.lat_lon_ele[9][2] = 1234.5, va.lon_view = -117.0, va.psi_the_phi[9][1] = 4.0f, va.phi_view = 3.0f;
	round_trip("VEHA", va);
	objN_struct on{};
	on.index = 5;
	std::strcpy(on.path, "Objects:tower.obj");
	round_trip("OBJN", on);
	objL_struct ol{};
	ol.index = 5, ol.lat_lon_ele[1] = 2.5, ol.smoke_size = 3.0f;
	round_trip("OBJL", ol);
	stat_struct st{};
	// Indices 29 and 21 are the last bytes of the two blocks, so a copy that stops one short is
	// noticed.
	st.stat_chr_dat[29] = 200, st.fail_chr_dat[21] = 2, st.m_payloads[4] = 50.0f;
	round_trip("STAT", st);
	snap_struct sn{};
	// The four bytes of 0x12345678 all differ, so any wrong order shows, and chr_dat[121] is the
	// last byte of its block.
	sn.lat_lon_ele[1] = -117.25, sn.int_sit = 0x12345678u, sn.chr_dat[121] = 9, sn.boat_loc[3] = 8.0f;
	round_trip("SNAP", sn);
}

TEST(NetWire, TextsWithoutTerminatorAreCutAtTheirFieldsEnd)
{
	// No zero byte occurs anywhere in the input, so the loader itself has to end the text. Of the
	// 504 bytes four are the index and 500 the path, which leaves 499 characters and a terminator.
	std::vector<unsigned char> b(504 + 8, 'A');
	objN_struct o{};
	ASSERT_EQ(util_load_struct("OBJN", 504, 504, &o, b.data()), 1);
	EXPECT_EQ(std::strlen(o.path), 499u);
}
