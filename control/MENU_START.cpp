// The menu commands that place the flight: forwarding of special starts to other stations,
// airport and navaid starts, the airport window, special and random starts, and the switches
// between the Earth and Mars.
#include <cstdio>
#include <cstring>

#include "control/EVENT.h"
#include "control/SIM_MENU.h"
#include "devices/HL_NET.h"
#include "net/HL_NET_LINK.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"

// Families of airport start codes: first and last code, start kind and menu base.
struct start_family {
	// Each family spans 90,000 codes, 300 local airports with 300 places each. base_menu must stay
	// first / 300 (96000 / 300 = 320), since MENU_airport_start subtracts it to get the local
	// airport index from 0.
	int first, last, kind, base_menu;
};
static const start_family families[4] = {{6000, 95999, 600, 20},
                                         {96000, 185999, 601, 320},
                                         {186000, 275999, 602, 620},
                                         {276000, 365999, 603, 920}};

// This set differs from the one in starts_special: 4806 is sent on but starts no flight in
// MENU_start_commands, while 4206 and 4207 start one there and are not sent. A new special code
// may need adding to both.
static int forwarded(int item)
{
	return (item >= 4200 && item <= 4205) || (item >= 4500 && item <= 4503) ||
	       (item >= 4800 && item <= 4810);
}

static int starts_special(int item)
{
	return (item >= 4200 && item <= 4207) || (item >= 4500 && item <= 4503) ||
	       (item >= 4800 && item <= 4805) || (item >= 4807 && item <= 4810);
}

void MENU_forward_special(int item)
{
	if (!forwarded(item)) return;
	char men_string[500];
	memset(men_string, 0, sizeof men_string);
	snprintf(men_string, sizeof men_string, "%d", item);
	static const int slots[6] = {17, 9, 10, 11, 12, 13};
	// The code travels as decimal digits, and the length passed leaves out the closing zero byte.
	for (int s : slots)
		if (net.use_ip[s]) menu_calls.net_send("MENU", men_string, (int)strlen(men_string), s);
}

// A start code naming a place outside the loaded lists (a stale menu, or a "MENU" datagram
// from a station with another region) is dropped with a log line: it must not end the run.
static void drop_code(int item, const char* why)
{
	xer << "Dropped menu command " << item << ": " << why << "\n";
	// Flushed at once, so the line is in the log even if the run ends abruptly afterwards.
	xer.flush();
}

// Splits a code into family, airport and place. Code 96605 lies in the second family: 96605 / 300
// = 322, less 320 is local airport 2, and the remainder 5 means runway 2, backwards. A code
// outside the four families does nothing and leaves no log line.
void MENU_airport_start(int item)
{
	for (const start_family& f : families) {
		if (item < f.first || item > f.last) continue;
		int item300 = item / 300;
		int apt_sel = item300 - f.base_menu;
		int p = item - 300 * item300;
		int ramp = f.kind == 600;
		// A ramp code counts ramps one by one and keeps the current msc.backwards. A runway code
		// uses two numbers for each runway, the odd one for the backwards start.
		int rwy_ram = ramp ? p : p / 2;
		int backwards = ramp ? msc.backwards : (p % 2 == 1);
		// Each check guards the index used next, so their order matters. apt_lcl_max is the last
		// index in use, not a count, hence the > here against >= for the vector sizes.
		if (apt_sel < 0 || apt_sel > apt_lcl_max) return drop_code(item, "apt sel out of local range!");
		if (apt_sel > 299) return drop_code(item, "apt sel out of item range!");
		int wrl = apt_lcl_to_wrl[apt_sel];
		if (wrl < 0 || wrl >= (int)vec_apt.size()) return drop_code(item, "loc_apt_wrl out of range!");
		int count = ramp ? (int)vec_apt[wrl].sta.size() : (int)vec_apt[wrl].rwy.size();
		if (rwy_ram < 0 || rwy_ram >= count) return drop_code(item, "lcl_rwy_ram out of range!");
		// Stored only once every check has passed: a dropped code leaves the chosen airport and
		// runway as they were.
		msc.loc_apt_wrl = wrl;
		msc.lcl_rwy_ram = rwy_ram;
		msc.backwards = backwards;
		menu_calls.init_flt_0(608, f.kind);
		return;
	}
}

void MENU_navaid_start(int item)
{
	if (item < 3600 || item > 4199) return;
	int vor = item < 3900;
	// Codes 3600 to 3899 index the VOR list and 3900 to 4199 the NDB list, so 3905 is NDB 5.
	int k = vor ? item - 3600 : item - 3900;
	if (k > (vor ? vor_lcl_max : ndb_lcl_max)) return drop_code(item, "navaid out of local range!");
	int wrl = vor ? vor_lcl_to_wrl[k] : ndb_lcl_to_wrl[k];
	if (wrl < 0 || wrl >= (int)vec_nav.size()) return drop_code(item, "nav_wrl out of range!");
	nav_wrl = wrl;
	const vec_nav_struct& n = vec_nav[nav_wrl];
	// The custom start must be filled in before init_flt_0(1200, 0) is called: over the navaid,
	// 1000 above its height, heading 0.
	stg.cus_lat = n.lat;
	stg.cus_lon = n.lon;
	stg.cus_alt = n.h + 1000.0f;
	stg.cus_psi = 0.0f;
	stg.cus_v = 1.5f * veh[0].V_ref_ms;
	menu_calls.init_flt_0(1200, 0);
}

// Scales a draw so that 32767 gives 1.0.
static float unit_draw() { return (float)menu_calls.draw() / 32767.0f; }

void MENU_start_commands(int item)
{
	// The airport window opens once its procedure is built.
	if (item == 608 && EVENT_window_proc[2]) menu_calls.startwind(2, "from APPLICATION_handlemenu");
	if (starts_special(item)) menu_calls.init_flt_0(item, 0);
	if (item == 614) {
		// Drawn in separate initialisers, which run left to right, so the same sequence of draws
		// gives the same start. With r1 = 0.5 and r3 = 0.5 the latitude is env.lat_sou + 1 and the
		// altitude 3000.
		float r1 = unit_draw(), r2 = unit_draw(), r3 = unit_draw(), r4 = unit_draw();
		stg.cus_lat = env.lat_sou + 2.0f * r1;
		stg.cus_lon = env.lon_wes + 3.0f * r2;
		stg.cus_alt = 2000.0f + 2000.0f * r3;
		stg.cus_psi = 360.0f * r4;
		stg.cus_v = 1.5f * veh[0].V_ref_ms;
		menu_calls.init_flt_0(1200, 0);
	}
}

// ---------------------------------------------------------------- planets

static void notice(const char* l1, const char* l2, const char* l3, const char* l4)
{
	__MACIBM_alert(0, l1, l2, l3, l4, 16, "MENUS", __LINE__);
}

// An external view, cockpit or station of another simulator switches without a notice.
static int serves_a_master() { return net.use_ip[14] || net.use_ip[15] || net.use_ip[16]; }

static void to_earth()
{
	if (env.planet == 0) {
		notice("You are already flying on Earth!", "I cannot switch to Earth since you are already here!", "", "");
		return;
	}
	if (!serves_a_master())
		notice("I shall now return you to flying in the standard Earth atmosphere and gravity.",
		       "You should switch to an Earth plane for flight on Earth, since the excessive lift and thrust needed on Mars could tear any Mars plane apart in Earth's thick atmosphere!",
		       "You can still TRY flying a Mars plane back here on Earth, but expect the ride to be really 'iffy' below 80,000 feet in the thick air and high gravity!",
		       "Remember, you are moving to air that is almost 100 times denser, and gravity almost 3 times higher than back on Mars!");
	// The airport id, planet values and navigation data are all switched before the flight is
	// started with them.
	C_to_C("KSBD", msc.apt_id_str);
	menu_calls.set_planet_specs(0);
	menu_calls.read_planet_nav();
	menu_calls.init_flt_0(608, 601);
	// Set last, so it overrides any visibility the flight start leaves; Earth gets half its
	// maximum, Mars the whole.
	atm.vis_rep = 0.5f * max_vis_ter_mtrs[0];
}

static void to_mars()
{
	if (env.planet == 1) {
		notice("You are already flying on Mars!", "I cannot switch to Mars since you are already here!", "", "");
		return;
	}
	if (!serves_a_master())
		notice("I shall now switch to the Martian standard atmosphere, temperature, density, pressure, and gravity profiles, accurate from the surface up to orbit.",
		       "This data is accurate and obtained from NASA probes, and will give air density that is just over ONE PERCENT that of Earth's, and gravity that is just over ONE THIRD Earth's!!!",
		       "Terrain elevations are only available for part of Mars for now; elevation data for the whole planet, from the public laser altimeter survey, will follow.",
		       "NO EARTH PLANE HAS MUCH OF A CHANCE OF FLYING IN THIS THIN AIR, SO SWITCH TO A PLANE BUILT FOR MARS IN CRAFTFORGE and select a LONG runway! Get ready to fly in some really thin air!");
	C_to_C("MAR1", msc.apt_id_str);
	menu_calls.set_planet_specs(1);
	menu_calls.read_planet_nav();
	menu_calls.init_flt_0(608, 601);
	// The weather is cleared after the flight start, so no cloud, rain or storm setting from it
	// remains.
	atm.cld_type[0] = atm.cld_type[1] = 0;
	atm.vis_rep = max_vis_ter_mtrs[1];
	atm.rain_set = 0.0f;
	atm.tstm_set = 0.0f;
	atm.use_wxd = 0;
	// Other aircraft are dropped by cutting the count to one, except in multiplayer, where the
	// count is kept.
	if (!has_multiplayer()) stg.numacf = 1;
}

void MENU_planets(int item)
{
	if (item == 616) to_earth();
	if (item == 617) to_mars();
}
