// The English interface text files shipped in the kit: each must load as a language text
// file (header, index and text records, a closing negative index) and hold the window titles,
// alert and dialog texts that the shell itself shows.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int kTextCount = 1200;   // entries of stl.text
const size_t kTextLimit = 499; // characters kept of one text

struct LangFile {
	bool header_ok = false;
	bool closed = false;         // a negative index was reached
	std::vector<std::string> errors;
	std::set<int> indices;
	std::vector<std::string> text = std::vector<std::string>(kTextCount);
};

void strip_cr(std::string& s)
{
	while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
}

// Reads a language text file by the format rules: "I" or "A", a line starting with version 1,
// then records "index text" until a negative index.
LangFile read_lang_file(const std::string& path)
{
	LangFile f;
	std::ifstream in(path, std::ios::binary);
	if (!in) {
		f.errors.push_back("cannot open " + path);
		return f;
	}
	std::string line;
	if (!std::getline(in, line)) return f;
	strip_cr(line);
	size_t p = line.find_first_not_of(" \t");
	bool letter = p != std::string::npos && (line[p] == 'I' || line[p] == 'A');
	if (!std::getline(in, line)) return f;
	int version = 0;
	std::istringstream(line) >> version;
	f.header_ok = letter && version == 1;
	int number = 2;
	while (std::getline(in, line)) {
		number++;
		strip_cr(line);
		size_t a = line.find_first_not_of(" \t");
		if (a == std::string::npos) continue;
		size_t b = line.find_first_of(" \t", a);
		std::string token = line.substr(a, b == std::string::npos ? std::string::npos : b - a);
		char* end = nullptr;
		long idx = std::strtol(token.c_str(), &end, 10);
		if (end == token.c_str() || *end != '\0') {
			f.errors.push_back("line " + std::to_string(number) + ": no index");
			continue;
		}
		if (idx < 0) {
			f.closed = true;
			break;
		}
		std::string text;
		if (b != std::string::npos) {
			size_t t = line.find_first_not_of(" \t", b);
			if (t != std::string::npos) text = line.substr(t);
		}
		if (idx >= kTextCount) {
			f.errors.push_back("line " + std::to_string(number) + ": index " + token + " out of range");
			continue;
		}
		if (!f.indices.insert((int)idx).second)
			f.errors.push_back("index " + token + " given twice");
		if (text.empty()) f.errors.push_back("index " + token + " has no text");
		if (text.size() > kTextLimit) f.errors.push_back("index " + token + " is too long");
		f.text[idx] = text;
	}
	return f;
}

struct Shipped {
	const char* file;
	std::vector<int> needed; // texts the shell shows by index
};

// Alert title, dialog title, alert button and dialog cancel are shown by every program; the
// simulator and Craftforge also title their windows from their own tables.
const std::vector<int> kDialogTexts = {600, 601, 602, 606};

std::vector<Shipped> shipped_files()
{
	std::vector<int> sim = {351, 352, 353, 354, 355, 356, 357, 358, 359, 360,
	                        361, 362, 363, 364, 365, 366, 368, 369, 371};
	std::vector<int> craft = {350, 351, 352, 353, 355, 362, 364, 365, 374, 375, 376,
	                          378, 379, 380, 381, 382, 383, 386, 462, 500, 588};
	std::vector<Shipped> files = {{"Volarin.txt", sim},
	                              {"Craftforge.txt", craft},
	                              {"Terraforge.txt", {}},
	                              {"Prepdesk.txt", {}},
	                              {"Wingshaper.txt", {}}};
	for (Shipped& s : files) s.needed.insert(s.needed.end(), kDialogTexts.begin(), kDialogTexts.end());
	return files;
}

std::string english_path(const char* file)
{
	return std::string(VL_SOURCE_DIR) + "/kit/Resources/text/english/" + file;
}

} // namespace

TEST(KitTexts, EveryShippedFileLoadsAndHoldsTheShellTexts)
{
	for (const Shipped& s : shipped_files()) {
		SCOPED_TRACE(s.file);
		LangFile f = read_lang_file(english_path(s.file));
		EXPECT_TRUE(f.header_ok);
		EXPECT_TRUE(f.closed) << "no closing negative index";
		for (const std::string& e : f.errors) ADD_FAILURE() << e;
		for (int i : s.needed) EXPECT_FALSE(f.text[i].empty()) << "text " << i << " missing";
	}
}

// The check itself must catch the faults it is there for.
TEST(KitTexts, ReaderRejectsBadFiles)
{
	struct Case {
		const char* body;
		bool header_ok, closed;
		size_t errors;
	};
	const Case cases[] = {
	    {"I\n1 version\n5 Five\n-1\n", true, true, 0},
	    {"A\r\n1 version\r\n5 Five\r\n-1\r\n", true, true, 0},
	    {"X\n1 version\n5 Five\n-1\n", false, true, 0},
	    {"I\n2 version\n5 Five\n-1\n", false, true, 0},
	    {"I\n1 version\n5 Five\n", true, false, 0},
	    {"I\n1 version\n1200 Too far\n-1\n", true, true, 1},
	    {"I\n1 version\n5 One\n5 Two\n-1\n", true, true, 1},
	    {"I\n1 version\n5\n-1\n", true, true, 1},
	    {"I\n1 version\nfive Five\n-1\n", true, true, 1},
	};
	std::string path = ::testing::TempDir() + "kit_texts_case.txt";
	for (const Case& c : cases) {
		SCOPED_TRACE(c.body);
		{
			std::ofstream out(path, std::ios::binary);
			out << c.body;
		}
		LangFile f = read_lang_file(path);
		EXPECT_EQ(f.header_ok, c.header_ok);
		EXPECT_EQ(f.closed, c.closed);
		EXPECT_EQ(f.errors.size(), c.errors);
	}
	std::remove(path.c_str());
}
