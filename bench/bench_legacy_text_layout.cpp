// Wrapped layout of the legacy panel fonts: one unbroken run of 40,000 characters (a plug-in's
// text) at a panel width, and in the same run the same length of six-letter words (the
// reference: a break every seventh character); the run's row prints "x_words", how many times
// longer the run takes than the words (best of each). A layout linear in its text keeps it
// near 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "panel/old_text.h"

static double layout_seconds(const std::string& text, std::vector<old_glyph>& glyphs)
{
	auto t0 = std::chrono::steady_clock::now();
	benchmark::DoNotOptimize(OLD_OGL_string_layout(0, 0, text.c_str(), 200, 110, glyphs.data(), (int)glyphs.size()));
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

static void BM_LegacyLayoutOfAnUnbrokenRun(benchmark::State& state)
{
	const size_t n = 40000;
	const std::string run(n, 'N');
	std::string words;
	while (words.size() < n) words += "NNNNNN ";
	words.resize(n);
	std::vector<old_glyph> glyphs(n);
	mnw.win_x = mnw.win_y = 0;
	ins_size = 1.0f;
	double best_run = 1e9, best_words = 1e9;
	for (auto _ : state) {
		best_run = std::min(best_run, layout_seconds(run, glyphs));
		best_words = std::min(best_words, layout_seconds(words, glyphs));
	}
	state.counters["chars"] = (double)n;
	state.counters["run_ms_best"] = best_run * 1e3;
	state.counters["words_ms_best"] = best_words * 1e3;
	state.counters["x_words"] = best_run / best_words;
}
BENCHMARK(BM_LegacyLayoutOfAnUnbrokenRun)->Unit(benchmark::kMillisecond)->UseRealTime();
