// Labels of the setting windows' rows.
#pragma once
#include <string>

// The label kept on one line: rows 20 units apart leave no room for a second line.
std::string WIN_one_line(const std::string& label);
