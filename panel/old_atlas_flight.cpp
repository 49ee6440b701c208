// Where the legacy horizons' pictures lie: the glass pitch picture (1.6 texels a degree about
// t 384, s 384-512), the mechanical one (0.9 a degree, s 256-384), the two bank scales, the two
// bezels on the nearest atlas, the aircraft symbols and single-cue bars, and the scale ticks.
#include "panel/old_atlas_flight.h"

namespace {

// owner 0 is the glass style, 1 the mechanical one; symbols: 0 and 1 the double-cue symbols
// (glass, mechanical), 2 and 4 the single-cue symbols, 3 and 5 their command bars.
constexpr old_atlas_rect kRects[] = {
    {OLD_AT_LINEAR, OLD_ART_PITCH, 384, 512, 256, 512, 0, 0},
    {OLD_AT_LINEAR, OLD_ART_PITCH, 256, 384, 256, 512, 1, 0},
    {OLD_AT_LINEAR, OLD_ART_BANK, 128, 256, 384, 512, 0, 0},
    {OLD_AT_LINEAR, OLD_ART_BANK, 0, 128, 384, 512, 1, 0},
    {OLD_AT_NEAREST, OLD_ART_BEZEL, 342, 470, 385, 512, 0, 0},
    {OLD_AT_NEAREST, OLD_ART_BEZEL, 170, 338, 349, 511, 1, 0},
    {OLD_AT_LINEAR, OLD_ART_SYMBOL, 0, 77, 169, 185, 0, 0},
    {OLD_AT_LINEAR, OLD_ART_SYMBOL, 0, 77, 193, 224, 1, 0},
    {OLD_AT_LINEAR, OLD_ART_SYMBOL, 80, 156, 169, 180, 2, 0},
    {OLD_AT_LINEAR, OLD_ART_SYMBOL, 80, 156, 181, 191, 3, 0},
    {OLD_AT_LINEAR, OLD_ART_SYMBOL, 80, 156, 200, 211, 4, 0},
    {OLD_AT_LINEAR, OLD_ART_SYMBOL, 80, 156, 212, 223, 5, 0},
    // The scale ticks of the drawn gauge scales: major and minor, plain white bars.
    {OLD_AT_LINEAR, OLD_ART_MINUS, 330, 333, 98, 108, 1, 0},
    {OLD_AT_LINEAR, OLD_ART_MINUS, 338, 341, 98, 108, 2, 0},
};

}  // namespace

int OLD_flight_rect_count() { return (int)(sizeof kRects / sizeof kRects[0]); }

const old_atlas_rect* OLD_flight_rect(int k)
{
	return k >= 0 && k < OLD_flight_rect_count() ? &kRects[k] : nullptr;
}
