// Craftforge's landing gear window: six leg columns with the gear-wide settings and the skid
// preset (first tab), ten gear doors with their outline editor (second tab), drawn on veh[0]
// with the plain widgets. Main thread only.
#pragma once

// Draws window win's contents when it is the landing gear window; 1 when it was.
int CF_gear_window(int win);
// The last existing leg: the highest gear part (67 to 72) that is present, 67 when none is.
int CF_gear_last_leg();
// The skid preset: legs 0 to 3 skids, 4 and 5 none; fairings 0 and 1 on as skid tubes of 8
// stations by 10 points along the length between the gear nodes of legs 0 and 2.
void CF_skid_preset();
// The door corner being dragged (-9 none) and its door (-9 none).
extern int c_sel, b_sel;
