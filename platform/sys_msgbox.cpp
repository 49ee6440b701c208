/*
 * Checks the environment for a display before trying SDL's box, and falls through to stderr if
 * either step fails.
 */
#include "platform/sys_msgbox.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

static int have_display()
{
	const char* x = getenv("DISPLAY");
	const char* w = getenv("WAYLAND_DISPLAY");
	// A variable that is set but empty counts as no display.
	return (x && *x) || (w && *w);
}

int SYS_MessageBox(const char* title, const char* text)
{
	if (have_display() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, nullptr) == 0)
		return 1;
	fprintf(stderr, "%s\n%s\n", title, text);
	fflush(stderr);
	return 0;
}
