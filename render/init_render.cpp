// The rendering set-up steps and the defaults of start-up.
#include "render/hl_world_render.h"

#include <cstring>

#include "devices/HL_SOUND.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"
#include "render/hl_terrain.h"
#include "render/sky_colors.h"
#include "render/stars.h"
#include "render/tex_set.h"
#include "shell/hl_shell.h"

// Sets the start-up defaults, keeps the view options in range, loads the radio chatter and passes
// each set-up mode to its routine. In mode 0 the order matters: the defaults are written first,
// the optional preferences call may then replace them, and the range check comes after it so that
// whatever it left in ren is held too. Modes 1 to 4 make a single call each.
void REN_hold_options()
{
	if (!(ren.FOV >= 1.0f)) ren.FOV = ren.FOV < 1.0f ? 1.0f : 45.0f;  // NaN back to the default
	if (ren.FOV > 179.0f) ren.FOV = 179.0f;
	ren.elum_renders = intlim(ren.elum_renders, 0, 9);
	if (!(ren.zoom_req >= 1.0f)) ren.zoom_req = 1.0f;
	if (ren.zoom_req > 5000.0f) ren.zoom_req = 5000.0f;
	if (!(ren.zoom_act >= 1.0f)) ren.zoom_act = 1.0f;
	if (ren.zoom_act > 5000.0f) ren.zoom_act = 5000.0f;
	ren.aglevel = intlim(ren.aglevel, 0, 5);
	ren.agdist = intlim(ren.agdist, 0, 20);
}

static void other_defaults()
{
	mnw.search_type = 1;
	mnw.prd_max = 0.08f;
	mnw.rt_rat_FM = mnw.rt_rat_UI = 1.0f;
	atm.vis_frmult = 1.0f;
	for (int i = 0; i < 3; i++) {
		mnw.joy_null_rat[i] = 0.0f;
		mnw.joy_power_rat[i] = 1.0f;
	}
	// Each range starts inverted, low end above high end, so an ordinary first value lies below
	// the one and above the other.
	for (int i = 0; i < 24; i++) {
		mnw.lo_raw_dat[i] = 9.9e9f;
		mnw.hi_raw_dat[i] = -9.9e9f;
	}
	mnw.movie_dx = 320;
	mnw.movie_dy = 240;
	mnw.movie_framerate = 20.0f;
	stl.movie_entered_name = "untitled";
	stl.movie_entered_path = "untitled";
}

static void ren_defaults()
{
	const float deg45 = 45.0f * (float)M_PI / 180.0f;
	ren.FOV = 45.0f;
	ren.plan_zoom = 7.0f;
	ren.sel_cld_num_rat = 1.0f;
	ren.sel_cld_rad_rat = 1.0f;
	ren.sel_plot_shadows = 1;
	ren.zoom_req = ren.zoom_act = 1.0f;
	ren.circ_dist = 4.0f;
	ren.circ_psi_rad = ren.circ_the_rad = deg45;
	ren.aglevel = 2;
	ren.agdist = 6;
}

static void net_defaults()
{
	net.data_rate = 20.0f;
	for (int i = 0; i < 40; i++) {
		// A slot's address starts empty: the user types the peer's, and until then nothing is
		// sent from the slot.
		net.their_ip_str[i][0] = 0;
		// All 40 slots get this port first; slot 20 is given its own afterwards, so that line has
		// to stay behind the loop.
		strcpy(net.their_port_str[i], "49000");
		net.con_time[i] = -9999.0f;
	}
	// The data receiver is a program of the user's, often on this machine, where 49000 is the
	// simulator's own port: its row starts on the port after it.
	strcpy(net.their_port_str[20], "49001");
}

// With a null prefs, mode 0 skips the call and keeps the defaults.
ren_program_calls ren_calls = {nullptr, nullptr};
chatter_fill_fn chatter_fill = SOUND_fill_buffer;

// Gives each of the sounds 71 to 120 a file drawn at random from the folder, so files can repeat.
// On failure it alerts and returns: sounds already filled stay filled, and mode 0 carries on.
void init_radio_chatter()
{
	wrk_path = wav_path + "radio chatter:";
	int n = opensave_getitems(15);
	if (n <= 0) {
		__MACIBM_alert(0, "Could not find ATC chatter files!", "I am searching ", wrk_path, "", 17, "3_init", 296);
		return;
	}
	for (int s = 71; s <= 120; s++) {
		int entry = -1;
		for (int draw = 0; draw < 102 && entry < 0; draw++) {
			// Scales the draw to an index: with n = 10, a draw of 16384 gives 163840 / 32768 = 5,
			// and 32767 gives 9, still below n.
			int e = (int)((long)SYS_rand() * n / 32768);
			if (g_file_type[e] != 1) entry = e;
		}
		if (entry < 0) {
			__MACIBM_alert(0, "Could not find WAV files for radio chatter in the following path:", wav_path,
			               "Be sure there are WAV files here for ATC chatter!",
			               "They can be called anything you like, and may be any number of them.", 17, "3_init", 308);
			return;
		}
		chatter_fill(s, "radio chatter:", g_file[entry]);
	}
}

void init_world_rendering(int mode)
{
	if (mode == 0) {
		other_defaults();
		ren_defaults();
		net_defaults();
		init_radio_chatter();
		if (ren_calls.prefs) ren_calls.prefs(1, 6, gen_path);
		REN_hold_options();
		init_tex_specs();
	}
	if (mode == 1) init_star_lists();
	if (mode == 2) init_world_textures();
	if (mode == 3) init_sky_colors();
	if (mode == 4) init_region_textures();
}
