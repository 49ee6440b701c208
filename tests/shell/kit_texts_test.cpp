// The English interface texts and menus shipped in the kit, loaded as each program loads them
// (MACIBM_setupforlang: its menu reader and its language text reader): every file must load
// without an alert and hold the window titles, alert and dialog texts the shell shows.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_menus.h"
#include "shell/hl_shell.h"

namespace {

struct kit_alert {
	std::string lines[4];
};
std::vector<kit_alert> kit_alerts;

void record_alert(int, const std::string lines[4], int type, const char*, int)
{
	kit_alerts.push_back({{lines[0], lines[1], lines[2], lines[3]}});
	if (type == 17) throw kit_alerts.back();
}

struct Shipped {
	int app;
	const char* file;
	std::vector<int> needed;  // texts the shell shows by index
};

// Alert title, dialog title, alert button and dialog cancel are shown by every program; the
// simulator and Craftforge also title their windows from their own tables.
const std::vector<int> kDialogTexts = {600, 601, 602, 606};

std::vector<Shipped> shipped_files()
{
	std::vector<int> sim = {351, 352, 353, 354, 355, 356, 357, 358, 359, 360,
	                        361, 362, 363, 364, 365, 366, 368, 369, 371};
	std::vector<int> craft = {350, 351, 352, 353, 355, 362, 364, 365, 374, 375, 376,
	                          378, 379, 380, 381, 382, 383, 386, 462, 500, 588};
	// The scenery editor's terrain tools, list, fields, tile chooser, mode tabs, overlay buttons
	// and save question.
	std::vector<int> terra = {9,   10,  11,  12,  13,  14,  15,  16,  17,  68,  69,  70,  71,
	                          100, 101, 102, 103, 104, 339, 340, 607, 608, 609, 610, 611};
	std::vector<Shipped> files = {{APP_VOLARIN, "Volarin.txt", sim},
	                              {APP_CRAFTFORGE, "Craftforge.txt", craft},
	                              {APP_TERRAFORGE, "Terraforge.txt", terra},
	                              {APP_PREPDESK, "Prepdesk.txt", {}},
	                              {APP_WINGSHAPER, "Wingshaper.txt", {}}};
	for (Shipped& s : files) s.needed.insert(s.needed.end(), kDialogTexts.begin(), kDialogTexts.end());
	return files;
}

// What the reader lets pass but a translator must not ship: an index given twice (the first
// text is lost) or a record without its text.
std::vector<std::string> editorial_faults(const std::string& path)
{
	std::vector<std::string> faults;
	std::ifstream in(path, std::ios::binary);
	std::string line;
	std::set<long> seen;
	int number = 0;
	while (std::getline(in, line)) {
		if (++number <= 2) continue;
		while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
		size_t a = line.find_first_not_of(" \t");
		if (a == std::string::npos) continue;
		size_t b = line.find_first_of(" \t", a);
		long idx = std::strtol(line.substr(a, b - a).c_str(), nullptr, 10);
		if (idx < 0) break;
		if (!seen.insert(idx).second) faults.push_back("index " + std::to_string(idx) + " given twice");
		if (b == std::string::npos || line.find_first_not_of(" \t", b) == std::string::npos)
			faults.push_back("index " + std::to_string(idx) + " has no text");
	}
	return faults;
}

}  // namespace

TEST(KitTexts, EveryProgramLoadsItsShippedMenusAndTextsAndFindsTheShellTexts)
{
	std::string kit = std::string(VL_SOURCE_DIR) + "/kit/Resources/";
	int saved_app = app_kind, saved_lang = mnw.lang;
	std::string saved_men = men_path, saved_txt = txt_path;
	men_path = kit + "menus:";
	txt_path = kit + "text:";
	ALERT_SetTestHook(record_alert);
	for (const Shipped& s : shipped_files()) {
		SCOPED_TRACE(s.file);
		app_kind = s.app;
		mnw.lang = 0;
		mnw.y_off = 0;
		for (int i = 0; i < STL_TEXT_MAX; i++) stl.text[i].clear();
		kit_alerts.clear();
		try {
			MACIBM_setupforlang(0);
		} catch (const kit_alert&) {
		}
		for (const kit_alert& a : kit_alerts) ADD_FAILURE() << a.lines[0] << " / " << a.lines[3];
		for (int i : s.needed) EXPECT_FALSE(stl.text[i].empty()) << "text " << i << " missing";
		for (const std::string& f : editorial_faults(kit + "text/english/" + s.file)) ADD_FAILURE() << f;
	}
	ALERT_SetTestHook(nullptr);
	inf[0].close();
	inf[0].clear();
	app_kind = saved_app;
	mnw.lang = saved_lang;
	men_path = saved_men;
	txt_path = saved_txt;
}
