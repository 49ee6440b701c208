// The drawing tests' read-back: a rectangle of the frame just drawn as an RGB picture, rows
// from the top. It reads the back buffer, which the software renderer keeps over the swap (its
// front buffer reads black under Xvfb).
#pragma once

#include <cstring>
#include <vector>

#include "platform/sys_gl.h"
#include "tests/support/rgb_png.h"

inline rgb_picture GL_read_picture(int x, int y, int w, int h)
{
	rgb_picture p;
	p.w = w, p.h = h;
	std::vector<unsigned char> up((size_t)w * h * 3);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadBuffer(GL_BACK);
	glReadPixels(x, y, w, h, GL_RGB, GL_UNSIGNED_BYTE, up.data());
	p.rgb.resize(up.size());
	for (int r = 0; r < h; r++)
		std::memcpy(&p.rgb[(size_t)r * w * 3], &up[(size_t)(h - 1 - r) * w * 3], (size_t)w * 3);
	return p;
}
