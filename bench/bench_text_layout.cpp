// Wrapped text layout of one unbroken run of a megabyte (an airport name from a user's file)
// at the airport window's width. In the same run the same length of six-letter words is laid
// out (the reference: a break every seventh character); the run's row prints "x_words", how
// many times longer the run takes than the words (best of each). A layout linear in its text
// keeps it near 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"

static double layout_seconds(const std::string& text, std::vector<ogl_glyph>& glyphs)
{
	auto t0 = std::chrono::steady_clock::now();
	benchmark::DoNotOptimize(OGL_string_layout(0, 0, text, 275, 100, 0, glyphs.data(), (int)glyphs.size()));
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

static void BM_LayoutOfAnUnbrokenRun(benchmark::State& state)
{
	const size_t n = 1 << 20;
	const std::string run(n, 'N');
	std::string words;
	while (words.size() < n) words += "Nnnnnn ";
	words.resize(n);
	std::vector<ogl_glyph> glyphs(n);
	mnw.win_x = mnw.win_y = 0;
	double best_run = 1e9, best_words = 1e9;
	for (auto _ : state) {
		best_run = std::min(best_run, layout_seconds(run, glyphs));
		best_words = std::min(best_words, layout_seconds(words, glyphs));
	}
	state.counters["MB"] = (double)n / 1e6;
	state.counters["run_ms_best"] = best_run * 1e3;
	state.counters["words_ms_best"] = best_words * 1e3;
	state.counters["x_words"] = best_run / best_words;
}
BENCHMARK(BM_LayoutOfAnUnbrokenRun)->Unit(benchmark::kMillisecond)->UseRealTime();
