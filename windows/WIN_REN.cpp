// The rendering options window (window 11). The screen mode is only requested here: it goes
// into the resolution preferences for the next start. The language loads at once, the texture
// level when the window closes, everything else with the next frame's drawing.
#include "windows/WIN_REN.h"

#include <cstdio>
#include <cstring>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/stg_struct.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "plugins/VLPluginGlue.h"
#include "render/ren_struct.h"
#include "shell/hl_shell.h"

#define TEX_LEVEL_MAX 4  // the texture levels the image loader knows: 0 coarsest, 4 full size
#define LANG_MAX 6

static void ren_frames()
{
	BTN_fillwin(1, 19);
	float y = -1;
	BTN_subwin(0, 15, -1, y, -1, 136, "", nullptr, &y);
	BTN_subwin(0, 13, -1, y, -1, 170, stl.text[402], nullptr, &y);
	BTN_subwin(0, 13, -1, y, -1, 126, stl.text[539], nullptr, &y);
	BTN_subwin(0, 13, -1, y, -1, 140, stl.text[401], nullptr, &y);
	BTN_subwin(0, 13, -1, y, -1, -1, stl.text[400], nullptr, nullptr);
}

static void ren_screen()
{
	BTN_int_range(110, 645, &mnw.x_res_req, 4, 1024, 9999, stl.text[121]);
	BTN_int_range(180, 645, &mnw.y_res_req, 4, 768, 9999, stl.text[122]);
	// The list's length comes from the language text; the level stays one the loader knows.
	mnw.tex_res = intlim(mnw.tex_res, 0, TEX_LEVEL_MAX);
	BTN_textlist(170, 692, &mnw.tex_res, stl.text[118], stl.text[119]);
	mnw.tex_res = intlim(mnw.tex_res, 0, TEX_LEVEL_MAX);
	BTN_bool(680, 710, &mnw.set_res_req, stl.text[120], 0);
	int depth = mnw.col_res_req == 32 ? 1 : 0;
	BTN_textlist(320, 645, &depth, stl.text[123], stl.text[214]);
	mnw.col_res_req = depth == 1 ? 32 : 16;
}

static void ren_language()
{
	static const char* names[LANG_MAX + 1] = {"|English", "|French",  "|German",   "|Italian",
	                                          "|Spanish", "|Korean", "|Portugese"};
	for (int l = 0; l <= LANG_MAX; l++)
		// Every click reloads, the language already chosen too.
		if (BTN_is_int(740, 597 - 20.0f * l, &mnw.lang, l, names[l])) MACIBM_setupforlang(1);
}

static void ren_world()
{
	// The fields stand 20 right of where they first stood so that their names stay inside the panel.
	if (BTN_int_range(70, 556, &stg.numacf, 2, 1, 10, stl.text[124]))
		VLPEventHook(7, mnw.real_time, 0.0f, 0, 0);
	BTN_int_range(70, 506, &ren.aglevel, 2, 0, 5, stl.text[135]);
	BTN_int_range(170, 506, &ren.agdist, 2, 0, 20, stl.text[136]);
	BTN_bool(270, 576, &stg.drawvectors, stl.text[133], 0);
	BTN_bool(470, 576, &stg.drawboats, stl.text[131], 0);
	BTN_bool(600, 576, &stg.drawtexlites, stl.text[127], 0);
	BTN_bool(270, 546, &stg.drawcars, stl.text[134], 0);
	BTN_bool(470, 546, &stg.drawobjects, stl.text[132], 0);
	BTN_bool(600, 546, &ren.sel_plot_shadows, stl.text[540], 0);
	BTN_bool(270, 516, &stg.draw_apt_acf, stl.text[627], 0);
	BTN_bool(470, 516, &stg.drawfires, stl.text[130], 0);
	BTN_bool(600, 516, &stg.draw_g_load, stl.text[128], 0);
	BTN_bool(600, 486, &stg.drawtlines, stl.text[129], 0);
	// Cars drive on the roads the vectors draw.
	if (!stg.drawvectors) stg.drawcars = 0;
}

static void ren_view()
{
	BTN_flt_range(135, 416, &ren.sel_cld_num_rat, 3, 2, 0.01f, 9.99f, stl.text[541]);
	BTN_flt_range(135, 366, &ren.sel_cld_rad_rat, 3, 2, 0.01f, 9.99f, stl.text[542]);
	BTN_flt_range(110, 280, &ren.FOV, 4, 1, 15, 160, stl.text[137]);
	// The defended frame period shows as a rate; a period of 0 or less shows the top rate.
	float rate = mnw.prd_max > 0.0f ? 1.0f / mnw.prd_max : 99.9f;
	float shown = rate;
	int changed = BTN_flt_range(120, 230, &shown, 3, 1, 12.5f, 99.9f, stl.text[138]);
	if (changed || shown != rate || !(mnw.prd_max > 0.0f)) mnw.prd_max = 1.0f / shown;
	BTN_flt_range(370, 280, &ren.off_lat_deg, 4, 1, -180, 180, stl.text[139]);
	BTN_flt_range(370, 230, &ren.off_vrt_deg, 4, 1, -180, 180, stl.text[141]);
	BTN_flt_range(370, 180, &ren.off_phi_deg, 4, 1, -180, 180, stl.text[583]);
	BTN_flt_range(430, 280, &ren.off_lat_rat, 3, 2, -9.9f, 9.9f, stl.text[140]);
	BTN_flt_range(430, 230, &ren.off_vrt_rat, 3, 2, -9.9f, 9.9f, stl.text[142]);
	BTN_bool(700, 280, &ren.vert1, stl.text[537], 0);
	BTN_bool(700, 230, &ren.vert2, stl.text[538], 0);
}

int64_t REN_vram_bytes()
{
	int64_t bytes = (int64_t)mnw.x_res_now * mnw.y_res_now * mnw.col_res_now / 8;
	for (int t = 0; t < 9142; t++)
		if (ren.tex_vram[t] > 0) bytes += ren.tex_vram[t];
	return bytes;
}

void REN_tex_count(int first, int last, int* count, int* percent)
{
	int c = 0;
	for (int t = first; t <= last; t++) c += ren.tex_vram[t] > 0;
	*count = c;
	*percent = last > first ? c * 100 / (last - first) : 0;
}

// 1 when format holds exactly `values` float conversions, each with at most three digits of
// width and of precision, and nothing else but "%%".
static int float_format(const std::string& format, int values)
{
	int found = 0;
	for (size_t i = 0; i < format.size(); i++) {
		if (format[i] != '%') continue;
		i++;
		if (i < format.size() && format[i] == '%') continue;
		while (i < format.size() && std::strchr("-+ #0", format[i])) i++;
		int digits = 0;
		while (i < format.size() && format[i] >= '0' && format[i] <= '9') i++, digits++;
		if (digits > 3) return 0;
		if (i < format.size() && format[i] == '.') {
			i++;
			digits = 0;
			while (i < format.size() && format[i] >= '0' && format[i] <= '9') i++, digits++;
			if (digits > 3) return 0;
		}
		if (i >= format.size() || !std::strchr("fFeEgGaA", format[i])) return 0;
		found++;
	}
	return found == values;
}

std::string REN_report_line(const std::string& format, int values, float a, float b)
{
	char buf[500];
	if (float_format(format, values)) {
		if (values == 1) snprintf(buf, sizeof buf, format.c_str(), (double)a);
		else snprintf(buf, sizeof buf, format.c_str(), (double)a, (double)b);
		return buf;
	}
	std::string line = format;
	snprintf(buf, sizeof buf, values == 1 ? " %f" : " %f %f", (double)a, (double)b);
	line += buf;
	return line.size() > 499 ? line.substr(0, 499) : line;
}

static std::string gl_text(unsigned name)
{
	const char* s = (const char*)glGetString(name);
	return s ? s : "";
}

static void ren_report()
{
	float wrap = mnw.win_dx - 100.0f;
	OGL_string(40, 30, 125, stl.text[143], wrap, 100);
	OGL_string(40, 150, 125, gl_text(0x1F00), wrap, 100);
	OGL_string(40, 30, 115, stl.text[144], wrap, 100);
	OGL_string(40, 150, 115, gl_text(0x1F01), wrap, 100);
	OGL_string(40, 350, 115, gl_text(0x1F02), wrap, 100);
	OGL_string(40, 30, 95, stl.text[126], wrap, 100);

	double mb = (double)REN_vram_bytes() / 1000000.0;
	OGL_string(40, 30, 55, REN_report_line(stl.text[145], 1, (float)mb, 0), 9999, 100);
	const int ranges[3][2] = {{500, 999}, {1000, 6999}, {7000, 7700}};
	for (int r = 0; r < 3; r++) {
		int c, p;
		REN_tex_count(ranges[r][0], ranges[r][1], &c, &p);
		OGL_string(40, 30, 45 - 10.0f * r, REN_report_line(stl.text[146 + r], 2, (float)c, (float)p),
		           9999, 100);
	}
}

void manage_ren()
{
	ren_frames();
	ren_screen();
	ren_language();
	ren_world();
	ren_view();
	ren_report();
}
