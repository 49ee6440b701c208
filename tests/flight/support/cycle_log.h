// The one-cycle force report caught in a file for the flight tests: the report stream opened
// afresh on a file, what it wrote read back, split into lines, and its separator runs.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The report stream afresh on file: closed if open, its error state cleared, the file emptied,
// the default number format.
void CYCLOG_open(const std::filesystem::path& file);

// Closes the report stream and returns what file holds.
std::string CYCLOG_close_and_read(const std::filesystem::path& file);

// The whole content of a file as it stands ("" when it cannot be read).
std::string CYCLOG_file_text(const std::filesystem::path& file);

// The lines of a text, without their line ends.
std::vector<std::string> CYCLOG_lines(const std::string& text);

// A run of n separator bytes, as the report draws its block frames.
std::string CYCLOG_bar(int n);
