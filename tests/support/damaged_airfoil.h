// An airfoil file made by the tests with the tables as they stand, whatever they hold: the
// damaged files (numbers that are none, negative drag) that the readers must refuse, which the
// airfoil writer itself never writes. The layout is the writer's, version 700.
#pragma once
#include <cstdio>
#include <fstream>
#include <string>

#include "aircraft/IO_AFL.h"

// Writes slot [i][j] of f to the system path; false when it fails.
inline bool AFLF_write_as_is(const std::string& path, const airfoil_struct& f, int i, int j)
{
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	const float params[30] = {f.re_num[i][j], f.t_rat[i], f.mach_div[i], f.clM[i][j], f.clB[i][j],
	                          f.almin[i][j], f.almax[i][j], f.Llinrange, f.Lpow, f.Lstall, f.Ldrop1,
	                          f.Lpowstl, f.Ldrop2, f.Dmin, f.DminCL, f.Dal10, f.Dpow, f.DminCL,
	                          f.Dal10, f.Dpow, f.Bloc, f.Bwidth, f.Bdepth, f.Bpower, f.cmal2,
	                          f.cmal3, f.cm1, f.cm2, f.cm3, f.cm4};
	out << "I\n" << AFL_VERSION << " version\n1234 device type code\n";
	char num[64];
	for (int n = 0; n < 30; n++) {
		std::snprintf(num, sizeof num, "%f", params[n]);
		out << num << (n < 29 ? " " : "\n");
	}
	out << "alpha cl cd cm:\n";
	char row[160];
	for (int k = 0; k < AFL_TAB; k++) {
		std::snprintf(row, sizeof row, "%6.1f %8.5f %8.5f %8.5f\n", ret_alpha(k), f.cl[i][j][k],
		              f.cd[i][j][k], f.cm[i][j][k]);
		out << row;
	}
	return out.good();
}
