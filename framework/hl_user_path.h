// Paths as the user reads them on screen.
#pragma once
#include <string>

// A stored path as the user reads it on screen: inside the installation folder the part below
// it, elsewhere the whole path; '/' between folders either way. Nothing is looked up on disk.
std::string path_for_user(const std::string& stored);
