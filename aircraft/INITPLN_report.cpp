// Number fields of the aircraft build-up report.
#include "aircraft/INITPLN_report.h"

#include <cstdio>

string REP_num(float v, int width, int decimals)
{
	char buf[96];
	snprintf(buf, sizeof buf, "%*.*f", width, decimals, (double)v);
	return buf;
}
