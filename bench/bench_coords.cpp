// Cost of the two region coordinate conversions that the scenery and traffic loops call for
// every object: latitude/longitude/elevation to local x, y, z and back.
#include <benchmark/benchmark.h>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

static void BM_CoordsRoundTrip(benchmark::State& state)
{
	con.degtorad = 0.017453294f;
	con.radtodeg = 57.295776f;
	con.planet_rad = 6378145.0f;
	env.planet = 0;
	env.lat_sou = 40;
	env.lon_wes = -80;
	double lat = 40.2, lon = -79.7, ele = 300;
	for (auto _ : state) {
		double x, y, z, la, lo, el;
		xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, ele);
		xdob_latlonel_with_xyz(&la, &lo, &el, x, y, z);
		benchmark::DoNotOptimize(la);
		benchmark::DoNotOptimize(lo);
		benchmark::DoNotOptimize(el);
		lat += 1e-6;
		lon += 1e-6;
	}
}
BENCHMARK(BM_CoordsRoundTrip);
