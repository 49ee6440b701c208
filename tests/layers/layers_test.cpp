// The foundation and the drawing kit stand on their own: this executable links every one of
// their objects and nothing above them, so it only builds when no call reaches up a layer.
#include <gtest/gtest.h>

#include "framework/hl_math_fun.h"
#include "graphics/HL_BTN.h"

TEST(Layers, FoundationAndDrawingKitLinkWithoutTheShell)
{
	// The hooks the shell and the simulator fill in stay empty without them.
	EXPECT_EQ(BTN_file_dialog, nullptr);
	EXPECT_EQ(BTN_map_zoom, nullptr);
	EXPECT_EQ(intlim(7, 0, 5), 5);
}
