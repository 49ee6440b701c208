// The system's OpenGL 1.x API (with the extension constants) for the drawing code.
#pragma once
#include <GL/gl.h>
#include <GL/glext.h>
