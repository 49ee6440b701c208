// Interface texts record: every text the interface shows that is not built into the programs.
#pragma once
#include <string>
#include <vector>

#include "framework/mnw_struct.h"

#define STL_TEXT_MAX 1200
#define LANDUSE_TEX_MAX 49

struct stl_struct {
	std::string win_name;
	std::string menu_name[MENU_MAX];
	// The item names of each menu by item, read and set through hl_menus.h. A menu's list
	// holds names only up to its last named item, so the table costs nothing until the menus
	// are read.
	std::vector<std::string> item_name[MENU_MAX];
	std::string text[STL_TEXT_MAX];
	std::string help_message;
	std::string verbal_string;
	float verbal_timeout;
	char has_text_disp;
	char show_text_disp;
	std::string buff_text_disp;
	char has_checklist;
	char show_checklist;
	std::string buff_checklist[200];
	std::string tex_path[LANDUSE_TEX_MAX];
	std::string custom_scene_path;
	std::string movie_entered_name, movie_entered_path;
	std::string movie_actual_path;
	std::string nav_name[6];
};
