// Movie files of the platform layer: a movie with one video track of JPEG frames, time scale
// 600 (durations in 1/600 s). Frames come in as OpenGL reads them (RGB or RGBA rows, bottom
// row first) at any size and are flipped and scaled to the movie size here. One writer may be
// open at a time per handle; main thread only.
#pragma once

#define SYS_MOVIE_TIME_SCALE 600  // units of a second in every duration

// Where a call failed, for the caller's message.
enum {
	SYS_MOVIE_FAIL_NONE = 0,
	SYS_MOVIE_FAIL_FILE,   // the file could not be created or written
	SYS_MOVIE_FAIL_CODEC,  // no JPEG compressor, or it refused the size or a frame
};

typedef struct sys_movie_s sys_movie_t;

// 1 when movies can be written here (a JPEG compressor and the movie container exist).
int SYS_MovieAvailable();

// Creates (or replaces) the movie file at the system path, frames dx x dy pixels. Returns the
// writer, or null with the system's negative error code in *err and the stage in *stage.
sys_movie_t* SYS_MovieOpen(const char* path, int dx, int dy, int* err, int* stage);

// Adds one frame lasting `duration` units of 1/600 s: w x h pixels of `bytes` (3 or 4) bytes
// each, rows bottom first, each row starting on a 4-byte boundary as OpenGL packs them.
// 0 when added, else a negative error code and the stage in *stage (may be null).
int SYS_MovieAddFrame(sys_movie_t* m, const unsigned char* pixels, int w, int h, int bytes,
                      int duration, int* stage);

// Finishes the file (writes its index) and frees the writer. 0 when the file is complete,
// else a negative error code. The handle is gone either way.
int SYS_MovieClose(sys_movie_t* m);

// Frames added to an open writer so far.
int SYS_MovieFrames(const sys_movie_t* m);
