// A cleared user aircraft and flight, powered instruments, and a slot whose four overlay
// layers have known picture sizes; the kit records its quads instead of drawing.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_gauges.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "tests/panel/support/gauge_probe.h"

class GaugeTest : public ::testing::Test {
protected:
	static std::vector<std::string>& alerts()
	{
		static std::vector<std::string> a;
		return a;
	}
	static void record_alert(int, const std::string lines[4], int type, const char*, int)
	{
		if (type == 17) alerts().push_back(lines[0]);
	}
	void SetUp() override
	{
		CON_set_conversions();
		memset(&veh[0], 0, sizeof(veh_struct));
		memset(&flt[0], 0, sizeof(flt_struct));
		memset(&stg, 0, sizeof(stg));
		memset(&nav, 0, sizeof(nav));
		memset(cus_dat_1, 0, sizeof(cus_dat_1));
		memset(cus_dat_2, 0, sizeof(cus_dat_2));
		memset(cus_dat_3, 0, sizeof(cus_dat_3));
		memset(cus_dat_4, 0, sizeof(cus_dat_4));
		ren.view_bmp_avail[0] = 0;
		veh[0].num_engines = 1;
		stg.battery = 1;
		stg.avionics = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		con.lcl_sig = 1.0f;
		con.lcl_a = 340.0f;
		mnw.win_x = 400.0f;
		mnw.win_y = 300.0f;
		mnw.menu_up = -1;
		mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
		mnw.cursor_type = 0;
		mnw.prd_FM = 1.0f / 50.0f;
		mnw.totl_time = 100.0f;
		mnw.mx = mnw.my = -1000.0f;
		msc.show_hotspots = 0;
		ins_index = 3;
		ins_size = 1.0f;
		size(1, 60, 40, 64, 64);    // bar, button, wheel or lamp pictures
		size(2, 24, 100, 32, 128);  // needles: three cells of 8 pixels
		size(3, 64, 48, 64, 64);    // glass or tape digit strip
		size(4, 128, 48, 128, 64);  // digit strip: 16 cells of 8, four rows of 12
		GAUGE_reset_memory();
		alerts().clear();
		ALERT_SetTestHook(record_alert);
		PANEL_recorder = &quads;
	}
	void TearDown() override
	{
		PANEL_recorder = nullptr;
		ALERT_SetTestHook(nullptr);
		ins_size = 1.0f;
	}
	void size(int layer, float w, float h, float tw, float th)
	{
		int t = probe_tex(layer);
		ren.tex_dx_vis[t] = w;
		ren.tex_dy_vis[t] = h;
		ren.tex_dx_tot[t] = tw;
		ren.tex_dy_tot[t] = th;
	}
	void mouse(float x, float y)
	{
		mnw.mx = mnw.win_x + x;
		mnw.my = mnw.win_y + y;
	}
	void unpower() { flt[0].ENGN_bat_volt[0] = 0.0f; }
	// The quads of one layer of the slot.
	std::vector<PANEL_quad> layer(int l) const { return probe_of(quads, probe_tex(l)); }
	// Runs one call on a fresh record for kind k.
	template <class F>
	void draw(int k, F f)
	{
		ins_type = k;
		quads.clear();
		f();
	}
	std::vector<PANEL_quad> quads;
};
