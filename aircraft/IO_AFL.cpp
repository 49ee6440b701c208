// Airfoil files. A read goes into a copy of the record and reaches the caller's record only
// when the whole file has been read, so a damaged file leaves the slot as it was.
#include "aircraft/IO_AFL.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <iomanip>
#include <sstream>

#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/hl_user_path.h"
#include "framework/hl_world_fun.h"
#include "platform/sys_files.h"

#define AFL_KIND 2      // file kind of airfoil files
#define AFL_CODE 1234   // the marker number on the line after the header

// Result of the internal read: the version, or one of these.
#define AFL_NOT_OPENED 0
#define AFL_DAMAGED -1

float ret_alpha(int k)
{
	const int d = k - 360;
	if (d < -200) return (float)(d + 180);
	if (d > 200) return (float)(d - 180);
	return (float)d / 10.0f;
}

// A damaged airfoil file is outside input (it comes with an aircraft a user brings): every
// program tells it with a notice. Read for an aircraft, every program refuses the aircraft and
// its slot keeps the one it held; a file opened on its own is not taken.
static const int AFL_ALERT_KIND = 16;

// Tells a damaged airfoil file at path. Opened or chosen on its own (acf empty) the notice is
// first and the three lines given; read for the aircraft file acf it names the airfoil file and
// the aircraft's file, each with its folder, and says that the aircraft is not loaded.
static void AFL_tell(const string& first, const string& path, const string& acf, const string& l1,
                     const string& l2, const string& l3)
{
	if (acf.empty()) MACIBM_alert(0, first, l1, l2, l3, AFL_ALERT_KIND);
	else
		MACIBM_alert(0, first, path_for_user(path), "It is damaged, so this aircraft is not loaded:",
		             path_for_user(acf), AFL_ALERT_KIND);
}

// Set by the number reader when a number of the file is not a number, infinite or beyond the
// range the tables' check allows; the whole file is then refused.
static int afl_bad_number = 0;

static int AFL_slot_ok(const airfoil_struct* foil, int i, int j)
{
	return foil && i >= 0 && i <= 1 && j >= 0 && j <= 1;
}

// ---------------------------------------------------------------- writing

// The parameter list of a version-700 file; DminCL, Dal10 and Dpow stand in it twice.
static void AFL_params_700(airfoil_struct* f, int i, int j, float* out[30])
{
	float* list[30] = {&f->re_num[i][j], &f->t_rat[i], &f->mach_div[i], &f->clM[i][j],
	                   &f->clB[i][j], &f->almin[i][j], &f->almax[i][j], &f->Llinrange, &f->Lpow,
	                   &f->Lstall, &f->Ldrop1, &f->Lpowstl, &f->Ldrop2, &f->Dmin, &f->DminCL,
	                   &f->Dal10, &f->Dpow, &f->DminCL, &f->Dal10, &f->Dpow, &f->Bloc, &f->Bwidth,
	                   &f->Bdepth, &f->Bpower, &f->cmal2, &f->cmal3, &f->cm1, &f->cm2, &f->cm3,
	                   &f->cm4};
	for (int n = 0; n < 30; n++) out[n] = list[n];
}

// The labels under which Wingshaper shows the values of a version-700 parameter list.
static const char* const afl_param_names[30] = {
    "Reynolds number", "thickness", "critical Mach", "Cl per deg", "Cl at zero", "negative stall",
    "positive stall", "linear range", "curvature", "max Cl", "stall drop", "drop curve", "deep drop",
    "min Cd", "Cl at min Cd", "Cd at 10 deg", "drag curve", "Cl at min Cd", "Cd at 10 deg",
    "drag curve", "bucket Cl", "bucket width", "bucket depth", "bucket curve", "break 1 deg",
    "break 2 deg", "Cm at -20", "Cm break 1", "Cm break 2", "Cm at +20"};

// A parameter as the file holds it: six decimals, as the text files of the suite write numbers.
static string AFL_param_text(float v)
{
	std::ostringstream s;
	s << std::fixed << std::setprecision(6) << v;
	return s.str();
}

// The value a reader takes from a number as written.
static float AFL_read_back(const string& text) { return std::strtof(text.c_str(), nullptr); }

// A table value as the file holds it.
static string AFL_table_text(float v)
{
	char buf[64];
	std::snprintf(buf, sizeof buf, "%8.5f", v);
	return buf;
}

static string AFL_fmt(const char* format, double v)
{
	char buf[64];
	std::snprintf(buf, sizeof buf, format, v);
	return buf;
}

// Why a table would not read back, in the user's terms: the field to change and how. The
// tables are generated from the parameters, so the fault is told by the parameter that makes it.
static void AFL_table_cause(const airfoil_struct* f, int i, int j, int curve, int k, int negative,
                            string* problem, string* change)
{
	static const char* const curves[3] = {"lift", "drag", "moment"};
	const string at = AFL_fmt("%.1f", ret_alpha(k));
	const float clM = f->clM[i][j];
	if (negative) {
		const int bucket = f->Bwidth > 0.0f && f->Bdepth > 0.0f && f->Bpower > 0.0f;
		if (bucket && f->Bdepth > f->Dmin) {
			*problem = "The drag bucket (" + AFL_fmt("%.4f", f->Bdepth) + ") is deeper than the minimum drag (" +
			           AFL_fmt("%.4f", f->Dmin) + "): the drag falls below zero at " + at + " degrees.";
			*change = "Make the bucket depth at most min Cd, " + AFL_fmt("%.4f", f->Dmin) + ".";
		} else if (f->Dal10 < f->Dmin) {
			*problem = "The drag at 10 degrees (" + AFL_fmt("%.4f", f->Dal10) + ") is below the minimum drag (" +
			           AFL_fmt("%.4f", f->Dmin) + "): the drag falls below zero at " + at + " degrees.";
			*change = "Raise Cd at 10 deg to at least min Cd, " + AFL_fmt("%.4f", f->Dmin) + ".";
		} else {
			*problem = "The drag falls below zero at " + at + " degrees.";
			*change = "Change the drag values (min Cd, Cd at 10 deg, drag curve, the bucket) until it does not.";
		}
		return;
	}
	if (curve == 1 && !(clM > 0.0f)) {
		*problem = "Cl per deg is " + AFL_fmt("%.4f", clM) + ": the drag curve divides by it, so the drag is not a number.";
		*change = "Step Cl per deg above 0.0000.";
		return;
	}
	if (curve == 1) {
		const float a0 = (f->DminCL - f->clB[i][j]) / clM;
		*problem = "It puts the lowest drag at " + AFL_fmt("%.2f", a0) + " degrees, too near 10 degrees: the drag at " +
		           at + " degrees is not a number.";
		*change = "Move Cl at min Cd (or Cl at zero) so that the lowest drag lies well away from 10 degrees.";
		return;
	}
	if (curve == 0 && f->Llinrange >= 19.0f) {
		*problem = "The linear range (" + AFL_fmt("%.3f", f->Llinrange) +
		           " degrees) leaves no room for the stall inside +-20 degrees: the lift is not a number.";
		*change = "Make the linear range less than 19 degrees.";
		return;
	}
	if (curve == 0) {
		*problem = "The lift at " + at + " degrees is not a number.";
		*change = "Set the stall angles between the linear range and +-20 degrees.";
		return;
	}
	*problem = "The " + string(curves[curve]) + " at " + at + " degrees is not a number.";
	*change = "Change the values that shape the " + string(curves[curve]) + " curve.";
}

// Checks slot [i][j] as a reader would take it back from the file: every number finite and
// within the readers' range, parameter or table, and no negative drag (the aircraft loader's
// check). 1 when every reader takes it; otherwise what is wrong, naming the field, and what to
// change.
static int AFL_check_writable(const airfoil_struct* f, int i, int j, string* problem, string* change)
{
	float* params[30];
	AFL_params_700(const_cast<airfoil_struct*>(f), i, j, params);
	for (int n = 0; n < 30; n++)
		if (check_nan(AFL_read_back(AFL_param_text(*params[n])))) {
			*problem = string(afl_param_names[n]) + " is " + AFL_param_text(*params[n]) + ", which is not a number I can read back.";
			*change = "Enter a number within the field's range.";
			return 0;
		}
	const float* tables[3] = {f->cl[i][j], f->cd[i][j], f->cm[i][j]};
	// Not-a-number first, as the readers check; drag before lift, since the moment beyond
	// +-20 degrees is made from the drag.
	for (int curve : {1, 0, 2})
		for (int k = 0; k < AFL_TAB; k++)
			if (check_nan(AFL_read_back(AFL_table_text(tables[curve][k])))) {
				AFL_table_cause(f, i, j, curve, k, 0, problem, change);
				return 0;
			}
	// Negative drag is told where it is lowest.
	int lowest = -1;
	float lowest_cd = 0.0f;
	for (int k = 0; k < AFL_TAB; k++) {
		const float cd = AFL_read_back(AFL_table_text(tables[1][k]));
		if (cd < lowest_cd) lowest = k, lowest_cd = cd;
	}
	if (lowest >= 0) {
		AFL_table_cause(f, i, j, 1, lowest, 1, problem, change);
		return 0;
	}
	return 1;
}

// Writes the file only when every reader will take it back as written; otherwise one notice
// names the field and what to change, and nothing is written: a file on disk stays as it was.
static int AFL_write(airfoil_struct* foil, int i, int j, const string& path)
{
	string problem, change;
	if (!AFL_check_writable(foil, i, j, &problem, &change)) {
		MACIBM_alert(0, "I have not saved this airfoil: it would not open again!", problem, change,
		             "Nothing was written to " + path_for_user(path), AFL_ALERT_KIND);
		return 0;
	}

	// The whole body as the checks above saw it.
	std::ostringstream body;
	body << AFL_CODE << " device type code\n";
	float* params[30];
	AFL_params_700(foil, i, j, params);
	for (int n = 0; n < 30; n++) body << AFL_param_text(*params[n]) << (n < 29 ? " " : "\n");
	body << "alpha cl cd cm:\n";
	char row[128];
	for (int k = 0; k < AFL_TAB; k++) {
		std::snprintf(row, sizeof row, "%6.1f %s %s %s\n", ret_alpha(k),
		              AFL_table_text(foil->cl[i][j][k]).c_str(), AFL_table_text(foil->cd[i][j][k]).c_str(),
		              AFL_table_text(foil->cm[i][j][k]).c_str());
		body << row;
	}

	if (!ouf_open(path, AFL_KIND, AFL_VERSION)) return 0;  // ouf_open has told the user
	ouf << body.str();
	if (!ouf_close()) return 0;  // told; the file is as it was
	return AFL_VERSION;
}

// ---------------------------------------------------------------- reading

// One whitespace-separated number of the active input stream. Anything that is not wholly a
// decimal number (or the end of the file) puts the stream into its failed state, so the next
// check_scan reports the file. "nan", "inf" and numbers out of range are taken but marked, for
// the reader to refuse the file: the same check holds for every number, parameter or table.
static int AFL_num(float* dst)
{
	std::ifstream& in = inf[inf_use];
	string tok;
	if (!(in >> tok)) return 0;
	char* end = nullptr;
	const float v = std::strtof(tok.c_str(), &end);
	if (end == tok.c_str() || *end != 0) {
		in.setstate(std::ios::failbit);
		return 0;
	}
	if (check_nan(v)) afl_bad_number = 1;
	*dst = v;
	return 1;
}

// Reads the parameter list of a version into slot [i][j] of f; 0 when a value is missing.
static int AFL_read_params(airfoil_struct* f, int i, int j, int version)
{
	float ignored;
	if (version == 700) {
		float* list[30];
		AFL_params_700(f, i, j, list);
		for (int n = 0; n < 30; n++)
			if (!AFL_num(list[n])) return 0;
		return 1;
	}
	if (version == 650) {
		float* list[29] = {&f->re_num[i][j], &f->t_rat[i], &f->mach_div[i], &f->clM[i][j],
		                   &f->clB[i][j], &f->Lpow, &f->Lstall, &f->Ldrop1, &f->Lpowstl,
		                   &f->Ldrop2, &f->Dmin, &f->DminCL, &f->Dal10, &f->Dpow, &f->DminCL,
		                   &f->Dal10, &f->Dpow, &f->Bloc, &f->Bwidth, &f->Bdepth, &f->Bpower,
		                   &f->cmal2, &f->cmal3, &f->cm1, &f->cm2, &f->cm3, &f->cm4,
		                   &f->almin[i][j], &f->almax[i][j]};
		for (int n = 0; n < 29; n++)
			if (!AFL_num(list[n])) return 0;
		return 1;
	}
	if (version == 641) {
		float* list[30] = {&f->re_num[i][j], &f->t_rat[i], &f->mach_div[i], &ignored,
		                   &f->clM[i][j], &f->clB[i][j], &f->Lpow, &f->Lstall, &f->Ldrop1,
		                   &f->Lpowstl, &f->Ldrop2, &f->Dmin, &f->DminCL, &f->Dal10, &f->Dpow,
		                   &f->DminCL, &f->Dal10, &f->Dpow, &f->Bloc, &f->Bwidth, &f->Bdepth,
		                   &f->Bpower, &f->cmal2, &f->cmal3, &f->cm1, &f->cm2, &f->cm3, &f->cm4,
		                   &f->almin[i][j], &f->almax[i][j]};
		for (int n = 0; n < 30; n++)
			if (!AFL_num(list[n])) return 0;
		return 1;
	}
	// 613 and 363: a leading word of no meaning, then 25 numbers.
	string word;
	if (!(inf[inf_use] >> word)) return 0;
	float* list[25] = {&f->t_rat[i], &f->re_num[i][j], &f->almin[i][j], &f->almax[i][j],
	                   &f->clB[i][j], &f->clM[i][j], &f->Lpow, &f->Lstall, &f->Ldrop1,
	                   &f->Ldrop2, &f->Lpowstl, &f->DminCL, &f->Dmin, &f->Dal10, &f->Dpow,
	                   &f->cmal2, &f->cmal3, &f->cm1, &f->cm2, &f->cm3, &f->cm4, &f->Bwidth,
	                   &f->Bdepth, &f->Bpower, &f->Bloc};
	for (int n = 0; n < 25; n++)
		if (!AFL_num(list[n])) return 0;
	return 1;
}

// Reads the 721 table rows into slot [i][j]; the first number of each row (the angle) is not
// kept. 0 when a row is short or holds something that is not a number.
static int AFL_read_table(airfoil_struct* f, int i, int j)
{
	for (int k = 0; k < AFL_TAB; k++) {
		float angle;
		if (!AFL_num(&angle) || !AFL_num(&f->cl[i][j][k]) || !AFL_num(&f->cd[i][j][k]) ||
		    !AFL_num(&f->cm[i][j][k]))
			return 0;
	}
	return 1;
}

// Reports a damaged file with the scanning notice, naming the path.
static int AFL_damaged(const string& path, const string& acf)
{
	inf[inf_use].setstate(std::ios::failbit);
	AFL_tell("File-scanning error!", path, acf, "", "file:", path_for_user(path));
	return AFL_DAMAGED;
}

// Reports a file holding a number that is none with the corrupt-airfoil notice.
static int AFL_not_a_number(const string& path, const string& acf)
{
	AFL_tell("I have found a NAN value for this aifoil:", path, acf, path_for_user(path), "It is corrupt!",
	         "Throw it away or fix it in Wingshaper!");
	return AFL_DAMAGED;
}

// The marker number: one whitespace-separated whole number; 0 when missing or not a number.
static int AFL_int(int* dst)
{
	string tok;
	if (!(inf[inf_use] >> tok)) return 0;
	char* end = nullptr;
	const long v = std::strtol(tok.c_str(), &end, 10);
	if (end == tok.c_str() || *end != 0 || v < -2147483647L || v > 2147483647L) return 0;
	*dst = (int)v;
	return 1;
}

// Skips the rest of the current line (LF, CR or CRLF); 0 when the file ends before it.
static int AFL_skip_line()
{
	std::ifstream& in = inf[inf_use];
	int c;
	while ((c = in.get()) != EOF) {
		if (c == '\n') return 1;
		if (c == '\r') {
			if (in.peek() == '\n') in.get();
			return 1;
		}
	}
	return 0;
}

// Reads the body of an opened file of the given version into slot [i][j] of f; acf is the
// aircraft file it is read for, empty for a file opened on its own.
static int AFL_read_body(airfoil_struct* f, int i, int j, int version, const string& path,
                         const string& acf)
{
	afl_bad_number = 0;
	int code = 0;
	if (!AFL_int(&code)) return AFL_damaged(path, acf);
	if (code != AFL_CODE) {
		AFL_tell("This does not appear to be a valid Airfoil for Wingshaper!", path, acf, "", "file:",
		         path_for_user(path));
		return AFL_DAMAGED;
	}
	if (!AFL_skip_line()) return AFL_damaged(path, acf);

	if (!AFL_read_params(f, i, j, version)) return AFL_damaged(path, acf);
	// The rest of the parameter line. A version-363 file may end right after its last number
	// without a line end; anything that must follow is checked by its own read below.
	AFL_skip_line();

	if (version == 700 || version == 650 || version == 641) {
		if (!AFL_skip_line()) return AFL_damaged(path, acf);  // "alpha cl cd cm:"
		if (!AFL_read_table(f, i, j)) return AFL_damaged(path, acf);
		if (afl_bad_number) return AFL_not_a_number(path, acf);
		if (version != 700) f->Llinrange = 10.0f;
		return version;
	}

	// 613 and 363 carry no tables; theirs are generated only from numbers that are numbers.
	if (version == 613) {
		if (!AFL_num(&f->mach_div[i])) return AFL_damaged(path, acf);
	} else {
		f->mach_div[i] = 0.75f;
	}
	if (afl_bad_number) return AFL_not_a_number(path, acf);
	f->Llinrange = 10.0f;
	gen_cl_cd_cm(f, i, j);
	return version;
}

static void AFL_close_input()
{
	inf[inf_use].clear();
	inf[inf_use].close();
	inf[inf_use].clear();
}

// Reads the file into slot [i][j]: the version, AFL_NOT_OPENED when no version opens, or
// AFL_DAMAGED after the alert of a damaged file. The record changes only on success. acf is the
// aircraft file the airfoil is read for, empty for a file opened on its own.
static int AFL_read(airfoil_struct* foil, int i, int j, const string& path, const string& acf)
{
	static const int versions[5] = {700, 650, 641, 613, 363};
	int version = 0;
	for (int v : versions)
		if (inf_open(path, AFL_KIND, v, 0)) {
			version = v;
			break;
		}
	if (!version) {
		AFL_close_input();
		return AFL_NOT_OPENED;
	}
	auto copy = std::make_unique<airfoil_struct>(*foil);
	const int result = AFL_read_body(copy.get(), i, j, version, path, acf);
	AFL_close_input();
	if (result > 0) *foil = *copy;
	return result;
}

int IO_afl(int rw, airfoil_struct* foil, int i, int j, string path)
{
	if (!AFL_slot_ok(foil, i, j)) return 0;
	if (rw == 1) return AFL_write(foil, i, j, path);
	if (rw == 0) {
		const int v = AFL_read(foil, i, j, path, "");
		return v > 0 ? v : 0;
	}
	return 0;
}

// ---------------------------------------------------------------- loading a part's slots

// 1 for a bare file name: a name from an aircraft file may not lead out of its folder.
static int AFL_bare_name(const string& name)
{
	if (name.empty() || name == "." || name == "..") return 0;
	return name.find_first_of(":/\\") == string::npos ? 1 : 0;
}

// Checks slot [i][j] after a load from path for the aircraft file acf; the not-a-number check
// comes first. 0 when it was told.
static int AFL_check_slot(const airfoil_struct* foil, const string& path, const string& acf, int i, int j)
{
	int is_nan = 0, is_neg = 0;
	for (int k = 0; k < AFL_TAB; k++) {
		if (check_nan(foil->cl[i][j][k]) || check_nan(foil->cd[i][j][k]) ||
		    check_nan(foil->cm[i][j][k]))
			is_nan = 1;
		if (foil->cd[i][j][k] < 0.0f) is_neg = 1;
	}
	if (is_nan) AFL_not_a_number(path, acf);
	else if (is_neg)
		AFL_tell("I have found a NEGATIVE DRAG for this aifoil:", path, acf, path_for_user(path),
		         "It is corrupt!", "Throw it away or fix it in Wingshaper!");
	return !is_nan && !is_neg;
}

int AFL_load_slot(airfoil_struct* foil, const string& name, const string& acf_file_path,
                  const string& acf_name, const string& part_name, int i, int j, int reading_aircraft)
{
	if (!AFL_slot_ok(foil, i, j)) return 1;
	const string default_path = afl_path + name;
	const size_t keep = acf_file_path.size() > acf_name.size() ? acf_file_path.size() - acf_name.size() : 0;
	const string own_path = acf_file_path.substr(0, keep) + "airfoils:" + name;

	// Read for the aircraft, the notices name the aircraft's file (one without a path by its
	// name); an airfoil chosen for the open aircraft is told on its own.
	string acf;
	if (reading_aircraft) acf = !acf_file_path.empty() ? acf_file_path : !acf_name.empty() ? acf_name : "?";
	int result = AFL_NOT_OPENED;
	string read_path;
	if (AFL_bare_name(name)) {
		for (const string& path : {own_path, default_path}) {
			read_path = path;
			result = AFL_read(foil, i, j, path, acf);
			if (result != AFL_NOT_OPENED) break;
			// A file that is there but opens as no version (other bytes in front, random bytes, a
			// version no reader takes) is damaged: another file of its name must not stand in.
			if (SYS_PathKind(SYS_ResolvePath(path)) == 1) {
				AFL_tell("I could not open this airfoil!", path, acf, path_for_user(path),
				         "It is damaged, or of a version I cannot read.", "");
				result = AFL_DAMAGED;
				break;
			}
		}
	}
	// Told; the slot is as it was. Every program refuses the aircraft.
	if (result == AFL_DAMAGED) return 0;
	if (result == AFL_NOT_OPENED) {
		if (app_kind != APP_VOLARIN) return 1;  // the editors go on; the slot keeps what it held
		// A notice: the simulator refuses the aircraft and keeps the one it flew.
		MACIBM_alert(0, "An airfoil file could not be found! The airfoil paths I checked are:",
		             own_path, default_path, acf_name + " " + part_name, 16);
		return 0;
	}
	return AFL_check_slot(foil, read_path, acf, i, j);
}

// A fixed text field of the aircraft record, up to its terminating zero or its end.
static string AFL_field(const char* s, size_t len) { return string(s, strnlen(s, len)); }

int load_foil_for_part(string name, int p, int part, int i, int j, int reading_aircraft)
{
	if (p < 0 || p >= ACF_MAX || part < 0 || part >= 44) return 1;
	veh_struct& v = veh[p];
	const int text = 820 + part;
	const string part_name = text < STL_TEXT_MAX ? stl.text[text] : string();
	return AFL_load_slot(&v.afl[part], name, AFL_field(v.path, sizeof v.path),
	              AFL_field(v.name, sizeof v.name), part_name, i, j, reading_aircraft);
}
