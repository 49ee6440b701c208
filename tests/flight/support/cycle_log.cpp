/*
 * Points the shared stream cyc at a chosen file and reads that file back as raw bytes. The stream
 * has to be closed before the reading, because text still in its buffer is not in the file yet.
 */
#include "tests/flight/support/cycle_log.h"

#include <fstream>
#include <sstream>

#include "framework/hl_types.h"

void CYCLOG_open(const std::filesystem::path& file)
{
	if (cyc.is_open()) cyc.close();
	cyc.clear();
	cyc.open(file, std::ios::binary | std::ios::trunc);
	// With neither fixed nor scientific set, precision counts significant digits: 1234.5678 is
	// written as 1234.57.
	cyc.unsetf(std::ios::floatfield);
	cyc.precision(6);
}

std::string CYCLOG_close_and_read(const std::filesystem::path& file)
{
	cyc.close();
	return CYCLOG_file_text(file);
}

std::string CYCLOG_file_text(const std::filesystem::path& file)
{
	std::ifstream in(file, std::ios::binary);
	std::stringstream ss;
	ss << in.rdbuf();
	return ss.str();
}

std::vector<std::string> CYCLOG_lines(const std::string& text)
{
	std::vector<std::string> out;
	std::stringstream ss(text);
	std::string l;
	while (std::getline(ss, l)) out.push_back(l);
	return out;
}

std::string CYCLOG_bar(int n) { return std::string((size_t)n, '\xA5'); }
