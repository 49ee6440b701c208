// The pictures a run of the whole simulator wrote, held against their reviewed references in
// tests/fixtures/render, as the start's picture tests compare them.
#pragma once
#include <string>

// Holds dir + name + ".png" at half size against the reference name + ".png": at most 1 % of
// the pixels differ and the mean difference stays under 3 levels, and with night_lights no tile
// loses, gains or moves a quarter of its lights. A run that did not end well (ran false) or a
// missing picture is a failure; with VL_WRITE_REFERENCES set the picture becomes the reference.
void STARTREF_expect_picture(const std::string& dir, const char* name, bool ran, bool night_lights);
