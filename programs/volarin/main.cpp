// Volarin, the flight simulator: its entry point and the hooks the shell calls.
#include <cstdlib>

#include "aircraft/INITPLN.h"
#include "control/EVENT.h"
#include "control/LOGBOOK.h"
#include "control/SIM_MAIN.h"
#include "control/SIM_MENU.h"
#include "devices/HL_NET.h"
#include "framework/io_prf.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GRAPH.h"
#include "graphics/HL_MOVIE.h"
#include "host/VLPHost.h"
#include "plugins/VLPluginGlue.h"
#include "shell/hl_shell.h"

void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }

int handle_prefs(int type, int mode, string path)
{
	return PRF_sim_prefs(type, mode, path);
}

// The simulator's check marks on its menu items.
int APPLICATION_menu_check(int code)
{
	if (code == 616) return env.planet == 0;
	if (code == 617) return env.planet == 1;
	if (code >= 1500 && code <= 1525) return ren.view_type_act == code;
	switch (code) {
	case 1530: return ren.trans_panel != 0;
	case 1531: return flt[0].smoking != 0;
	case 1532: return ren.sunglasses_on != 0;
	case 1533: return ren.night_vision_on != 0;
	case 1534: return mnw.replay_mode != 0;
	case 1535: return ren.show_path > 0;
	case 1539: return ren.view_type_act == 1539;
	case 1806: return mnw.movie_in_prog != 0;  // the only sign on screen that a movie records
	case 1807: return msc.show_hotspots != 0;
	case 1810: return stl.show_text_disp != 0;
	case 1813: return stl.show_checklist != 0;
	case 1815: return msc.ai_flys != 0;
	case 1816: return msc.ai_views != 0;
	default: return -1;
	}
}

int main()
{
	SIM_connect_services();
	VLP_install_host(VLHOST_start, VLHOST_shutdown);
	// End-to-end tests run the simulator on a free port in place of 49000.
	if (const char* port = std::getenv("VOLARIN_TEST_UDP_PORT")) NET_set_test_port(std::atoi(port));
	return SIM_main();
}
