// Number fields of the aircraft build-up report (the log "Volarin.out").
#pragma once
#include <string>

using std::string;

// v right-aligned in a field of `width` characters with `decimals` decimals ({width.decimals}).
string REP_num(float v, int width, int decimals);
