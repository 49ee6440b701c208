// The legacy panels in a real window: the default legacy bitmaps over an installed aircraft,
// a frame of the panel, clicks pushed through the window system, the day and night pictures
// against reviewed ones; and the bare window of the tests that draw the kit's pieces alone.
#pragma once
#include <string>

#include "tests/panel/support/panel_window.h"

// Loads the seven default legacy bitmaps (the interface font first when asked); a miss fails.
void LEGACY_WIN_stock_bitmaps(bool interface_font);
// The path of a reviewed picture of the panel tests.
std::string LEGACY_WIN_reference(const std::string& name);
// Opens a bare panel-sized window in its start-up state, no aircraft; a miss fails the test.
void LEGACY_WIN_open_bare(const char* title);
// Closes the bare window.
void LEGACY_WIN_close_bare();

class LegacyPanelWindow : public InstalledPanelWindow {
protected:
	// Opens the aircraft (the trainer when null) and loads the default legacy bitmaps.
	void open_legacy(const char* title, bool interface_font, const char* aircraft = nullptr,
	                 const std::string& install = "");
	// One frame: events pumped, mouse timed, the panel drawn (see clock and panel_picture).
	void frame();
	// The mouse pressed at panel point (x, y), y up, for a frame, then released unless held.
	void click_at(float x, float y, bool hold = false);
	// The mouse released at panel point (x, y) for a frame.
	void release_at(float x, float y);
	// A click at (dx, dy) from the first slot holding kind; fails when none holds it.
	void click_on(int kind, float dx, float dy, bool hold = false);
	// The mouse released on the first slot holding kind.
	void release_on(int kind);
	// Two day frames against the day picture, then one lit against the night one (if given).
	void day_and_night(const std::string& day, const std::string& night);
	bool clock = false;          // each frame moves the flight clock on by a frame
	bool panel_picture = false;  // each frame draws the aircraft's panel picture underneath
};
