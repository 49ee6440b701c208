// The program's error output as the plug-in tests read it back.
#pragma once
#include <string>

// What the program has written so far to its error output (xer), which the test opened at path.
std::string PLUGT_error_out(const std::string& path);
