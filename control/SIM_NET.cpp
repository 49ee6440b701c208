// Network announcements: one datagram per tick of the 20-per-second flag, in a fixed cycle, so
// the peers learn who is there, the weather and time, and which aircraft fly.
#include "control/SIM_NET.h"

#include <cstdio>
#include <cstring>

#include "devices/HL_NET.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "plugins/VLPluginGlue.h"

// Sends at most one network datagram per tick, so that peers learn of this machine's aircraft,
// weather and state a little at a time. SIM_net_announcements runs every frame but acts only when
// mnw.puff20 is set; it advances frame_TYPE and picks one sender from it. These counters hold the
// place in the cycle and each sender's place in its own rotation between ticks. The STAT and VEHN
// senders move on to the next peer in use, so they may run only when such a peer exists.
static int frame_TYPE, p_index_for_tst, ip_index_for_stat, p_index_for_vehn, ip_index_for_vehn;

void SIM_net_reset_for_tests()
{
	frame_TYPE = p_index_for_tst = ip_index_for_stat = p_index_for_vehn = ip_index_for_vehn = 0;
}

int ret_next_SATE(int slot)
{
	if (slot >= 0 && slot <= 12) return slot + 1;
	if (slot == 13) return 17;
	return 0;
}

// Advances a rotation slot to the next one in use (at least one step).
static int next_slot_in_use(int slot)
{
	// Ends only if a slot among 0 to 13 or 17 is in use; with just one in use, the walk comes
	// round to it again.
	do slot = ret_next_SATE(slot);
	while (!net.use_ip[slot]);
	return slot;
}

// Byte of x scaled to 0-1: x * 255 rounded, held within 0-255.
static unsigned char scaled(float value, float full_scale)
{
	float x = value / full_scale;
	// The limit comes before the cast, which would otherwise wrap: 240 knots on a scale of 200
	// gives 306, held at 255 instead of becoming 50.
	return (unsigned char)intlim(intround(x * 255.0f), 0, 255);
}

static unsigned char centred(float value, float centre, float half_span)
{
	// Maps centre minus half_span to 0 and centre plus half_span to 255; 40 degrees around 15 with
	// a half span of 50 gives 0.75, sent as 191.
	float x = ((value - centre) / half_span + 1.0f) * 0.5f;
	return (unsigned char)intlim(intround(x * 255.0f), 0, 255);
}

void SIM_fill_stat()
{
	stat_struct& s = net_stat;
	// The failure bits below are only ever set, so a repaired item would stay failed without this
	// clearing.
	std::memset(&s, 0, sizeof s);
	unsigned char* c = s.stat_chr_dat;
	c[0] = (unsigned char)mnw.paused;
	c[1] = (unsigned char)stg.numacf;
	c[2] = (unsigned char)atm.weather_seed;
	c[3] = (unsigned char)atm.cld_type[0];
	c[4] = (unsigned char)atm.cld_type[1];
	for (int i = 0; i < 3; i++) {
		// Layer i takes one byte in each group of three: layer 1 fills bytes 6, 9, 12, 15 and 18.
		c[5 + i] = scaled(atm.set_wind_dir_mag[i], 360.0f);
		c[8 + i] = scaled(atm.set_wind_spd_kts[i], 200.0f);
		c[11 + i] = scaled(atm.set_shear_dir[i], 180.0f);
		c[14 + i] = scaled(atm.set_shear_spd_kts[i], 50.0f);
		c[17 + i] = scaled(atm.set_turb_inc[i], 9.0f);
	}
	// One step of this byte is about 339 seconds, so peers get the time only to within minutes.
	c[20] = scaled(mnw.zulu_time, 86400.0f);
	c[21] = scaled((float)mnw.locl_date_jan1, 365.0f);
	c[22] = scaled(atm.vis_rep, max_vis_ter_mtrs[env.planet == 1 ? 1 : 0]);
	c[23] = scaled(atm.rain_set, 1.0f);
	c[24] = scaled(atm.tstm_set, 1.0f);
	c[25] = centred(con.sl_T_cel, 15.0f, 50.0f);
	c[26] = centred(con.sl_P_pas, 101325.0f, 3000.0f);
	c[27] = scaled(atm.wave_height, 20.0f);
	c[28] = scaled((float)atm.wave_dir, 360.0f);
	float mac = veh[0].average_MAC_acf;
	// An aircraft without a mean chord sends the centre value instead of dividing by zero.
	c[29] = centred(mac != 0.0f ? flt[0].cgz_ref_to_default / mac : 0.0f, 0.0f, 1.0f);
	// One bit per failure, lowest bit first: failure 62 is bit 6 of byte 7. Any status other than
	// 6 goes out as not failed.
	for (int i = 0; i < 170; i++)
		if (flt[0].fail_stat[i] == 6) s.fail_chr_dat[i / 8] |= (unsigned char)(1 << (i % 8));
	for (int i = 0; i < 2; i++) {
		s.tops_h_MSL[i] = atm.tops_h_MSL[i];
		s.base_h_MSL[i] = atm.base_h_MSL[i];
	}
	for (int i = 0; i < 3; i++) s.wind_h_MSL[i] = atm.set_wind_alt_mtrs[i];
	for (int i = 0; i < 3; i++) s.m_payloads[i] = flt[0].m_fuel[i];
	s.m_payloads[3] = flt[0].m_fixed;
	s.m_payloads[4] = flt[0].m_jettison;
	s.cld_buc00_origin_x = ren.cld_buc00_origin_x;
	s.cld_buc00_origin_z = ren.cld_buc00_origin_z;
}

static void send_test()
{
	p_index_for_tst = intwrap(p_index_for_tst + 1, 0, 18);
	NET_send("TEST", nullptr, 0, p_index_for_tst);
}

static void send_ping()
{
	if (!g_NET_inited) NET_re_init();
	// Each ping tries the next last number of the address; at three pings in 11 ticks, all 256
	// take about 47 seconds.
	net.mp_dig[3] = intwrap(net.mp_dig[3] + 1, 0, 255);
	// Numbers from the preferences are held to 0-255 so the text fits its field.
	for (int i = 0; i < 3; i++) net.mp_dig[i] = intlim(net.mp_dig[i], 0, 255);
	std::snprintf(net.their_ip_str[21], 16, "%d.%d.%d.%d", net.mp_dig[0], net.mp_dig[1],
	              net.mp_dig[2], net.mp_dig[3]);
	update_ip_with_str(21);
	int their_ip_int = 0;
	ip_str_to_int(&their_ip_int, net.their_ip_str[21]);
	// Our own address uses up its turn without a datagram; the number has already advanced, so the
	// next ping moves on.
	if (their_ip_int == net.our_ip_int) return;
	net.use_ip[21] = 1;
	NET_send("PING", nullptr, 0, 21);
}

static void send_stat()
{
	SIM_fill_stat();
	ip_index_for_stat = next_slot_in_use(ip_index_for_stat);
	// The size is written out as a number, so it must change together with stat_struct.
	NET_send("STAT", &net_stat, 108, ip_index_for_stat);
}

static void send_vehn()
{
	// Never more aircraft than the ten records, whatever a plug-in answers.
	int n = intlim(VLPGetNumberPlanesToHandle(stg.numacf, 0), 0, ACF_MAX);
	p_index_for_vehn++;
	// The peer changes only when the aircraft index wraps, so one peer is told of the aircraft in
	// turn before the next peer is.
	if (p_index_for_vehn >= n) {
		p_index_for_vehn = 0;
		ip_index_for_vehn = next_slot_in_use(ip_index_for_vehn);
	}
	net_vehN.p = p_index_for_vehn;
	string full = veh[p_index_for_vehn].path;
	// Only a loaded aircraft under the program folder has a relative path, and it must fit.
	if (full.size() < app_path.size() || full.compare(0, app_path.size(), app_path) != 0) return;
	string rel = full.substr(app_path.size());
	if (rel.size() >= sizeof net_vehN.path) return;
	std::memset(net_vehN.path, 0, sizeof net_vehN.path);
	std::memcpy(net_vehN.path, rel.c_str(), rel.size());
	NET_send("VEHN", &net_vehN, 156, ip_index_for_vehn);
}

void SIM_net_announcements()
{
	int want_TEST = 1, want_PING = net.auto_set_mp, want_STAT = 0;
	for (int s = 0; s <= 13; s++)
		if (net.use_ip[s]) want_STAT = 1;
	if (net.use_ip[17]) want_STAT = 1;
	int want_VEHN = want_STAT;
	if (!mnw.puff20) return;
	frame_TYPE = intwrap(frame_TYPE + 1, 0, 10);
	int do_TEST = 0, do_PING = 0, do_STAT = 0, do_VEHN = 0;
	// Ticks 1 and 5 are odd and must be taken before the parity test, which leaves 3, 7 and 9 for
	// PING and the even ticks from 2 to 10 for VEHN. An unwanted kind leaves its tick empty.
	if (frame_TYPE == 0 || frame_TYPE == 5) do_STAT = want_STAT;
	else if (frame_TYPE == 1) do_TEST = want_TEST;
	else if (frame_TYPE % 2 == 1) do_PING = want_PING;
	else do_VEHN = want_VEHN;
	if (do_TEST) send_test();
	else if (do_PING) send_ping();
	else if (do_STAT) send_stat();
	else if (do_VEHN) send_vehn();
}
