// The world texture set: every world image loaded into its fixed texture number.
#pragma once
#include <string>

// The image loader the set uses (OGL_texbmp by default; tests record the calls instead).
typedef int (*tex_loader_fn)(int kind, int tex, int code, std::string path);
extern tex_loader_fn tex_set_loader;
// Builds the sky texture 481 from ren.sky_256 (tests replace it by a recorder).
typedef void (*sky_tex_fn)();
extern sky_tex_fn tex_set_make_sky;

// Mode 2: reloads what a change of the texture resolution or of the planet asks for.
void init_world_textures();
// Starts decoding the pictures of the set that its first load takes whatever the generator
// draws, on other threads, so that they are ready when the set loads (start-up).
void TEX_prefetch_world_set();
// Uploads ren.sky_256 as the 64 x 16 sky texture 481.
void TEX_make_sky_texture();
// Binds the sky texture 481 and uploads ren.sky_256 into it when it differs from what the
// texture holds.
void TEX_refresh_sky_texture();
// Forgets what is loaded, so that the next call loads everything (tests).
void TEX_forget_loaded();
