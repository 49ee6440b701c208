// The companion programs' screen tests read each frame of the loop at its end, before its buffer
// swap: after the swap the back buffer's contents are undefined (a driver may hand back an older
// buffer or none), so a picture read after a pass may not be the frame that pass drew. The
// shell's frame-end hook keeps the finished frame's picture and runs the test's own reading.
#pragma once

#include <functional>

#include "shell/hl_shell.h"
#include "tests/support/gl_picture.h"
#include "tests/support/rgb_png.h"

namespace frame_end_detail {
inline rgb_picture kept;
inline int w = 1024, h = 768;
inline std::function<void()> also;
inline void at_end()
{
	kept = GL_read_picture(0, 0, w, h);
	if (also) also();
}
}  // namespace frame_end_detail

// From now on each frame's picture (the window's lower-left w x h pixels, rows from the top) is
// kept at the frame's end. FE_stop removes the hook.
inline void FE_keep_frames(int w = 1024, int h = 768)
{
	frame_end_detail::w = w, frame_end_detail::h = h;
	frame_end_detail::kept = rgb_picture{};
	MACIBM_SetFrameEndHook(frame_end_detail::at_end);
}

// A reading run at the end of each frame after its picture is kept (an empty one for none),
// while the back buffer still holds the frame.
inline void FE_at_frame_end(std::function<void()> reading) { frame_end_detail::also = std::move(reading); }

inline void FE_stop()
{
	MACIBM_SetFrameEndHook(nullptr);
	frame_end_detail::also = nullptr;
}

// The picture of the last frame finished since FE_keep_frames (empty before the first).
inline const rgb_picture& FE_frame() { return frame_end_detail::kept; }
