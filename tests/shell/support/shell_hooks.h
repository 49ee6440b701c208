// Recording program hooks for the shell tests.
#pragma once
#include <utility>
#include <vector>

#include "shell/hl_shell.h"
#include "graphics/HL_GRAPH.h"

struct shell_hook_log {
	int updates = 0;
	int draw_screen = 1;
	int quit_code = 308;
	std::vector<std::pair<int, int>> keys;
	std::vector<int> menus;
};
extern shell_hook_log hook_log;
