// Writes the default airfoil files of the installation: a few common kinds of section, each
// described by its characteristic values, with the coefficient tables generated from them.
// Usage: vl_make_airfoils <output folder>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "aircraft/AFL_gen.h"
#include "aircraft/IO_AFL.h"
#include "framework/hl_world_fun.h"

// One section. The exponent of the lift curve towards the stall is not listed: it is chosen so
// that the slope leaves the linear range without a kink (see AFL_lift_exponent).
struct section {
	const char* file;
	float re_num, t_rat, mach_div;        // Reynolds number (millions), thickness, divergence Mach
	float clM, clB, almin, almax;         // linear lift slope (/deg), lift at zero, stall angles
	float Llinrange, Lstall;              // linear half-range (deg), maximum lift
	float Ldrop1, Lpowstl, Ldrop2;        // post-stall drop
	float Dmin, DminCL, Dal10, Dpow;      // drag polar
	float Bloc, Bwidth, Bdepth, Bpower;   // laminar drag bucket (width 0: none)
	float cmal2, cmal3, cm1, cm2, cm3, cm4;  // moment break points
};

static const section sections[] = {
    // Thin symmetric section for horizontal and vertical tails.
    {"thin symmetric.afl", 3.0f, 0.09f, 0.76f, 0.100f, 0.00f, -12, 12, 6, 1.05f, 0.15f, 1.0f, 0.35f,
     0.0055f, 0.00f, 0.0150f, 2.4f, 0, 0, 0, 2, -12, 12, 0.04f, 0.0f, 0.0f, -0.04f},
    // Thicker symmetric section for fins, struts and rotor blades.
    {"symmetric 12 percent.afl", 3.0f, 0.12f, 0.73f, 0.105f, 0.00f, -15, 15, 8, 1.35f, 0.12f, 1.3f,
     0.45f, 0.0060f, 0.00f, 0.0150f, 2.4f, 0, 0, 0, 2, -15, 15, 0.05f, 0.0f, 0.0f, -0.05f},
    // Cambered general-aviation wing section, 12 percent thick.
    {"general aviation 12 percent.afl", 4.0f, 0.12f, 0.72f, 0.105f, 0.25f, -15, 16, 8, 1.60f, 0.10f,
     1.4f, 0.55f, 0.0060f, 0.20f, 0.0150f, 2.4f, 0, 0, 0, 2, -12, 15, 0.0f, -0.050f, -0.045f, -0.090f},
    // The trainer's wing: the general-aviation section with the drag the trainer's build-up
    // has no part for. The section alone, with the roughness of a wing in service, has about
    // 0.0095 at its least, rising with lift as measured sections of this class do; to it come
    // the fixed gear's legs and wheel fairings, the wing struts, the steps, antennas and the
    // interference where they meet the wing and cabin, about 0.015 more on the wing's area.
    // They sit on the wing rather than the cabin because the build-up blows the whole cabin
    // with the slipstream grown to its full speed, almost twice the free air's pressure at
    // climb power: carried there they cost the climb nearly twice what they take off the top
    // speed, while the struts and wheels of the type stand out in the free air beside the
    // propeller's disc. Its drag rises with lift towards the stall more steeply than the clean
    // section's, as a wing with these fittings and the flow they spoil over it does: about 0.058
    // at 10 degrees. With the clean section's rise the trainer glided 9.6 : 1 against the type's
    // 9 : 1, while drag that does not grow with lift enough to mend it cost the cruise 4.5 %.
    // A wing in service lifts at most about 1.45, which stalls the trainer at the type's speeds;
    // at the clean section's 1.6 it held on to 50 kt, 5 % below the type's 53.
    {"trainer wing 12 percent.afl", 4.0f, 0.12f, 0.72f, 0.105f, 0.25f, -15, 16, 8, 1.45f, 0.10f,
     1.4f, 0.55f, 0.0250f, 0.20f, 0.0580f, 3.0f, 0, 0, 0, 2, -12, 15, 0.0f, -0.050f, -0.045f, -0.090f},
    // Thicker cambered general-aviation section: more lift, gentler stall, more drag.
    {"general aviation 15 percent.afl", 4.0f, 0.15f, 0.69f, 0.104f, 0.30f, -15, 16, 8, 1.68f, 0.08f,
     1.6f, 0.50f, 0.0068f, 0.25f, 0.0165f, 2.4f, 0, 0, 0, 2, -12, 15, 0.0f, -0.060f, -0.055f, -0.100f},
    // Laminar-flow section with a low-drag bucket, for gliders and clean light aircraft.
    {"laminar 15 percent.afl", 3.0f, 0.15f, 0.70f, 0.108f, 0.35f, -14, 14, 7, 1.50f, 0.15f, 1.2f,
     0.45f, 0.0060f, 0.35f, 0.0180f, 2.2f, 0.35f, 0.35f, 0.0020f, 2, -10, 14, -0.02f, -0.070f,
     -0.065f, -0.110f},
    // Aft-loaded supercritical-style section for transport jets: late drag rise, strong
    // nose-down moment.
    {"supercritical 11 percent.afl", 20.0f, 0.11f, 0.78f, 0.110f, 0.45f, -12, 13, 6, 1.55f, 0.15f,
     1.2f, 0.40f, 0.0058f, 0.45f, 0.0160f, 2.5f, 0, 0, 0, 2, -10, 13, -0.06f, -0.10f, -0.11f, -0.15f},
    // Thin, well-cambered propeller blade section. Its drag is least at its zero-lift angle
    // (a windmilling blade) and rises steeply towards the stall, where the blades of a
    // fixed-pitch propeller held on the ground work. Its drag divergence is that of the thin
    // outer blade at small lift, about Mach 0.85 (less with lift): the tips of a light
    // aircraft's propeller meet the air at Mach 0.8 to 0.85 at full power, and with an earlier
    // divergence the whole outer blade dragged, leaving the propeller about 0.65 efficient in
    // cruise where such propellers reach about 0.8.
    {"propeller blade.afl", 1.5f, 0.10f, 0.85f, 0.100f, 0.40f, -10, 12, 6, 1.35f, 0.20f, 1.0f, 0.25f,
     0.0100f, 0.00f, 0.0700f, 6.0f, 0, 0, 0, 2, -8, 12, -0.04f, -0.085f, -0.080f, -0.120f},
};

// The exponent that makes the lift curve leave the linear range at the linear slope: the
// curve X + (Lstall - X)(1 - r^p), r running from 1 to 0 over (almax - Llinrange) degrees,
// starts with the slope (Lstall - X) p / (almax - Llinrange).
static float AFL_lift_exponent(const section& s)
{
	const float X = s.clM * s.Llinrange + s.clB;
	return s.clM * (s.almax - s.Llinrange) / (s.Lstall - X);
}

static void AFL_fill(airfoil_struct* f, const section& s)
{
	f->re_num[0][0] = s.re_num;
	f->t_rat[0] = s.t_rat;
	f->mach_div[0] = s.mach_div;
	f->clM[0][0] = s.clM;
	f->clB[0][0] = s.clB;
	f->almin[0][0] = s.almin;
	f->almax[0][0] = s.almax;
	f->Llinrange = s.Llinrange;
	f->Lpow = AFL_lift_exponent(s);
	f->Lstall = s.Lstall;
	f->Ldrop1 = s.Ldrop1;
	f->Lpowstl = s.Lpowstl;
	f->Ldrop2 = s.Ldrop2;
	f->Dmin = s.Dmin;
	f->DminCL = s.DminCL;
	f->Dal10 = s.Dal10;
	f->Dpow = s.Dpow;
	f->Bloc = s.Bloc;
	f->Bwidth = s.Bwidth;
	f->Bdepth = s.Bdepth;
	f->Bpower = s.Bpower;
	f->cmal2 = s.cmal2;
	f->cmal3 = s.cmal3;
	f->cm1 = s.cm1;
	f->cm2 = s.cm2;
	f->cm3 = s.cm3;
	f->cm4 = s.cm4;
}

// 1 when the generated tables are fit to ship: finite values and no negative drag.
static int AFL_tables_ok(const airfoil_struct* f)
{
	for (int k = 0; k < AFL_TAB; k++) {
		if (check_nan(f->cl[0][0][k]) || check_nan(f->cd[0][0][k]) || check_nan(f->cm[0][0][k]))
			return 0;
		if (f->cd[0][0][k] < 0.0f) return 0;
	}
	return 1;
}

int main(int argc, char** argv)
{
	if (argc != 2) {
		std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
		return 2;
	}
	std::string folder = argv[1];
	if (!folder.empty() && folder.back() != '/') folder += '/';

	auto foil = std::make_unique<airfoil_struct>();
	for (const section& s : sections) {
		std::memset(foil.get(), 0, sizeof(airfoil_struct));
		AFL_fill(foil.get(), s);
		gen_cl_cd_cm(foil.get(), 0, 0);
		if (!AFL_tables_ok(foil.get())) {
			std::fprintf(stderr, "%s: the generated tables are not usable\n", s.file);
			return 1;
		}
		if (IO_afl(1, foil.get(), 0, 0, folder + s.file) != AFL_VERSION) {
			std::fprintf(stderr, "%s: could not be written\n", s.file);
			return 1;
		}
	}
	return 0;
}
