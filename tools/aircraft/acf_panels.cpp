// Cockpit panels of the shipped aircraft. Coordinates are slot centres in panel units (the
// 1024 x 768 panel picture, origin lower left); the instrument pictures are 128 units across
// for the flight instruments, 64 for the engine dials and autopilot controls, 32 for switches
// and lamps, 40 x 140 for levers and 120 x 48 for the compass.
#include "tools/aircraft/acf_panels.h"

#include "framework/hl_types.h"

namespace {

int slot = 0;

void put(int kind, float x, float y, float size = 1.0f)
{
	if (slot >= 300) return;
	veh_struct& v = veh[0];
	v.ins_type[slot] = kind;
	v.ins_x[slot] = x;
	v.ins_y[slot] = y;
	v.ins_size[slot] = size;
	slot++;
}

void clear_panel()
{
	veh_struct& v = veh[0];
	for (int s = 0; s < 300; s++) {
		v.ins_type[s] = -1;
		v.ins_size[s] = 1.0f;
		v.ins_x[s] = v.ins_y[s] = 0.0f;
	}
	slot = 0;
}

// A head-up display centred at (cx, cy) over the forward view: combiner, symbology, speed and
// altitude tapes at its sides, heading tape above, deviation needles, readouts at the corners,
// marker lamps and the source annunciator. The centre is the same in every panel picture.
void head_up_display(float cx, float cy, int synthetic_vision)
{
	veh_struct& v = veh[0];
	v.HUD_ctr_x = cx;
	for (int i = 0; i < 9; i++) v.HUD_ctr_y[i] = cy;
	v.HUD_del_x = 130.0f;
	v.HUD_del_y = 115.0f;
	v.has_HOOPS_HUD = synthetic_vision;
	put(553, cx, cy);                // combiner glass
	put(554, cx, cy);                // ladder, heading scale and markers
	put(555, cx - 100, cy, 0.7f);    // airspeed tape
	put(556, cx + 100, cy, 0.7f);    // altitude tape
	put(561, cx - 75, cy, 0.7f);     // airspeed trend, its end mark a gap right of the tape labels
	put(558, cx, cy + 92, 0.7f);     // heading tape
	put(559, cx, cy - 62, 0.8f);     // localizer needle
	put(560, cx + 44, cy, 0.8f);     // glide-slope needle, clear of the altitude drum box
	// The readouts of the lower rows stand inside the frame's lower corners, a row apart.
	put(562, cx - 73, cy - 83);      // ground speed
	put(563, cx - 73, cy - 104);     // Mach
	put(565, cx, cy - 88);           // radio altitude
	put(566, cx + 85, cy - 88);      // vertical speed
	put(564, cx + 85, cy - 104);     // altimeter setting
	put(567, cx - 95, cy + 78);      // wind
	put(568, cx + 95, cy + 76);      // decision height, a row clear below the marker lamps
	// The marker lamps in a strip at the top right, between the ladder's bars and the frame's
	// corner, above the decision height: no scale, tape or readout reaches there, and no rung
	// crosses a lit lamp's letter at any pitch. Drawn whole, as a smaller lamp's M reads as N;
	// neighbours share their frame's side (only one beacon is heard at a time). The source
	// annunciator above the localizer scale's left end, clear of its dots and of its needle.
	for (int i = 0; i < 3; i++) put(569 + i, cx + 71 + 18.0f * i, cy + 97);  // marker lamps
	put(572, cx - 50, cy - 45);      // navigation source
}

// The trainer: the basic six in two rows with the navigation indicators at their right, clock,
// timer, stall lamp, suction gauge and the vacuum and voltage lamps at the left; the radio stack
// (audio panel, GPS, two NAV/COM heads, ADF and DME, transponder and marker lamps) between the
// six and the engine gauges; stormscope beside the engine gauges; switches, key and fuel
// selector along the bottom left and the levers, flaps and trim at the bottom.
void trainer()
{
	const float row1 = 420, row2 = 285, col[4] = {185, 325, 465, 605};
	put(74, col[0], row1);   // airspeed
	put(90, col[1], row1);   // attitude, with its pitch-adjust knob
	put(94, col[2], row1);   // altimeter with its setting window and knob
	put(131, col[3], row1);  // VOR/ILS indicator with glideslope, course knob
	put(101, col[0], row2);  // turn coordinator
	put(109, col[1], row2);  // heading indicator with bug
	put(122, col[2], row2);  // vertical speed
	put(133, col[3], row2);  // ADF
	put(106, col[1], 522);   // compass on the glare shield
	put(340, 60, 440, 0.7f); // clock
	put(343, 60, 358);       // timer
	put(339, 60, 308);       // stall warning
	put(338, 60, 255);       // suction
	put(357, 40, 210);       // low vacuum lamp
	put(358, 80, 210);       // low voltage lamp
	// The radio stack.
	put(212, 765, 478);  // audio panel
	put(232, 765, 405);  // GPS
	put(224, 765, 305);  // NAV/COM 1, flip-flop
	put(226, 765, 215);  // NAV/COM 2, flip-flop
	put(228, 725, 125);  // ADF, flip-flop
	put(238, 815, 125);  // DME following NAV1 or NAV2
	put(241, 750, 45);   // transponder with keypad
	put(213, 840, 45);   // marker lamps
	// Engine and system gauges in two columns, the stormscope below them.
	put(294, 895, 440);          // tachometer
	put(598, 965, 440);          // oil pressure
	put(599, 895, 370);          // oil temperature
	put(538, 965, 370);          // exhaust gas temperature
	put(349, 895, 300);          // fuel, both tanks
	put(585, 965, 300);          // ammeter
	put(352, 895, 230, 0.6f);    // outside air temperature
	put(332, 965, 230, 0.64f);   // stormscope
	// Switches, ignition key and fuel selector.
	const int switches[9] = {29, 30, 31, 33, 1, 387, 388, 456, 3};
	for (int i = 0; i < 9; i++) put(switches[i], 40 + 40.0f * i, 150);
	put(34, 40, 90);   // ignition key
	put(38, 100, 90);  // fuel selector
	// Levers, flaps with indicator, trim.
	put(47, 430, 100);  // throttle
	put(51, 480, 100);  // mixture
	put(53, 530, 100);  // carburettor heat
	put(62, 600, 100);  // flap handle
	put(65, 650, 110);  // flap indicator
	put(66, 900, 110);  // elevator trim wheel
	put(67, 960, 110);  // elevator trim indicator
}

// The airliners: attitude director, airspeed with its maximum-speed needle, drum altimeter,
// HSI, vertical speed and RMI, the radio altimeter and DME displays at their right with the
// per-engine fuel-pressure lamps; one column of N1, EPR, EGT, N2 and fuel flow per engine; at
// the left the chronometer, the cabin pressurisation selectors and gauges, the switches and
// the master lamps with the lamp test; the autopilot panel along the bottom with the radio
// stack (combined head, DME, transponder, audio panel and markers) beside its selectors;
// flaps, gear, speed brake and fuel quantity; a row of glass elements; the flight management
// computer and the pathway display in the windscreen's corners; with up to four engines
// the moving map with its buttons and selectors and the systems display at the right.
void airliner(int engines)
{
	const float row1 = 415, row2 = 303, col[3] = {175, 287, 399}, six = 0.85f;
	put(76, col[0], row1, six);    // airspeed with the maximum-speed needle
	put(92, col[1], row1, six);    // attitude director
	put(98, col[2], row1, six);    // drum altimeter
	put(155, col[0], row2, six);   // RMI
	put(117, col[1], row2, six);   // HSI
	put(126, col[2], row2, six);   // vertical speed with its target knob
	put(25, col[1], row2 - 77);    // course source under the HSI: NAV 1, NAV 2 or the GPS
	put(334, 510, 415, 0.8f);      // radio altimeter
	put(546, 510, 345);            // DME 1 distance
	put(547, 510, 322);            // DME 2 distance
	put(342, 60, 425, 0.7f);       // chronometer
	// Cabin altitude and rate selectors, cabin altimeter and rate gauge.
	put(418, 35, 345, 0.6f);
	put(419, 85, 345, 0.6f);
	put(420, 35, 298, 0.6f);
	put(421, 85, 298, 0.6f);
	put(29, 25, 258);              // battery
	put(30, 60, 258);              // avionics
	put(403, 95, 258);             // flight director mode: double cue
	put(355, 25, 222);             // master caution
	put(138, 62, 222);             // master warning
	put(368, 98, 222);             // lamp test
	// The autopilot-disconnect lamp beside the master lamps: a disconnect shows in words, not
	// only in the caution tone.
	put(356, 134, 222);            // autopilot disconnect
	// The stall lamp beside them: with it the stall warning is fitted, lamp and horn.
	put(339, 172, 222);            // stall warning
	// Engine gauges: a column per engine, narrower as the engines grow in number.
	int n = engines < 1 ? 1 : (engines > 8 ? 8 : engines);
	float size = n <= 4 ? 0.9f : 0.7f, step = 64.0f * size + 4.0f;
	const int gauges[5] = {295, 297, 538, 539, 299};  // N1, EPR, EGT, N2, fuel flow
	// With up to four columns the rows close up a little, so the systems display fits below
	// them at the lower right.
	bool glass = n <= 4;
	float top = glass ? 450.0f : 440.0f, pitch = glass ? 60.0f : 62.0f;
	for (int g = 0; g < 5; g++)
		for (int e = 0; e < n; e++) put(gauges[g], 600 + step * e, top - pitch * g, size);
	// Fuel-pressure lamps, one per engine, in two columns of four.
	for (int e = 0; e < n; e++) put(360, 490 + 40.0f * (e / 4), 290 - 20.0f * (e % 4));
	// Autopilot: engage buttons with their annunciators above, then the selectors with windows
	// near the panel's foot. Between the selectors' tops (58) and the buttons' feet (120) a
	// row of glass elements stands, its tallest whole (see below).
	const int engage[8] = {243, 246, 252, 255, 258, 261, 264, 267};
	const int lamps[8] = {272, 273, 275, 276, 277, 278, 279, 280};
	for (int i = 0; i < 8; i++) {
		put(engage[i], 60 + 70.0f * i, 136);
		put(lamps[i], 60 + 70.0f * i, 184);
	}
	for (int i = 0; i < 4; i++) put(290 + i, 60 + 90.0f * i, 42);  // speed, heading, altitude, vertical speed
	// The radio stack beside the selectors.
	const float radio = 0.7f;
	put(231, 440, 78, radio);  // combined NAV/COM/ADF head
	put(240, 540, 78, radio);  // transponder with its knob
	put(454, 445, 25, radio);  // DME with three modes
	put(211, 560, 30, radio);  // audio panel
	put(214, 560, 10, radio);  // marker lamps
	// Flaps with indicator, gear handle and lights, speed brake, throttles, fuel quantity. Beside
	// the systems display the levers close up and the indicators go above it.
	if (glass) {
		put(48, 635, 90);     // throttles
		put(56, 690, 90);     // speed brake
		put(63, 745, 90);     // flap handle
		put(65, 852, 226);    // flap indicator
		put(486, 905, 250);   // gear handle
		put(487, 905, 205);   // gear lights
		put(350, 975, 232);   // fuel quantity
	} else {
		put(48, 640, 90);
		put(56, 700, 90);
		put(63, 760, 90);
		put(65, 830, 100);
		put(486, 900, 130);
		put(487, 900, 80);
		put(350, 960, 110);
	}
	head_up_display(287, 640, 1);
	// Glass elements between the autopilot selectors and its engage buttons, centred on the
	// row's middle and 6 to 7 units apart, the last clear of the radio head at its right:
	// flaps, gear, speeds and wind, DME 1 and 2, the GPS waypoint. The speeds-and-wind and the
	// waypoint elements at full size, as their fonts are drawn: at 0.85 the wind's dim digits
	// blurred ("19" read "77" under the night light), at 0.9 the waypoint's 5-pixel cells ran
	// together ("1500" read "154").
	const float glass_row = 89;
	put(183, 23, glass_row, 0.6f);  // 34 x 46
	put(184, 70, glass_row);        // 48 x 28
	put(175, 143, glass_row);       // 84 x 56, the row's tallest: 61 to 117
	put(176, 220, glass_row, 0.9f); // 58 x 36
	put(177, 284, glass_row, 0.9f);
	put(178, 351, glass_row);       // 64 x 40, its right edge at 383
	// The flight management computer and the pathway display stand in the lower corners of
	// the windscreen, clear of the head-up display and the posts: the panel below is full.
	put(374, 870, 616);
	put(191, 76, 630, 0.8f);
	// Up to four engine columns leave the right of the panel free: the moving map with its
	// mode, range, HSI-style and bearing-source selectors at its left and its option buttons
	// on the glare shield, the systems display at the lower right. Both are drawn at size 1,
	// where their text and the engine page's numbers are read pixel for pixel: the map's
	// origin moves by whole pixels, so its screen fits its picture at size 1 only. The map
	// style with the small origin move keeps its bezel close about the screen.
	if (!glass) return;
	put(371, 942, 375);
	put(192, 942, 491);
	put(488, 840, 455, 0.8f);
	put(28, 840, 420, 0.8f);
	put(415, 840, 385, 0.8f);
	put(369, 840, 350, 0.8f);
	const float ecam_x = 896, ecam_y = 88;
	put(194, ecam_x, ecam_y);
	// The engine page: each engine's round N1 and EGT gauges over the display's screen, above
	// its page buttons, at the size of the engine columns; they show while the page is selected.
	const float gs = 0.9f, gstep = 60.0f;
	for (int e = 0; e < n; e++) {
		float x = ecam_x + gstep * (e - 0.5f * (n - 1));
		put(198, x, ecam_y + 48, gs);  // N1
		put(205, x, ecam_y - 14, gs);  // EGT
	}
}

// The orbiter: the primary re-entry display at full size at the left, where the simulator sets
// the attitude, heading and Mach elements into the room between its tapes; the eight flight
// instruments (attitude ball, airspeed, drum altimeter, Mach meter, angle of attack, HSI,
// vertical speed and G-meter) in two rows at its right, the horizontal situation display below
// them in the middle and the vertical one at its right, as the re-entry start's notice says; fuel flow per rocket engine and both tanks at the right above the six
// reaction-thruster buttons and the reaction-control switch; compass on the glare shield;
// chronometer and the battery, avionics and drag-chute switches below the primary display;
// throttles, speed brake, gear and trim at the bottom right.
void orbiter(int engines)
{
	// The altimeter, HSI and vertical speed are kinds of their own, not the airliners': each
	// face's numerals are laid out for the one size its panels show it at, and the airliners'
	// faces, laid out for 0.85, lost rows and columns of their glyphs at 0.8. (The altimeter
	// of three drums, as the airliners': the ten-thousands pointer crossed four drums' window.)
	const float row1 = 420, row2 = 310, col[4] = {345, 455, 565, 675}, round = 0.8f;
	put(188, 140, 330);               // primary display: tapes, with its elements between them
	put(79, col[0], row1, round);     // airspeed with its counter
	put(532, col[1], row1, round);    // all-attitude ball
	put(97, col[2], row1, round);     // drum altimeter
	put(86, col[3], row1, round);     // Mach meter
	put(378, col[0], row2, round);    // angle of attack
	put(118, col[1], row2, round);    // HSI
	put(129, col[2], row2, round);    // vertical speed
	put(329, col[3], row2, round);    // G-meter
	put(189, 400, 125, 0.75f);        // horizontal situation
	put(190, 600, 125, 0.75f);        // vertical situation
	put(106, 330, 520);               // compass
	put(342, 220, 95, 0.9f);          // chronometer
	int n = engines < 1 ? 1 : (engines > 2 ? 2 : engines);
	for (int e = 0; e < n; e++) put(299, 775 + 70.0f * e, 430);  // fuel flow
	put(349, 915, 430);       // fuel, both tanks
	// Thrusters: plus above minus, along the longitudinal, lateral and vertical axes.
	for (int a = 0; a < 3; a++) {
		put(380 + 2 * a, 765 + 40.0f * a, 330);
		put(381 + 2 * a, 765 + 40.0f * a, 290);
	}
	put(450, 885, 330);  // reaction-control switch
	put(29, 40, 150);    // battery
	put(30, 80, 150);    // avionics
	put(13, 120, 150);   // drag chute
	put(48, 755, 100);   // throttles
	put(56, 805, 100);   // speed brake
	put(486, 855, 125);  // gear handle
	put(487, 855, 80);   // gear lights
	put(66, 905, 100);   // elevator trim wheel
	put(67, 965, 100);   // elevator trim indicator
	head_up_display(330, 640, 0);
}

bool rocket_powered(const veh_struct& v)
{
	return v.num_engines > 0 && (v.engn_type[0] == 6 || v.engn_type[0] == 7);
}

}  // namespace

void ACFGEN_panel()
{
	const veh_struct& v = veh[0];
	if (v.cockpit_type == 0 && v.num_engines == 1) {
		clear_panel();
		trainer();
	} else if (v.cockpit_type == 1) {
		clear_panel();
		airliner(v.num_engines);
	} else if (rocket_powered(v)) {
		clear_panel();
		orbiter(v.num_engines);
	}
}
