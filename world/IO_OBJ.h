// Object files, versions 2 (numbered primitives) and 700 (keywords, attributes, levels of
// detail): the body after the version line is read from memory into a model's commands.
// Nothing in a file can stop the program: a fault refuses the object with the reason.
#pragma once
#include <string>

// The body of an object file after its version line, and the reading position in it.
struct obj_scan {
	const char* p;    // next character
	const char* end;  // one past the last
};

// Why a file was refused: the four lines of the notice (empty when it was read).
struct obj_refusal {
	std::string lines[4];
};

// The next primitive's code (Part of the file format: 1 to 36, 99 end); 0 for a word or type
// that names no primitive (word receives it), -1 when no type could be read. numverts gets
// the count of vertices (or quad strip records) that follow.
int get_poly_type(obj_scan* in, int version, int* numverts, std::string* word);

// Reads the texture name and every primitive up to the end mark into model M (level 0 on,
// created by the caller). Returns 1, or 0 with the refusal filled in; key names the file.
int OBJ_read_body(obj_scan* in, int version, int M, const std::string& key, std::string* texture,
                  obj_refusal* why);

// 1 when a name read from a file stays inside its folder: not empty, no leading separator, no
// ".." component.
int OBJ_name_stays_inside(const std::string& name);
// 1 when a path has no ".." component.
int OBJ_no_parent_steps(const std::string& path);
