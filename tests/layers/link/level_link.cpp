// One level of the source folders, linked in whole with the levels below it and nothing above
// (the weak stand-ins of subsystems still to come excepted): this executable only builds when
// no call of the level reaches up. The program's own hooks are supplied here, as every
// program supplies them; weak, because the simulator's control level defines some itself.
#include <gtest/gtest.h>

#include <string>

#include "shell/hl_shell.h"

#define WEAK __attribute__((weak))

WEAK void APPLICATION_update() {}
WEAK void APPLICATION_handlekey(int, int) {}
WEAK void APPLICATION_handlemenu(int) {}
WEAK int handle_prefs(int, int, std::string) { return 0; }
WEAK int APPLICATION_menu_check(int) { return 0; }

TEST(LevelLink, LinksWithTheLevelsBelowOnly)
{
	// The services from above stay empty: no program filled them in.
	EXPECT_EQ(shell_svc.sound_init, nullptr);
	EXPECT_EQ(shell_svc.net_listen, nullptr);
}
