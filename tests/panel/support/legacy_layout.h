// The layout check of a legacy panel: one frame drawn with the text recording on; the legacy
// texts and numbers are measured by the ink of their glyphs in the atlases the frame drew them
// from (read back from the textures themselves), then checked as the windows' texts are: no two
// may cover each other, none may leave the window, and a text that reaches into a display's
// screen must lie wholly on it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tests/support/text_layout.h"

// A display's screen in window units (inclusive edges).
struct legacy_screen {
	const char* name;
	tl_box box;
};

// Draws one frame through `draw` with the text recording on and lists what collides, leaves the
// window or crosses a screen's edge, each line led by `where`. `allowed` lists intended overlaps.
std::vector<std::string> LEGACY_LAYOUT_problems(const std::function<void()>& draw, const std::string& where,
                                                const std::vector<legacy_screen>& screens,
                                                const tl_allowed& allowed = nullptr);
// The same as a test expectation: fails with every finding listed, and when nothing was recorded.
void LEGACY_LAYOUT_expect_clear(const std::function<void()>& draw, const std::string& where,
                                const std::vector<legacy_screen>& screens = {}, const tl_allowed& allowed = nullptr);
