// The data-reference catalogue: twelve constant tables, row for row, each naming the field
// behind a reference. The rows' element types come from the fields' declarations, and the
// checks at the end prove at compile time that every row lies within its field.
#include <cstdint>
#include <type_traits>

#include "framework/hl_types.h"
#include "host/VLDataRefs.h"
#include "host/VLPHost.h"

namespace {

// A false that depends on the template argument. The last branch of vl_type_of tests it with T, so
// the failure is decided only when that branch is instantiated for a real field. A literal false
// in its place could be rejected as soon as the template is parsed, whether or not a row has an
// unsupported type.
template <class> inline constexpr bool vl_no_type = false;

// The reference element type of a field element type; any other type fails to compile.
template <class T> constexpr VLFieldType vl_type_of()
{
	using U = std::remove_cv_t<std::remove_all_extents_t<T>>;
	// U has already lost its array extents and its const, so float, const float and float[73] all
	// end at VLF_F32. The first three tests are exact matches: an unsigned int, a short or a
	// pointer field matches none of them and stops the build instead of being read at the wrong
	// width. The one-byte test takes integral types of size 1, so char, signed char, unsigned char
	// and bool share VLF_I8, while a one-byte enum is not integral and is refused.
	if constexpr (std::is_same_v<U, int32_t>) return VLF_I32;
	else if constexpr (std::is_same_v<U, float>) return VLF_F32;
	else if constexpr (std::is_same_v<U, double>) return VLF_F64;
	else if constexpr (sizeof(U) == 1 && std::is_integral_v<U>) return VLF_I8;
	else static_assert(vl_no_type<T>, "a reference over a field of an unsupported type");
}

// Counts the scalar elements of a field whatever its shape, by dividing its size by the size of
// one innermost element. A plain float gives 4 / 4 = 1; a float[73][10] gives 2920 / 4 = 730.
// vl_flat uses it as the weight of the dimensions left without an index, vl_array_fits as the
// upper limit of a row, and VL_AIRFOIL as the number of entries one record contributes.
template <class F> constexpr long long vl_total()
{
	// The quotient is made signed here because it is multiplied with and compared to signed
	// indices and counts. Left as size_t, it would turn the other operand unsigned, and the -1
	// that vl_flat returns for a bad index would compare as a huge valid position.
	return (long long)(sizeof(F) / sizeof(std::remove_all_extents_t<F>));
}

// The flat element index of F[idx...] (elements of the remaining dimensions counted), or -1
// when an index lies outside its dimension or there are more indices than dimensions.
template <class F> constexpr long long vl_flat(long long acc) { return acc * vl_total<F>(); }
// Folds the indices from left to right: each step multiplies what has been gathered by the size of
// the current dimension and adds the index. For float[73][10] and the indices 4, 7 the steps are 0
// * 73 + 4 = 4, then 4 * 10 + 7 = 47, and the one-argument overload multiplies by 1 and answers
// 47. With the index 4 alone, the one-argument overload is reached with float[10] still open and
// answers 4 * 10 = 40, the start of that row.
template <class F, class... I> constexpr long long vl_flat(long long acc, long long i, I... rest)
{
	// A rank of 0 here means that a scalar has been reached while an index is still waiting, for
	// example 2, 5 given for a float[3]. The test has to come before the extent test below, since
	// a scalar has no extent to compare with.
	if constexpr (std::rank_v<F> == 0) {
		// The marker is returned as it is through the remaining calls: no caller in the recursion
		// does arithmetic on the result, so -1 can't be turned into a plausible position on the
		// way out. Both fit checks then need only test for a value of at least 0.
		return -1;
	} else {
		// Each index is held to its own dimension, not merely to the total. For float[73][10] the
		// indices 0, 12 would flatten to 12, well inside the 730 elements, yet they name an entry
		// that belongs to row 1. Without this test such a slip in a row would pass.
		if (i < 0 || i >= (long long)std::extent_v<F>) return -1;
		// Removing the leftmost extent keeps the type in step with the indices used up:
		// float[73][10] becomes float[10], then float. When rest is empty the call has one
		// argument and picks the other overload, which ends the recursion and weighs in the
		// dimensions that got no index.
		return vl_flat<std::remove_extent_t<F>>(acc * (long long)std::extent_v<F> + i, rest...);
	}
}

// A scalar row names exactly one element of its field.
template <class F, class... I> constexpr bool vl_scalar_fits(I... idx)
{
	// Both halves are needed. vl_flat alone accepts too few indices: for a float[3] with no index
	// it answers 0, a good position, although the row would name the whole array. Comparing the
	// number of indices with the rank catches that. The second half catches an index out of range,
	// such as 3 for a float[3]. A plain scalar passes with an empty index list, as 0 equals rank 0
	// and the flat index is 0.
	return sizeof...(idx) == std::rank_v<F> && vl_flat<F>(0, idx...) >= 0;
}
// An array row's count fits in its field from its first element.
template <class F, class... I> constexpr bool vl_array_fits(long long count, I... idx)
{
	// Here a partial index list is welcome: it names the place where the row starts. No index
	// gives 0, the start of the field; 67 on a float[73] gives 67; 28 on a float[100][3] gives 84.
	long long first = vl_flat<F>(0, idx...);
	// The first test must stay, since a start of -1 plus a small count would otherwise still be
	// below the total. A count of 0 is refused, so a checked array row has at least one element.
	// The end may touch the limit: a start of 67 with 6 elements reaches 73 and fits a float[73],
	// while 7 elements would reach 74 and fail. The limit is the whole field, so a row may run
	// across inner dimensions.
	return first >= 0 && count > 0 && first + count <= vl_total<F>();
}

// Takes the address of a field of any type, arrays included, and drops const so that one void*
// member can hold it. The constness isn't lost for scalars, because VL_SCALAR records it in
// readonly. A volatile field doesn't compile here. The function isn't constexpr, so the tables
// that call it may be filled during dynamic initialization; a static initializer in another source
// file mustn't rely on reading them.
template <class T> void* vl_address(T& lv) { return const_cast<void*>(static_cast<const void*>(&lv)); }

// Text kind for char arrays (the last dimension is one text), else plain.
template <class F> constexpr VLArrayKind vl_array_kind()
{
	using U = std::remove_cv_t<std::remove_all_extents_t<F>>;
	// Only arrays of exactly char count as text; signed char (the usual int8_t) and unsigned char
	// are different types and stay plain. The choice matters on a write, because text is
	// re-terminated afterwards. A field that holds small numbers and is later redeclared as char[]
	// would therefore start to be treated as text. A single char has rank 0 and is plain.
	return std::rank_v<F> > 0 && std::is_same_v<U, char> ? VLA_TEXT : VLA_PLAIN;
}
// Gives the length of one text in a field that may hold many. For char[40] that is 40; for
// char[3][40] it is also 40, so that an accessor can tell where each of the three texts ends
// inside the 120 bytes. The same formula runs for numeric arrays too, where sub then holds the
// last extent although the plain kind has no use for it.
template <class F> constexpr int32_t vl_text_size()
{
	// The branch is chosen at compile time because the rank is unsigned: for a scalar, rank minus
	// one would wrap to a huge number and be used as a dimension. Elements such as
	// gear_deploy[67], which reach VL_ARRAY as a scalar type, take the 0 branch.
	if constexpr (std::rank_v<F> > 0) return (int32_t)std::extent_v<F, std::rank_v<F> - 1>;
	else return 0;
}

// The eight override flags of the plane-path reference, in their published order.
int* const vl_planepath_flags[8] = {&net.getting_loc_0,   &net.getting_nav_NC, &net.getting_nav_ADF,
                                    &net.getting_nav_DME, &net.getting_nav_GPS, &net.getting_FD,
                                    &net.getting_camera,  &net.getting_annuns};

}  // namespace

// Makes the two forms a row can take look alike. For a plain member decltype gives the declared
// type, extents and all; for a subscript such as pe_xyz[0] it gives a reference, which would hide
// the element type from the traits above. Removing the reference leaves float or an inner array
// such as float[3]. Const is kept on purpose, as VL_SCALAR asks for it. For a plain member it is
// the const of the member's own declaration that is seen, not that of the object around it.
#define VL_REF_T(lv) std::remove_reference_t<decltype(lv)>
// Builds one scalar row; the five values follow the member order of VLDataItem. The element type
// and readonly come from the field itself, so when a field changes from int32_t to float its row
// follows without an edit. The table a row stands in fixes the type plug-ins see, and the type
// stored here fixes how memory is read, so the two may differ and the accessor converts. w is
// stored as listed and doesn't itself stop a write.
#define VL_SCALAR(name, w, lv) \
	VLDataItem{name, w, vl_address(lv), vl_type_of<VL_REF_T(lv)>(), std::is_const_v<VL_REF_T(lv)>}
// A reference that exists by name but has no memory behind it. data is null, so any code that
// walks a scalar table has to look at the type before it touches data. readonly is set as well,
// which agrees with the rule that such rows ignore writes. No fit check goes with this macro, as
// there is no field to measure.
#define VL_ADDRESS(name, w) VLDataItem{name, w, nullptr, VLF_ADDRESS, 1}
// lv may be a whole field, an inner row such as col_rgb[28], or a single element such as
// gear_deploy[67] from which the reference runs on. Type, kind and text size are worked out from
// that expression; count isn't, it is typed by hand. An element loses the extents of its array, so
// nothing in the row tells how much room follows it. That is why each such row has a vl_array_fits
// assertion on the full field below.
#define VL_ARRAY(name, w, count, lv)                                                      \
	VLArrayDataItem{name, w, count, vl_address(lv), vl_type_of<VL_REF_T(lv)>(),            \
	                vl_array_kind<VL_REF_T(lv)>(), vl_text_size<VL_REF_T(lv)>()}
// data points at the member inside the first airfoil record and sub is the number of its entries
// in one record, both taken from the member's declaration. The type is fixed at VLF_F32 and isn't
// derived. With a sub of 4, element 9 is entry 1 of record 2, because 9 / 4 = 2 and 9 mod 4 = 1.
// The distance between records isn't stored in the row, so the accessor has to know the record
// layout; the elements aren't consecutive in memory.
#define VL_AIRFOIL(name, w, count, member)                                                \
	VLArrayDataItem{name, w, count, vl_address(veh[0].afl[0].member), VLF_F32, VLA_AIRFOIL, \
	                (int32_t)vl_total<decltype(airfoil_struct::member)>()}
// Keeps an array reference of addresses in the catalogue with its published count but without
// memory. data is null and kind is VLA_ADDRESS, so an accessor has to branch on the kind before it
// does any pointer arithmetic. The count stays meaningful: it is what a getter with a null
// destination answers.
#define VL_ADDRESS_ARRAY(name, w, count) \
	VLArrayDataItem{name, w, count, nullptr, VLF_ADDRESS, VLA_ADDRESS, 0}
// data is the address of a list of pointers, one level further away than in the other kinds:
// element i is found by reading pointer i from the list and then the int behind it. The C-style
// cast is needed because the list is const. Treating such a row as plain would hand out pieces of
// pointers as numbers. The pointers have type int*, so the VLF_I32 given here agrees with them.
#define VL_GATHER(name, w, count, list) \
	VLArrayDataItem{name, w, count, (void*)list, VLF_I32, VLA_GATHER, 0}
// Describes one member seen across consecutive wpn_struct records: element k lies at data + k *
// sizeof(wpn_struct). The step is fixed in the macro, so lv has to be a member of a record in an
// array of wpn_struct, and of element 0, since data stands for the first element. The member's own
// size goes into the type, never into the step. The count must not exceed the length of that array
// of records.
#define VL_OFFSET(name, w, count, lv) \
	VLOffsetArrayDataItem{name, w, count, vl_address(lv), (int)sizeof(wpn_struct), vl_type_of<VL_REF_T(lv)>()}

// References that plug-ins see as int, 459 rows before the empty one. The empty row has a null
// name and ends every walk, so new rows go above it. The address of a row is the context its
// accessors get back later, so the table must keep static storage. The arrays are const, which
// would make them local to this source file; the extern declarations in the header give them
// external linkage, so that include can't be dropped. Names are the keys plug-ins ask for and must
// stay as spelled.
const VLDataItem gIntItems[] = {
	VL_SCALAR("sim/aircraft/view/acf_asi_kts", 1, veh[0].asi_is_kts),
	VL_SCALAR("sim/aircraft/view/acf_cockpit_type", 1, veh[0].cockpit_type),
	VL_SCALAR("sim/aircraft/view/acf_has_SC_fd", 1, veh[0].has_SC_fd),
	VL_SCALAR("sim/aircraft/view/acf_has_stallwarn", 1, veh[0].has_stallwarn),
	VL_SCALAR("sim/aircraft/view/acf_has_litemap_tex", 1, veh[0].has_litemap_tex_1),
	VL_SCALAR("sim/aircraft/view/acf_has_lanlite1", 1, veh[0].has_lanlite1),
	VL_SCALAR("sim/aircraft/view/acf_has_lanlite2", 1, veh[0].has_lanlite2),
	VL_SCALAR("sim/aircraft/view/acf_has_lanlite3", 1, veh[0].has_taxilite),
	VL_SCALAR("sim/aircraft/view/acf_has_fuserb1", 1, veh[0].has_fuserb1),
	VL_SCALAR("sim/aircraft/view/acf_has_fuserb2", 1, veh[0].has_fuserb2),
	VL_SCALAR("sim/aircraft/view/acf_has_taillite", 1, veh[0].has_taillite),
	VL_SCALAR("sim/aircraft/view/acf_has_navlites", 1, veh[0].has_navlites),
	VL_SCALAR("sim/aircraft/forcefeedback/acf_ff_hydraulic", 1, veh[0].ff_hydraulic),
	VL_SCALAR("sim/aircraft/forcefeedback/acf_ff_stickshaker", 1, veh[0].ff_stickshaker),
	VL_SCALAR("sim/aircraft/engine/acf_num_engines", 1, veh[0].num_engines),
	VL_SCALAR("sim/aircraft/engine/acf_auto_featherEQ", 1, veh[0].auto_feather_EQ),
	VL_SCALAR("sim/aircraft/prop/acf_revthrust_eq", 1, veh[0].rev_thrust_EQ),
	VL_SCALAR("sim/aircraft/parts/acf_varsweepEQ", 1, veh[0].varsweepEQ),
	VL_SCALAR("sim/aircraft/parts/acf_flapEQ", 1, veh[0].flapEQ),
	VL_SCALAR("sim/aircraft/parts/acf_slatEQ", 1, veh[0].slatEQ),
	VL_SCALAR("sim/aircraft/parts/acf_sbrkEQ", 1, veh[0].sbrkEQ),
	VL_SCALAR("sim/aircraft/controls/acf_flap_detents", 1, veh[0].flap_detents),
	VL_SCALAR("sim/aircraft/gear/acf_gear_retract", 1, veh[0].gear_retract),
	VL_SCALAR("sim/aircraft/gear/acf_gear_is_skid", 1, veh[0].is_skid_gear),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_arrestingEQ", 1, veh[0].arresting_EQ),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_antiiceEQ", 1, veh[0].anti_ice_EQ),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_warn1EQ", 1, veh[0].warn1_EQ),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_gearhornEQ", 1, veh[0].warn_gear_EQ),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_autosbrkEQ", 1, veh[0].sbrk_on_td_EQ),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_autofbrkEQ", 1, veh[0].fbrk_on_td_EQ),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_autosweepEQ", 1, veh[0].sweep_with_flaps_EQ),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_autoslatEQ", 1, veh[0].slat_with_stall_EQ),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_vectEQ", 1, veh[0].vect_EQ),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_auto_rpm_with_tvec", 1, veh[0].auto_rpm_with_tvec),
	VL_SCALAR("sim/aircraft/artstability/acf_has_clutch", 1, veh[0].has_clutchswitch),
	VL_SCALAR("sim/aircraft/artstability/acf_has_idlespeed", 1, veh[0].has_idlespeed),
	VL_SCALAR("sim/aircraft/overflow/acf_vardihedEQ", 1, veh[0].vardihedEQ),
	VL_SCALAR("sim/aircraft/overflow/acf_phase_tvect_out_at_90", 1, veh[0].phase_ptch_tvect_in_at_90),
	VL_SCALAR("sim/aircraft/overflow/acf_drive_by_wire", 1, veh[0].drive_by_wire_EQ),
	VL_SCALAR("sim/aircraft/overflow/acf_is_glossy", 1, veh[0].is_glossy),
	VL_SCALAR("sim/aircraft/overflow/acf_num_tanks", 1, veh[0].num_tanks),
	VL_SCALAR("sim/aircraft/overflow/acf_has_refuel", 1, veh[0].has_refuel),
	VL_SCALAR("sim/aircraft/overflow/acf_draw_geo_frnt_views", 1, veh[0].draw_out_geo_frnt_views),
	VL_SCALAR("sim/aircraft/overflow/acf_draw_geo_side_views", 1, veh[0].draw_out_geo_side_views),
	VL_SCALAR("sim/aircraft/overflow/acf_jett_is_slung", 1, veh[0].jett_is_slung),
	VL_SCALAR("sim/aircraft/overflow/acf_phase_tvect_out_at_00", 1, veh[0].phase_ptch_tvect_in_at_00),
	VL_SCALAR("sim/aircraft/overflow/acf_auto_trimEQ", 1, veh[0].auto_trim_EQ),
	VL_SCALAR("sim/aircraft/overflow/acf_has_DC_fd", 1, veh[0].has_DC_fd),
	VL_SCALAR("sim/aircraft/overflow/acf_flaps_with_gearEQ", 1, veh[0].flaps_with_gear_EQ),
	VL_SCALAR("sim/aircraft/overflow/acf_rev_on_touchdown", 1, veh[0].revt_on_td_EQ),
	VL_SCALAR("sim/aircraft/overflow/acf_flaps_with_vecEQ", 1, veh[0].flaps_with_vec_EQ),
	VL_SCALAR("sim/aircraft/overflow/acf_blow_all_controls", 1, veh[0].blow_all_controls),
	VL_SCALAR("sim/aircraft/overflow/acf_warn2EQ", 1, veh[0].warn2_EQ),
	VL_SCALAR("sim/aircraft/overflow/acf_num_thrustpoints", 1, veh[0].num_thrustpoints),
	VL_SCALAR("sim/aircraft/overflow/acf_props_linked", 1, veh[0].props_linked),
	VL_SCALAR("sim/aircraft/overflow/acf_has_radar", 1, veh[0].has_radar),
	VL_SCALAR("sim/aircraft/overflow/acf_has_beta", 1, veh[0].beta_prop_EQ),
	VL_SCALAR("sim/aircraft/overflow/acf_hide_prop_at_90_vect", 1, veh[0].hide_prop_at_90_vect),
	VL_SCALAR("sim/cockpit/autopilot/autopilot_mode", 1, nav.mode_fdir),
	VL_SCALAR("sim/cockpit/autopilot/airspeed_mode", 0, nav.mode_thro),
	VL_SCALAR("sim/cockpit/autopilot/heading_mode", 0, nav.mode_hdng),
	VL_SCALAR("sim/cockpit/autopilot/altitude_mode", 0, nav.mode_alt_),
	VL_SCALAR("sim/cockpit/autopilot/backcourse_on", 1, nav.loc_is_back),
	VL_SCALAR("sim/cockpit/autopilot/airspeed_is_mach", 0, nav.km_is_mach),
	VL_SCALAR("sim/cockpit/electrical/battery_on", 1, stg.battery),
	VL_SCALAR("sim/cockpit/electrical/battery_EQ", 1, stg.battery_EQ),
	VL_SCALAR("sim/cockpit/electrical/avionics_on", 1, stg.avionics),
	VL_SCALAR("sim/cockpit/electrical/avionics_EQ", 1, stg.avionics_EQ),
	VL_SCALAR("sim/cockpit/electrical/generator_EQ", 1, stg.generator_EQ),
	VL_SCALAR("sim/cockpit/electrical/HUD_on", 1, stg.HUD_on),
	VL_SCALAR("sim/cockpit/electrical/beacon_lights_on", 1, flt[0].bea_lite),
	VL_SCALAR("sim/cockpit/electrical/landing_lights_on", 1, flt[0].lan_lite),
	VL_SCALAR("sim/cockpit/electrical/nav_lights_on", 1, flt[0].nav_lite),
	VL_SCALAR("sim/cockpit/electrical/strobe_lights_on", 1, flt[0].str_lite),
	VL_SCALAR("sim/cockpit/electrical/taxi_light_on", 1, flt[0].tax_lite),
	VL_SCALAR("sim/cockpit/electrical/cockpit_lights_on", 1, ren.cockpit_lite_on),
	VL_SCALAR("sim/cockpit/engine/inverter_eq", 1, stg.inverter_EQ),
	VL_SCALAR("sim/cockpit/engine/fuel_pump_EQ", 1, stg.fuelpump_EQ),
	VL_SCALAR("sim/cockpit/engine/fuel_tank_selector", 1, stg.fuel_tank_sel),
	VL_SCALAR("sim/cockpit/engine/fuel_tank_transfer", 1, stg.fuel_tank_xfr),
	VL_SCALAR("sim/cockpit/engine/clutch_engage", 1, stg.clutch_trq_engag),
	VL_SCALAR("sim/cockpit/gps/destination_type", 1, nav.gps_type),
	VL_SCALAR("sim/cockpit/gps/destination_index", 1, nav.gps_use_index),
	VL_SCALAR("sim/cockpit/gps/airport_index", 1, nav.gps_apt_index),
	VL_SCALAR("sim/cockpit/gps/vor_index", 1, nav.gps_vor_index),
	VL_SCALAR("sim/cockpit/gps/ndb_index", 1, nav.gps_ndb_index),
	VL_SCALAR("sim/cockpit/gps/fix_index", 1, nav.gps_fix_index),
	VL_SCALAR("sim/cockpit/misc/outer_marker_lit", 1, nav.OM_lit),
	VL_SCALAR("sim/cockpit/misc/middle_marker_lit", 1, nav.MM_lit),
	VL_SCALAR("sim/cockpit/misc/inner_marker_lit", 1, nav.IM_lit),
	VL_SCALAR("sim/cockpit/pressure/bleed_air_on", 1, stg.bleed_air_on),
	VL_SCALAR("sim/cockpit/pressure/cabin_altitude_set_m_msl", 1, stg.cabin_alt_set_ft),
	VL_SCALAR("sim/cockpit/pressure/cabin_vvi_set_m_msec", 1, stg.cabin_vvi_set_fpm),
	VL_SCALAR("sim/cockpit/pressure/cabin_altitude_actual_m_msl", 0, stg.cabin_alt_act_ft),
	VL_SCALAR("sim/cockpit/pressure/cabin_vvi_actual_m_msec", 0, stg.cabin_vvi_act_fpm),
	VL_SCALAR("sim/cockpit/radios/nav1_freq_hz", 1, nav.Nfreq[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_freq_hz", 1, nav.Nfreq[1]),
	VL_SCALAR("sim/cockpit/radios/com1_freq_hz", 1, nav.Cfreq[0]),
	VL_SCALAR("sim/cockpit/radios/com2_freq_hz", 1, nav.Cfreq[1]),
	VL_SCALAR("sim/cockpit/radios/adf1_freq_hz", 1, nav.Nfreq[2]),
	VL_SCALAR("sim/cockpit/radios/adf2_freq_hz", 1, nav.Nfreq[3]),
	VL_SCALAR("sim/cockpit/radios/dme_freq_hz", 1, nav.Nfreq[5]),
	VL_SCALAR("sim/cockpit/radios/nav1_stdby_freq_hz", 1, nav.NfreqSTDBY[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_stdby_freq_hz", 1, nav.NfreqSTDBY[1]),
	VL_SCALAR("sim/cockpit/radios/com1_stdby_freq_hz", 1, nav.CfreqSTDBY[0]),
	VL_SCALAR("sim/cockpit/radios/com2_stdby_freq_hz", 1, nav.CfreqSTDBY[1]),
	VL_SCALAR("sim/cockpit/radios/adf1_stdby_freq_hz", 1, nav.NfreqSTDBY[2]),
	VL_SCALAR("sim/cockpit/radios/adf2_stdby_freq_hz", 1, nav.NfreqSTDBY[3]),
	VL_SCALAR("sim/cockpit/radios/dme_stdby_freq_hz", 1, nav.NfreqSTDBY[5]),
	VL_SCALAR("sim/cockpit/radios/nav1_fromto", 1, nav.ntf[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_fromto", 1, nav.ntf[1]),
	VL_SCALAR("sim/cockpit/radios/gps_fromto", 1, nav.ntf[4]),
	VL_SCALAR("sim/cockpit/radios/transponder_code", 1, nav.transponder),
	VL_SCALAR("sim/cockpit/radios/transponder_id", 0, stg.tran_ID),
	VL_SCALAR("sim/cockpit/radios/transponder_mode", 1, stg.tran_mode),
	VL_SCALAR("sim/cockpit/radios/nav1_has_dme", 1, nav.has_dme[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_has_dme", 1, nav.has_dme[1]),
	VL_SCALAR("sim/cockpit/radios/adf1_has_dme", 1, nav.has_dme[2]),
	VL_SCALAR("sim/cockpit/radios/adf2_has_dme", 1, nav.has_dme[3]),
	VL_SCALAR("sim/cockpit/radios/gear_audio_working", 1, nav.gear_audio_working),
	VL_SCALAR("sim/cockpit/radios/marker_audio_working", 1, nav.marker_audio_working),
	VL_SCALAR("sim/cockpit/switches/DME_radio_selector", 1, nav.DME_mode),
	VL_SCALAR("sim/cockpit/switches/DME_distance_or_time", 1, nav.DME_01),
	VL_SCALAR("sim/cockpit/switches/HSI_selector", 1, nav.HSIsel),
	VL_SCALAR("sim/cockpit/switches/RMI_selector", 1, nav.RMIsel),
	VL_SCALAR("sim/cockpit/switches/RMI_l_vor_adf_selector", 1, nav.RMI_L_adf),
	VL_SCALAR("sim/cockpit/switches/RMI_r_vor_adf_selector", 1, nav.RMI_R_adf),
	VL_SCALAR("sim/cockpit/switches/EFIS_dme_1_selector", 1, nav.EFIS_1_sel),
	VL_SCALAR("sim/cockpit/switches/EFIS_dme_2_selector", 1, nav.EFIS_2_sel),
	VL_SCALAR("sim/cockpit/switches/marker_panel_out", 1, nav.marker_aud),
	VL_SCALAR("sim/cockpit/switches/audio_panel_out", 1, nav.audio_sel),
	VL_SCALAR("sim/cockpit/switches/pitot_heat_on", 1, stg.ice_pitot_heat),
	VL_SCALAR("sim/cockpit/switches/anti_ice_on", 1, stg.ice_all),
	VL_SCALAR("sim/cockpit/switches/anti_ice_auto_ignite", 1, stg.ice_auto_ignite),
	VL_SCALAR("sim/cockpit/switches/anti_ice_inert_sep", 1, stg.ice_inert_sep),
	VL_SCALAR("sim/cockpit/switches/anti_ice_inlet_heat", 1, stg.ice_inlet_heat),
	VL_SCALAR("sim/cockpit/switches/anti_ice_prop_heat", 1, stg.ice_prop_heat),
	VL_SCALAR("sim/cockpit/switches/anti_ice_surf_heat", 1, stg.ice_surf_heat),
	VL_SCALAR("sim/cockpit/switches/anti_ice_surf_boot", 1, stg.ice_surf_boot),
	VL_SCALAR("sim/cockpit/switches/anti_ice_window_heat", 1, stg.ice_window_heat),
	VL_SCALAR("sim/cockpit/switches/auto_brake_settings", 1, stg.auto_brake_lvl),
	VL_SCALAR("sim/cockpit/switches/auto_feather_mode", 1, stg.feather_mode),
	VL_SCALAR("sim/cockpit/switches/auto_fea_EQ", 1, stg.auto_fea_EQ),
	VL_SCALAR("sim/cockpit/switches/yaw_damper_on", 1, stg.yaw_damper_on),
	VL_SCALAR("sim/cockpit/switches/art_stab_on", 1, stg.art_stab_on),
	VL_SCALAR("sim/cockpit/switches/pre_rotating", 1, stg.pre_rotating),
	VL_SCALAR("sim/cockpit/switches/pre_rotate_level", 1, stg.pre_rotate_level),
	VL_SCALAR("sim/cockpit/switches/parachute_on", 1, stg.chute_on),
	VL_SCALAR("sim/cockpit/switches/jato_on", 1, stg.jato_on),
	VL_SCALAR("sim/cockpit/switches/prop_sync_on", 1, stg.prop_sync_on),
	VL_SCALAR("sim/cockpit/switches/arresting_gear", 1, stg.arrest_gear),
	VL_SCALAR("sim/cockpit/switches/dumping_fuel", 1, stg.dumping_fuel),
	VL_SCALAR("sim/cockpit/switches/EFIS_map_range_selector", 1, nav.map_range_sel),
	VL_SCALAR("sim/cockpit/switches/ECAM_mode", 1, nav.mode_ecam),
	VL_SCALAR("sim/cockpit/switches/gear_handle_status", 1, flt[0].gear_handle),
	VL_SCALAR("sim/cockpit/switches/EFIFS_shows_weather", 1, nav.EFIS_wxr),
	VL_SCALAR("sim/cockpit/switches/EFIS_shows_tcas", 1, nav.EFIS_tcas),
	VL_SCALAR("sim/cockpit/switches/EFIS_shows_airports", 1, nav.EFIS_apt),
	VL_SCALAR("sim/cockpit/switches/EFIS_shows_waypoints", 1, nav.EFIS_fix),
	VL_SCALAR("sim/cockpit/switches/EFIS_shows_VORs", 1, nav.EFIS_vor),
	VL_SCALAR("sim/cockpit/switches/EFIS_shows_NDBs", 1, nav.EFIS_ndb),
	VL_SCALAR("sim/cockpit/switches/argus_mode", 1, nav.arg_mode),
	VL_SCALAR("sim/cockpit/warnings/ECAM_warning_on", 1, stg.ecam_warning),
	VL_SCALAR("sim/cockpit/warnings/annunciators/master_caution", 1, stg.ann_code[0]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/master_warning", 1, stg.ann_code[1]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/master_accept", 1, stg.ann_code[2]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/autopilot_disconnect", 1, stg.ann_code[3]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/low_vacuum", 1, stg.ann_code[4]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/low_voltage", 1, stg.ann_code[5]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/fuel_quantity", 1, stg.ann_code[6]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/hydraulic_pressure", 1, stg.ann_code[7]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/fuel_pressure", 1, stg.ann_code[10]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/oil_pressure", 1, stg.ann_code[11]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/oil_temperature", 1, stg.ann_code[12]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/inverter", 1, stg.ann_code[13]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/generator", 1, stg.ann_code[14]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/chip_detect", 1, stg.ann_code[15]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/engine_fire", 1, stg.ann_code[16]),
	VL_SCALAR("sim/cockpit/warnings/annunciators/auto_ignition", 1, stg.ann_code[17]),
	VL_SCALAR("sim/cockpit/weapons/guns_armed", 1, stg.gun_armed),
	VL_SCALAR("sim/cockpit/weapons/rockets_armed", 1, stg.roc_armed),
	VL_SCALAR("sim/cockpit/weapons/missiles_armed", 1, stg.mis_armed),
	VL_SCALAR("sim/cockpit/weapons/bombs_armed", 1, stg.bom_armed),
	VL_SCALAR("sim/cockpit/weapons/firing_mode", 1, stg.fire_mode),
	VL_SCALAR("sim/cockpit/weapons/firing_rate", 1, stg.fire_rate),
	VL_SCALAR("sim/cockpit/weapons/plane_target_index", 1, stg.p_targ),
	VL_SCALAR("sim/flightmodel/failures/stallwarning", 1, flt[0].stall_warning),
	VL_SCALAR("sim/flightmodel/failures/over_g", 1, flt[0].over_g),
	VL_SCALAR("sim/flightmodel/failures/over_vne", 1, flt[0].over_vne),
	VL_SCALAR("sim/flightmodel/failures/over_vfe", 1, flt[0].over_vfe),
	VL_SCALAR("sim/flightmodel/failures/over_vle", 1, flt[0].over_vle),
	VL_SCALAR("sim/flightmodel/failures/onground_any", 0, flt[0].onground_any),
	VL_SCALAR("sim/flightmodel/failures/onground_all", 0, flt[0].onground_all),
	VL_SCALAR("sim/flightmodel/failures/smoking", 1, flt[0].smoking),
	VL_SCALAR("sim/flightmodel/failures/lo_rotor_warning", 1, flt[0].lo_rotor_warning),
	VL_SCALAR("sim/flightmodel/misc/ai_app_mode", 1, flt[0].ai_app_mode),
	VL_SCALAR("sim/flightmodel/misc/rocket_mode", 1, flt[0].rocket_mode),
	VL_SCALAR("sim/flightmodel/misc/stab_ptch_test", 0, msc.stab_ptch_test),
	VL_SCALAR("sim/flightmodel/misc/stab_hdng_test", 0, msc.stab_hdng_test),
	VL_SCALAR("sim/flightmodel/misc/i", 1, flt[0].i),
	VL_SCALAR("sim/flightmodel/misc/j", 1, flt[0].j),
	VL_SCALAR("sim/flightmodel/ground/surface_texture_type", 1, env.surf_tex),
	VL_SCALAR("sim/graphics/misc/show_panel_click_spots", 1, msc.show_hotspots),
	VL_SCALAR("sim/graphics/misc/use_proportional_fonts", 1, ::gPropFontsSDK),
	VL_SCALAR("sim/graphics/misc/current_scroll_mode", 1, mnw.look_up_mode),
	VL_SCALAR("sim/graphics/scenery/current_planet", 0, env.planet),
	VL_SCALAR("sim/graphics/scenery/earth_lat_loaded", 0, ::lat_secs[0]),
	VL_SCALAR("sim/graphics/scenery/earth_lon_loaded", 0, ::lon_secs[0]),
	VL_SCALAR("sim/graphics/scenery/mars_lat_loaded", 0, ::lat_secs[1]),
	VL_SCALAR("sim/graphics/scenery/mars_lon_loaded", 0, ::lon_secs[1]),
	VL_SCALAR("sim/graphics/settings/rendering_res", 0, mnw.tex_res),
	VL_SCALAR("sim/graphics/settings/autogen_level", 1, ren.aglevel),
	VL_SCALAR("sim/graphics/settings/autogen_distance", 1, ren.agdist),
	VL_SCALAR("sim/graphics/settings/draw_aircrafts", 1, stg.numacf),
	VL_SCALAR("sim/graphics/settings/draw_obstacles", 1, stg.drawobjects),
	VL_SCALAR("sim/graphics/settings/draw_textured_lites", 1, stg.drawtexlites),
	VL_SCALAR("sim/graphics/settings/dim_gload", 1, stg.draw_g_load),
	VL_SCALAR("sim/graphics/settings/draw_taxilines", 1, stg.drawtlines),
	VL_SCALAR("sim/graphics/settings/draw_forestfires", 1, stg.drawfires),
	VL_SCALAR("sim/graphics/settings/draw_ships", 1, stg.drawboats),
	VL_SCALAR("sim/graphics/settings/draw_vectors", 1, stg.drawvectors),
	VL_SCALAR("sim/graphics/settings/draw_cars", 1, stg.drawcars),
	VL_SCALAR("sim/graphics/settings/transparent_panel", 1, ren.trans_panel),
	VL_SCALAR("sim/graphics/settings/draw_planes_on_ground", 1, stg.draw_apt_acf),
	VL_SCALAR("sim/graphics/view/view_is_external", 0, ren.view_is_external),
	VL_SCALAR("sim/graphics/view/number_elumens_projections", 1, ren.elum_renders),
	VL_SCALAR("sim/graphics/view/elumens_tex_width", 1, ren.elum_dx),
	VL_SCALAR("sim/graphics/view/elumens_tex_height", 1, ren.elum_dy),
	VL_SCALAR("sim/graphics/view/window_width", 1, mnw.x_res_now),
	VL_SCALAR("sim/graphics/view/window_height", 1, mnw.y_res_now),
	VL_SCALAR("sim/graphics/view/visibility_math_level", 1, scn.vis_math_level),
	VL_SCALAR("sim/joystick/has_joystick", 0, mnw.has_joy),
	VL_SCALAR("sim/joystick/mouse_is_joystick", 0, mnw.mouse_is_joy),
	VL_SCALAR("sim/joystick/eq_ped_nobrk", 0, mnw.eq_ped_nobrk),
	VL_SCALAR("sim/joystick/eq_ped_wibrk", 0, mnw.eq_ped_wibrk),
	VL_SCALAR("sim/joystick/eq_pfc_pedals", 0, mnw.eq_pfc_pedals),
	VL_SCALAR("sim/joystick/fire_key_is_down", 1, mnw.fire_key_is_down),
	VL_SCALAR("sim/joystick/pfc/last_autopilot_button_input", 1, net.last_PFC_auto_button_input),
	VL_SCALAR("sim/joystick/pfc/autopilot_lites", 1, net.PFC_auto_mode_display),
	VL_SCALAR("sim/network/dataout/dump_next_cycle", 1, mnw.cyc_out),
	VL_SCALAR("sim/network/dataout/network_data_rate", 1, net.data_rate),
	VL_SCALAR("sim/network/dataout/dump_parts_props", 1, mnw.Psumm[0]),
	VL_SCALAR("sim/network/dataout/dump_parts_wings", 1, mnw.Psumm[1]),
	VL_SCALAR("sim/network/dataout/dump_parts_vstabs", 1, mnw.Psumm[2]),
	VL_SCALAR("sim/network/misc/opentransport_inited", 1, ::g_OT_inited),
	VL_SCALAR("sim/operation/failures/ram_air_turbine_on", 1, rel.RAT_on),
	VL_SCALAR("sim/operation/failures/rel_vacuum", 1, flt[0].fail_stat[0]),
	VL_SCALAR("sim/operation/failures/rel_ss_asi", 1, flt[0].fail_stat[1]),
	VL_SCALAR("sim/operation/failures/rel_ss_ahz", 1, flt[0].fail_stat[2]),
	VL_SCALAR("sim/operation/failures/rel_ss_alt", 1, flt[0].fail_stat[3]),
	VL_SCALAR("sim/operation/failures/rel_ss_tsi", 1, flt[0].fail_stat[4]),
	VL_SCALAR("sim/operation/failures/rel_ss_dgy", 1, flt[0].fail_stat[5]),
	VL_SCALAR("sim/operation/failures/rel_ss_vvi", 1, flt[0].fail_stat[6]),
	VL_SCALAR("sim/operation/failures/rel_efis_1", 1, flt[0].fail_stat[7]),
	VL_SCALAR("sim/operation/failures/rel_efis_2", 1, flt[0].fail_stat[8]),
	VL_SCALAR("sim/operation/failures/rel_nav1", 1, flt[0].fail_stat[9]),
	VL_SCALAR("sim/operation/failures/rel_nav2", 1, flt[0].fail_stat[10]),
	VL_SCALAR("sim/operation/failures/rel_adf1", 1, flt[0].fail_stat[11]),
	VL_SCALAR("sim/operation/failures/rel_adf2", 1, flt[0].fail_stat[12]),
	VL_SCALAR("sim/operation/failures/rel_gps", 1, flt[0].fail_stat[13]),
	VL_SCALAR("sim/operation/failures/rel_dme", 1, flt[0].fail_stat[14]),
	VL_SCALAR("sim/operation/failures/rel_loc", 1, flt[0].fail_stat[15]),
	VL_SCALAR("sim/operation/failures/rel_gls", 1, flt[0].fail_stat[16]),
	VL_SCALAR("sim/operation/failures/rel_fc_ail_L", 1, flt[0].fail_stat[17]),
	VL_SCALAR("sim/operation/failures/rel_fc_ail_R", 1, flt[0].fail_stat[18]),
	VL_SCALAR("sim/operation/failures/rel_fc_elv_U", 1, flt[0].fail_stat[19]),
	VL_SCALAR("sim/operation/failures/rel_fc_elv_D", 1, flt[0].fail_stat[20]),
	VL_SCALAR("sim/operation/failures/rel_fc_rud_L", 1, flt[0].fail_stat[21]),
	VL_SCALAR("sim/operation/failures/rel_fc_rud_R", 1, flt[0].fail_stat[22]),
	VL_SCALAR("sim/operation/failures/rel_trim_ail", 1, flt[0].fail_stat[23]),
	VL_SCALAR("sim/operation/failures/rel_trim_elv", 1, flt[0].fail_stat[24]),
	VL_SCALAR("sim/operation/failures/rel_trim_rud", 1, flt[0].fail_stat[25]),
	VL_SCALAR("sim/operation/failures/rel_fc_L_flp", 1, flt[0].fail_stat[26]),
	VL_SCALAR("sim/operation/failures/rel_fc_R_flp", 1, flt[0].fail_stat[27]),
	VL_SCALAR("sim/operation/failures/rel_L_flp_off", 1, flt[0].fail_stat[28]),
	VL_SCALAR("sim/operation/failures/rel_R_flp_off", 1, flt[0].fail_stat[29]),
	VL_SCALAR("sim/operation/failures/rel_fc_slt", 1, flt[0].fail_stat[30]),
	VL_SCALAR("sim/operation/failures/rel_fc_thr", 1, flt[0].fail_stat[31]),
	VL_SCALAR("sim/operation/failures/rel_lagear1", 1, flt[0].fail_stat[32]),
	VL_SCALAR("sim/operation/failures/rel_lagear2", 1, flt[0].fail_stat[33]),
	VL_SCALAR("sim/operation/failures/rel_lagear3", 1, flt[0].fail_stat[34]),
	VL_SCALAR("sim/operation/failures/rel_lagear4", 1, flt[0].fail_stat[35]),
	VL_SCALAR("sim/operation/failures/rel_lagear5", 1, flt[0].fail_stat[36]),
	VL_SCALAR("sim/operation/failures/rel_tire1", 1, flt[0].fail_stat[37]),
	VL_SCALAR("sim/operation/failures/rel_tire2", 1, flt[0].fail_stat[38]),
	VL_SCALAR("sim/operation/failures/rel_tire3", 1, flt[0].fail_stat[39]),
	VL_SCALAR("sim/operation/failures/rel_tire4", 1, flt[0].fail_stat[40]),
	VL_SCALAR("sim/operation/failures/rel_tire5", 1, flt[0].fail_stat[41]),
	VL_SCALAR("sim/operation/failures/rel_antice", 1, flt[0].fail_stat[42]),
	VL_SCALAR("sim/operation/failures/rel_clights", 1, flt[0].fail_stat[43]),
	VL_SCALAR("sim/operation/failures/rel_esys", 1, flt[0].fail_stat[44]),
	VL_SCALAR("sim/operation/failures/rel_hydsys", 1, flt[0].fail_stat[45]),
	VL_SCALAR("sim/operation/failures/rel_stbaug", 1, flt[0].fail_stat[46]),
	VL_SCALAR("sim/operation/failures/rel_otto", 1, flt[0].fail_stat[47]),
	VL_SCALAR("sim/operation/failures/rel_trotor", 1, flt[0].fail_stat[48]),
	VL_SCALAR("sim/operation/failures/rel_feather", 1, flt[0].fail_stat[49]),
	VL_SCALAR("sim/operation/failures/rel_engfai0", 1, flt[0].fail_stat[54]),
	VL_SCALAR("sim/operation/failures/rel_engfai1", 1, flt[0].fail_stat[55]),
	VL_SCALAR("sim/operation/failures/rel_engfai2", 1, flt[0].fail_stat[56]),
	VL_SCALAR("sim/operation/failures/rel_engfai3", 1, flt[0].fail_stat[57]),
	VL_SCALAR("sim/operation/failures/rel_engfai4", 1, flt[0].fail_stat[58]),
	VL_SCALAR("sim/operation/failures/rel_engfai5", 1, flt[0].fail_stat[59]),
	VL_SCALAR("sim/operation/failures/rel_engfai6", 1, flt[0].fail_stat[60]),
	VL_SCALAR("sim/operation/failures/rel_engfai7", 1, flt[0].fail_stat[61]),
	VL_SCALAR("sim/operation/failures/rel_engsep0", 1, flt[0].fail_stat[62]),
	VL_SCALAR("sim/operation/failures/rel_engsep1", 1, flt[0].fail_stat[63]),
	VL_SCALAR("sim/operation/failures/rel_engsep2", 1, flt[0].fail_stat[64]),
	VL_SCALAR("sim/operation/failures/rel_engsep3", 1, flt[0].fail_stat[65]),
	VL_SCALAR("sim/operation/failures/rel_engsep4", 1, flt[0].fail_stat[66]),
	VL_SCALAR("sim/operation/failures/rel_engsep5", 1, flt[0].fail_stat[67]),
	VL_SCALAR("sim/operation/failures/rel_engsep6", 1, flt[0].fail_stat[68]),
	VL_SCALAR("sim/operation/failures/rel_engsep7", 1, flt[0].fail_stat[69]),
	VL_SCALAR("sim/operation/failures/rel_pshaft0", 1, flt[0].fail_stat[70]),
	VL_SCALAR("sim/operation/failures/rel_pshaft1", 1, flt[0].fail_stat[71]),
	VL_SCALAR("sim/operation/failures/rel_pshaft2", 1, flt[0].fail_stat[72]),
	VL_SCALAR("sim/operation/failures/rel_pshaft3", 1, flt[0].fail_stat[73]),
	VL_SCALAR("sim/operation/failures/rel_pshaft4", 1, flt[0].fail_stat[74]),
	VL_SCALAR("sim/operation/failures/rel_pshaft5", 1, flt[0].fail_stat[75]),
	VL_SCALAR("sim/operation/failures/rel_pshaft6", 1, flt[0].fail_stat[76]),
	VL_SCALAR("sim/operation/failures/rel_pshaft7", 1, flt[0].fail_stat[77]),
	VL_SCALAR("sim/operation/failures/rel_revlok0", 1, flt[0].fail_stat[78]),
	VL_SCALAR("sim/operation/failures/rel_revlok1", 1, flt[0].fail_stat[79]),
	VL_SCALAR("sim/operation/failures/rel_revlok2", 1, flt[0].fail_stat[80]),
	VL_SCALAR("sim/operation/failures/rel_revlok3", 1, flt[0].fail_stat[81]),
	VL_SCALAR("sim/operation/failures/rel_revlok4", 1, flt[0].fail_stat[82]),
	VL_SCALAR("sim/operation/failures/rel_revlok5", 1, flt[0].fail_stat[83]),
	VL_SCALAR("sim/operation/failures/rel_revlok6", 1, flt[0].fail_stat[84]),
	VL_SCALAR("sim/operation/failures/rel_revlok7", 1, flt[0].fail_stat[85]),
	VL_SCALAR("sim/operation/failures/rel_oilpmp0", 1, flt[0].fail_stat[102]),
	VL_SCALAR("sim/operation/failures/rel_oilpmp1", 1, flt[0].fail_stat[103]),
	VL_SCALAR("sim/operation/failures/rel_oilpmp2", 1, flt[0].fail_stat[104]),
	VL_SCALAR("sim/operation/failures/rel_oilpmp3", 1, flt[0].fail_stat[105]),
	VL_SCALAR("sim/operation/failures/rel_oilpmp4", 1, flt[0].fail_stat[106]),
	VL_SCALAR("sim/operation/failures/rel_oilpmp5", 1, flt[0].fail_stat[107]),
	VL_SCALAR("sim/operation/failures/rel_oilpmp6", 1, flt[0].fail_stat[108]),
	VL_SCALAR("sim/operation/failures/rel_oilpmp7", 1, flt[0].fail_stat[109]),
	VL_SCALAR("sim/operation/failures/rel_fuepmp0", 1, flt[0].fail_stat[110]),
	VL_SCALAR("sim/operation/failures/rel_fuepmp1", 1, flt[0].fail_stat[111]),
	VL_SCALAR("sim/operation/failures/rel_fuepmp2", 1, flt[0].fail_stat[112]),
	VL_SCALAR("sim/operation/failures/rel_fuepmp3", 1, flt[0].fail_stat[113]),
	VL_SCALAR("sim/operation/failures/rel_fuepmp4", 1, flt[0].fail_stat[114]),
	VL_SCALAR("sim/operation/failures/rel_fuepmp5", 1, flt[0].fail_stat[115]),
	VL_SCALAR("sim/operation/failures/rel_fuepmp6", 1, flt[0].fail_stat[116]),
	VL_SCALAR("sim/operation/failures/rel_fuepmp7", 1, flt[0].fail_stat[117]),
	VL_SCALAR("sim/operation/failures/rel_genera0", 1, flt[0].fail_stat[118]),
	VL_SCALAR("sim/operation/failures/rel_genera1", 1, flt[0].fail_stat[119]),
	VL_SCALAR("sim/operation/failures/rel_genera2", 1, flt[0].fail_stat[120]),
	VL_SCALAR("sim/operation/failures/rel_genera3", 1, flt[0].fail_stat[121]),
	VL_SCALAR("sim/operation/failures/rel_genera4", 1, flt[0].fail_stat[122]),
	VL_SCALAR("sim/operation/failures/rel_genera5", 1, flt[0].fail_stat[123]),
	VL_SCALAR("sim/operation/failures/rel_genera6", 1, flt[0].fail_stat[124]),
	VL_SCALAR("sim/operation/failures/rel_genera7", 1, flt[0].fail_stat[125]),
	VL_SCALAR("sim/operation/failures/rel_invert0", 1, flt[0].fail_stat[50]),
	VL_SCALAR("sim/operation/failures/rel_fadec_0", 1, flt[0].fail_stat[126]),
	VL_SCALAR("sim/operation/failures/rel_fadec_1", 1, flt[0].fail_stat[127]),
	VL_SCALAR("sim/operation/failures/rel_fadec_2", 1, flt[0].fail_stat[128]),
	VL_SCALAR("sim/operation/failures/rel_fadec_3", 1, flt[0].fail_stat[129]),
	VL_SCALAR("sim/operation/failures/rel_fadec_4", 1, flt[0].fail_stat[130]),
	VL_SCALAR("sim/operation/failures/rel_fadec_5", 1, flt[0].fail_stat[131]),
	VL_SCALAR("sim/operation/failures/rel_fadec_6", 1, flt[0].fail_stat[132]),
	VL_SCALAR("sim/operation/failures/rel_fadec_7", 1, flt[0].fail_stat[133]),
	VL_SCALAR("sim/operation/failures/rel_wing1L", 1, flt[0].fail_stat[134]),
	VL_SCALAR("sim/operation/failures/rel_wing1R", 1, flt[0].fail_stat[135]),
	VL_SCALAR("sim/operation/failures/rel_wing2L", 1, flt[0].fail_stat[136]),
	VL_SCALAR("sim/operation/failures/rel_wing2R", 1, flt[0].fail_stat[137]),
	VL_SCALAR("sim/operation/failures/rel_wing3L", 1, flt[0].fail_stat[138]),
	VL_SCALAR("sim/operation/failures/rel_wing3R", 1, flt[0].fail_stat[139]),
	VL_SCALAR("sim/operation/failures/rel_wing4L", 1, flt[0].fail_stat[140]),
	VL_SCALAR("sim/operation/failures/rel_wing4R", 1, flt[0].fail_stat[141]),
	VL_SCALAR("sim/operation/failures/rel_hstbL", 1, flt[0].fail_stat[142]),
	VL_SCALAR("sim/operation/failures/rel_hstbR", 1, flt[0].fail_stat[143]),
	VL_SCALAR("sim/operation/failures/rel_vstb1", 1, flt[0].fail_stat[144]),
	VL_SCALAR("sim/operation/failures/rel_vstb2", 1, flt[0].fail_stat[145]),
	VL_SCALAR("sim/operation/failures/rel_mwing1", 1, flt[0].fail_stat[146]),
	VL_SCALAR("sim/operation/failures/rel_mwing2", 1, flt[0].fail_stat[147]),
	VL_SCALAR("sim/operation/failures/rel_mwing3", 1, flt[0].fail_stat[148]),
	VL_SCALAR("sim/operation/failures/rel_mwing4", 1, flt[0].fail_stat[149]),
	VL_SCALAR("sim/operation/failures/rel_mwing5", 1, flt[0].fail_stat[150]),
	VL_SCALAR("sim/operation/failures/rel_mwing6", 1, flt[0].fail_stat[151]),
	VL_SCALAR("sim/operation/failures/rel_mwing7", 1, flt[0].fail_stat[152]),
	VL_SCALAR("sim/operation/failures/rel_mwing8", 1, flt[0].fail_stat[153]),
	VL_SCALAR("sim/operation/failures/rel_pyl1a", 1, flt[0].fail_stat[154]),
	VL_SCALAR("sim/operation/failures/rel_pyl2a", 1, flt[0].fail_stat[155]),
	VL_SCALAR("sim/operation/failures/rel_pyl3a", 1, flt[0].fail_stat[156]),
	VL_SCALAR("sim/operation/failures/rel_pyl4a", 1, flt[0].fail_stat[157]),
	VL_SCALAR("sim/operation/failures/rel_pyl5a", 1, flt[0].fail_stat[158]),
	VL_SCALAR("sim/operation/failures/rel_pyl6a", 1, flt[0].fail_stat[159]),
	VL_SCALAR("sim/operation/failures/rel_pyl7a", 1, flt[0].fail_stat[160]),
	VL_SCALAR("sim/operation/failures/rel_pyl8a", 1, flt[0].fail_stat[161]),
	VL_SCALAR("sim/operation/failures/rel_pyl1b", 1, flt[0].fail_stat[162]),
	VL_SCALAR("sim/operation/failures/rel_pyl2b", 1, flt[0].fail_stat[163]),
	VL_SCALAR("sim/operation/failures/rel_pyl3b", 1, flt[0].fail_stat[164]),
	VL_SCALAR("sim/operation/failures/rel_pyl4b", 1, flt[0].fail_stat[165]),
	VL_SCALAR("sim/operation/failures/rel_pyl5b", 1, flt[0].fail_stat[166]),
	VL_SCALAR("sim/operation/failures/rel_pyl6b", 1, flt[0].fail_stat[167]),
	VL_SCALAR("sim/operation/failures/rel_pyl7b", 1, flt[0].fail_stat[168]),
	VL_SCALAR("sim/operation/failures/rel_pyl8b", 1, flt[0].fail_stat[169]),
	VL_SCALAR("sim/operation/misc/debug_network", 1, mnw.track_net),
	VL_SCALAR("sim/operation/override/override_joystick", 1, net.getting_rawjoy),
	VL_SCALAR("sim/operation/override/override_artstab", 1, net.getting_astab),
	VL_SCALAR("sim/operation/override/override_flightcontrol", 1, net.getting_flightcons),
	VL_SCALAR("sim/operation/override/override_gearbrake", 1, net.getting_gearbrake),
	VL_SCALAR("sim/operation/override/override_navneedles", 1, net.getting_nav_NC),
	VL_SCALAR("sim/operation/override/override_adf", 1, net.getting_nav_ADF),
	VL_SCALAR("sim/operation/override/override_dme", 1, net.getting_nav_DME),
	VL_SCALAR("sim/operation/override/override_gps", 1, net.getting_nav_GPS),
	VL_SCALAR("sim/operation/override/override_flightdir", 1, net.getting_FD),
	VL_SCALAR("sim/operation/override/override_camera", 1, net.getting_camera),
	VL_SCALAR("sim/operation/override/override_annunciators", 1, net.getting_annuns),
	VL_SCALAR("sim/operation/override/override_autopilot", 1, net.getting_auto_mode),
	VL_SCALAR("sim/operation/override/override_pfc_autopilot_lites", 1, net.extern_PFC_auto_mode_display),
	VL_SCALAR("sim/operation/override/override_joystick_heading", 1, net.getting_hdng),
	VL_SCALAR("sim/operation/override/override_joystick_pitch", 1, net.getting_ptch),
	VL_SCALAR("sim/operation/override/override_joystick_roll", 1, net.getting_roll),
	VL_SCALAR("sim/operation/override/override_throttles", 1, net.getting_thro),
	VL_SCALAR("sim/operation/override/override_groundplane", 1, net.getting_terrain),
	VL_SCALAR("sim/operation/override/disable_cockpit_object", 1, plg.disable_draw_cockpit_object),
	VL_SCALAR("sim/operation/override/disable_twosided_fuselage", 1, plg.disable_twosided_fuselage),
	VL_SCALAR("sim/operation/prefs/startup_on_ramp", 1, stg.start_ramp),
	VL_SCALAR("sim/operation/prefs/startup_running", 1, stg.start_running),
	VL_SCALAR("sim/operation/prefs/warn_overspeed", 1, stg.warn_oV),
	VL_SCALAR("sim/operation/prefs/warn_overgforce", 1, stg.warn_oG),
	VL_SCALAR("sim/operation/prefs/warn_overspeed_flaps", 1, stg.warn_oVfe),
	VL_SCALAR("sim/operation/prefs/warn_overspeed_gear", 1, stg.warn_oVle),
	VL_SCALAR("sim/operation/prefs/reset_on_crash", 1, stg.reset_on_crash),
	VL_SCALAR("sim/operation/prefs/warn_nonobvious_stuff", 1, stg.warn_text),
	VL_SCALAR("sim/operation/prefs/warn_framerate_low", 1, stg.warn_frame),
	VL_SCALAR("sim/operation/prefs/has_headset_on", 1, mnw.headset_on),
	VL_SCALAR("sim/operation/prefs/text_out", 1, stg.text_out),
	VL_SCALAR("sim/operation/prefs/replay_mode", 1, mnw.replay_mode),
	VL_SCALAR("sim/operation/prefs/warn_bb", 1, stg.warn_bb),
	VL_SCALAR("sim/operation/prefs/auto_coordinate_helos", 1, stg.auto_coord_helos),
	VL_SCALAR("sim/operation/prefs/misc/language", 0, mnw.lang),
	VL_SCALAR("sim/operation/sound/has_sound", 0, mnw.sound_avail),
	VL_SCALAR("sim/operation/sound/has_speech_synth", 0, mnw.voice_avail),
	VL_SCALAR("sim/operation/sound/sound_on", 1, mnw.sound_on),
	VL_SCALAR("sim/operation/sound/speech_on", 1, mnw.voice_on),
	VL_SCALAR("sim/operation/sound/radio_chatter_on", 1, mnw.radio_chatter_on),
	VL_ADDRESS("sim/operation/windows/system_window", 0),
	VL_SCALAR("sim/time/timer_is_running_sec", 1, mnw.timer_running),
	VL_SCALAR("sim/time/local_date_days", 1, mnw.locl_date_jan1),
	VL_SCALAR("sim/time/use_system_time", 1, mnw.use_sys_time),
	VL_SCALAR("sim/time/backwards", 1, msc.backwards),
	VL_SCALAR("sim/time/paused", 0, mnw.paused),
	VL_SCALAR("sim/weapons/weapon_count", 0, ::weapon_count),
	VL_SCALAR("sim/weather/has_real_weather_bool", 0, atm.has_wxd),
	VL_SCALAR("sim/weather/use_real_weather_bool", 1, atm.use_wxd),
	VL_SCALAR("sim/private/net_disables/rawjoy", 1, net.getting_rawjoy),
	VL_SCALAR("sim/private/net_disables/astab", 1, net.getting_astab),
	VL_SCALAR("sim/private/net_disables/flightcon", 1, net.getting_flightcons),
	VL_SCALAR("sim/private/net_disables/gearbrake", 1, net.getting_gearbrake),
	VL_SCALAR("sim/private/net_disables/nav_NC", 1, net.getting_nav_NC),
	VL_SCALAR("sim/private/net_disables/nav_ADF", 1, net.getting_nav_ADF),
	VL_SCALAR("sim/private/net_disables/nav_DME", 1, net.getting_nav_DME),
	VL_SCALAR("sim/private/net_disables/nav_GPS", 1, net.getting_nav_GPS),
	VL_SCALAR("sim/private/net_disables/nav_FD", 1, net.getting_FD),
	VL_SCALAR("sim/private/net_disables/camera", 1, net.getting_camera),
	VL_SCALAR("sim/private/net_disables/annuns", 1, net.getting_annuns),
	VL_ADDRESS("sim/private/globals/flightmodel_ptr", 1),
	{},
};

// References seen as float, 679 rows. Several fields appear under two names, for example
// ren.view_xyz under sim/graphics/view and sim/private/camera, so a write through one name shows
// through the other. Brackets inside a name such as "sim/weather/cloud_base_msl_m[0]" are part of
// the text: that is a scalar row of its own and not element 0 of an array reference. has_radar
// also stands in the int table; the same field is then served in both types.
const VLDataItem gFloatItems[] = {
	VL_SCALAR("sim/aircraft/view/acf_size_x", 1, veh[0].size_x),
	VL_SCALAR("sim/aircraft/view/acf_size_z", 1, veh[0].size_z),
	VL_SCALAR("sim/aircraft/view/acf_peX", 1, veh[0].pe_xyz[0]),
	VL_SCALAR("sim/aircraft/view/acf_peY", 1, veh[0].pe_xyz[1]),
	VL_SCALAR("sim/aircraft/view/acf_peZ", 1, veh[0].pe_xyz[2]),
	VL_SCALAR("sim/aircraft/view/acf_Vso", 1, veh[0].Vso_kts),
	VL_SCALAR("sim/aircraft/view/acf_Vs", 1, veh[0].Vs_kts),
	VL_SCALAR("sim/aircraft/view/acf_Vfe", 1, veh[0].Vfe_kts),
	VL_SCALAR("sim/aircraft/view/acf_Vno", 1, veh[0].Vno_kts),
	VL_SCALAR("sim/aircraft/view/acf_Vne", 1, veh[0].Vne_kts),
	VL_SCALAR("sim/aircraft/view/acf_Mmo", 1, veh[0].Mmo),
	VL_SCALAR("sim/aircraft/view/acf_Gneg", 1, veh[0].Gneg),
	VL_SCALAR("sim/aircraft/view/acf_Gpos", 1, veh[0].Gpos),
	VL_SCALAR("sim/aircraft/view/acf_est_Vs", 1, veh[0].V_ref_ms),
	VL_SCALAR("sim/aircraft/view/acf_yawstringx", 1, veh[0].yawstring_x),
	VL_SCALAR("sim/aircraft/view/acf_yawstringy", 1, veh[0].yawstring_y),
	VL_SCALAR("sim/aircraft/view/acf_HUD_cntrx", 1, veh[0].HUD_ctr_x),
	VL_SCALAR("sim/aircraft/view/acf_HUD_cntry", 1, veh[0].HUD_ctr_y[0]),
	VL_SCALAR("sim/aircraft/view/acf_HUD_delx", 1, veh[0].HUD_del_x),
	VL_SCALAR("sim/aircraft/view/acf_HUD_dely", 1, veh[0].HUD_del_y),
	VL_SCALAR("sim/aircraft/view/acf_lanlite1X", 1, veh[0].lanlite1_xyz[0]),
	VL_SCALAR("sim/aircraft/view/acf_lanlite1Y", 1, veh[0].lanlite1_xyz[1]),
	VL_SCALAR("sim/aircraft/view/acf_lanlite1Z", 1, veh[0].lanlite1_xyz[2]),
	VL_SCALAR("sim/aircraft/view/acf_lanlite_the", 1, veh[0].lan_lite_the_ref),
	VL_SCALAR("sim/aircraft/view/acf_lanlite2X", 1, veh[0].lanlite2_xyz[0]),
	VL_SCALAR("sim/aircraft/view/acf_lanlite2Y", 1, veh[0].lanlite2_xyz[1]),
	VL_SCALAR("sim/aircraft/view/acf_lanlite2Z", 1, veh[0].lanlite2_xyz[2]),
	VL_SCALAR("sim/aircraft/view/acf_lanlite3X", 1, veh[0].lanlite3_xyz[0]),
	VL_SCALAR("sim/aircraft/view/acf_lanlite3Y", 1, veh[0].lanlite3_xyz[1]),
	VL_SCALAR("sim/aircraft/view/acf_lanlite3Z", 1, veh[0].lanlite3_xyz[2]),
	VL_SCALAR("sim/aircraft/view/acf_fuserb1X", 1, veh[0].fuserb1_xyz[0]),
	VL_SCALAR("sim/aircraft/view/acf_fuserb1Y", 1, veh[0].fuserb1_xyz[1]),
	VL_SCALAR("sim/aircraft/view/acf_fuserb1Z", 1, veh[0].fuserb1_xyz[2]),
	VL_SCALAR("sim/aircraft/view/acf_fuserb2X", 1, veh[0].fuserb2_xyz[0]),
	VL_SCALAR("sim/aircraft/view/acf_fuserb2Y", 1, veh[0].fuserb2_xyz[1]),
	VL_SCALAR("sim/aircraft/view/acf_fuserb2Z", 1, veh[0].fuserb2_xyz[2]),
	VL_SCALAR("sim/aircraft/view/acf_tailliteX", 1, veh[0].taillite_xyz[0]),
	VL_SCALAR("sim/aircraft/view/acf_tailliteY", 1, veh[0].taillite_xyz[1]),
	VL_SCALAR("sim/aircraft/view/acf_tailliteZ", 1, veh[0].taillite_xyz[2]),
	VL_SCALAR("sim/aircraft/engine/acf_throtmax_FWD", 1, veh[0].throt_max_FWD),
	VL_SCALAR("sim/aircraft/engine/acf_throtmax_REV", 1, veh[0].throt_max_REV),
	VL_SCALAR("sim/aircraft/engine/acf_RSC_idlespeed_eng", 1, veh[0].RSC_idlespeed_ENGN),
	VL_SCALAR("sim/aircraft/engine/acf_RSC_redline_eng", 1, veh[0].RSC_redline_ENGN),
	VL_SCALAR("sim/aircraft/engine/acf_RSC_mingreen_eng", 1, veh[0].RSC_mingreen_ENGN),
	VL_SCALAR("sim/aircraft/engine/acf_RSC_maxgreen_eng", 1, veh[0].RSC_maxgreen_ENGN),
	VL_SCALAR("sim/aircraft/engine/acf_pmax", 1, veh[0].power_max),
	VL_SCALAR("sim/aircraft/engine/acf_tmax", 1, veh[0].thrust_max),
	VL_SCALAR("sim/aircraft/engine/acf_burnerinc", 1, veh[0].burner_inc),
	VL_SCALAR("sim/aircraft/engine/acf_critalt", 1, veh[0].crit_alt_prop),
	VL_SCALAR("sim/aircraft/engine/acf_mpmax", 1, veh[0].MP_max),
	VL_SCALAR("sim/aircraft/engine/acf_gear_rat", 1, veh[0].prop_gear_rat[0]),
	VL_SCALAR("sim/aircraft/engine/acf_face_jet", 1, veh[0].face_jet),
	VL_SCALAR("sim/aircraft/engine/acf_face_rocket", 1, veh[0].face_rocket),
	VL_SCALAR("sim/aircraft/engine/acf_spooltime_jet", 1, veh[0].throt_time_jet),
	VL_SCALAR("sim/aircraft/engine/acf_max_mach_eff", 1, veh[0].max_mach_eff),
	VL_SCALAR("sim/aircraft/engine/acf_fmax_sl", 1, veh[0].rock_max_sl),
	VL_SCALAR("sim/aircraft/engine/acf_fmax_opt", 1, veh[0].rock_max_opt),
	VL_SCALAR("sim/aircraft/engine/acf_fmax_vac", 1, veh[0].rock_max_vac),
	VL_SCALAR("sim/aircraft/engine/acf_h_opt", 1, veh[0].rock_h_opt),
	VL_SCALAR("sim/aircraft/engine/aacf_tip_mach_des_50", 1, veh[0].tip_mach_des_50),
	VL_SCALAR("sim/aircraft/engine/aacf_tip_mach_des_100", 1, veh[0].tip_mach_des_100),
	VL_SCALAR("sim/aircraft/engine/aacf_rotor_mi_rat", 1, veh[0].rotor_mi_rat),
	VL_SCALAR("sim/aircraft/engine/aacf_tip_weight", 1, veh[0].tip_weight),
	VL_SCALAR("sim/aircraft/prop/acf_reversed_pitch", 1, veh[0].reversed_pitch),
	VL_SCALAR("sim/aircraft/bodies/acf_fuse_cd", 1, veh[0].fuse_cd),
	VL_SCALAR("sim/aircraft/controls/acf_ail1_crat", 1, veh[0].ail1_cratR),
	VL_SCALAR("sim/aircraft/controls/acf_ail1_up", 1, veh[0].ail1_up),
	VL_SCALAR("sim/aircraft/controls/acf_ail1_dn", 1, veh[0].ail1_dn),
	VL_SCALAR("sim/aircraft/controls/acf_RSC_idlespeed_prp", 1, veh[0].RSC_idlespeed_PROP),
	VL_SCALAR("sim/aircraft/controls/acf_RSC_redline_prp", 1, veh[0].RSC_redline_PROP),
	VL_SCALAR("sim/aircraft/controls/acf_ail2_crat", 1, veh[0].ail2_cratR),
	VL_SCALAR("sim/aircraft/controls/acf_ail2_up", 1, veh[0].ail2_up),
	VL_SCALAR("sim/aircraft/controls/acf_ail2_dn", 1, veh[0].ail2_dn),
	VL_SCALAR("sim/aircraft/controls/acf_RSC_mingreen_prp", 1, veh[0].RSC_mingreen_PROP),
	VL_SCALAR("sim/aircraft/controls/acf_RSC_maxgreen_prp", 1, veh[0].RSC_maxgreen_PROP),
	VL_SCALAR("sim/aircraft/controls/acf_elev_crat", 1, veh[0].elev_cratR),
	VL_SCALAR("sim/aircraft/controls/acf_elev_up", 1, veh[0].elev_up),
	VL_SCALAR("sim/aircraft/controls/acf_elev_dn", 1, veh[0].elev_dn),
	VL_SCALAR("sim/aircraft/controls/acf_trq_max_eng", 1, veh[0].trq_max_eng),
	VL_SCALAR("sim/aircraft/controls/acf_trq_max_prp", 1, veh[0].trq_max_eng),
	VL_SCALAR("sim/aircraft/controls/acf_rudd_crat", 1, veh[0].rudd_cratR),
	VL_SCALAR("sim/aircraft/controls/acf_rudd_lr", 1, veh[0].rudd_lr),
	VL_SCALAR("sim/aircraft/controls/acf_splr_crat", 1, veh[0].spo1_cratR),
	VL_SCALAR("sim/aircraft/controls/acf_splr_up", 1, veh[0].spo1_up),
	VL_SCALAR("sim/aircraft/controls/acf_sbrk_crat", 1, veh[0].sbrk_cratR),
	VL_SCALAR("sim/aircraft/controls/acf_sbrk_up", 1, veh[0].sbrk_up),
	VL_SCALAR("sim/aircraft/controls/acf_flap_crat", 1, veh[0].flap_cratR),
	VL_SCALAR("sim/aircraft/controls/acf_hstb_trim_up", 1, veh[0].hstb_trim_up),
	VL_SCALAR("sim/aircraft/controls/acf_hstb_trim_dn", 1, veh[0].hstb_trim_dn),
	VL_SCALAR("sim/aircraft/controls/acf_flap_type", 1, veh[0].flap_type),
	VL_SCALAR("sim/aircraft/controls/acf_con_smooth", 1, veh[0].con_smooth),
	VL_SCALAR("sim/aircraft/controls/acf_flap_cl", 1, veh[0].flap_cl),
	VL_SCALAR("sim/aircraft/controls/acf_flap_cd", 1, veh[0].flap_cd),
	VL_SCALAR("sim/aircraft/controls/acf_flap_cm", 1, veh[0].flap_cm),
	VL_SCALAR("sim/aircraft/controls/acf_flap_deftime", 1, veh[0].flap_deftime),
	VL_SCALAR("sim/aircraft/controls/acf_slat_inc", 1, veh[0].slat_inc),
	VL_SCALAR("sim/aircraft/controls/acf_blown_flap_add_speed", 1, veh[0].blown_flap_add_speed),
	VL_SCALAR("sim/aircraft/controls/acf_blown_flap_throt_red", 1, veh[0].blown_flap_throt_red),
	VL_SCALAR("sim/aircraft/controls/acf_blown_flap_min_engag", 1, veh[0].blown_flap_min_engag),
	VL_SCALAR("sim/aircraft/gear/acf_nw_steerdeg1", 1, veh[0].nw_steerdeg1),
	VL_SCALAR("sim/aircraft/gear/acf_nw_steerdeg2", 1, veh[0].nw_steerdeg2),
	VL_SCALAR("sim/aircraft/gear/acf_nw_cutoff_speed", 1, veh[0].nw_cutoff_omega),
	VL_SCALAR("sim/aircraft/gear/acf_water_rud_longarm", 1, veh[0].water_rud_longarm),
	VL_SCALAR("sim/aircraft/gear/acf_water_rud_area", 1, veh[0].water_rud_area),
	VL_SCALAR("sim/aircraft/gear/acf_water_rud_maxdef", 1, veh[0].water_rud_maxdef),
	VL_SCALAR("sim/aircraft/gear/acf_h_eqlbm", 1, veh[0].h_eqlbm),
	VL_SCALAR("sim/aircraft/gear/acf_the_eqlbm", 1, veh[0].the_eqlbm),
	VL_SCALAR("sim/aircraft/weight/acf_cgY", 1, veh[0].cgY),
	VL_SCALAR("sim/aircraft/weight/acf_cgZ", 1, veh[0].cgZ),
	VL_SCALAR("sim/aircraft/weight/acf_Jxx_unitmass", 1, veh[0].Jxx_unitmass),
	VL_SCALAR("sim/aircraft/weight/acf_Jyy_unitmass", 1, veh[0].Jyy_unitmass),
	VL_SCALAR("sim/aircraft/weight/acf_Jzz_unitmass", 1, veh[0].Jzz_unitmass),
	VL_SCALAR("sim/aircraft/weight/acf_m_empty", 1, veh[0].m_empty),
	VL_SCALAR("sim/aircraft/weight/acf_m_displaced", 1, veh[0].m_displaced),
	VL_SCALAR("sim/aircraft/weight/acf_m_max", 1, veh[0].m_max),
	VL_SCALAR("sim/aircraft/weight/acf_m_fuel_tot", 1, veh[0].m_fuel_tot),
	VL_SCALAR("sim/aircraft/weight/acf_m_jettison", 1, veh[0].m_jettison),
	VL_SCALAR("sim/aircraft/weight/acf_m_displaced_y", 1, veh[0].m_displaced_y),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_jato_theta", 1, veh[0].jato_theta),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_jato_thrust", 1, veh[0].jato_thrust),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_jato_dur", 1, veh[0].jato_dur),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_jato_sfc", 1, veh[0].jato_sfc),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_jato_Y", 1, veh[0].jato_Y),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_jato_Z", 1, veh[0].jato_Z),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_brake_area", 1, veh[0].brake_area),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_brake_Y", 1, veh[0].brake_Y),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_brake_Z", 1, veh[0].brake_Z),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_chute_area", 1, veh[0].chute_area),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_chute_Y", 1, veh[0].chute_Y),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_chute_Z", 1, veh[0].chute_Z),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_ail1pitch", 1, veh[0].ail1_pitch),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_ail1flaps", 1, veh[0].ail1_flaps),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_ail2pitch", 1, veh[0].ail2_pitch),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_ail2flaps", 1, veh[0].ail2_flaps),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_stabroll", 1, veh[0].stab_roll),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_stabhdng", 1, veh[0].stab_hdng),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_ail2vmax", 1, veh[0].ail2_vmax),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_tvec_ptch", 1, veh[0].tvec_ptch),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_tvec_roll", 1, veh[0].tvec_roll),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_tvec_hdng", 1, veh[0].tvec_hdng),
	VL_SCALAR("sim/aircraft/specialcontrols/acf_diff_thro_with_hdng", 1, veh[0].diff_thro_hdng),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_vectarmZ", 1, veh[0].vectarmZ),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_cyclic_elev", 1, veh[0].cyclic_def_elev),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_cyclic_ailn", 1, veh[0].cyclic_def_ailn),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_delta3", 1, veh[0].delta3),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_puffL", 1, veh[0].puff_LMN[0]),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_puffM", 1, veh[0].puff_LMN[1]),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_puffN", 1, veh[0].puff_LMN[2]),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_tail_with_coll", 1, veh[0].tail_with_coll),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_diff_coll_with_roll", 1, veh[0].diff_coll_with_roll),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_diff_coll_with_hdng", 1, veh[0].diff_coll_with_hdng),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_diff_cycl_with_hdng_lon", 1, veh[0].diff_cycl_with_hdng_lon),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_rotor_trim_max_fwd", 1, veh[0].rotor_trim_max_fwd),
	VL_SCALAR("sim/aircraft/vtolcontrols/acf_rotor_trim_max_aft", 1, veh[0].rotor_trim_max_aft),
	VL_SCALAR("sim/aircraft/artstability/acf_AShiV", 1, veh[0].AShi_the_V),
	VL_SCALAR("sim/aircraft/artstability/acf_ASloV", 1, veh[0].ASlo_the_V),
	VL_SCALAR("sim/aircraft/artstability/acf_ASmaxp_lo", 1, veh[0].ASlo_max_thedot),
	VL_SCALAR("sim/aircraft/artstability/acf_ASp_lo_rate", 1, veh[0].ASlo_thedot_k),
	VL_SCALAR("sim/aircraft/artstability/acf_ASmaxp_hi", 1, veh[0].AShi_max_alpha),
	VL_SCALAR("sim/aircraft/artstability/acf_ASp_hi_pos", 1, veh[0].AShi_alpha_k),
	VL_SCALAR("sim/aircraft/artstability/acf_ASmaxh_lo", 1, veh[0].ASlo_max_psidot),
	VL_SCALAR("sim/aircraft/artstability/acf_ASh_lo_rate", 1, veh[0].ASlo_psidot_k),
	VL_SCALAR("sim/aircraft/artstability/acf_ASmaxh_hi", 1, veh[0].AShi_max_beta),
	VL_SCALAR("sim/aircraft/artstability/acf_ASh_hi_pos", 1, veh[0].AShi_beta_k),
	VL_SCALAR("sim/aircraft/artstability/acf_ASmaxr_lo", 1, veh[0].ASlo_max_phidot),
	VL_SCALAR("sim/aircraft/artstability/acf_ASr_lo_rate", 1, veh[0].ASlo_phidot_k),
	VL_SCALAR("sim/aircraft/artstability/acf_ASmaxr_hi", 1, veh[0].AShi_max_phidot),
	VL_SCALAR("sim/aircraft/artstability/acf_ASr_hi_rate", 1, veh[0].AShi_phidot_k),
	VL_SCALAR("sim/aircraft/overflow/acf_gear_door_size", 1, veh[0].gear_door_size),
	VL_SCALAR("sim/aircraft/overflow/acf_stab_delinc_to_Vne", 1, veh[0].stab_delinc_to_Vne),
	VL_SCALAR("sim/aircraft/overflow/acf_Vmca", 1, veh[0].Vmca_kts),
	VL_SCALAR("sim/aircraft/overflow/acf_Vyse", 1, veh[0].Vyse_kts),
	VL_SCALAR("sim/aircraft/overflow/acf_flap_arm", 1, veh[0].flap_arm),
	VL_SCALAR("sim/aircraft/overflow/acf_cgZ_fwd", 1, veh[0].cgZ_fwd),
	VL_SCALAR("sim/aircraft/overflow/acf_cgZ_aft", 1, veh[0].cgZ_aft),
	VL_SCALAR("sim/aircraft/overflow/acf_refuel_X", 1, veh[0].refuel_xyz[0]),
	VL_SCALAR("sim/aircraft/overflow/acf_refuel_Y", 1, veh[0].refuel_xyz[1]),
	VL_SCALAR("sim/aircraft/overflow/acf_refuel_Z", 1, veh[0].refuel_xyz[2]),
	VL_SCALAR("sim/aircraft/overflow/jett_X", 1, veh[0].jett_xyz[0]),
	VL_SCALAR("sim/aircraft/overflow/jett_Y", 1, veh[0].jett_xyz[1]),
	VL_SCALAR("sim/aircraft/overflow/jett_Z", 1, veh[0].jett_xyz[2]),
	VL_SCALAR("sim/aircraft/overflow/acf_puffX", 1, veh[0].puff_xyz[0]),
	VL_SCALAR("sim/aircraft/overflow/acf_puffY", 1, veh[0].puff_xyz[1]),
	VL_SCALAR("sim/aircraft/overflow/acf_puffZ", 1, veh[0].puff_xyz[2]),
	VL_SCALAR("sim/aircraft/overflow/acf_Vle", 1, veh[0].Vle_kts),
	VL_SCALAR("sim/aircraft/overflow/acf_ASp_hi_rate", 1, veh[0].AShi_alphadot_k),
	VL_SCALAR("sim/aircraft/overflow/acf_ASh_hi_rate", 1, veh[0].AShi_betadot_k),
	VL_SCALAR("sim/aircraft/overflow/acf_spooltime_prop", 1, veh[0].inertia_rat_prop),
	VL_SCALAR("sim/aircraft/overflow/acf_elevflaps", 1, veh[0].elev_with_flap_rat),
	VL_SCALAR("sim/aircraft/overflow/acf_tank_X", 0, veh[0].tank_X[0]),
	VL_SCALAR("sim/aircraft/overflow/acf_tank_Y", 0, veh[0].tank_Y[0]),
	VL_SCALAR("sim/aircraft/overflow/acf_tank_Z", 0, veh[0].tank_Z[0]),
	VL_SCALAR("sim/aircraft/overflow/acf_tank_rat", 0, veh[0].tank_rat[0]),
	VL_SCALAR("sim/aircraft/overflow/acf_stall_warn_alpha", 1, veh[0].stall_warn_aoa),
	VL_SCALAR("sim/aircraft/overflow/acf_mass_shift", 1, veh[0].mass_shift),
	VL_SCALAR("sim/aircraft/overflow/acf_mass_shift_dx", 1, veh[0].mass_shift_dx),
	VL_SCALAR("sim/aircraft/overflow/acf_mass_shift_dz", 1, veh[0].mass_shift_dz),
	VL_SCALAR("sim/aircraft/overflow/acf_feathered_pitch", 1, veh[0].feathered_pitch),
	VL_SCALAR("sim/aircraft/overflow/acf_ASmaxg_hi", 1, veh[0].AShi_max_G),
	VL_SCALAR("sim/aircraft/overflow/acf_ASg_hi_pos", 1, veh[0].AShi_G_k),
	VL_SCALAR("sim/aircraft/overflow/acf_ASg_hi_rate", 1, veh[0].AShi_Gdot_k),
	VL_SCALAR("sim/aircraft/overflow/acf_wing_tilt_ptch", 1, veh[0].wing_tilt_ptch),
	VL_SCALAR("sim/aircraft/overflow/acf_wing_tilt_roll", 1, veh[0].wing_tilt_roll),
	VL_SCALAR("sim/aircraft/overflow/acf_max_press_diff", 1, veh[0].max_press_diff),
	VL_SCALAR("sim/aircraft/overflow/acf_diff_coll_with_ptch", 1, veh[0].diff_coll_with_ptch),
	VL_SCALAR("sim/aircraft/overflow/acf_flap_roll", 1, veh[0].flap_roll),
	VL_SCALAR("sim/aircraft/overflow/acf_flap_ptch", 1, veh[0].flap_ptch),
	VL_SCALAR("sim/aircraft/overflow/acf_lift_fan_rat", 1, veh[0].lift_fan_rat),
	VL_SCALAR("sim/aircraft/overflow/acf_diff_cycl_with_hdng_lat", 1, veh[0].diff_cycl_with_hdng_lat),
	VL_SCALAR("sim/aircraft/overflow/acf_roll_co", 1, veh[0].roll_co),
	VL_SCALAR("sim/aircraft/overflow/acf_brake_co", 1, veh[0].brake_co),
	VL_SCALAR("sim/aircraft/overflow/acf_tow_hook_Y", 1, veh[0].tow_hook_Y),
	VL_SCALAR("sim/aircraft/overflow/acf_tow_hook_Z", 1, veh[0].tow_hook_Z),
	VL_SCALAR("sim/aircraft/overflow/acf_win_hook_Y", 1, veh[0].win_hook_Y),
	VL_SCALAR("sim/aircraft/overflow/acf_win_hook_Z", 1, veh[0].win_hook_Z),
	VL_SCALAR("sim/aircraft/overflow/acf_nosewheel_k", 1, veh[0].nw_side_k),
	VL_SCALAR("sim/aircraft/overflow/acf_vectarmY", 1, veh[0].vectarmY),
	VL_SCALAR("sim/airfoils/afl_Lpow", 1, veh[0].afl[0].Lpow),
	VL_SCALAR("sim/airfoils/afl_Lstall", 1, veh[0].afl[0].Lstall),
	VL_SCALAR("sim/airfoils/afl_Ldrop1", 1, veh[0].afl[0].Ldrop1),
	VL_SCALAR("sim/airfoils/afl_Lpowstl", 1, veh[0].afl[0].Lpowstl),
	VL_SCALAR("sim/airfoils/afl_Ldrop2", 1, veh[0].afl[0].Ldrop2),
	VL_SCALAR("sim/airfoils/afl_Dmin", 1, veh[0].afl[0].Dmin),
	VL_SCALAR("sim/airfoils/afl_DminCL", 1, veh[0].afl[0].DminCL),
	VL_SCALAR("sim/airfoils/afl_Dal10", 1, veh[0].afl[0].Dal10),
	VL_SCALAR("sim/airfoils/afl_Dpow", 1, veh[0].afl[0].Dpow),
	VL_SCALAR("sim/airfoils/afl_Bloc", 1, veh[0].afl[0].Bloc),
	VL_SCALAR("sim/airfoils/afl_Bwidth", 1, veh[0].afl[0].Bwidth),
	VL_SCALAR("sim/airfoils/afl_Bdepth", 1, veh[0].afl[0].Bdepth),
	VL_SCALAR("sim/airfoils/afl_Bpower", 1, veh[0].afl[0].Bpower),
	VL_SCALAR("sim/airfoils/afl_cmal2", 1, veh[0].afl[0].cmal2),
	VL_SCALAR("sim/airfoils/afl_cmal3", 1, veh[0].afl[0].cmal3),
	VL_SCALAR("sim/airfoils/afl_cm1", 1, veh[0].afl[0].cm1),
	VL_SCALAR("sim/airfoils/afl_cm2", 1, veh[0].afl[0].cm2),
	VL_SCALAR("sim/airfoils/afl_cm3", 1, veh[0].afl[0].cm3),
	VL_SCALAR("sim/airfoils/afl_cm4", 1, veh[0].afl[0].cm4),
	VL_SCALAR("sim/airfoils/afl_almin", 1, veh[0].afl[0].almin[0][0]),
	VL_SCALAR("sim/airfoils/afl_almax", 1, veh[0].afl[0].almax[0][0]),
	VL_SCALAR("sim/cockpit/autopilot/altitude", 1, nav.alt_hold_ft_dial),
	VL_SCALAR("sim/cockpit/autopilot/current_altitude", 1, nav.alt_hold_ft_use),
	VL_SCALAR("sim/cockpit/autopilot/vertical_velocity", 1, nav.vvi_hold_fpm),
	VL_SCALAR("sim/cockpit/autopilot/airspeed", 1, nav.asi_hold_kts_mac),
	VL_SCALAR("sim/cockpit/autopilot/heading_mag", 1, nav.hdg_hold_mag),
	VL_SCALAR("sim/cockpit/autopilot/flight_director_pitch", 1, nav.fd_ptch),
	VL_SCALAR("sim/cockpit/autopilot/flight_director_roll", 1, nav.fd_roll),
	VL_SCALAR("sim/cockpit/electrical/HUD_brightness", 1, ren.hud_brt),
	VL_SCALAR("sim/cockpit/electrical/cockpit_lights", 1, ren.pan_brt),
	VL_SCALAR("sim/cockpit/electrical/ah_bar", 1, stg.ah_bar),
	VL_SCALAR("sim/cockpit/gps/course", 1, nav.gps_crnt_course_true),
	VL_SCALAR("sim/cockpit/gyros/the_vac_ind_deg", 1, flt[0].the_ind[0]),
	VL_SCALAR("sim/cockpit/gyros/psi_vac_ind_degm", 1, flt[0].psi_ind_mag[0]),
	VL_SCALAR("sim/cockpit/gyros/phi_vac_ind_deg", 1, flt[0].phi_ind[0]),
	VL_SCALAR("sim/cockpit/gyros/the_ele_ind_deg", 1, flt[0].the_ind[1]),
	VL_SCALAR("sim/cockpit/gyros/psi_ele_ind_degm", 1, flt[0].psi_ind_mag[1]),
	VL_SCALAR("sim/cockpit/gyros/phi_ele_ind_deg", 1, flt[0].phi_ind[1]),
	VL_SCALAR("sim/cockpit/gyros/dg_drift_vac_deg", 1, flt[0].dg_drift[0]),
	VL_SCALAR("sim/cockpit/gyros/dg_drift_ele_deg", 1, flt[0].dg_drift[1]),
	VL_SCALAR("sim/cockpit/misc/has_radar", 0, veh[0].has_radar),
	VL_SCALAR("sim/cockpit/misc/barometer_setting", 1, nav.baro_setting_HG),
	VL_SCALAR("sim/cockpit/misc/radio_altimeter_minimum", 1, nav.radalt_bug_ft),
	VL_SCALAR("sim/cockpit/misc/show_path", 1, ren.show_path),
	VL_SCALAR("sim/cockpit/misc/vacuum", 1, flt[0].vacuum),
	VL_SCALAR("sim/cockpit/misc/ah_adjust", 1, nav.ah_adjust),
	VL_SCALAR("sim/cockpit/pressure/pressure_test_timeout", 1, stg.press_test_timeout),
	VL_SCALAR("sim/cockpit/pressure/max_allowable_altitude", 1, stg.max_allowable_alt_ft),
	VL_SCALAR("sim/cockpit/radios/nav1_obs_degm", 1, nav.OBS_mag[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_obs_degm", 1, nav.OBS_mag[1]),
	VL_SCALAR("sim/cockpit/radios/nav1_dir_degt", 1, nav.rel_bearing[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_dir_degt", 1, nav.rel_bearing[1]),
	VL_SCALAR("sim/cockpit/radios/adf1_dir_degt", 1, nav.rel_bearing[2]),
	VL_SCALAR("sim/cockpit/radios/adf2_dir_degt", 1, nav.rel_bearing[3]),
	VL_SCALAR("sim/cockpit/radios/gps_dir_degt", 0, nav.rel_bearing[4]),
	VL_SCALAR("sim/cockpit/radios/dme_dir_degt", 0, nav.rel_bearing[5]),
	VL_SCALAR("sim/cockpit/radios/nav1_hdef_dot", 1, nav.hdef_dots[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_hdef_dot", 1, nav.hdef_dots[1]),
	VL_SCALAR("sim/cockpit/radios/gps_hdef_dot", 1, nav.hdef_dots[4]),
	VL_SCALAR("sim/cockpit/radios/nav1_vdef_dot", 1, nav.vdef_dots[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_vdef_dot", 1, nav.vdef_dots[1]),
	VL_SCALAR("sim/cockpit/radios/gps_vdef_dot", 1, nav.vdef_dots[4]),
	VL_SCALAR("sim/cockpit/radios/nav1_dme_dist_m", 1, nav.dme_dist_nm[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_dme_dist_m", 1, nav.dme_dist_nm[1]),
	VL_SCALAR("sim/cockpit/radios/adf1_dme_dist_m", 1, nav.dme_dist_nm[2]),
	VL_SCALAR("sim/cockpit/radios/adf2_dme_dist_m", 1, nav.dme_dist_nm[3]),
	VL_SCALAR("sim/cockpit/radios/gps_dme_dist_m", 1, nav.dme_dist_nm[4]),
	VL_SCALAR("sim/cockpit/radios/standalone_dme_dist_m", 1, nav.dme_dist_nm[5]),
	VL_SCALAR("sim/cockpit/radios/nav1_dme_speed_kts", 1, nav.dme_sped[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_dme_speed_kts", 1, nav.dme_sped[1]),
	VL_SCALAR("sim/cockpit/radios/adf1_dme_speed_kts", 1, nav.dme_sped[2]),
	VL_SCALAR("sim/cockpit/radios/adf2_dme_speed_kts", 1, nav.dme_sped[3]),
	VL_SCALAR("sim/cockpit/radios/gps_dme_speed_kts", 1, nav.dme_sped[4]),
	VL_SCALAR("sim/cockpit/radios/standalone_dme_speed_kts", 1, nav.dme_sped[5]),
	VL_SCALAR("sim/cockpit/radios/nav1_dme_time_secs", 1, nav.dme_time[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_dme_time_secs", 1, nav.dme_time[1]),
	VL_SCALAR("sim/cockpit/radios/adf1_dme_time_secs", 1, nav.dme_time[2]),
	VL_SCALAR("sim/cockpit/radios/adf2_dme_time_secs", 1, nav.dme_time[3]),
	VL_SCALAR("sim/cockpit/radios/gps_dme_time_secs", 1, nav.dme_time[4]),
	VL_SCALAR("sim/cockpit/radios/standalone_dme_time_secs", 1, nav.dme_time[5]),
	VL_SCALAR("sim/cockpit/radios/nav1_course_degt", 0, nav.course_true[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_course_degt", 0, nav.course_true[1]),
	VL_SCALAR("sim/cockpit/radios/gps_course_degt", 0, nav.course_true[4]),
	VL_SCALAR("sim/cockpit/radios/nav1_slope_degt", 0, nav.slope[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_slope_degt", 0, nav.slope[1]),
	VL_SCALAR("sim/cockpit/radios/transponder_brightness", 1, stg.tran_alpha),
	VL_SCALAR("sim/cockpit/radios/nav1_cardinal_dir", 1, nav.card_psi_mag[0]),
	VL_SCALAR("sim/cockpit/radios/nav2_cardinal_dir", 1, nav.card_psi_mag[1]),
	VL_SCALAR("sim/cockpit/radios/adf1_cardinal_dir", 1, nav.card_psi_mag[2]),
	VL_SCALAR("sim/cockpit/radios/adf2_cardinal_dir", 1, nav.card_psi_mag[3]),
	VL_SCALAR("sim/cockpit/radios/adf1_obs_card_mag", 1, nav.OBS_mag[2]),
	VL_SCALAR("sim/cockpit/radios/adf2_obs_card_mag", 1, nav.OBS_mag[3]),
	VL_SCALAR("sim/cockpit/radios/obs_mag", 1, nav.OBS_mag[4]),
	VL_SCALAR("sim/cockpit/warnings/warning_suppression_timeout", 1, stg.warning_suppress_timeout),
	VL_SCALAR("sim/cockpit/warnings/master_caution_timeout", 1, stg.master_caution_timeout),
	VL_SCALAR("sim/cockpit/warnings/master_caution_on", 1, stg.master_caution_working),
	VL_SCALAR("sim/cockpit/warnings/master_accept_on", 1, stg.master_accept__working),
	VL_SCALAR("sim/cockpit/warnings/annunciator_test_timeout", 1, stg.annunciator_test_timeout),
	VL_SCALAR("sim/flightmodel/controls/sbrkrat", 1, flt[0].sbrk_rat),
	VL_SCALAR("sim/flightmodel/controls/flaprqst", 1, flt[0].flap_rqst),
	VL_SCALAR("sim/flightmodel/controls/slatrqst", 1, flt[0].slat_rqst),
	VL_SCALAR("sim/flightmodel/controls/ail_trim", 1, flt[0].ailn_trim),
	VL_SCALAR("sim/flightmodel/controls/dist", 1, mnw.dis_travelled),
	VL_SCALAR("sim/flightmodel/controls/elv_trim", 1, flt[0].elev_trim),
	VL_SCALAR("sim/flightmodel/controls/flaprat", 1, flt[0].flap_rat),
	VL_SCALAR("sim/flightmodel/controls/l_brake_add", 1, flt[0].l_brake_add),
	VL_SCALAR("sim/flightmodel/controls/r_brake_add", 1, flt[0].r_brake_add),
	VL_SCALAR("sim/flightmodel/controls/lail1def", 1, flt[0].ail1_def[9]),
	VL_SCALAR("sim/flightmodel/controls/lail2def", 1, flt[0].ail2_def[8]),
	VL_SCALAR("sim/flightmodel/controls/rail1def", 1, flt[0].ail1_def[10]),
	VL_SCALAR("sim/flightmodel/controls/rail2def", 1, flt[0].ail2_def[11]),
	VL_SCALAR("sim/flightmodel/controls/ldruddef", 1, flt[0].rudd_def[8]),
	VL_SCALAR("sim/flightmodel/controls/rdruddef", 1, flt[0].rudd_def[9]),
	VL_SCALAR("sim/flightmodel/controls/lsplrdef", 1, flt[0].spo1_def[8]),
	VL_SCALAR("sim/flightmodel/controls/rsplrdef", 1, flt[0].spo1_def[9]),
	VL_SCALAR("sim/flightmodel/controls/sbrkrqst", 1, flt[0].sbrk_rqst),
	VL_SCALAR("sim/flightmodel/controls/vectrqst", 1, flt[0].vect_rqst),
	VL_SCALAR("sim/flightmodel/controls/swdi", 1, flt[0].swdi_rat),
	VL_SCALAR("sim/flightmodel/controls/swdirqst", 1, flt[0].swdi_rqst),
	VL_SCALAR("sim/flightmodel/controls/slatrat", 1, flt[0].slat_rat),
	VL_SCALAR("sim/flightmodel/controls/parkbrake", 1, flt[0].parkbrake),
	VL_SCALAR("sim/flightmodel/controls/rot_trim", 1, flt[0].rotr_trim),
	VL_SCALAR("sim/flightmodel/controls/rud_trim", 1, flt[0].rudd_trim),
	VL_SCALAR("sim/flightmodel/failures/frm_ice", 1, flt[0].frame_ice),
	VL_SCALAR("sim/flightmodel/failures/pitot_ice", 1, flt[0].pitot_ice),
	VL_SCALAR("sim/flightmodel/failures/prop_ice", 1, flt[0].prop_ice),
	VL_SCALAR("sim/flightmodel/failures/inlet_ice", 1, flt[0].inlet_ice),
	VL_SCALAR("sim/flightmodel/failures/window_ice", 1, flt[0].window_ice),
	VL_SCALAR("sim/flightmodel/forces/fnrml_aero", 0, flt[0].fnrml_aero_acf),
	VL_SCALAR("sim/flightmodel/forces/faxil_aero", 0, flt[0].faxil_aero_acf),
	VL_SCALAR("sim/flightmodel/forces/fside_aero", 0, flt[0].fside_aero_acf),
	VL_SCALAR("sim/flightmodel/forces/fnrml_prop", 0, flt[0].fnrml_prop_acf),
	VL_SCALAR("sim/flightmodel/forces/faxil_prop", 0, flt[0].faxil_prop_acf),
	VL_SCALAR("sim/flightmodel/forces/fside_prop", 0, flt[0].fside_prop_acf),
	VL_SCALAR("sim/flightmodel/forces/g_nrml", 0, flt[0].g_nrml),
	VL_SCALAR("sim/flightmodel/forces/g_axil", 0, flt[0].g_axil),
	VL_SCALAR("sim/flightmodel/forces/g_side", 0, flt[0].g_side),
	VL_SCALAR("sim/flightmodel/forces/faxil_gear", 0, flt[0].faxil_gear_acf),
	VL_SCALAR("sim/flightmodel/forces/fside_gear", 0, flt[0].fside_gear_acf),
	VL_SCALAR("sim/flightmodel/forces/fnrml_gear", 0, flt[0].fnrml_gear_acf),
	VL_SCALAR("sim/flightmodel/forces/vx_air_on_acf", 0, flt[0].vx_air_on_acf),
	VL_SCALAR("sim/flightmodel/forces/vy_air_on_acf", 0, flt[0].vy_air_on_acf),
	VL_SCALAR("sim/flightmodel/forces/vz_air_on_acf", 0, flt[0].vz_air_on_acf),
	VL_SCALAR("sim/flightmodel/forces/vx_acf_axis", 0, flt[0].vx_acf_axis),
	VL_SCALAR("sim/flightmodel/forces/vy_acf_axis", 0, flt[0].vy_acf_axis),
	VL_SCALAR("sim/flightmodel/forces/vz_acf_axis", 0, flt[0].vz_acf_axis),
	VL_SCALAR("sim/flightmodel/forces/vs", 1, flt[0].vz),
	VL_SCALAR("sim/flightmodel/forces/ve", 1, flt[0].vx),
	VL_SCALAR("sim/flightmodel/misc/ett_size", 1, flt[0].jett_size),
	VL_SCALAR("sim/flightmodel/misc/jett_len", 1, flt[0].jett_len),
	VL_SCALAR("sim/flightmodel/misc/g_total", 0, flt[0].g_total),
	VL_SCALAR("sim/flightmodel/misc/nosewheel_speed", 0, flt[0].tire_omega[67]),
	VL_SCALAR("sim/flightmodel/misc/wing_tilt_ptch", 1, veh[0].wing_tilt_ptch),
	VL_SCALAR("sim/flightmodel/misc/wing_tilt_roll", 1, veh[0].wing_tilt_roll),
	VL_SCALAR("sim/flightmodel/misc/jato_left", 1, flt[0].jato_left),
	VL_SCALAR("sim/flightmodel/misc/displace_rat", 1, flt[0].disp_rat),
	VL_SCALAR("sim/flightmodel/misc/h_ind", 0, flt[0].h_ind_ft),
	VL_SCALAR("sim/flightmodel/misc/machno", 0, flt[0].Mach),
	VL_SCALAR("sim/flightmodel/misc/Qstatic", 0, flt[0].Qstatic),
	VL_SCALAR("sim/flightmodel/misc/turnrate_roll", 0, flt[0].TR_roll_ind_deg),
	VL_SCALAR("sim/flightmodel/misc/turnrate_noroll", 0, flt[0].TR_hdng_ind_deg),
	VL_SCALAR("sim/flightmodel/misc/slip", 0, flt[0].slip_ind_deg),
	VL_SCALAR("sim/flightmodel/misc/rocket_timeout", 1, flt[0].rocket_timeout),
	VL_SCALAR("sim/flightmodel/misc/prop_ospeed_test_timeout", 1, flt[0].prop_ospeed_test_timeout),
	VL_SCALAR("sim/flightmodel/misc/blown_flap_engage_rat", 1, flt[0].blown_flap_engage_rat),
	VL_SCALAR("sim/flightmodel/misc/lift_fan_total_power", 1, flt[0].lift_fan_total_power),
	VL_SCALAR("sim/flightmodel/misc/cgz_ref_to_default", 0, flt[0].cgz_ref_to_default),
	VL_SCALAR("sim/flightmodel/movingparts/gear1def", 0, veh[0].gear_deploy[67]),
	VL_SCALAR("sim/flightmodel/movingparts/gear2def", 0, veh[0].gear_deploy[68]),
	VL_SCALAR("sim/flightmodel/movingparts/gear3def", 0, veh[0].gear_deploy[69]),
	VL_SCALAR("sim/flightmodel/movingparts/gear4def", 0, veh[0].gear_deploy[70]),
	VL_SCALAR("sim/flightmodel/movingparts/gear5def", 0, veh[0].gear_deploy[71]),
	VL_SCALAR("sim/flightmodel/movingparts/wing_sweep1", 0, veh[0].sweepnow[20]),
	VL_SCALAR("sim/flightmodel/movingparts/wing_sweep2", 0, veh[0].sweepnow[22]),
	VL_SCALAR("sim/flightmodel/movingparts/wing_sweep3", 0, veh[0].sweepnow[24]),
	VL_SCALAR("sim/flightmodel/movingparts/tvect", 0, veh[0].sweepnow[26]),
	VL_SCALAR("sim/flightmodel/position/lat_ref", 1, env.lat_sou),
	VL_SCALAR("sim/flightmodel/position/lon_ref", 1, env.lon_wes),
	VL_SCALAR("sim/flightmodel/position/theta", 1, flt[0].the),
	VL_SCALAR("sim/flightmodel/position/phi", 1, flt[0].phi),
	VL_SCALAR("sim/flightmodel/position/psi", 1, flt[0].psi),
	VL_SCALAR("sim/flightmodel/position/magpsi", 0, flt[0].psi_mag_act),
	VL_SCALAR("sim/flightmodel/position/local_vx", 1, flt[0].vx),
	VL_SCALAR("sim/flightmodel/position/local_vy", 1, flt[0].vy),
	VL_SCALAR("sim/flightmodel/position/local_vz", 1, flt[0].vz),
	VL_SCALAR("sim/flightmodel/position/local_ax", 1, flt[0].ax),
	VL_SCALAR("sim/flightmodel/position/local_ay", 1, flt[0].ay),
	VL_SCALAR("sim/flightmodel/position/local_az", 1, flt[0].az),
	VL_SCALAR("sim/flightmodel/position/alpha", 0, flt[0].alpha),
	VL_SCALAR("sim/flightmodel/position/beta", 0, flt[0].beta),
	VL_SCALAR("sim/flightmodel/position/vpath", 0, flt[0].v_path),
	VL_SCALAR("sim/flightmodel/position/hpath", 0, flt[0].h_path),
	VL_SCALAR("sim/flightmodel/position/groundspeed", 0, flt[0].V_msc),
	VL_SCALAR("sim/flightmodel/position/indicated_airspeed", 0, flt[0].v_ind_kts),
	VL_SCALAR("sim/flightmodel/position/true_airspeed", 0, flt[0].AV_msc),
	VL_SCALAR("sim/flightmodel/position/magnetic_variation", 0, env.mag_var),
	VL_SCALAR("sim/flightmodel/position/M", 0, flt[0].M),
	VL_SCALAR("sim/flightmodel/position/N", 0, flt[0].N),
	VL_SCALAR("sim/flightmodel/position/L", 0, flt[0].L),
	VL_SCALAR("sim/flightmodel/position/P", 1, flt[0].P),
	VL_SCALAR("sim/flightmodel/position/Q", 1, flt[0].Q),
	VL_SCALAR("sim/flightmodel/position/R", 1, flt[0].R),
	VL_SCALAR("sim/flightmodel/position/P_dot", 0, flt[0].Pdot),
	VL_SCALAR("sim/flightmodel/position/Q_dot", 0, flt[0].Qdot),
	VL_SCALAR("sim/flightmodel/position/R_dot", 0, flt[0].Rdot),
	VL_SCALAR("sim/flightmodel/position/Prad", 1, flt[0].Prad),
	VL_SCALAR("sim/flightmodel/position/Qrad", 1, flt[0].Qrad),
	VL_SCALAR("sim/flightmodel/position/Rrad", 1, flt[0].Rrad),
	VL_SCALAR("sim/flightmodel/position/vh_ind_fpm", 0, flt[0].vvi_ind_fpm),
	VL_SCALAR("sim/flightmodel/position/y_agl", 0, flt[0].y_agl_mtr),
	VL_SCALAR("sim/flightmodel/weight/m_fixed", 1, flt[0].m_fixed),
	VL_SCALAR("sim/flightmodel/weight/m_total", 0, flt[0].m_total),
	VL_SCALAR("sim/flightmodel/weight/m_fuel1", 1, flt[0].m_fuel[0]),
	VL_SCALAR("sim/flightmodel/weight/m_fuel2", 1, flt[0].m_fuel[1]),
	VL_SCALAR("sim/flightmodel/weight/m_fuel3", 1, flt[0].m_fuel[2]),
	VL_SCALAR("sim/flightmodel/weight/m_jettison", 1, flt[0].m_jettison),
	VL_SCALAR("sim/graphics/misc/cockpit_light_level_r", 0, ::r_manual_lighting),
	VL_SCALAR("sim/graphics/misc/cockpit_light_level_g", 0, ::g_manual_lighting),
	VL_SCALAR("sim/graphics/misc/cockpit_light_level_b", 0, ::b_manual_lighting),
	VL_SCALAR("sim/graphics/misc/default_scroll_pos", 0, mnw.look_up_CTR[0]),
	VL_SCALAR("sim/graphics/scenery/percent_lights_on", 0, ren.lite_rat_on),
	VL_SCALAR("sim/graphics/scenery/airport_light_level", 1, ren.apt_lite_rat),
	VL_SCALAR("sim/graphics/view/view_x", 0, ren.view_xyz[0]),
	VL_SCALAR("sim/graphics/view/view_y", 0, ren.view_xyz[1]),
	VL_SCALAR("sim/graphics/view/view_z", 0, ren.view_xyz[2]),
	VL_SCALAR("sim/graphics/view/view_latitude_deg", 0, ren.view_lat),
	VL_SCALAR("sim/graphics/view/view_longitude_deg", 0, ren.view_lon),
	VL_SCALAR("sim/graphics/view/view_elevation_m_msl", 0, ren.view_ele),
	VL_SCALAR("sim/graphics/view/view_pitch", 0, ren.final_the),
	VL_SCALAR("sim/graphics/view/view_roll", 0, ren.final_phi),
	VL_SCALAR("sim/graphics/view/view_heading", 0, ren.final_psi),
	VL_SCALAR("sim/graphics/view/view_zoom", 0, ren.zoom_act),
	VL_SCALAR("sim/graphics/view/field_of_view_deg", 1, ren.FOV),
	VL_SCALAR("sim/graphics/view/field_of_view_vertical_deg", 1, ren.off_vrt_deg),
	VL_SCALAR("sim/graphics/view/field_of_view_horizontal_deg", 1, ren.off_lat_deg),
	VL_SCALAR("sim/graphics/view/field_of_view_vertical_ratio", 1, ren.off_vrt_rat),
	VL_SCALAR("sim/graphics/view/field_of_view_horizontal_ratio", 1, ren.off_lat_rat),
	VL_SCALAR("sim/graphics/view/field_of_view_roll_deg", 1, ren.off_phi_deg),
	VL_SCALAR("sim/graphics/view/elumens_ref_psi", 1, ren.elum_ref_psi),
	VL_SCALAR("sim/graphics/view/elumens_ref_the", 1, ren.elum_ref_the),
	VL_SCALAR("sim/graphics/view/elumens_ref_phi", 1, ren.elum_ref_phi),
	VL_SCALAR("sim/graphics/view/visibility_effective_m", 0, atm.vis_sky),
	VL_SCALAR("sim/graphics/view/visibility_terrain_m", 0, atm.vis_ground),
	VL_SCALAR("sim/graphics/view/visibility_framerate_ratio", 1, atm.vis_frmult),
	VL_SCALAR("sim/graphics/view/visibility_scale", 1, scn.vis_scale),
	VL_SCALAR("sim/joystick/yolk_pitch_ratio", 1, mnw.YK_ptch),
	VL_SCALAR("sim/joystick/yolk_roll_ratio", 1, mnw.YK_roll),
	VL_SCALAR("sim/joystick/yolk_heading_ratio", 1, mnw.YK_hdng),
	VL_SCALAR("sim/joystick/artstab_pitch_ratio", 1, mnw.AS_ptch),
	VL_SCALAR("sim/joystick/artstab_roll_ratio", 1, mnw.AS_roll),
	VL_SCALAR("sim/joystick/artstab_heading_ratio", 1, mnw.AS_hdng),
	VL_SCALAR("sim/joystick/FC_hdng", 1, flt[0].FC_hdng),
	VL_SCALAR("sim/joystick/FC_ptch", 1, flt[0].FC_ptch),
	VL_SCALAR("sim/joystick/FC_roll", 1, flt[0].FC_roll),
	VL_SCALAR("sim/joystick/joystick_pitch_nullzone", 1, mnw.joy_null_rat[0]),
	VL_SCALAR("sim/joystick/joystick_roll_nullzone", 1, mnw.joy_null_rat[1]),
	VL_SCALAR("sim/joystick/joystick_heading_nullzone", 1, mnw.joy_null_rat[2]),
	VL_SCALAR("sim/joystick/joystick_pitch_sensitivity", 1, mnw.joy_power_rat[0]),
	VL_SCALAR("sim/joystick/joystick_roll_sensitivity", 1, mnw.joy_power_rat[1]),
	VL_SCALAR("sim/joystick/joystick_heading_sensitivity", 1, mnw.joy_power_rat[2]),
	VL_SCALAR("sim/multiplayer/position/plane1_the", 1, flt[1].the),
	VL_SCALAR("sim/multiplayer/position/plane1_phi", 1, flt[1].phi),
	VL_SCALAR("sim/multiplayer/position/plane1_psi", 1, flt[1].psi),
	VL_SCALAR("sim/multiplayer/position/plane1_flap_ratio", 1, flt[1].flap_rat),
	VL_SCALAR("sim/multiplayer/position/plane1_spoiler_ratio", 1, veh[1].spo1_up),
	VL_SCALAR("sim/multiplayer/position/plane1_speedbrake_ratio", 1, flt[1].sbrk_rat),
	VL_SCALAR("sim/multiplayer/position/plane1_slat_ratio", 1, flt[1].slat_rat),
	VL_SCALAR("sim/multiplayer/position/plane1_wing_sweep", 1, flt[1].swdi_rat),
	VL_SCALAR("sim/multiplayer/position/plane1_yolk_pitch", 1, flt[1].FC_ptch),
	VL_SCALAR("sim/multiplayer/position/plane1_yolk_roll", 1, flt[1].FC_roll),
	VL_SCALAR("sim/multiplayer/position/plane1_yolk_yaw", 1, flt[1].FC_hdng),
	VL_SCALAR("sim/multiplayer/position/plane2_the", 1, flt[2].the),
	VL_SCALAR("sim/multiplayer/position/plane2_phi", 1, flt[2].phi),
	VL_SCALAR("sim/multiplayer/position/plane2_psi", 1, flt[2].psi),
	VL_SCALAR("sim/multiplayer/position/plane2_flap_ratio", 1, flt[2].flap_rat),
	VL_SCALAR("sim/multiplayer/position/plane2_spoiler_ratio", 1, veh[2].spo1_up),
	VL_SCALAR("sim/multiplayer/position/plane2_speedbrake_ratio", 1, flt[2].sbrk_rat),
	VL_SCALAR("sim/multiplayer/position/plane2_slat_ratio", 1, flt[2].slat_rat),
	VL_SCALAR("sim/multiplayer/position/plane2_wing_sweep", 1, flt[2].swdi_rat),
	VL_SCALAR("sim/multiplayer/position/plane2_yolk_pitch", 1, flt[2].FC_ptch),
	VL_SCALAR("sim/multiplayer/position/plane2_yolk_roll", 1, flt[2].FC_roll),
	VL_SCALAR("sim/multiplayer/position/plane2_yolk_yaw", 1, flt[2].FC_hdng),
	VL_SCALAR("sim/multiplayer/position/plane3_the", 1, flt[3].the),
	VL_SCALAR("sim/multiplayer/position/plane3_phi", 1, flt[3].phi),
	VL_SCALAR("sim/multiplayer/position/plane3_psi", 1, flt[3].psi),
	VL_SCALAR("sim/multiplayer/position/plane3_flap_ratio", 1, flt[3].flap_rat),
	VL_SCALAR("sim/multiplayer/position/plane3_spoiler_ratio", 1, veh[3].spo1_up),
	VL_SCALAR("sim/multiplayer/position/plane3_speedbrake_ratio", 1, flt[3].sbrk_rat),
	VL_SCALAR("sim/multiplayer/position/plane3_slat_ratio", 1, flt[3].slat_rat),
	VL_SCALAR("sim/multiplayer/position/plane3_wing_sweep", 1, flt[3].swdi_rat),
	VL_SCALAR("sim/multiplayer/position/plane3_yolk_pitch", 1, flt[3].FC_ptch),
	VL_SCALAR("sim/multiplayer/position/plane3_yolk_roll", 1, flt[3].FC_roll),
	VL_SCALAR("sim/multiplayer/position/plane3_yolk_yaw", 1, flt[3].FC_hdng),
	VL_SCALAR("sim/multiplayer/position/plane4_the", 1, flt[4].the),
	VL_SCALAR("sim/multiplayer/position/plane4_phi", 1, flt[4].phi),
	VL_SCALAR("sim/multiplayer/position/plane4_psi", 1, flt[4].psi),
	VL_SCALAR("sim/multiplayer/position/plane4_flap_ratio", 1, flt[4].flap_rat),
	VL_SCALAR("sim/multiplayer/position/plane4_spoiler_ratio", 1, veh[4].spo1_up),
	VL_SCALAR("sim/multiplayer/position/plane4_speedbrake_ratio", 1, flt[4].sbrk_rat),
	VL_SCALAR("sim/multiplayer/position/plane4_slat_ratio", 1, flt[4].slat_rat),
	VL_SCALAR("sim/multiplayer/position/plane4_wing_sweep", 1, flt[4].swdi_rat),
	VL_SCALAR("sim/multiplayer/position/plane4_yolk_pitch", 1, flt[4].FC_ptch),
	VL_SCALAR("sim/multiplayer/position/plane4_yolk_roll", 1, flt[4].FC_roll),
	VL_SCALAR("sim/multiplayer/position/plane4_yolk_yaw", 1, flt[4].FC_hdng),
	VL_SCALAR("sim/multiplayer/position/plane5_the", 1, flt[5].the),
	VL_SCALAR("sim/multiplayer/position/plane5_phi", 1, flt[5].phi),
	VL_SCALAR("sim/multiplayer/position/plane5_psi", 1, flt[5].psi),
	VL_SCALAR("sim/multiplayer/position/plane5_flap_ratio", 1, flt[5].flap_rat),
	VL_SCALAR("sim/multiplayer/position/plane5_spoiler_ratio", 1, veh[5].spo1_up),
	VL_SCALAR("sim/multiplayer/position/plane5_speedbrake_ratio", 1, flt[5].sbrk_rat),
	VL_SCALAR("sim/multiplayer/position/plane5_slat_ratio", 1, flt[5].slat_rat),
	VL_SCALAR("sim/multiplayer/position/plane5_wing_sweep", 1, flt[5].swdi_rat),
	VL_SCALAR("sim/multiplayer/position/plane5_yolk_pitch", 1, flt[5].FC_ptch),
	VL_SCALAR("sim/multiplayer/position/plane5_yolk_roll", 1, flt[5].FC_roll),
	VL_SCALAR("sim/multiplayer/position/plane5_yolk_yaw", 1, flt[5].FC_hdng),
	VL_SCALAR("sim/multiplayer/position/plane6_the", 1, flt[6].the),
	VL_SCALAR("sim/multiplayer/position/plane6_phi", 1, flt[6].phi),
	VL_SCALAR("sim/multiplayer/position/plane6_psi", 1, flt[6].psi),
	VL_SCALAR("sim/multiplayer/position/plane6_flap_ratio", 1, flt[6].flap_rat),
	VL_SCALAR("sim/multiplayer/position/plane6_spoiler_ratio", 1, veh[6].spo1_up),
	VL_SCALAR("sim/multiplayer/position/plane6_speedbrake_ratio", 1, flt[6].sbrk_rat),
	VL_SCALAR("sim/multiplayer/position/plane6_slat_ratio", 1, flt[6].slat_rat),
	VL_SCALAR("sim/multiplayer/position/plane6_wing_sweep", 1, flt[6].swdi_rat),
	VL_SCALAR("sim/multiplayer/position/plane6_yolk_pitch", 1, flt[6].FC_ptch),
	VL_SCALAR("sim/multiplayer/position/plane6_yolk_roll", 1, flt[6].FC_roll),
	VL_SCALAR("sim/multiplayer/position/plane6_yolk_yaw", 1, flt[6].FC_hdng),
	VL_SCALAR("sim/multiplayer/position/plane7_the", 1, flt[7].the),
	VL_SCALAR("sim/multiplayer/position/plane7_phi", 1, flt[7].phi),
	VL_SCALAR("sim/multiplayer/position/plane7_psi", 1, flt[7].psi),
	VL_SCALAR("sim/multiplayer/position/plane7_flap_ratio", 1, flt[7].flap_rat),
	VL_SCALAR("sim/multiplayer/position/plane7_spoiler_ratio", 1, veh[7].spo1_up),
	VL_SCALAR("sim/multiplayer/position/plane7_speedbrake_ratio", 1, flt[7].sbrk_rat),
	VL_SCALAR("sim/multiplayer/position/plane7_slat_ratio", 1, flt[7].slat_rat),
	VL_SCALAR("sim/multiplayer/position/plane7_wing_sweep", 1, flt[7].swdi_rat),
	VL_SCALAR("sim/multiplayer/position/plane7_yolk_pitch", 1, flt[7].FC_ptch),
	VL_SCALAR("sim/multiplayer/position/plane7_yolk_roll", 1, flt[7].FC_roll),
	VL_SCALAR("sim/multiplayer/position/plane7_yolk_yaw", 1, flt[7].FC_hdng),
	VL_SCALAR("sim/multiplayer/position/plane8_the", 1, flt[8].the),
	VL_SCALAR("sim/multiplayer/position/plane8_phi", 1, flt[8].phi),
	VL_SCALAR("sim/multiplayer/position/plane8_psi", 1, flt[8].psi),
	VL_SCALAR("sim/multiplayer/position/plane8_flap_ratio", 1, flt[8].flap_rat),
	VL_SCALAR("sim/multiplayer/position/plane8_spoiler_ratio", 1, veh[8].spo1_up),
	VL_SCALAR("sim/multiplayer/position/plane8_speedbrake_ratio", 1, flt[8].sbrk_rat),
	VL_SCALAR("sim/multiplayer/position/plane8_slat_ratio", 1, flt[8].slat_rat),
	VL_SCALAR("sim/multiplayer/position/plane8_wing_sweep", 1, flt[8].swdi_rat),
	VL_SCALAR("sim/multiplayer/position/plane8_yolk_pitch", 1, flt[8].FC_ptch),
	VL_SCALAR("sim/multiplayer/position/plane8_yolk_roll", 1, flt[8].FC_roll),
	VL_SCALAR("sim/multiplayer/position/plane8_yolk_yaw", 1, flt[8].FC_hdng),
	VL_SCALAR("sim/multiplayer/position/plane9_the", 1, flt[9].the),
	VL_SCALAR("sim/multiplayer/position/plane9_phi", 1, flt[9].phi),
	VL_SCALAR("sim/multiplayer/position/plane9_psi", 1, flt[9].psi),
	VL_SCALAR("sim/multiplayer/position/plane9_flap_ratio", 1, flt[9].flap_rat),
	VL_SCALAR("sim/multiplayer/position/plane9_spoiler_ratio", 1, veh[9].spo1_up),
	VL_SCALAR("sim/multiplayer/position/plane9_speedbrake_ratio", 1, flt[9].sbrk_rat),
	VL_SCALAR("sim/multiplayer/position/plane9_slat_ratio", 1, flt[9].slat_rat),
	VL_SCALAR("sim/multiplayer/position/plane9_wing_sweep", 1, flt[9].swdi_rat),
	VL_SCALAR("sim/multiplayer/position/plane9_yolk_pitch", 1, flt[9].FC_ptch),
	VL_SCALAR("sim/multiplayer/position/plane9_yolk_roll", 1, flt[9].FC_roll),
	VL_SCALAR("sim/multiplayer/position/plane9_yolk_yaw", 1, flt[9].FC_hdng),
	VL_SCALAR("sim/multiplayer/position/plane1_v_x", 1, flt[1].vx),
	VL_SCALAR("sim/multiplayer/position/plane1_v_y", 1, flt[1].vy),
	VL_SCALAR("sim/multiplayer/position/plane1_v_z", 1, flt[1].vz),
	VL_SCALAR("sim/multiplayer/position/plane2_v_x", 1, flt[2].vx),
	VL_SCALAR("sim/multiplayer/position/plane2_v_y", 1, flt[2].vy),
	VL_SCALAR("sim/multiplayer/position/plane2_v_z", 1, flt[2].vz),
	VL_SCALAR("sim/multiplayer/position/plane3_v_x", 1, flt[3].vx),
	VL_SCALAR("sim/multiplayer/position/plane3_v_y", 1, flt[3].vy),
	VL_SCALAR("sim/multiplayer/position/plane3_v_z", 1, flt[3].vz),
	VL_SCALAR("sim/multiplayer/position/plane4_v_x", 1, flt[4].vx),
	VL_SCALAR("sim/multiplayer/position/plane4_v_y", 1, flt[4].vy),
	VL_SCALAR("sim/multiplayer/position/plane4_v_z", 1, flt[4].vz),
	VL_SCALAR("sim/multiplayer/position/plane5_v_x", 1, flt[5].vx),
	VL_SCALAR("sim/multiplayer/position/plane5_v_y", 1, flt[5].vy),
	VL_SCALAR("sim/multiplayer/position/plane5_v_z", 1, flt[5].vz),
	VL_SCALAR("sim/multiplayer/position/plane6_v_x", 1, flt[6].vx),
	VL_SCALAR("sim/multiplayer/position/plane6_v_y", 1, flt[6].vy),
	VL_SCALAR("sim/multiplayer/position/plane6_v_z", 1, flt[6].vz),
	VL_SCALAR("sim/multiplayer/position/plane7_v_x", 1, flt[7].vx),
	VL_SCALAR("sim/multiplayer/position/plane7_v_y", 1, flt[7].vy),
	VL_SCALAR("sim/multiplayer/position/plane7_v_z", 1, flt[7].vz),
	VL_SCALAR("sim/multiplayer/position/plane8_v_x", 1, flt[8].vx),
	VL_SCALAR("sim/multiplayer/position/plane8_v_y", 1, flt[8].vy),
	VL_SCALAR("sim/multiplayer/position/plane8_v_z", 1, flt[8].vz),
	VL_SCALAR("sim/multiplayer/position/plane9_v_x", 1, flt[9].vx),
	VL_SCALAR("sim/multiplayer/position/plane9_v_y", 1, flt[9].vy),
	VL_SCALAR("sim/multiplayer/position/plane9_v_z", 1, flt[9].vz),
	VL_SCALAR("sim/network/misc/network_time_sec", 0, mnw.real_time),
	VL_SCALAR("sim/physics/earth_mu", 0, con.planet_mu),
	VL_SCALAR("sim/physics/earth_radius_m", 0, con.planet_rad),
	VL_SCALAR("sim/physics/earth_temp_c", 0, con.sl_T_cel),
	VL_SCALAR("sim/physics/earth_pressure_p", 0, con.sl_P_pas),
	VL_SCALAR("sim/physics/rho_sea_level", 0, con.sl_r_met),
	VL_SCALAR("sim/physics/mu_air", 0, con.planet_mu_air),
	VL_SCALAR("sim/physics/g_sealevel", 0, con.lcl_g),
	VL_SCALAR("sim/physics/pi", 0, con.pi),
	VL_SCALAR("sim/physics/double_pi", 0, con.pim2),
	VL_SCALAR("sim/physics/half_pi", 0, con.pid2),
	VL_SCALAR("sim/physics/R", 0, con.R),
	VL_SCALAR("sim/physics/rho_water", 0, con.planet_rho_water),
	VL_SCALAR("sim/physics/speed_light_m_sec", 0, con.c),
	VL_SCALAR("sim/operation/failures/hydraulic_pressure_ratio", 0, rel.hyd_rat),
	VL_SCALAR("sim/operation/failures/mean_time_between_failure_hrs", 1, rel.real_MTBF_hours),
	VL_SCALAR("sim/operation/misc/frame_rate_period", 0, mnw.prd_FM),
	VL_SCALAR("sim/operation/misc/time_ratio", 0, mnw.rt_rat_FM),
	VL_SCALAR("sim/operation/prefs/skyfeed/check_real_weather_time_sec", 1, atm.wxd_check_minutes),
	VL_SCALAR("sim/operation/prefs/skyfeed/real_weather_max_vis_nm", 1, atm.wxd_max_vis_nm),
	VL_SCALAR("sim/operation/sound/master_sound_volume", 1, mnw.vol_rat),
	VL_SCALAR("sim/time/total_running_time_sec", 1, mnw.totl_time),
	VL_SCALAR("sim/time/total_flight_time_sec", 1, mnw.miss_time),
	VL_SCALAR("sim/time/timer_elapsed_time_sec", 1, mnw.timr_time),
	VL_SCALAR("sim/time/local_time_sec", 0, mnw.locl_time),
	VL_SCALAR("sim/time/zulu_time_sec", 1, mnw.zulu_time),
	VL_SCALAR("sim/weather/cloud_base_msl_m[0]", 1, atm.base_h_MSL[0]),
	VL_SCALAR("sim/weather/cloud_base_msl_m[1]", 1, atm.base_h_MSL[1]),
	VL_SCALAR("sim/weather/cloud_tops_msl_m[0]", 1, atm.tops_h_MSL[0]),
	VL_SCALAR("sim/weather/cloud_tops_msl_m[1]", 1, atm.tops_h_MSL[1]),
	VL_SCALAR("sim/weather/visibility_reported_m", 1, atm.vis_rep),
	VL_SCALAR("sim/weather/rain_percent", 1, atm.rain_set),
	VL_SCALAR("sim/weather/thunderstorm_percent", 1, atm.tstm_set),
	VL_SCALAR("sim/weather/wind_turbulence_percent", 1, atm.wind_tbl),
	VL_SCALAR("sim/weather/microburst_probability", 1, atm.burst_prob),
	VL_SCALAR("sim/weather/rate_change_percent", 1, atm.rate_change),
	VL_SCALAR("sim/weather/sigma", 0, con.lcl_sig),
	VL_SCALAR("sim/weather/rho", 0, con.lcl_r_met),
	VL_SCALAR("sim/weather/gravity_mss", 0, con.lcl_g),
	VL_SCALAR("sim/weather/speed_sound_ms", 0, con.lcl_a),
	VL_SCALAR("sim/weather/wind_altitude_msl_m[0]", 1, atm.set_wind_alt_mtrs[0]),
	VL_SCALAR("sim/weather/wind_altitude_msl_m[1]", 1, atm.set_wind_alt_mtrs[1]),
	VL_SCALAR("sim/weather/wind_altitude_msl_m[2]", 1, atm.set_wind_alt_mtrs[2]),
	VL_SCALAR("sim/weather/wind_speed_kt[0]", 1, atm.set_wind_spd_kts[0]),
	VL_SCALAR("sim/weather/wind_speed_kt[1]", 1, atm.set_wind_spd_kts[1]),
	VL_SCALAR("sim/weather/wind_speed_kt[2]", 1, atm.set_wind_spd_kts[2]),
	VL_SCALAR("sim/weather/shear_direction_degt[0]", 1, atm.set_shear_dir[0]),
	VL_SCALAR("sim/weather/shear_direction_degt[1]", 1, atm.set_shear_dir[1]),
	VL_SCALAR("sim/weather/shear_direction_degt[2]", 1, atm.set_shear_dir[2]),
	VL_SCALAR("sim/weather/shear_speed_kt[0]", 1, atm.set_shear_spd_kts[0]),
	VL_SCALAR("sim/weather/shear_speed_kt[1]", 1, atm.set_shear_spd_kts[1]),
	VL_SCALAR("sim/weather/shear_speed_kt[2]", 1, atm.set_shear_spd_kts[2]),
	VL_SCALAR("sim/weather/turbulence[0]", 1, atm.set_turb_inc[0]),
	VL_SCALAR("sim/weather/turbulence[1]", 1, atm.set_turb_inc[1]),
	VL_SCALAR("sim/weather/turbulence[2]", 1, atm.set_turb_inc[2]),
	VL_SCALAR("sim/weather/wave_amplitude", 1, atm.wave_height),
	VL_SCALAR("sim/weather/wave_length", 1, atm.wave_length),
	VL_SCALAR("sim/weather/wave_speed", 1, atm.wave_speed),
	VL_SCALAR("sim/weather/wave_dir", 1, atm.wave_dir),
	VL_SCALAR("sim/weather/temperature_sealevel_c", 1, con.sl_T_cel),
	VL_SCALAR("sim/weather/dewpoi_sealevel_c", 1, atm.dewp_sea_C),
	VL_SCALAR("sim/weather/temperature_ambient_c", 0, con.lcl_T_cel),
	VL_SCALAR("sim/weather/temperature_le_c", 0, con.lcl_T_cel_total),
	VL_SCALAR("sim/weather/thermal_percent", 1, atm.therm_prt),
	VL_SCALAR("sim/weather/thermal_rate_ms", 1, atm.therm_vvi_fpm),
	VL_SCALAR("sim/weather/thermal_altitude_msl_m", 1, atm.therm_alt_ft),
	VL_SCALAR("sim/weather/meteorite_density", 1, atm.meteorite_code),
	VL_SCALAR("sim/weather/runway_friction", 1, atm.rway_fric_code),
	VL_SCALAR("sim/weather/wind_direction_degt", 0, atm.wind_dir_true),
	VL_SCALAR("sim/weather/wind_speed_kt", 0, atm.wind_spd_msc),
	VL_SCALAR("sim/private/camera/x", 1, ren.view_xyz[0]),
	VL_SCALAR("sim/private/camera/y", 1, ren.view_xyz[1]),
	VL_SCALAR("sim/private/camera/z", 1, ren.view_xyz[2]),
	VL_SCALAR("sim/private/camera/the", 1, ren.basic_the),
	VL_SCALAR("sim/private/camera/phi", 1, ren.basic_phi),
	VL_SCALAR("sim/private/camera/psi", 1, ren.basic_psi),
	{},
};

// References seen as double: six for record 0 of flt and six for each of records 1 to 9, so 60
// rows. The header also declares accessors that serve a double row as float. That costs precision:
// near the value 100, neighbouring floats lie 2^-17, about 0.0000076, apart. Code that needs the
// full position has to ask for the double.
const VLDataItem gDoubleItems[] = {
	VL_SCALAR("sim/flightmodel/position/local_x", 1, flt[0].dob_x),
	VL_SCALAR("sim/flightmodel/position/local_y", 1, flt[0].dob_y),
	VL_SCALAR("sim/flightmodel/position/local_z", 1, flt[0].dob_z),
	VL_SCALAR("sim/flightmodel/position/latitude", 1, flt[0].dob_lat),
	VL_SCALAR("sim/flightmodel/position/longitude", 1, flt[0].dob_lon),
	VL_SCALAR("sim/flightmodel/position/elevation", 1, flt[0].dob_ele),
	VL_SCALAR("sim/multiplayer/position/plane1_x", 1, flt[1].dob_x),
	VL_SCALAR("sim/multiplayer/position/plane1_y", 1, flt[1].dob_y),
	VL_SCALAR("sim/multiplayer/position/plane1_z", 1, flt[1].dob_z),
	VL_SCALAR("sim/multiplayer/position/plane2_x", 1, flt[2].dob_x),
	VL_SCALAR("sim/multiplayer/position/plane2_y", 1, flt[2].dob_y),
	VL_SCALAR("sim/multiplayer/position/plane2_z", 1, flt[2].dob_z),
	VL_SCALAR("sim/multiplayer/position/plane3_x", 1, flt[3].dob_x),
	VL_SCALAR("sim/multiplayer/position/plane3_y", 1, flt[3].dob_y),
	VL_SCALAR("sim/multiplayer/position/plane3_z", 1, flt[3].dob_z),
	VL_SCALAR("sim/multiplayer/position/plane4_x", 1, flt[4].dob_x),
	VL_SCALAR("sim/multiplayer/position/plane4_y", 1, flt[4].dob_y),
	VL_SCALAR("sim/multiplayer/position/plane4_z", 1, flt[4].dob_z),
	VL_SCALAR("sim/multiplayer/position/plane5_x", 1, flt[5].dob_x),
	VL_SCALAR("sim/multiplayer/position/plane5_y", 1, flt[5].dob_y),
	VL_SCALAR("sim/multiplayer/position/plane5_z", 1, flt[5].dob_z),
	VL_SCALAR("sim/multiplayer/position/plane6_x", 1, flt[6].dob_x),
	VL_SCALAR("sim/multiplayer/position/plane6_y", 1, flt[6].dob_y),
	VL_SCALAR("sim/multiplayer/position/plane6_z", 1, flt[6].dob_z),
	VL_SCALAR("sim/multiplayer/position/plane7_x", 1, flt[7].dob_x),
	VL_SCALAR("sim/multiplayer/position/plane7_y", 1, flt[7].dob_y),
	VL_SCALAR("sim/multiplayer/position/plane7_z", 1, flt[7].dob_z),
	VL_SCALAR("sim/multiplayer/position/plane8_x", 1, flt[8].dob_x),
	VL_SCALAR("sim/multiplayer/position/plane8_y", 1, flt[8].dob_y),
	VL_SCALAR("sim/multiplayer/position/plane8_z", 1, flt[8].dob_z),
	VL_SCALAR("sim/multiplayer/position/plane9_x", 1, flt[9].dob_x),
	VL_SCALAR("sim/multiplayer/position/plane9_y", 1, flt[9].dob_y),
	VL_SCALAR("sim/multiplayer/position/plane9_z", 1, flt[9].dob_z),
	VL_SCALAR("sim/multiplayer/position/plane1_lat", 1, flt[1].dob_lat),
	VL_SCALAR("sim/multiplayer/position/plane1_lon", 1, flt[1].dob_lon),
	VL_SCALAR("sim/multiplayer/position/plane1_el", 1, flt[1].dob_ele),
	VL_SCALAR("sim/multiplayer/position/plane2_lat", 1, flt[2].dob_lat),
	VL_SCALAR("sim/multiplayer/position/plane2_lon", 1, flt[2].dob_lon),
	VL_SCALAR("sim/multiplayer/position/plane2_el", 1, flt[2].dob_ele),
	VL_SCALAR("sim/multiplayer/position/plane3_lat", 1, flt[3].dob_lat),
	VL_SCALAR("sim/multiplayer/position/plane3_lon", 1, flt[3].dob_lon),
	VL_SCALAR("sim/multiplayer/position/plane3_el", 1, flt[3].dob_ele),
	VL_SCALAR("sim/multiplayer/position/plane4_lat", 1, flt[4].dob_lat),
	VL_SCALAR("sim/multiplayer/position/plane4_lon", 1, flt[4].dob_lon),
	VL_SCALAR("sim/multiplayer/position/plane4_el", 1, flt[4].dob_ele),
	VL_SCALAR("sim/multiplayer/position/plane5_lat", 1, flt[5].dob_lat),
	VL_SCALAR("sim/multiplayer/position/plane5_lon", 1, flt[5].dob_lon),
	VL_SCALAR("sim/multiplayer/position/plane5_el", 1, flt[5].dob_ele),
	VL_SCALAR("sim/multiplayer/position/plane6_lat", 1, flt[6].dob_lat),
	VL_SCALAR("sim/multiplayer/position/plane6_lon", 1, flt[6].dob_lon),
	VL_SCALAR("sim/multiplayer/position/plane6_el", 1, flt[6].dob_ele),
	VL_SCALAR("sim/multiplayer/position/plane7_lat", 1, flt[7].dob_lat),
	VL_SCALAR("sim/multiplayer/position/plane7_lon", 1, flt[7].dob_lon),
	VL_SCALAR("sim/multiplayer/position/plane7_el", 1, flt[7].dob_ele),
	VL_SCALAR("sim/multiplayer/position/plane8_lat", 1, flt[8].dob_lat),
	VL_SCALAR("sim/multiplayer/position/plane8_lon", 1, flt[8].dob_lon),
	VL_SCALAR("sim/multiplayer/position/plane8_el", 1, flt[8].dob_ele),
	VL_SCALAR("sim/multiplayer/position/plane9_lat", 1, flt[9].dob_lat),
	VL_SCALAR("sim/multiplayer/position/plane9_lon", 1, flt[9].dob_lon),
	VL_SCALAR("sim/multiplayer/position/plane9_el", 1, flt[9].dob_ele),
	{},
};

// References seen as float arrays, 218 rows, of which ten are airfoil rows with their own element
// mapping. The counts are flat: a field of several dimensions is offered as one run, with the last
// index moving fastest. Some rows cover only part of a field, and some start in its middle, such
// as gear_deploy[67] for records 1 to 9. A plug-in's element 0 is therefore not in every row the
// field's element 0.
const VLArrayDataItem gFloatArrayItems[] = {
	VL_ARRAY("sim/aircraft/panel/acf_ins_size", 1, 200, veh[0].ins_size),
	VL_ARRAY("sim/aircraft/panel/acf_ins_x", 1, 200, veh[0].ins_x),
	VL_ARRAY("sim/aircraft/panel/acf_ins_y", 1, 200, veh[0].ins_y),
	VL_ARRAY("sim/aircraft/prop/acf_prop_gear_rat", 1, 8, veh[0].prop_gear_rat),
	VL_ARRAY("sim/aircraft/prop/acf_prop_dir", 1, 8, veh[0].prop_dir),
	VL_ARRAY("sim/aircraft/prop/acf_num_blades", 1, 8, veh[0].num_blades),
	VL_ARRAY("sim/aircraft/prop/acf_SFC", 1, 8, veh[0].SFC),
	VL_ARRAY("sim/aircraft/prop/acf_min_pitch", 1, 8, veh[0].min_pitch),
	VL_ARRAY("sim/aircraft/prop/acf_max_pitch", 1, 8, veh[0].max_pitch),
	VL_ARRAY("sim/aircraft/prop/acf_sidecant", 1, 8, veh[0].side_cant_init),
	VL_ARRAY("sim/aircraft/prop/acf_vertcant", 1, 8, veh[0].vert_cant_init),
	VL_ARRAY("sim/aircraft/prop/acf_prop_mass", 1, 8, veh[0].prop_mass),
	VL_ARRAY("sim/aircraft/prop/acf_miprop_rpm", 1, 8, veh[0].mi_prop_rpm),
	VL_ARRAY("sim/aircraft/prop/acf_discarea", 1, 8, veh[0].discarea),
	VL_ARRAY("sim/aircraft/prop/acf_ringarea", 1, 80, veh[0].ringarea),
	VL_ARRAY("sim/aircraft/prop/acf_bladesweep", 1, 80, veh[0].bladesweep),
	VL_ARRAY("sim/aircraft/prop/acf_des_rpm_prp", 1, 8, veh[0].des_rpm_prp),
	VL_ARRAY("sim/aircraft/prop/acf_des_kts_prp", 1, 8, veh[0].des_kts_prp),
	VL_ARRAY("sim/aircraft/prop/acf_des_kts_acf", 1, 8, veh[0].des_kts_acf),
	VL_ARRAY("sim/aircraft/parts/acf_Xarm", 1, 73, veh[0].Xarm),
	VL_ARRAY("sim/aircraft/parts/acf_Yarm", 1, 73, veh[0].Yarm),
	VL_ARRAY("sim/aircraft/parts/acf_Zarm", 1, 73, veh[0].Zarm),
	VL_ARRAY("sim/aircraft/parts/acf_X_body_aero", 1, 73, veh[0].X_body_aero),
	VL_ARRAY("sim/aircraft/parts/acf_Y_body_aero", 1, 73, veh[0].Y_body_aero),
	VL_ARRAY("sim/aircraft/parts/acf_Z_body_aero", 1, 73, veh[0].Z_body_aero),
	VL_ARRAY("sim/aircraft/parts/acf_Croot", 1, 73, veh[0].Croot),
	VL_ARRAY("sim/aircraft/parts/acf_Ctip", 1, 73, veh[0].Ctip),
	VL_ARRAY("sim/aircraft/parts/acf_dihed1", 1, 73, veh[0].dihed1),
	VL_ARRAY("sim/aircraft/parts/acf_sweep1", 1, 73, veh[0].sweep1),
	VL_ARRAY("sim/aircraft/parts/acf_sweep2", 1, 73, veh[0].sweep2),
	VL_ARRAY("sim/aircraft/parts/acf_sweepnow", 1, 73, veh[0].sweepnow),
	VL_ARRAY("sim/aircraft/parts/acf_semilen_SEG", 1, 73, veh[0].semilen_SEG),
	VL_ARRAY("sim/aircraft/parts/acf_semilen_JND", 1, 73, veh[0].semilen_JND),
	VL_ARRAY("sim/aircraft/parts/acf_e", 1, 73, veh[0].e),
	VL_ARRAY("sim/aircraft/parts/acf_AR", 1, 73, veh[0].AR),
	VL_ARRAY("sim/aircraft/parts/acf_al_D_al0", 1, 73, veh[0].al_D_al0),
	VL_ARRAY("sim/aircraft/parts/acf_cl_D_cl0", 1, 73, veh[0].cl_D_cl0),
	VL_ARRAY("sim/aircraft/parts/acf_cm_D_cm0", 1, 73, veh[0].cm_D_cm0),
	VL_ARRAY("sim/aircraft/parts/acf_delta_fac", 1, 73, veh[0].delta_fac),
	VL_ARRAY("sim/aircraft/parts/acf_spec_wash", 1, 73, veh[0].spec_wash),
	VL_ARRAY("sim/aircraft/parts/acf_alpha_max", 1, 73, veh[0].alpha_max),
	VL_ARRAY("sim/aircraft/parts/acf_slat_effect", 1, 73, veh[0].slat_effect),
	VL_ARRAY("sim/aircraft/parts/acf_s", 1, 730, veh[0].s),
	VL_ARRAY("sim/aircraft/parts/acf_mac", 1, 730, veh[0].mac),
	VL_ARRAY("sim/aircraft/parts/acf_anginc", 1, 730, veh[0].incidence),
	VL_ARRAY("sim/aircraft/parts/acf_body_r", 1, 73, veh[0].body_r),
	VL_ARRAY("sim/aircraft/parts/acf_body_X", 1, 26280, veh[0].body_X),
	VL_ARRAY("sim/aircraft/parts/acf_body_Y", 1, 26280, veh[0].body_Y),
	VL_ARRAY("sim/aircraft/parts/acf_body_Z", 1, 26280, veh[0].body_Z),
	VL_ARRAY("sim/aircraft/parts/acf_gear_latE", 1, 73, veh[0].gear_latE),
	VL_ARRAY("sim/aircraft/parts/acf_gear_lonE", 1, 73, veh[0].gear_lonE),
	VL_ARRAY("sim/aircraft/parts/acf_gear_axiE", 1, 73, veh[0].gear_axiE),
	VL_ARRAY("sim/aircraft/parts/acf_gear_latR", 1, 73, veh[0].gear_latR),
	VL_ARRAY("sim/aircraft/parts/acf_gear_lonR", 1, 73, veh[0].gear_lonR),
	VL_ARRAY("sim/aircraft/parts/acf_gear_axiR", 1, 73, veh[0].gear_axiR),
	VL_ARRAY("sim/aircraft/parts/acf_gear_latN", 1, 73, veh[0].gear_latN),
	VL_ARRAY("sim/aircraft/parts/acf_gear_lonN", 1, 73, veh[0].gear_lonN),
	VL_ARRAY("sim/aircraft/parts/acf_gear_axiN", 1, 73, veh[0].gear_axiN),
	VL_ARRAY("sim/aircraft/parts/acf_gear_leglen", 1, 73, veh[0].gear_leglen),
	VL_ARRAY("sim/aircraft/parts/acf_gear_tirrad", 1, 73, veh[0].tire_radius),
	VL_ARRAY("sim/aircraft/parts/acf_gearcon", 1, 73, veh[0].gearcon),
	VL_ARRAY("sim/aircraft/parts/acf_geardmp", 1, 73, veh[0].geardmp),
	VL_ARRAY("sim/aircraft/parts/acf_gearstatdef", 1, 73, veh[0].gearstatdef),
	VL_ARRAY("sim/aircraft/parts/acf_gear_deploy", 1, 73, veh[0].gear_deploy),
	VL_ARRAY("sim/aircraft/parts/acf_gear_xnodef", 1, 73, veh[0].gear_xnodef),
	VL_ARRAY("sim/aircraft/parts/acf_gear_ynodef", 1, 73, veh[0].gear_ynodef),
	VL_ARRAY("sim/aircraft/parts/acf_gear_znodef", 1, 73, veh[0].gear_znodef),
	VL_ARRAY("sim/aircraft/controls/acf_flap_dn", 1, 8, veh[0].flap_dn),
	VL_ARRAY("sim/aircraft/gear/acf_gear_door_loc", 1, 30, veh[0].gear_door_loc),
	VL_ARRAY("sim/aircraft/gear/acf_gear_door_geo", 1, 120, veh[0].gear_door_geo),
	VL_ARRAY("sim/aircraft/gear/acf_gear_door_axi_rot", 1, 10, veh[0].gear_door_axi_rot),
	VL_ARRAY("sim/aircraft/gear/acf_gear_door_ext_ang", 1, 10, veh[0].gear_door_ext_ang),
	VL_ARRAY("sim/aircraft/gear/acf_gear_door_ret_ang", 1, 10, veh[0].gear_door_ret_ang),
	VL_ARRAY("sim/aircraft/gear/acf_gear_door_ang_now", 1, 10, veh[0].gear_door_ang_now),
	VL_ARRAY("sim/aircraft/overflow/acf_element_len", 1, 73, veh[0].element_len),
	VL_ARRAY("sim/aircraft/overflow/acf_gear_cyc_time", 1, 73, veh[0].gear_cyctim),
	VL_ARRAY("sim/aircraft/overflow/acf_dihed2", 1, 73, veh[0].dihed2),
	VL_ARRAY("sim/aircraft/overflow/acf_dihednow", 1, 73, veh[0].dihednow),
	VL_ARRAY("sim/aircraft/overflow/acf_eng_mass", 1, 8, veh[0].engn_mass),
	VL_ARRAY("sim/aircraft/overflow/acf_Xwpn_att", 1, 24, veh[0].x_wpn_att),
	VL_ARRAY("sim/aircraft/overflow/acf_Ywpn_att", 1, 24, veh[0].y_wpn_att),
	VL_ARRAY("sim/aircraft/overflow/acf_Zwpn_att", 1, 24, veh[0].z_wpn_att),
	VL_ARRAY("sim/aircraft/overflow/acf_cus_rnd_lo_val", 1, 50, veh[0].cus_rnd_lo_val),
	VL_ARRAY("sim/aircraft/overflow/acf_cus_rnd_hi_val", 1, 50, veh[0].cus_rnd_hi_val),
	VL_ARRAY("sim/aircraft/overflow/acf_cus_rnd_lo_ang", 1, 50, veh[0].cus_rnd_lo_ang),
	VL_ARRAY("sim/aircraft/overflow/acf_cus_rnd_hi_ang", 1, 50, veh[0].cus_rnd_hi_ang),
	VL_ARRAY("sim/aircraft/overflow/acf_cus_dig_offset", 1, 50, veh[0].cus_dig_offset),
	VL_ARRAY("sim/aircraft/overflow/acf_cus_dig_scale", 1, 50, veh[0].cus_dig_scale),
	VL_AIRFOIL("sim/airfoils/afl_clB", 1, 292, clB),
	VL_AIRFOIL("sim/airfoils/afl_almin_array", 1, 292, almin),
	VL_AIRFOIL("sim/airfoils/afl_almax_array", 1, 292, almax),
	VL_AIRFOIL("sim/airfoils/afl_re_num", 1, 292, re_num),
	VL_AIRFOIL("sim/airfoils/afl_t_rat", 1, 146, t_rat),
	VL_AIRFOIL("sim/airfoils/afl_mach_div", 1, 146, mach_div),
	VL_AIRFOIL("sim/airfoils/afl_clM", 1, 292, clM),
	VL_AIRFOIL("sim/airfoils/afl_cl", 1, 210532, cl),
	VL_AIRFOIL("sim/airfoils/afl_cd", 1, 210532, cd),
	VL_AIRFOIL("sim/airfoils/afl_cm", 1, 210532, cm),
	VL_ARRAY("sim/cockpit/engine/starter_duration", 1, 8, stg.start_time),
	VL_ARRAY("sim/flightmodel/controls/ail1_def", 1, 73, flt[0].ail1_def),
	VL_ARRAY("sim/flightmodel/controls/ail2_def", 1, 73, flt[0].ail2_def),
	VL_ARRAY("sim/flightmodel/controls/splr_def", 1, 73, flt[0].spo1_def),
	VL_ARRAY("sim/flightmodel/controls/yawb_def", 1, 73, flt[0].yawb_def),
	VL_ARRAY("sim/flightmodel/controls/rudd_def", 1, 73, flt[0].rudd_def),
	VL_ARRAY("sim/flightmodel/cyclic/cyclic_ailn_blad_alph", 0, 8, flt[0].cyclic_ailn_blad_alph),
	VL_ARRAY("sim/flightmodel/cyclic/cyclic_ailn_disc_tilt", 0, 8, flt[0].cyclic_ailn_disc_tilt),
	VL_ARRAY("sim/flightmodel/cyclic/cyclic_elev_blad_alph", 0, 8, flt[0].cyclic_elev_blad_alph),
	VL_ARRAY("sim/flightmodel/cyclic/cyclic_elev_disc_tilt", 0, 8, flt[0].cyclic_elev_disc_tilt),
	VL_ARRAY("sim/flightmodel/cyclic/cyclic_elev_command", 0, 8, flt[0].cyclic_elev_command),
	VL_ARRAY("sim/flightmodel/cyclic/cyclic_ailn_command", 0, 8, flt[0].cyclic_ailn_command),
	VL_ARRAY("sim/flightmodel/cyclic/sidecant", 1, 8, flt[0].side_disc_cant_cyclic),
	VL_ARRAY("sim/flightmodel/cyclic/vertcant", 1, 8, flt[0].vert_disc_cant_cyclic),
	VL_ARRAY("sim/flightmodel/engine/ENGN_N2_", 1, 8, flt[0].ENGN_N2_),
	VL_ARRAY("sim/flightmodel/engine/ENGN_EGT_c", 1, 8, flt[0].ENGN_EGT),
	VL_ARRAY("sim/flightmodel/engine/ENGN_ITT_c", 1, 8, flt[0].ENGN_ITT),
	VL_ARRAY("sim/flightmodel/engine/ENGN_CHT_c", 1, 8, flt[0].ENGN_CHT),
	VL_ARRAY("sim/flightmodel/engine/ENGN_bat_amp", 1, 8, flt[0].ENGN_bat_amp),
	VL_ARRAY("sim/flightmodel/engine/ENGN_bat_volt", 1, 8, flt[0].ENGN_bat_volt),
	VL_ARRAY("sim/flightmodel/engine/ENGN_cowl", 1, 8, flt[0].CONT_cowl),
	VL_ARRAY("sim/flightmodel/engine/ENGN_EPR", 1, 8, flt[0].ENGN_EPR),
	VL_ARRAY("sim/flightmodel/engine/ENGN_FF_", 1, 8, flt[0].ENGN_FF_kgs),
	VL_ARRAY("sim/flightmodel/engine/ENGN_gen_amp", 1, 8, flt[0].ENGN_gen_amp),
	VL_ARRAY("sim/flightmodel/engine/ENGN_heat", 1, 8, flt[0].CONT_heat),
	VL_ARRAY("sim/flightmodel/engine/ENGN_mixt", 1, 8, flt[0].CONT_mixt),
	VL_ARRAY("sim/flightmodel/engine/ENGN_MPR", 1, 8, flt[0].ENGN_MPR),
	VL_ARRAY("sim/flightmodel/engine/ENGN_N1_", 1, 8, flt[0].ENGN_N1_),
	VL_ARRAY("sim/flightmodel/engine/ENGN_oil_press_psi", 1, 8, flt[0].ENGN_OILP),
	VL_ARRAY("sim/flightmodel/engine/ENGN_oil_temp_c", 0, 8, flt[0].ENGN_OILT),
	VL_ARRAY("sim/flightmodel/engine/ENGN_power", 1, 8, flt[0].ENGN_power),
	VL_ARRAY("sim/flightmodel/engine/ENGN_prop", 1, 8, flt[0].CONT_prop_rsc),
	VL_ARRAY("sim/flightmodel/engine/ENGN_sigma", 1, 8, flt[0].ENGN_sigma),
	VL_ARRAY("sim/flightmodel/engine/ENGN_thro", 1, 8, flt[0].CONT_thro_ref),
	VL_ARRAY("sim/flightmodel/engine/ENGN_thro_use", 1, 8, flt[0].CONT_thro_use),
	VL_ARRAY("sim/flightmodel/engine/ENGN_TRQ", 1, 8, flt[0].ENGN_TRQ_nm),
	VL_ARRAY("sim/flightmodel/engine/ENGN_burnrat", 1, 8, flt[0].ENGN_burner_rat),
	VL_ARRAY("sim/flightmodel/engine/ENGN_oil_quan", 1, 8, flt[0].ENGN_OILQ),
	VL_ARRAY("sim/flightmodel/engine/ENGN_oil_lube_rat", 1, 8, flt[0].ENGN_oil_lube_rat),
	VL_ARRAY("sim/flightmodel/engine/ENGN_carb_ice", 1, 8, flt[0].ENGN_carb_ice),
	VL_ARRAY("sim/flightmodel/engine/ENGN_tacrad", 1, 8, flt[0].ENGN_tacrad),
	VL_ARRAY("sim/flightmodel/engine/POINT_pitch_deg", 1, 8, flt[0].POINT_pitch_deg_ref),
	VL_ARRAY("sim/flightmodel/engine/POINT_prop_eff", 1, 8, flt[0].POINT_prop_eff),
	VL_ARRAY("sim/flightmodel/engine/POINT_tacrad", 1, 8, flt[0].POINT_tac_rad),
	VL_ARRAY("sim/flightmodel/engine/POINT_thrust", 1, 8, flt[0].POINT_thrust),
	VL_ARRAY("sim/flightmodel/engine/POINT_rock_TRQ", 1, 8, flt[0].POINT_drag_TRQ),
	VL_ARRAY("sim/flightmodel/engine/POINT_drag_TRQ", 1, 8, flt[0].POINT_drag_TRQ),
	VL_ARRAY("sim/flightmodel/engine/POINT_omegadot", 1, 8, flt[0].POINT_omega_dot),
	VL_ARRAY("sim/flightmodel/engine/POINT_cone_rad", 1, 8, flt[0].POINT_cone_rad),
	VL_ARRAY("sim/flightmodel/engine/POINT_side_wash", 0, 8, flt[0].POINT_side_wash),
	VL_ARRAY("sim/flightmodel/engine/POINT_XYZ", 0, 24, flt[0].POINT_XYZ),
	VL_ARRAY("sim/flightmodel/forces/Q_rotor_rad", 1, 8, flt[0].Q_rotor_rad),
	VL_ARRAY("sim/flightmodel/forces/R_rotor_rad", 1, 8, flt[0].R_rotor_rad),
	VL_ARRAY("sim/flightmodel/jetwash/DVinc", 0, 8, flt[0].POINT_DVinc),
	VL_ARRAY("sim/flightmodel/jetwash/ringDVinc", 0, 80, flt[0].RING_DVinc),
	VL_ARRAY("sim/flightmodel/misc/Q_centroid_MULT", 1, 228, flt[0].Q_centroid_MULT),
	VL_ARRAY("sim/flightmodel/ground/plugin_ground_center", 1, 3, env.terrain_ctr),
	VL_ARRAY("sim/flightmodel/ground/plugin_ground_slope_normal", 1, 3, env.terrain_nrm),
	VL_ARRAY("sim/flightmodel/parts/v_el", 0, 2920, flt[0].v_el),
	VL_ARRAY("sim/flightmodel/parts/alpha_el", 0, 2920, flt[0].alpha_el),
	VL_ARRAY("sim/flightmodel/parts/downwash_deg", 0, 730, flt[0].downwash_deg),
	VL_ARRAY("sim/flightmodel/parts/propwash_rat", 0, 730, flt[0].downwash_deg),
	VL_ARRAY("sim/flightmodel/parts/del_dir", 0, 2920, flt[0].del_dir),
	VL_ARRAY("sim/flightmodel/parts/CL_grndeffect", 0, 73, flt[0].CL_grndeffect),
	VL_ARRAY("sim/flightmodel/parts/CD_grndeffect", 0, 73, flt[0].CD_grndeffect),
	VL_ARRAY("sim/flightmodel/parts/Q_centroid_loc", 0, 292, flt[0].Q_centroid_loc),
	VL_ARRAY("sim/flightmodel/parts/Q_centroid_MULT", 0, 292, flt[0].Q_centroid_MULT),
	VL_ARRAY("sim/flightmodel/parts/stalled", 0, 73, flt[0].stalled),
	VL_ARRAY("sim/flightmodel/parts/tire_drag_dis", 0, 73, flt[0].tire_drag_dis),
	VL_ARRAY("sim/flightmodel/parts/tire_speed_term", 0, 73, flt[0].term_omega),
	VL_ARRAY("sim/flightmodel/parts/tire_speed_now", 0, 73, flt[0].tire_omega),
	VL_ARRAY("sim/flightmodel/parts/tire_prop_rot", 0, 73, flt[0].tire_rotation),
	VL_ARRAY("sim/flightmodel/parts/nrml_force", 0, 73, flt[0].nrml_force_path),
	VL_ARRAY("sim/flightmodel/parts/axil_force", 0, 73, flt[0].axil_force_path),
	VL_ARRAY("sim/flightmodel/parts/force_XYZ", 0, 2190, flt[0].force_XYZ),
	VL_ARRAY("sim/flightmodel/parts/flap_def", 0, 73, flt[0].flap_def),
	VL_ARRAY("sim/flightmodel/parts/elev_cont_def", 0, 73, flt[0].elev_def),
	VL_ARRAY("sim/flightmodel/parts/elev_trim_def", 0, 73, flt[0].elev_def),
	VL_ARRAY("sim/flightmodel/parts/rudd_cont_def", 0, 73, flt[0].rudd_def),
	VL_ARRAY("sim/flightmodel/parts/foil_swe", 0, 73, flt[0].foil_swe_inc),
	VL_ARRAY("sim/flightmodel/parts/foil_dih", 0, 73, flt[0].foil_dih_inc),
	VL_ARRAY("sim/flightmodel/parts/foil_inc", 0, 73, flt[0].foil_swe_inc),
	VL_ARRAY("sim/flightmodel/parts/elem_inc", 0, 730, flt[0].elem_inc_inc),
	VL_ARRAY("sim/flightmodel/position/q", 1, 4, flt[0].q),
	VL_ARRAY("sim/graphics/colors/background_rgb", 0, 3, ::col_rgb[28]),
	VL_ARRAY("sim/graphics/colors/menu_dark_rgb", 0, 3, ::col_rgb[29]),
	VL_ARRAY("sim/graphics/colors/menu_hilite_rgb", 0, 3, ::col_rgb[30]),
	VL_ARRAY("sim/graphics/colors/menu_lite_rgb", 0, 3, ::col_rgb[31]),
	VL_ARRAY("sim/graphics/colors/menu_text_rgb", 0, 3, ::col_rgb[32]),
	VL_ARRAY("sim/graphics/colors/menu_text_disabled_rgb", 0, 3, ::col_rgb[33]),
	VL_ARRAY("sim/graphics/colors/subtitle_text_rgb", 0, 3, ::col_rgb[34]),
	VL_ARRAY("sim/graphics/colors/tab_front_rgb", 0, 3, ::col_rgb[35]),
	VL_ARRAY("sim/graphics/colors/tab_back_rgb", 0, 3, ::col_rgb[36]),
	VL_ARRAY("sim/graphics/colors/caption_text_rgb", 0, 3, ::col_rgb[37]),
	VL_ARRAY("sim/graphics/colors/list_text_rgb", 0, 3, ::col_rgb[38]),
	VL_ARRAY("sim/graphics/colors/glass_text_rgb", 0, 3, ::col_rgb[40]),
	VL_ARRAY("sim/graphics/colors/plane_path1_3d_rgb", 1, 3, ::col_rgb[73]),
	VL_ARRAY("sim/graphics/colors/plane_path2_3d_rgb", 1, 3, ::col_rgb[74]),
	VL_ARRAY("sim/joystick/joystick_axis_values", 0, 15, mnw.joy_raw_dat),
	VL_ARRAY("sim/joystick/joystick_axis_minimum", 1, 15, mnw.lo_raw_dat),
	VL_ARRAY("sim/joystick/joystick_axis_maximum", 1, 15, mnw.hi_raw_dat),
	VL_ARRAY("sim/multiplayer/position/plane1_gear_deploy", 1, 6, veh[1].gear_deploy[67]),
	VL_ARRAY("sim/multiplayer/position/plane1_throttle", 1, 8, flt[1].CONT_thro_ref),
	VL_ARRAY("sim/multiplayer/position/plane2_gear_deploy", 1, 6, veh[2].gear_deploy[67]),
	VL_ARRAY("sim/multiplayer/position/plane2_throttle", 1, 8, flt[2].CONT_thro_ref),
	VL_ARRAY("sim/multiplayer/position/plane3_gear_deploy", 1, 6, veh[3].gear_deploy[67]),
	VL_ARRAY("sim/multiplayer/position/plane3_throttle", 1, 8, flt[3].CONT_thro_ref),
	VL_ARRAY("sim/multiplayer/position/plane4_gear_deploy", 1, 6, veh[4].gear_deploy[67]),
	VL_ARRAY("sim/multiplayer/position/plane4_throttle", 1, 8, flt[4].CONT_thro_ref),
	VL_ARRAY("sim/multiplayer/position/plane5_gear_deploy", 1, 6, veh[5].gear_deploy[67]),
	VL_ARRAY("sim/multiplayer/position/plane5_throttle", 1, 8, flt[5].CONT_thro_ref),
	VL_ARRAY("sim/multiplayer/position/plane6_gear_deploy", 1, 6, veh[6].gear_deploy[67]),
	VL_ARRAY("sim/multiplayer/position/plane6_throttle", 1, 8, flt[6].CONT_thro_ref),
	VL_ARRAY("sim/multiplayer/position/plane7_gear_deploy", 1, 6, veh[7].gear_deploy[67]),
	VL_ARRAY("sim/multiplayer/position/plane7_throttle", 1, 8, flt[7].CONT_thro_ref),
	VL_ARRAY("sim/multiplayer/position/plane8_gear_deploy", 1, 6, veh[8].gear_deploy[67]),
	VL_ARRAY("sim/multiplayer/position/plane8_throttle", 1, 8, flt[8].CONT_thro_ref),
	VL_ARRAY("sim/multiplayer/position/plane9_gear_deploy", 1, 6, veh[9].gear_deploy[67]),
	VL_ARRAY("sim/multiplayer/position/plane9_throttle", 1, 8, flt[9].CONT_thro_ref),
	VL_ARRAY("sim/operation/failures/oil_power_thrust_ratio", 0, 8, flt[0].ENGN_oil_lube_rat),
	{},
};

// References seen as int arrays, 51 rows, and the one table that mixes in address rows and a
// gathered row. override_planepath looks like eight neighbouring ints to a plug-in, but its
// elements are flags scattered through net and some of them also have scalar references of their
// own. Code that handles this table has to switch on kind and can't assume that data plus an
// offset reaches the element.
const VLArrayDataItem gIntArrayItems[] = {
	VL_ADDRESS_ARRAY("sim/aircraft/acf_struct", 1, 10),
	VL_ARRAY("sim/aircraft/panel/acf_ins_type", 1, 200, veh[0].ins_type),
	VL_ARRAY("sim/aircraft/prop/acf_en_type", 1, 8, veh[0].engn_type),
	VL_ARRAY("sim/aircraft/prop/acf_prop_type", 1, 8, veh[0].prop_type),
	VL_ARRAY("sim/aircraft/prop/acf_part_eq", 1, 73, veh[0].part_eq),
	VL_ARRAY("sim/aircraft/parts/acf_els", 1, 73, veh[0].els),
	VL_ARRAY("sim/aircraft/parts/acf_ail1", 1, 730, veh[0].ail1),
	VL_ARRAY("sim/aircraft/parts/acf_ail2", 1, 730, veh[0].ail2),
	VL_ARRAY("sim/aircraft/parts/acf_splr", 1, 730, veh[0].spo1),
	VL_ARRAY("sim/aircraft/parts/acf_flap", 1, 730, veh[0].flap),
	VL_ARRAY("sim/aircraft/parts/acf_slat", 1, 730, veh[0].slat),
	VL_ARRAY("sim/aircraft/parts/acf_sbrk", 1, 730, veh[0].sbrk),
	VL_ARRAY("sim/aircraft/parts/acf_drud", 1, 730, veh[0].yawb),
	VL_ARRAY("sim/aircraft/parts/acf_elev", 1, 730, veh[0].elev),
	VL_ARRAY("sim/aircraft/parts/acf_rudd", 1, 730, veh[0].rudd),
	VL_ARRAY("sim/aircraft/parts/acf_in_downwash", 1, 53290, veh[0].in_downwash),
	VL_ARRAY("sim/aircraft/parts/acf_gear_type", 1, 73, veh[0].gear_type),
	VL_ARRAY("sim/aircraft/gear/acf_gear_door_typ", 1, 10, veh[0].gear_door_typ),
	VL_ARRAY("sim/aircraft/overflow/acf_cus_rnd_use", 1, 50, veh[0].cus_rnd_use),
	VL_ARRAY("sim/aircraft/overflow/acf_cus_rnd_mirror", 1, 50, veh[0].cus_rnd_mirror),
	VL_ARRAY("sim/aircraft/overflow/acf_cus_rnd_label", 1, 50, veh[0].cus_rnd_label),
	VL_ARRAY("sim/aircraft/overflow/acf_cus_dig_use", 1, 50, veh[0].cus_dig_use),
	VL_ARRAY("sim/aircraft/overflow/acf_cus_dig_dig", 1, 50, veh[0].cus_dig_dig),
	VL_ARRAY("sim/aircraft/overflow/acf_cus_dig_dec", 1, 50, veh[0].cus_dig_dec),
	VL_ARRAY("sim/aircraft/overflow/acf_inc_ail", 1, 730, veh[0].inc_ail1),
	VL_ARRAY("sim/aircraft/overflow/acf_inc_ail2", 1, 730, veh[0].inc_ail2),
	VL_ARRAY("sim/aircraft/overflow/acf_inc_vec", 1, 730, veh[0].inc_vect),
	VL_ARRAY("sim/cockpit/electrical/generator_on", 1, 8, stg.generator),
	VL_ARRAY("sim/cockpit/engine/inverter_on", 1, 1, stg.inverter),
	VL_ARRAY("sim/cockpit/engine/fuel_pump_on", 1, 8, stg.fuel_pump),
	VL_ARRAY("sim/cockpit/engine/fadec_on", 1, 8, stg.fadec_on),
	VL_ARRAY("sim/cockpit/engine/idle_speed", 1, 8, stg.idle_speed),
	VL_ARRAY("sim/cockpit/engine/ignition_on", 1, 8, flt[0].CONT_ignition),
	VL_ARRAY("sim/cockpit/engine/igniters_on", 1, 8, stg.igniter),
	VL_ARRAY("sim/cockpit/radios/nav_type", 1, 6, nav.nav_type),
	VL_ARRAY("sim/flightmodel/engine/ENGN_running", 1, 8, flt[0].ENGN_burning_fuel),
	VL_ARRAY("sim/flightmodel/engine/ENGN_burning", 1, 8, flt[0].ENGN_burner_on),
	VL_ARRAY("sim/flightmodel/engine/ENGN_propmode", 1, 8, flt[0].CONT_prop_mode),
	VL_ARRAY("sim/joystick/joystick_axis_assignments", 1, 15, mnw.joy_AXIS_use),
	VL_ARRAY("sim/joystick/joystick_button_assignments", 1, 64, mnw.joy_BUTN_use),
	VL_ARRAY("sim/joystick/joystick_axis_reverse", 1, 15, mnw.joy_rev_axis),
	VL_ARRAY("sim/joystick/joystick_button_values", 0, 64, mnw.n_button_pressed),
	VL_ARRAY("sim/network/dataout/data_to_internet", 1, 200, mnw.Binet),
	VL_ARRAY("sim/network/dataout/data_to_disk", 1, 200, mnw.Bdisk),
	VL_ARRAY("sim/network/dataout/data_to_graph", 1, 200, mnw.Bgraf),
	VL_ARRAY("sim/network/dataout/data_to_screen", 1, 200, mnw.Breal),
	VL_ARRAY("sim/operation/failures/failures", 1, 137, flt[0].fail_stat),
	VL_ARRAY("sim/operation/failures/comp_fail_stat", 1, 8, flt[0].comp_fail_stat),
	VL_GATHER("sim/operation/override/override_planepath", 1, 8, vl_planepath_flags),
	VL_ARRAY("sim/operation/prefs/has_view_bitmap", 0, 9, ren.view_bmp_avail),
	VL_ADDRESS_ARRAY("sim/weapons/wpn_struct", 0, 25),
	{},
};

// References seen as raw bytes, 11 rows; count is in bytes for all of them. Fields declared as
// char become text rows, so a write that fills a char[40] to the last byte still ends with a
// terminator. For a field that holds several texts the terminator is placed per text, from sub.
// Fields of other one-byte types are left exactly as written.
const VLArrayDataItem gByteArrayItems[] = {
	VL_ARRAY("sim/aircraft/view/acf_tailnum", 1, 40, veh[0].tailnum),
	VL_ARRAY("sim/aircraft/view/acf_author", 1, 500, veh[0].author),
	VL_ARRAY("sim/aircraft/view/acf_descrip", 1, 500, veh[0].descrip),
	VL_ARRAY("sim/aircraft/parts/acf_Rafl0", 1, 2920, veh[0].Rafl0),
	VL_ARRAY("sim/aircraft/parts/acf_Rafl1", 1, 2920, veh[0].Rafl1),
	VL_ARRAY("sim/aircraft/parts/acf_Tafl0", 1, 2920, veh[0].Tafl0),
	VL_ARRAY("sim/aircraft/parts/acf_Tafl1", 1, 2920, veh[0].Tafl1),
	VL_ARRAY("sim/aircraft/overflow/acf_gear_steers", 1, 73, veh[0].gear_steers),
	VL_ARRAY("sim/aircraft/overflow/wpn_name", 1, 12000, veh[0].wpn_name),
	VL_ARRAY("sim/version/sim_build_string", 0, 256, ::gBuildInfoStringSim),
	VL_ARRAY("sim/version/vlhm_build_string", 0, 256, ::gBuildInfoStringVLHM),
	{},
};

// One member of veh[0].wpn per row, 81 rows of 25 elements. Neighbouring elements of a reference
// are a whole record apart in memory, so these rows can't be copied as a block and need the offset
// accessors. Member arrays are split into one row per entry: mis_thrust[0], [1] and [2] become
// mis_thrust1 to mis_thrust3. psi_con and the_con are each listed under two names and share their
// storage.
const VLOffsetArrayDataItem gOffsetFloatItems[] = {
	VL_OFFSET("sim/weapons/type", 1, 25, veh[0].wpn[0].type),
	VL_OFFSET("sim/weapons/x_wpn_att", 1, 25, veh[0].wpn[0].x_wpn_att),
	VL_OFFSET("sim/weapons/y_wpn_att", 1, 25, veh[0].wpn[0].y_wpn_att),
	VL_OFFSET("sim/weapons/z_wpn_att", 1, 25, veh[0].wpn[0].z_wpn_att),
	VL_OFFSET("sim/weapons/cgY", 1, 25, veh[0].wpn[0].cgY),
	VL_OFFSET("sim/weapons/cgZ", 1, 25, veh[0].wpn[0].cgZ),
	VL_OFFSET("sim/weapons/las_range", 1, 25, veh[0].wpn[0].las_range),
	VL_OFFSET("sim/weapons/conv_range", 1, 25, veh[0].wpn[0].conv_range),
	VL_OFFSET("sim/weapons/bul_rounds_per_sec", 1, 25, veh[0].wpn[0].bul_rounds_per_sec),
	VL_OFFSET("sim/weapons/bul_rounds", 1, 25, veh[0].wpn[0].bul_rounds),
	VL_OFFSET("sim/weapons/bul_muzzle_speed", 1, 25, veh[0].wpn[0].bul_muzzle_speed),
	VL_OFFSET("sim/weapons/bul_area", 1, 25, veh[0].wpn[0].bul_area),
	VL_OFFSET("sim/weapons/added_mass", 1, 25, veh[0].wpn[0].added_mass),
	VL_OFFSET("sim/weapons/total_weapon_mass_max", 1, 25, veh[0].wpn[0].total_weapon_mass_max),
	VL_OFFSET("sim/weapons/fuel_warhead_mass_max", 1, 25, veh[0].wpn[0].fuel_warhead_mass_max),
	VL_OFFSET("sim/weapons/mis_drag_co", 1, 25, veh[0].wpn[0].mis_drag_co),
	VL_OFFSET("sim/weapons/mis_drag_chute_S", 1, 25, veh[0].wpn[0].mis_drag_chute_S),
	VL_OFFSET("sim/weapons/mis_cone_width", 1, 25, veh[0].wpn[0].mis_cone_width),
	VL_OFFSET("sim/weapons/mis_crat_per_deg_bore", 1, 25, veh[0].wpn[0].mis_crat_per_deg_bore),
	VL_OFFSET("sim/weapons/mis_crat_per_degpersec_bore", 1, 25, veh[0].wpn[0].mis_crat_per_degpersec_bore),
	VL_OFFSET("sim/weapons/mis_crat_per_degpersec", 1, 25, veh[0].wpn[0].mis_crat_per_degpersec),
	VL_OFFSET("sim/weapons/gun_del_psi_deg_max", 1, 25, veh[0].wpn[0].gun_del_psi_deg_max),
	VL_OFFSET("sim/weapons/gun_del_the_deg_max", 1, 25, veh[0].wpn[0].gun_del_the_deg_max),
	VL_OFFSET("sim/weapons/gun_del_psi_deg_now", 1, 25, veh[0].wpn[0].psi_con),
	VL_OFFSET("sim/weapons/gun_del_the_deg_now", 1, 25, veh[0].wpn[0].the_con),
	VL_OFFSET("sim/weapons/s_frn", 1, 25, veh[0].wpn[0].s_frn),
	VL_OFFSET("sim/weapons/s_sid", 1, 25, veh[0].wpn[0].s_sid),
	VL_OFFSET("sim/weapons/s_top", 1, 25, veh[0].wpn[0].s_top),
	VL_OFFSET("sim/weapons/X_body_aero", 1, 25, veh[0].wpn[0].X_body_aero),
	VL_OFFSET("sim/weapons/Y_body_aero", 1, 25, veh[0].wpn[0].Y_body_aero),
	VL_OFFSET("sim/weapons/Z_body_aero", 1, 25, veh[0].wpn[0].Z_body_aero),
	VL_OFFSET("sim/weapons/Jxx_unitmass", 1, 25, veh[0].wpn[0].Jxx_unitmass),
	VL_OFFSET("sim/weapons/Jyy_unitmass", 1, 25, veh[0].wpn[0].Jyy_unitmass),
	VL_OFFSET("sim/weapons/Jzz_unitmass", 1, 25, veh[0].wpn[0].Jzz_unitmass),
	VL_OFFSET("sim/weapons/targ_lat", 1, 25, veh[0].wpn[0].targ_lat),
	VL_OFFSET("sim/weapons/targ_lon", 1, 25, veh[0].wpn[0].targ_lon),
	VL_OFFSET("sim/weapons/targ_h", 1, 25, veh[0].wpn[0].targ_h),
	VL_OFFSET("sim/weapons/del_psi", 1, 25, veh[0].wpn[0].del_psi),
	VL_OFFSET("sim/weapons/del_the", 1, 25, veh[0].wpn[0].del_the),
	VL_OFFSET("sim/weapons/rudd_rat", 1, 25, veh[0].wpn[0].rudd_rat),
	VL_OFFSET("sim/weapons/elev_rat", 1, 25, veh[0].wpn[0].elev_rat),
	VL_OFFSET("sim/weapons/V_msc", 1, 25, veh[0].wpn[0].V_msc),
	VL_OFFSET("sim/weapons/AV_msc", 1, 25, veh[0].wpn[0].AV_msc),
	VL_OFFSET("sim/weapons/dist_targ", 1, 25, veh[0].wpn[0].dist_targ),
	VL_OFFSET("sim/weapons/dist_point", 1, 25, veh[0].wpn[0].dist_point),
	VL_OFFSET("sim/weapons/time_point", 1, 25, veh[0].wpn[0].time_point),
	VL_OFFSET("sim/weapons/fx_axis", 1, 25, veh[0].wpn[0].fx_axis),
	VL_OFFSET("sim/weapons/fy_axis", 1, 25, veh[0].wpn[0].fy_axis),
	VL_OFFSET("sim/weapons/fz_axis", 1, 25, veh[0].wpn[0].fz_axis),
	VL_OFFSET("sim/weapons/vx", 1, 25, veh[0].wpn[0].vx),
	VL_OFFSET("sim/weapons/vy", 1, 25, veh[0].wpn[0].vy),
	VL_OFFSET("sim/weapons/vz", 1, 25, veh[0].wpn[0].vz),
	VL_OFFSET("sim/weapons/x", 1, 25, veh[0].wpn[0].x),
	VL_OFFSET("sim/weapons/y", 1, 25, veh[0].wpn[0].y),
	VL_OFFSET("sim/weapons/z", 1, 25, veh[0].wpn[0].z),
	VL_OFFSET("sim/weapons/L", 1, 25, veh[0].wpn[0].L),
	VL_OFFSET("sim/weapons/M", 1, 25, veh[0].wpn[0].M),
	VL_OFFSET("sim/weapons/N", 1, 25, veh[0].wpn[0].N),
	VL_OFFSET("sim/weapons/Prad", 1, 25, veh[0].wpn[0].Prad),
	VL_OFFSET("sim/weapons/Qrad", 1, 25, veh[0].wpn[0].Qrad),
	VL_OFFSET("sim/weapons/Rrad", 1, 25, veh[0].wpn[0].Rrad),
	VL_OFFSET("sim/weapons/the", 0, 25, veh[0].wpn[0].the_acf),
	VL_OFFSET("sim/weapons/psi", 0, 25, veh[0].wpn[0].psi_acf),
	VL_OFFSET("sim/weapons/phi", 0, 25, veh[0].wpn[0].phi_acf),
	VL_OFFSET("sim/weapons/the_con", 1, 25, veh[0].wpn[0].the_con),
	VL_OFFSET("sim/weapons/psi_con", 1, 25, veh[0].wpn[0].psi_con),
	VL_OFFSET("sim/weapons/phi_con", 1, 25, veh[0].wpn[0].phi_con),
	VL_OFFSET("sim/weapons/next_bull_time", 1, 25, veh[0].wpn[0].next_bull_time),
	VL_OFFSET("sim/weapons/total_weapon_mass_now", 1, 25, veh[0].wpn[0].total_weapon_mass_now),
	VL_OFFSET("sim/weapons/fuel_warhead_mass_now", 1, 25, veh[0].wpn[0].fuel_warhead_mass_now),
	VL_OFFSET("sim/weapons/impact_time", 1, 25, veh[0].wpn[0].impact_time),
	VL_OFFSET("sim/weapons/mis_thrust1", 1, 25, veh[0].wpn[0].mis_thrust[0]),
	VL_OFFSET("sim/weapons/mis_thrust2", 1, 25, veh[0].wpn[0].mis_thrust[1]),
	VL_OFFSET("sim/weapons/mis_thrust3", 1, 25, veh[0].wpn[0].mis_thrust[2]),
	VL_OFFSET("sim/weapons/mis_duration1", 1, 25, veh[0].wpn[0].mis_duration[0]),
	VL_OFFSET("sim/weapons/mis_duration2", 1, 25, veh[0].wpn[0].mis_duration[1]),
	VL_OFFSET("sim/weapons/mis_duration3", 1, 25, veh[0].wpn[0].mis_duration[2]),
	VL_OFFSET("sim/weapons/q1", 1, 25, veh[0].wpn[0].q[0]),
	VL_OFFSET("sim/weapons/q2", 1, 25, veh[0].wpn[0].q[1]),
	VL_OFFSET("sim/weapons/q3", 1, 25, veh[0].wpn[0].q[2]),
	VL_OFFSET("sim/weapons/q4", 1, 25, veh[0].wpn[0].q[3]),
	{},
};

// The same layout as the float offset table, for six members seen as int. The split between the
// two tables follows the type offered to plug-ins, while the stored type still comes from each
// member's declaration. A member moved from one table to the other keeps its memory but changes
// what existing plug-ins find.
const VLOffsetArrayDataItem gOffsetIntItems[] = {
	VL_OFFSET("sim/weapons/free_flyer", 1, 25, veh[0].wpn[0].free_flyer),
	VL_OFFSET("sim/weapons/action_mode", 1, 25, veh[0].wpn[0].action_mode),
	VL_OFFSET("sim/weapons/warhead_type", 1, 25, veh[0].wpn[0].warhead_type),
	VL_OFFSET("sim/weapons/i", 1, 25, veh[0].wpn[0].i),
	VL_OFFSET("sim/weapons/j", 1, 25, veh[0].wpn[0].j),
	VL_OFFSET("sim/weapons/target_index", 1, 25, veh[0].wpn[0].target_index),
	{},
};

// Computed references: the third value is a code that selects the computation, not an address, and
// the code itself is handed to the accessors as their context. The codes are shared out over the
// custom tables without overlap: 1 to 24 are each used once, here 2, 5, 8, 17, 18 and 19. The nine
// ai_loc rows use 1000000 plus the number in the name, so ai_loc[3] is 1000003; there is no row
// for 1000000.
const VLCustomDataItem gCustomIntItems[] = {
	{"sim/cockpit/autopilot/autopilot_state", 1, 2},
	{"sim/cockpit/radios/transponder_light", 0, 5},
	{"sim/cockpit/switches/EFIS_map_mode", 1, 8},
	{"sim/graphics/view/view_type", 0, 17},
	{"sim/weather/cloud_type[0]", 1, 18},
	{"sim/weather/cloud_type[1]", 1, 19},
	{"sim/private/net_disables/ai_loc[1]", 1, 1000001},
	{"sim/private/net_disables/ai_loc[2]", 1, 1000002},
	{"sim/private/net_disables/ai_loc[3]", 1, 1000003},
	{"sim/private/net_disables/ai_loc[4]", 1, 1000004},
	{"sim/private/net_disables/ai_loc[5]", 1, 1000005},
	{"sim/private/net_disables/ai_loc[6]", 1, 1000006},
	{"sim/private/net_disables/ai_loc[7]", 1, 1000007},
	{"sim/private/net_disables/ai_loc[8]", 1, 1000008},
	{"sim/private/net_disables/ai_loc[9]", 1, 1000009},
	{nullptr, 0, 0},
};

// Computed references seen as float, 13 rows. Several stand next to a plain field under a similar
// name: nav1_obs_degt is computed by code 3, whereas nav1_obs_degm reads nav.OBS_mag[0] directly.
// A code listed here has to be known to the float accessors, as the int accessors are given the
// codes of the table above. A new code must differ from those in the other custom tables to keep
// the numbering free of doubles.
const VLCustomDataItem gCustomFloatItems[] = {
	{"sim/cockpit/autopilot/heading", 1, 1},
	{"sim/cockpit/radios/nav1_obs_degt", 1, 3},
	{"sim/cockpit/radios/nav2_obs_degt", 1, 4},
	{"sim/cockpit/radios/adf1_obs_card", 1, 6},
	{"sim/cockpit/radios/adf2_obs_card", 1, 7},
	{"sim/flightmodel/engine/ENGN_thro_override", 1, 14},
	{"sim/flightmodel/position/vh_ind", 0, 15},
	{"sim/graphics/misc/current_scroll_pos", 1, 16},
	{"sim/weather/barometer_sealevel_inhg", 1, 20},
	{"sim/weather/barometer_current_inhg", 0, 21},
	{"sim/weather/wind_direction_degt[0]", 1, 22},
	{"sim/weather/wind_direction_degt[1]", 1, 23},
	{"sim/weather/wind_direction_degt[2]", 1, 24},
	{nullptr, 0, 0},
};

// No computed double exists, yet the table does, so that registration can treat all twelve tables
// in the same way. C++ has no arrays of length zero, and a walk needs a null name to stop at,
// hence the single end row. The first test of such a walk already ends it.
const VLCustomDataItem gCustomDoubleItems[] = {
	{nullptr, 0, 0},
};

// Mind the order of the two numbers: the element count comes first and the code second.
// {"...ENGN_EGT", 1, 8, 9} is eight elements computed by code 9, not nine by code 8. The five
// codes 9 to 13 fill the gap that the scalar custom tables leave. The fields behind EGT, ITT and
// CHT are also offered unconverted in the float array table under names ending in _c.
const VLCustomArrayDataItem gCustomFloatArrayItems[] = {
	{"sim/flightmodel/engine/ENGN_EGT", 1, 8, 9},
	{"sim/flightmodel/engine/ENGN_ITT", 1, 8, 10},
	{"sim/flightmodel/engine/ENGN_CHT", 1, 8, 11},
	{"sim/flightmodel/engine/ENGN_oil_press", 1, 8, 12},
	{"sim/flightmodel/engine/ENGN_oil_temp", 0, 8, 13},
	{nullptr, 0, 0, 0},
};

// ---- every row within its field
static_assert(vl_scalar_fits<decltype(veh[0].asi_is_kts)>(), "sim/aircraft/view/acf_asi_kts");
// Each assertion repeats by hand the field, the indices and, for arrays, the count of one table
// row, in table order, with the reference name as its message so that a failed build points at the
// row. It doesn't read the row itself. When a row is moved to another field or given another
// count, its assertion has to be changed along with it, or it goes on proving the old one.
static_assert(vl_scalar_fits<decltype(veh[0].cockpit_type)>(), "sim/aircraft/view/acf_cockpit_type");
// Of the 1,598 rows 1,550 have an assertion that measures their field. The other 48 have no single
// field to measure: two address scalars, two address arrays, ten airfoil rows, one gathered row
// and 33 computed rows. A new row made with VL_SCALAR, VL_ARRAY or VL_OFFSET needs an assertion of
// its own here.
static_assert(vl_scalar_fits<decltype(veh[0].has_SC_fd)>(), "sim/aircraft/view/acf_has_SC_fd");
// How a plain scalar passes: the index list is empty, so 0 is compared with rank 0, and vl_flat
// answers 0 * 1 = 0. If has_stallwarn were ever made an array of two, the flat index would still
// be 0 but the rank would be 1, and the build would stop until the row names an element.
static_assert(vl_scalar_fits<decltype(veh[0].has_stallwarn)>(), "sim/aircraft/view/acf_has_stallwarn");
// The operand of decltype is never evaluated, so nothing is read from veh while the program is
// built or started. The whole block of assertions leaves no code and no data behind.
static_assert(vl_scalar_fits<decltype(veh[0].has_litemap_tex_1)>(), "sim/aircraft/view/acf_has_litemap_tex");
static_assert(vl_scalar_fits<decltype(veh[0].has_lanlite1)>(), "sim/aircraft/view/acf_has_lanlite1");
static_assert(vl_scalar_fits<decltype(veh[0].has_lanlite2)>(), "sim/aircraft/view/acf_has_lanlite2");
// Reference and field names don't have to match: acf_has_lanlite3 stands over has_taxilite. A
// field may be renamed freely as long as row and assertion follow, but the string is what plug-ins
// look up and has to stay.
static_assert(vl_scalar_fits<decltype(veh[0].has_taxilite)>(), "sim/aircraft/view/acf_has_lanlite3");
static_assert(vl_scalar_fits<decltype(veh[0].has_fuserb1)>(), "sim/aircraft/view/acf_has_fuserb1");
static_assert(vl_scalar_fits<decltype(veh[0].has_fuserb2)>(), "sim/aircraft/view/acf_has_fuserb2");
static_assert(vl_scalar_fits<decltype(veh[0].has_taillite)>(), "sim/aircraft/view/acf_has_taillite");
static_assert(vl_scalar_fits<decltype(veh[0].has_navlites)>(), "sim/aircraft/view/acf_has_navlites");
// The two force-feedback switches are plain members like those above. The check settles their
// shape alone; their element type is settled separately, when vl_type_of is instantiated for the
// row.
static_assert(vl_scalar_fits<decltype(veh[0].ff_hydraulic)>(), "sim/aircraft/forcefeedback/acf_ff_hydraulic");
static_assert(vl_scalar_fits<decltype(veh[0].ff_stickshaker)>(), "sim/aircraft/forcefeedback/acf_ff_stickshaker");
// The assertion proves that num_engines is one element, not that a value written to it makes
// sense. Keeping a written count within what the rest of the program can index is the accessor's
// work, at run time.
static_assert(vl_scalar_fits<decltype(veh[0].num_engines)>(), "sim/aircraft/engine/acf_num_engines");
static_assert(vl_scalar_fits<decltype(veh[0].auto_feather_EQ)>(), "sim/aircraft/engine/acf_auto_featherEQ");
static_assert(vl_scalar_fits<decltype(veh[0].rev_thrust_EQ)>(), "sim/aircraft/prop/acf_revthrust_eq");
// The equipment flags of the movable surfaces follow. They are single members, whereas the
// surfaces themselves are described per part or per element in the array tables, with counts of 73
// and 730.
static_assert(vl_scalar_fits<decltype(veh[0].varsweepEQ)>(), "sim/aircraft/parts/acf_varsweepEQ");
static_assert(vl_scalar_fits<decltype(veh[0].flapEQ)>(), "sim/aircraft/parts/acf_flapEQ");
static_assert(vl_scalar_fits<decltype(veh[0].slatEQ)>(), "sim/aircraft/parts/acf_slatEQ");
static_assert(vl_scalar_fits<decltype(veh[0].sbrkEQ)>(), "sim/aircraft/parts/acf_sbrkEQ");
// flap_detents is a single number, while flap_dn, the field behind acf_flap_dn, is an array row of
// eight. Code that uses the one to index the other has to keep the smaller limit in mind.
static_assert(vl_scalar_fits<decltype(veh[0].flap_detents)>(), "sim/aircraft/controls/acf_flap_detents");
static_assert(vl_scalar_fits<decltype(veh[0].gear_retract)>(), "sim/aircraft/gear/acf_gear_retract");
static_assert(vl_scalar_fits<decltype(veh[0].is_skid_gear)>(), "sim/aircraft/gear/acf_gear_is_skid");
// In this stretch many reference names and field names use different words, as with acf_autosbrkEQ
// over sbrk_on_td_EQ. The message text is therefore the quickest way from a failed check back to
// the table, where both stand side by side.
static_assert(vl_scalar_fits<decltype(veh[0].arresting_EQ)>(), "sim/aircraft/specialcontrols/acf_arrestingEQ");
static_assert(vl_scalar_fits<decltype(veh[0].anti_ice_EQ)>(), "sim/aircraft/specialcontrols/acf_antiiceEQ");
static_assert(vl_scalar_fits<decltype(veh[0].warn1_EQ)>(), "sim/aircraft/specialcontrols/acf_warn1EQ");
static_assert(vl_scalar_fits<decltype(veh[0].warn_gear_EQ)>(), "sim/aircraft/specialcontrols/acf_gearhornEQ");
static_assert(vl_scalar_fits<decltype(veh[0].sbrk_on_td_EQ)>(), "sim/aircraft/specialcontrols/acf_autosbrkEQ");
static_assert(vl_scalar_fits<decltype(veh[0].fbrk_on_td_EQ)>(), "sim/aircraft/specialcontrols/acf_autofbrkEQ");
static_assert(vl_scalar_fits<decltype(veh[0].sweep_with_flaps_EQ)>(), "sim/aircraft/specialcontrols/acf_autosweepEQ");
static_assert(vl_scalar_fits<decltype(veh[0].slat_with_stall_EQ)>(), "sim/aircraft/specialcontrols/acf_autoslatEQ");
// Rows that start here belong to a new name group but still to veh[0]. The group in the path of a
// name says nothing about the record a field lives in, so the table and not the path has to be
// consulted for the storage.
static_assert(vl_scalar_fits<decltype(veh[0].vect_EQ)>(), "sim/aircraft/vtolcontrols/acf_vectEQ");
static_assert(vl_scalar_fits<decltype(veh[0].auto_rpm_with_tvec)>(), "sim/aircraft/vtolcontrols/acf_auto_rpm_with_tvec");
static_assert(vl_scalar_fits<decltype(veh[0].has_clutchswitch)>(), "sim/aircraft/artstability/acf_has_clutch");
static_assert(vl_scalar_fits<decltype(veh[0].has_idlespeed)>(), "sim/aircraft/artstability/acf_has_idlespeed");
static_assert(vl_scalar_fits<decltype(veh[0].vardihedEQ)>(), "sim/aircraft/overflow/acf_vardihedEQ");
static_assert(vl_scalar_fits<decltype(veh[0].phase_ptch_tvect_in_at_90)>(), "sim/aircraft/overflow/acf_phase_tvect_out_at_90");
static_assert(vl_scalar_fits<decltype(veh[0].drive_by_wire_EQ)>(), "sim/aircraft/overflow/acf_drive_by_wire");
static_assert(vl_scalar_fits<decltype(veh[0].is_glossy)>(), "sim/aircraft/overflow/acf_is_glossy");
// num_tanks is one number for the record. The tank positions are arrays, of which the float table
// exposes element 0 through acf_tank_X, acf_tank_Y, acf_tank_Z and acf_tank_rat.
static_assert(vl_scalar_fits<decltype(veh[0].num_tanks)>(), "sim/aircraft/overflow/acf_num_tanks");
static_assert(vl_scalar_fits<decltype(veh[0].has_refuel)>(), "sim/aircraft/overflow/acf_has_refuel");
static_assert(vl_scalar_fits<decltype(veh[0].draw_out_geo_frnt_views)>(), "sim/aircraft/overflow/acf_draw_geo_frnt_views");
static_assert(vl_scalar_fits<decltype(veh[0].draw_out_geo_side_views)>(), "sim/aircraft/overflow/acf_draw_geo_side_views");
static_assert(vl_scalar_fits<decltype(veh[0].jett_is_slung)>(), "sim/aircraft/overflow/acf_jett_is_slung");
static_assert(vl_scalar_fits<decltype(veh[0].phase_ptch_tvect_in_at_00)>(), "sim/aircraft/overflow/acf_phase_tvect_out_at_00");
// A check such as this one would keep passing if the field changed from int32_t to float, because
// both have rank 0. The row's stored type would change with the field, and the accessor would
// convert, so plug-ins would still see an int.
static_assert(vl_scalar_fits<decltype(veh[0].auto_trim_EQ)>(), "sim/aircraft/overflow/acf_auto_trimEQ");
static_assert(vl_scalar_fits<decltype(veh[0].has_DC_fd)>(), "sim/aircraft/overflow/acf_has_DC_fd");
static_assert(vl_scalar_fits<decltype(veh[0].flaps_with_gear_EQ)>(), "sim/aircraft/overflow/acf_flaps_with_gearEQ");
static_assert(vl_scalar_fits<decltype(veh[0].revt_on_td_EQ)>(), "sim/aircraft/overflow/acf_rev_on_touchdown");
static_assert(vl_scalar_fits<decltype(veh[0].flaps_with_vec_EQ)>(), "sim/aircraft/overflow/acf_flaps_with_vecEQ");
static_assert(vl_scalar_fits<decltype(veh[0].blow_all_controls)>(), "sim/aircraft/overflow/acf_blow_all_controls");
static_assert(vl_scalar_fits<decltype(veh[0].warn2_EQ)>(), "sim/aircraft/overflow/acf_warn2EQ");
// num_thrustpoints and num_engines are separate members with separate references. Writing one
// leaves the other as it was; nothing in the tables ties them together.
static_assert(vl_scalar_fits<decltype(veh[0].num_thrustpoints)>(), "sim/aircraft/overflow/acf_num_thrustpoints");
static_assert(vl_scalar_fits<decltype(veh[0].props_linked)>(), "sim/aircraft/overflow/acf_props_linked");
// has_radar is checked twice: here for the int row and again for sim/cockpit/misc/has_radar among
// the floats. Both rows hold the same address, so a 1 written as int is read as 1.0 through the
// float reference.
static_assert(vl_scalar_fits<decltype(veh[0].has_radar)>(), "sim/aircraft/overflow/acf_has_radar");
static_assert(vl_scalar_fits<decltype(veh[0].beta_prop_EQ)>(), "sim/aircraft/overflow/acf_has_beta");
static_assert(vl_scalar_fits<decltype(veh[0].hide_prop_at_90_vect)>(), "sim/aircraft/overflow/acf_hide_prop_at_90_vect");
// The fields now come from nav. autopilot_mode is listed with write 1, while the three mode rows
// after it and airspeed_is_mach are listed with 0. The number only records the catalogue entry: as
// the header says, all references are registered writable.
static_assert(vl_scalar_fits<decltype(nav.mode_fdir)>(), "sim/cockpit/autopilot/autopilot_mode");
static_assert(vl_scalar_fits<decltype(nav.mode_thro)>(), "sim/cockpit/autopilot/airspeed_mode");
static_assert(vl_scalar_fits<decltype(nav.mode_hdng)>(), "sim/cockpit/autopilot/heading_mode");
static_assert(vl_scalar_fits<decltype(nav.mode_alt_)>(), "sim/cockpit/autopilot/altitude_mode");
static_assert(vl_scalar_fits<decltype(nav.loc_is_back)>(), "sim/cockpit/autopilot/backcourse_on");
static_assert(vl_scalar_fits<decltype(nav.km_is_mach)>(), "sim/cockpit/autopilot/airspeed_is_mach");
// The electrical group draws on three records: stg for the equipment, flt[0] for the exterior
// lights and ren for the cockpit light. A change to one of these records may therefore break the
// build in the middle of a group whose names look uniform.
static_assert(vl_scalar_fits<decltype(stg.battery)>(), "sim/cockpit/electrical/battery_on");
static_assert(vl_scalar_fits<decltype(stg.battery_EQ)>(), "sim/cockpit/electrical/battery_EQ");
static_assert(vl_scalar_fits<decltype(stg.avionics)>(), "sim/cockpit/electrical/avionics_on");
static_assert(vl_scalar_fits<decltype(stg.avionics_EQ)>(), "sim/cockpit/electrical/avionics_EQ");
static_assert(vl_scalar_fits<decltype(stg.generator_EQ)>(), "sim/cockpit/electrical/generator_EQ");
static_assert(vl_scalar_fits<decltype(stg.HUD_on)>(), "sim/cockpit/electrical/HUD_on");
// These five light switches live in flt, the record that exists for the other aircraft too. Index
// 0 is spelled out in the row, so the references reach the first record and none of the others.
static_assert(vl_scalar_fits<decltype(flt[0].bea_lite)>(), "sim/cockpit/electrical/beacon_lights_on");
static_assert(vl_scalar_fits<decltype(flt[0].lan_lite)>(), "sim/cockpit/electrical/landing_lights_on");
static_assert(vl_scalar_fits<decltype(flt[0].nav_lite)>(), "sim/cockpit/electrical/nav_lights_on");
static_assert(vl_scalar_fits<decltype(flt[0].str_lite)>(), "sim/cockpit/electrical/strobe_lights_on");
static_assert(vl_scalar_fits<decltype(flt[0].tax_lite)>(), "sim/cockpit/electrical/taxi_light_on");
// The int switch cockpit_lites_on and the float reference cockpit_lights use different members of
// ren, cockpit_lite_on and pan_brt. Setting one through its reference doesn't by itself change the
// other.
static_assert(vl_scalar_fits<decltype(ren.cockpit_lite_on)>(), "sim/cockpit/electrical/cockpit_lights_on");
static_assert(vl_scalar_fits<decltype(stg.inverter_EQ)>(), "sim/cockpit/engine/inverter_eq");
static_assert(vl_scalar_fits<decltype(stg.fuelpump_EQ)>(), "sim/cockpit/engine/fuel_pump_EQ");
// The two tank selectors are single ints that carry a choice. The fit check can't judge the
// choice; a value outside the range the fuel code expects has to be held back when it is written.
static_assert(vl_scalar_fits<decltype(stg.fuel_tank_sel)>(), "sim/cockpit/engine/fuel_tank_selector");
static_assert(vl_scalar_fits<decltype(stg.fuel_tank_xfr)>(), "sim/cockpit/engine/fuel_tank_transfer");
static_assert(vl_scalar_fits<decltype(stg.clutch_trq_engag)>(), "sim/cockpit/engine/clutch_engage");
// A type and a set of index values follow. Each is one element of nav; the check proves where the
// number is stored and says nothing about whether the number is a good index into the lists it
// refers to.
static_assert(vl_scalar_fits<decltype(nav.gps_type)>(), "sim/cockpit/gps/destination_type");
static_assert(vl_scalar_fits<decltype(nav.gps_use_index)>(), "sim/cockpit/gps/destination_index");
static_assert(vl_scalar_fits<decltype(nav.gps_apt_index)>(), "sim/cockpit/gps/airport_index");
static_assert(vl_scalar_fits<decltype(nav.gps_vor_index)>(), "sim/cockpit/gps/vor_index");
static_assert(vl_scalar_fits<decltype(nav.gps_ndb_index)>(), "sim/cockpit/gps/ndb_index");
static_assert(vl_scalar_fits<decltype(nav.gps_fix_index)>(), "sim/cockpit/gps/fix_index");
// Three separate members, not one array of three, so each row passes with an empty index list.
// Turning them into an array would make all three assertions fail on the rank.
static_assert(vl_scalar_fits<decltype(nav.OM_lit)>(), "sim/cockpit/misc/outer_marker_lit");
static_assert(vl_scalar_fits<decltype(nav.MM_lit)>(), "sim/cockpit/misc/middle_marker_lit");
static_assert(vl_scalar_fits<decltype(nav.IM_lit)>(), "sim/cockpit/misc/inner_marker_lit");
static_assert(vl_scalar_fits<decltype(stg.bleed_air_on)>(), "sim/cockpit/pressure/bleed_air_on");
// The pressure group reads its setting and its actual value from different members. The rows for
// the actual values are listed with write 0.
static_assert(vl_scalar_fits<decltype(stg.cabin_alt_set_ft)>(), "sim/cockpit/pressure/cabin_altitude_set_m_msl");
static_assert(vl_scalar_fits<decltype(stg.cabin_vvi_set_fpm)>(), "sim/cockpit/pressure/cabin_vvi_set_m_msec");
static_assert(vl_scalar_fits<decltype(stg.cabin_alt_act_ft)>(), "sim/cockpit/pressure/cabin_altitude_actual_m_msl");
static_assert(vl_scalar_fits<decltype(stg.cabin_vvi_act_fpm)>(), "sim/cockpit/pressure/cabin_vvi_actual_m_msec");
// The first check with an index. Nfreq has rank 1 and one index is given, so the counts agree; the
// flat index is 0 * extent + 0 = 0. Naming Nfreq without an index would fail, although the address
// would be the same.
static_assert(vl_scalar_fits<decltype(nav.Nfreq)>(0), "sim/cockpit/radios/nav1_freq_hz");
static_assert(vl_scalar_fits<decltype(nav.Nfreq)>(1), "sim/cockpit/radios/nav2_freq_hz");
// The com radios have an array of their own, so their slots start again at 0 and 1. In Nfreq the
// slots 2 and 3 belong to the two adf rows, not to com radios.
static_assert(vl_scalar_fits<decltype(nav.Cfreq)>(0), "sim/cockpit/radios/com1_freq_hz");
static_assert(vl_scalar_fits<decltype(nav.Cfreq)>(1), "sim/cockpit/radios/com2_freq_hz");
static_assert(vl_scalar_fits<decltype(nav.Nfreq)>(2), "sim/cockpit/radios/adf1_freq_hz");
static_assert(vl_scalar_fits<decltype(nav.Nfreq)>(3), "sim/cockpit/radios/adf2_freq_hz");
// Slot 5 is the highest used here, so Nfreq needs at least six elements. Slot 4 has no frequency
// reference; in the other arrays of nav that share this numbering, such as ntf, slot 4 belongs to
// the gps rows.
static_assert(vl_scalar_fits<decltype(nav.Nfreq)>(5), "sim/cockpit/radios/dme_freq_hz");
// The standby arrays use the same slots as the active ones: 0 and 1 for nav, 2 and 3 for adf, 5
// for dme. A swap of active and standby can therefore use one index for both arrays.
static_assert(vl_scalar_fits<decltype(nav.NfreqSTDBY)>(0), "sim/cockpit/radios/nav1_stdby_freq_hz");
static_assert(vl_scalar_fits<decltype(nav.NfreqSTDBY)>(1), "sim/cockpit/radios/nav2_stdby_freq_hz");
// CfreqSTDBY is again a separate two-slot numbering. Index 2 here would be refused by the extent
// test if the array has two elements, even though Nfreq accepts it.
static_assert(vl_scalar_fits<decltype(nav.CfreqSTDBY)>(0), "sim/cockpit/radios/com1_stdby_freq_hz");
static_assert(vl_scalar_fits<decltype(nav.CfreqSTDBY)>(1), "sim/cockpit/radios/com2_stdby_freq_hz");
static_assert(vl_scalar_fits<decltype(nav.NfreqSTDBY)>(2), "sim/cockpit/radios/adf1_stdby_freq_hz");
static_assert(vl_scalar_fits<decltype(nav.NfreqSTDBY)>(3), "sim/cockpit/radios/adf2_stdby_freq_hz");
static_assert(vl_scalar_fits<decltype(nav.NfreqSTDBY)>(5), "sim/cockpit/radios/dme_stdby_freq_hz");
// ntf is offered for slots 0, 1 and 4 only, so three rows reach across a five-element span. The
// slots in between have no from/to reference in this table.
static_assert(vl_scalar_fits<decltype(nav.ntf)>(0), "sim/cockpit/radios/nav1_fromto");
static_assert(vl_scalar_fits<decltype(nav.ntf)>(1), "sim/cockpit/radios/nav2_fromto");
static_assert(vl_scalar_fits<decltype(nav.ntf)>(4), "sim/cockpit/radios/gps_fromto");
// The transponder group is split over two records: the code is in nav, the identification and the
// mode are in stg. The brightness, also in stg, is a float row further on.
static_assert(vl_scalar_fits<decltype(nav.transponder)>(), "sim/cockpit/radios/transponder_code");
static_assert(vl_scalar_fits<decltype(stg.tran_ID)>(), "sim/cockpit/radios/transponder_id");
static_assert(vl_scalar_fits<decltype(stg.tran_mode)>(), "sim/cockpit/radios/transponder_mode");
// Four neighbouring slots with one row each. The element is chosen at compile time through the
// row's address, so no index has to be checked when a plug-in reads one of them.
static_assert(vl_scalar_fits<decltype(nav.has_dme)>(0), "sim/cockpit/radios/nav1_has_dme");
static_assert(vl_scalar_fits<decltype(nav.has_dme)>(1), "sim/cockpit/radios/nav2_has_dme");
static_assert(vl_scalar_fits<decltype(nav.has_dme)>(2), "sim/cockpit/radios/adf1_has_dme");
static_assert(vl_scalar_fits<decltype(nav.has_dme)>(3), "sim/cockpit/radios/adf2_has_dme");
static_assert(vl_scalar_fits<decltype(nav.gear_audio_working)>(), "sim/cockpit/radios/gear_audio_working");
static_assert(vl_scalar_fits<decltype(nav.marker_audio_working)>(), "sim/cockpit/radios/marker_audio_working");
// Selector switches of nav, each a separate member. As they choose between displays and sources, a
// plug-in's write takes effect wherever the program next reads the member; the row itself triggers
// nothing.
static_assert(vl_scalar_fits<decltype(nav.DME_mode)>(), "sim/cockpit/switches/DME_radio_selector");
static_assert(vl_scalar_fits<decltype(nav.DME_01)>(), "sim/cockpit/switches/DME_distance_or_time");
static_assert(vl_scalar_fits<decltype(nav.HSIsel)>(), "sim/cockpit/switches/HSI_selector");
static_assert(vl_scalar_fits<decltype(nav.RMIsel)>(), "sim/cockpit/switches/RMI_selector");
static_assert(vl_scalar_fits<decltype(nav.RMI_L_adf)>(), "sim/cockpit/switches/RMI_l_vor_adf_selector");
static_assert(vl_scalar_fits<decltype(nav.RMI_R_adf)>(), "sim/cockpit/switches/RMI_r_vor_adf_selector");
static_assert(vl_scalar_fits<decltype(nav.EFIS_1_sel)>(), "sim/cockpit/switches/EFIS_dme_1_selector");
static_assert(vl_scalar_fits<decltype(nav.EFIS_2_sel)>(), "sim/cockpit/switches/EFIS_dme_2_selector");
static_assert(vl_scalar_fits<decltype(nav.marker_aud)>(), "sim/cockpit/switches/marker_panel_out");
static_assert(vl_scalar_fits<decltype(nav.audio_sel)>(), "sim/cockpit/switches/audio_panel_out");
// Nine separate ice switches in stg. anti_ice_on stands over ice_all, which is a member of its
// own: the table doesn't make a write to it spread to the others.
static_assert(vl_scalar_fits<decltype(stg.ice_pitot_heat)>(), "sim/cockpit/switches/pitot_heat_on");
static_assert(vl_scalar_fits<decltype(stg.ice_all)>(), "sim/cockpit/switches/anti_ice_on");
static_assert(vl_scalar_fits<decltype(stg.ice_auto_ignite)>(), "sim/cockpit/switches/anti_ice_auto_ignite");
static_assert(vl_scalar_fits<decltype(stg.ice_inert_sep)>(), "sim/cockpit/switches/anti_ice_inert_sep");
static_assert(vl_scalar_fits<decltype(stg.ice_inlet_heat)>(), "sim/cockpit/switches/anti_ice_inlet_heat");
static_assert(vl_scalar_fits<decltype(stg.ice_prop_heat)>(), "sim/cockpit/switches/anti_ice_prop_heat");
static_assert(vl_scalar_fits<decltype(stg.ice_surf_heat)>(), "sim/cockpit/switches/anti_ice_surf_heat");
static_assert(vl_scalar_fits<decltype(stg.ice_surf_boot)>(), "sim/cockpit/switches/anti_ice_surf_boot");
static_assert(vl_scalar_fits<decltype(stg.ice_window_heat)>(), "sim/cockpit/switches/anti_ice_window_heat");
// The switch group goes on with brake, feather and stability settings from stg. Most take no
// index; a member that later becomes one value per engine would have to move to the int array
// table with a count.
static_assert(vl_scalar_fits<decltype(stg.auto_brake_lvl)>(), "sim/cockpit/switches/auto_brake_settings");
static_assert(vl_scalar_fits<decltype(stg.feather_mode)>(), "sim/cockpit/switches/auto_feather_mode");
static_assert(vl_scalar_fits<decltype(stg.auto_fea_EQ)>(), "sim/cockpit/switches/auto_fea_EQ");
static_assert(vl_scalar_fits<decltype(stg.yaw_damper_on)>(), "sim/cockpit/switches/yaw_damper_on");
static_assert(vl_scalar_fits<decltype(stg.art_stab_on)>(), "sim/cockpit/switches/art_stab_on");
static_assert(vl_scalar_fits<decltype(stg.pre_rotating)>(), "sim/cockpit/switches/pre_rotating");
static_assert(vl_scalar_fits<decltype(stg.pre_rotate_level)>(), "sim/cockpit/switches/pre_rotate_level");
static_assert(vl_scalar_fits<decltype(stg.chute_on)>(), "sim/cockpit/switches/parachute_on");
static_assert(vl_scalar_fits<decltype(stg.jato_on)>(), "sim/cockpit/switches/jato_on");
static_assert(vl_scalar_fits<decltype(stg.prop_sync_on)>(), "sim/cockpit/switches/prop_sync_on");
static_assert(vl_scalar_fits<decltype(stg.arrest_gear)>(), "sim/cockpit/switches/arresting_gear");
static_assert(vl_scalar_fits<decltype(stg.dumping_fuel)>(), "sim/cockpit/switches/dumping_fuel");
// The rows turn back to nav for two display settings and then to flt for the gear handle. Rows are
// ordered by reference name group and not by record, and the assertions keep that order so that
// the two lists can be compared side by side.
static_assert(vl_scalar_fits<decltype(nav.map_range_sel)>(), "sim/cockpit/switches/EFIS_map_range_selector");
static_assert(vl_scalar_fits<decltype(nav.mode_ecam)>(), "sim/cockpit/switches/ECAM_mode");
static_assert(vl_scalar_fits<decltype(flt[0].gear_handle)>(), "sim/cockpit/switches/gear_handle_status");
// The reference name and the assertion message have to be the same string, letter by letter, if
// the message is to be found in the table by a search. The compiler compares neither.
static_assert(vl_scalar_fits<decltype(nav.EFIS_wxr)>(), "sim/cockpit/switches/EFIFS_shows_weather");
static_assert(vl_scalar_fits<decltype(nav.EFIS_tcas)>(), "sim/cockpit/switches/EFIS_shows_tcas");
static_assert(vl_scalar_fits<decltype(nav.EFIS_apt)>(), "sim/cockpit/switches/EFIS_shows_airports");
static_assert(vl_scalar_fits<decltype(nav.EFIS_fix)>(), "sim/cockpit/switches/EFIS_shows_waypoints");
static_assert(vl_scalar_fits<decltype(nav.EFIS_vor)>(), "sim/cockpit/switches/EFIS_shows_VORs");
static_assert(vl_scalar_fits<decltype(nav.EFIS_ndb)>(), "sim/cockpit/switches/EFIS_shows_NDBs");
static_assert(vl_scalar_fits<decltype(nav.arg_mode)>(), "sim/cockpit/switches/argus_mode");
// ecam_warning is a member of its own, whereas the annunciators that follow are elements of one
// array. Both kinds use the same check; the index in the second pair of brackets is the only
// difference.
static_assert(vl_scalar_fits<decltype(stg.ecam_warning)>(), "sim/cockpit/warnings/ECAM_warning_on");
// Annunciators are slots of ann_code. The first eight rows use 0 to 7 without a gap, so the row
// order and the slot order agree up to hydraulic_pressure.
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(0), "sim/cockpit/warnings/annunciators/master_caution");
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(1), "sim/cockpit/warnings/annunciators/master_warning");
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(2), "sim/cockpit/warnings/annunciators/master_accept");
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(3), "sim/cockpit/warnings/annunciators/autopilot_disconnect");
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(4), "sim/cockpit/warnings/annunciators/low_vacuum");
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(5), "sim/cockpit/warnings/annunciators/low_voltage");
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(6), "sim/cockpit/warnings/annunciators/fuel_quantity");
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(7), "sim/cockpit/warnings/annunciators/hydraulic_pressure");
// The numbering jumps from 7 to 10: slots 8 and 9 have no named reference. From here the slot
// can't be worked out by counting rows; fuel_pressure is the ninth row but slot 10.
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(10), "sim/cockpit/warnings/annunciators/fuel_pressure");
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(11), "sim/cockpit/warnings/annunciators/oil_pressure");
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(12), "sim/cockpit/warnings/annunciators/oil_temperature");
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(13), "sim/cockpit/warnings/annunciators/inverter");
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(14), "sim/cockpit/warnings/annunciators/generator");
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(15), "sim/cockpit/warnings/annunciators/chip_detect");
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(16), "sim/cockpit/warnings/annunciators/engine_fire");
// Slot 17 is the highest one named, so ann_code must hold at least 18 elements for the build to
// pass. Shrinking the array below that fails here and not at run time.
static_assert(vl_scalar_fits<decltype(stg.ann_code)>(17), "sim/cockpit/warnings/annunciators/auto_ignition");
// The armed switches are four members, not an array over weapon kinds. They describe the cockpit
// setting in stg; the state of each weapon record is offered by the offset tables.
static_assert(vl_scalar_fits<decltype(stg.gun_armed)>(), "sim/cockpit/weapons/guns_armed");
static_assert(vl_scalar_fits<decltype(stg.roc_armed)>(), "sim/cockpit/weapons/rockets_armed");
static_assert(vl_scalar_fits<decltype(stg.mis_armed)>(), "sim/cockpit/weapons/missiles_armed");
static_assert(vl_scalar_fits<decltype(stg.bom_armed)>(), "sim/cockpit/weapons/bombs_armed");
static_assert(vl_scalar_fits<decltype(stg.fire_mode)>(), "sim/cockpit/weapons/firing_mode");
static_assert(vl_scalar_fits<decltype(stg.fire_rate)>(), "sim/cockpit/weapons/firing_rate");
// p_targ holds an index or a marker chosen elsewhere. The check covers the storage of the number
// and can't tell which values are good.
static_assert(vl_scalar_fits<decltype(stg.p_targ)>(), "sim/cockpit/weapons/plane_target_index");
static_assert(vl_scalar_fits<decltype(flt[0].stall_warning)>(), "sim/flightmodel/failures/stallwarning");
static_assert(vl_scalar_fits<decltype(flt[0].over_g)>(), "sim/flightmodel/failures/over_g");
static_assert(vl_scalar_fits<decltype(flt[0].over_vne)>(), "sim/flightmodel/failures/over_vne");
static_assert(vl_scalar_fits<decltype(flt[0].over_vfe)>(), "sim/flightmodel/failures/over_vfe");
static_assert(vl_scalar_fits<decltype(flt[0].over_vle)>(), "sim/flightmodel/failures/over_vle");
// onground_any and onground_all are listed with write 0, in the middle of rows listed with 1.
// Fields like these are results, and a value written from outside lasts only until the program
// stores a new one.
static_assert(vl_scalar_fits<decltype(flt[0].onground_any)>(), "sim/flightmodel/failures/onground_any");
static_assert(vl_scalar_fits<decltype(flt[0].onground_all)>(), "sim/flightmodel/failures/onground_all");
static_assert(vl_scalar_fits<decltype(flt[0].smoking)>(), "sim/flightmodel/failures/smoking");
static_assert(vl_scalar_fits<decltype(flt[0].lo_rotor_warning)>(), "sim/flightmodel/failures/lo_rotor_warning");
static_assert(vl_scalar_fits<decltype(flt[0].ai_app_mode)>(), "sim/flightmodel/misc/ai_app_mode");
static_assert(vl_scalar_fits<decltype(flt[0].rocket_mode)>(), "sim/flightmodel/misc/rocket_mode");
// Two rows reach into msc. They are listed with write 0, like the on-ground rows.
static_assert(vl_scalar_fits<decltype(msc.stab_ptch_test)>(), "sim/flightmodel/misc/stab_ptch_test");
static_assert(vl_scalar_fits<decltype(msc.stab_hdng_test)>(), "sim/flightmodel/misc/stab_hdng_test");
static_assert(vl_scalar_fits<decltype(flt[0].i)>(), "sim/flightmodel/misc/i");
static_assert(vl_scalar_fits<decltype(flt[0].j)>(), "sim/flightmodel/misc/j");
static_assert(vl_scalar_fits<decltype(env.surf_tex)>(), "sim/flightmodel/ground/surface_texture_type");
static_assert(vl_scalar_fits<decltype(msc.show_hotspots)>(), "sim/graphics/misc/show_panel_click_spots");
// A variable at global scope and not a member. decltype of the name gives its declared type int,
// rank 0, so the same check serves. The leading :: makes sure that the global is meant, whatever
// names exist nearby.
static_assert(vl_scalar_fits<decltype(::gPropFontsSDK)>(), "sim/graphics/misc/use_proportional_fonts");
static_assert(vl_scalar_fits<decltype(mnw.look_up_mode)>(), "sim/graphics/misc/current_scroll_mode");
static_assert(vl_scalar_fits<decltype(env.planet)>(), "sim/graphics/scenery/current_planet");
// Two arrays are interleaved over four rows: index 0 of lat_secs and lon_secs for the earth rows,
// index 1 of both for the mars rows. Each array needs at least two elements.
static_assert(vl_scalar_fits<decltype(::lat_secs)>(0), "sim/graphics/scenery/earth_lat_loaded");
static_assert(vl_scalar_fits<decltype(::lon_secs)>(0), "sim/graphics/scenery/earth_lon_loaded");
static_assert(vl_scalar_fits<decltype(::lat_secs)>(1), "sim/graphics/scenery/mars_lat_loaded");
static_assert(vl_scalar_fits<decltype(::lon_secs)>(1), "sim/graphics/scenery/mars_lon_loaded");
// rendering_res is listed with write 0 while the other settings around it are listed with 1, so
// the catalogue marks it as a value to look at.
static_assert(vl_scalar_fits<decltype(mnw.tex_res)>(), "sim/graphics/settings/rendering_res");
static_assert(vl_scalar_fits<decltype(ren.aglevel)>(), "sim/graphics/settings/autogen_level");
static_assert(vl_scalar_fits<decltype(ren.agdist)>(), "sim/graphics/settings/autogen_distance");
// numacf is a number of aircraft and not a switch, despite the draw_ prefix its reference shares
// with the rows below. Other tables name records 1 to 9 by fixed index, without regard to this
// number.
static_assert(vl_scalar_fits<decltype(stg.numacf)>(), "sim/graphics/settings/draw_aircrafts");
static_assert(vl_scalar_fits<decltype(stg.drawobjects)>(), "sim/graphics/settings/draw_obstacles");
static_assert(vl_scalar_fits<decltype(stg.drawtexlites)>(), "sim/graphics/settings/draw_textured_lites");
static_assert(vl_scalar_fits<decltype(stg.draw_g_load)>(), "sim/graphics/settings/dim_gload");
static_assert(vl_scalar_fits<decltype(stg.drawtlines)>(), "sim/graphics/settings/draw_taxilines");
static_assert(vl_scalar_fits<decltype(stg.drawfires)>(), "sim/graphics/settings/draw_forestfires");
static_assert(vl_scalar_fits<decltype(stg.drawboats)>(), "sim/graphics/settings/draw_ships");
static_assert(vl_scalar_fits<decltype(stg.drawvectors)>(), "sim/graphics/settings/draw_vectors");
static_assert(vl_scalar_fits<decltype(stg.drawcars)>(), "sim/graphics/settings/draw_cars");
// The settings group mixes members of stg and ren. Either record can be rearranged freely, as rows
// hold addresses taken by member name and not offsets.
static_assert(vl_scalar_fits<decltype(ren.trans_panel)>(), "sim/graphics/settings/transparent_panel");
static_assert(vl_scalar_fits<decltype(stg.draw_apt_acf)>(), "sim/graphics/settings/draw_planes_on_ground");
static_assert(vl_scalar_fits<decltype(ren.view_is_external)>(), "sim/graphics/view/view_is_external");
// The projection settings are three ints here; the three matching reference angles are floats and
// stand in the float table, so that a plug-in has to fetch the set from references of two types.
static_assert(vl_scalar_fits<decltype(ren.elum_renders)>(), "sim/graphics/view/number_elumens_projections");
static_assert(vl_scalar_fits<decltype(ren.elum_dx)>(), "sim/graphics/view/elumens_tex_width");
static_assert(vl_scalar_fits<decltype(ren.elum_dy)>(), "sim/graphics/view/elumens_tex_height");
// Width and height are two members of mnw, written and read separately. A plug-in that changes
// both passes through a state in which only one of them is new.
static_assert(vl_scalar_fits<decltype(mnw.x_res_now)>(), "sim/graphics/view/window_width");
static_assert(vl_scalar_fits<decltype(mnw.y_res_now)>(), "sim/graphics/view/window_height");
static_assert(vl_scalar_fits<decltype(scn.vis_math_level)>(), "sim/graphics/view/visibility_math_level");
// Five rows that describe the attached hardware, all listed with write 0. fire_key_is_down after
// them is listed with 1.
static_assert(vl_scalar_fits<decltype(mnw.has_joy)>(), "sim/joystick/has_joystick");
static_assert(vl_scalar_fits<decltype(mnw.mouse_is_joy)>(), "sim/joystick/mouse_is_joystick");
static_assert(vl_scalar_fits<decltype(mnw.eq_ped_nobrk)>(), "sim/joystick/eq_ped_nobrk");
static_assert(vl_scalar_fits<decltype(mnw.eq_ped_wibrk)>(), "sim/joystick/eq_ped_wibrk");
static_assert(vl_scalar_fits<decltype(mnw.eq_pfc_pedals)>(), "sim/joystick/eq_pfc_pedals");
static_assert(vl_scalar_fits<decltype(mnw.fire_key_is_down)>(), "sim/joystick/fire_key_is_down");
// The pfc rows live in net together with the override flags. extern_PFC_auto_mode_display, the
// member behind the matching override reference, is a neighbour in the same record but a different
// field from PFC_auto_mode_display.
static_assert(vl_scalar_fits<decltype(net.last_PFC_auto_button_input)>(), "sim/joystick/pfc/last_autopilot_button_input");
static_assert(vl_scalar_fits<decltype(net.PFC_auto_mode_display)>(), "sim/joystick/pfc/autopilot_lites");
static_assert(vl_scalar_fits<decltype(mnw.cyc_out)>(), "sim/network/dataout/dump_next_cycle");
static_assert(vl_scalar_fits<decltype(net.data_rate)>(), "sim/network/dataout/network_data_rate");
// Three slots of one array, each with a name of its own. Index 2 is the highest, so Psumm needs at
// least three elements.
static_assert(vl_scalar_fits<decltype(mnw.Psumm)>(0), "sim/network/dataout/dump_parts_props");
static_assert(vl_scalar_fits<decltype(mnw.Psumm)>(1), "sim/network/dataout/dump_parts_wings");
static_assert(vl_scalar_fits<decltype(mnw.Psumm)>(2), "sim/network/dataout/dump_parts_vstabs");
static_assert(vl_scalar_fits<decltype(::g_OT_inited)>(), "sim/network/misc/opentransport_inited");
// RAT_on belongs to rel and stands apart from the long run that follows, which is a single array
// in flt[0].
static_assert(vl_scalar_fits<decltype(rel.RAT_on)>(), "sim/operation/failures/ram_air_turbine_on");
// From here to rel_pyl8b all rows are elements of flt[0].fail_stat. The index is the identity of
// the failure: inserting a new failure in the middle of the array would move the later ones, and
// these checks would still pass, because an index that is in range says nothing about its meaning.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(0), "sim/operation/failures/rel_vacuum");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(1), "sim/operation/failures/rel_ss_asi");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(2), "sim/operation/failures/rel_ss_ahz");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(3), "sim/operation/failures/rel_ss_alt");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(4), "sim/operation/failures/rel_ss_tsi");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(5), "sim/operation/failures/rel_ss_dgy");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(6), "sim/operation/failures/rel_ss_vvi");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(7), "sim/operation/failures/rel_efis_1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(8), "sim/operation/failures/rel_efis_2");
// The radio failures take slots 9 to 16. They aren't the slot numbers of the nav arrays: nav1 is 9
// here but 0 in Nfreq, and dme is 14 here but 5 there.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(9), "sim/operation/failures/rel_nav1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(10), "sim/operation/failures/rel_nav2");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(11), "sim/operation/failures/rel_adf1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(12), "sim/operation/failures/rel_adf2");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(13), "sim/operation/failures/rel_gps");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(14), "sim/operation/failures/rel_dme");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(15), "sim/operation/failures/rel_loc");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(16), "sim/operation/failures/rel_gls");
// Flight control failures come in pairs of neighbouring slots, such as 17 and 18 for the two
// directions of the aileron. The pairing is a property of the numbering alone; each slot is set
// separately.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(17), "sim/operation/failures/rel_fc_ail_L");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(18), "sim/operation/failures/rel_fc_ail_R");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(19), "sim/operation/failures/rel_fc_elv_U");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(20), "sim/operation/failures/rel_fc_elv_D");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(21), "sim/operation/failures/rel_fc_rud_L");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(22), "sim/operation/failures/rel_fc_rud_R");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(23), "sim/operation/failures/rel_trim_ail");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(24), "sim/operation/failures/rel_trim_elv");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(25), "sim/operation/failures/rel_trim_rud");
// The flap rows come as two pairs, 26 and 27 for the fc_ names and 28 and 29 for the names ending
// in _off. A flap can therefore carry two independent states, one from each pair.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(26), "sim/operation/failures/rel_fc_L_flp");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(27), "sim/operation/failures/rel_fc_R_flp");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(28), "sim/operation/failures/rel_L_flp_off");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(29), "sim/operation/failures/rel_R_flp_off");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(30), "sim/operation/failures/rel_fc_slt");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(31), "sim/operation/failures/rel_fc_thr");
// Landing gear n is slot 31 + n: lagear1 is 32 and lagear5 is 36. The same five legs are slots 67
// to 71 in the per-part arrays, so a different offset applies there.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(32), "sim/operation/failures/rel_lagear1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(33), "sim/operation/failures/rel_lagear2");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(34), "sim/operation/failures/rel_lagear3");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(35), "sim/operation/failures/rel_lagear4");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(36), "sim/operation/failures/rel_lagear5");
// Tyre n is slot 36 + n, which makes tire1 37 and tire5 41. Subtracting 5 leads from a tyre to the
// gear with the same number.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(37), "sim/operation/failures/rel_tire1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(38), "sim/operation/failures/rel_tire2");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(39), "sim/operation/failures/rel_tire3");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(40), "sim/operation/failures/rel_tire4");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(41), "sim/operation/failures/rel_tire5");
// Slots 42 to 49 are failures of whole systems, one slot each. After rel_feather the run of
// consecutive numbers stops.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(42), "sim/operation/failures/rel_antice");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(43), "sim/operation/failures/rel_clights");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(44), "sim/operation/failures/rel_esys");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(45), "sim/operation/failures/rel_hydsys");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(46), "sim/operation/failures/rel_stbaug");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(47), "sim/operation/failures/rel_otto");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(48), "sim/operation/failures/rel_trotor");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(49), "sim/operation/failures/rel_feather");
// Slots 50 to 53 are passed over here. 50 follows later as rel_invert0, and 51 to 53 have no named
// row at all, though the failures array reaches them. Engine n of this group, counted from 0, is
// slot 54 + n.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(54), "sim/operation/failures/rel_engfai0");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(55), "sim/operation/failures/rel_engfai1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(56), "sim/operation/failures/rel_engfai2");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(57), "sim/operation/failures/rel_engfai3");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(58), "sim/operation/failures/rel_engfai4");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(59), "sim/operation/failures/rel_engfai5");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(60), "sim/operation/failures/rel_engfai6");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(61), "sim/operation/failures/rel_engfai7");
// Eight slots per kind of engine failure, engines counted from 0. Separation of engine 3 is 62 + 3
// = 65, exactly eight above the failure slot 57 of the same engine.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(62), "sim/operation/failures/rel_engsep0");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(63), "sim/operation/failures/rel_engsep1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(64), "sim/operation/failures/rel_engsep2");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(65), "sim/operation/failures/rel_engsep3");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(66), "sim/operation/failures/rel_engsep4");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(67), "sim/operation/failures/rel_engsep5");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(68), "sim/operation/failures/rel_engsep6");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(69), "sim/operation/failures/rel_engsep7");
// The third run of eight begins at 70. Within the four runs from 54 to 85 a step of 8 changes the
// kind and a step of 1 the engine.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(70), "sim/operation/failures/rel_pshaft0");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(71), "sim/operation/failures/rel_pshaft1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(72), "sim/operation/failures/rel_pshaft2");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(73), "sim/operation/failures/rel_pshaft3");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(74), "sim/operation/failures/rel_pshaft4");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(75), "sim/operation/failures/rel_pshaft5");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(76), "sim/operation/failures/rel_pshaft6");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(77), "sim/operation/failures/rel_pshaft7");
// The last run before the gap: revlok7 is 78 + 7 = 85. The step of 8 must not be carried on from
// here, since the next named slot is 102.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(78), "sim/operation/failures/rel_revlok0");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(79), "sim/operation/failures/rel_revlok1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(80), "sim/operation/failures/rel_revlok2");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(81), "sim/operation/failures/rel_revlok3");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(82), "sim/operation/failures/rel_revlok4");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(83), "sim/operation/failures/rel_revlok5");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(84), "sim/operation/failures/rel_revlok6");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(85), "sim/operation/failures/rel_revlok7");
// The numbers jump from 85 to 102, so the sixteen slots 86 to 101 have no named reference. They
// remain reachable as elements 86 to 101 of sim/operation/failures/failures. A loop over named
// rows would leave them out.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(102), "sim/operation/failures/rel_oilpmp0");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(103), "sim/operation/failures/rel_oilpmp1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(104), "sim/operation/failures/rel_oilpmp2");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(105), "sim/operation/failures/rel_oilpmp3");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(106), "sim/operation/failures/rel_oilpmp4");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(107), "sim/operation/failures/rel_oilpmp5");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(108), "sim/operation/failures/rel_oilpmp6");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(109), "sim/operation/failures/rel_oilpmp7");
// Fuel pump n is 110 + n. Again the distance to the run before it is eight, as it was before the
// gap.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(110), "sim/operation/failures/rel_fuepmp0");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(111), "sim/operation/failures/rel_fuepmp1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(112), "sim/operation/failures/rel_fuepmp2");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(113), "sim/operation/failures/rel_fuepmp3");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(114), "sim/operation/failures/rel_fuepmp4");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(115), "sim/operation/failures/rel_fuepmp5");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(116), "sim/operation/failures/rel_fuepmp6");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(117), "sim/operation/failures/rel_fuepmp7");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(118), "sim/operation/failures/rel_genera0");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(119), "sim/operation/failures/rel_genera1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(120), "sim/operation/failures/rel_genera2");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(121), "sim/operation/failures/rel_genera3");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(122), "sim/operation/failures/rel_genera4");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(123), "sim/operation/failures/rel_genera5");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(124), "sim/operation/failures/rel_genera6");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(125), "sim/operation/failures/rel_genera7");
// The one row out of numerical order: slot 50 is named here, between the generators and the fadec
// run. A reader who looks for the slot by position won't find it next to 49.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(50), "sim/operation/failures/rel_invert0");
// The fadec run starts at 126, directly after the last generator slot 125, and ends at 133. The
// inverter row in between takes nothing from the numbering.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(126), "sim/operation/failures/rel_fadec_0");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(127), "sim/operation/failures/rel_fadec_1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(128), "sim/operation/failures/rel_fadec_2");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(129), "sim/operation/failures/rel_fadec_3");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(130), "sim/operation/failures/rel_fadec_4");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(131), "sim/operation/failures/rel_fadec_5");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(132), "sim/operation/failures/rel_fadec_6");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(133), "sim/operation/failures/rel_fadec_7");
// Wings come in left and right pairs: for wing n the left slot is 132 + 2n and the right one 133 +
// 2n, so wing 1 is 134 and 135 and wing 4 is 140 and 141.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(134), "sim/operation/failures/rel_wing1L");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(135), "sim/operation/failures/rel_wing1R");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(136), "sim/operation/failures/rel_wing2L");
// The first slot past the reach of the failures array reference, which offers 137 elements, 0 to
// 136. rel_wing2L at 136 can be set both ways; from 137 on a slot is reachable by its name alone.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(137), "sim/operation/failures/rel_wing2R");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(138), "sim/operation/failures/rel_wing3L");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(139), "sim/operation/failures/rel_wing3R");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(140), "sim/operation/failures/rel_wing4L");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(141), "sim/operation/failures/rel_wing4R");
// The tail rows continue the count with 142 and 143 for the two sides of the horizontal part and
// 144 and 145 for the two vertical ones.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(142), "sim/operation/failures/rel_hstbL");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(143), "sim/operation/failures/rel_hstbR");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(144), "sim/operation/failures/rel_vstb1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(145), "sim/operation/failures/rel_vstb2");
// Here the numbers in the names start at 1, unlike those of the engines: mwing n is slot 145 + n,
// so mwing1 is 146 and mwing8 is 153.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(146), "sim/operation/failures/rel_mwing1");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(147), "sim/operation/failures/rel_mwing2");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(148), "sim/operation/failures/rel_mwing3");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(149), "sim/operation/failures/rel_mwing4");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(150), "sim/operation/failures/rel_mwing5");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(151), "sim/operation/failures/rel_mwing6");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(152), "sim/operation/failures/rel_mwing7");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(153), "sim/operation/failures/rel_mwing8");
// The first set of pylons: pyl n with suffix a is 153 + n, from 154 to 161.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(154), "sim/operation/failures/rel_pyl1a");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(155), "sim/operation/failures/rel_pyl2a");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(156), "sim/operation/failures/rel_pyl3a");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(157), "sim/operation/failures/rel_pyl4a");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(158), "sim/operation/failures/rel_pyl5a");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(159), "sim/operation/failures/rel_pyl6a");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(160), "sim/operation/failures/rel_pyl7a");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(161), "sim/operation/failures/rel_pyl8a");
// The second set: suffix b adds eight to the slot of suffix a with the same number. pyl3a is 156
// and pyl3b is 164.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(162), "sim/operation/failures/rel_pyl1b");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(163), "sim/operation/failures/rel_pyl2b");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(164), "sim/operation/failures/rel_pyl3b");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(165), "sim/operation/failures/rel_pyl4b");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(166), "sim/operation/failures/rel_pyl5b");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(167), "sim/operation/failures/rel_pyl6b");
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(168), "sim/operation/failures/rel_pyl7b");
// 169 is the highest index used on fail_stat, so this assertion is the one that requires 170
// elements. Cutting the array down fails here first, even while the 137-element array check still
// passes.
static_assert(vl_scalar_fits<decltype(flt[0].fail_stat)>(169), "sim/operation/failures/rel_pyl8b");
static_assert(vl_scalar_fits<decltype(mnw.track_net)>(), "sim/operation/misc/debug_network");
// The override flags are members of net. While the name says override, the members are called
// getting_...; they are the same storage under both views.
static_assert(vl_scalar_fits<decltype(net.getting_rawjoy)>(), "sim/operation/override/override_joystick");
static_assert(vl_scalar_fits<decltype(net.getting_astab)>(), "sim/operation/override/override_artstab");
static_assert(vl_scalar_fits<decltype(net.getting_flightcons)>(), "sim/operation/override/override_flightcontrol");
static_assert(vl_scalar_fits<decltype(net.getting_gearbrake)>(), "sim/operation/override/override_gearbrake");
// From this row to override_annunciators each flag has three references: this one, its twin under
// sim/private/net_disables and an element of override_planepath. For getting_nav_NC that is
// element 1. Setting any of them sets the one int behind all three, so two plug-ins that use
// different names can undo each other's override.
static_assert(vl_scalar_fits<decltype(net.getting_nav_NC)>(), "sim/operation/override/override_navneedles");
static_assert(vl_scalar_fits<decltype(net.getting_nav_ADF)>(), "sim/operation/override/override_adf");
static_assert(vl_scalar_fits<decltype(net.getting_nav_DME)>(), "sim/operation/override/override_dme");
static_assert(vl_scalar_fits<decltype(net.getting_nav_GPS)>(), "sim/operation/override/override_gps");
static_assert(vl_scalar_fits<decltype(net.getting_FD)>(), "sim/operation/override/override_flightdir");
static_assert(vl_scalar_fits<decltype(net.getting_camera)>(), "sim/operation/override/override_camera");
static_assert(vl_scalar_fits<decltype(net.getting_annuns)>(), "sim/operation/override/override_annunciators");
// getting_auto_mode isn't in the list behind override_planepath, and it has no net_disables twin
// either. The reference checked here is its only name in the tables.
static_assert(vl_scalar_fits<decltype(net.getting_auto_mode)>(), "sim/operation/override/override_autopilot");
static_assert(vl_scalar_fits<decltype(net.extern_PFC_auto_mode_display)>(), "sim/operation/override/override_pfc_autopilot_lites");
// Heading, pitch and roll have flags of their own, next to getting_rawjoy further up. The table
// doesn't link them: setting the three doesn't set the general one, nor the other way round.
static_assert(vl_scalar_fits<decltype(net.getting_hdng)>(), "sim/operation/override/override_joystick_heading");
static_assert(vl_scalar_fits<decltype(net.getting_ptch)>(), "sim/operation/override/override_joystick_pitch");
static_assert(vl_scalar_fits<decltype(net.getting_roll)>(), "sim/operation/override/override_joystick_roll");
static_assert(vl_scalar_fits<decltype(net.getting_thro)>(), "sim/operation/override/override_throttles");
static_assert(vl_scalar_fits<decltype(net.getting_terrain)>(), "sim/operation/override/override_groundplane");
// Two switches from plg, the only rows that use this record. They are named disable and not
// override, so 1 turns something off.
static_assert(vl_scalar_fits<decltype(plg.disable_draw_cockpit_object)>(), "sim/operation/override/disable_cockpit_object");
static_assert(vl_scalar_fits<decltype(plg.disable_twosided_fuselage)>(), "sim/operation/override/disable_twosided_fuselage");
// Preferences from stg. These members may be stored and restored with the program's settings by
// other code; a row gives access to the live value and to nothing else.
static_assert(vl_scalar_fits<decltype(stg.start_ramp)>(), "sim/operation/prefs/startup_on_ramp");
static_assert(vl_scalar_fits<decltype(stg.start_running)>(), "sim/operation/prefs/startup_running");
static_assert(vl_scalar_fits<decltype(stg.warn_oV)>(), "sim/operation/prefs/warn_overspeed");
static_assert(vl_scalar_fits<decltype(stg.warn_oG)>(), "sim/operation/prefs/warn_overgforce");
static_assert(vl_scalar_fits<decltype(stg.warn_oVfe)>(), "sim/operation/prefs/warn_overspeed_flaps");
static_assert(vl_scalar_fits<decltype(stg.warn_oVle)>(), "sim/operation/prefs/warn_overspeed_gear");
static_assert(vl_scalar_fits<decltype(stg.reset_on_crash)>(), "sim/operation/prefs/reset_on_crash");
static_assert(vl_scalar_fits<decltype(stg.warn_text)>(), "sim/operation/prefs/warn_nonobvious_stuff");
static_assert(vl_scalar_fits<decltype(stg.warn_frame)>(), "sim/operation/prefs/warn_framerate_low");
// headset_on comes from mnw, between rows from stg. An assertion copied from its neighbour and
// edited only in the member name would fail to compile here, because the record differs.
static_assert(vl_scalar_fits<decltype(mnw.headset_on)>(), "sim/operation/prefs/has_headset_on");
static_assert(vl_scalar_fits<decltype(stg.text_out)>(), "sim/operation/prefs/text_out");
static_assert(vl_scalar_fits<decltype(mnw.replay_mode)>(), "sim/operation/prefs/replay_mode");
static_assert(vl_scalar_fits<decltype(stg.warn_bb)>(), "sim/operation/prefs/warn_bb");
static_assert(vl_scalar_fits<decltype(stg.auto_coord_helos)>(), "sim/operation/prefs/auto_coordinate_helos");
// The language number is listed with write 0. The two sound rows after it, which tell what is
// available, are listed the same way, while the three switches that follow them carry a 1.
static_assert(vl_scalar_fits<decltype(mnw.lang)>(), "sim/operation/prefs/misc/language");
static_assert(vl_scalar_fits<decltype(mnw.sound_avail)>(), "sim/operation/sound/has_sound");
static_assert(vl_scalar_fits<decltype(mnw.voice_avail)>(), "sim/operation/sound/has_speech_synth");
static_assert(vl_scalar_fits<decltype(mnw.sound_on)>(), "sim/operation/sound/sound_on");
static_assert(vl_scalar_fits<decltype(mnw.voice_on)>(), "sim/operation/sound/speech_on");
static_assert(vl_scalar_fits<decltype(mnw.radio_chatter_on)>(), "sim/operation/sound/radio_chatter_on");
// Between radio_chatter_on and this row the table has system_window, which is an address row
// without a field and so without an assertion. Side by side, the two lists therefore differ by one
// from here to the end of the int rows.
static_assert(vl_scalar_fits<decltype(mnw.timer_running)>(), "sim/time/timer_is_running_sec");
// Time of day is offered as floats, so the date stands alone here in the int table. A plug-in that
// sets both uses two references and two writes.
static_assert(vl_scalar_fits<decltype(mnw.locl_date_jan1)>(), "sim/time/local_date_days");
static_assert(vl_scalar_fits<decltype(mnw.use_sys_time)>(), "sim/time/use_system_time");
static_assert(vl_scalar_fits<decltype(msc.backwards)>(), "sim/time/backwards");
static_assert(vl_scalar_fits<decltype(mnw.paused)>(), "sim/time/paused");
// weapon_count is a global, checked without an index. The header gives its value as 25, the same
// number typed into each offset row and into the wpn_struct row. A change to one has to be carried
// to all of them.
static_assert(vl_scalar_fits<decltype(::weapon_count)>(), "sim/weapons/weapon_count");
// has_wxd and use_wxd are different members: the first tells what is there and is listed with 0,
// the second is the wish and is listed with 1.
static_assert(vl_scalar_fits<decltype(atm.has_wxd)>(), "sim/weather/has_real_weather_bool");
static_assert(vl_scalar_fits<decltype(atm.use_wxd)>(), "sim/weather/use_real_weather_bool");
// Eleven net_disables rows repeat members already checked under sim/operation/override. The
// doubled assertions follow the rule of one per row; when one of these members changes its shape,
// two messages appear for one cause.
static_assert(vl_scalar_fits<decltype(net.getting_rawjoy)>(), "sim/private/net_disables/rawjoy");
static_assert(vl_scalar_fits<decltype(net.getting_astab)>(), "sim/private/net_disables/astab");
static_assert(vl_scalar_fits<decltype(net.getting_flightcons)>(), "sim/private/net_disables/flightcon");
static_assert(vl_scalar_fits<decltype(net.getting_gearbrake)>(), "sim/private/net_disables/gearbrake");
static_assert(vl_scalar_fits<decltype(net.getting_nav_NC)>(), "sim/private/net_disables/nav_NC");
static_assert(vl_scalar_fits<decltype(net.getting_nav_ADF)>(), "sim/private/net_disables/nav_ADF");
static_assert(vl_scalar_fits<decltype(net.getting_nav_DME)>(), "sim/private/net_disables/nav_DME");
static_assert(vl_scalar_fits<decltype(net.getting_nav_GPS)>(), "sim/private/net_disables/nav_GPS");
static_assert(vl_scalar_fits<decltype(net.getting_FD)>(), "sim/private/net_disables/nav_FD");
static_assert(vl_scalar_fits<decltype(net.getting_camera)>(), "sim/private/net_disables/camera");
// The last int row with a field. The row after it in the table, flightmodel_ptr, is an address
// row, which together with system_window accounts for the two rows of that table that have no
// assertion.
static_assert(vl_scalar_fits<decltype(net.getting_annuns)>(), "sim/private/net_disables/annuns");
// The rows seen as float start here. The check is the same as for int, since it looks at shape and
// not at element type.
static_assert(vl_scalar_fits<decltype(veh[0].size_x)>(), "sim/aircraft/view/acf_size_x");
static_assert(vl_scalar_fits<decltype(veh[0].size_z)>(), "sim/aircraft/view/acf_size_z");
// pe_xyz is one array offered as three scalars, 0, 1 and 2 for X, Y and Z. The name alone carries
// the axis, so exchanging two indices would pass every check and hand out the wrong axis.
static_assert(vl_scalar_fits<decltype(veh[0].pe_xyz)>(0), "sim/aircraft/view/acf_peX");
static_assert(vl_scalar_fits<decltype(veh[0].pe_xyz)>(1), "sim/aircraft/view/acf_peY");
static_assert(vl_scalar_fits<decltype(veh[0].pe_xyz)>(2), "sim/aircraft/view/acf_peZ");
// Speeds of the aircraft record. The members carry their unit in the ending, _kts here and _ms in
// V_ref_ms below, while the references leave it out; the row adds no conversion.
static_assert(vl_scalar_fits<decltype(veh[0].Vso_kts)>(), "sim/aircraft/view/acf_Vso");
static_assert(vl_scalar_fits<decltype(veh[0].Vs_kts)>(), "sim/aircraft/view/acf_Vs");
static_assert(vl_scalar_fits<decltype(veh[0].Vfe_kts)>(), "sim/aircraft/view/acf_Vfe");
static_assert(vl_scalar_fits<decltype(veh[0].Vno_kts)>(), "sim/aircraft/view/acf_Vno");
static_assert(vl_scalar_fits<decltype(veh[0].Vne_kts)>(), "sim/aircraft/view/acf_Vne");
static_assert(vl_scalar_fits<decltype(veh[0].Mmo)>(), "sim/aircraft/view/acf_Mmo");
static_assert(vl_scalar_fits<decltype(veh[0].Gneg)>(), "sim/aircraft/view/acf_Gneg");
static_assert(vl_scalar_fits<decltype(veh[0].Gpos)>(), "sim/aircraft/view/acf_Gpos");
static_assert(vl_scalar_fits<decltype(veh[0].V_ref_ms)>(), "sim/aircraft/view/acf_est_Vs");
static_assert(vl_scalar_fits<decltype(veh[0].yawstring_x)>(), "sim/aircraft/view/acf_yawstringx");
static_assert(vl_scalar_fits<decltype(veh[0].yawstring_y)>(), "sim/aircraft/view/acf_yawstringy");
static_assert(vl_scalar_fits<decltype(veh[0].HUD_ctr_x)>(), "sim/aircraft/view/acf_HUD_cntrx");
// HUD_ctr_y is an array while HUD_ctr_x before it is a single value. The reference covers element
// 0 alone. Dropping the (0) here would fail, because an empty index list doesn't match rank 1.
static_assert(vl_scalar_fits<decltype(veh[0].HUD_ctr_y)>(0), "sim/aircraft/view/acf_HUD_cntry");
static_assert(vl_scalar_fits<decltype(veh[0].HUD_del_x)>(), "sim/aircraft/view/acf_HUD_delx");
static_assert(vl_scalar_fits<decltype(veh[0].HUD_del_y)>(), "sim/aircraft/view/acf_HUD_dely");
// Each of the three landing lights has an array of three. The row for the vertical angle,
// lan_lite_the_ref, stands between the first and the second and belongs to the record, not to one
// light.
static_assert(vl_scalar_fits<decltype(veh[0].lanlite1_xyz)>(0), "sim/aircraft/view/acf_lanlite1X");
static_assert(vl_scalar_fits<decltype(veh[0].lanlite1_xyz)>(1), "sim/aircraft/view/acf_lanlite1Y");
static_assert(vl_scalar_fits<decltype(veh[0].lanlite1_xyz)>(2), "sim/aircraft/view/acf_lanlite1Z");
static_assert(vl_scalar_fits<decltype(veh[0].lan_lite_the_ref)>(), "sim/aircraft/view/acf_lanlite_the");
static_assert(vl_scalar_fits<decltype(veh[0].lanlite2_xyz)>(0), "sim/aircraft/view/acf_lanlite2X");
static_assert(vl_scalar_fits<decltype(veh[0].lanlite2_xyz)>(1), "sim/aircraft/view/acf_lanlite2Y");
static_assert(vl_scalar_fits<decltype(veh[0].lanlite2_xyz)>(2), "sim/aircraft/view/acf_lanlite2Z");
// The third light uses lanlite3_xyz for its place, although the switch that goes with it is the
// member has_taxilite. Position and switch are therefore found under different words in the
// record.
static_assert(vl_scalar_fits<decltype(veh[0].lanlite3_xyz)>(0), "sim/aircraft/view/acf_lanlite3X");
static_assert(vl_scalar_fits<decltype(veh[0].lanlite3_xyz)>(1), "sim/aircraft/view/acf_lanlite3Y");
static_assert(vl_scalar_fits<decltype(veh[0].lanlite3_xyz)>(2), "sim/aircraft/view/acf_lanlite3Z");
// The beacon and tail light positions repeat the pattern of three slots. For all of them 2 is the
// highest index, so three elements are required of each array.
static_assert(vl_scalar_fits<decltype(veh[0].fuserb1_xyz)>(0), "sim/aircraft/view/acf_fuserb1X");
static_assert(vl_scalar_fits<decltype(veh[0].fuserb1_xyz)>(1), "sim/aircraft/view/acf_fuserb1Y");
static_assert(vl_scalar_fits<decltype(veh[0].fuserb1_xyz)>(2), "sim/aircraft/view/acf_fuserb1Z");
static_assert(vl_scalar_fits<decltype(veh[0].fuserb2_xyz)>(0), "sim/aircraft/view/acf_fuserb2X");
static_assert(vl_scalar_fits<decltype(veh[0].fuserb2_xyz)>(1), "sim/aircraft/view/acf_fuserb2Y");
static_assert(vl_scalar_fits<decltype(veh[0].fuserb2_xyz)>(2), "sim/aircraft/view/acf_fuserb2Z");
static_assert(vl_scalar_fits<decltype(veh[0].taillite_xyz)>(0), "sim/aircraft/view/acf_tailliteX");
static_assert(vl_scalar_fits<decltype(veh[0].taillite_xyz)>(1), "sim/aircraft/view/acf_tailliteY");
static_assert(vl_scalar_fits<decltype(veh[0].taillite_xyz)>(2), "sim/aircraft/view/acf_tailliteZ");
// Forward and reverse limits are two members. Nothing at this level relates them to the throttle
// arrays of flt, which a plug-in writes through references of their own.
static_assert(vl_scalar_fits<decltype(veh[0].throt_max_FWD)>(), "sim/aircraft/engine/acf_throtmax_FWD");
static_assert(vl_scalar_fits<decltype(veh[0].throt_max_REV)>(), "sim/aircraft/engine/acf_throtmax_REV");
// The four engine speed limits end in _ENGN, and a second set ending in _PROP is checked among the
// controls rows. The two sets differ in one word, so the ending deserves a look whenever such a
// row is edited.
static_assert(vl_scalar_fits<decltype(veh[0].RSC_idlespeed_ENGN)>(), "sim/aircraft/engine/acf_RSC_idlespeed_eng");
static_assert(vl_scalar_fits<decltype(veh[0].RSC_redline_ENGN)>(), "sim/aircraft/engine/acf_RSC_redline_eng");
static_assert(vl_scalar_fits<decltype(veh[0].RSC_mingreen_ENGN)>(), "sim/aircraft/engine/acf_RSC_mingreen_eng");
static_assert(vl_scalar_fits<decltype(veh[0].RSC_maxgreen_ENGN)>(), "sim/aircraft/engine/acf_RSC_maxgreen_eng");
static_assert(vl_scalar_fits<decltype(veh[0].power_max)>(), "sim/aircraft/engine/acf_pmax");
static_assert(vl_scalar_fits<decltype(veh[0].thrust_max)>(), "sim/aircraft/engine/acf_tmax");
static_assert(vl_scalar_fits<decltype(veh[0].burner_inc)>(), "sim/aircraft/engine/acf_burnerinc");
static_assert(vl_scalar_fits<decltype(veh[0].crit_alt_prop)>(), "sim/aircraft/engine/acf_critalt");
static_assert(vl_scalar_fits<decltype(veh[0].MP_max)>(), "sim/aircraft/engine/acf_mpmax");
// Element 0 of an array that sim/aircraft/prop/acf_prop_gear_rat offers in full, with eight
// elements. A write here changes the first of those eight and leaves the other seven as they are.
static_assert(vl_scalar_fits<decltype(veh[0].prop_gear_rat)>(0), "sim/aircraft/engine/acf_gear_rat");
static_assert(vl_scalar_fits<decltype(veh[0].face_jet)>(), "sim/aircraft/engine/acf_face_jet");
static_assert(vl_scalar_fits<decltype(veh[0].face_rocket)>(), "sim/aircraft/engine/acf_face_rocket");
static_assert(vl_scalar_fits<decltype(veh[0].throt_time_jet)>(), "sim/aircraft/engine/acf_spooltime_jet");
static_assert(vl_scalar_fits<decltype(veh[0].max_mach_eff)>(), "sim/aircraft/engine/acf_max_mach_eff");
// The rocket limits are members that start with rock_, while their references start with acf_fmax.
// A rename in the record touches the row and the check but not the string.
static_assert(vl_scalar_fits<decltype(veh[0].rock_max_sl)>(), "sim/aircraft/engine/acf_fmax_sl");
static_assert(vl_scalar_fits<decltype(veh[0].rock_max_opt)>(), "sim/aircraft/engine/acf_fmax_opt");
static_assert(vl_scalar_fits<decltype(veh[0].rock_max_vac)>(), "sim/aircraft/engine/acf_fmax_vac");
static_assert(vl_scalar_fits<decltype(veh[0].rock_h_opt)>(), "sim/aircraft/engine/acf_h_opt");
static_assert(vl_scalar_fits<decltype(veh[0].tip_mach_des_50)>(), "sim/aircraft/engine/aacf_tip_mach_des_50");
static_assert(vl_scalar_fits<decltype(veh[0].tip_mach_des_100)>(), "sim/aircraft/engine/aacf_tip_mach_des_100");
static_assert(vl_scalar_fits<decltype(veh[0].rotor_mi_rat)>(), "sim/aircraft/engine/aacf_rotor_mi_rat");
static_assert(vl_scalar_fits<decltype(veh[0].tip_weight)>(), "sim/aircraft/engine/aacf_tip_weight");
static_assert(vl_scalar_fits<decltype(veh[0].reversed_pitch)>(), "sim/aircraft/prop/acf_reversed_pitch");
static_assert(vl_scalar_fits<decltype(veh[0].fuse_cd)>(), "sim/aircraft/bodies/acf_fuse_cd");
// The aileron rows use the members ending in R. Names without such an ending in the catalogue
// can't be taken as a hint that a single value serves both sides.
static_assert(vl_scalar_fits<decltype(veh[0].ail1_cratR)>(), "sim/aircraft/controls/acf_ail1_crat");
static_assert(vl_scalar_fits<decltype(veh[0].ail1_up)>(), "sim/aircraft/controls/acf_ail1_up");
static_assert(vl_scalar_fits<decltype(veh[0].ail1_dn)>(), "sim/aircraft/controls/acf_ail1_dn");
// The propeller set of the speed limits begins, split by the second aileron group: idle and
// redline stand here, and the two green limits follow after it. The order is that of the published
// list.
static_assert(vl_scalar_fits<decltype(veh[0].RSC_idlespeed_PROP)>(), "sim/aircraft/controls/acf_RSC_idlespeed_prp");
static_assert(vl_scalar_fits<decltype(veh[0].RSC_redline_PROP)>(), "sim/aircraft/controls/acf_RSC_redline_prp");
static_assert(vl_scalar_fits<decltype(veh[0].ail2_cratR)>(), "sim/aircraft/controls/acf_ail2_crat");
static_assert(vl_scalar_fits<decltype(veh[0].ail2_up)>(), "sim/aircraft/controls/acf_ail2_up");
static_assert(vl_scalar_fits<decltype(veh[0].ail2_dn)>(), "sim/aircraft/controls/acf_ail2_dn");
static_assert(vl_scalar_fits<decltype(veh[0].RSC_mingreen_PROP)>(), "sim/aircraft/controls/acf_RSC_mingreen_prp");
static_assert(vl_scalar_fits<decltype(veh[0].RSC_maxgreen_PROP)>(), "sim/aircraft/controls/acf_RSC_maxgreen_prp");
// Elevator, rudder, spoiler and speedbrake follow the same scheme of a ratio and its limits. They
// are values of the aircraft's design in veh; the momentary deflections are in flt and have rows
// of their own.
static_assert(vl_scalar_fits<decltype(veh[0].elev_cratR)>(), "sim/aircraft/controls/acf_elev_crat");
static_assert(vl_scalar_fits<decltype(veh[0].elev_up)>(), "sim/aircraft/controls/acf_elev_up");
static_assert(vl_scalar_fits<decltype(veh[0].elev_dn)>(), "sim/aircraft/controls/acf_elev_dn");
static_assert(vl_scalar_fits<decltype(veh[0].trq_max_eng)>(), "sim/aircraft/controls/acf_trq_max_eng");
static_assert(vl_scalar_fits<decltype(veh[0].trq_max_eng)>(), "sim/aircraft/controls/acf_trq_max_prp");
static_assert(vl_scalar_fits<decltype(veh[0].rudd_cratR)>(), "sim/aircraft/controls/acf_rudd_crat");
static_assert(vl_scalar_fits<decltype(veh[0].rudd_lr)>(), "sim/aircraft/controls/acf_rudd_lr");
static_assert(vl_scalar_fits<decltype(veh[0].spo1_cratR)>(), "sim/aircraft/controls/acf_splr_crat");
static_assert(vl_scalar_fits<decltype(veh[0].spo1_up)>(), "sim/aircraft/controls/acf_splr_up");
static_assert(vl_scalar_fits<decltype(veh[0].sbrk_cratR)>(), "sim/aircraft/controls/acf_sbrk_crat");
static_assert(vl_scalar_fits<decltype(veh[0].sbrk_up)>(), "sim/aircraft/controls/acf_sbrk_up");
static_assert(vl_scalar_fits<decltype(veh[0].flap_cratR)>(), "sim/aircraft/controls/acf_flap_crat");
static_assert(vl_scalar_fits<decltype(veh[0].hstb_trim_up)>(), "sim/aircraft/controls/acf_hstb_trim_up");
static_assert(vl_scalar_fits<decltype(veh[0].hstb_trim_dn)>(), "sim/aircraft/controls/acf_hstb_trim_dn");
// flap_type stands among the float references. If the member is an int32_t, the row stores VLF_I32
// and the accessor converts, so a plug-in reads a type of 3 as 3.0. On a write the fraction can't
// be kept.
static_assert(vl_scalar_fits<decltype(veh[0].flap_type)>(), "sim/aircraft/controls/acf_flap_type");
static_assert(vl_scalar_fits<decltype(veh[0].con_smooth)>(), "sim/aircraft/controls/acf_con_smooth");
static_assert(vl_scalar_fits<decltype(veh[0].flap_cl)>(), "sim/aircraft/controls/acf_flap_cl");
static_assert(vl_scalar_fits<decltype(veh[0].flap_cd)>(), "sim/aircraft/controls/acf_flap_cd");
static_assert(vl_scalar_fits<decltype(veh[0].flap_cm)>(), "sim/aircraft/controls/acf_flap_cm");
static_assert(vl_scalar_fits<decltype(veh[0].flap_deftime)>(), "sim/aircraft/controls/acf_flap_deftime");
static_assert(vl_scalar_fits<decltype(veh[0].slat_inc)>(), "sim/aircraft/controls/acf_slat_inc");
// Three members for blown flaps. Their state in flight, blown_flap_engage_rat, is a member of flt
// and is checked further on.
static_assert(vl_scalar_fits<decltype(veh[0].blown_flap_add_speed)>(), "sim/aircraft/controls/acf_blown_flap_add_speed");
static_assert(vl_scalar_fits<decltype(veh[0].blown_flap_throt_red)>(), "sim/aircraft/controls/acf_blown_flap_throt_red");
static_assert(vl_scalar_fits<decltype(veh[0].blown_flap_min_engag)>(), "sim/aircraft/controls/acf_blown_flap_min_engag");
// Two steering limits and a cut-off. The member for the last ends in _omega while its reference
// ends in _speed; the row hands over the stored number unchanged.
static_assert(vl_scalar_fits<decltype(veh[0].nw_steerdeg1)>(), "sim/aircraft/gear/acf_nw_steerdeg1");
static_assert(vl_scalar_fits<decltype(veh[0].nw_steerdeg2)>(), "sim/aircraft/gear/acf_nw_steerdeg2");
static_assert(vl_scalar_fits<decltype(veh[0].nw_cutoff_omega)>(), "sim/aircraft/gear/acf_nw_cutoff_speed");
static_assert(vl_scalar_fits<decltype(veh[0].water_rud_longarm)>(), "sim/aircraft/gear/acf_water_rud_longarm");
static_assert(vl_scalar_fits<decltype(veh[0].water_rud_area)>(), "sim/aircraft/gear/acf_water_rud_area");
static_assert(vl_scalar_fits<decltype(veh[0].water_rud_maxdef)>(), "sim/aircraft/gear/acf_water_rud_maxdef");
static_assert(vl_scalar_fits<decltype(veh[0].h_eqlbm)>(), "sim/aircraft/gear/acf_h_eqlbm");
static_assert(vl_scalar_fits<decltype(veh[0].the_eqlbm)>(), "sim/aircraft/gear/acf_the_eqlbm");
// The weight rows start with two coordinates of the centre of gravity. There is no row for a third
// one in this group.
static_assert(vl_scalar_fits<decltype(veh[0].cgY)>(), "sim/aircraft/weight/acf_cgY");
static_assert(vl_scalar_fits<decltype(veh[0].cgZ)>(), "sim/aircraft/weight/acf_cgZ");
static_assert(vl_scalar_fits<decltype(veh[0].Jxx_unitmass)>(), "sim/aircraft/weight/acf_Jxx_unitmass");
static_assert(vl_scalar_fits<decltype(veh[0].Jyy_unitmass)>(), "sim/aircraft/weight/acf_Jyy_unitmass");
static_assert(vl_scalar_fits<decltype(veh[0].Jzz_unitmass)>(), "sim/aircraft/weight/acf_Jzz_unitmass");
// Masses of the design, in veh. The current masses, such as m_total and m_fuel, are in flt and are
// checked under sim/flightmodel/weight. m_jettison exists in both records, so the prefix decides
// which is meant.
static_assert(vl_scalar_fits<decltype(veh[0].m_empty)>(), "sim/aircraft/weight/acf_m_empty");
static_assert(vl_scalar_fits<decltype(veh[0].m_displaced)>(), "sim/aircraft/weight/acf_m_displaced");
static_assert(vl_scalar_fits<decltype(veh[0].m_max)>(), "sim/aircraft/weight/acf_m_max");
static_assert(vl_scalar_fits<decltype(veh[0].m_fuel_tot)>(), "sim/aircraft/weight/acf_m_fuel_tot");
static_assert(vl_scalar_fits<decltype(veh[0].m_jettison)>(), "sim/aircraft/weight/acf_m_jettison");
static_assert(vl_scalar_fits<decltype(veh[0].m_displaced_y)>(), "sim/aircraft/weight/acf_m_displaced_y");
// Booster, brake and chute each have a size and a position in two coordinates. The remaining
// booster time is in flt, as jato_left.
static_assert(vl_scalar_fits<decltype(veh[0].jato_theta)>(), "sim/aircraft/specialcontrols/acf_jato_theta");
static_assert(vl_scalar_fits<decltype(veh[0].jato_thrust)>(), "sim/aircraft/specialcontrols/acf_jato_thrust");
static_assert(vl_scalar_fits<decltype(veh[0].jato_dur)>(), "sim/aircraft/specialcontrols/acf_jato_dur");
static_assert(vl_scalar_fits<decltype(veh[0].jato_sfc)>(), "sim/aircraft/specialcontrols/acf_jato_sfc");
static_assert(vl_scalar_fits<decltype(veh[0].jato_Y)>(), "sim/aircraft/specialcontrols/acf_jato_Y");
static_assert(vl_scalar_fits<decltype(veh[0].jato_Z)>(), "sim/aircraft/specialcontrols/acf_jato_Z");
static_assert(vl_scalar_fits<decltype(veh[0].brake_area)>(), "sim/aircraft/specialcontrols/acf_brake_area");
static_assert(vl_scalar_fits<decltype(veh[0].brake_Y)>(), "sim/aircraft/specialcontrols/acf_brake_Y");
static_assert(vl_scalar_fits<decltype(veh[0].brake_Z)>(), "sim/aircraft/specialcontrols/acf_brake_Z");
static_assert(vl_scalar_fits<decltype(veh[0].chute_area)>(), "sim/aircraft/specialcontrols/acf_chute_area");
static_assert(vl_scalar_fits<decltype(veh[0].chute_Y)>(), "sim/aircraft/specialcontrols/acf_chute_Y");
static_assert(vl_scalar_fits<decltype(veh[0].chute_Z)>(), "sim/aircraft/specialcontrols/acf_chute_Z");
// Mixing ratios that add one control's input to another surface. Each is a plain float; the limit
// on what may be written is the accessor's concern.
static_assert(vl_scalar_fits<decltype(veh[0].ail1_pitch)>(), "sim/aircraft/specialcontrols/acf_ail1pitch");
static_assert(vl_scalar_fits<decltype(veh[0].ail1_flaps)>(), "sim/aircraft/specialcontrols/acf_ail1flaps");
static_assert(vl_scalar_fits<decltype(veh[0].ail2_pitch)>(), "sim/aircraft/specialcontrols/acf_ail2pitch");
static_assert(vl_scalar_fits<decltype(veh[0].ail2_flaps)>(), "sim/aircraft/specialcontrols/acf_ail2flaps");
static_assert(vl_scalar_fits<decltype(veh[0].stab_roll)>(), "sim/aircraft/specialcontrols/acf_stabroll");
static_assert(vl_scalar_fits<decltype(veh[0].stab_hdng)>(), "sim/aircraft/specialcontrols/acf_stabhdng");
static_assert(vl_scalar_fits<decltype(veh[0].ail2_vmax)>(), "sim/aircraft/specialcontrols/acf_ail2vmax");
static_assert(vl_scalar_fits<decltype(veh[0].tvec_ptch)>(), "sim/aircraft/specialcontrols/acf_tvec_ptch");
static_assert(vl_scalar_fits<decltype(veh[0].tvec_roll)>(), "sim/aircraft/specialcontrols/acf_tvec_roll");
static_assert(vl_scalar_fits<decltype(veh[0].tvec_hdng)>(), "sim/aircraft/specialcontrols/acf_tvec_hdng");
static_assert(vl_scalar_fits<decltype(veh[0].diff_thro_hdng)>(), "sim/aircraft/specialcontrols/acf_diff_thro_with_hdng");
// The vector arm is split between two name groups: vectarmZ here and vectarmY at the end of the
// overflow rows. The two members don't form an array, so each is checked without an index.
static_assert(vl_scalar_fits<decltype(veh[0].vectarmZ)>(), "sim/aircraft/vtolcontrols/acf_vectarmZ");
static_assert(vl_scalar_fits<decltype(veh[0].cyclic_def_elev)>(), "sim/aircraft/vtolcontrols/acf_cyclic_elev");
static_assert(vl_scalar_fits<decltype(veh[0].cyclic_def_ailn)>(), "sim/aircraft/vtolcontrols/acf_cyclic_ailn");
static_assert(vl_scalar_fits<decltype(veh[0].delta3)>(), "sim/aircraft/vtolcontrols/acf_delta3");
// puff_LMN holds three entries for the letters L, M and N in this order. The positions puff_xyz
// are a separate array with three entries of their own.
static_assert(vl_scalar_fits<decltype(veh[0].puff_LMN)>(0), "sim/aircraft/vtolcontrols/acf_puffL");
static_assert(vl_scalar_fits<decltype(veh[0].puff_LMN)>(1), "sim/aircraft/vtolcontrols/acf_puffM");
static_assert(vl_scalar_fits<decltype(veh[0].puff_LMN)>(2), "sim/aircraft/vtolcontrols/acf_puffN");
static_assert(vl_scalar_fits<decltype(veh[0].tail_with_coll)>(), "sim/aircraft/vtolcontrols/acf_tail_with_coll");
static_assert(vl_scalar_fits<decltype(veh[0].diff_coll_with_roll)>(), "sim/aircraft/vtolcontrols/acf_diff_coll_with_roll");
static_assert(vl_scalar_fits<decltype(veh[0].diff_coll_with_hdng)>(), "sim/aircraft/vtolcontrols/acf_diff_coll_with_hdng");
static_assert(vl_scalar_fits<decltype(veh[0].diff_cycl_with_hdng_lon)>(), "sim/aircraft/vtolcontrols/acf_diff_cycl_with_hdng_lon");
static_assert(vl_scalar_fits<decltype(veh[0].rotor_trim_max_fwd)>(), "sim/aircraft/vtolcontrols/acf_rotor_trim_max_fwd");
static_assert(vl_scalar_fits<decltype(veh[0].rotor_trim_max_aft)>(), "sim/aircraft/vtolcontrols/acf_rotor_trim_max_aft");
// The members start with AShi or ASlo for the two ends of a speed range, while the references put
// hi or lo at the end and a letter for the axis in the middle. Only the table connects the two
// spellings.
static_assert(vl_scalar_fits<decltype(veh[0].AShi_the_V)>(), "sim/aircraft/artstability/acf_AShiV");
static_assert(vl_scalar_fits<decltype(veh[0].ASlo_the_V)>(), "sim/aircraft/artstability/acf_ASloV");
static_assert(vl_scalar_fits<decltype(veh[0].ASlo_max_thedot)>(), "sim/aircraft/artstability/acf_ASmaxp_lo");
static_assert(vl_scalar_fits<decltype(veh[0].ASlo_thedot_k)>(), "sim/aircraft/artstability/acf_ASp_lo_rate");
static_assert(vl_scalar_fits<decltype(veh[0].AShi_max_alpha)>(), "sim/aircraft/artstability/acf_ASmaxp_hi");
static_assert(vl_scalar_fits<decltype(veh[0].AShi_alpha_k)>(), "sim/aircraft/artstability/acf_ASp_hi_pos");
static_assert(vl_scalar_fits<decltype(veh[0].ASlo_max_psidot)>(), "sim/aircraft/artstability/acf_ASmaxh_lo");
static_assert(vl_scalar_fits<decltype(veh[0].ASlo_psidot_k)>(), "sim/aircraft/artstability/acf_ASh_lo_rate");
static_assert(vl_scalar_fits<decltype(veh[0].AShi_max_beta)>(), "sim/aircraft/artstability/acf_ASmaxh_hi");
static_assert(vl_scalar_fits<decltype(veh[0].AShi_beta_k)>(), "sim/aircraft/artstability/acf_ASh_hi_pos");
static_assert(vl_scalar_fits<decltype(veh[0].ASlo_max_phidot)>(), "sim/aircraft/artstability/acf_ASmaxr_lo");
static_assert(vl_scalar_fits<decltype(veh[0].ASlo_phidot_k)>(), "sim/aircraft/artstability/acf_ASr_lo_rate");
static_assert(vl_scalar_fits<decltype(veh[0].AShi_max_phidot)>(), "sim/aircraft/artstability/acf_ASmaxr_hi");
static_assert(vl_scalar_fits<decltype(veh[0].AShi_phidot_k)>(), "sim/aircraft/artstability/acf_ASr_hi_rate");
// The overflow group begins. It holds members of the same veh record as the groups before it, so
// the word in the path has nothing to do with arithmetic overflow or with spare memory.
static_assert(vl_scalar_fits<decltype(veh[0].gear_door_size)>(), "sim/aircraft/overflow/acf_gear_door_size");
static_assert(vl_scalar_fits<decltype(veh[0].stab_delinc_to_Vne)>(), "sim/aircraft/overflow/acf_stab_delinc_to_Vne");
// Further speed limits ending in _kts; Vle_kts follows some rows below. Together with those of the
// view group they make up the set, spread over two name groups.
static_assert(vl_scalar_fits<decltype(veh[0].Vmca_kts)>(), "sim/aircraft/overflow/acf_Vmca");
static_assert(vl_scalar_fits<decltype(veh[0].Vyse_kts)>(), "sim/aircraft/overflow/acf_Vyse");
static_assert(vl_scalar_fits<decltype(veh[0].flap_arm)>(), "sim/aircraft/overflow/acf_flap_arm");
static_assert(vl_scalar_fits<decltype(veh[0].cgZ_fwd)>(), "sim/aircraft/overflow/acf_cgZ_fwd");
static_assert(vl_scalar_fits<decltype(veh[0].cgZ_aft)>(), "sim/aircraft/overflow/acf_cgZ_aft");
// Three arrays of three follow one another: the refuel, jettison and puff positions. In each the
// indices run 0, 1, 2 in the order X, Y, Z.
static_assert(vl_scalar_fits<decltype(veh[0].refuel_xyz)>(0), "sim/aircraft/overflow/acf_refuel_X");
static_assert(vl_scalar_fits<decltype(veh[0].refuel_xyz)>(1), "sim/aircraft/overflow/acf_refuel_Y");
static_assert(vl_scalar_fits<decltype(veh[0].refuel_xyz)>(2), "sim/aircraft/overflow/acf_refuel_Z");
static_assert(vl_scalar_fits<decltype(veh[0].jett_xyz)>(0), "sim/aircraft/overflow/jett_X");
static_assert(vl_scalar_fits<decltype(veh[0].jett_xyz)>(1), "sim/aircraft/overflow/jett_Y");
static_assert(vl_scalar_fits<decltype(veh[0].jett_xyz)>(2), "sim/aircraft/overflow/jett_Z");
static_assert(vl_scalar_fits<decltype(veh[0].puff_xyz)>(0), "sim/aircraft/overflow/acf_puffX");
static_assert(vl_scalar_fits<decltype(veh[0].puff_xyz)>(1), "sim/aircraft/overflow/acf_puffY");
static_assert(vl_scalar_fits<decltype(veh[0].puff_xyz)>(2), "sim/aircraft/overflow/acf_puffZ");
static_assert(vl_scalar_fits<decltype(veh[0].Vle_kts)>(), "sim/aircraft/overflow/acf_Vle");
// Two rate gains of the high-speed set. They stand apart from the position gains AShi_alpha_k and
// AShi_beta_k, whose names differ from them by the dot in the middle.
static_assert(vl_scalar_fits<decltype(veh[0].AShi_alphadot_k)>(), "sim/aircraft/overflow/acf_ASp_hi_rate");
static_assert(vl_scalar_fits<decltype(veh[0].AShi_betadot_k)>(), "sim/aircraft/overflow/acf_ASh_hi_rate");
static_assert(vl_scalar_fits<decltype(veh[0].inertia_rat_prop)>(), "sim/aircraft/overflow/acf_spooltime_prop");
static_assert(vl_scalar_fits<decltype(veh[0].elev_with_flap_rat)>(), "sim/aircraft/overflow/acf_elevflaps");
// Four arrays over tanks, each offered through its element 0 and listed with write 0. The other
// tanks have no reference here, so a plug-in can't reach tank 2 by asking for a larger element.
static_assert(vl_scalar_fits<decltype(veh[0].tank_X)>(0), "sim/aircraft/overflow/acf_tank_X");
static_assert(vl_scalar_fits<decltype(veh[0].tank_Y)>(0), "sim/aircraft/overflow/acf_tank_Y");
static_assert(vl_scalar_fits<decltype(veh[0].tank_Z)>(0), "sim/aircraft/overflow/acf_tank_Z");
static_assert(vl_scalar_fits<decltype(veh[0].tank_rat)>(0), "sim/aircraft/overflow/acf_tank_rat");
static_assert(vl_scalar_fits<decltype(veh[0].stall_warn_aoa)>(), "sim/aircraft/overflow/acf_stall_warn_alpha");
// Amount and two distances of the shifting mass, three separate members. There is no third
// distance row.
static_assert(vl_scalar_fits<decltype(veh[0].mass_shift)>(), "sim/aircraft/overflow/acf_mass_shift");
static_assert(vl_scalar_fits<decltype(veh[0].mass_shift_dx)>(), "sim/aircraft/overflow/acf_mass_shift_dx");
static_assert(vl_scalar_fits<decltype(veh[0].mass_shift_dz)>(), "sim/aircraft/overflow/acf_mass_shift_dz");
static_assert(vl_scalar_fits<decltype(veh[0].feathered_pitch)>(), "sim/aircraft/overflow/acf_feathered_pitch");
static_assert(vl_scalar_fits<decltype(veh[0].AShi_max_G)>(), "sim/aircraft/overflow/acf_ASmaxg_hi");
static_assert(vl_scalar_fits<decltype(veh[0].AShi_G_k)>(), "sim/aircraft/overflow/acf_ASg_hi_pos");
static_assert(vl_scalar_fits<decltype(veh[0].AShi_Gdot_k)>(), "sim/aircraft/overflow/acf_ASg_hi_rate");
// wing_tilt_ptch and wing_tilt_roll come up again under sim/flightmodel/misc with the same members
// of veh. A plug-in that writes one name and reads back the other sees its own value.
static_assert(vl_scalar_fits<decltype(veh[0].wing_tilt_ptch)>(), "sim/aircraft/overflow/acf_wing_tilt_ptch");
static_assert(vl_scalar_fits<decltype(veh[0].wing_tilt_roll)>(), "sim/aircraft/overflow/acf_wing_tilt_roll");
static_assert(vl_scalar_fits<decltype(veh[0].max_press_diff)>(), "sim/aircraft/overflow/acf_max_press_diff");
static_assert(vl_scalar_fits<decltype(veh[0].diff_coll_with_ptch)>(), "sim/aircraft/overflow/acf_diff_coll_with_ptch");
static_assert(vl_scalar_fits<decltype(veh[0].flap_roll)>(), "sim/aircraft/overflow/acf_flap_roll");
static_assert(vl_scalar_fits<decltype(veh[0].flap_ptch)>(), "sim/aircraft/overflow/acf_flap_ptch");
static_assert(vl_scalar_fits<decltype(veh[0].lift_fan_rat)>(), "sim/aircraft/overflow/acf_lift_fan_rat");
static_assert(vl_scalar_fits<decltype(veh[0].diff_cycl_with_hdng_lat)>(), "sim/aircraft/overflow/acf_diff_cycl_with_hdng_lat");
static_assert(vl_scalar_fits<decltype(veh[0].roll_co)>(), "sim/aircraft/overflow/acf_roll_co");
static_assert(vl_scalar_fits<decltype(veh[0].brake_co)>(), "sim/aircraft/overflow/acf_brake_co");
// Two hooks with two coordinates each. They are named Y and Z as single members, unlike the
// positions with _xyz, so no index is used.
static_assert(vl_scalar_fits<decltype(veh[0].tow_hook_Y)>(), "sim/aircraft/overflow/acf_tow_hook_Y");
static_assert(vl_scalar_fits<decltype(veh[0].tow_hook_Z)>(), "sim/aircraft/overflow/acf_tow_hook_Z");
static_assert(vl_scalar_fits<decltype(veh[0].win_hook_Y)>(), "sim/aircraft/overflow/acf_win_hook_Y");
static_assert(vl_scalar_fits<decltype(veh[0].win_hook_Z)>(), "sim/aircraft/overflow/acf_win_hook_Z");
static_assert(vl_scalar_fits<decltype(veh[0].nw_side_k)>(), "sim/aircraft/overflow/acf_nosewheel_k");
static_assert(vl_scalar_fits<decltype(veh[0].vectarmY)>(), "sim/aircraft/overflow/acf_vectarmY");
// Scalars of the first airfoil record. afl[0] is part of the unevaluated operand: the check
// examines the type of the member and doesn't look at the number of records. Unlike the array rows
// built by VL_AIRFOIL, these references never step to another record.
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].Lpow)>(), "sim/airfoils/afl_Lpow");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].Lstall)>(), "sim/airfoils/afl_Lstall");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].Ldrop1)>(), "sim/airfoils/afl_Ldrop1");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].Lpowstl)>(), "sim/airfoils/afl_Lpowstl");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].Ldrop2)>(), "sim/airfoils/afl_Ldrop2");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].Dmin)>(), "sim/airfoils/afl_Dmin");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].DminCL)>(), "sim/airfoils/afl_DminCL");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].Dal10)>(), "sim/airfoils/afl_Dal10");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].Dpow)>(), "sim/airfoils/afl_Dpow");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].Bloc)>(), "sim/airfoils/afl_Bloc");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].Bwidth)>(), "sim/airfoils/afl_Bwidth");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].Bdepth)>(), "sim/airfoils/afl_Bdepth");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].Bpower)>(), "sim/airfoils/afl_Bpower");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].cmal2)>(), "sim/airfoils/afl_cmal2");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].cmal3)>(), "sim/airfoils/afl_cmal3");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].cm1)>(), "sim/airfoils/afl_cm1");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].cm2)>(), "sim/airfoils/afl_cm2");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].cm3)>(), "sim/airfoils/afl_cm3");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].cm4)>(), "sim/airfoils/afl_cm4");
// Two indices, as the member has two dimensions. The steps are 0 * extent + 0 for each, giving 0.
// For an array [3][4] the indices 1, 2 would give 1 * 4 + 2 = 6. A single 0 would be refused,
// because one index doesn't match rank 2.
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].almin)>(0, 0), "sim/airfoils/afl_almin");
static_assert(vl_scalar_fits<decltype(veh[0].afl[0].almax)>(0, 0), "sim/airfoils/afl_almax");
// Two altitudes with different roles: the one ending in _dial is offered as altitude and the one
// ending in _use as current_altitude. A write to the first doesn't itself change the second.
static_assert(vl_scalar_fits<decltype(nav.alt_hold_ft_dial)>(), "sim/cockpit/autopilot/altitude");
static_assert(vl_scalar_fits<decltype(nav.alt_hold_ft_use)>(), "sim/cockpit/autopilot/current_altitude");
static_assert(vl_scalar_fits<decltype(nav.vvi_hold_fpm)>(), "sim/cockpit/autopilot/vertical_velocity");
static_assert(vl_scalar_fits<decltype(nav.asi_hold_kts_mac)>(), "sim/cockpit/autopilot/airspeed");
// heading_mag reads this member directly. sim/cockpit/autopilot/heading, without the ending, is
// computed by code 1 and has no field of its own to check.
static_assert(vl_scalar_fits<decltype(nav.hdg_hold_mag)>(), "sim/cockpit/autopilot/heading_mag");
static_assert(vl_scalar_fits<decltype(nav.fd_ptch)>(), "sim/cockpit/autopilot/flight_director_pitch");
static_assert(vl_scalar_fits<decltype(nav.fd_roll)>(), "sim/cockpit/autopilot/flight_director_roll");
// Brightness values from ren. The bare on and off switches of the same lights are int rows, HUD_on
// in stg and cockpit_lite_on in ren.
static_assert(vl_scalar_fits<decltype(ren.hud_brt)>(), "sim/cockpit/electrical/HUD_brightness");
static_assert(vl_scalar_fits<decltype(ren.pan_brt)>(), "sim/cockpit/electrical/cockpit_lights");
static_assert(vl_scalar_fits<decltype(stg.ah_bar)>(), "sim/cockpit/electrical/ah_bar");
static_assert(vl_scalar_fits<decltype(nav.gps_crnt_course_true)>(), "sim/cockpit/gps/course");
// Slots 0 and 1 of three arrays: 0 for the vac names, 1 for the ele names. The rows are grouped by
// slot, so the three arrays take turns, and then come round again with the second index.
static_assert(vl_scalar_fits<decltype(flt[0].the_ind)>(0), "sim/cockpit/gyros/the_vac_ind_deg");
static_assert(vl_scalar_fits<decltype(flt[0].psi_ind_mag)>(0), "sim/cockpit/gyros/psi_vac_ind_degm");
static_assert(vl_scalar_fits<decltype(flt[0].phi_ind)>(0), "sim/cockpit/gyros/phi_vac_ind_deg");
static_assert(vl_scalar_fits<decltype(flt[0].the_ind)>(1), "sim/cockpit/gyros/the_ele_ind_deg");
static_assert(vl_scalar_fits<decltype(flt[0].psi_ind_mag)>(1), "sim/cockpit/gyros/psi_ele_ind_degm");
static_assert(vl_scalar_fits<decltype(flt[0].phi_ind)>(1), "sim/cockpit/gyros/phi_ele_ind_deg");
// dg_drift uses the same two slots. Four arrays share this convention, and a third gyro source
// would need a third element in all of them.
static_assert(vl_scalar_fits<decltype(flt[0].dg_drift)>(0), "sim/cockpit/gyros/dg_drift_vac_deg");
static_assert(vl_scalar_fits<decltype(flt[0].dg_drift)>(1), "sim/cockpit/gyros/dg_drift_ele_deg");
// The float view of has_radar. The assertion is the same as in the int part because the field is
// the same; only the table and with it the accessor differ. It is listed with write 0, while the
// int row has a 1.
static_assert(vl_scalar_fits<decltype(veh[0].has_radar)>(), "sim/cockpit/misc/has_radar");
static_assert(vl_scalar_fits<decltype(nav.baro_setting_HG)>(), "sim/cockpit/misc/barometer_setting");
static_assert(vl_scalar_fits<decltype(nav.radalt_bug_ft)>(), "sim/cockpit/misc/radio_altimeter_minimum");
// show_path is offered as a float although its name reads like a switch. Whatever type the member
// has, the conversion takes place in the accessor, so a comparison on the plug-in side has to be
// made with a float.
static_assert(vl_scalar_fits<decltype(ren.show_path)>(), "sim/cockpit/misc/show_path");
static_assert(vl_scalar_fits<decltype(flt[0].vacuum)>(), "sim/cockpit/misc/vacuum");
static_assert(vl_scalar_fits<decltype(nav.ah_adjust)>(), "sim/cockpit/misc/ah_adjust");
// A timeout and a limit from stg. The timeout counts in the live record, so a value written by a
// plug-in is where the program goes on from.
static_assert(vl_scalar_fits<decltype(stg.press_test_timeout)>(), "sim/cockpit/pressure/pressure_test_timeout");
static_assert(vl_scalar_fits<decltype(stg.max_allowable_alt_ft)>(), "sim/cockpit/pressure/max_allowable_altitude");
// The slots of nav once more: 0 and 1 are the two nav radios. The adf rows for the same array,
// with slots 2 and 3, follow much later under names that contain obs_card_mag.
static_assert(vl_scalar_fits<decltype(nav.OBS_mag)>(0), "sim/cockpit/radios/nav1_obs_degm");
static_assert(vl_scalar_fits<decltype(nav.OBS_mag)>(1), "sim/cockpit/radios/nav2_obs_degm");
// All six slots have a bearing reference: two nav, two adf, gps in 4 and the separate dme in 5.
// This makes the rows a handy key to the slot numbers used all over nav.
static_assert(vl_scalar_fits<decltype(nav.rel_bearing)>(0), "sim/cockpit/radios/nav1_dir_degt");
static_assert(vl_scalar_fits<decltype(nav.rel_bearing)>(1), "sim/cockpit/radios/nav2_dir_degt");
static_assert(vl_scalar_fits<decltype(nav.rel_bearing)>(2), "sim/cockpit/radios/adf1_dir_degt");
static_assert(vl_scalar_fits<decltype(nav.rel_bearing)>(3), "sim/cockpit/radios/adf2_dir_degt");
static_assert(vl_scalar_fits<decltype(nav.rel_bearing)>(4), "sim/cockpit/radios/gps_dir_degt");
static_assert(vl_scalar_fits<decltype(nav.rel_bearing)>(5), "sim/cockpit/radios/dme_dir_degt");
// Deflections exist for slots 0, 1 and 4. The adf slots and the dme slot have no needle of this
// kind in the catalogue.
static_assert(vl_scalar_fits<decltype(nav.hdef_dots)>(0), "sim/cockpit/radios/nav1_hdef_dot");
static_assert(vl_scalar_fits<decltype(nav.hdef_dots)>(1), "sim/cockpit/radios/nav2_hdef_dot");
static_assert(vl_scalar_fits<decltype(nav.hdef_dots)>(4), "sim/cockpit/radios/gps_hdef_dot");
// vdef_dots mirrors the horizontal rows with the same three slots. Highest index 4, so both arrays
// need five elements or more.
static_assert(vl_scalar_fits<decltype(nav.vdef_dots)>(0), "sim/cockpit/radios/nav1_vdef_dot");
static_assert(vl_scalar_fits<decltype(nav.vdef_dots)>(1), "sim/cockpit/radios/nav2_vdef_dot");
static_assert(vl_scalar_fits<decltype(nav.vdef_dots)>(4), "sim/cockpit/radios/gps_vdef_dot");
// Distances for all six slots; speed and time follow with the same six. The block is three arrays
// of six rows each, and the slot can be read off the radio's name in each of them.
static_assert(vl_scalar_fits<decltype(nav.dme_dist_nm)>(0), "sim/cockpit/radios/nav1_dme_dist_m");
static_assert(vl_scalar_fits<decltype(nav.dme_dist_nm)>(1), "sim/cockpit/radios/nav2_dme_dist_m");
static_assert(vl_scalar_fits<decltype(nav.dme_dist_nm)>(2), "sim/cockpit/radios/adf1_dme_dist_m");
static_assert(vl_scalar_fits<decltype(nav.dme_dist_nm)>(3), "sim/cockpit/radios/adf2_dme_dist_m");
static_assert(vl_scalar_fits<decltype(nav.dme_dist_nm)>(4), "sim/cockpit/radios/gps_dme_dist_m");
static_assert(vl_scalar_fits<decltype(nav.dme_dist_nm)>(5), "sim/cockpit/radios/standalone_dme_dist_m");
// The same slots for dme_sped. The name standalone_dme marks slot 5, the one that Nfreq and
// NfreqSTDBY offer as dme_freq_hz and dme_stdby_freq_hz.
static_assert(vl_scalar_fits<decltype(nav.dme_sped)>(0), "sim/cockpit/radios/nav1_dme_speed_kts");
static_assert(vl_scalar_fits<decltype(nav.dme_sped)>(1), "sim/cockpit/radios/nav2_dme_speed_kts");
static_assert(vl_scalar_fits<decltype(nav.dme_sped)>(2), "sim/cockpit/radios/adf1_dme_speed_kts");
static_assert(vl_scalar_fits<decltype(nav.dme_sped)>(3), "sim/cockpit/radios/adf2_dme_speed_kts");
static_assert(vl_scalar_fits<decltype(nav.dme_sped)>(4), "sim/cockpit/radios/gps_dme_speed_kts");
static_assert(vl_scalar_fits<decltype(nav.dme_sped)>(5), "sim/cockpit/radios/standalone_dme_speed_kts");
// Third array of the block. If the number of radios changed, the extents of all three arrays and
// of the frequency arrays would have to change together, and the checks on index 5 would report
// any that had become too short.
static_assert(vl_scalar_fits<decltype(nav.dme_time)>(0), "sim/cockpit/radios/nav1_dme_time_secs");
static_assert(vl_scalar_fits<decltype(nav.dme_time)>(1), "sim/cockpit/radios/nav2_dme_time_secs");
static_assert(vl_scalar_fits<decltype(nav.dme_time)>(2), "sim/cockpit/radios/adf1_dme_time_secs");
static_assert(vl_scalar_fits<decltype(nav.dme_time)>(3), "sim/cockpit/radios/adf2_dme_time_secs");
static_assert(vl_scalar_fits<decltype(nav.dme_time)>(4), "sim/cockpit/radios/gps_dme_time_secs");
static_assert(vl_scalar_fits<decltype(nav.dme_time)>(5), "sim/cockpit/radios/standalone_dme_time_secs");
// Courses are offered for 0, 1 and 4, and glide slopes below for 0 and 1. All five rows are listed
// with write 0.
static_assert(vl_scalar_fits<decltype(nav.course_true)>(0), "sim/cockpit/radios/nav1_course_degt");
static_assert(vl_scalar_fits<decltype(nav.course_true)>(1), "sim/cockpit/radios/nav2_course_degt");
static_assert(vl_scalar_fits<decltype(nav.course_true)>(4), "sim/cockpit/radios/gps_course_degt");
static_assert(vl_scalar_fits<decltype(nav.slope)>(0), "sim/cockpit/radios/nav1_slope_degt");
static_assert(vl_scalar_fits<decltype(nav.slope)>(1), "sim/cockpit/radios/nav2_slope_degt");
static_assert(vl_scalar_fits<decltype(stg.tran_alpha)>(), "sim/cockpit/radios/transponder_brightness");
// card_psi_mag has references for the four turning-card slots 0 to 3, in the usual order of nav
// and adf.
static_assert(vl_scalar_fits<decltype(nav.card_psi_mag)>(0), "sim/cockpit/radios/nav1_cardinal_dir");
static_assert(vl_scalar_fits<decltype(nav.card_psi_mag)>(1), "sim/cockpit/radios/nav2_cardinal_dir");
static_assert(vl_scalar_fits<decltype(nav.card_psi_mag)>(2), "sim/cockpit/radios/adf1_cardinal_dir");
static_assert(vl_scalar_fits<decltype(nav.card_psi_mag)>(3), "sim/cockpit/radios/adf2_cardinal_dir");
// The remaining slots of OBS_mag. Together with the first two rows, slots 0 to 4 are covered, the
// last as obs_mag without a radio in its name. Slot 5 has no reference.
static_assert(vl_scalar_fits<decltype(nav.OBS_mag)>(2), "sim/cockpit/radios/adf1_obs_card_mag");
static_assert(vl_scalar_fits<decltype(nav.OBS_mag)>(3), "sim/cockpit/radios/adf2_obs_card_mag");
static_assert(vl_scalar_fits<decltype(nav.OBS_mag)>(4), "sim/cockpit/radios/obs_mag");
// Timeouts and working flags of the warning system, all separate members of stg. The annunciators
// themselves are ints in ann_code: master_caution there is slot 0, whereas master_caution_on is
// the member checked here two rows further down.
static_assert(vl_scalar_fits<decltype(stg.warning_suppress_timeout)>(), "sim/cockpit/warnings/warning_suppression_timeout");
static_assert(vl_scalar_fits<decltype(stg.master_caution_timeout)>(), "sim/cockpit/warnings/master_caution_timeout");
static_assert(vl_scalar_fits<decltype(stg.master_caution_working)>(), "sim/cockpit/warnings/master_caution_on");
static_assert(vl_scalar_fits<decltype(stg.master_accept__working)>(), "sim/cockpit/warnings/master_accept_on");
static_assert(vl_scalar_fits<decltype(stg.annunciator_test_timeout)>(), "sim/cockpit/warnings/annunciator_test_timeout");
// Requested and actual values are separate members, ending in _rqst and _rat. A plug-in that wants
// a surface to move writes the request; a write to the ratio changes the present state, and the
// program goes on from there.
static_assert(vl_scalar_fits<decltype(flt[0].sbrk_rat)>(), "sim/flightmodel/controls/sbrkrat");
static_assert(vl_scalar_fits<decltype(flt[0].flap_rqst)>(), "sim/flightmodel/controls/flaprqst");
static_assert(vl_scalar_fits<decltype(flt[0].slat_rqst)>(), "sim/flightmodel/controls/slatrqst");
static_assert(vl_scalar_fits<decltype(flt[0].ailn_trim)>(), "sim/flightmodel/controls/ail_trim");
// dis_travelled comes from mnw, in the middle of rows from flt[0]. It counts for the session and
// not for one aircraft record.
static_assert(vl_scalar_fits<decltype(mnw.dis_travelled)>(), "sim/flightmodel/controls/dist");
static_assert(vl_scalar_fits<decltype(flt[0].elev_trim)>(), "sim/flightmodel/controls/elv_trim");
static_assert(vl_scalar_fits<decltype(flt[0].flap_rat)>(), "sim/flightmodel/controls/flaprat");
static_assert(vl_scalar_fits<decltype(flt[0].l_brake_add)>(), "sim/flightmodel/controls/l_brake_add");
static_assert(vl_scalar_fits<decltype(flt[0].r_brake_add)>(), "sim/flightmodel/controls/r_brake_add");
// Single parts picked out of the per-part arrays. Left is slot 9 and right slot 10 for the first
// aileron, but 8 and 11 for the second, so the sides aren't a fixed distance apart.
static_assert(vl_scalar_fits<decltype(flt[0].ail1_def)>(9), "sim/flightmodel/controls/lail1def");
static_assert(vl_scalar_fits<decltype(flt[0].ail2_def)>(8), "sim/flightmodel/controls/lail2def");
static_assert(vl_scalar_fits<decltype(flt[0].ail1_def)>(10), "sim/flightmodel/controls/rail1def");
static_assert(vl_scalar_fits<decltype(flt[0].ail2_def)>(11), "sim/flightmodel/controls/rail2def");
// Rudder and spoiler use slots 8 and 9 for left and right. The complete arrays are offered with 73
// elements each, so ldruddef and element 8 of rudd_def are one and the same float.
static_assert(vl_scalar_fits<decltype(flt[0].rudd_def)>(8), "sim/flightmodel/controls/ldruddef");
static_assert(vl_scalar_fits<decltype(flt[0].rudd_def)>(9), "sim/flightmodel/controls/rdruddef");
static_assert(vl_scalar_fits<decltype(flt[0].spo1_def)>(8), "sim/flightmodel/controls/lsplrdef");
static_assert(vl_scalar_fits<decltype(flt[0].spo1_def)>(9), "sim/flightmodel/controls/rsplrdef");
// Requests for speedbrake and vector stand here, away from the ratios. The order is that of the
// published list and has no effect on how the values are used.
static_assert(vl_scalar_fits<decltype(flt[0].sbrk_rqst)>(), "sim/flightmodel/controls/sbrkrqst");
static_assert(vl_scalar_fits<decltype(flt[0].vect_rqst)>(), "sim/flightmodel/controls/vectrqst");
static_assert(vl_scalar_fits<decltype(flt[0].swdi_rat)>(), "sim/flightmodel/controls/swdi");
static_assert(vl_scalar_fits<decltype(flt[0].swdi_rqst)>(), "sim/flightmodel/controls/swdirqst");
static_assert(vl_scalar_fits<decltype(flt[0].slat_rat)>(), "sim/flightmodel/controls/slatrat");
static_assert(vl_scalar_fits<decltype(flt[0].parkbrake)>(), "sim/flightmodel/controls/parkbrake");
static_assert(vl_scalar_fits<decltype(flt[0].rotr_trim)>(), "sim/flightmodel/controls/rot_trim");
static_assert(vl_scalar_fits<decltype(flt[0].rudd_trim)>(), "sim/flightmodel/controls/rud_trim");
// Five ice amounts, each a member of flt[0]. The switches that fight them are the ice_ members of
// stg, so the cause and the remedy are found in different records.
static_assert(vl_scalar_fits<decltype(flt[0].frame_ice)>(), "sim/flightmodel/failures/frm_ice");
static_assert(vl_scalar_fits<decltype(flt[0].pitot_ice)>(), "sim/flightmodel/failures/pitot_ice");
static_assert(vl_scalar_fits<decltype(flt[0].prop_ice)>(), "sim/flightmodel/failures/prop_ice");
static_assert(vl_scalar_fits<decltype(flt[0].inlet_ice)>(), "sim/flightmodel/failures/inlet_ice");
static_assert(vl_scalar_fits<decltype(flt[0].window_ice)>(), "sim/flightmodel/failures/window_ice");
// Forces and accelerations of the first aircraft, listed with write 0. They come in triplets of
// normal, axial and side parts for each source, aerodynamic, propeller and gear.
static_assert(vl_scalar_fits<decltype(flt[0].fnrml_aero_acf)>(), "sim/flightmodel/forces/fnrml_aero");
static_assert(vl_scalar_fits<decltype(flt[0].faxil_aero_acf)>(), "sim/flightmodel/forces/faxil_aero");
static_assert(vl_scalar_fits<decltype(flt[0].fside_aero_acf)>(), "sim/flightmodel/forces/fside_aero");
static_assert(vl_scalar_fits<decltype(flt[0].fnrml_prop_acf)>(), "sim/flightmodel/forces/fnrml_prop");
static_assert(vl_scalar_fits<decltype(flt[0].faxil_prop_acf)>(), "sim/flightmodel/forces/faxil_prop");
static_assert(vl_scalar_fits<decltype(flt[0].fside_prop_acf)>(), "sim/flightmodel/forces/fside_prop");
// The three load factors follow the two force triplets. g_total is a member of its own under
// sim/flightmodel/misc, so it doesn't follow a write to one of the three.
static_assert(vl_scalar_fits<decltype(flt[0].g_nrml)>(), "sim/flightmodel/forces/g_nrml");
static_assert(vl_scalar_fits<decltype(flt[0].g_axil)>(), "sim/flightmodel/forces/g_axil");
static_assert(vl_scalar_fits<decltype(flt[0].g_side)>(), "sim/flightmodel/forces/g_side");
static_assert(vl_scalar_fits<decltype(flt[0].faxil_gear_acf)>(), "sim/flightmodel/forces/faxil_gear");
static_assert(vl_scalar_fits<decltype(flt[0].fside_gear_acf)>(), "sim/flightmodel/forces/fside_gear");
static_assert(vl_scalar_fits<decltype(flt[0].fnrml_gear_acf)>(), "sim/flightmodel/forces/fnrml_gear");
// Two triplets of velocities in aircraft axes: one ends in _air_on_acf, the other in _acf_axis.
// The names differ little but the members are distinct.
static_assert(vl_scalar_fits<decltype(flt[0].vx_air_on_acf)>(), "sim/flightmodel/forces/vx_air_on_acf");
static_assert(vl_scalar_fits<decltype(flt[0].vy_air_on_acf)>(), "sim/flightmodel/forces/vy_air_on_acf");
static_assert(vl_scalar_fits<decltype(flt[0].vz_air_on_acf)>(), "sim/flightmodel/forces/vz_air_on_acf");
static_assert(vl_scalar_fits<decltype(flt[0].vx_acf_axis)>(), "sim/flightmodel/forces/vx_acf_axis");
static_assert(vl_scalar_fits<decltype(flt[0].vy_acf_axis)>(), "sim/flightmodel/forces/vy_acf_axis");
static_assert(vl_scalar_fits<decltype(flt[0].vz_acf_axis)>(), "sim/flightmodel/forces/vz_acf_axis");
// flt[0].vz is offered twice, here as vs and further on as local_vz, and flt[0].vx likewise as ve
// and local_vx. The address is the same, so the value comes out with the same sign under both
// names.
static_assert(vl_scalar_fits<decltype(flt[0].vz)>(), "sim/flightmodel/forces/vs");
static_assert(vl_scalar_fits<decltype(flt[0].vx)>(), "sim/flightmodel/forces/ve");
static_assert(vl_scalar_fits<decltype(flt[0].jett_size)>(), "sim/flightmodel/misc/ett_size");
static_assert(vl_scalar_fits<decltype(flt[0].jett_len)>(), "sim/flightmodel/misc/jett_len");
static_assert(vl_scalar_fits<decltype(flt[0].g_total)>(), "sim/flightmodel/misc/g_total");
// Slot 67 is the first of the gear slots in the per-part arrays, the same place that gear_deploy
// starts from for the other aircraft. The full array is offered as tire_speed_now.
static_assert(vl_scalar_fits<decltype(flt[0].tire_omega)>(67), "sim/flightmodel/misc/nosewheel_speed");
// The second pair of rows over the two tilt members of veh, in a group whose other rows come from
// flt. Both pairs are listed with write 1.
static_assert(vl_scalar_fits<decltype(veh[0].wing_tilt_ptch)>(), "sim/flightmodel/misc/wing_tilt_ptch");
static_assert(vl_scalar_fits<decltype(veh[0].wing_tilt_roll)>(), "sim/flightmodel/misc/wing_tilt_roll");
// Remaining amounts and momentary indications of the first aircraft. The design values they start
// from, such as jato_dur, are in veh and aren't altered by a write here.
static_assert(vl_scalar_fits<decltype(flt[0].jato_left)>(), "sim/flightmodel/misc/jato_left");
static_assert(vl_scalar_fits<decltype(flt[0].disp_rat)>(), "sim/flightmodel/misc/displace_rat");
static_assert(vl_scalar_fits<decltype(flt[0].h_ind_ft)>(), "sim/flightmodel/misc/h_ind");
static_assert(vl_scalar_fits<decltype(flt[0].Mach)>(), "sim/flightmodel/misc/machno");
static_assert(vl_scalar_fits<decltype(flt[0].Qstatic)>(), "sim/flightmodel/misc/Qstatic");
static_assert(vl_scalar_fits<decltype(flt[0].TR_roll_ind_deg)>(), "sim/flightmodel/misc/turnrate_roll");
static_assert(vl_scalar_fits<decltype(flt[0].TR_hdng_ind_deg)>(), "sim/flightmodel/misc/turnrate_noroll");
static_assert(vl_scalar_fits<decltype(flt[0].slip_ind_deg)>(), "sim/flightmodel/misc/slip");
// Timeouts of flt[0]. They are single floats and not per engine, so writing one affects the
// aircraft as a whole.
static_assert(vl_scalar_fits<decltype(flt[0].rocket_timeout)>(), "sim/flightmodel/misc/rocket_timeout");
static_assert(vl_scalar_fits<decltype(flt[0].prop_ospeed_test_timeout)>(), "sim/flightmodel/misc/prop_ospeed_test_timeout");
static_assert(vl_scalar_fits<decltype(flt[0].blown_flap_engage_rat)>(), "sim/flightmodel/misc/blown_flap_engage_rat");
static_assert(vl_scalar_fits<decltype(flt[0].lift_fan_total_power)>(), "sim/flightmodel/misc/lift_fan_total_power");
static_assert(vl_scalar_fits<decltype(flt[0].cgz_ref_to_default)>(), "sim/flightmodel/misc/cgz_ref_to_default");
// Gear n of the name is slot 66 + n, from 67 to 71. The array references for aircraft 1 to 9 start
// at the same slot but run over six elements, to slot 72, one more than is named here.
static_assert(vl_scalar_fits<decltype(veh[0].gear_deploy)>(67), "sim/flightmodel/movingparts/gear1def");
static_assert(vl_scalar_fits<decltype(veh[0].gear_deploy)>(68), "sim/flightmodel/movingparts/gear2def");
static_assert(vl_scalar_fits<decltype(veh[0].gear_deploy)>(69), "sim/flightmodel/movingparts/gear3def");
static_assert(vl_scalar_fits<decltype(veh[0].gear_deploy)>(70), "sim/flightmodel/movingparts/gear4def");
static_assert(vl_scalar_fits<decltype(veh[0].gear_deploy)>(71), "sim/flightmodel/movingparts/gear5def");
// Slots 20, 22, 24 and 26 of sweepnow: every second part, so wing_sweep n is 18 + 2n and tvect is
// the next even one. The slots between them have no scalar name but appear in acf_sweepnow.
static_assert(vl_scalar_fits<decltype(veh[0].sweepnow)>(20), "sim/flightmodel/movingparts/wing_sweep1");
static_assert(vl_scalar_fits<decltype(veh[0].sweepnow)>(22), "sim/flightmodel/movingparts/wing_sweep2");
static_assert(vl_scalar_fits<decltype(veh[0].sweepnow)>(24), "sim/flightmodel/movingparts/wing_sweep3");
static_assert(vl_scalar_fits<decltype(veh[0].sweepnow)>(26), "sim/flightmodel/movingparts/tvect");
// The reference corner of the scenery, in env. These are floats; the aircraft's own latitude and
// longitude are doubles and stand in the double table.
static_assert(vl_scalar_fits<decltype(env.lat_sou)>(), "sim/flightmodel/position/lat_ref");
static_assert(vl_scalar_fits<decltype(env.lon_wes)>(), "sim/flightmodel/position/lon_ref");
// Attitude as three floats of flt[0]. The same three members are offered for records 1 to 9 under
// sim/multiplayer/position, so one accessor serves all ten aircraft and the row's address tells
// them apart.
static_assert(vl_scalar_fits<decltype(flt[0].the)>(), "sim/flightmodel/position/theta");
static_assert(vl_scalar_fits<decltype(flt[0].phi)>(), "sim/flightmodel/position/phi");
static_assert(vl_scalar_fits<decltype(flt[0].psi)>(), "sim/flightmodel/position/psi");
static_assert(vl_scalar_fits<decltype(flt[0].psi_mag_act)>(), "sim/flightmodel/position/magpsi");
// Velocity and acceleration triplets. They are plain members and not arrays, so each takes a check
// without an index, in contrast to the positions with _xyz in veh.
static_assert(vl_scalar_fits<decltype(flt[0].vx)>(), "sim/flightmodel/position/local_vx");
static_assert(vl_scalar_fits<decltype(flt[0].vy)>(), "sim/flightmodel/position/local_vy");
static_assert(vl_scalar_fits<decltype(flt[0].vz)>(), "sim/flightmodel/position/local_vz");
static_assert(vl_scalar_fits<decltype(flt[0].ax)>(), "sim/flightmodel/position/local_ax");
static_assert(vl_scalar_fits<decltype(flt[0].ay)>(), "sim/flightmodel/position/local_ay");
static_assert(vl_scalar_fits<decltype(flt[0].az)>(), "sim/flightmodel/position/local_az");
static_assert(vl_scalar_fits<decltype(flt[0].alpha)>(), "sim/flightmodel/position/alpha");
static_assert(vl_scalar_fits<decltype(flt[0].beta)>(), "sim/flightmodel/position/beta");
static_assert(vl_scalar_fits<decltype(flt[0].v_path)>(), "sim/flightmodel/position/vpath");
static_assert(vl_scalar_fits<decltype(flt[0].h_path)>(), "sim/flightmodel/position/hpath");
// groundspeed and true_airspeed stand over V_msc and AV_msc, and between them indicated_airspeed
// over a member ending in _kts. The values are passed on as stored, so the units of neighbours in
// this list aren't the same.
static_assert(vl_scalar_fits<decltype(flt[0].V_msc)>(), "sim/flightmodel/position/groundspeed");
static_assert(vl_scalar_fits<decltype(flt[0].v_ind_kts)>(), "sim/flightmodel/position/indicated_airspeed");
static_assert(vl_scalar_fits<decltype(flt[0].AV_msc)>(), "sim/flightmodel/position/true_airspeed");
static_assert(vl_scalar_fits<decltype(env.mag_var)>(), "sim/flightmodel/position/magnetic_variation");
static_assert(vl_scalar_fits<decltype(flt[0].M)>(), "sim/flightmodel/position/M");
static_assert(vl_scalar_fits<decltype(flt[0].N)>(), "sim/flightmodel/position/N");
static_assert(vl_scalar_fits<decltype(flt[0].L)>(), "sim/flightmodel/position/L");
static_assert(vl_scalar_fits<decltype(flt[0].P)>(), "sim/flightmodel/position/P");
static_assert(vl_scalar_fits<decltype(flt[0].Q)>(), "sim/flightmodel/position/Q");
static_assert(vl_scalar_fits<decltype(flt[0].R)>(), "sim/flightmodel/position/R");
static_assert(vl_scalar_fits<decltype(flt[0].Pdot)>(), "sim/flightmodel/position/P_dot");
static_assert(vl_scalar_fits<decltype(flt[0].Qdot)>(), "sim/flightmodel/position/Q_dot");
static_assert(vl_scalar_fits<decltype(flt[0].Rdot)>(), "sim/flightmodel/position/R_dot");
// The three rates ending in rad are members separate from those without the ending. A write to one
// form leaves the other as it is until the program brings them into step.
static_assert(vl_scalar_fits<decltype(flt[0].Prad)>(), "sim/flightmodel/position/Prad");
static_assert(vl_scalar_fits<decltype(flt[0].Qrad)>(), "sim/flightmodel/position/Qrad");
static_assert(vl_scalar_fits<decltype(flt[0].Rrad)>(), "sim/flightmodel/position/Rrad");
// vh_ind_fpm reads the member directly. vh_ind is the computed reference with code 15 and
// therefore has no assertion.
static_assert(vl_scalar_fits<decltype(flt[0].vvi_ind_fpm)>(), "sim/flightmodel/position/vh_ind_fpm");
static_assert(vl_scalar_fits<decltype(flt[0].y_agl_mtr)>(), "sim/flightmodel/position/y_agl");
static_assert(vl_scalar_fits<decltype(flt[0].m_fixed)>(), "sim/flightmodel/weight/m_fixed");
static_assert(vl_scalar_fits<decltype(flt[0].m_total)>(), "sim/flightmodel/weight/m_total");
// Tanks in the names start at 1 and the slots at 0, so m_fuel3 is element 2. The array needs three
// elements at least, and further tanks have no reference of this kind.
static_assert(vl_scalar_fits<decltype(flt[0].m_fuel)>(0), "sim/flightmodel/weight/m_fuel1");
static_assert(vl_scalar_fits<decltype(flt[0].m_fuel)>(1), "sim/flightmodel/weight/m_fuel2");
static_assert(vl_scalar_fits<decltype(flt[0].m_fuel)>(2), "sim/flightmodel/weight/m_fuel3");
static_assert(vl_scalar_fits<decltype(flt[0].m_jettison)>(), "sim/flightmodel/weight/m_jettison");
// Three globals, one per colour, not an array of three. With the :: in front they are looked up at
// global scope, as the table does.
static_assert(vl_scalar_fits<decltype(::r_manual_lighting)>(), "sim/graphics/misc/cockpit_light_level_r");
static_assert(vl_scalar_fits<decltype(::g_manual_lighting)>(), "sim/graphics/misc/cockpit_light_level_g");
static_assert(vl_scalar_fits<decltype(::b_manual_lighting)>(), "sim/graphics/misc/cockpit_light_level_b");
// The first element of look_up_CTR alone. The present scroll position is the computed reference
// current_scroll_pos with code 16.
static_assert(vl_scalar_fits<decltype(mnw.look_up_CTR)>(0), "sim/graphics/misc/default_scroll_pos");
static_assert(vl_scalar_fits<decltype(ren.lite_rat_on)>(), "sim/graphics/scenery/percent_lights_on");
static_assert(vl_scalar_fits<decltype(ren.apt_lite_rat)>(), "sim/graphics/scenery/airport_light_level");
// view_xyz under its public names, listed with write 0. The same three elements come up again at
// the end of the float rows as sim/private/camera/x, y and z, listed with 1.
static_assert(vl_scalar_fits<decltype(ren.view_xyz)>(0), "sim/graphics/view/view_x");
static_assert(vl_scalar_fits<decltype(ren.view_xyz)>(1), "sim/graphics/view/view_y");
static_assert(vl_scalar_fits<decltype(ren.view_xyz)>(2), "sim/graphics/view/view_z");
static_assert(vl_scalar_fits<decltype(ren.view_lat)>(), "sim/graphics/view/view_latitude_deg");
static_assert(vl_scalar_fits<decltype(ren.view_lon)>(), "sim/graphics/view/view_longitude_deg");
static_assert(vl_scalar_fits<decltype(ren.view_ele)>(), "sim/graphics/view/view_elevation_m_msl");
// The final_ angles are what the view ends up with. The private camera rows use the basic_ angles
// instead, so for angles, unlike positions, the public and private names don't share storage.
static_assert(vl_scalar_fits<decltype(ren.final_the)>(), "sim/graphics/view/view_pitch");
static_assert(vl_scalar_fits<decltype(ren.final_phi)>(), "sim/graphics/view/view_roll");
static_assert(vl_scalar_fits<decltype(ren.final_psi)>(), "sim/graphics/view/view_heading");
static_assert(vl_scalar_fits<decltype(ren.zoom_act)>(), "sim/graphics/view/view_zoom");
// One member for the field of view and five offsets that shape the projection. Vertical and
// lateral offsets exist both as an angle and as a ratio, in separate members.
static_assert(vl_scalar_fits<decltype(ren.FOV)>(), "sim/graphics/view/field_of_view_deg");
static_assert(vl_scalar_fits<decltype(ren.off_vrt_deg)>(), "sim/graphics/view/field_of_view_vertical_deg");
static_assert(vl_scalar_fits<decltype(ren.off_lat_deg)>(), "sim/graphics/view/field_of_view_horizontal_deg");
static_assert(vl_scalar_fits<decltype(ren.off_vrt_rat)>(), "sim/graphics/view/field_of_view_vertical_ratio");
static_assert(vl_scalar_fits<decltype(ren.off_lat_rat)>(), "sim/graphics/view/field_of_view_horizontal_ratio");
static_assert(vl_scalar_fits<decltype(ren.off_phi_deg)>(), "sim/graphics/view/field_of_view_roll_deg");
// The reference angles that go with the three projection ints of the int table. Heading comes
// first here, then pitch and roll.
static_assert(vl_scalar_fits<decltype(ren.elum_ref_psi)>(), "sim/graphics/view/elumens_ref_psi");
static_assert(vl_scalar_fits<decltype(ren.elum_ref_the)>(), "sim/graphics/view/elumens_ref_the");
static_assert(vl_scalar_fits<decltype(ren.elum_ref_phi)>(), "sim/graphics/view/elumens_ref_phi");
// Visibility values from atm, with the scale from scn as the fourth. The reported visibility, the
// one meant to be set, is atm.vis_rep among the weather rows.
static_assert(vl_scalar_fits<decltype(atm.vis_sky)>(), "sim/graphics/view/visibility_effective_m");
static_assert(vl_scalar_fits<decltype(atm.vis_ground)>(), "sim/graphics/view/visibility_terrain_m");
static_assert(vl_scalar_fits<decltype(atm.vis_frmult)>(), "sim/graphics/view/visibility_framerate_ratio");
static_assert(vl_scalar_fits<decltype(scn.vis_scale)>(), "sim/graphics/view/visibility_scale");
// Three sources of control input with three axes each: YK_ and AS_ members in mnw and FC_ members
// in flt[0]. The first two go pitch, roll, heading; the FC rows begin with heading.
static_assert(vl_scalar_fits<decltype(mnw.YK_ptch)>(), "sim/joystick/yolk_pitch_ratio");
static_assert(vl_scalar_fits<decltype(mnw.YK_roll)>(), "sim/joystick/yolk_roll_ratio");
static_assert(vl_scalar_fits<decltype(mnw.YK_hdng)>(), "sim/joystick/yolk_heading_ratio");
static_assert(vl_scalar_fits<decltype(mnw.AS_ptch)>(), "sim/joystick/artstab_pitch_ratio");
static_assert(vl_scalar_fits<decltype(mnw.AS_roll)>(), "sim/joystick/artstab_roll_ratio");
static_assert(vl_scalar_fits<decltype(mnw.AS_hdng)>(), "sim/joystick/artstab_heading_ratio");
// For the first aircraft these are control positions under sim/joystick. For records 1 to 9 the
// same members appear as yolk_pitch, yolk_roll and yolk_yaw.
static_assert(vl_scalar_fits<decltype(flt[0].FC_hdng)>(), "sim/joystick/FC_hdng");
static_assert(vl_scalar_fits<decltype(flt[0].FC_ptch)>(), "sim/joystick/FC_ptch");
static_assert(vl_scalar_fits<decltype(flt[0].FC_roll)>(), "sim/joystick/FC_roll");
// Slots 0, 1 and 2 are pitch, roll and heading, in both joy_null_rat and joy_power_rat. The axis
// arrays with 15 elements use another numbering, where an assignment array tells the use of each
// axis.
static_assert(vl_scalar_fits<decltype(mnw.joy_null_rat)>(0), "sim/joystick/joystick_pitch_nullzone");
static_assert(vl_scalar_fits<decltype(mnw.joy_null_rat)>(1), "sim/joystick/joystick_roll_nullzone");
static_assert(vl_scalar_fits<decltype(mnw.joy_null_rat)>(2), "sim/joystick/joystick_heading_nullzone");
static_assert(vl_scalar_fits<decltype(mnw.joy_power_rat)>(0), "sim/joystick/joystick_pitch_sensitivity");
static_assert(vl_scalar_fits<decltype(mnw.joy_power_rat)>(1), "sim/joystick/joystick_roll_sensitivity");
static_assert(vl_scalar_fits<decltype(mnw.joy_power_rat)>(2), "sim/joystick/joystick_heading_sensitivity");
// Other aircraft: eleven rows for each of the records 1 to 9, so 99 in a row, in the same order
// each time. The number in the name is the index of the record. That index isn't tested by the
// assertion, which sees the member's type alone; flt and veh need at least ten records for the
// rows to be good.
static_assert(vl_scalar_fits<decltype(flt[1].the)>(), "sim/multiplayer/position/plane1_the");
static_assert(vl_scalar_fits<decltype(flt[1].phi)>(), "sim/multiplayer/position/plane1_phi");
static_assert(vl_scalar_fits<decltype(flt[1].psi)>(), "sim/multiplayer/position/plane1_psi");
// Ratios of aircraft 1. Apart from the record number the row is the same as flaprat for the first
// aircraft, so both have the same element type and the same conversion.
static_assert(vl_scalar_fits<decltype(flt[1].flap_rat)>(), "sim/multiplayer/position/plane1_flap_ratio");
static_assert(vl_scalar_fits<decltype(veh[1].spo1_up)>(), "sim/multiplayer/position/plane1_spoiler_ratio");
static_assert(vl_scalar_fits<decltype(flt[1].sbrk_rat)>(), "sim/multiplayer/position/plane1_speedbrake_ratio");
static_assert(vl_scalar_fits<decltype(flt[1].slat_rat)>(), "sim/multiplayer/position/plane1_slat_ratio");
static_assert(vl_scalar_fits<decltype(flt[1].swdi_rat)>(), "sim/multiplayer/position/plane1_wing_sweep");
static_assert(vl_scalar_fits<decltype(flt[1].FC_ptch)>(), "sim/multiplayer/position/plane1_yolk_pitch");
static_assert(vl_scalar_fits<decltype(flt[1].FC_roll)>(), "sim/multiplayer/position/plane1_yolk_roll");
static_assert(vl_scalar_fits<decltype(flt[1].FC_hdng)>(), "sim/multiplayer/position/plane1_yolk_yaw");
// The second round of the pattern. As the type of a member doesn't depend on the record, these
// checks pass or fail together with those of aircraft 1; what can go wrong here is a wrong number
// in the row, which has to be seen by eye.
static_assert(vl_scalar_fits<decltype(flt[2].the)>(), "sim/multiplayer/position/plane2_the");
static_assert(vl_scalar_fits<decltype(flt[2].phi)>(), "sim/multiplayer/position/plane2_phi");
static_assert(vl_scalar_fits<decltype(flt[2].psi)>(), "sim/multiplayer/position/plane2_psi");
static_assert(vl_scalar_fits<decltype(flt[2].flap_rat)>(), "sim/multiplayer/position/plane2_flap_ratio");
static_assert(vl_scalar_fits<decltype(veh[2].spo1_up)>(), "sim/multiplayer/position/plane2_spoiler_ratio");
static_assert(vl_scalar_fits<decltype(flt[2].sbrk_rat)>(), "sim/multiplayer/position/plane2_speedbrake_ratio");
static_assert(vl_scalar_fits<decltype(flt[2].slat_rat)>(), "sim/multiplayer/position/plane2_slat_ratio");
static_assert(vl_scalar_fits<decltype(flt[2].swdi_rat)>(), "sim/multiplayer/position/plane2_wing_sweep");
static_assert(vl_scalar_fits<decltype(flt[2].FC_ptch)>(), "sim/multiplayer/position/plane2_yolk_pitch");
static_assert(vl_scalar_fits<decltype(flt[2].FC_roll)>(), "sim/multiplayer/position/plane2_yolk_roll");
static_assert(vl_scalar_fits<decltype(flt[2].FC_hdng)>(), "sim/multiplayer/position/plane2_yolk_yaw");
static_assert(vl_scalar_fits<decltype(flt[3].the)>(), "sim/multiplayer/position/plane3_the");
static_assert(vl_scalar_fits<decltype(flt[3].phi)>(), "sim/multiplayer/position/plane3_phi");
static_assert(vl_scalar_fits<decltype(flt[3].psi)>(), "sim/multiplayer/position/plane3_psi");
static_assert(vl_scalar_fits<decltype(flt[3].flap_rat)>(), "sim/multiplayer/position/plane3_flap_ratio");
static_assert(vl_scalar_fits<decltype(veh[3].spo1_up)>(), "sim/multiplayer/position/plane3_spoiler_ratio");
static_assert(vl_scalar_fits<decltype(flt[3].sbrk_rat)>(), "sim/multiplayer/position/plane3_speedbrake_ratio");
static_assert(vl_scalar_fits<decltype(flt[3].slat_rat)>(), "sim/multiplayer/position/plane3_slat_ratio");
static_assert(vl_scalar_fits<decltype(flt[3].swdi_rat)>(), "sim/multiplayer/position/plane3_wing_sweep");
static_assert(vl_scalar_fits<decltype(flt[3].FC_ptch)>(), "sim/multiplayer/position/plane3_yolk_pitch");
static_assert(vl_scalar_fits<decltype(flt[3].FC_roll)>(), "sim/multiplayer/position/plane3_yolk_roll");
static_assert(vl_scalar_fits<decltype(flt[3].FC_hdng)>(), "sim/multiplayer/position/plane3_yolk_yaw");
// Aircraft 4. The distance between two aircraft in memory is the size of the whole record, but no
// row depends on it: each holds a finished address, taken by subscript.
static_assert(vl_scalar_fits<decltype(flt[4].the)>(), "sim/multiplayer/position/plane4_the");
static_assert(vl_scalar_fits<decltype(flt[4].phi)>(), "sim/multiplayer/position/plane4_phi");
static_assert(vl_scalar_fits<decltype(flt[4].psi)>(), "sim/multiplayer/position/plane4_psi");
static_assert(vl_scalar_fits<decltype(flt[4].flap_rat)>(), "sim/multiplayer/position/plane4_flap_ratio");
static_assert(vl_scalar_fits<decltype(veh[4].spo1_up)>(), "sim/multiplayer/position/plane4_spoiler_ratio");
static_assert(vl_scalar_fits<decltype(flt[4].sbrk_rat)>(), "sim/multiplayer/position/plane4_speedbrake_ratio");
static_assert(vl_scalar_fits<decltype(flt[4].slat_rat)>(), "sim/multiplayer/position/plane4_slat_ratio");
static_assert(vl_scalar_fits<decltype(flt[4].swdi_rat)>(), "sim/multiplayer/position/plane4_wing_sweep");
static_assert(vl_scalar_fits<decltype(flt[4].FC_ptch)>(), "sim/multiplayer/position/plane4_yolk_pitch");
static_assert(vl_scalar_fits<decltype(flt[4].FC_roll)>(), "sim/multiplayer/position/plane4_yolk_roll");
static_assert(vl_scalar_fits<decltype(flt[4].FC_hdng)>(), "sim/multiplayer/position/plane4_yolk_yaw");
static_assert(vl_scalar_fits<decltype(flt[5].the)>(), "sim/multiplayer/position/plane5_the");
static_assert(vl_scalar_fits<decltype(flt[5].phi)>(), "sim/multiplayer/position/plane5_phi");
static_assert(vl_scalar_fits<decltype(flt[5].psi)>(), "sim/multiplayer/position/plane5_psi");
static_assert(vl_scalar_fits<decltype(flt[5].flap_rat)>(), "sim/multiplayer/position/plane5_flap_ratio");
static_assert(vl_scalar_fits<decltype(veh[5].spo1_up)>(), "sim/multiplayer/position/plane5_spoiler_ratio");
static_assert(vl_scalar_fits<decltype(flt[5].sbrk_rat)>(), "sim/multiplayer/position/plane5_speedbrake_ratio");
static_assert(vl_scalar_fits<decltype(flt[5].slat_rat)>(), "sim/multiplayer/position/plane5_slat_ratio");
static_assert(vl_scalar_fits<decltype(flt[5].swdi_rat)>(), "sim/multiplayer/position/plane5_wing_sweep");
static_assert(vl_scalar_fits<decltype(flt[5].FC_ptch)>(), "sim/multiplayer/position/plane5_yolk_pitch");
static_assert(vl_scalar_fits<decltype(flt[5].FC_roll)>(), "sim/multiplayer/position/plane5_yolk_roll");
static_assert(vl_scalar_fits<decltype(flt[5].FC_hdng)>(), "sim/multiplayer/position/plane5_yolk_yaw");
// Aircraft 6. A tenth other aircraft would need eleven such rows and assertions, three for
// velocity, six doubles and two arrays, 22 rows in all, besides larger record arrays.
static_assert(vl_scalar_fits<decltype(flt[6].the)>(), "sim/multiplayer/position/plane6_the");
static_assert(vl_scalar_fits<decltype(flt[6].phi)>(), "sim/multiplayer/position/plane6_phi");
static_assert(vl_scalar_fits<decltype(flt[6].psi)>(), "sim/multiplayer/position/plane6_psi");
static_assert(vl_scalar_fits<decltype(flt[6].flap_rat)>(), "sim/multiplayer/position/plane6_flap_ratio");
static_assert(vl_scalar_fits<decltype(veh[6].spo1_up)>(), "sim/multiplayer/position/plane6_spoiler_ratio");
static_assert(vl_scalar_fits<decltype(flt[6].sbrk_rat)>(), "sim/multiplayer/position/plane6_speedbrake_ratio");
static_assert(vl_scalar_fits<decltype(flt[6].slat_rat)>(), "sim/multiplayer/position/plane6_slat_ratio");
static_assert(vl_scalar_fits<decltype(flt[6].swdi_rat)>(), "sim/multiplayer/position/plane6_wing_sweep");
static_assert(vl_scalar_fits<decltype(flt[6].FC_ptch)>(), "sim/multiplayer/position/plane6_yolk_pitch");
static_assert(vl_scalar_fits<decltype(flt[6].FC_roll)>(), "sim/multiplayer/position/plane6_yolk_roll");
static_assert(vl_scalar_fits<decltype(flt[6].FC_hdng)>(), "sim/multiplayer/position/plane6_yolk_yaw");
static_assert(vl_scalar_fits<decltype(flt[7].the)>(), "sim/multiplayer/position/plane7_the");
static_assert(vl_scalar_fits<decltype(flt[7].phi)>(), "sim/multiplayer/position/plane7_phi");
static_assert(vl_scalar_fits<decltype(flt[7].psi)>(), "sim/multiplayer/position/plane7_psi");
static_assert(vl_scalar_fits<decltype(flt[7].flap_rat)>(), "sim/multiplayer/position/plane7_flap_ratio");
static_assert(vl_scalar_fits<decltype(veh[7].spo1_up)>(), "sim/multiplayer/position/plane7_spoiler_ratio");
static_assert(vl_scalar_fits<decltype(flt[7].sbrk_rat)>(), "sim/multiplayer/position/plane7_speedbrake_ratio");
static_assert(vl_scalar_fits<decltype(flt[7].slat_rat)>(), "sim/multiplayer/position/plane7_slat_ratio");
static_assert(vl_scalar_fits<decltype(flt[7].swdi_rat)>(), "sim/multiplayer/position/plane7_wing_sweep");
static_assert(vl_scalar_fits<decltype(flt[7].FC_ptch)>(), "sim/multiplayer/position/plane7_yolk_pitch");
static_assert(vl_scalar_fits<decltype(flt[7].FC_roll)>(), "sim/multiplayer/position/plane7_yolk_roll");
static_assert(vl_scalar_fits<decltype(flt[7].FC_hdng)>(), "sim/multiplayer/position/plane7_yolk_yaw");
static_assert(vl_scalar_fits<decltype(flt[8].the)>(), "sim/multiplayer/position/plane8_the");
static_assert(vl_scalar_fits<decltype(flt[8].phi)>(), "sim/multiplayer/position/plane8_phi");
static_assert(vl_scalar_fits<decltype(flt[8].psi)>(), "sim/multiplayer/position/plane8_psi");
static_assert(vl_scalar_fits<decltype(flt[8].flap_rat)>(), "sim/multiplayer/position/plane8_flap_ratio");
static_assert(vl_scalar_fits<decltype(veh[8].spo1_up)>(), "sim/multiplayer/position/plane8_spoiler_ratio");
static_assert(vl_scalar_fits<decltype(flt[8].sbrk_rat)>(), "sim/multiplayer/position/plane8_speedbrake_ratio");
static_assert(vl_scalar_fits<decltype(flt[8].slat_rat)>(), "sim/multiplayer/position/plane8_slat_ratio");
static_assert(vl_scalar_fits<decltype(flt[8].swdi_rat)>(), "sim/multiplayer/position/plane8_wing_sweep");
static_assert(vl_scalar_fits<decltype(flt[8].FC_ptch)>(), "sim/multiplayer/position/plane8_yolk_pitch");
static_assert(vl_scalar_fits<decltype(flt[8].FC_roll)>(), "sim/multiplayer/position/plane8_yolk_roll");
static_assert(vl_scalar_fits<decltype(flt[8].FC_hdng)>(), "sim/multiplayer/position/plane8_yolk_yaw");
// The last of the nine rounds, with record index 9. It is the highest index used on flt and veh,
// and it fixes the smallest number of records the tables rely on.
static_assert(vl_scalar_fits<decltype(flt[9].the)>(), "sim/multiplayer/position/plane9_the");
static_assert(vl_scalar_fits<decltype(flt[9].phi)>(), "sim/multiplayer/position/plane9_phi");
static_assert(vl_scalar_fits<decltype(flt[9].psi)>(), "sim/multiplayer/position/plane9_psi");
static_assert(vl_scalar_fits<decltype(flt[9].flap_rat)>(), "sim/multiplayer/position/plane9_flap_ratio");
static_assert(vl_scalar_fits<decltype(veh[9].spo1_up)>(), "sim/multiplayer/position/plane9_spoiler_ratio");
static_assert(vl_scalar_fits<decltype(flt[9].sbrk_rat)>(), "sim/multiplayer/position/plane9_speedbrake_ratio");
static_assert(vl_scalar_fits<decltype(flt[9].slat_rat)>(), "sim/multiplayer/position/plane9_slat_ratio");
static_assert(vl_scalar_fits<decltype(flt[9].swdi_rat)>(), "sim/multiplayer/position/plane9_wing_sweep");
static_assert(vl_scalar_fits<decltype(flt[9].FC_ptch)>(), "sim/multiplayer/position/plane9_yolk_pitch");
static_assert(vl_scalar_fits<decltype(flt[9].FC_roll)>(), "sim/multiplayer/position/plane9_yolk_roll");
static_assert(vl_scalar_fits<decltype(flt[9].FC_hdng)>(), "sim/multiplayer/position/plane9_yolk_yaw");
// Velocities of the other aircraft, in a block of 27 after all attitudes and not beside them. In
// the list of one aircraft's references they therefore have to be looked for in several places.
static_assert(vl_scalar_fits<decltype(flt[1].vx)>(), "sim/multiplayer/position/plane1_v_x");
static_assert(vl_scalar_fits<decltype(flt[1].vy)>(), "sim/multiplayer/position/plane1_v_y");
static_assert(vl_scalar_fits<decltype(flt[1].vz)>(), "sim/multiplayer/position/plane1_v_z");
static_assert(vl_scalar_fits<decltype(flt[2].vx)>(), "sim/multiplayer/position/plane2_v_x");
static_assert(vl_scalar_fits<decltype(flt[2].vy)>(), "sim/multiplayer/position/plane2_v_y");
static_assert(vl_scalar_fits<decltype(flt[2].vz)>(), "sim/multiplayer/position/plane2_v_z");
static_assert(vl_scalar_fits<decltype(flt[3].vx)>(), "sim/multiplayer/position/plane3_v_x");
static_assert(vl_scalar_fits<decltype(flt[3].vy)>(), "sim/multiplayer/position/plane3_v_y");
static_assert(vl_scalar_fits<decltype(flt[3].vz)>(), "sim/multiplayer/position/plane3_v_z");
static_assert(vl_scalar_fits<decltype(flt[4].vx)>(), "sim/multiplayer/position/plane4_v_x");
static_assert(vl_scalar_fits<decltype(flt[4].vy)>(), "sim/multiplayer/position/plane4_v_y");
static_assert(vl_scalar_fits<decltype(flt[4].vz)>(), "sim/multiplayer/position/plane4_v_z");
static_assert(vl_scalar_fits<decltype(flt[5].vx)>(), "sim/multiplayer/position/plane5_v_x");
static_assert(vl_scalar_fits<decltype(flt[5].vy)>(), "sim/multiplayer/position/plane5_v_y");
static_assert(vl_scalar_fits<decltype(flt[5].vz)>(), "sim/multiplayer/position/plane5_v_z");
static_assert(vl_scalar_fits<decltype(flt[6].vx)>(), "sim/multiplayer/position/plane6_v_x");
static_assert(vl_scalar_fits<decltype(flt[6].vy)>(), "sim/multiplayer/position/plane6_v_y");
static_assert(vl_scalar_fits<decltype(flt[6].vz)>(), "sim/multiplayer/position/plane6_v_z");
static_assert(vl_scalar_fits<decltype(flt[7].vx)>(), "sim/multiplayer/position/plane7_v_x");
static_assert(vl_scalar_fits<decltype(flt[7].vy)>(), "sim/multiplayer/position/plane7_v_y");
static_assert(vl_scalar_fits<decltype(flt[7].vz)>(), "sim/multiplayer/position/plane7_v_z");
static_assert(vl_scalar_fits<decltype(flt[8].vx)>(), "sim/multiplayer/position/plane8_v_x");
static_assert(vl_scalar_fits<decltype(flt[8].vy)>(), "sim/multiplayer/position/plane8_v_y");
static_assert(vl_scalar_fits<decltype(flt[8].vz)>(), "sim/multiplayer/position/plane8_v_z");
static_assert(vl_scalar_fits<decltype(flt[9].vx)>(), "sim/multiplayer/position/plane9_v_x");
static_assert(vl_scalar_fits<decltype(flt[9].vy)>(), "sim/multiplayer/position/plane9_v_y");
static_assert(vl_scalar_fits<decltype(flt[9].vz)>(), "sim/multiplayer/position/plane9_v_z");
// real_time opens the rows that belong to the program as a whole and not to an aircraft. It is
// listed with write 0.
static_assert(vl_scalar_fits<decltype(mnw.real_time)>(), "sim/network/misc/network_time_sec");
// Members of con, the record of planet and air values. Whether such a row refuses writes depends
// on the member's declaration: readonly is set where it is declared const. The 0 in the write
// column alone doesn't do that.
static_assert(vl_scalar_fits<decltype(con.planet_mu)>(), "sim/physics/earth_mu");
static_assert(vl_scalar_fits<decltype(con.planet_rad)>(), "sim/physics/earth_radius_m");
// sl_T_cel is offered here as earth_temp_c, listed with write 0, and again as
// temperature_sealevel_c in the weather group, listed with 1. Both rows hold one address, so the
// planet value changes when the weather value is written.
static_assert(vl_scalar_fits<decltype(con.sl_T_cel)>(), "sim/physics/earth_temp_c");
static_assert(vl_scalar_fits<decltype(con.sl_P_pas)>(), "sim/physics/earth_pressure_p");
static_assert(vl_scalar_fits<decltype(con.sl_r_met)>(), "sim/physics/rho_sea_level");
static_assert(vl_scalar_fits<decltype(con.planet_mu_air)>(), "sim/physics/mu_air");
static_assert(vl_scalar_fits<decltype(con.lcl_g)>(), "sim/physics/g_sealevel");
// pi, its double and its half are three members. If they could be written they would no longer
// agree with each other, which is what readonly in the row is there to prevent for const members.
static_assert(vl_scalar_fits<decltype(con.pi)>(), "sim/physics/pi");
static_assert(vl_scalar_fits<decltype(con.pim2)>(), "sim/physics/double_pi");
static_assert(vl_scalar_fits<decltype(con.pid2)>(), "sim/physics/half_pi");
static_assert(vl_scalar_fits<decltype(con.R)>(), "sim/physics/R");
static_assert(vl_scalar_fits<decltype(con.planet_rho_water)>(), "sim/physics/rho_water");
static_assert(vl_scalar_fits<decltype(con.c)>(), "sim/physics/speed_light_m_sec");
// Two values of the reliability record rel. The first is a present state listed with 0, the second
// a setting listed with 1.
static_assert(vl_scalar_fits<decltype(rel.hyd_rat)>(), "sim/operation/failures/hydraulic_pressure_ratio");
static_assert(vl_scalar_fits<decltype(rel.real_MTBF_hours)>(), "sim/operation/failures/mean_time_between_failure_hrs");
// Frame period and time ratio, listed with write 0. They are results of the main loop, so a
// plug-in reads them to pace its own work.
static_assert(vl_scalar_fits<decltype(mnw.prd_FM)>(), "sim/operation/misc/frame_rate_period");
static_assert(vl_scalar_fits<decltype(mnw.rt_rat_FM)>(), "sim/operation/misc/time_ratio");
// Settings for fetched weather. They are floats in atm, while the switch that turns the feature on
// is the int use_wxd.
static_assert(vl_scalar_fits<decltype(atm.wxd_check_minutes)>(), "sim/operation/prefs/skyfeed/check_real_weather_time_sec");
static_assert(vl_scalar_fits<decltype(atm.wxd_max_vis_nm)>(), "sim/operation/prefs/skyfeed/real_weather_max_vis_nm");
static_assert(vl_scalar_fits<decltype(mnw.vol_rat)>(), "sim/operation/sound/master_sound_volume");
// Running times of mnw. local_time_sec is listed with 0 and zulu_time_sec with 1, so of the two
// clocks the catalogue marks the second as the one to set.
static_assert(vl_scalar_fits<decltype(mnw.totl_time)>(), "sim/time/total_running_time_sec");
static_assert(vl_scalar_fits<decltype(mnw.miss_time)>(), "sim/time/total_flight_time_sec");
static_assert(vl_scalar_fits<decltype(mnw.timr_time)>(), "sim/time/timer_elapsed_time_sec");
static_assert(vl_scalar_fits<decltype(mnw.locl_time)>(), "sim/time/local_time_sec");
static_assert(vl_scalar_fits<decltype(mnw.zulu_time)>(), "sim/time/zulu_time_sec");
// The brackets in the message are text from the reference name; the index that is checked is the
// one in the last parentheses. The two agree for all rows of this kind. A layer has a base and a
// top as elements of two arrays, while its cloud type is computed, with code 18 or 19.
static_assert(vl_scalar_fits<decltype(atm.base_h_MSL)>(0), "sim/weather/cloud_base_msl_m[0]");
static_assert(vl_scalar_fits<decltype(atm.base_h_MSL)>(1), "sim/weather/cloud_base_msl_m[1]");
static_assert(vl_scalar_fits<decltype(atm.tops_h_MSL)>(0), "sim/weather/cloud_tops_msl_m[0]");
static_assert(vl_scalar_fits<decltype(atm.tops_h_MSL)>(1), "sim/weather/cloud_tops_msl_m[1]");
// The weather settings without layers. Each is a single member of atm, and the visibility that
// results from them is offered elsewhere, as vis_sky and vis_ground.
static_assert(vl_scalar_fits<decltype(atm.vis_rep)>(), "sim/weather/visibility_reported_m");
static_assert(vl_scalar_fits<decltype(atm.rain_set)>(), "sim/weather/rain_percent");
static_assert(vl_scalar_fits<decltype(atm.tstm_set)>(), "sim/weather/thunderstorm_percent");
static_assert(vl_scalar_fits<decltype(atm.wind_tbl)>(), "sim/weather/wind_turbulence_percent");
static_assert(vl_scalar_fits<decltype(atm.burst_prob)>(), "sim/weather/microburst_probability");
static_assert(vl_scalar_fits<decltype(atm.rate_change)>(), "sim/weather/rate_change_percent");
// Local air values of con, as opposed to the sl_ members for sea level. They are listed with write
// 0.
static_assert(vl_scalar_fits<decltype(con.lcl_sig)>(), "sim/weather/sigma");
static_assert(vl_scalar_fits<decltype(con.lcl_r_met)>(), "sim/weather/rho");
static_assert(vl_scalar_fits<decltype(con.lcl_g)>(), "sim/weather/gravity_mss");
static_assert(vl_scalar_fits<decltype(con.lcl_a)>(), "sim/weather/speed_sound_ms");
// Five arrays over three wind layers: altitude, speed, shear direction, shear speed and
// turbulence, three rows each. The direction of the wind itself isn't among them:
// wind_direction_degt[0] to [2] are computed with the codes 22 to 24.
static_assert(vl_scalar_fits<decltype(atm.set_wind_alt_mtrs)>(0), "sim/weather/wind_altitude_msl_m[0]");
static_assert(vl_scalar_fits<decltype(atm.set_wind_alt_mtrs)>(1), "sim/weather/wind_altitude_msl_m[1]");
static_assert(vl_scalar_fits<decltype(atm.set_wind_alt_mtrs)>(2), "sim/weather/wind_altitude_msl_m[2]");
static_assert(vl_scalar_fits<decltype(atm.set_wind_spd_kts)>(0), "sim/weather/wind_speed_kt[0]");
static_assert(vl_scalar_fits<decltype(atm.set_wind_spd_kts)>(1), "sim/weather/wind_speed_kt[1]");
static_assert(vl_scalar_fits<decltype(atm.set_wind_spd_kts)>(2), "sim/weather/wind_speed_kt[2]");
// Shear direction has fields, unlike wind direction. The names of the two groups differ in the
// first word only, so it is easy to look for an assertion that can't exist.
static_assert(vl_scalar_fits<decltype(atm.set_shear_dir)>(0), "sim/weather/shear_direction_degt[0]");
static_assert(vl_scalar_fits<decltype(atm.set_shear_dir)>(1), "sim/weather/shear_direction_degt[1]");
static_assert(vl_scalar_fits<decltype(atm.set_shear_dir)>(2), "sim/weather/shear_direction_degt[2]");
static_assert(vl_scalar_fits<decltype(atm.set_shear_spd_kts)>(0), "sim/weather/shear_speed_kt[0]");
static_assert(vl_scalar_fits<decltype(atm.set_shear_spd_kts)>(1), "sim/weather/shear_speed_kt[1]");
static_assert(vl_scalar_fits<decltype(atm.set_shear_spd_kts)>(2), "sim/weather/shear_speed_kt[2]");
// The last of the five layer arrays. All need three elements; a fourth layer would take a new row
// for each, and a new code for the computed direction.
static_assert(vl_scalar_fits<decltype(atm.set_turb_inc)>(0), "sim/weather/turbulence[0]");
static_assert(vl_scalar_fits<decltype(atm.set_turb_inc)>(1), "sim/weather/turbulence[1]");
static_assert(vl_scalar_fits<decltype(atm.set_turb_inc)>(2), "sim/weather/turbulence[2]");
// Four members for the waves. The reference wave_amplitude stands over wave_height, and the row
// passes the number on without a change.
static_assert(vl_scalar_fits<decltype(atm.wave_height)>(), "sim/weather/wave_amplitude");
static_assert(vl_scalar_fits<decltype(atm.wave_length)>(), "sim/weather/wave_length");
static_assert(vl_scalar_fits<decltype(atm.wave_speed)>(), "sim/weather/wave_speed");
static_assert(vl_scalar_fits<decltype(atm.wave_dir)>(), "sim/weather/wave_dir");
static_assert(vl_scalar_fits<decltype(con.sl_T_cel)>(), "sim/weather/temperature_sealevel_c");
static_assert(vl_scalar_fits<decltype(atm.dewp_sea_C)>(), "sim/weather/dewpoi_sealevel_c");
// Two temperatures at the aircraft, both listed with 0. They are separate members, the second with
// the ending _total.
static_assert(vl_scalar_fits<decltype(con.lcl_T_cel)>(), "sim/weather/temperature_ambient_c");
static_assert(vl_scalar_fits<decltype(con.lcl_T_cel_total)>(), "sim/weather/temperature_le_c");
static_assert(vl_scalar_fits<decltype(atm.therm_prt)>(), "sim/weather/thermal_percent");
static_assert(vl_scalar_fits<decltype(atm.therm_vvi_fpm)>(), "sim/weather/thermal_rate_ms");
static_assert(vl_scalar_fits<decltype(atm.therm_alt_ft)>(), "sim/weather/thermal_altitude_msl_m");
// meteorite_density and runway_friction stand over members ending in _code. They are offered as
// floats, so a code written with a fraction has to be brought to the field's type by the accessor.
static_assert(vl_scalar_fits<decltype(atm.meteorite_code)>(), "sim/weather/meteorite_density");
static_assert(vl_scalar_fits<decltype(atm.rway_fric_code)>(), "sim/weather/runway_friction");
// The wind at the aircraft, without brackets in the name. These are different references from
// wind_speed_kt[0] to [2], which hold the settings per layer. A plug-in that asks for the bare
// name gets the single value.
static_assert(vl_scalar_fits<decltype(atm.wind_dir_true)>(), "sim/weather/wind_direction_degt");
static_assert(vl_scalar_fits<decltype(atm.wind_spd_msc)>(), "sim/weather/wind_speed_kt");
// The writable names for the camera position. Writing them moves what the public view_x, view_y
// and view_z report, since the elements are the same three floats.
static_assert(vl_scalar_fits<decltype(ren.view_xyz)>(0), "sim/private/camera/x");
static_assert(vl_scalar_fits<decltype(ren.view_xyz)>(1), "sim/private/camera/y");
static_assert(vl_scalar_fits<decltype(ren.view_xyz)>(2), "sim/private/camera/z");
// The basic_ angles, before whatever turns them into the final_ ones. A plug-in that writes here
// and reads view_pitch isn't reading the member it has just written.
static_assert(vl_scalar_fits<decltype(ren.basic_the)>(), "sim/private/camera/the");
static_assert(vl_scalar_fits<decltype(ren.basic_phi)>(), "sim/private/camera/phi");
static_assert(vl_scalar_fits<decltype(ren.basic_psi)>(), "sim/private/camera/psi");
// The double rows. A double field passes the same check; the element type is told apart in
// vl_type_of, which gives VLF_F64 for it.
static_assert(vl_scalar_fits<decltype(flt[0].dob_x)>(), "sim/flightmodel/position/local_x");
static_assert(vl_scalar_fits<decltype(flt[0].dob_y)>(), "sim/flightmodel/position/local_y");
static_assert(vl_scalar_fits<decltype(flt[0].dob_z)>(), "sim/flightmodel/position/local_z");
// Geographic position as three members of its own beside the local x, y, z. The two sets describe
// one place, but the rows are independent: a write to latitude doesn't by itself move dob_x.
static_assert(vl_scalar_fits<decltype(flt[0].dob_lat)>(), "sim/flightmodel/position/latitude");
static_assert(vl_scalar_fits<decltype(flt[0].dob_lon)>(), "sim/flightmodel/position/longitude");
static_assert(vl_scalar_fits<decltype(flt[0].dob_ele)>(), "sim/flightmodel/position/elevation");
// Local positions of the other aircraft, three rows for each of nine records. They carry the same
// record numbers as the float rows of the multiplayer group.
static_assert(vl_scalar_fits<decltype(flt[1].dob_x)>(), "sim/multiplayer/position/plane1_x");
static_assert(vl_scalar_fits<decltype(flt[1].dob_y)>(), "sim/multiplayer/position/plane1_y");
static_assert(vl_scalar_fits<decltype(flt[1].dob_z)>(), "sim/multiplayer/position/plane1_z");
static_assert(vl_scalar_fits<decltype(flt[2].dob_x)>(), "sim/multiplayer/position/plane2_x");
static_assert(vl_scalar_fits<decltype(flt[2].dob_y)>(), "sim/multiplayer/position/plane2_y");
static_assert(vl_scalar_fits<decltype(flt[2].dob_z)>(), "sim/multiplayer/position/plane2_z");
static_assert(vl_scalar_fits<decltype(flt[3].dob_x)>(), "sim/multiplayer/position/plane3_x");
static_assert(vl_scalar_fits<decltype(flt[3].dob_y)>(), "sim/multiplayer/position/plane3_y");
static_assert(vl_scalar_fits<decltype(flt[3].dob_z)>(), "sim/multiplayer/position/plane3_z");
static_assert(vl_scalar_fits<decltype(flt[4].dob_x)>(), "sim/multiplayer/position/plane4_x");
static_assert(vl_scalar_fits<decltype(flt[4].dob_y)>(), "sim/multiplayer/position/plane4_y");
static_assert(vl_scalar_fits<decltype(flt[4].dob_z)>(), "sim/multiplayer/position/plane4_z");
static_assert(vl_scalar_fits<decltype(flt[5].dob_x)>(), "sim/multiplayer/position/plane5_x");
static_assert(vl_scalar_fits<decltype(flt[5].dob_y)>(), "sim/multiplayer/position/plane5_y");
static_assert(vl_scalar_fits<decltype(flt[5].dob_z)>(), "sim/multiplayer/position/plane5_z");
static_assert(vl_scalar_fits<decltype(flt[6].dob_x)>(), "sim/multiplayer/position/plane6_x");
static_assert(vl_scalar_fits<decltype(flt[6].dob_y)>(), "sim/multiplayer/position/plane6_y");
static_assert(vl_scalar_fits<decltype(flt[6].dob_z)>(), "sim/multiplayer/position/plane6_z");
static_assert(vl_scalar_fits<decltype(flt[7].dob_x)>(), "sim/multiplayer/position/plane7_x");
static_assert(vl_scalar_fits<decltype(flt[7].dob_y)>(), "sim/multiplayer/position/plane7_y");
static_assert(vl_scalar_fits<decltype(flt[7].dob_z)>(), "sim/multiplayer/position/plane7_z");
static_assert(vl_scalar_fits<decltype(flt[8].dob_x)>(), "sim/multiplayer/position/plane8_x");
static_assert(vl_scalar_fits<decltype(flt[8].dob_y)>(), "sim/multiplayer/position/plane8_y");
static_assert(vl_scalar_fits<decltype(flt[8].dob_z)>(), "sim/multiplayer/position/plane8_z");
static_assert(vl_scalar_fits<decltype(flt[9].dob_x)>(), "sim/multiplayer/position/plane9_x");
static_assert(vl_scalar_fits<decltype(flt[9].dob_y)>(), "sim/multiplayer/position/plane9_y");
static_assert(vl_scalar_fits<decltype(flt[9].dob_z)>(), "sim/multiplayer/position/plane9_z");
// Geographic positions of the other aircraft follow as a second block of 27. With the six rows of
// the first aircraft this makes the 60 double references.
static_assert(vl_scalar_fits<decltype(flt[1].dob_lat)>(), "sim/multiplayer/position/plane1_lat");
static_assert(vl_scalar_fits<decltype(flt[1].dob_lon)>(), "sim/multiplayer/position/plane1_lon");
static_assert(vl_scalar_fits<decltype(flt[1].dob_ele)>(), "sim/multiplayer/position/plane1_el");
static_assert(vl_scalar_fits<decltype(flt[2].dob_lat)>(), "sim/multiplayer/position/plane2_lat");
static_assert(vl_scalar_fits<decltype(flt[2].dob_lon)>(), "sim/multiplayer/position/plane2_lon");
static_assert(vl_scalar_fits<decltype(flt[2].dob_ele)>(), "sim/multiplayer/position/plane2_el");
static_assert(vl_scalar_fits<decltype(flt[3].dob_lat)>(), "sim/multiplayer/position/plane3_lat");
static_assert(vl_scalar_fits<decltype(flt[3].dob_lon)>(), "sim/multiplayer/position/plane3_lon");
static_assert(vl_scalar_fits<decltype(flt[3].dob_ele)>(), "sim/multiplayer/position/plane3_el");
static_assert(vl_scalar_fits<decltype(flt[4].dob_lat)>(), "sim/multiplayer/position/plane4_lat");
static_assert(vl_scalar_fits<decltype(flt[4].dob_lon)>(), "sim/multiplayer/position/plane4_lon");
static_assert(vl_scalar_fits<decltype(flt[4].dob_ele)>(), "sim/multiplayer/position/plane4_el");
static_assert(vl_scalar_fits<decltype(flt[5].dob_lat)>(), "sim/multiplayer/position/plane5_lat");
static_assert(vl_scalar_fits<decltype(flt[5].dob_lon)>(), "sim/multiplayer/position/plane5_lon");
static_assert(vl_scalar_fits<decltype(flt[5].dob_ele)>(), "sim/multiplayer/position/plane5_el");
static_assert(vl_scalar_fits<decltype(flt[6].dob_lat)>(), "sim/multiplayer/position/plane6_lat");
static_assert(vl_scalar_fits<decltype(flt[6].dob_lon)>(), "sim/multiplayer/position/plane6_lon");
static_assert(vl_scalar_fits<decltype(flt[6].dob_ele)>(), "sim/multiplayer/position/plane6_el");
static_assert(vl_scalar_fits<decltype(flt[7].dob_lat)>(), "sim/multiplayer/position/plane7_lat");
static_assert(vl_scalar_fits<decltype(flt[7].dob_lon)>(), "sim/multiplayer/position/plane7_lon");
static_assert(vl_scalar_fits<decltype(flt[7].dob_ele)>(), "sim/multiplayer/position/plane7_el");
static_assert(vl_scalar_fits<decltype(flt[8].dob_lat)>(), "sim/multiplayer/position/plane8_lat");
static_assert(vl_scalar_fits<decltype(flt[8].dob_lon)>(), "sim/multiplayer/position/plane8_lon");
static_assert(vl_scalar_fits<decltype(flt[8].dob_ele)>(), "sim/multiplayer/position/plane8_el");
static_assert(vl_scalar_fits<decltype(flt[9].dob_lat)>(), "sim/multiplayer/position/plane9_lat");
static_assert(vl_scalar_fits<decltype(flt[9].dob_lon)>(), "sim/multiplayer/position/plane9_lon");
static_assert(vl_scalar_fits<decltype(flt[9].dob_ele)>(), "sim/multiplayer/position/plane9_el");
// The array checks start. Without an index the start is 0, so the test comes down to 200 being no
// larger than the number of elements in ins_size. A larger field passes as well and is then
// offered in part.
static_assert(vl_array_fits<decltype(veh[0].ins_size)>(200), "sim/aircraft/panel/acf_ins_size");
static_assert(vl_array_fits<decltype(veh[0].ins_x)>(200), "sim/aircraft/panel/acf_ins_x");
static_assert(vl_array_fits<decltype(veh[0].ins_y)>(200), "sim/aircraft/panel/acf_ins_y");
// Rows with eight elements hold one value per engine or propeller. The check proves room for
// eight, and num_engines may well be less, so elements beyond it exist but needn't mean anything.
static_assert(vl_array_fits<decltype(veh[0].prop_gear_rat)>(8), "sim/aircraft/prop/acf_prop_gear_rat");
static_assert(vl_array_fits<decltype(veh[0].prop_dir)>(8), "sim/aircraft/prop/acf_prop_dir");
static_assert(vl_array_fits<decltype(veh[0].num_blades)>(8), "sim/aircraft/prop/acf_num_blades");
static_assert(vl_array_fits<decltype(veh[0].SFC)>(8), "sim/aircraft/prop/acf_SFC");
static_assert(vl_array_fits<decltype(veh[0].min_pitch)>(8), "sim/aircraft/prop/acf_min_pitch");
static_assert(vl_array_fits<decltype(veh[0].max_pitch)>(8), "sim/aircraft/prop/acf_max_pitch");
static_assert(vl_array_fits<decltype(veh[0].side_cant_init)>(8), "sim/aircraft/prop/acf_sidecant");
static_assert(vl_array_fits<decltype(veh[0].vert_cant_init)>(8), "sim/aircraft/prop/acf_vertcant");
static_assert(vl_array_fits<decltype(veh[0].prop_mass)>(8), "sim/aircraft/prop/acf_prop_mass");
static_assert(vl_array_fits<decltype(veh[0].mi_prop_rpm)>(8), "sim/aircraft/prop/acf_miprop_rpm");
static_assert(vl_array_fits<decltype(veh[0].discarea)>(8), "sim/aircraft/prop/acf_discarea");
// The count of 80 is compared with all elements of the field together. A [8][10] and a [80] pass
// alike, because vl_total multiplies the dimensions out; in the first form element 23 is entry 3
// of row 2.
static_assert(vl_array_fits<decltype(veh[0].ringarea)>(80), "sim/aircraft/prop/acf_ringarea");
static_assert(vl_array_fits<decltype(veh[0].bladesweep)>(80), "sim/aircraft/prop/acf_bladesweep");
static_assert(vl_array_fits<decltype(veh[0].des_rpm_prp)>(8), "sim/aircraft/prop/acf_des_rpm_prp");
static_assert(vl_array_fits<decltype(veh[0].des_kts_prp)>(8), "sim/aircraft/prop/acf_des_kts_prp");
static_assert(vl_array_fits<decltype(veh[0].des_kts_acf)>(8), "sim/aircraft/prop/acf_des_kts_acf");
// Rows with 73 elements hold one value per part. The scalar rows that pick slots such as 8, 9 or
// 67 count in the same numbering, so a slot found there can be used as an element here.
static_assert(vl_array_fits<decltype(veh[0].Xarm)>(73), "sim/aircraft/parts/acf_Xarm");
static_assert(vl_array_fits<decltype(veh[0].Yarm)>(73), "sim/aircraft/parts/acf_Yarm");
static_assert(vl_array_fits<decltype(veh[0].Zarm)>(73), "sim/aircraft/parts/acf_Zarm");
static_assert(vl_array_fits<decltype(veh[0].X_body_aero)>(73), "sim/aircraft/parts/acf_X_body_aero");
static_assert(vl_array_fits<decltype(veh[0].Y_body_aero)>(73), "sim/aircraft/parts/acf_Y_body_aero");
static_assert(vl_array_fits<decltype(veh[0].Z_body_aero)>(73), "sim/aircraft/parts/acf_Z_body_aero");
static_assert(vl_array_fits<decltype(veh[0].Croot)>(73), "sim/aircraft/parts/acf_Croot");
static_assert(vl_array_fits<decltype(veh[0].Ctip)>(73), "sim/aircraft/parts/acf_Ctip");
static_assert(vl_array_fits<decltype(veh[0].dihed1)>(73), "sim/aircraft/parts/acf_dihed1");
static_assert(vl_array_fits<decltype(veh[0].sweep1)>(73), "sim/aircraft/parts/acf_sweep1");
static_assert(vl_array_fits<decltype(veh[0].sweep2)>(73), "sim/aircraft/parts/acf_sweep2");
// The whole of sweepnow. wing_sweep1 is element 20 of this reference, and a write to the array
// changes what the scalar name reports, although the scalar row is listed with write 0.
static_assert(vl_array_fits<decltype(veh[0].sweepnow)>(73), "sim/aircraft/parts/acf_sweepnow");
static_assert(vl_array_fits<decltype(veh[0].semilen_SEG)>(73), "sim/aircraft/parts/acf_semilen_SEG");
static_assert(vl_array_fits<decltype(veh[0].semilen_JND)>(73), "sim/aircraft/parts/acf_semilen_JND");
static_assert(vl_array_fits<decltype(veh[0].e)>(73), "sim/aircraft/parts/acf_e");
static_assert(vl_array_fits<decltype(veh[0].AR)>(73), "sim/aircraft/parts/acf_AR");
static_assert(vl_array_fits<decltype(veh[0].al_D_al0)>(73), "sim/aircraft/parts/acf_al_D_al0");
static_assert(vl_array_fits<decltype(veh[0].cl_D_cl0)>(73), "sim/aircraft/parts/acf_cl_D_cl0");
static_assert(vl_array_fits<decltype(veh[0].cm_D_cm0)>(73), "sim/aircraft/parts/acf_cm_D_cm0");
static_assert(vl_array_fits<decltype(veh[0].delta_fac)>(73), "sim/aircraft/parts/acf_delta_fac");
static_assert(vl_array_fits<decltype(veh[0].spec_wash)>(73), "sim/aircraft/parts/acf_spec_wash");
static_assert(vl_array_fits<decltype(veh[0].alpha_max)>(73), "sim/aircraft/parts/acf_alpha_max");
static_assert(vl_array_fits<decltype(veh[0].slat_effect)>(73), "sim/aircraft/parts/acf_slat_effect");
static_assert(vl_array_fits<decltype(veh[0].s)>(730), "sim/aircraft/parts/acf_s");
// 730 elements are 73 * 10. Within such a flat run, in a field declared with ten entries per part,
// entry k of part p is element 10 * p + k, so entry 4 of part 8 is element 84.
static_assert(vl_array_fits<decltype(veh[0].mac)>(730), "sim/aircraft/parts/acf_mac");
static_assert(vl_array_fits<decltype(veh[0].incidence)>(730), "sim/aircraft/parts/acf_anginc");
static_assert(vl_array_fits<decltype(veh[0].body_r)>(73), "sim/aircraft/parts/acf_body_r");
// 26,280 floats are 105,120 bytes, so the three body references are by far larger than the rest of
// this group. An accessor gets a start and a maximum and can serve a part of them, which a plug-in
// does well to use.
static_assert(vl_array_fits<decltype(veh[0].body_X)>(26280), "sim/aircraft/parts/acf_body_X");
static_assert(vl_array_fits<decltype(veh[0].body_Y)>(26280), "sim/aircraft/parts/acf_body_Y");
static_assert(vl_array_fits<decltype(veh[0].body_Z)>(26280), "sim/aircraft/parts/acf_body_Z");
// Nine gear angle arrays, in three sets ending in E, R and N with the three axes lat, lon and axi.
// The array spans all 73 parts, although the named gear slots start at 67.
static_assert(vl_array_fits<decltype(veh[0].gear_latE)>(73), "sim/aircraft/parts/acf_gear_latE");
static_assert(vl_array_fits<decltype(veh[0].gear_lonE)>(73), "sim/aircraft/parts/acf_gear_lonE");
static_assert(vl_array_fits<decltype(veh[0].gear_axiE)>(73), "sim/aircraft/parts/acf_gear_axiE");
static_assert(vl_array_fits<decltype(veh[0].gear_latR)>(73), "sim/aircraft/parts/acf_gear_latR");
static_assert(vl_array_fits<decltype(veh[0].gear_lonR)>(73), "sim/aircraft/parts/acf_gear_lonR");
static_assert(vl_array_fits<decltype(veh[0].gear_axiR)>(73), "sim/aircraft/parts/acf_gear_axiR");
static_assert(vl_array_fits<decltype(veh[0].gear_latN)>(73), "sim/aircraft/parts/acf_gear_latN");
static_assert(vl_array_fits<decltype(veh[0].gear_lonN)>(73), "sim/aircraft/parts/acf_gear_lonN");
static_assert(vl_array_fits<decltype(veh[0].gear_axiN)>(73), "sim/aircraft/parts/acf_gear_axiN");
static_assert(vl_array_fits<decltype(veh[0].gear_leglen)>(73), "sim/aircraft/parts/acf_gear_leglen");
// acf_gear_tirrad is the one gear row of this run whose member has quite another name,
// tire_radius. A search for gear_tirrad in the record finds nothing.
static_assert(vl_array_fits<decltype(veh[0].tire_radius)>(73), "sim/aircraft/parts/acf_gear_tirrad");
static_assert(vl_array_fits<decltype(veh[0].gearcon)>(73), "sim/aircraft/parts/acf_gearcon");
static_assert(vl_array_fits<decltype(veh[0].geardmp)>(73), "sim/aircraft/parts/acf_geardmp");
static_assert(vl_array_fits<decltype(veh[0].gearstatdef)>(73), "sim/aircraft/parts/acf_gearstatdef");
// The full array behind gear1def to gear5def. Its 73 elements include slot 72, the last one, which
// the six-element references of the other aircraft also end at.
static_assert(vl_array_fits<decltype(veh[0].gear_deploy)>(73), "sim/aircraft/parts/acf_gear_deploy");
static_assert(vl_array_fits<decltype(veh[0].gear_xnodef)>(73), "sim/aircraft/parts/acf_gear_xnodef");
static_assert(vl_array_fits<decltype(veh[0].gear_ynodef)>(73), "sim/aircraft/parts/acf_gear_ynodef");
static_assert(vl_array_fits<decltype(veh[0].gear_znodef)>(73), "sim/aircraft/parts/acf_gear_znodef");
static_assert(vl_array_fits<decltype(veh[0].flap_dn)>(8), "sim/aircraft/controls/acf_flap_dn");
// Counts of 30, 120 and 10 stand side by side for the gear doors: 3, 12 and 1 values for each of
// ten. The flat count hides the inner dimension, which has to be known to find the values of one
// door.
static_assert(vl_array_fits<decltype(veh[0].gear_door_loc)>(30), "sim/aircraft/gear/acf_gear_door_loc");
static_assert(vl_array_fits<decltype(veh[0].gear_door_geo)>(120), "sim/aircraft/gear/acf_gear_door_geo");
static_assert(vl_array_fits<decltype(veh[0].gear_door_axi_rot)>(10), "sim/aircraft/gear/acf_gear_door_axi_rot");
static_assert(vl_array_fits<decltype(veh[0].gear_door_ext_ang)>(10), "sim/aircraft/gear/acf_gear_door_ext_ang");
static_assert(vl_array_fits<decltype(veh[0].gear_door_ret_ang)>(10), "sim/aircraft/gear/acf_gear_door_ret_ang");
static_assert(vl_array_fits<decltype(veh[0].gear_door_ang_now)>(10), "sim/aircraft/gear/acf_gear_door_ang_now");
// From here the array rows of the overflow group follow. dihednow and sweepnow hold the present
// angles, while dihed1, dihed2, sweep1 and sweep2 are the two ends they move between.
static_assert(vl_array_fits<decltype(veh[0].element_len)>(73), "sim/aircraft/overflow/acf_element_len");
static_assert(vl_array_fits<decltype(veh[0].gear_cyctim)>(73), "sim/aircraft/overflow/acf_gear_cyc_time");
static_assert(vl_array_fits<decltype(veh[0].dihed2)>(73), "sim/aircraft/overflow/acf_dihed2");
static_assert(vl_array_fits<decltype(veh[0].dihednow)>(73), "sim/aircraft/overflow/acf_dihednow");
static_assert(vl_array_fits<decltype(veh[0].engn_mass)>(8), "sim/aircraft/overflow/acf_eng_mass");
// 24 elements, whereas the offset rows have 25. x_wpn_att is a member of veh here and a member of
// each wpn record there, so these are two separate fields with one name.
static_assert(vl_array_fits<decltype(veh[0].x_wpn_att)>(24), "sim/aircraft/overflow/acf_Xwpn_att");
static_assert(vl_array_fits<decltype(veh[0].y_wpn_att)>(24), "sim/aircraft/overflow/acf_Ywpn_att");
static_assert(vl_array_fits<decltype(veh[0].z_wpn_att)>(24), "sim/aircraft/overflow/acf_Zwpn_att");
// Custom instrument values, 50 for each array. The int arrays that go with them, such as
// cus_rnd_use, have 50 as well, so one element number fits the whole set.
static_assert(vl_array_fits<decltype(veh[0].cus_rnd_lo_val)>(50), "sim/aircraft/overflow/acf_cus_rnd_lo_val");
static_assert(vl_array_fits<decltype(veh[0].cus_rnd_hi_val)>(50), "sim/aircraft/overflow/acf_cus_rnd_hi_val");
static_assert(vl_array_fits<decltype(veh[0].cus_rnd_lo_ang)>(50), "sim/aircraft/overflow/acf_cus_rnd_lo_ang");
static_assert(vl_array_fits<decltype(veh[0].cus_rnd_hi_ang)>(50), "sim/aircraft/overflow/acf_cus_rnd_hi_ang");
static_assert(vl_array_fits<decltype(veh[0].cus_dig_offset)>(50), "sim/aircraft/overflow/acf_cus_dig_offset");
static_assert(vl_array_fits<decltype(veh[0].cus_dig_scale)>(50), "sim/aircraft/overflow/acf_cus_dig_scale");
// Ten airfoil rows stand between the custom instruments and this one in the table, without an
// assertion. Their counts go past the records on purpose and the surplus elements read as 0, so a
// comparison with the field's size would have nothing to prove. With 4 entries per record, a count
// of 292 spans 73 records, and elements from 4 * 44 = 176 on are 0.
static_assert(vl_array_fits<decltype(stg.start_time)>(8), "sim/cockpit/engine/starter_duration");
// The arrays that lail1def, rail1def and the other single deflections are taken from. Element 9 of
// ail1_def and lail1def are one float.
static_assert(vl_array_fits<decltype(flt[0].ail1_def)>(73), "sim/flightmodel/controls/ail1_def");
static_assert(vl_array_fits<decltype(flt[0].ail2_def)>(73), "sim/flightmodel/controls/ail2_def");
static_assert(vl_array_fits<decltype(flt[0].spo1_def)>(73), "sim/flightmodel/controls/splr_def");
static_assert(vl_array_fits<decltype(flt[0].yawb_def)>(73), "sim/flightmodel/controls/yawb_def");
static_assert(vl_array_fits<decltype(flt[0].rudd_def)>(73), "sim/flightmodel/controls/rudd_def");
// Eight values for each cyclic array. The first six rows are listed with write 0, sidecant and
// vertcant after them with 1.
static_assert(vl_array_fits<decltype(flt[0].cyclic_ailn_blad_alph)>(8), "sim/flightmodel/cyclic/cyclic_ailn_blad_alph");
static_assert(vl_array_fits<decltype(flt[0].cyclic_ailn_disc_tilt)>(8), "sim/flightmodel/cyclic/cyclic_ailn_disc_tilt");
static_assert(vl_array_fits<decltype(flt[0].cyclic_elev_blad_alph)>(8), "sim/flightmodel/cyclic/cyclic_elev_blad_alph");
static_assert(vl_array_fits<decltype(flt[0].cyclic_elev_disc_tilt)>(8), "sim/flightmodel/cyclic/cyclic_elev_disc_tilt");
static_assert(vl_array_fits<decltype(flt[0].cyclic_elev_command)>(8), "sim/flightmodel/cyclic/cyclic_elev_command");
static_assert(vl_array_fits<decltype(flt[0].cyclic_ailn_command)>(8), "sim/flightmodel/cyclic/cyclic_ailn_command");
static_assert(vl_array_fits<decltype(flt[0].side_disc_cant_cyclic)>(8), "sim/flightmodel/cyclic/sidecant");
static_assert(vl_array_fits<decltype(flt[0].vert_disc_cant_cyclic)>(8), "sim/flightmodel/cyclic/vertcant");
static_assert(vl_array_fits<decltype(flt[0].ENGN_N2_)>(8), "sim/flightmodel/engine/ENGN_N2_");
// The fields behind ENGN_EGT_c, ENGN_ITT_c and ENGN_CHT_c, handed out as stored. The references
// without _c are computed with the codes 9, 10 and 11 and have eight elements too.
static_assert(vl_array_fits<decltype(flt[0].ENGN_EGT)>(8), "sim/flightmodel/engine/ENGN_EGT_c");
static_assert(vl_array_fits<decltype(flt[0].ENGN_ITT)>(8), "sim/flightmodel/engine/ENGN_ITT_c");
static_assert(vl_array_fits<decltype(flt[0].ENGN_CHT)>(8), "sim/flightmodel/engine/ENGN_CHT_c");
static_assert(vl_array_fits<decltype(flt[0].ENGN_bat_amp)>(8), "sim/flightmodel/engine/ENGN_bat_amp");
static_assert(vl_array_fits<decltype(flt[0].ENGN_bat_volt)>(8), "sim/flightmodel/engine/ENGN_bat_volt");
static_assert(vl_array_fits<decltype(flt[0].CONT_cowl)>(8), "sim/flightmodel/engine/ENGN_cowl");
static_assert(vl_array_fits<decltype(flt[0].ENGN_EPR)>(8), "sim/flightmodel/engine/ENGN_EPR");
static_assert(vl_array_fits<decltype(flt[0].ENGN_FF_kgs)>(8), "sim/flightmodel/engine/ENGN_FF_");
static_assert(vl_array_fits<decltype(flt[0].ENGN_gen_amp)>(8), "sim/flightmodel/engine/ENGN_gen_amp");
static_assert(vl_array_fits<decltype(flt[0].CONT_heat)>(8), "sim/flightmodel/engine/ENGN_heat");
static_assert(vl_array_fits<decltype(flt[0].CONT_mixt)>(8), "sim/flightmodel/engine/ENGN_mixt");
static_assert(vl_array_fits<decltype(flt[0].ENGN_MPR)>(8), "sim/flightmodel/engine/ENGN_MPR");
static_assert(vl_array_fits<decltype(flt[0].ENGN_N1_)>(8), "sim/flightmodel/engine/ENGN_N1_");
// Oil pressure and temperature follow the same split: the names ending in _psi and _c read the
// fields, and the bare names are computed with the codes 12 and 13.
static_assert(vl_array_fits<decltype(flt[0].ENGN_OILP)>(8), "sim/flightmodel/engine/ENGN_oil_press_psi");
static_assert(vl_array_fits<decltype(flt[0].ENGN_OILT)>(8), "sim/flightmodel/engine/ENGN_oil_temp_c");
static_assert(vl_array_fits<decltype(flt[0].ENGN_power)>(8), "sim/flightmodel/engine/ENGN_power");
static_assert(vl_array_fits<decltype(flt[0].CONT_prop_rsc)>(8), "sim/flightmodel/engine/ENGN_prop");
static_assert(vl_array_fits<decltype(flt[0].ENGN_sigma)>(8), "sim/flightmodel/engine/ENGN_sigma");
// CONT_thro_ref is also the member behind the throttle references of aircraft 1 to 9.
// CONT_thro_use after it is a different array and has a row for the first aircraft alone.
static_assert(vl_array_fits<decltype(flt[0].CONT_thro_ref)>(8), "sim/flightmodel/engine/ENGN_thro");
static_assert(vl_array_fits<decltype(flt[0].CONT_thro_use)>(8), "sim/flightmodel/engine/ENGN_thro_use");
static_assert(vl_array_fits<decltype(flt[0].ENGN_TRQ_nm)>(8), "sim/flightmodel/engine/ENGN_TRQ");
static_assert(vl_array_fits<decltype(flt[0].ENGN_burner_rat)>(8), "sim/flightmodel/engine/ENGN_burnrat");
static_assert(vl_array_fits<decltype(flt[0].ENGN_OILQ)>(8), "sim/flightmodel/engine/ENGN_oil_quan");
// This array is offered a second time at the end of the float arrays as oil_power_thrust_ratio.
// The two rows share the eight floats; the first is listed with write 1, the second with 0.
static_assert(vl_array_fits<decltype(flt[0].ENGN_oil_lube_rat)>(8), "sim/flightmodel/engine/ENGN_oil_lube_rat");
static_assert(vl_array_fits<decltype(flt[0].ENGN_carb_ice)>(8), "sim/flightmodel/engine/ENGN_carb_ice");
static_assert(vl_array_fits<decltype(flt[0].ENGN_tacrad)>(8), "sim/flightmodel/engine/ENGN_tacrad");
// Members that start with POINT_ have one value per thrust point and those with ENGN_ one per
// engine. Both have eight elements, so the check can't notice when one is used in place of the
// other.
static_assert(vl_array_fits<decltype(flt[0].POINT_pitch_deg_ref)>(8), "sim/flightmodel/engine/POINT_pitch_deg");
static_assert(vl_array_fits<decltype(flt[0].POINT_prop_eff)>(8), "sim/flightmodel/engine/POINT_prop_eff");
static_assert(vl_array_fits<decltype(flt[0].POINT_tac_rad)>(8), "sim/flightmodel/engine/POINT_tacrad");
static_assert(vl_array_fits<decltype(flt[0].POINT_thrust)>(8), "sim/flightmodel/engine/POINT_thrust");
static_assert(vl_array_fits<decltype(flt[0].POINT_drag_TRQ)>(8), "sim/flightmodel/engine/POINT_rock_TRQ");
static_assert(vl_array_fits<decltype(flt[0].POINT_drag_TRQ)>(8), "sim/flightmodel/engine/POINT_drag_TRQ");
static_assert(vl_array_fits<decltype(flt[0].POINT_omega_dot)>(8), "sim/flightmodel/engine/POINT_omegadot");
static_assert(vl_array_fits<decltype(flt[0].POINT_cone_rad)>(8), "sim/flightmodel/engine/POINT_cone_rad");
static_assert(vl_array_fits<decltype(flt[0].POINT_side_wash)>(8), "sim/flightmodel/engine/POINT_side_wash");
// 24 floats are 8 * 3: one triplet for each point. If the field is declared [8][3], the second
// coordinate of point 5 is element 5 * 3 + 1 = 16.
static_assert(vl_array_fits<decltype(flt[0].POINT_XYZ)>(24), "sim/flightmodel/engine/POINT_XYZ");
static_assert(vl_array_fits<decltype(flt[0].Q_rotor_rad)>(8), "sim/flightmodel/forces/Q_rotor_rad");
static_assert(vl_array_fits<decltype(flt[0].R_rotor_rad)>(8), "sim/flightmodel/forces/R_rotor_rad");
static_assert(vl_array_fits<decltype(flt[0].POINT_DVinc)>(8), "sim/flightmodel/jetwash/DVinc");
// Ten times the count of the row before it, in line with the other ring arrays, ringarea and
// bladesweep, which also have 80 elements.
static_assert(vl_array_fits<decltype(flt[0].RING_DVinc)>(80), "sim/flightmodel/jetwash/ringDVinc");
// The first 228 elements of a field that the row under sim/flightmodel/parts offers with 292. Both
// start at element 0, so they overlap completely up to 227. A count below the field's size is
// legal; the check only stops one that is too large.
static_assert(vl_array_fits<decltype(flt[0].Q_centroid_MULT)>(228), "sim/flightmodel/misc/Q_centroid_MULT");
// A centre and a normal, three floats each, for a ground plane that a plug-in supplies. The flag
// that puts them to use is net.getting_terrain, offered as override_groundplane.
static_assert(vl_array_fits<decltype(env.terrain_ctr)>(3), "sim/flightmodel/ground/plugin_ground_center");
static_assert(vl_array_fits<decltype(env.terrain_nrm)>(3), "sim/flightmodel/ground/plugin_ground_slope_normal");
// 2,920 elements are 730 * 4, four values for each of the 730 places of the smaller arrays. In a
// field laid out that way, value v of place e is element 4 * e + v.
static_assert(vl_array_fits<decltype(flt[0].v_el)>(2920), "sim/flightmodel/parts/v_el");
static_assert(vl_array_fits<decltype(flt[0].alpha_el)>(2920), "sim/flightmodel/parts/alpha_el");
static_assert(vl_array_fits<decltype(flt[0].downwash_deg)>(730), "sim/flightmodel/parts/downwash_deg");
static_assert(vl_array_fits<decltype(flt[0].downwash_deg)>(730), "sim/flightmodel/parts/propwash_rat");
static_assert(vl_array_fits<decltype(flt[0].del_dir)>(2920), "sim/flightmodel/parts/del_dir");
// From v_el on, the rows of this group are listed with write 0. They show results of the flight
// model that are worked out anew, so a value written in between has a short life.
static_assert(vl_array_fits<decltype(flt[0].CL_grndeffect)>(73), "sim/flightmodel/parts/CL_grndeffect");
static_assert(vl_array_fits<decltype(flt[0].CD_grndeffect)>(73), "sim/flightmodel/parts/CD_grndeffect");
// 292 is 73 * 4. The two centroid arrays have the same count, so an element number found in one
// fits the other.
static_assert(vl_array_fits<decltype(flt[0].Q_centroid_loc)>(292), "sim/flightmodel/parts/Q_centroid_loc");
static_assert(vl_array_fits<decltype(flt[0].Q_centroid_MULT)>(292), "sim/flightmodel/parts/Q_centroid_MULT");
static_assert(vl_array_fits<decltype(flt[0].stalled)>(73), "sim/flightmodel/parts/stalled");
static_assert(vl_array_fits<decltype(flt[0].tire_drag_dis)>(73), "sim/flightmodel/parts/tire_drag_dis");
// The reference tire_speed_term stands over term_omega and tire_speed_now over tire_omega.
// nosewheel_speed is element 67 of the second.
static_assert(vl_array_fits<decltype(flt[0].term_omega)>(73), "sim/flightmodel/parts/tire_speed_term");
static_assert(vl_array_fits<decltype(flt[0].tire_omega)>(73), "sim/flightmodel/parts/tire_speed_now");
static_assert(vl_array_fits<decltype(flt[0].tire_rotation)>(73), "sim/flightmodel/parts/tire_prop_rot");
static_assert(vl_array_fits<decltype(flt[0].nrml_force_path)>(73), "sim/flightmodel/parts/nrml_force");
static_assert(vl_array_fits<decltype(flt[0].axil_force_path)>(73), "sim/flightmodel/parts/axil_force");
// 2,190 floats are 730 * 3, which leaves three components for each of the 730 places. Reading a
// single place takes a start of three times its number and a length of 3.
static_assert(vl_array_fits<decltype(flt[0].force_XYZ)>(2190), "sim/flightmodel/parts/force_XYZ");
// Deflections per part, all with 73 elements. Parts that lack the surface in question still have
// their element, so the element number is always the part number.
static_assert(vl_array_fits<decltype(flt[0].flap_def)>(73), "sim/flightmodel/parts/flap_def");
static_assert(vl_array_fits<decltype(flt[0].elev_def)>(73), "sim/flightmodel/parts/elev_cont_def");
static_assert(vl_array_fits<decltype(flt[0].elev_def)>(73), "sim/flightmodel/parts/elev_trim_def");
// rudd_def appears here a second time, after sim/flightmodel/controls/rudd_def. Only the name and
// the listed write value differ between the two rows.
static_assert(vl_array_fits<decltype(flt[0].rudd_def)>(73), "sim/flightmodel/parts/rudd_cont_def");
static_assert(vl_array_fits<decltype(flt[0].foil_swe_inc)>(73), "sim/flightmodel/parts/foil_swe");
static_assert(vl_array_fits<decltype(flt[0].foil_dih_inc)>(73), "sim/flightmodel/parts/foil_dih");
static_assert(vl_array_fits<decltype(flt[0].foil_swe_inc)>(73), "sim/flightmodel/parts/foil_inc");
// The one row of 730 in a run of 73: it has a value for each place along a part and not for the
// part as a whole. A buffer sized for its neighbours is ten times too small for it, so asking for
// the count first is worth the call.
static_assert(vl_array_fits<decltype(flt[0].elem_inc_inc)>(730), "sim/flightmodel/parts/elem_inc");
static_assert(vl_array_fits<decltype(flt[0].q)>(4), "sim/flightmodel/position/q");
// The second number is the index and the first the count. 28 alone leaves the inner dimension
// open, so the start is 28 times its extent: with three entries per colour 84, and 84 + 3 = 87 has
// to be within the whole field. The row takes the address of col_rgb[28], which is the same place.
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 28), "sim/graphics/colors/background_rgb");
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 29), "sim/graphics/colors/menu_dark_rgb");
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 30), "sim/graphics/colors/menu_hilite_rgb");
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 31), "sim/graphics/colors/menu_lite_rgb");
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 32), "sim/graphics/colors/menu_text_rgb");
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 33), "sim/graphics/colors/menu_text_disabled_rgb");
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 34), "sim/graphics/colors/subtitle_text_rgb");
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 35), "sim/graphics/colors/tab_front_rgb");
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 36), "sim/graphics/colors/tab_back_rgb");
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 37), "sim/graphics/colors/caption_text_rgb");
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 38), "sim/graphics/colors/list_text_rgb");
// The colour index jumps from 38 to 40, and after this row to 73. Colours 39 and 41 to 72 have no
// reference, so the position of a row in the table doesn't give the colour number.
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 40), "sim/graphics/colors/glass_text_rgb");
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 73), "sim/graphics/colors/plane_path1_3d_rgb");
// 74 is the highest colour named, so col_rgb needs at least 75 rows. This and the row before it
// are listed with write 1, the twelve colours above them with 0.
static_assert(vl_array_fits<decltype(::col_rgb)>(3, 74), "sim/graphics/colors/plane_path2_3d_rgb");
// Raw values and their lower and upper ends, 15 axes each. The assignments and the reversals are
// int arrays of 15, so one axis number serves five references.
static_assert(vl_array_fits<decltype(mnw.joy_raw_dat)>(15), "sim/joystick/joystick_axis_values");
static_assert(vl_array_fits<decltype(mnw.lo_raw_dat)>(15), "sim/joystick/joystick_axis_minimum");
static_assert(vl_array_fits<decltype(mnw.hi_raw_dat)>(15), "sim/joystick/joystick_axis_maximum");
// Starts at slot 67 and runs over six elements: 67 + 6 = 73, exactly the end if the field has 73.
// A seventh element would fail. The row itself has lost that information, as it was built from the
// single element gear_deploy[67]; the array type is still visible here because the member is named
// without a subscript.
static_assert(vl_array_fits<decltype(veh[1].gear_deploy)>(6, 67), "sim/multiplayer/position/plane1_gear_deploy");
// Gear and throttle take turns for each aircraft, so the rows of one aircraft stay together here,
// unlike those of the scalar multiplayer group. Gear comes from veh and throttle from flt.
static_assert(vl_array_fits<decltype(flt[1].CONT_thro_ref)>(8), "sim/multiplayer/position/plane1_throttle");
static_assert(vl_array_fits<decltype(veh[2].gear_deploy)>(6, 67), "sim/multiplayer/position/plane2_gear_deploy");
static_assert(vl_array_fits<decltype(flt[2].CONT_thro_ref)>(8), "sim/multiplayer/position/plane2_throttle");
static_assert(vl_array_fits<decltype(veh[3].gear_deploy)>(6, 67), "sim/multiplayer/position/plane3_gear_deploy");
static_assert(vl_array_fits<decltype(flt[3].CONT_thro_ref)>(8), "sim/multiplayer/position/plane3_throttle");
static_assert(vl_array_fits<decltype(veh[4].gear_deploy)>(6, 67), "sim/multiplayer/position/plane4_gear_deploy");
static_assert(vl_array_fits<decltype(flt[4].CONT_thro_ref)>(8), "sim/multiplayer/position/plane4_throttle");
// Aircraft 5, to the same pattern. For these references element 0 is gear slot 67, while element 0
// of acf_gear_deploy for the first aircraft is part 0, so an element number can't be carried from
// one to the other.
static_assert(vl_array_fits<decltype(veh[5].gear_deploy)>(6, 67), "sim/multiplayer/position/plane5_gear_deploy");
static_assert(vl_array_fits<decltype(flt[5].CONT_thro_ref)>(8), "sim/multiplayer/position/plane5_throttle");
static_assert(vl_array_fits<decltype(veh[6].gear_deploy)>(6, 67), "sim/multiplayer/position/plane6_gear_deploy");
static_assert(vl_array_fits<decltype(flt[6].CONT_thro_ref)>(8), "sim/multiplayer/position/plane6_throttle");
static_assert(vl_array_fits<decltype(veh[7].gear_deploy)>(6, 67), "sim/multiplayer/position/plane7_gear_deploy");
static_assert(vl_array_fits<decltype(flt[7].CONT_thro_ref)>(8), "sim/multiplayer/position/plane7_throttle");
static_assert(vl_array_fits<decltype(veh[8].gear_deploy)>(6, 67), "sim/multiplayer/position/plane8_gear_deploy");
static_assert(vl_array_fits<decltype(flt[8].CONT_thro_ref)>(8), "sim/multiplayer/position/plane8_throttle");
// The last aircraft pair, again with record index 9, the same highest record that the scalar rows
// rely on.
static_assert(vl_array_fits<decltype(veh[9].gear_deploy)>(6, 67), "sim/multiplayer/position/plane9_gear_deploy");
static_assert(vl_array_fits<decltype(flt[9].CONT_thro_ref)>(8), "sim/multiplayer/position/plane9_throttle");
// The second name for ENGN_oil_lube_rat and the last of the 208 float array assertions. With the
// ten airfoil rows they account for the 218 rows of that table.
static_assert(vl_array_fits<decltype(flt[0].ENGN_oil_lube_rat)>(8), "sim/operation/failures/oil_power_thrust_ratio");
// The int arrays begin. The first row of that table, acf_struct, holds addresses and has no field,
// so the assertions start with the second.
static_assert(vl_array_fits<decltype(veh[0].ins_type)>(200), "sim/aircraft/panel/acf_ins_type");
static_assert(vl_array_fits<decltype(veh[0].engn_type)>(8), "sim/aircraft/prop/acf_en_type");
static_assert(vl_array_fits<decltype(veh[0].prop_type)>(8), "sim/aircraft/prop/acf_prop_type");
// part_eq tells which of the 73 parts exist. Its reference is filed under prop although it covers
// all parts, as its count shows.
static_assert(vl_array_fits<decltype(veh[0].part_eq)>(73), "sim/aircraft/prop/acf_part_eq");
static_assert(vl_array_fits<decltype(veh[0].els)>(73), "sim/aircraft/parts/acf_els");
// Flags along each part, 730 to an array, one array per kind of control surface. An entry of the
// same number in two arrays refers to the same place, so one place can carry several surfaces.
static_assert(vl_array_fits<decltype(veh[0].ail1)>(730), "sim/aircraft/parts/acf_ail1");
static_assert(vl_array_fits<decltype(veh[0].ail2)>(730), "sim/aircraft/parts/acf_ail2");
// The reference names say splr and, three rows on, drud, while the members are spo1 and yawb. The
// float rows for the deflections use the member spo1_def in the same way.
static_assert(vl_array_fits<decltype(veh[0].spo1)>(730), "sim/aircraft/parts/acf_splr");
static_assert(vl_array_fits<decltype(veh[0].flap)>(730), "sim/aircraft/parts/acf_flap");
static_assert(vl_array_fits<decltype(veh[0].slat)>(730), "sim/aircraft/parts/acf_slat");
static_assert(vl_array_fits<decltype(veh[0].sbrk)>(730), "sim/aircraft/parts/acf_sbrk");
static_assert(vl_array_fits<decltype(veh[0].yawb)>(730), "sim/aircraft/parts/acf_drud");
static_assert(vl_array_fits<decltype(veh[0].elev)>(730), "sim/aircraft/parts/acf_elev");
static_assert(vl_array_fits<decltype(veh[0].rudd)>(730), "sim/aircraft/parts/acf_rudd");
// 53,290 elements are 73 * 730: a full set of places for every part. At four bytes each that would
// be 213,160 bytes, so a plug-in should fetch a range and not the whole.
static_assert(vl_array_fits<decltype(veh[0].in_downwash)>(53290), "sim/aircraft/parts/acf_in_downwash");
static_assert(vl_array_fits<decltype(veh[0].gear_type)>(73), "sim/aircraft/parts/acf_gear_type");
static_assert(vl_array_fits<decltype(veh[0].gear_door_typ)>(10), "sim/aircraft/gear/acf_gear_door_typ");
// The switches and choices of the custom instruments. The rnd and the dig set are separate groups
// of arrays, each with 50 elements.
static_assert(vl_array_fits<decltype(veh[0].cus_rnd_use)>(50), "sim/aircraft/overflow/acf_cus_rnd_use");
static_assert(vl_array_fits<decltype(veh[0].cus_rnd_mirror)>(50), "sim/aircraft/overflow/acf_cus_rnd_mirror");
static_assert(vl_array_fits<decltype(veh[0].cus_rnd_label)>(50), "sim/aircraft/overflow/acf_cus_rnd_label");
static_assert(vl_array_fits<decltype(veh[0].cus_dig_use)>(50), "sim/aircraft/overflow/acf_cus_dig_use");
static_assert(vl_array_fits<decltype(veh[0].cus_dig_dig)>(50), "sim/aircraft/overflow/acf_cus_dig_dig");
static_assert(vl_array_fits<decltype(veh[0].cus_dig_dec)>(50), "sim/aircraft/overflow/acf_cus_dig_dec");
// Three more arrays over the 730 places. inc_ail1 is offered as acf_inc_ail without the 1, while
// its partner keeps the 2.
static_assert(vl_array_fits<decltype(veh[0].inc_ail1)>(730), "sim/aircraft/overflow/acf_inc_ail");
static_assert(vl_array_fits<decltype(veh[0].inc_ail2)>(730), "sim/aircraft/overflow/acf_inc_ail2");
static_assert(vl_array_fits<decltype(veh[0].inc_vect)>(730), "sim/aircraft/overflow/acf_inc_vec");
// One switch per generator. The failure slots 118 to 125 use the same order, so switch n and
// failure 118 + n belong together.
static_assert(vl_array_fits<decltype(stg.generator)>(8), "sim/cockpit/electrical/generator_on");
// A count of 1 is the smallest that passes. The check would also accept a plain scalar here, as
// its total is 1, so it doesn't tell whether the member is an array with one element. The
// reference is an array for plug-ins either way and has to be read as one.
static_assert(vl_array_fits<decltype(stg.inverter)>(1), "sim/cockpit/engine/inverter_on");
static_assert(vl_array_fits<decltype(stg.fuel_pump)>(8), "sim/cockpit/engine/fuel_pump_on");
static_assert(vl_array_fits<decltype(stg.fadec_on)>(8), "sim/cockpit/engine/fadec_on");
static_assert(vl_array_fits<decltype(stg.idle_speed)>(8), "sim/cockpit/engine/idle_speed");
// Ignition comes from flt[0] and the igniters after it from stg. Both have eight elements but are
// different switches.
static_assert(vl_array_fits<decltype(flt[0].CONT_ignition)>(8), "sim/cockpit/engine/ignition_on");
static_assert(vl_array_fits<decltype(stg.igniter)>(8), "sim/cockpit/engine/igniters_on");
// Six elements, one for each radio slot of nav: 0 and 1 nav, 2 and 3 adf, 4 gps, 5 dme. This is
// the only reference that offers the slots as an array and not as separate names.
static_assert(vl_array_fits<decltype(nav.nav_type)>(6), "sim/cockpit/radios/nav_type");
// The reference ENGN_running stands over ENGN_burning_fuel, and ENGN_burning over ENGN_burner_on.
// Going by the words alone one would pick the wrong member for the second.
static_assert(vl_array_fits<decltype(flt[0].ENGN_burning_fuel)>(8), "sim/flightmodel/engine/ENGN_running");
static_assert(vl_array_fits<decltype(flt[0].ENGN_burner_on)>(8), "sim/flightmodel/engine/ENGN_burning");
static_assert(vl_array_fits<decltype(flt[0].CONT_prop_mode)>(8), "sim/flightmodel/engine/ENGN_propmode");
// What each of the 15 axes is used for. The nullzone and sensitivity rows are numbered by use,
// pitch, roll and heading, so this array is the link between the two.
static_assert(vl_array_fits<decltype(mnw.joy_AXIS_use)>(15), "sim/joystick/joystick_axis_assignments");
// Buttons are counted up to 64, for the assignments here and for the pressed state two rows
// further on. The state is listed with write 0.
static_assert(vl_array_fits<decltype(mnw.joy_BUTN_use)>(64), "sim/joystick/joystick_button_assignments");
static_assert(vl_array_fits<decltype(mnw.joy_rev_axis)>(15), "sim/joystick/joystick_axis_reverse");
static_assert(vl_array_fits<decltype(mnw.n_button_pressed)>(64), "sim/joystick/joystick_button_values");
// Four arrays of 200 choose where each line of output goes: network, disk, graph or screen. The
// same element number means the same line in all four.
static_assert(vl_array_fits<decltype(mnw.Binet)>(200), "sim/network/dataout/data_to_internet");
static_assert(vl_array_fits<decltype(mnw.Bdisk)>(200), "sim/network/dataout/data_to_disk");
static_assert(vl_array_fits<decltype(mnw.Bgraf)>(200), "sim/network/dataout/data_to_graph");
static_assert(vl_array_fits<decltype(mnw.Breal)>(200), "sim/network/dataout/data_to_screen");
// 137 elements from the start of an array that the scalar rows use up to index 169. The check
// passes because the field is larger. Elements 0 to 136 can be reached both ways, so a write to
// the array can set or clear failures that a plug-in watches by name.
static_assert(vl_array_fits<decltype(flt[0].fail_stat)>(137), "sim/operation/failures/failures");
// A separate array of eight and not a part of fail_stat. After it the table has
// override_planepath, whose elements are scattered; its list is checked at the very end.
static_assert(vl_array_fits<decltype(flt[0].comp_fail_stat)>(8), "sim/operation/failures/comp_fail_stat");
// The last int array with a field of its own. The wpn_struct row after it holds addresses, so of
// the 51 rows in that table three have no assertion of this form.
static_assert(vl_array_fits<decltype(ren.view_bmp_avail)>(9), "sim/operation/prefs/has_view_bitmap");
// Byte rows. Elements and bytes are the same here, so 40 means that the text including its
// terminator has 40 places and 39 characters are usable.
static_assert(vl_array_fits<decltype(veh[0].tailnum)>(40), "sim/aircraft/view/acf_tailnum");
static_assert(vl_array_fits<decltype(veh[0].author)>(500), "sim/aircraft/view/acf_author");
static_assert(vl_array_fits<decltype(veh[0].descrip)>(500), "sim/aircraft/view/acf_descrip");
// Four one-byte arrays with 2,920 elements, 730 * 4. They hold numbers; whether a row of this kind
// is treated as text depends on the declared type, so their element type must not become char.
static_assert(vl_array_fits<decltype(veh[0].Rafl0)>(2920), "sim/aircraft/parts/acf_Rafl0");
static_assert(vl_array_fits<decltype(veh[0].Rafl1)>(2920), "sim/aircraft/parts/acf_Rafl1");
static_assert(vl_array_fits<decltype(veh[0].Tafl0)>(2920), "sim/aircraft/parts/acf_Tafl0");
static_assert(vl_array_fits<decltype(veh[0].Tafl1)>(2920), "sim/aircraft/parts/acf_Tafl1");
static_assert(vl_array_fits<decltype(veh[0].gear_steers)>(73), "sim/aircraft/overflow/acf_gear_steers");
// 12,000 bytes for all weapon names together. The length of one name isn't in the count: it is the
// last dimension of the field, which the row keeps in sub so that each name can be terminated for
// itself.
static_assert(vl_array_fits<decltype(veh[0].wpn_name)>(12000), "sim/aircraft/overflow/wpn_name");
// A build string must be declared with at least 256 characters of room. An array sized by a short
// literal would fail here, which keeps a reader that asks for all 256 bytes inside the field.
static_assert(vl_array_fits<decltype(::gBuildInfoStringSim)>(256), "sim/version/sim_build_string");
static_assert(vl_array_fits<decltype(::gBuildInfoStringVLHM)>(256), "sim/version/vlhm_build_string");
// The offset rows. The scalar check is used because each row names one member of one record; the
// 25 elements come from stepping over records, which the assertion doesn't look at.
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].type)>(), "sim/weapons/type");
// Weapon attachment of the record itself. The step from one weapon to the next is the record size,
// so with a record of R bytes weapon 3 is read 3 * R bytes behind this member of weapon 0.
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].x_wpn_att)>(), "sim/weapons/x_wpn_att");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].y_wpn_att)>(), "sim/weapons/y_wpn_att");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].z_wpn_att)>(), "sim/weapons/z_wpn_att");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].cgY)>(), "sim/weapons/cgY");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].cgZ)>(), "sim/weapons/cgZ");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].las_range)>(), "sim/weapons/las_range");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].conv_range)>(), "sim/weapons/conv_range");
// Gun values. A weapon that isn't a gun still has these members, as all records have one layout,
// so a plug-in has to look at the type reference before it trusts them.
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].bul_rounds_per_sec)>(), "sim/weapons/bul_rounds_per_sec");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].bul_rounds)>(), "sim/weapons/bul_rounds");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].bul_muzzle_speed)>(), "sim/weapons/bul_muzzle_speed");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].bul_area)>(), "sim/weapons/bul_area");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].added_mass)>(), "sim/weapons/added_mass");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].total_weapon_mass_max)>(), "sim/weapons/total_weapon_mass_max");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].fuel_warhead_mass_max)>(), "sim/weapons/fuel_warhead_mass_max");
// Missile values, with the same remark: the member exists in every record, whatever kind of weapon
// it describes.
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].mis_drag_co)>(), "sim/weapons/mis_drag_co");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].mis_drag_chute_S)>(), "sim/weapons/mis_drag_chute_S");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].mis_cone_width)>(), "sim/weapons/mis_cone_width");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].mis_crat_per_deg_bore)>(), "sim/weapons/mis_crat_per_deg_bore");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].mis_crat_per_degpersec_bore)>(), "sim/weapons/mis_crat_per_degpersec_bore");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].mis_crat_per_degpersec)>(), "sim/weapons/mis_crat_per_degpersec");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].gun_del_psi_deg_max)>(), "sim/weapons/gun_del_psi_deg_max");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].gun_del_the_deg_max)>(), "sim/weapons/gun_del_the_deg_max");
// psi_con and the_con are checked here as gun_del_psi_deg_now and gun_del_the_deg_now, and again
// under their own names further down. phi_con has one name only. A plug-in that writes gun angles
// therefore changes what psi_con and the_con report.
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].psi_con)>(), "sim/weapons/gun_del_psi_deg_now");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].the_con)>(), "sim/weapons/gun_del_the_deg_now");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].s_frn)>(), "sim/weapons/s_frn");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].s_sid)>(), "sim/weapons/s_sid");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].s_top)>(), "sim/weapons/s_top");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].X_body_aero)>(), "sim/weapons/X_body_aero");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].Y_body_aero)>(), "sim/weapons/Y_body_aero");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].Z_body_aero)>(), "sim/weapons/Z_body_aero");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].Jxx_unitmass)>(), "sim/weapons/Jxx_unitmass");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].Jyy_unitmass)>(), "sim/weapons/Jyy_unitmass");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].Jzz_unitmass)>(), "sim/weapons/Jzz_unitmass");
// The target position is stored in each weapon's record, so every weapon can have a target of its
// own. The int row target_index stands for the choice of a target, this one for its place.
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].targ_lat)>(), "sim/weapons/targ_lat");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].targ_lon)>(), "sim/weapons/targ_lon");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].targ_h)>(), "sim/weapons/targ_h");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].del_psi)>(), "sim/weapons/del_psi");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].del_the)>(), "sim/weapons/del_the");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].rudd_rat)>(), "sim/weapons/rudd_rat");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].elev_rat)>(), "sim/weapons/elev_rat");
// State of a weapon in motion. Speeds, distances and times are members of the record, and a write
// to one of them isn't carried over to the others by the tables.
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].V_msc)>(), "sim/weapons/V_msc");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].AV_msc)>(), "sim/weapons/AV_msc");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].dist_targ)>(), "sim/weapons/dist_targ");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].dist_point)>(), "sim/weapons/dist_point");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].time_point)>(), "sim/weapons/time_point");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].fx_axis)>(), "sim/weapons/fx_axis");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].fy_axis)>(), "sim/weapons/fy_axis");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].fz_axis)>(), "sim/weapons/fz_axis");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].vx)>(), "sim/weapons/vx");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].vy)>(), "sim/weapons/vy");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].vz)>(), "sim/weapons/vz");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].x)>(), "sim/weapons/x");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].y)>(), "sim/weapons/y");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].z)>(), "sim/weapons/z");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].L)>(), "sim/weapons/L");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].M)>(), "sim/weapons/M");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].N)>(), "sim/weapons/N");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].Prad)>(), "sim/weapons/Prad");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].Qrad)>(), "sim/weapons/Qrad");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].Rrad)>(), "sim/weapons/Rrad");
// The three attitude rows read the members ending in _acf and are listed with write 0, the only
// such rows in the offset tables.
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].the_acf)>(), "sim/weapons/the");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].psi_acf)>(), "sim/weapons/psi");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].phi_acf)>(), "sim/weapons/phi");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].the_con)>(), "sim/weapons/the_con");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].psi_con)>(), "sim/weapons/psi_con");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].phi_con)>(), "sim/weapons/phi_con");
// Times and masses that change as a weapon is used. The limits total_weapon_mass_max and
// fuel_warhead_mass_max are members of the same record, checked further up.
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].next_bull_time)>(), "sim/weapons/next_bull_time");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].total_weapon_mass_now)>(), "sim/weapons/total_weapon_mass_now");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].fuel_warhead_mass_now)>(), "sim/weapons/fuel_warhead_mass_now");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].impact_time)>(), "sim/weapons/impact_time");
// Member arrays inside a record: the index picks the entry, and the offset step then picks the
// weapon. mis_thrust2 for weapon 4 is entry 1 of record 4. Names count from 1 and entries from 0.
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].mis_thrust)>(0), "sim/weapons/mis_thrust1");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].mis_thrust)>(1), "sim/weapons/mis_thrust2");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].mis_thrust)>(2), "sim/weapons/mis_thrust3");
// Three durations to go with the three thrust entries, in the same order. Offering them as
// separate names keeps each reference one-dimensional over the weapons.
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].mis_duration)>(0), "sim/weapons/mis_duration1");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].mis_duration)>(1), "sim/weapons/mis_duration2");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].mis_duration)>(2), "sim/weapons/mis_duration3");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].q)>(0), "sim/weapons/q1");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].q)>(1), "sim/weapons/q2");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].q)>(2), "sim/weapons/q3");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].q)>(3), "sim/weapons/q4");
// The six int members of the weapon record. They complete the 87 offset rows, 81 of them seen as
// float.
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].free_flyer)>(), "sim/weapons/free_flyer");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].action_mode)>(), "sim/weapons/action_mode");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].warhead_type)>(), "sim/weapons/warhead_type");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].i)>(), "sim/weapons/i");
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].j)>(), "sim/weapons/j");
// The last row with a field. The tables that follow the offset tables hold computation codes and
// have nothing that could be measured at compile time.
static_assert(vl_scalar_fits<decltype(veh[0].wpn[0].target_index)>(), "sim/weapons/target_index");
// Ties the pointer list to the count of 8 typed into the override_planepath row. The list is
// declared with a fixed length, so a ninth pointer wouldn't compile. A shorter list would leave
// null pointers at its end and still pass this test, since the size stays 8; all eight have to be
// given when the list is edited. The order matters too, as element numbers are what plug-ins use.
static_assert(sizeof(vl_planepath_flags) / sizeof(vl_planepath_flags[0]) == 8);
