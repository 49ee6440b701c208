// Every source file includes only from its own folder's level and the levels below it, as
// cmake/levels.txt orders them, and that list names every source folder of the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The levels, lowest first, each the folder names of one line of the list.
using LevelList = std::vector<std::vector<std::string>>;

// The whole text of a file, empty when it can't be read.
std::string read_file(const fs::path& path)
{
	std::ifstream in(path, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

// The levels of the list's text: comment and blank lines skipped, one level a line.
LevelList parse_levels(const std::string& text)
{
	LevelList levels;
	std::istringstream lines(text);
	for (std::string line; std::getline(lines, line);) {
		std::istringstream words(line);
		std::vector<std::string> names;
		for (std::string name; words >> name;)
			names.push_back(name);
		if (!names.empty() && names[0][0] != '#')
			levels.push_back(names);
	}
	return levels;
}

// Each folder's level, 1 the lowest.
std::map<std::string, int> level_of(const LevelList& levels)
{
	std::map<std::string, int> level;
	for (size_t i = 0; i < levels.size(); ++i)
		for (const std::string& name : levels[i])
			level.emplace(name, int(i) + 1);
	return level;
}

// One line per include of the file (path from the source root) that reaches up a level or
// across to another folder of its own level; record headers (*_struct.h) are let through.
std::vector<std::string> include_faults(const LevelList& levels, const std::string& path,
                                        const std::string& text)
{
	static const std::regex quoted(R"re(^\s*#\s*include\s*"(([^"/]+)/[^"]*)")re");
	const std::map<std::string, int> level = level_of(levels);
	const std::string folder = path.substr(0, path.find('/'));
	std::vector<std::string> faults;
	if (!level.count(folder))
		return faults;
	std::istringstream lines(text);
	int number = 0;
	for (std::string line; std::getline(lines, line);) {
		++number;
		std::smatch m;
		if (line.find("include") == std::string::npos || !std::regex_search(line, m, quoted))
			continue;
		const std::string file = m[1], to = m[2];
		const bool record = file.size() >= 9 && file.compare(file.size() - 9, 9, "_struct.h") == 0;
		if (to == folder || !level.count(to) || record)
			continue;
		const int from_level = level.at(folder), to_level = level.at(to);
		const std::string where = path + ":" + std::to_string(number) + " includes " + file;
		if (to_level > from_level)
			faults.push_back(where + " (" + to + ", level " + std::to_string(to_level) +
			                 ", is above " + folder + ", level " + std::to_string(from_level) + ")");
		else if (to_level == from_level)
			faults.push_back(where + " (" + to + " and " + folder + " share level " +
			                 std::to_string(to_level) + ")");
	}
	return faults;
}

// The .cpp, .c and .h files under a folder of the source root, as paths from the root.
std::vector<std::string> source_files(const fs::path& root, const std::string& folder)
{
	std::vector<std::string> files;
	if (!fs::is_directory(root / folder))
		return files;
	for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
		const std::string ext = entry.path().extension().string();
		if (entry.is_regular_file() && (ext == ".cpp" || ext == ".c" || ext == ".h"))
			files.push_back(fs::relative(entry.path(), root).generic_string());
	}
	std::sort(files.begin(), files.end());
	return files;
}

// Whether a folder holds a .cpp file anywhere below it.
bool has_cpp(const fs::path& folder)
{
	for (const auto& entry : fs::recursive_directory_iterator(folder))
		if (entry.is_regular_file() && entry.path().extension() == ".cpp")
			return true;
	return false;
}

// Each line of a list, for a failure message.
std::string joined(const std::vector<std::string>& lines)
{
	std::string text;
	for (const std::string& line : lines)
		text += "  " + line + "\n";
	return text;
}

const fs::path root = VL_SOURCE_DIR;

} // namespace

TEST(Includes, NoFileReachesUpOrAcrossALevel)
{
	const LevelList levels = parse_levels(read_file(root / "cmake/levels.txt"));
	ASSERT_FALSE(levels.empty()) << "no levels read from " << (root / "cmake/levels.txt");
	std::vector<std::string> faults;
	for (const auto& names : levels)
		for (const std::string& folder : names)
			for (const std::string& file : source_files(root, folder))
				for (const std::string& fault : include_faults(levels, file, read_file(root / file)))
					faults.push_back(fault);
	EXPECT_TRUE(faults.empty()) << faults.size() << " includes break the levels:\n" << joined(faults);
}

TEST(Includes, LevelListNamesEverySourceFolderOnce)
{
	const LevelList levels = parse_levels(read_file(root / "cmake/levels.txt"));
	std::set<std::string> named;
	std::vector<std::string> unknown, twice, missing;
	for (const auto& names : levels)
		for (const std::string& folder : names) {
			if (!named.insert(folder).second)
				twice.push_back(folder);
			if (!fs::is_directory(root / folder))
				unknown.push_back(folder);
		}
	// Folders that hold no simulator code of their own.
	const std::set<std::string> outside = {"tools", "tests", "bench", "docs", "scripts", "kit", "cmake", "build"};
	for (const auto& entry : fs::directory_iterator(root)) {
		const std::string folder = entry.path().filename().string();
		if (entry.is_directory() && !outside.count(folder) && !named.count(folder) &&
		    fs::exists(entry.path() / "CMakeLists.txt") && has_cpp(entry.path()))
			missing.push_back(folder);
	}
	std::sort(missing.begin(), missing.end());
	EXPECT_TRUE(unknown.empty()) << "named in the list but not in the tree:\n" << joined(unknown);
	EXPECT_TRUE(twice.empty()) << "named more than once:\n" << joined(twice);
	EXPECT_TRUE(missing.empty()) << "source folders missing from the list:\n" << joined(missing);
}

TEST(Includes, CheckerCatchesUpwardAndSidewaysIncludes)
{
	const LevelList levels = parse_levels("# lowest first\nplatform\n\nworld\nflight design\nprograms\n");
	struct Case { const char* path; const char* text; const char* fault; };  // fault: "" when allowed
	const Case cases[] = {
		{"world/a.cpp", "// up\n#include \"flight/fm.h\"\n", "world/a.cpp:2 includes flight/fm.h (flight, level 3"},
		{"flight/a.cpp", "#include \"design/d.h\"\n", "flight/a.cpp:1 includes design/d.h (design and flight share"},
		{"world/a.cpp", "#include \"flight/fm_struct.h\"\n", ""},
		{"programs/main/m.cpp", "#include \"platform/p.h\"\n#include \"flight/fm.h\"\n", ""},
		{"world/a.cpp", "#include <flight/fm.h>\n", ""},
		{"world/a.cpp", "#  include \"programs/main.h\"\n", "world/a.cpp:1 includes programs/main.h"},
	};
	for (const Case& c : cases) {
		const std::vector<std::string> faults = include_faults(levels, c.path, c.text);
		SCOPED_TRACE(c.text);
		if (*c.fault == '\0') {
			EXPECT_TRUE(faults.empty()) << joined(faults);
		} else {
			ASSERT_EQ(faults.size(), 1u) << joined(faults);
			EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << faults[0];
		}
	}
}
