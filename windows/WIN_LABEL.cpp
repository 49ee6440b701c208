#include "windows/WIN_LABEL.h"

// A label's text right of its box follows the '|'; a leading '-' there keeps it on one line.
std::string WIN_one_line(const std::string& label)
{
	size_t bar = label.rfind('|');
	if (bar == std::string::npos) return "-" + label;
	return label.substr(0, bar + 1) + "-" + label.substr(bar + 1);
}
