// The data references' registration and accessors. A plug-in's reads and writes land in the
// live global records; every write that would later index a table or bound a loop is held to
// the limits the file readers use, and a refused write is logged once per reference.
#include "host/VLDataRefs.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "shell/hl_shell.h"

// Hands the catalogue tables to the plug-in manager and then serves the reads and writes that come
// back. RegisterDataAccessors pairs each table row with accessors for its type and passes the
// row's address, or for computed references a numeric code, as the context the accessors later
// decode. Table accessors carry values as double through shared helpers that find the element,
// check limits and convert to the field's type. Computed accessors switch on the code and
// translate between public and internal units, numbering or modes. No copy of the values is kept
// here, so a read shows what the records hold at that moment.
int gPropFontsSDK = 0;
int weapon_count = 25;

namespace {

// ---------------------------------------------------------------- write limits

struct vl_limit {
	// Compared by text in limits_of, so it must match the catalogue name exactly, index suffix
	// included, as in cloud_type[0].
	const char* name;
	// Both ends are allowed values: a 0 to 8 row accepts 0 and 8 and refuses 9.
	double lo, hi;
};

// References whose value later indexes a table or bounds a loop, with the readers' limits.
const vl_limit kLimits[] = {
    {"sim/aircraft/engine/acf_num_engines", 0, 8},
    {"sim/aircraft/overflow/acf_num_tanks", 0, 3},
    {"sim/aircraft/overflow/acf_num_thrustpoints", 0, 8},
    {"sim/aircraft/controls/acf_flap_detents", 0, 7},
    {"sim/aircraft/parts/acf_els", 0, 10},
    {"sim/graphics/settings/draw_aircrafts", 1, ACF_MAX},
    {"sim/graphics/settings/autogen_distance", 0, 20},
    {"sim/graphics/view/number_elumens_projections", 0, 9},
    {"sim/cockpit/switches/DME_radio_selector", 0, 2},
    {"sim/cockpit/switches/DME_distance_or_time", 0, 1},
    {"sim/cockpit/switches/EFIS_map_range_selector", 0, 6},
    {"sim/cockpit/radios/transponder_mode", 0, 4},
    {"sim/cockpit/gps/destination_type", 0, 11},
    {"sim/cockpit/weapons/plane_target_index", 0, ACF_MAX - 1},
    {"sim/cockpit/engine/fuel_tank_selector", 0, 4},
    {"sim/cockpit/engine/fuel_tank_transfer", 0, 2},
    {"sim/weather/wave_dir", 0, 360},
    {"sim/weather/meteorite_density", 0, 4},
    {"sim/weather/runway_friction", 0, 2},
    {"sim/operation/failures/failures", 0, 6},
    {"sim/weather/cloud_type[0]", 0, 5},
    {"sim/weather/cloud_type[1]", 0, 5},
    {"sim/graphics/view/view_type", 1000, 1599},
    // The aircraft's place and motion: a position off the earth ends the flight, and a speed
    // that carries it off within a frame does the same.
    {"sim/flightmodel/position/latitude", -90, 90},
    {"sim/flightmodel/position/longitude", -180, 180},
    {"sim/flightmodel/position/elevation", -2e4, 1e6},
    {"sim/flightmodel/position/lat_ref", -90, 89},
    {"sim/flightmodel/position/lon_ref", -180, 179},
    {"sim/flightmodel/position/local_x", -1e6, 1e6},
    {"sim/flightmodel/position/local_y", -2e4, 1e6},
    {"sim/flightmodel/position/local_z", -1e6, 1e6},
    {"sim/flightmodel/position/local_vx", -1e4, 1e4},
    {"sim/flightmodel/position/local_vy", -1e4, 1e4},
    {"sim/flightmodel/position/local_vz", -1e4, 1e4},
};
// Every other number written to a float or double field: a write that is not finite, or so
// large that the flight's sums overflow (beyond a billion, no value of the records reaches
// that), is refused.
const double kFloatLimit = 1e9;
// Counted from the table itself, so a new row in kLimits is picked up without another edit.
constexpr int kLimitCount = sizeof(kLimits) / sizeof(kLimits[0]);
const char kFailurePrefix[] = "sim/operation/failures/rel_";

// One log line per reference: the names already logged, kept by address (the names are
// constant data), at most as many as the catalogue has rows.
const char* logged[2048];
// Number of filled slots in logged; slots from here on are not looked at.
int logged_count = 0;

// Searches the names already logged and writes a line only for a new one. The limits appear only
// in the text; the caller has already decided to refuse.
void log_refused(const char* name, double v, double lo, double hi)
{
	// Compares addresses, not text, so a caller must pass the same constant string each time; a
	// name built in a temporary buffer would break the once-per-reference rule.
	for (int i = 0; i < logged_count; i++)
		if (logged[i] == name) return;
	// The bound guards the array: with all 2048 slots taken the name is not stored, but the line
	// below is still written.
	if (logged_count < (int)(sizeof(logged) / sizeof(logged[0]))) logged[logged_count++] = name;
	xer << "A plug-in's write to " << name << " was refused: " << v << " is outside " << lo
	    << " to " << hi << std::endl;
}

// The limits of a reference: 1 and lo, hi when its writes are held.
int limits_of(const char* name, double* lo, double* hi)
{
	// A row without a name has no limits of its own; the caller treats 0 as "not held".
	if (!name) return 0;
	// The exact names are tried before the failure prefix, so a row in kLimits can give a single
	// rel_ reference its own range.
	for (int i = 0; i < kLimitCount; i++)
		if (std::strcmp(kLimits[i].name, name) == 0) {
			*lo = kLimits[i].lo, *hi = kLimits[i].hi;
			return 1;
		}
	// The size less one leaves out the closing zero, so that only the prefix is compared and every
	// name beginning with it gets the range 0 to 6.
	if (std::strncmp(name, kFailurePrefix, sizeof(kFailurePrefix) - 1) == 0) {
		*lo = 0, *hi = 6;
		return 1;
	}
	// Leaves lo and hi unset, so callers may read them only after an answer of 1.
	return 0;
}

// 1 when the value may be written to the reference; logs the refusal once otherwise.
int write_allowed(const char* name, double v)
{
	double lo, hi;
	// A reference without a row passes here whatever the value, even NaN; the float limit and the
	// type's range are tested later, in store_checked.
	if (!limits_of(name, &lo, &hi)) return 1;
	// Both ends are inclusive. For acf_flap_detents, 7 is written and 7.5 or 8 is refused.
	if (std::isfinite(v) && v >= lo && v <= hi) return 1;
	log_refused(name, v, lo, hi);
	return 0;
}

// ---------------------------------------------------------------- element conversion

double load(const void* p, VLFieldType t)
{
	// Double holds every 32-bit int, float and signed byte exactly, so a single return type serves
	// all the fields without loss. An unknown type reads 0.
	switch (t) {
	case VLF_I32: return *static_cast<const int32_t*>(p);
	case VLF_F32: return *static_cast<const float*>(p);
	case VLF_F64: return *static_cast<const double*>(p);
	case VLF_I8: return *static_cast<const signed char*>(p);
	default: return 0;
	}
}

// An int from a field value: toward zero, held within int; NaN reads 0.
int to_int(double v)
{
	if (std::isnan(v)) return 0;
	// The range is tested before the cast because converting an out-of-range double to int is
	// undefined in C++. 3e9 gives 2147483647, and -2.7 reaches the cast and gives -2.
	if (v >= 2147483647.0) return std::numeric_limits<int>::max();
	if (v <= -2147483648.0) return std::numeric_limits<int>::min();
	return (int)v;
}

// Stores v into a field element; int fields refuse values that are not whole numbers in
// their range (NaN, infinities, too large). Answers 1 when stored.
int store(void* p, VLFieldType t, double v)
{
	switch (t) {
	case VLF_I32:
		// Written as a negated range so that NaN, which fails every comparison, is refused too.
		// The upper end is exclusive at 2147483648, so 2147483647.5 still fits and loses its
		// fraction in the cast.
		if (!(v >= -2147483648.0 && v < 2147483648.0)) return 0;
		*static_cast<int32_t*>(p) = (int32_t)v;
		return 1;
	case VLF_F32:
		// A double beyond float's range has no defined conversion, so it is turned away before the
		// cast; NaN fails the test as well.
		if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return 0;
		*static_cast<float*>(p) = (float)v;
		return 1;
	case VLF_F64:
		if (!std::isfinite(v)) return 0;
		*static_cast<double*>(p) = v;
		return 1;
	case VLF_I8:
		// The fraction is dropped after the test: 127.9 is stored as 127, while 128 is refused.
		if (!(v >= -128.0 && v < 128.0)) return 0;
		*static_cast<signed char*>(p) = (signed char)v;
		return 1;
	default: return 0;
	}
}

// Bytes from one element to the next in a plain array row. It must agree with the widths load and
// store use, or element would step into the middle of a neighbour.
int elem_size(VLFieldType t)
{
	switch (t) {
	case VLF_I32: return 4;
	case VLF_F32: return 4;
	case VLF_F64: return 8;
	case VLF_I8: return 1;
	default: return 0;
	}
}

// The one gate for table-driven writes, scalar and array alike. It tests the reference's own
// limits, then the general float limit, then what the field's type can hold; the first failure
// logs and leaves the field as it was.
void store_checked(const char* name, void* p, VLFieldType t, double v)
{
	if (!write_allowed(name, v)) return;
	// Applies to float fields with their own row in kLimits as well, and the negated comparison
	// catches NaN. Int fields skip it, since values such as 2000000000 are valid there.
	if ((t == VLF_F32 || t == VLF_F64) && !(std::fabs(v) <= kFloatLimit)) {
		log_refused(name, v, -kFloatLimit, kFloatLimit);
		return;
	}
	// For an int field this is where a value too large for the type is caught, and the log then
	// names the type's range instead of a limit from the table.
	if (!store(p, t, v)) {
		double lo = t == VLF_I8 ? -128 : -2147483648.0, hi = t == VLF_I8 ? 127 : 2147483647.0;
		if (t == VLF_F32) lo = -std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::max();
		if (t == VLF_F64) lo = -std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::max();
		log_refused(name, v, lo, hi);
	}
}

// ---------------------------------------------------------------- scalars

const VLDataItem* scalar(void* row) { return static_cast<const VLDataItem*>(row); }

// Shared by the int, float and double getters, which convert the double to their own type. A null
// row or a row without memory reads 0.
double scalar_get(void* row)
{
	const VLDataItem* r = scalar(row);
	if (!r || !r->data) return 0;
	return load(r->data, r->type);
}

// Read-only rows are registered with a setter like the others, so this is where their writes are
// dropped, without a log line.
void scalar_set(void* row, double v)
{
	const VLDataItem* r = scalar(row);
	if (!r || !r->data || r->readonly) return;
	store_checked(r->name, r->data, r->type, v);
}

// ---------------------------------------------------------------- arrays

// The element range of a transfer: n elements from first, or 0 when nothing transfers.
long long span(long long count, long long first, long long max)
{
	// A negative start, a start at or past the end, or a count of zero or less transfers nothing,
	// so callers need no test of their own.
	if (first < 0 || first >= count || max <= 0) return 0;
	// Compares with count - first instead of adding first and max, which keeps the sum from
	// overflowing. With 8 elements, first 6 and max 10, the answer is 2.
	return max < count - first ? max : count - first;
}

// The address of element i of an array row, or null where it has no memory (airfoil
// elements past the 44 records, address rows).
void* element(const VLArrayDataItem* r, long long i)
{
	if (!r->data) return nullptr;
	switch (r->kind) {
	// The row's data is a table of pointers here, one for each element, so the elements may lie
	// anywhere in memory.
	case VLA_GATHER: return static_cast<int* const*>(r->data)[i];
	case VLA_AIRFOIL: {
		if (r->sub <= 0) return nullptr;
		// Splits a flat index into a record and an entry within it. With sub 10, element 23 is
		// entry 3 of record 2: two whole airfoil_struct strides from the start, then 12 bytes, as
		// entries are four bytes wide.
		long long rec = i / r->sub, entry = i % r->sub;
		if (rec >= 44) return nullptr;
		return static_cast<char*>(r->data) + rec * (long long)sizeof(airfoil_struct) + entry * 4;
	}
	case VLA_ADDRESS: return nullptr;
	default: return static_cast<char*>(r->data) + i * elem_size(r->type);
	}
}

// Copies up to max elements from first and answers how many. One body serves float, int and byte
// buffers; the destination type selects the conversion at compile time.
template <class T> int array_get(void* row, T* dst, long long first, long long max)
{
	const VLArrayDataItem* r = static_cast<const VLArrayDataItem*>(row);
	if (!r) return 0;
	// A null buffer is a question about size: it answers the full element count, whatever first
	// and max say.
	if (!dst) return r->count;
	long long n = span(r->count, first, max);
	for (long long k = 0; k < n; k++) {
		void* p = element(r, first + k);
		// An element without memory reads 0 but still counts in the answer, so positions in the
		// buffer stay aligned with the array.
		double v = p ? load(p, r->type) : 0;
		if constexpr (std::is_same_v<T, float>) dst[k] = (float)v;
		else if constexpr (std::is_same_v<T, int>) dst[k] = to_int(v);
		else dst[k] = (unsigned char)to_int(v);
	}
	return (int)n;
}

// Re-terminates every text of sub bytes that the elements first to first + n - 1 touched.
void reterminate(const VLArrayDataItem* r, long long first, long long n)
{
	if (r->kind != VLA_TEXT || r->sub <= 0 || n <= 0) return;
	// Counts texts, not bytes. With sub 40, a write of 10 bytes from 35 touches bytes 35 to 44, so
	// texts 0 and 1 get a zero at bytes 39 and 79.
	for (long long t = first / r->sub; t <= (first + n - 1) / r->sub; t++) {
		long long last = (t + 1) * r->sub - 1;
		// A last text cut short by the end of the array has no closing byte inside it and is left
		// alone.
		if (last < r->count) static_cast<char*>(r->data)[last] = 0;
	}
}

// Each element is checked by itself: a refused one keeps its old value and the rest of the
// transfer goes on. Anything past the end of the array is dropped.
template <class T> void array_set(void* row, const T* src, long long first, long long count)
{
	const VLArrayDataItem* r = static_cast<const VLArrayDataItem*>(row);
	if (!r || !src) return;
	long long n = span(r->count, first, count);
	for (long long k = 0; k < n; k++) {
		void* p = element(r, first + k);
		// Elements without memory are passed over without a log line; the source index still
		// advances, so later values land in their own places.
		if (!p) continue;
		// A byte is the field's own byte for one-byte fields, else a value 0 to 255.
		double v = std::is_same_v<T, unsigned char> && r->type == VLF_I8 ? (double)(signed char)src[k]
		                                                                   : (double)src[k];
		store_checked(r->name, p, r->type, v);
	}
	// Has to follow the loop, since the bytes just copied may have overwritten a text's closing
	// zero.
	reterminate(r, first, n);
}

// Reads one field out of a series of equal records. The row's delta is the distance in bytes
// between records, so with delta 200 element 3 lies 600 bytes after the first. Size queries and
// clipping work as in array_get.
template <class T> int offset_get(void* row, T* dst, long long first, long long max)
{
	const VLOffsetArrayDataItem* r = static_cast<const VLOffsetArrayDataItem*>(row);
	if (!r) return 0;
	if (!dst) return r->count;
	long long n = span(r->count, first, max);
	for (long long k = 0; k < n; k++) {
		double v = load(static_cast<char*>(r->data) + (first + k) * r->delta, r->type);
		if constexpr (std::is_same_v<T, float>) dst[k] = (float)v;
		else dst[k] = to_int(v);
	}
	return (int)n;
}

// Writes through the same stride as offset_get, with store_checked applied to each element;
// refused elements do not stop the others.
template <class T> void offset_set(void* row, const T* src, long long first, long long count)
{
	const VLOffsetArrayDataItem* r = static_cast<const VLOffsetArrayDataItem*>(row);
	if (!r || !src) return;
	long long n = span(r->count, first, count);
	for (long long k = 0; k < n; k++)
		store_checked(r->name, static_cast<char*>(r->data) + (first + k) * r->delta, r->type,
		              (double)src[k]);
}

// ---------------------------------------------------------------- computed references

long code_of(void* ctx) { return (long)(intptr_t)ctx; }

// Pairs of public and internal view numbers. Public 1001 and 1002 share internal 1503, so a write
// of 1002 reads back as 1001, the first match. The order of those two rows therefore matters.
const int kViewMapping[21][2] = {
    {1000, 1500}, {1001, 1503}, {1002, 1503}, {1004, 1505}, {1005, 1506}, {1006, 1507},
    {1007, 1508}, {1008, 1509}, {1009, 1510}, {1010, 1511}, {1011, 1512}, {1012, 1513},
    {1014, 1515}, {1015, 1516}, {1017, 1518}, {1018, 1519}, {1019, 1520}, {1020, 1521},
    {1021, 1522}, {1023, 1524}, {1024, 1525}};
// The same layout for cloud types. Public 2, 3 and 4 each move up by one and 5 becomes 2, so every
// type from 0 to 5 survives a write and a read.
const int kCloudMapping[6][2] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 2}};

// Looks up the second column and answers the first. A number not in the table comes back
// unchanged, so a reader may see an internal value as it is.
template <int N> int to_public(const int (&map)[N][2], int internal)
{
	for (int i = 0; i < N; i++)
		if (map[i][1] == internal) return map[i][0];
	return internal;
}
// The reverse lookup. Unknown numbers also pass through unchanged, so callers must check the
// result against limits before storing it.
template <int N> int to_internal(const int (&map)[N][2], int pub)
{
	for (int i = 0; i < N; i++)
		if (map[i][0] == pub) return map[i][1];
	return pub;
}

// Ties one bit of the public autopilot state to a mode field. The bit reads as set while the field
// equals value, and several rows may share a field, of which at most one can then match. Writing
// the bit presses the key at index command.
struct ap_bit {
	int bit;
	int* field;
	int value;
	int command;  // -1: no key
};
// Each bit is a distinct power of two, which lets the getter combine them and the setter test them
// one by one. With mode_hdng 12 and mode_alt_ 14, and no other row matching, the state reads 4 +
// 16 = 20.
const ap_bit kAutopilotBits[] = {
    {1, &nav.mode_thro, 10, 10},   {2, &nav.mode_hdng, 11, 11},   {4, &nav.mode_hdng, 12, 12},
    {8, &nav.mode_alt_, 13, 13},   {16, &nav.mode_alt_, 14, 14},  {32, &nav.mode_alt_, 15, 15},
    {64, &nav.mode_alt_, 16, 16},  {128, &nav.mode_alt_, 17, 17}, {256, &nav.mode_hnav, 18, 18},
    {512, &nav.mode_hnav, 19, -1}, {1024, &nav.mode_vnav, 20, 20}, {2048, &nav.mode_vnav, 21, -1}};

// Sends the key assigned to a command through the application's key handler, so the mode change
// runs the code a key press would. Out-of-range commands, including -1, do nothing.
void press_command(int command)
{
	if (command < 0 || command >= (int)sizeof(mnw.key)) return;
	APPLICATION_handlekey(0, (unsigned char)mnw.key[command]);
}

// Address of engine e's reading on the user's record flt[0], or null for a code that is not an
// engine array. Callers pass e from 0 to 7 and use the null answer at e 0 to recognise foreign
// codes.
float* engine_value(long code, int e)
{
	switch (code) {
	case 9: return &flt[0].ENGN_EGT[e];
	case 10: return &flt[0].ENGN_ITT[e];
	case 11: return &flt[0].ENGN_CHT[e];
	case 12: return &flt[0].ENGN_OILP[e];
	case 13: return &flt[0].ENGN_OILT[e];
	default: return nullptr;
	}
}

// The full-scale value that goes with each engine_value code. The two switches must list the same
// codes, because the array accessors divide and multiply by this.
float engine_max(long code)
{
	switch (code) {
	case 9: return veh[0].max_EGT;
	case 10: return veh[0].max_ITT;
	case 11: return veh[0].max_CHT;
	case 12: return veh[0].max_OILP;
	case 13: return veh[0].max_OILT;
	default: return 0;
	}
}

// 1 when a computed reference may take v: finite and within the float limit; logs the
// refusal once under the reference's name otherwise.
int custom_write_allowed(long code, double v)
{
	// The absolute value of NaN fails this comparison too, so no separate test is needed. Only a
	// refusal pays for the name search below.
	if (std::fabs(v) <= kFloatLimit) return 1;
	const char* name = "a computed reference";
	// The context holds only a code, so the name for the log has to be found again in the tables.
	// Both tables end with a row whose name is null.
	for (const VLCustomDataItem* r = gCustomFloatItems; r->name; r++)
		if (r->data == code) name = r->name;
	for (const VLCustomArrayDataItem* r = gCustomFloatArrayItems; r->name; r++)
		if (r->data == code) name = r->name;
	log_refused(name, v, -kFloatLimit, kFloatLimit);
	return 0;
}

// Address of the OBS setting behind a code, or null for other codes. Codes 3, 4, 6 and 7 map to
// elements 0 to 3; 5 belongs to an int reference, hence the gap.
float* obs_of(long code)
{
	switch (code) {
	case 3: return &nav.OBS_mag[0];
	case 4: return &nav.OBS_mag[1];
	case 6: return &nav.OBS_mag[2];
	case 7: return &nav.OBS_mag[3];
	default: return nullptr;
	}
}

}  // namespace

// ---------------------------------------------------------------- registration

static int registered_count;

// Walks the tables one after another, each up to its null-named end row, and registers the rows
// with the accessors for their kind. The count starts again at each call, and a null function
// leaves it at 0.
void RegisterDataAccessors(VLHMRegisterDataAccessor_f reg)
{
	registered_count = 0;
	if (!reg) return;
	auto each = [&](const char* name, int kinds, VLHMGetInt_f gi, VLHMSetInt_f si,
	                VLHMGetFloat_f gf, VLHMSetFloat_f sf, VLHMGetDouble_f gd, VLHMSetDouble_f sd,
	                VLHMGetIntArray_f gvi, VLHMSetIntArray_f svi, VLHMGetFloatArray_f gvf,
	                VLHMSetFloatArray_f svf, VLHMGetData_f gb, VLHMSetData_f sb, void* ctx) {
		// The accessors cast this context back to a row or a code, so it must be paired with the
		// right ones: a code passed to a table accessor would be used as an address. Rows must
		// stay in place as long as the references are registered.
		reg(name, kinds, 1, gi, si, gf, sf, gd, sd, gvi, svi, gvf, svf, gb, sb, ctx, ctx);
		registered_count++;
	};
	for (const VLDataItem* r = gIntItems; r->name; r++)
		each(r->name, VLHM_TYPE_INT, VLGetIntData, VLSetIntData, nullptr, nullptr, nullptr, nullptr,
		     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, (void*)r);
	for (const VLDataItem* r = gFloatItems; r->name; r++)
		each(r->name, VLHM_TYPE_FLOAT, nullptr, nullptr, VLGetFloatData, VLSetFloatData, nullptr,
		     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, (void*)r);
	// Double rows are offered as float too, so a plug-in that knows only floats can still use
	// them, with float's precision.
	for (const VLDataItem* r = gDoubleItems; r->name; r++)
		each(r->name, VLHM_TYPE_FLOAT | VLHM_TYPE_DOUBLE, nullptr, nullptr, VLGetDoubleDataAsFloat,
		     VLSetDoubleDataAsFloat, VLGetDoubleData, VLSetDoubleData, nullptr, nullptr, nullptr,
		     nullptr, nullptr, nullptr, (void*)r);
	for (const VLArrayDataItem* r = gFloatArrayItems; r->name; r++)
		each(r->name, VLHM_TYPE_FLOAT_ARRAY, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
		     nullptr, nullptr, VLGetFloatArrayData, VLSetFloatArrayData, nullptr, nullptr, (void*)r);
	for (const VLArrayDataItem* r = gIntArrayItems; r->name; r++)
		each(r->name, VLHM_TYPE_INT_ARRAY, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
		     VLGetIntArrayData, VLSetIntArrayData, nullptr, nullptr, nullptr, nullptr, (void*)r);
	for (const VLArrayDataItem* r = gByteArrayItems; r->name; r++)
		each(r->name, VLHM_TYPE_DATA, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
		     nullptr, nullptr, nullptr, VLGetByteArrayData, VLSetByteArrayData, (void*)r);
	for (const VLOffsetArrayDataItem* r = gOffsetFloatItems; r->name; r++)
		each(r->name, VLHM_TYPE_FLOAT_ARRAY, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
		     nullptr, nullptr, VLGetFloatOffsetArrayData, VLSetFloatOffsetArrayData, nullptr,
		     nullptr, (void*)r);
	for (const VLOffsetArrayDataItem* r = gOffsetIntItems; r->name; r++)
		each(r->name, VLHM_TYPE_INT_ARRAY, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
		     VLGetIntOffsetArrayData, VLSetIntOffsetArrayData, nullptr, nullptr, nullptr, nullptr,
		     (void*)r);
	// From here on the context is the row's code cast to a pointer, not an address; code_of turns
	// it back.
	for (const VLCustomDataItem* r = gCustomIntItems; r->name; r++)
		each(r->name, VLHM_TYPE_INT, VLGetIntDataCustom, VLSetIntDataCustom, nullptr, nullptr,
		     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
		     (void*)(intptr_t)r->data);
	for (const VLCustomDataItem* r = gCustomFloatItems; r->name; r++)
		each(r->name, VLHM_TYPE_FLOAT, nullptr, nullptr, VLGetFloatDataCustom, VLSetFloatDataCustom,
		     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
		     (void*)(intptr_t)r->data);
	for (const VLCustomDataItem* r = gCustomDoubleItems; r->name; r++)
		each(r->name, VLHM_TYPE_FLOAT | VLHM_TYPE_DOUBLE, nullptr, nullptr, VLGetFloatDataCustom,
		     VLSetFloatDataCustom, VLGetDoubleDataCustom, VLSetDoubleDataCustom, nullptr, nullptr,
		     nullptr, nullptr, nullptr, nullptr, (void*)(intptr_t)r->data);
	for (const VLCustomArrayDataItem* r = gCustomFloatArrayItems; r->name; r++)
		each(r->name, VLHM_TYPE_FLOAT_ARRAY, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
		     nullptr, nullptr, VLGetFloatArrayDataCustom, VLSetFloatArrayDataCustom, nullptr,
		     nullptr, (void*)(intptr_t)r->data);
}

// References registered by the latest RegisterDataAccessors call.
int VLDataRefs_count() { return registered_count; }

// ---------------------------------------------------------------- scalar accessors

int VLGetIntData(void* row) noexcept { return to_int(scalar_get(row)); }
void VLSetIntData(void* row, int v) noexcept { scalar_set(row, v); }
float VLGetFloatData(void* row) noexcept { return (float)scalar_get(row); }
void VLSetFloatData(void* row, float v) noexcept { scalar_set(row, v); }
double VLGetDoubleData(void* row) noexcept { return scalar_get(row); }
void VLSetDoubleData(void* row, double v) noexcept { scalar_set(row, v); }
// The float view of a double row: the same field as VLGetDoubleData, rounded to float.
float VLGetDoubleDataAsFloat(void* row) noexcept { return (float)scalar_get(row); }
void VLSetDoubleDataAsFloat(void* row, float v) noexcept { scalar_set(row, v); }

// ---------------------------------------------------------------- array accessors

int VLGetIntArrayData(void* row, int* dst, int first, int max) noexcept
{
	return array_get(row, dst, first, max);
}
void VLSetIntArrayData(void* row, int* src, int first, int count) noexcept
{
	array_set(row, src, first, count);
}
int VLGetFloatArrayData(void* row, float* dst, int first, int max) noexcept
{
	return array_get(row, dst, first, max);
}
void VLSetFloatArrayData(void* row, float* src, int first, int count) noexcept
{
	array_set(row, src, first, count);
}
int VLGetByteArrayData(void* row, void* dst, int first, int max) noexcept
{
	return array_get(row, static_cast<unsigned char*>(dst), first, max);
}
// The cast to unsigned char selects the byte handling in array_set: for a one-byte field, 200 is
// taken as the bit pattern of -56, so raw bytes go in unchanged.
void VLSetByteArrayData(void* row, void* src, int first, int count) noexcept
{
	array_set(row, static_cast<const unsigned char*>(src), first, count);
}
int VLGetIntOffsetArrayData(void* row, int* dst, int first, int max) noexcept
{
	return offset_get(row, dst, first, max);
}
void VLSetIntOffsetArrayData(void* row, int* src, int first, int count) noexcept
{
	offset_set(row, src, first, count);
}
int VLGetFloatOffsetArrayData(void* row, float* dst, int first, int max) noexcept
{
	return offset_get(row, dst, first, max);
}
void VLSetFloatOffsetArrayData(void* row, float* src, int first, int count) noexcept
{
	offset_set(row, src, first, count);
}

// ---------------------------------------------------------------- computed accessors

int VLGetIntDataCustom(void* ctx) noexcept
{
	long code = code_of(ctx);
	switch (code) {
	case 2: {
		int sum = 0;
		// Builds the state from the mode fields on each read, so it also shows changes made from
		// elsewhere, including bits 512 and 2048, which have no key.
		for (const ap_bit& b : kAutopilotBits)
			if (*b.field == b.value) sum |= b.bit;
		return sum;
	}
	case 5: return stg.tran_alpha > 0.3f ? 1 : 0;
	// The public sense is the opposite of the field's: it reads 1 when the field is 0. The setter
	// inverts in the same way, so a written 0 reads back as 0.
	case 8: return nav.map_mode_is_HSI == 0 ? 1 : 0;
	case 17: return to_public(kViewMapping, ren.view_type_act);
	case 18: return to_public(kCloudMapping, atm.cld_type[0]);
	case 19: return to_public(kCloudMapping, atm.cld_type[1]);
	default:
		// Codes 1000001 to 1000009 stand for flt[1] to flt[9]; the user's record flt[0] is not
		// reachable this way.
		if (code >= 1000001 && code <= 1000009)
			return flt[code - 1000000].update_type == 3 ? 1 : 0;
		return 0;
	}
}

void VLSetIntDataCustom(void* ctx, int v) noexcept
{
	long code = code_of(ctx);
	switch (code) {
	case 2:
		// Zero has no bits to walk, so it is given a key of its own, command 9.
		if (v == 0) {
			press_command(9);
			return;
		}
		// Presses one key per set bit, in table order, and never writes the mode fields directly.
		// Clear bits press nothing, so leaving a bit out does not switch its mode off.
		for (const ap_bit& b : kAutopilotBits)
			if ((v & b.bit) && b.command >= 0) press_command(b.command);
		return;
	case 8: nav.map_mode_is_HSI = v == 0 ? 1 : 0; return;
	case 17: {
		// Translated before the check, because the limits apply to the internal number that is
		// stored. Public 1000 becomes 1500 and passes; 3000 is not in the table, stays 3000 and is
		// refused.
		int t = to_internal(kViewMapping, v);
		if (write_allowed("sim/graphics/view/view_type", t)) ren.view_type_act = t;
		return;
	}
	case 18:
	case 19: {
		int t = to_internal(kCloudMapping, v);
		const char* name = code == 18 ? "sim/weather/cloud_type[0]" : "sim/weather/cloud_type[1]";
		// Codes 18 and 19 select layers 0 and 1, and each has its own name so that a refusal on
		// one does not silence the log for the other.
		if (write_allowed(name, t)) atm.cld_type[code - 18] = t;
		return;
	}
	default:
		if (code >= 1000001 && code <= 1000009) flt[code - 1000000].update_type = v ? 3 : 1;
	}
}

float VLGetFloatDataCustom(void* ctx) noexcept
{
	long code = code_of(ctx);
	// Stored headings are magnetic and the public ones have the variation taken off: with 100
	// stored and mag_var 10, the reference reads 90. The setter adds it back.
	if (float* obs = obs_of(code)) return *obs - env.mag_var;
	switch (code) {
	case 1: return nav.hdg_hold_mag - env.mag_var;
	// Answers engine 0 alone, though a write goes to all the engines.
	case 14: return flt[0].CONT_thro_use[0];
	case 15: return flt[0].vvi_ind_fpm * con.fpmtomsc;
	case 16: {
		int s = OGL_view_slot();
		return std::fabs(mnw.look_up_UP[s] - mnw.look_up_DN[s]) - mnw.look_up;
	}
	case 20: return con.sl_P_pas * con.pasto_hg;
	case 21: return con.lcl_P_pas * con.pasto_hg;
	case 22:
	case 23:
	case 24: return atm.set_wind_dir_mag[code - 22] - env.mag_var;
	default: return 0.0f;
	}
}

void VLSetFloatDataCustom(void* ctx, float v) noexcept
{
	long code = code_of(ctx);
	// Comes before the switch so that neither NaN nor a huge number reaches any of the fields
	// below, most of which take the value without another test.
	if (!custom_write_allowed(code, v)) return;
	if (float* obs = obs_of(code)) {
		*obs = v + env.mag_var;
		return;
	}
	switch (code) {
	case 1: nav.hdg_hold_mag = v + env.mag_var; return;
	case 14:
		// The value -2 is a signal, not a setting: it clears getting_thro and leaves the throttles
		// as they are. Any other value raises the flag and goes to each engine, at most 8.
		net.getting_thro = v != -2.0f;
		if (v != -2.0f)
			for (int e = 0; e < veh[0].num_engines && e < 8; e++) flt[0].CONT_thro_use[e] = v;
		return;
	case 15: flt[0].vvi_ind_fpm = v * con.msctofpm; return;
	case 16: {
		int s = OGL_view_slot();
		// The getter's formula solved for look_up. With the two edges 100 apart, writing 70 stores
		// 30, and the next read gives 70 again.
		mnw.look_up = std::fabs(mnw.look_up_UP[s] - mnw.look_up_DN[s]) - v;
		return;
	}
	case 20: con.sl_P_pas = v * con.hg_topas; return;
	case 21: con.lcl_P_pas = v * con.hg_topas; return;
	case 22:
	case 23:
	case 24: atm.set_wind_dir_mag[code - 22] = v + env.mag_var; return;
	default: return;
	}
}

double VLGetDoubleDataCustom(void*) noexcept { return 0.0; }
void VLSetDoubleDataCustom(void*, double) noexcept {}

int VLGetFloatArrayDataCustom(void* ctx, float* dst, int first, int max) noexcept
{
	long code = code_of(ctx);
	// Element 0 serves as a test of the code; an unknown code has no elements and answers 0, even
	// to a size query.
	if (!engine_value(code, 0)) return 0;
	if (!dst) return 8;
	long long n = span(8, first, max);
	float m = engine_max(code);
	// Readings go out as a fraction of the aircraft's maximum: 450 against a maximum of 900 reads
	// 0.5.
	for (long long k = 0; k < n; k++) dst[k] = *engine_value(code, int(first + k)) / m;
	return (int)n;
}

void VLSetFloatArrayDataCustom(void* ctx, float* src, int first, int count) noexcept
{
	long code = code_of(ctx);
	if (!src || !engine_value(code, 0)) return;
	long long n = span(8, first, count);
	float m = engine_max(code);
	for (long long k = 0; k < n; k++) {
		float v = src[k] * m;
		// Both factors can be finite while their float product is not, so the product is tested as
		// well. A refused element is skipped and the loop goes on.
		if (custom_write_allowed(code, src[k]) && std::isfinite(v)) *engine_value(code, int(first + k)) = v;
	}
}
