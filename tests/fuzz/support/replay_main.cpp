// Replays a fuzz target's corpus without the fuzzing engine: every file of the folders (or
// the files) named on the command line goes through the target once.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

static void run_file(const fs::path& p)
{
	std::ifstream f(p, std::ios::binary);
	std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
	LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

int main(int argc, char** argv)
{
	int files = 0;
	for (int a = 1; a < argc; a++) {
		fs::path p(argv[a]);
		if (fs::is_directory(p)) {
			for (const auto& e : fs::directory_iterator(p))
				if (e.is_regular_file()) run_file(e.path()), files++;
		} else {
			run_file(p), files++;
		}
	}
	std::printf("%d inputs replayed\n", files);
	return files > 0 ? 0 : 1;
}
