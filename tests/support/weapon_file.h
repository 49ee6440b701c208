// A weapon file made by the tests as the aircraft editor writes it: the header, the record in
// file units (feet, pounds), the body radius and an outline of 12 rings of 18 points round the
// weapon's long axis, with rounded ends.
#pragma once
#include <cmath>
#include <fstream>
#include <string>

#include "aircraft/IO_ACF.h"
#include "aircraft/veh_struct.h"

// Writes the weapon w, radius_ft thick and length_ft long, to path; false when it fails.
inline bool WPNF_write(const std::string& path, const wpn_struct& w, float radius_ft, float length_ft)
{
	std::ofstream out(path, std::ios::binary);
	const char head[5] = {'i', (char)WPN_VERSION, 0, 0, 0};
	out.write(head, 5);
	out.write((const char*)&w, sizeof w);
	out.write((const char*)&radius_ft, 4);
	float X[20][18] = {}, Y[20][18] = {}, Z[20][18] = {};
	for (int s = 0; s < 12; s++)
		for (int i = 0; i < 18; i++) {
			float a = (float)(i < 9 ? i : i - 1) / 16.0f * 2.0f * (float)M_PI;
			float r = (s == 0 || s == 11) ? 0.5f * radius_ft : radius_ft;
			X[s][i] = std::sin(a) * r, Y[s][i] = std::cos(a) * r, Z[s][i] = length_ft * (float)s / 11.0f;
		}
	out.write((const char*)X, sizeof X);
	out.write((const char*)Y, sizeof Y);
	out.write((const char*)Z, sizeof Z);
	return out.good();
}
