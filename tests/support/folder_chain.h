// Folders nested below a folder to make paths of a chosen length, for the tests of paths that
// do not fit the 500-character path fields.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Makes folders below from, named by runs of 'a', 'b', ...: of the given names' lengths, or,
// with names empty, as many as make the last folder's path (system form, with its separator)
// `length` characters long, no name over 200 characters. The folders, outermost first.
inline std::vector<std::filesystem::path> TEST_folder_chain(const std::filesystem::path& from, size_t length,
                                                            const std::vector<size_t>& names = {})
{
	std::vector<std::filesystem::path> chain;
	std::filesystem::path at = from;
	char letter = 'a';
	for (size_t n : names) chain.push_back(at /= std::string(n, letter++));
	while (names.empty() && at.string().size() + 1 < length) {
		const size_t left = length - (at.string().size() + 1);
		// Never leave a last name of under 10 characters to make.
		const size_t n = left > 200 ? (left - 200 < 10 ? 190 : 200) : left - 1;
		chain.push_back(at /= std::string(n ? n : 1, letter++));
	}
	std::filesystem::create_directories(at);
	return chain;
}
