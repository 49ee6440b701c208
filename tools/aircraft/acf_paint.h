// The paint of the installation's aircraft: both paint bitmaps and their night forms, drawn on
// the layout of the paint templates with liveries of our own.
#pragma once
#include <string>

// Paints the aircraft built in slot 0 (design k of acf_designs) and writes its four bitmaps
// beside its file under folder. Returns 1 when all were written.
int ACFGEN_paint(int k, const std::string& folder);
