// The main window and OpenGL context over SDL2. A display mode other than the desktop's is
// only in force while a full-screen window shows it, so a wanted mode is remembered and taken
// on when the window is made; restoring turns the window back into a plain one.
#include "platform/sys_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

static SDL_Window* sys_win;
static SDL_GLContext sys_ctx;
static int sys_depth_bits;
static int sys_mode_wanted;
static SDL_DisplayMode sys_mode;
static unsigned sys_swaps;
static void (*before_swap)() = nullptr;

// Showing part of the back buffer (GLX_MESA_copy_sub_buffer): looked for once per window.
typedef const char* (*query_extensions_fn)(Display*, int);
typedef void (*copy_sub_buffer_fn)(Display*, ::Window, int, int, int, int);
static int sys_rect_probed;
static copy_sub_buffer_fn sys_copy_sub;
static Display* sys_x_display;
static ::Window sys_x_window;

static void forget_rect_showing()
{
	sys_rect_probed = 0;
	sys_copy_sub = nullptr;
	sys_x_display = nullptr;
	sys_x_window = 0;
}

static int video_up()
{
	if (SDL_WasInit(SDL_INIT_VIDEO)) return 1;
	return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// A pixel format's colour bits as the programs count them: 32 for a 4-byte pixel even when
// only 24 bits carry colour.
static int mode_bits(Uint32 format)
{
	int bytes = SDL_BYTESPERPIXEL(format);
	return bytes ? bytes * 8 : SDL_BITSPERPIXEL(format);
}

int SYS_GetCurrentMode(int* w, int* h, int* bits)
{
	if (!video_up()) return 0;
	SDL_DisplayMode m;
	if (SDL_GetDesktopDisplayMode(0, &m) != 0) return 0;
	*w = m.w;
	*h = m.h;
	*bits = mode_bits(m.format);
	return 1;
}

int SYS_GetDisplayMode(int n, int* w, int* h, int* bits)
{
	if (!video_up() || n < 0 || n >= SDL_GetNumDisplayModes(0)) return 0;
	SDL_DisplayMode m;
	if (SDL_GetDisplayMode(0, n, &m) != 0) return 0;
	*w = m.w;
	*h = m.h;
	*bits = mode_bits(m.format);
	return 1;
}

int SYS_SetDisplayMode(int w, int h, int bits)
{
	if (!video_up()) return 0;
	int n = SDL_GetNumDisplayModes(0);
	for (int i = 0; i < n; i++) {
		SDL_DisplayMode m;
		if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
		if (m.w != w || m.h != h || mode_bits(m.format) != bits) continue;
		sys_mode = m;
		sys_mode_wanted = 1;
		if (!sys_win) return 1;
		if (SDL_SetWindowDisplayMode(sys_win, &sys_mode) != 0) return 0;
		return SDL_SetWindowFullscreen(sys_win, SDL_WINDOW_FULLSCREEN) == 0;
	}
	return 0;
}

void SYS_RestoreDisplayMode()
{
	sys_mode_wanted = 0;
	if (sys_win) SDL_SetWindowFullscreen(sys_win, 0);
}

static void set_gl_attributes(int colour_bits, int depth)
{
	int c = colour_bits >= 24 ? 8 : 5;
	SDL_GL_ResetAttributes();
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
	SDL_GL_SetAttribute(SDL_GL_RED_SIZE, c);
	SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, c);
	SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, c);
	SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, colour_bits >= 32 ? 8 : 0);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth);
}

// One try at a window and context with the given depth buffer; 0 leaves nothing behind.
static int try_window(const char* title, int w, int h, int colour_bits, int depth)
{
	set_gl_attributes(colour_bits, depth);
	Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN;
	if (sys_mode_wanted) flags |= SDL_WINDOW_FULLSCREEN;
	sys_win = SDL_CreateWindow(title, 0, 0, w, h, flags);
	if (!sys_win && sys_mode_wanted) {
		// The mode switch was refused: run windowed on the desktop mode.
		sys_mode_wanted = 0;
		flags &= ~SDL_WINDOW_FULLSCREEN;
		sys_win = SDL_CreateWindow(title, 0, 0, w, h, flags);
	}
	if (!sys_win) return 0;
	if (sys_mode_wanted) SDL_SetWindowDisplayMode(sys_win, &sys_mode);
	sys_ctx = SDL_GL_CreateContext(sys_win);
	if (!sys_ctx) {
		SDL_DestroyWindow(sys_win);
		sys_win = nullptr;
		return 0;
	}
	if (SDL_GL_MakeCurrent(sys_win, sys_ctx) != 0) {
		SDL_GL_DeleteContext(sys_ctx);
		SDL_DestroyWindow(sys_win);
		sys_ctx = nullptr;
		sys_win = nullptr;
		return 0;
	}
	return 1;
}

void* SYS_CreateGLWindow(const char* title, int w, int h, int colour_bits)
{
	if (sys_win) return sys_win;
	forget_rect_showing();
	if (!video_up() || w < 1 || h < 1) return nullptr;
	if (!try_window(title, w, h, colour_bits, 32) && !try_window(title, w, h, colour_bits, 24))
		return nullptr;
	SDL_GL_SetSwapInterval(0);
	if (SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &sys_depth_bits) != 0) sys_depth_bits = 0;
	SDL_PumpEvents();
	return sys_win;
}

void SYS_DestroyGLWindow()
{
	forget_rect_showing();
	if (sys_ctx) SDL_GL_DeleteContext(sys_ctx);
	if (sys_win) SDL_DestroyWindow(sys_win);
	sys_ctx = nullptr;
	sys_win = nullptr;
	sys_mode_wanted = 0;
}

int SYS_HasGLContext()
{
	return sys_ctx && SDL_GL_GetCurrentContext() == sys_ctx;
}

void SYS_GetDrawableSize(int* w, int* h)
{
	*w = *h = 0;
	if (sys_win) SDL_GL_GetDrawableSize(sys_win, w, h);
}

int SYS_GetDepthBits()
{
	return sys_depth_bits;
}

void SYS_SwapBuffers()
{
	if (!sys_win) return;
	if (before_swap) before_swap();
	SDL_GL_SwapWindow(sys_win);
	sys_swaps++;
}

void SYS_SetBeforeSwap(void (*hook)())
{
	before_swap = hook;
}

unsigned SYS_SwapCount()
{
	return sys_swaps;
}

// A name in a list of names parted by spaces.
static int has_word(const char* list, const char* word)
{
	size_t n = std::strlen(word);
	for (const char* p = list; p && (p = std::strstr(p, word)) != nullptr; p += n)
		if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return 1;
	return 0;
}

static int probe_rect_showing()
{
	SDL_SysWMinfo info;
	SDL_VERSION(&info.version);
	if (!SDL_GetWindowWMInfo(sys_win, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
	Display* d = info.info.x11.display;
	auto query = (query_extensions_fn)SDL_GL_GetProcAddress("glXQueryExtensionsString");
	if (!d || !query || !has_word(query(d, DefaultScreen(d)), "GLX_MESA_copy_sub_buffer")) return 0;
	sys_copy_sub = (copy_sub_buffer_fn)SDL_GL_GetProcAddress("glXCopySubBufferMESA");
	if (!sys_copy_sub) return 0;
	sys_x_display = d;
	sys_x_window = info.info.x11.window;
	return 1;
}

int SYS_CanShowBackRect()
{
	if (!sys_win || !SYS_HasGLContext()) return 0;
	if (!sys_rect_probed) {
		sys_rect_probed = 1;
		if (!probe_rect_showing()) forget_rect_showing(), sys_rect_probed = 1;
	}
	return sys_copy_sub != nullptr;
}

void SYS_ShowBackRect(int x, int y, int w, int h)
{
	if (!SYS_CanShowBackRect() || w < 1 || h < 1) return;
	sys_copy_sub(sys_x_display, sys_x_window, x, y, w, h);
}

void* SYS_GLProcAddress(const char* name)
{
	return SDL_GL_GetProcAddress(name);
}
