// The program hooks the plug-in tests supply in place of the simulator's: keys and menu
// commands are recorded, preferences are not touched.
#pragma once
#include <vector>

// Keys handed to the key handler, as kind * 1000 + key, in order.
extern std::vector<int> plugin_keys_sent;
// Menu commands handed to the menu handler, in order.
extern std::vector<int> plugin_menus_sent;
