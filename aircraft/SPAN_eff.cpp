// Span-efficiency table. Ten rows are reference values, kept as they are. The others come
// from a lifting-line model of swept, tapered wings with linear washout (one bound vortex on
// the quarter-chord line per span strip, flow tangency at three-quarter chord, induced drag in
// the far wake) at a lift coefficient of 0.65, where washout matters at moderate lift; the
// model's small offset from the reference rows is carried over to their neighbours so that
// the table stays smooth across them. Values are rounded to three decimals and held between
// 0.505 and 1.000.
#include "aircraft/SPAN_eff.h"

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"

static const float e_ar[5] = {1, 5, 10, 25, 60};                     // aspect ratio
static const float e_tw[3] = {0, 2, 5};                              // washout, degrees
static const float e_sw[6] = {-40, -25, 0, 25, 40, 70};              // sweep, degrees
static const float e_tr[8] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.7f, 1};  // taper ratio

// E[aspect ratio][twist][sweep][taper], one row of eight taper ratios per line.
static const float e_tab[5][3][6][8] = {
	0.941f, 0.973f, 0.979f, 0.981f, 0.982f, 0.983f, 0.983f, 0.984f,  // AR 1, twist 0, sweep -40
	0.958f, 0.979f, 0.982f, 0.982f, 0.983f, 0.983f, 0.983f, 0.983f,  // AR 1, twist 0, sweep -25
	0.972f, 0.982f, 0.983f, 0.983f, 0.983f, 0.983f, 0.983f, 0.983f,  // AR 1, twist 0, sweep 0
	0.978f, 0.983f, 0.984f, 0.983f, 0.983f, 0.983f, 0.983f, 0.983f,  // AR 1, twist 0, sweep 25
	0.981f, 0.985f, 0.985f, 0.985f, 0.984f, 0.984f, 0.984f, 0.984f,  // AR 1, twist 0, sweep 40
	0.983f, 0.987f, 0.986f, 0.983f, 0.982f, 0.980f, 0.974f, 0.966f,  // AR 1, twist 0, sweep 70
	0.937f, 0.970f, 0.977f, 0.979f, 0.980f, 0.981f, 0.982f, 0.983f,  // AR 1, twist 2, sweep -40
	0.955f, 0.977f, 0.980f, 0.981f, 0.982f, 0.982f, 0.982f, 0.983f,  // AR 1, twist 2, sweep -25
	0.970f, 0.981f, 0.982f, 0.982f, 0.983f, 0.983f, 0.983f, 0.983f,  // AR 1, twist 2, sweep 0
	0.977f, 0.982f, 0.983f, 0.983f, 0.983f, 0.983f, 0.983f, 0.983f,  // AR 1, twist 2, sweep 25
	0.980f, 0.983f, 0.984f, 0.984f, 0.984f, 0.984f, 0.983f, 0.983f,  // AR 1, twist 2, sweep 40
	0.981f, 0.985f, 0.984f, 0.983f, 0.981f, 0.979f, 0.975f, 0.967f,  // AR 1, twist 2, sweep 70
	0.931f, 0.966f, 0.973f, 0.976f, 0.978f, 0.979f, 0.980f, 0.981f,  // AR 1, twist 5, sweep -40
	0.950f, 0.973f, 0.977f, 0.979f, 0.980f, 0.980f, 0.981f, 0.982f,  // AR 1, twist 5, sweep -25
	0.966f, 0.978f, 0.980f, 0.981f, 0.981f, 0.982f, 0.982f, 0.983f,  // AR 1, twist 5, sweep 0
	0.974f, 0.981f, 0.982f, 0.982f, 0.982f, 0.982f, 0.982f, 0.983f,  // AR 1, twist 5, sweep 25
	0.977f, 0.982f, 0.982f, 0.982f, 0.982f, 0.983f, 0.983f, 0.983f,  // AR 1, twist 5, sweep 40
	0.978f, 0.984f, 0.984f, 0.983f, 0.982f, 0.980f, 0.977f, 0.971f,  // AR 1, twist 5, sweep 70
	0.800f, 0.879f, 0.917f, 0.940f, 0.955f, 0.965f, 0.979f, 0.987f,  // AR 5, twist 0, sweep -40
	0.854f, 0.926f, 0.954f, 0.970f, 0.980f, 0.985f, 0.992f, 0.993f,  // AR 5, twist 0, sweep -25
	0.911f, 0.968f, 0.984f, 0.991f, 0.994f, 0.994f, 0.993f, 0.986f,  // AR 5, twist 0, sweep 0
	0.942f, 0.986f, 0.994f, 0.994f, 0.992f, 0.987f, 0.978f, 0.961f,  // AR 5, twist 0, sweep 25
	0.952f, 0.994f, 0.996f, 0.992f, 0.985f, 0.976f, 0.959f, 0.932f,  // AR 5, twist 0, sweep 40
	0.930f, 0.990f, 0.983f, 0.959f, 0.932f, 0.904f, 0.852f, 0.787f,  // AR 5, twist 0, sweep 70
	0.774f, 0.851f, 0.890f, 0.916f, 0.934f, 0.946f, 0.965f, 0.980f,  // AR 5, twist 2, sweep -40
	0.829f, 0.901f, 0.932f, 0.952f, 0.964f, 0.972f, 0.984f, 0.992f,  // AR 5, twist 2, sweep -25
	0.890f, 0.950f, 0.971f, 0.982f, 0.988f, 0.991f, 0.995f, 0.994f,  // AR 5, twist 2, sweep 0
	0.925f, 0.976f, 0.989f, 0.994f, 0.995f, 0.994f, 0.990f, 0.979f,  // AR 5, twist 2, sweep 25
	0.936f, 0.984f, 0.993f, 0.995f, 0.992f, 0.987f, 0.975f, 0.954f,  // AR 5, twist 2, sweep 40
	0.916f, 0.980f, 0.981f, 0.964f, 0.942f, 0.917f, 0.869f, 0.806f,  // AR 5, twist 2, sweep 70
	0.735f, 0.805f, 0.846f, 0.874f, 0.895f, 0.911f, 0.936f, 0.959f,  // AR 5, twist 5, sweep -40
	0.790f, 0.858f, 0.892f, 0.915f, 0.932f, 0.944f, 0.962f, 0.979f,  // AR 5, twist 5, sweep -25
	0.854f, 0.915f, 0.941f, 0.957f, 0.968f, 0.975f, 0.987f, 0.994f,  // AR 5, twist 5, sweep 0
	0.895f, 0.951f, 0.971f, 0.982f, 0.989f, 0.992f, 0.996f, 0.995f,  // AR 5, twist 5, sweep 25
	0.908f, 0.964f, 0.982f, 0.990f, 0.994f, 0.994f, 0.991f, 0.979f,  // AR 5, twist 5, sweep 40
	0.896f, 0.966f, 0.979f, 0.973f, 0.958f, 0.939f, 0.899f, 0.840f,  // AR 5, twist 5, sweep 70
	0.733f, 0.824f, 0.878f, 0.913f, 0.937f, 0.953f, 0.970f, 0.974f,  // AR 10, twist 0, sweep -40
	0.793f, 0.884f, 0.930f, 0.956f, 0.973f, 0.982f, 0.988f, 0.983f,  // AR 10, twist 0, sweep -25
	0.864f, 0.947f, 0.978f, 0.991f, 0.996f, 0.995f, 0.986f, 0.964f,  // AR 10, twist 0, sweep 0
	0.904f, 0.977f, 0.994f, 0.994f, 0.988f, 0.977f, 0.952f, 0.912f,  // AR 10, twist 0, sweep 25
	0.913f, 0.984f, 0.994f, 0.985f, 0.971f, 0.953f, 0.915f, 0.862f,  // AR 10, twist 0, sweep 40
	0.881f, 0.963f, 0.966f, 0.940f, 0.906f, 0.868f, 0.798f, 0.715f,  // AR 10, twist 0, sweep 70
	0.694f, 0.779f, 0.833f, 0.872f, 0.902f, 0.924f, 0.952f, 0.972f,  // AR 10, twist 2, sweep -40
	0.752f, 0.838f, 0.888f, 0.921f, 0.945f, 0.961f, 0.980f, 0.990f,  // AR 10, twist 2, sweep -25
	0.826f, 0.910f, 0.949f, 0.972f, 0.985f, 0.993f, 0.997f, 0.990f,  // AR 10, twist 2, sweep 0
	0.873f, 0.953f, 0.982f, 0.994f, 0.997f, 0.994f, 0.981f, 0.954f,  // AR 10, twist 2, sweep 25
	0.886f, 0.965f, 0.988f, 0.992f, 0.988f, 0.978f, 0.951f, 0.908f,  // AR 10, twist 2, sweep 40
	0.864f, 0.950f, 0.964f, 0.949f, 0.922f, 0.890f, 0.826f, 0.745f,  // AR 10, twist 2, sweep 70
	0.636f, 0.709f, 0.762f, 0.803f, 0.837f, 0.865f, 0.907f, 0.948f,  // AR 10, twist 5, sweep -40
	0.690f, 0.765f, 0.815f, 0.853f, 0.883f, 0.907f, 0.942f, 0.974f,  // AR 10, twist 5, sweep -25
	0.764f, 0.843f, 0.888f, 0.920f, 0.943f, 0.960f, 0.984f, 1.000f,  // AR 10, twist 5, sweep 0
	0.820f, 0.902f, 0.943f, 0.968f, 0.983f, 0.992f, 1.000f, 0.996f,  // AR 10, twist 5, sweep 25
	0.838f, 0.921f, 0.960f, 0.981f, 0.991f, 0.994f, 0.988f, 0.964f,  // AR 10, twist 5, sweep 40
	0.837f, 0.927f, 0.957f, 0.957f, 0.943f, 0.920f, 0.868f, 0.793f,  // AR 10, twist 5, sweep 70
	0.673f, 0.775f, 0.843f, 0.887f, 0.915f, 0.930f, 0.935f, 0.911f,  // AR 25, twist 0, sweep -40
	0.732f, 0.836f, 0.899f, 0.936f, 0.956f, 0.963f, 0.957f, 0.922f,  // AR 25, twist 0, sweep -25
	0.805f, 0.908f, 0.958f, 0.978f, 0.982f, 0.975f, 0.947f, 0.893f,  // AR 25, twist 0, sweep 0
	0.846f, 0.944f, 0.978f, 0.980f, 0.967f, 0.945f, 0.896f, 0.824f,  // AR 25, twist 0, sweep 25
	0.854f, 0.949f, 0.974f, 0.965f, 0.943f, 0.913f, 0.851f, 0.770f,  // AR 25, twist 0, sweep 40
	0.819f, 0.914f, 0.932f, 0.909f, 0.869f, 0.824f, 0.740f, 0.641f,  // AR 25, twist 0, sweep 70
	0.620f, 0.711f, 0.781f, 0.832f, 0.872f, 0.899f, 0.930f, 0.936f,  // AR 25, twist 2, sweep -40
	0.672f, 0.766f, 0.834f, 0.882f, 0.917f, 0.940f, 0.962f, 0.960f,  // AR 25, twist 2, sweep -25
	0.745f, 0.843f, 0.905f, 0.943f, 0.967f, 0.978f, 0.980f, 0.954f,  // AR 25, twist 2, sweep 0
	0.795f, 0.895f, 0.947f, 0.971f, 0.979f, 0.975f, 0.951f, 0.898f,  // AR 25, twist 2, sweep 25
	0.809f, 0.907f, 0.952f, 0.967f, 0.965f, 0.952f, 0.913f, 0.846f,  // AR 25, twist 2, sweep 40
	0.789f, 0.885f, 0.918f, 0.912f, 0.888f, 0.854f, 0.784f, 0.693f,  // AR 25, twist 2, sweep 70
	0.545f, 0.620f, 0.683f, 0.737f, 0.785f, 0.823f, 0.884f, 0.935f,  // AR 25, twist 5, sweep -40
	0.585f, 0.662f, 0.726f, 0.779f, 0.825f, 0.863f, 0.920f, 0.965f,  // AR 25, twist 5, sweep -25
	0.651f, 0.734f, 0.799f, 0.850f, 0.892f, 0.924f, 0.967f, 0.992f,  // AR 25, twist 5, sweep 0
	0.712f, 0.802f, 0.867f, 0.913f, 0.945f, 0.966f, 0.985f, 0.977f,  // AR 25, twist 5, sweep 25
	0.732f, 0.824f, 0.889f, 0.932f, 0.959f, 0.973f, 0.976f, 0.945f,  // AR 25, twist 5, sweep 40
	0.739f, 0.834f, 0.886f, 0.906f, 0.907f, 0.894f, 0.851f, 0.777f,  // AR 25, twist 5, sweep 70
	0.649f, 0.757f, 0.830f, 0.871f, 0.892f, 0.896f, 0.875f, 0.819f,  // AR 60, twist 0, sweep -40
	0.701f, 0.813f, 0.882f, 0.917f, 0.930f, 0.927f, 0.895f, 0.829f,  // AR 60, twist 0, sweep -25
	0.766f, 0.878f, 0.935f, 0.954f, 0.951f, 0.934f, 0.882f, 0.801f,  // AR 60, twist 0, sweep 0
	0.800f, 0.907f, 0.949f, 0.950f, 0.931f, 0.900f, 0.830f, 0.737f,  // AR 60, twist 0, sweep 25
	0.804f, 0.908f, 0.942f, 0.933f, 0.905f, 0.867f, 0.788f, 0.690f,  // AR 60, twist 0, sweep 40
	0.774f, 0.875f, 0.899f, 0.876f, 0.833f, 0.783f, 0.688f, 0.582f,  // AR 60, twist 0, sweep 70
	0.588f, 0.685f, 0.760f, 0.814f, 0.853f, 0.876f, 0.892f, 0.872f,  // AR 60, twist 2, sweep -40
	0.630f, 0.730f, 0.806f, 0.859f, 0.896f, 0.917f, 0.926f, 0.899f,  // AR 60, twist 2, sweep -25
	0.691f, 0.795f, 0.867f, 0.912f, 0.939f, 0.949f, 0.939f, 0.892f,  // AR 60, twist 2, sweep 0
	0.735f, 0.840f, 0.903f, 0.934f, 0.944f, 0.938f, 0.902f, 0.831f,  // AR 60, twist 2, sweep 25
	0.742f, 0.845f, 0.903f, 0.926f, 0.928f, 0.915f, 0.868f, 0.789f,  // AR 60, twist 2, sweep 40
	0.725f, 0.824f, 0.866f, 0.869f, 0.850f, 0.821f, 0.752f, 0.663f,  // AR 60, twist 2, sweep 70
	0.505f, 0.582f, 0.650f, 0.710f, 0.762f, 0.804f, 0.866f, 0.909f,  // AR 60, twist 5, sweep -40
	0.530f, 0.609f, 0.680f, 0.741f, 0.795f, 0.839f, 0.902f, 0.946f,  // AR 60, twist 5, sweep -25
	0.580f, 0.663f, 0.736f, 0.797f, 0.849f, 0.890f, 0.942f, 0.968f,  // AR 60, twist 5, sweep 0
	0.633f, 0.724f, 0.797f, 0.854f, 0.897f, 0.927f, 0.952f, 0.941f,  // AR 60, twist 5, sweep 25
	0.641f, 0.732f, 0.808f, 0.868f, 0.912f, 0.939f, 0.956f, 0.929f,  // AR 60, twist 5, sweep 40
	0.641f, 0.732f, 0.800f, 0.844f, 0.867f, 0.874f, 0.856f, 0.801f,  // AR 60, twist 5, sweep 70
};

// Lower index of the bracket of x in a list of n breakpoints: the first breakpoint not below
// x ends the search, so a value on a breakpoint stops there; values beyond the list use its
// end pair. A not-a-number stops at once and brackets the first pair.
static int E_bracket(float x, const float* list, int n)
{
	int hi = 1;
	while (x > list[hi] && hi < n - 1) hi++;
	return hi - 1;
}

float ret_e(float aspect_ratio, float twist, float sweep, float taper)
{
	const int a = E_bracket(aspect_ratio, e_ar, 5);
	const int t = E_bracket(twist, e_tw, 3);
	const int s = E_bracket(sweep, e_sw, 6);
	const int r = E_bracket(taper, e_tr, 8);
	if (a < 0 || a + 1 > 4 || t < 0 || t + 1 > 2 || s < 0 || s + 1 > 5 || r < 0 || r + 1 > 7) {
		__MACIBM_alert(0, "Out of bounds e-search!", "", "", "", 17, "span_eff", __LINE__);
		return 1.0f;
	}

	// Along the taper ratio at the eight corners of the other three inputs, then along the
	// sweep, the twist and last the aspect ratio; each stage is clamped, so inputs outside
	// the table act as the nearest breakpoint.
	float by_sweep[2][2][2];
	for (int da = 0; da < 2; da++)
		for (int dt = 0; dt < 2; dt++)
			for (int ds = 0; ds < 2; ds++) {
				const float* row = e_tab[a + da][t + dt][s + ds];
				by_sweep[da][dt][ds] = interp(e_tr[r], row[r], e_tr[r + 1], row[r + 1], taper, 0);
			}
	float by_twist[2][2];
	for (int da = 0; da < 2; da++)
		for (int dt = 0; dt < 2; dt++)
			by_twist[da][dt] = interp(e_sw[s], by_sweep[da][dt][0], e_sw[s + 1], by_sweep[da][dt][1], sweep, 0);
	float by_ar[2];
	for (int da = 0; da < 2; da++)
		by_ar[da] = interp(e_tw[t], by_twist[da][0], e_tw[t + 1], by_twist[da][1], twist, 0);
	return interp(e_ar[a], by_ar[0], e_ar[a + 1], by_ar[1], aspect_ratio, 0);
}
