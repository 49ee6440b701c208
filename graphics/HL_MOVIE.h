// Movie recording: the frames the program draws, scaled to mnw.movie_dx x mnw.movie_dy, as
// JPEG frames of a movie file, one file per take ("<name> take-<n>.mov"). Main thread only,
// with the OpenGL context current.
#pragma once
#include <string>

using std::string;

// Start-up: the first-start movie settings, and whether movies can be recorded here.
void MOV_init();
// Key and menu command: starts a recording when none is in progress, else stops it.
void MOV_toggle();
// Opens the next take's file and starts recording (after a one-second settling wait).
void MOV_startrecord();
// Finishes the take's file; ignored within one second of the start.
void MOV_stoprecord();
// Frame loop, right after the buffer swap, while mnw.movie_in_prog: adds the frame just shown
// once the movie's frame interval has passed since the last added frame.
void MOV_addframe();
// Shutdown: finishes a recording in progress and stops movie support.
void MOV_close();
// The movie settings window (window 12), drawn and handled once a frame while it is open.
void manage_mov();
// The alert of a failed movie call: msg, file, code and the system's error number.
void MOV_alert(string msg, string file, const char* code, int err);
