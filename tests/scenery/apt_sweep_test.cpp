// The rolling view sweep over the region's airports: its windows, the in-view flags, the closest
// airport and its publication with the runway choice for computer-flown traffic; and the texture
// cells of the runway-designator signs.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/hl_types.h"
#include "scenery/APT_DRAW.h"

namespace {

// Twenty land airports one hundredth of a degree apart in latitude, each with one runway of two
// cross-sections near the origin, and a view footprint that covers them all.
class Sweep : public ::testing::Test {
protected:
	void SetUp() override
	{
		vec_apt.clear();
		vec_rwy_geo.clear();
		for (int k = 0; k < 20; k++) {
			vec_apt_struct a{};
			a.apt_type = 1;
			a.inreg = 1;
			snprintf(a.apt_id, sizeof a.apt_id, "K%03d", k);
			vec_rwy_struct r{};
			memcpy(r.num_str, "09 ", 3);
			r.lat = 34.0f + 0.01f * (float)k;
			r.lon = -117.0f;
			r.psi_true = 90.0f;
			r.len = 1000.0f;
			r.width = 30.0f;
			r.geo_ind = k;
			a.rwy.push_back(r);
			vec_apt.push_back(a);
			vec_rwy_geo_struct g;
			for (int s = 0; s < 2; s++) {
				vec_rwy_pol_struct p{};
				p.tex = 162;
				float x = -500.0f + 1000.0f * (float)s;
				p.xyz[0][0] = p.xyz[1][0] = x;
				p.xyz[0][2] = -15.0f;
				p.xyz[1][2] = 15.0f;
				g.vec_rwy_pol.push_back(p);
			}
			vec_rwy_geo.push_back(g);
			apt_lcl_to_wrl[k] = k;
		}
		apt_lcl_max = 19;
		// Footprint corners clockwise: south-west, north-west, north-east, south-east.
		ren.x0_cone_ground = -10000, ren.z0_cone_ground = 10000;
		ren.x1_cone_ground = -10000, ren.z1_cone_ground = -10000;
		ren.x2_cone_ground = 10000, ren.z2_cone_ground = -10000;
		ren.x3_cone_ground = 10000, ren.z3_cone_ground = 10000;
		env.lo_x = env.lo_z = -100000, env.hi_x = env.hi_z = 100000;
		ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0;
		atm.vis_ground = 50000;
		dis_fog_avail = 1;
		mnw.first_miss_cycle = 0;
		msc.loc_apt_wrl = msc.loc_apt_lcl = -1;
		atm.set_wind_dir_mag[0] = 270.0f;
		APT_reset();
	}
	void TearDown() override
	{
		vec_apt.clear();
		vec_rwy_geo.clear();
		apt_lcl_max = -1;
	}
	void aircraft_at(double lat) { flt[0].dob_lat = lat, flt[0].dob_lon = -117.0; }
};

TEST_F(Sweep, WindowsAlternateAndTheClosestIsPublishedEverySecondCall)
{
	aircraft_at(34.05);
	APT_sweep();  // window 0-10: nothing published yet
	EXPECT_EQ(msc.loc_apt_wrl, -1);
	APT_sweep();  // window 10-19 reaches the end
	EXPECT_EQ(msc.loc_apt_wrl, 5);
	EXPECT_EQ(msc.loc_apt_lcl, 5);
	EXPECT_EQ(std::string(msc.apt_id_str, 4), "K005");
	EXPECT_EQ(msc.ai_apt_wrl_use, 5);
	EXPECT_EQ(msc.ai_rwy_wrl_use, 0);
	EXPECT_EQ(msc.ai_directn_use, -1);  // wind from 270 on runway 090: the other way
	aircraft_at(34.15);
	APT_sweep();
	EXPECT_EQ(msc.loc_apt_wrl, 5);  // still the last publication
	APT_sweep();
	EXPECT_EQ(msc.loc_apt_wrl, 15);  // the minimum started again after the publication
}

TEST_F(Sweep, FirstFrameOfAFlightEvaluatesEveryAirportAtOnce)
{
	aircraft_at(34.12);
	mnw.first_miss_cycle = 1;
	APT_sweep();
	EXPECT_EQ(msc.loc_apt_wrl, 12);
	// The sweeps that follow cover the whole list again, first window included.
	aircraft_at(34.03);
	mnw.first_miss_cycle = 0;
	APT_sweep();
	APT_sweep();
	EXPECT_EQ(msc.loc_apt_wrl, 3);
}

TEST_F(Sweep, SeaplaneBasesHeliportsAndType20AreNeverClosest)
{
	aircraft_at(34.069);  // airport 6 is clearly nearer than 8
	mnw.first_miss_cycle = 1;
	for (int type : {16, 17, 20, 1}) {
		vec_apt[7].apt_type = type;
		APT_sweep();
		EXPECT_EQ(msc.loc_apt_wrl, type == 1 ? 7 : 6) << "type " << type;
	}
}

TEST_F(Sweep, InViewFlagsFollowTheFootprint)
{
	// Airport 3's runway lies far east of the footprint; taxiways never count.
	for (vec_rwy_pol_struct& p : vec_rwy_geo[3].vec_rwy_pol) p.xyz[0][0] = p.xyz[1][0] += 60000.0f;
	vec_apt[4].rwy[0].num_str[0] = 'x';
	mnw.first_miss_cycle = 1;
	aircraft_at(34.0);
	APT_sweep();
	for (int k = 0; k < 20; k++) EXPECT_EQ(apt_inrange[k], (k == 3 || k == 4) ? 0 : 1) << k;
	// Beyond the ground visibility plus the margin, with distance fog.
	atm.vis_ground = 100.0f;
	for (vec_rwy_pol_struct& p : vec_rwy_geo[5].vec_rwy_pol) p.xyz[0][0] = p.xyz[1][0] += 1200.0f;
	APT_sweep();
	EXPECT_EQ(apt_inrange[5], 0);
	EXPECT_EQ(apt_inrange[6], 1);
}

TEST_F(Sweep, AnEmptyRegionKeepsTheClosestKnownBefore)
{
	aircraft_at(34.05);
	mnw.first_miss_cycle = 1;
	APT_sweep();
	ASSERT_EQ(msc.loc_apt_wrl, 5);
	mnw.first_miss_cycle = 0;
	apt_lcl_max = -1;
	APT_sweep();
	APT_sweep();
	EXPECT_EQ(msc.loc_apt_wrl, 5);
}

// A record's surfaces are drawn while any part of them (pavement, shoulders, signs) may lie in
// the view: a record whose centre is far outside still shows when its own size reaches in, a
// wide apron by its width as much as a runway by its length; records wholly outside or beyond
// the visibility are left out.
TEST_F(Sweep, RecordsShowWhileAnyPartMayLieInTheView)
{
	// The view's ground area: x from 0 to 2,000 m, z from -1,000 to 1,000 m.
	ren.x0_cone_ground = 0, ren.z0_cone_ground = 1000;
	ren.x1_cone_ground = 0, ren.z1_cone_ground = -1000;
	ren.x2_cone_ground = 2000, ren.z2_cone_ground = -1000;
	ren.x3_cone_ground = 2000, ren.z3_cone_ground = 1000;
	atm.vis_ground = 3000;
	struct {
		const char* what;
		float x0, x1, half_w;  // the record from x0 to x1 along x, half_w either side of z = 0
		float width;
		int shows;
	} cases[] = {
		{"runway across the view", 500, 1500, 15, 30, 1},
		{"runway reaching in by its length", -3000, -20, 15, 30, 1},
		{"runway ending 100 m short of the view", -2100, -100, 15, 30, 0},
		{"apron reaching 30 m in by its width", -150, 30, 50, 180, 1},
		{"apron 320 m short", -500, -320, 50, 180, 0},
		{"runway beyond the visibility", 6000, 7000, 15, 30, 0},
	};
	for (auto& c : cases) {
		std::vector<vec_rwy_pol_struct> pol(2);
		for (int s = 0; s < 2; s++) {
			pol[s].xyz[0][0] = pol[s].xyz[1][0] = s ? c.x1 : c.x0;
			pol[s].xyz[0][2] = -c.half_w;
			pol[s].xyz[1][2] = c.half_w;
		}
		// The apron cases turn the record so that its width lies along x.
		if (c.width > 100) {
			ASSERT_NEAR(c.x1 - c.x0, c.width, 0.01f);
			for (int s = 0; s < 2; s++) {
				pol[s].xyz[0][0] = c.x0, pol[s].xyz[1][0] = c.x1;
				pol[s].xyz[0][2] = pol[s].xyz[1][2] = s ? 50.0f : -50.0f;
			}
		}
		vec_rwy_struct r{};
		r.len = c.width > 100 ? 100.0f : c.x1 - c.x0;
		r.width = c.width;
		EXPECT_EQ(APT_surface_may_show(r, pol), c.shows) << c.what;
	}
	// The sweep's own test (the centre within 0.55 of the length) would miss the apron in view.
	std::vector<vec_rwy_pol_struct> apron(2);
	apron[0].xyz[0][0] = -150, apron[0].xyz[1][0] = 30, apron[0].xyz[0][2] = apron[0].xyz[1][2] = -50;
	apron[1] = apron[0];
	apron[1].xyz[0][2] = apron[1].xyz[1][2] = 50;
	vec_rwy_struct wide{};
	wide.len = 100.0f;
	wide.width = 180.0f;
	EXPECT_EQ(APT_record_in_view(wide, apron), 0);
}

TEST(SignCells, DesignatorsReadFromEachEnd)
{
	struct {
		const char* num;
		int j;
		int tens, units, letter;
	} cases[] = {
		{"27L", 0, 0, 9, 11}, {"27L", 1, 2, 7, 10},  // 09R from the far end, 27L from its own
		{"09R", 0, 2, 7, 10}, {"09R", 1, 0, 9, 11}, {"18C", 0, 3, 6, 15}, {"18C", 1, 1, 8, 15},
		{"36 ", 0, 1, 8, 15}, {"06 ", 1, 0, 6, 15},
	};
	for (auto& c : cases) {
		int cells[3];
		APT_sign_cells(c.num, c.j, cells);
		EXPECT_EQ(cells[0], c.tens) << c.num << " end " << c.j;
		EXPECT_EQ(cells[1], c.units) << c.num << " end " << c.j;
		EXPECT_EQ(cells[2], c.letter) << c.num << " end " << c.j;
	}
}

}  // namespace
