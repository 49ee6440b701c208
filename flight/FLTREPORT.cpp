// The one-cycle force report: every line the force build-up writes itself around the lines of
// the element and contact models, the running totals after each stage, the engine and disc
// lines of the propellers, and the stability-derivative report.
#include "flight/FLTREPORT.h"

#include <iomanip>
#include <string>

#include "flight/FLTSTAGE.h"
#include "framework/hl_types.h"

namespace {

// A run of n separator bytes.
void bar(int n) { cyc << std::string((size_t)n, '\xA5'); }

// v right-aligned in width w with p significant digits in general notation; p stays on the
// stream for the values that follow without a format of their own.
template <class T>
void num(T v, int w, int p)
{
	// With neither fixed nor scientific set, the precision counts significant digits, not
	// decimals. A value of 1234.5 with w 10 and p 2 comes out as 1.2e+03 behind three spaces. The
	// width holds for this one value and is a minimum: -250 at w 7 and p 2 needs the eight
	// characters -2.5e+02, so it pushes the rest of the line right and is not cut.
	cyc.unsetf(std::ios::floatfield);
	cyc << std::setprecision(p) << std::setw(w) << v;
}

// Label, value (w, p) and unit text.
void line(const char* label, float v, int w, int p, const char* unit)
{
	// No line end is added here. The unit text carries it, so a caller can leave it out and go on
	// with more values on the same line.
	cyc << label;
	num(v, w, p);
	cyc << unit;
}

// The part's name from the language texts.
const std::string& part_name(int n)
{
	// The function returns a reference, so the empty name has to outlive the call; a plain local
	// string would leave the caller with a dangling reference.
	static const std::string none;
	// Both ends are checked because the text index is the part number plus 820: part 5 reads text
	// 825. A part outside the table gets an empty name and the report goes on.
	if (n < 0 || 820 + n >= STL_TEXT_MAX) return none;
	return stl.text[820 + n];
}

// Bar 100 with a line end, `times` times.
void bars100(int times)
{
	for (int k = 0; k < times; k++) {
		bar(100);
		cyc << "\n";
	}
}

// The titled block of running totals shared by the three force groups.
void forcerep(const char* title, int closing, const std::string& from_str, float fa, float fs,
              float fn)
{
	// The three forces come from the caller and belong to one group, but L, M and N are read from
	// flt[0] and are the same in all three reports. A moment here therefore holds what every group
	// has added so far and can't be set against the forces beside it.
	const flt_struct& f = flt[0];
	bars100(1);
	bar(3);
	cyc << title;
	// The caller picks the closing length so that the title row matches the 100-byte rows around
	// it. The aerodynamic title has 71 characters, and 3 + 71 + 26 = 100. A changed title needs a
	// new closing length.
	bar(closing);
	cyc << "\n";
	bars100(1);
	cyc << from_str << "\n";
	cyc << "   f_axil=";
	num(fa, 10, 2);
	cyc << " N, pos aft,      L=";
	num(f.L, 10, 2);
	cyc << " N-m, pos right.\n";
	cyc << "   f_side=";
	num(fs, 10, 2);
	cyc << " N, pos right,    M=";
	num(f.M, 10, 2);
	cyc << " N-m, pos up.\n";
	cyc << "   f_nrml=";
	num(fn, 10, 2);
	cyc << " N, pos up,       N=";
	num(f.N, 10, 2);
	cyc << " N-m, pos right.\n";
	bar(100);
	cyc << "\n\n";
}

// A titled heading of the grand totals: line end, bar 3, title, closing bar, line end.
void totals_title(const char* title, int closing)
{
	cyc << "\n";
	// As in forcerep, the closing length depends on the title: the moments title has 47
	// characters, and 3 + 47 + 50 = 100.
	bar(3);
	cyc << title;
	bar(closing);
	cyc << "\n";
}

// Three labelled values of one width and unit, a line each, the last followed by a blank line.
void triple(const char* const label[3], float a, float b, float c, int w, const char* unit)
{
	// Labels and values are matched by position only, so a caller has to pass a, b and c in the
	// order of its label array.
	const float v[3] = {a, b, c};
	for (int i = 0; i < 3; i++) {
		line(label[i], v[i], w, 2, unit);
		cyc << (i < 2 ? "\n" : "\n\n");
	}
}

}  // namespace

// ---------------------------------------------------------------- running totals

void aero_forcerep(std::string from_str)
{
	// The totals are read at the moment of the call. A stage has to add its force to flt[0] first,
	// or the block under its name shows the state before it.
	const flt_struct& f = flt[0];
	forcerep("RUNNING AERODYNAMIC FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM", 26, from_str,
	         f.faxil_aero_acf, f.fside_aero_acf, f.fnrml_aero_acf);
}

void prop_forcerep(std::string from_str)
{
	const flt_struct& f = flt[0];
	forcerep("RUNNING PROPULSIVE FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM", 27, from_str,
	         f.faxil_prop_acf, f.fside_prop_acf, f.fnrml_prop_acf);
}

void gear_forcerep(std::string from_str)
{
	const flt_struct& f = flt[0];
	forcerep("RUNNING GEAR FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM", 33, from_str,
	         f.faxil_gear_acf, f.fside_gear_acf, f.fnrml_gear_acf);
}

// ---------------------------------------------------------------- header and grand totals

void cyc_report_header(float A_use, float B_use, float P_use, float Q_use, float R_use)
{
	// The angles A_use and B_use arrive in degrees, the rates P_use, Q_use and R_use in radians
	// per second. Only the rates are converted on the way out.
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float r2d = con.radtodeg;
	cyc << "\n";
	bars100(2);
	bar(3);
	cyc << "AT TIME=";
	num(mnw.totl_time, 8, 2);
	// The label and the time take 8 characters each, so 3 + 8 + 8 + 81 keeps this row at 100 as
	// long as the time fits its width.
	bar(81);
	cyc << "\n";
	bars100(2);

	cyc << "h       =";
	num(f.dob_y, 7, 2);
	cyc << " meters.\n";
	// This line stays open: its unit text is the label of the density ratio, which the next call
	// writes.
	line("rho     =", con.lcl_r_met, 7, 4, " kg/cubic meter, density ratio=");
	num(con.lcl_sig, 7, 4);
	cyc << ".\n";
	// No width of their own: the four digits of the density ratio.
	cyc << "vx      =" << f.vx << "\n";
	cyc << "vy      =" << f.vy << "\n";
	cyc << "vz      =" << f.vz << "\n";
	line("mach-1  =", con.lcl_a, 7, 2, " m/s\n");
	line("airspeed=", f.AV_msc, 7, 2, " m/s\n");
	line("mach    =", f.Mach, 7, 4, ".\n\n");

	line("flight control ptch=", f.FC_ptch, 7, 4, " ratio.\n");
	line("flight control hdng=", f.FC_hdng, 7, 4, " ratio.\n");
	line("flight control roll=", f.FC_roll, 7, 4, " ratio.\n\n");

	line("psi=", f.psi, 7, 2, " deg.\n");
	line("the=", f.the, 7, 2, " deg.\n");
	line("phi=", f.phi, 7, 2, " deg.\n\n");

	line("alpha=", f.alpha, 7, 2, " deg. (pos nose up)\n");
	line("beta =", f.beta, 7, 2, " deg. (pos nose right)\n\n");

	line("P=", f.P, 7, 2, " deg/second.\n");
	line("Q=", f.Q, 7, 2, " deg/second.\n");
	line("R=", f.R, 7, 2, " deg/second.\n\n");

	// This is a height on the same vertical axis as h at the top of the header, not a clearance;
	// the height over the ground is the difference of the two. Two significant digits make that
	// coarse: 518 and 523 both print as 5.2e+02.
	line("y-value of terrain under aircraft      =", f.terrain_y_cg, 7, 2, " m.\n");
	line("resting height of aircraft above ground=", v.h_eqlbm, 7, 2, " m.\n\n");

	// The count is held to 0..8, so k stays within 0..7 whatever the aircraft data says. A count
	// of 12 lists eight discs, a negative one none.
	int nk = v.num_thrustpoints < 0 ? 0 : (v.num_thrustpoints > 8 ? 8 : v.num_thrustpoints);
	for (int k = 0; k < nk; k++) {
		cyc << "current vertcant[" << k << "]=";
		num(f.vert_disc_cant_cyclic[k], 7, 2);
		cyc << " deg.\n";
		cyc << "current sidecant[" << k << "]=";
		num(f.side_disc_cant_cyclic[k], 7, 2);
		cyc << " deg.\n";
	}

	line("alpha_use (after prediction)=", A_use, 7, 2, " deg.\n");
	line("beta_use  (after prediction)=", B_use, 7, 2, " deg.\n\n");
	// The factor brings the rates to the unit of the P, Q and R lines further up, so that
	// predicted and present values can be compared: 0.1 rad/s prints as 5.7.
	line("P_use (after prediction)=", P_use * r2d, 7, 2, " deg/second.\n");
	line("Q_use (after prediction)=", Q_use * r2d, 7, 2, " deg/second.\n");
	line("R_use (after prediction)=", R_use * r2d, 7, 2, " deg/second.\n");
	// Pushes the header out of the stream's buffer now, so it is not held back if the run stops
	// during the force build-up.
	cyc.flush();
}

void cyc_report_totals()
{
	// Everything below is read from flt[0] as it stands, accelerations and velocities included, so
	// the values of this cycle must be in place before the call.
	const flt_struct& f = flt[0];
	cyc << "\n";
	bars100(1);
	bar(3);
	cyc << "GRAND TOTALS AT END OF FORCE AND MOMENT BUILD-UP";
	bar(49);
	cyc << "\n";
	bars100(1);
	cyc << "\n";

	// Shared by the propulsive and the aerodynamic triple. The gear has its own labels because its
	// third line is named f_vertical.
	static const char* const force[3] = {"f_axial   =", "f_side    =", "f_normal  ="};
	totals_title("FINAL PROPULSIVE (ENGINE) FORCES, ALONG AIRCRAFT AXIS (pos forward/back/up)", 22);
	triple(force, f.faxil_prop_acf, f.fside_prop_acf, f.fnrml_prop_acf, 10, " N.");

	totals_title("FINAL GEAR FORCES, ALONG AIRCRAFT AXIS (pos forward/back/up)", 37);
	static const char* const gear_force[3] = {"f_axial   =", "f_side    =", "f_vertical="};
	triple(gear_force, f.faxil_gear_acf, f.fside_gear_acf, f.fnrml_gear_acf, 10, " N.");

	totals_title("FINAL AERODYNAMIC FORCES, ALONG AIRCRAFT AXIS (pos forward/back/up)", 30);
	triple(force, f.faxil_aero_acf, f.fside_aero_acf, f.fnrml_aero_acf, 10, " N.");

	totals_title("FINAL MOMENTS BEFORE ASSYMETRIC LOADING EFFECTS", 50);
	line("L         =", f.L, 10, 2, " N-m, pos right.\n");
	line("M         =", f.M, 10, 2, " N-m, pos up.\n");
	line("N         =", f.N, 10, 2, " N-m, pos right.\n\n");

	totals_title("MASSES TO GET FROM FORCES TO ACCELERATIONS", 55);
	// The unit text opens a bracket that the next statement closes after the ice ratio, so the two
	// must stay together.
	line("mass      =", f.m_total, 10, 2,
	     " kg (ice accretion will change mass and MI if present! Ice accretion mass ratio is ");
	// The ratio has no format of its own and takes the precision of 2 that the mass line left on
	// the stream.
	cyc << f.frame_ice << " now)\n";
	// Moment over inertia gives radians, while the angular accelerations further down are labelled
	// in degrees. To check one against the other, multiply by 57.3: 1000 N-m on 500 kg-m-m is 2
	// rad/s², or about 115 deg/s².
	const char* mi_unit = " kg-m-m... M/mi=accel in RADIANS per sec.\n";
	// The inertias are named after the body axes x right, y up and z aft, so roll goes with Jzz,
	// pitch with Jxx and yaw with Jyy.
	line("roll  MI  =", f.Jzz_total, 10, 2, mi_unit);
	line("pitch MI  =", f.Jxx_total, 10, 2, mi_unit);
	line("yaw   MI  =", f.Jyy_total, 10, 2, mi_unit);
	cyc << "\n";

	totals_title("FINAL TOTAL LINEAR ACCELS, ALONG GLOBAL AXIS (pos north/east/up)", 33);
	static const char* const accel[3] = {"a_x=", "a_y=", "a_z="};
	triple(accel, f.ax, f.ay, f.az, 7, " m/ss.");

	totals_title("FINAL TOTAL ANGULAR ACCELS, ABOUT AIRCRAFT AXIS (pos right/up/right)", 29);
	static const char* const rate_dot[3] = {"Pdot (roll) =", "Qdot (pitch)=", "Rdot (yaw)  ="};
	triple(rate_dot, f.Pdot, f.Qdot, f.Rdot, 7, " deg/ss.");

	totals_title("FINAL TOTAL LINEAR VELOCITIES, ALONG GLOBAL AXIS (pos north/east/up)", 29);
	static const char* const velocity[3] = {"v_x=", "v_y=", "v_z="};
	triple(velocity, f.vx, f.vy, f.vz, 7, " m/s.");
	cyc.flush();
}

void stab_deriv_report(float S_ref, float C_ref, float B_ref)
{
	const flt_struct& f = flt[0];
	// The two tests are independent. With both set, the pitch and heading lines alternate through
	// the report; with neither, only the shared lines for Sref and Q remain.
	bool ptch = msc.stab_ptch_test != 0, hdng = msc.stab_hdng_test != 0;
	cyc << "\n";
	bars100(1);
	// The text passed in ends with an open bracket and "at"; the lambda supplies the speed, the
	// centre of gravity and the closing bracket. A speed of 250 shows as 2.5e+02.
	auto offset = [&](const char* what) {
		cyc << what;
		num(f.AV_sig_kts, 7, 2);
		cyc << " KIAS, CG=";
		num(f.cgz_ref_to_default, 7, 2);
		cyc << " m from ref, pos aft) to find the stability derivative!\n";
	};
	if (ptch) offset("OK I have offset the  pitch  by exactly 1 degree  up  (at ");
	if (hdng) offset("OK I have offset the heading by exactly 1 degree left (at ");
	cyc << "\n";
	if (ptch) cyc << "Pitch stability derivative is: Cm =  M / (Sref * Cref * Q).\n";
	if (hdng) cyc << " Yaw  stability derivative is: Cn =  N / (Sref * Bref * Q).\n";
	cyc << "\n";
	if (ptch) line("   M   =", f.M, 10, 2, " N*m.     (pitch-moment when offset by 1 degree)\n");
	if (hdng) line("   N   =", f.N, 10, 2, " N*m.     ( yaw -moment when offset by 1 degree)\n");
	line("   Sref=", S_ref, 10, 2,
	     " m*m.     (total wing area of the craft, based on all wings, but not stabs)\n");
	if (ptch)
		line("   Cref=", C_ref, 10, 2,
		     " m.       (average chord   of the craft, based on all wings, but not stabs)\n");
	if (hdng)
		line("   Bref=", B_ref, 10, 2,
		     " m.       (wingspan        of the craft, checking all wings, but not stabs)\n");
	// Q is the dynamic pressure here, as in the formulas above, and not the pitch rate f.Q of the
	// header.
	line("   Q   =", f.Qstatic, 10, 2, " N/(m*m). (dynamic pressure at current flight condition)\n");
	// The coefficient is taken as stored in flt[0] and is not worked out again from the moment,
	// areas and pressure printed above. Since the test offset is one degree, it is reported as a
	// slope per degree, and 57.29578 turns that into a slope per radian: -0.02 becomes -1.1459.
	auto deriv = [&](const char* label, float c) {
		line(label, c, 10, 5,
		     ".         (stability derivative from the equation above, /degree, or ");
		num(c * 57.29578f, 10, 5);
		cyc << "/radian).\n";
	};
	if (ptch) deriv("so Cm  =", f.C_m);
	if (hdng) deriv("so Cn  =", f.C_n);
	bar(100);
	cyc << "\n\n";
	cyc.flush();
}

// ---------------------------------------------------------------- stage blocks

void cyc_rocket_block(int n)
{
	// Closes with the propulsive totals, so the rocket's thrust has to be in them before this is
	// called.
	const flt_struct& f = flt[0];
	cyc << "\n";
	bars100(1);
	bar(3);
	cyc << "ROCKET ENGINE #";
	// Engines count from 0 in the data and from 1 in the report. The precision of 0 has no effect
	// on an integer, and the next num call replaces it.
	num(n + 1, 2, 0);
	bar(80);
	cyc << "\n";
	bars100(1);
	line("   Thrust=", f.POINT_thrust[n], 10, 2, " N.\n");
	// POINT_DVinc is shared: for a rocket it is reported as exhaust speed, while cyc_disc_block
	// prints the same field as the speed added behind a propeller.
	line("   Exhaust speed (based on thrust and fuel-flow)=", f.POINT_DVinc[n], 7, 2, " m/s.\n");
	prop_forcerep("After rockets:");
}

void cyc_element_head(int n, int e, float x, float y, float z)
{
	// Writes only the head of an element's block and no totals. cyc_element_forces adds the force
	// lines and the running totals, so it has to follow for the same part.
	const flt_struct& f = flt[0];
	cyc << "\n";
	bars100(1);
	bar(3);
	cyc << part_name(n) << " ELEMENT #";
	num(e + 1, 2, 0);
	// The fixed pieces add up to 89, so the row reaches 100 with a part name of 11 characters.
	// Other name lengths move the right edge, which affects only the look.
	bar(74);
	cyc << "\n";
	bars100(1);
	line("   element x=", x, 7, 2, " m, pos right from CG\n");
	line("   element y=", y, 7, 2, " m, pos up    from CG\n");
	line("   element z=", z, 7, 2, " m, pos aft   from CG\n");
	line("   Incidence-change is", f.elem_inc_inc[n][e], 7, 2, " deg, taking us to an alpha of ");
	num(f.alpha_el[n][e][0], 7, 2);
	cyc << " deg.\n";
}

void cyc_element_forces(int n, float drag, float lift, float aft, float right, float up)
{
	// The element's forces must already be in the aerodynamic totals, because the block ends by
	// printing them. The first line call leaves its line open, and the whole force breakdown
	// continues on it.
	const veh_struct& v = veh[0];
	line("   drag=", drag, 10, 2, " N aft, lift=");
	num(lift, 10, 2);
	cyc << " N on dihed=";
	num(v.dihednow[n], 7, 2);
	cyc << " deg (" << (v.is_left[n] ? "on left side" : "on right side") << ") for aft=";
	num(aft, 10, 2);
	cyc << ", right=";
	num(right, 10, 2);
	cyc << " N, up=";
	num(up, 10, 2);
	cyc << " N.\n\n";
	aero_forcerep("After element:");
}

void cyc_body_block(int n, const cyc_body_data& b)
{
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	cyc << "\n" << part_name(n) << ":\n\n";
	line("   lat arm of centroid                     =", v.X_body_aero[n], 7, 2, " m pos right.\n");
	line("   vrt arm of centroid                     =", v.Y_body_aero[n], 7, 2, " m pos up.\n");
	line("   lon arm of centroid                     =", v.Z_body_aero[n], 7, 2, " m pos aft.\n\n");
	line("   air attacking aft from ahead            =", f.vz_air_on_acf, 7, 2, " m/s.\n");
	line("   air attacking up from below             =", f.vy_air_on_acf, 7, 2, " m/s.\n");
	line("   air attacking to the right              =", f.vx_air_on_acf, 7, 2, " m/s.\n\n");
	// The air components are stored as right, up, aft, hence the index order 2, 1, 0 to match the
	// three lines above. Those give the air on the aircraft as a whole, so the difference line by
	// line shows what the propwash added at this body.
	line("   post-prowash (if any) air aft from ahead=", b.air[2], 7, 2, " m/s.\n");
	line("   post-prowash (if any) air up from below =", b.air[1], 7, 2, " m/s.\n");
	line("   post-prowash (if any) air to the  right =", b.air[0], 7, 2, " m/s.\n\n");
	line("   resultant total speed of air on body    =", b.V, 7, 2, " m/s.\n");
	line("   angle of attack of body                 =", b.alpha, 7, 2, " deg.\n");
	line("   sideslip        of body                 =", b.beta, 7, 2, " deg.\n");
	line("   total body angle to airflow             =", b.angl, 7, 2, " deg.\n\n");
	line("   body front   area                       =", v.s[n][0], 8, 3, " square meters.\n");
	line("   body side    area for side force        =", v.s[n][1], 8, 3, " square meters.\n");
	line("   body top     area for lift force        =", v.s[n][2], 8, 3, " square meters.\n\n");
	// The coefficients are printed only when the caller marks the data as supersonic; otherwise
	// these three lines are missing and the forces follow directly.
	if (b.supersonic) {
		line("   body cd                                         =", b.cd, 10, 5, ".\n");
		line("   body side     CL (positive right, side ref area)=", b.cl_side, 10, 5, ".\n");
		line("   body vertical CL (positive up, top ref area)    =", b.cl_vert, 10, 5, ".\n");
	}
	line("   body drag force=", b.drag, 10, 2, " N.\n");
	line("   body side force=", b.side, 10, 2, " N.\n");
	line("   body lift force=", b.lift, 10, 2, " N.\n\n");
	aero_forcerep("After body forces:");
}

void cyc_gear_block(int n, const cyc_gear_data& g)
{
	const veh_struct& v = veh[0];
	// Gear parts start at index 67, and the number printed is zero-based, unlike the engine and
	// element numbers: part 67 is gear #0 and part 69 is gear #2.
	cyc << "Landing gear #" << n - 67 << ", deployed ";
	num(v.gear_deploy[n], 7, 4);
	cyc << ":\n";
	const char* area = " square meters.\n";
	line("   STRUT area exposed (including actuating struts if retract)=", g.s_strut, 8, 3, area);
	line("   TIRES area exposed (tire may be largely hidden by fairing)=", g.s_tires, 8, 3, area);
	line("   DOORS area exposed (all gear doors, 0 for fixed-gear)     =", g.s_doors, 8, 3, area);
	line("   STRUT Cd                                                  =", g.cd_strut, 10, 5, ".\n");
	line("   TIRES Cd                                                  =", g.cd_tires, 10, 5, ".\n");
	line("   DOORS Cd                                                  =", g.cd_doors, 10, 5, ".\n");
	line("   drag of exposed STRUT                                     =", g.d_strut, 10, 2, " N.\n");
	line("   drag of exposed TIRES                                     =", g.d_tires, 10, 2, " N.\n");
	line("   drag of exposed DOORS                                     =", g.d_doors, 10, 2, " N.\n");
	// The three coordinates share one line, so the unit text is a single space and the metres come
	// after the last value. The block ends without running totals, unlike the body block.
	line("   X/Y/Z=", v.gear_xnodef[n], 7, 2, " ");
	num(v.gear_ynodef[n], 7, 2);
	cyc << " ";
	num(v.gear_znodef[n], 7, 2);
	cyc << " m.\n\n";
}

void cyc_speedbrake_line(float drag)
{
	line("   Fuselage-mounted speedbrakes adding ", drag, 10, 2, " N of drag.\n");
	// The totals follow at once, so the drag named in the line above must already have been added
	// to the axial force.
	aero_forcerep("After speedbrake forces:");
}

void cyc_chute_line(float drag)
{
	line("  chute adding ", drag, 10, 2, " N of drag.\n");
	aero_forcerep("After chute forces:");
}

void cyc_water_head(int n)
{
	// Writes a heading and nothing else: the contact lines and any totals below it are left to the
	// caller.
	cyc << "\n";
	bars100(1);
	bar(3);
	cyc << part_name(n) << " WATER-CONTACT";
	bar(72);
	cyc << "\n";
	bars100(1);
}

// ---------------------------------------------------------------- propellers and engines

void cyc_engine_blocks()
{
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	// Keeps e within 0..7 for a count that is negative or above 8.
	int ne = v.num_engines < 0 ? 0 : (v.num_engines > 8 ? 8 : v.num_engines);
	for (int e = 0; e < ne; e++) {
		int t = v.engn_type[e];
		// Engines of other types are skipped but keep their place in the numbering: types 0, 5 and
		// 8 in a row give the blocks ENGINE #1 and ENGINE #3.
		if (!(t == 0 || t == 1 || t == 2 || t == 3 || t == 8)) continue;
		cyc << "\n";
		bars100(1);
		bar(3);
		cyc << "ENGINE #";
		num(e + 1, 2, 0);
		bar(87);
		cyc << "\n";
		bars100(1);
		line("   throttle=", f.CONT_thro_use[e], 7, 4, " ratio.\n");
		line("   omega   =", f.ENGN_tacrad[e], 7, 2, " rad/sec.\n");
		line("   torque  =", f.ENGN_TRQ_nm[e], 10, 2, " N-m.\n");
		// Large values turn to exponent form at two digits: 750000 W prints as 7.5e+05.
		line("   power   =", f.ENGN_power[e], 10, 2, " W.\n");
	}
}

void cyc_disc_block(int en, const cyc_disc_air& a)
{
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	cyc << "\n";
	bars100(2);
	bar(3);
	cyc << part_name(en);
	bar(86);
	cyc << "\n";
	bars100(2);
	// Only a positive direction reads as clockwise; a value of 0 falls to counter-clockwise.
	cyc << "   The prop is turning " << (v.prop_dir[en] > 0.0f ? "clockwise" : "counter-clockwise")
	    << " at ";
	num(f.POINT_tac_rad[en], 7, 2);
	cyc << " rad per sec.\n\n";

	line("   X location of the pivot-point of the thrust vector  :", v.Xarm[en], 7, 2, " m.\n");
	line("   Y location of the pivot-point of the thrust vector  :", v.Yarm[en], 7, 2, " m.\n");
	line("   Z location of the pivot-point of the thrust vector  :", v.Zarm[en], 7, 2, " m.\n\n");
	line("   X location of the prop hub                          :", f.POINT_XYZ[en][0], 7, 2, " m.\n");
	line("   Y location of the prop hub                          :", f.POINT_XYZ[en][1], 7, 2, " m.\n");
	line("   Z location of the prop hub                          :", f.POINT_XYZ[en][2], 7, 2, " m.\n\n");
	line("   flt[0].vx_air_on_acf                                :", f.vx_air_on_acf, 7, 2, " m/s.\n");
	line("   flt[0].vy_air_on_acf                                :", f.vy_air_on_acf, 7, 2, " m/s.\n");
	line("   flt[0].vz_air_on_acf                                :", f.vz_air_on_acf, 7, 2, " m/s.\n\n");
	// These are the caller's values in the propeller's own axes, while the three above are in
	// aircraft axes. With a tilted disc the two groups differ even without any wash.
	line("   vx air acting on prop in prop coord sys             :", a.hub_v[0], 7, 2, " m/s.\n");
	line("   vy air acting on prop in prop coord sys             :", a.hub_v[1], 7, 2, " m/s.\n");
	line("   vz air acting on prop in prop coord sys             :", a.hub_v[2], 7, 2, " m/s.\n\n");
	line("   flt[0].Prad                                         :", f.Prad, 7, 2, " deg/s/s.\n");
	line("   flt[0].Qrad                                         :", f.Qrad, 7, 2, " deg/s/s.\n");
	line("   flt[0].Rrad                                         :", f.Rrad, 7, 2, " deg/s/s.\n\n");
	// The two disc speeds arrive in knots and are converted here to m/s, the unit of the other
	// speeds in this block.
	line("   Total airflow thru the disc                         :", a.clear_v_kts * con.ktstomsc, 7, 4, " m/s.\n");
	line("   Airflow sideways into disc                          :", a.side_v_kts * con.ktstomsc, 7, 4, " m/s.\n");
	line("   Dirty air factor                                    :", a.dirty_fac, 7, 4, "\n");
	line("   Randomization in propwash from settling with power  :", a.air_rand, 7, 4, "\n\n");
	line("   Geometric Vz (air into the disc, pure geo)          :", a.v_aft, 7, 2, " m/s.\n");
	line("   Geometric Vz (air into the disc, including wash)    :", a.v_aft_aero, 7, 2, " m/s.\n");
	line("   Geometric Vx (air attacking to the right)           :", a.v_rgt, 7, 2, " m/s.\n");
	line("   Geometric Vy (air attacking up from below)          :", a.v_up, 7, 2, " m/s.\n");
	line("   Total 'mixed' propwash INCREASE in speed behind prop:", f.POINT_DVinc[en], 7, 2,
	     " m/s, pos in from ahead.\n");
}

void cyc_disc_element_head(int en, int el)
{
	cyc << "\n\n";
	bars100(1);
	// As in the part headings, the fixed text with its two numbers makes 89 characters, so a name
	// of 11 fills the row to 100. The element number is shown from 1, so the last one equals the
	// count after it.
	bar(3);
	cyc << part_name(en) << " BLADES ALL 4 LOCATIONS (12/3/6/9 O-CLOCK), RADIAL ELEMENT ";
	num(el + 1, 2, 0);
	cyc << " of ";
	num(veh[0].els[en], 2, 0);
	bar(19);
	cyc << "\n";
	bar(100);
	cyc << "\n\n";
}

void cyc_hub_moment_lines(float M_hub, float N_hub)
{
	// Only pitch and yaw moments are listed, in propeller axes; the totals that follow are in
	// aircraft axes, so the two can't be subtracted directly.
	line("M_PRP_on_HUB_prp_coord=", M_hub, 10, 2, "\n");
	line("N_PRP_on_HUB_prp_coord=", N_hub, 10, 2, "\n\n");
	prop_forcerep("After mast-bumping:");
}

void cyc_centrifugal_lines(float L, float M, float N)
{
	static const char* const label[3] = {"L_f_centrifugal=", "M_f_centrifugal=", "N_f_centrifugal="};
	// The empty unit text still gives each value its own line, because triple adds the line ends
	// itself.
	triple(label, L, M, N, 10, "");
	prop_forcerep("After centrifugal force:");
}

void cyc_hub_force_lines(float L, float M, float N)
{
	static const char* const label[3] = {"L_HUB_on_COG_acf_coord=", "M_HUB_on_COG_acf_coord=",
	                                     "N_HUB_on_COG_acf_coord="};
	triple(label, L, M, N, 10, "");
	// cyc_disc_moment_lines closes with the same words, so in the report the labels above the
	// totals tell which of the two wrote them.
	prop_forcerep("After torque applications:");
}

void cyc_disc_moment_lines(int en, const cyc_disc_moments& m)
{
	// Two sources meet here: the moments come from the caller's struct, the rates and cyclic tilts
	// from flt[0] for disc en. Both must belong to the same disc and sub-step for the block to
	// agree with itself.
	const flt_struct& f = flt[0];
	line("   pitch-moment of prop on aircraft, as seen looking along axis of prop from behind: ",
	     m.M_PRP_on_HUB_prp_coord, 10, 2, " n-m, positive pitch up.\n");
	line("   yaw  -moment of prop on aircraft, as seen looking along axis of prop from behind: ",
	     m.N_PRP_on_HUB_prp_coord, 10, 2, " n-m, positive yaw right.\n");
	const char* rate = " rad/sec, plus any rotation rates of the aircraft.\n";
	line("   pitch-rate   of prop on aircraft: ", f.Q_rotor_rad[en], 7, 2, rate);
	line("   yaw  -rate   of prop on aircraft: ", f.R_rotor_rad[en], 7, 2, rate);
	line("   new resultant cyclic tilt of prop for pitch: ", f.cyclic_elev_disc_tilt[en], 7, 2,
	     " deg, positive pitch up.\n");
	line("   new resultant cyclic tilt of prop for roll:  ", f.cyclic_ailn_disc_tilt[en], 7, 2,
	     " deg, positive yaw or roll right.\n\n");
	// The gyroscopic moments are listed apart from the moments about the centre of gravity, so
	// their share can be seen before the running totals.
	line("   L_prop_gyro=", m.L_prop_gyro, 10, 2, "\n");
	line("   M_prop_gyro=", m.M_prop_gyro, 10, 2, "\n");
	line("   N_prop_gyro=", m.N_prop_gyro, 10, 2, "\n");
	line("   L_PRP_on_COG_acf_coord=", m.L_PRP_on_COG_acf_coord, 10, 2, "\n");
	line("   M_PRP_on_COG_acf_coord=", m.M_PRP_on_COG_acf_coord, 10, 2, "\n");
	line("   N_PRP_on_COG_acf_coord=", m.N_PRP_on_COG_acf_coord, 10, 2, "\n\n");
	prop_forcerep("After torque applications:");
}
