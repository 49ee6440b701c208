// The parts of the ATC menu that the drawing pass and its tests share.
#pragma once
#include <string>
#include <vector>

// Builds this frame's main-page row texts and states (0 hidden, 1 shown, 2 highlighted); the
// next pick acts on them.
void ATC_menu_layout();
// State and text of main-page row r as last laid out.
int ATC_menu_state(int r);
const std::string& ATC_menu_text(int r);
// The entries of the current list page, database indices in order.
std::vector<int> ATC_menu_entries();
// The label a list entry shows, cut to its column.
std::string ATC_menu_entry_label(int index);
