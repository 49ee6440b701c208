// Working a panel drawn in a real window: one frame of the panel pass, the slots of a kind,
// clicks through the window system's event pump, and the drawn window against its reviewed
// pictures. The window is the one InstalledPanelWindow opens.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/rgb_png.h"

// A region of the window in pixels, y up.
struct PWIN_region {
	int x, y, w, h;
};

void PWIN_frame();                                        // one frame: pump, mouse timing, clear, panel picture and pass
void PWIN_powered_avionics();                             // battery, avionics and radios on; a fixed frame period and clock
int PWIN_slot_of(std::initializer_list<int> kinds);       // first slot showing any of the kinds, -1 when none
int PWIN_slot_of(int kind);                               // first slot of the kind, -1 when none
void PWIN_click(int slot, float dx, float dy);            // press and let go (two frames) at slot units from its centre
std::vector<unsigned char> PWIN_grab_window();            // the whole back buffer, RGBA, rows from the bottom
rgb_picture PWIN_grab(int x, int y, int w, int h);        // a window region (y up) as a picture, rows from the top
rgb_picture PWIN_grab_slot(int kind, int hw, int hh);     // the region hw and hh about the first slot of the kind
void PWIN_expect_reviewed(const std::string& name, const rgb_picture& p);  // against the reviewed PNG of that name
// A region of the window, reduced to block means, against the reviewed PPM of that name: a small
// mean difference and fewer than max_far blocks far off. VL_PANEL_SHOT names a folder to write
// the window and a new reference to for review.
void PWIN_expect_blocks(const std::string& name, const std::vector<unsigned char>& shot, const PWIN_region& r,
                        int block, int max_far);
