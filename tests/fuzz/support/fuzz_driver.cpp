// The main of every fuzz target built here (libFuzzer, used by run_fuzz.sh, brings its own):
// replays or mutates inputs for the target's LLVMFuzzerTestOneInput.
//   fuzz_x FILE_OR_FOLDER...                      every file once (the tests' corpus replay)
//   fuzz_x --fuzz SECONDS [--seed N] FOLDER...    mutates the files of the folders for SECONDS;
//                                                 an input that breaks a rule is kept as
//                                                 fuzz-crash-<hash> in the working folder
// Mutations: bit flips, byte runs inserted, removed or repeated, and tokens that readers of
// numbers and lines meet at their edges (huge and non-finite numbers, line ends, keywords).
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <algorithm>
#include <cstdint>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

namespace {

std::string current;  // the input being run, kept for the death callback

void keep_current()
{
	size_t h = std::hash<std::string>{}(current);
	std::string name = "fuzz-crash-" + std::to_string(h);
	std::ofstream(name, std::ios::binary) << current;
	std::fprintf(stderr, "fuzz: the input is kept as %s\n", name.c_str());
}

// An abort (a target's rule broken, or a reader's own) keeps the input too.
void on_abort(int)
{
	keep_current();
	std::signal(SIGABRT, SIG_DFL);
	std::raise(SIGABRT);
}

void run(const std::string& input)
{
	current = input;
	LLVMFuzzerTestOneInput((const uint8_t*)current.data(), current.size());
}

std::string file_text(const fs::path& p)
{
	std::ifstream in(p, std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void gather(const fs::path& p, std::vector<std::string>* out)
{
	if (fs::is_directory(p)) {
		std::vector<fs::path> files;
		for (const auto& e : fs::directory_iterator(p))
			if (e.is_regular_file()) files.push_back(e.path());
		std::sort(files.begin(), files.end());
		for (const fs::path& f : files) out->push_back(file_text(f));
	} else if (fs::is_regular_file(p)) {
		out->push_back(file_text(p));
	}
}

const char* const tokens[] = {
    "1e38", "-1e38", "1e30", "-1e30", "3.4028235e38", "1e999", "nan", "inf", "-inf", "90.5", "-90.5", "500",
    "-0", "0", "1", "-1", "999999999999999999999999999999999999999999", "2147483648", "-2147483649",
    "\r", "\n", "\r\n", ",", " ", "\t", ".", "e", "-", "DATA,", "WIND,", "TEMP,", "PRES,", "TIME,", "DATE,",
    "WARN,", "ACFT,", "EVNT,", "TEXT,", "MARK,", "TAIL,", "COMM", "I\n", "A\n", "3 version\n", "1 version\n",
    "Resources/sounds/", "../", "\0", "\xff\xff\xff\x7f", "\x00\x00\xc0\x7f", "\x00\x00\x80\x7f",
};

std::string mutate(std::string s, std::mt19937& rng, const std::vector<std::string>& corpus)
{
	auto pick = [&](size_t n) { return n ? (size_t)(rng() % n) : 0; };
	int steps = 1 + (int)(rng() % 4);
	for (int k = 0; k < steps; k++) {
		size_t at = pick(s.size() + 1);
		switch (rng() % 7) {
		case 0:
			if (!s.empty()) s[pick(s.size())] ^= (char)(1u << (rng() % 8));
			break;
		case 1: {
			const char* t = tokens[pick(std::size(tokens))];
			s.insert(at, t, std::strlen(t) ? std::strlen(t) : 1);
			break;
		}
		case 2:
			if (!s.empty()) s.erase(at < s.size() ? at : s.size() - 1, 1 + pick(16));
			break;
		case 3:
			if (!s.empty()) {
				size_t b = pick(s.size()), n = 1 + pick(std::min<size_t>(64, s.size() - b));
				s.insert(at, s.substr(b, n));
			}
			break;
		case 4: s.insert(at, 1, (char)(rng() & 0xFF)); break;
		case 5: {
			// A number in the text replaced by a token.
			size_t b = at;
			while (b < s.size() && !(s[b] >= '0' && s[b] <= '9')) b++;
			size_t e = b;
			while (e < s.size() && ((s[e] >= '0' && s[e] <= '9') || s[e] == '.' || s[e] == 'e')) e++;
			if (b < s.size()) s.replace(b, e - b, tokens[pick(20)]);
			break;
		}
		default:
			if (!corpus.empty()) {
				const std::string& o = corpus[pick(corpus.size())];
				if (!o.empty()) s = s.substr(0, at) + o.substr(pick(o.size()));
			}
		}
		if (s.size() > 1 << 20) s.resize(1 << 20);
	}
	return s;
}

}  // namespace

int main(int argc, char** argv)
{
	double seconds = 0;
	unsigned seed = 1;
	std::vector<std::string> corpus;
	for (int i = 1; i < argc; i++) {
		std::string a = argv[i];
		if (a == "--fuzz" && i + 1 < argc) seconds = std::atof(argv[++i]);
		else if (a == "--seed" && i + 1 < argc) seed = (unsigned)std::atoi(argv[++i]);
		else gather(a, &corpus);
	}
#if defined(__SANITIZE_ADDRESS__)
	__sanitizer_set_death_callback(keep_current);
#endif
	std::signal(SIGABRT, on_abort);
	for (const std::string& c : corpus) run(c);
	std::printf("fuzz: %zu inputs replayed\n", corpus.size());
	if (seconds <= 0) return corpus.empty() ? 1 : 0;  // a corpus that is not there fails the replay
	if (corpus.empty()) corpus.push_back("");
	std::mt19937 rng(seed);
	auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	long runs = 0;
	while (std::chrono::steady_clock::now() < end) {
		for (int k = 0; k < 100; k++, runs++) {
			std::string in = mutate(corpus[rng() % corpus.size()], rng, corpus);
			run(in);
			// Inputs that ran keep the pool moving: a few join it.
			if (rng() % 64 == 0 && corpus.size() < 4096) corpus.push_back(in);
		}
	}
	std::printf("fuzz: %ld runs, nothing broke\n", runs);
	return 0;
}
