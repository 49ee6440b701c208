// The legacy panels in a real window: the default legacy bitmaps loaded over an installed
// aircraft, a frame of the panel, clicks pushed through the window system and the day and
// night pictures checked against reviewed ones.
#pragma once
#include <string>

#include "tests/panel/support/panel_window.h"

// Loads the seven default legacy bitmaps into their texture slots, the interface font (the
// tail number's) first when asked; a bitmap that does not load fails the test.
void LEGACY_WIN_stock_bitmaps(bool interface_font);
// The path of a reviewed picture of the panel tests.
std::string LEGACY_WIN_reference(const std::string& name);
// Opens a bare window of the panel's size, for the tests that draw pieces of the legacy kit
// alone: the window state as at start-up, the fixed GL state and the colours, no aircraft. A
// window that does not open fails the test.
void LEGACY_WIN_open_bare(const char* title);
// Closes the bare window.
void LEGACY_WIN_close_bare();

class LegacyPanelWindow : public InstalledPanelWindow {
protected:
	// Opens the aircraft (the default trainer when null; inside install when given) in the
	// window and loads the default legacy bitmaps; skips or fails as open_with does.
	void open_legacy(const char* title, bool interface_font, const char* aircraft = nullptr,
	                 const std::string& install = "");
	// One frame: the events pumped, the mouse timed, the panel drawn over a plain backdrop or
	// over the aircraft's panel picture (panel_picture); the flight clock moves on a frame when
	// clock is set. The press and lift edges of the last frame are cleared first.
	void frame();
	// The mouse moved to panel point (x, y), y up, and pressed for a frame, then released for
	// another unless held.
	void click_at(float x, float y, bool hold = false);
	// The mouse released at panel point (x, y) for a frame.
	void release_at(float x, float y);
	// A click at (dx, dy) from the first slot of the user's aircraft holding kind; fails when
	// no slot holds it.
	void click_on(int kind, float dx, float dy, bool hold = false);
	// The mouse released on the first slot holding kind.
	void release_on(int kind);
	// Two frames by day, the picture against the reviewed one; then, when night is not empty,
	// a frame under the cockpit lights against its reviewed picture, and no alert raised.
	void day_and_night(const std::string& day, const std::string& night);
	bool clock = false;
	bool panel_picture = false;
};
