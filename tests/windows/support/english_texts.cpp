/*
 * Reads the shipped English text file into maps from text number to text, in two ways: one skips
 * two heading lines and stops at a negative number, the other takes every line that starts with
 * digits and a space.
 */
#include "tests/windows/support/english_texts.h"

#include <fstream>
#include <sstream>

static const char* english_file()
{
	return VL_SOURCE_DIR "/kit/Resources/text/english/Volarin.txt";
}

std::map<int, std::string> WINTXT_english_texts()
{
	std::map<int, std::string> texts;
	std::ifstream f(english_file());
	std::string line;
	for (int n = 0; std::getline(f, line);) {
		if (++n <= 2) continue;
		std::istringstream l(line);
		int idx;
		if (!(l >> idx)) continue;
		if (idx < 0) break;
		std::string rest;
		std::getline(l >> std::ws, rest);
		texts[idx] = rest;
	}
	return texts;
}

std::map<int, std::string> WINTXT_english_records()
{
	std::map<int, std::string> texts;
	std::ifstream f(english_file());
	std::string line;
	while (std::getline(f, line)) {
		size_t sp = line.find(' ');
		// The first non-digit must be that first space, so stoi below gets digits alone.
		if (sp == std::string::npos || sp == 0 || line.find_first_not_of("0123456789") != sp) continue;
		size_t text = line.find_first_not_of(' ', sp);
		texts[std::stoi(line.substr(0, sp))] = text == std::string::npos ? "" : line.substr(text);
	}
	return texts;
}
