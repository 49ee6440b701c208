#include "tests/plugins/support/error_output.h"

#include <fstream>
#include <sstream>

#include "framework/hl_types.h"

std::string PLUGT_error_out(const std::string& path)
{
	xer.flush();  // the program's lines may still wait in the stream's buffer
	std::ifstream in(path);
	std::stringstream ss;
	ss << in.rdbuf();
	return ss.str();
}
