// The shipped English text file of the simulator read by the window tests, index -> text, so
// that they can check every text their windows read is there.
#pragma once
#include <map>
#include <string>

// The records read as the program reads them: the two header lines skipped, up to the negative
// index that ends the file.
std::map<int, std::string> WINTXT_english_texts();

// Every line that starts with an index and a space, header lines and all, the text from the
// first character after the spaces (empty when none).
std::map<int, std::string> WINTXT_english_records();
