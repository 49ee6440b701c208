// Reading recorded instrument quads back: which layer and cell a quad shows, where a needle
// points, and the digits a readout or scale numeral spells.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "panel/p_inline.h"

// Texture number of overlay layer 1-4 of the current slot.
inline int probe_tex(int layer) { return 7942 + 300 * (layer - 1) + ins_index; }

// The quads of one texture, in drawing order.
inline std::vector<PANEL_quad> probe_of(const std::vector<PANEL_quad>& q, int tex)
{
	std::vector<PANEL_quad> r;
	for (const auto& x : q)
		if (x.tex == tex) r.push_back(x);
	return r;
}

// Clockwise angle from straight up of a quad's left edge (bottom to top corner), degrees in
// -180..180: the angle a rotated overlay was drawn at.
inline float probe_angle(const PANEL_quad& q)
{
	return std::atan2(q.x[1] - q.x[0], q.y[1] - q.y[0]) * 57.2957795f;
}

// Difference of two angles brought into -180..180.
inline float probe_turn(float a, float b)
{
	float d = std::fmod(a - b, 360.0f);
	if (d > 180.0f) d -= 360.0f;
	if (d < -180.0f) d += 360.0f;
	return d;
}

// Cell index of a quad on a strip of `cells` cells across the texture's visible width.
inline int probe_cell(const PANEL_quad& q, float cells)
{
	float ds = ren.tex_dx_vis[q.tex] / cells / ren.tex_dx_tot[q.tex];
	return (int)std::lround(q.s[0] / ds);
}

// Row index of a glyph quad on a strip of `rows` rows.
inline int probe_row(const PANEL_quad& q, float rows)
{
	float dt = ren.tex_dy_vis[q.tex] / rows / ren.tex_dy_tot[q.tex];
	return (int)std::lround(q.t[0] / dt);
}

// The glyphs of a digit strip as text: digits, '.' for the point, '-' for the minus sign,
// 'z' for the leading-zero cell, '|' for a tick.
inline std::string probe_text(const std::vector<PANEL_quad>& glyphs)
{
	std::string s;
	for (const auto& g : glyphs) {
		int c = probe_cell(g, 16.0f);
		s += c <= 9 ? (char)('0' + c) : c == 10 ? '.' : c == 12 ? '-' : c == 14 ? 'z' : c == 15 ? '|' : '?';
	}
	return s;
}
