// The legacy flight and engine instruments of the fixture aircraft: on the trainer a fixed-scale
// airspeed face, the mechanical horizon, the three-needle altimeter, the vertical speed needle,
// the engine tachometer, throttle, mixture and carburettor-heat levers, the flap lever with its
// indicator, the elevator trim with its indicator and the panel dimmer, in the free lower part
// of the trainer's panel; on the airliner the glass horizon with its director, airspeed and Mach
// tapes, the drum altimeter, the vertical speed needle, per engine N1, EPR and fuel flow, four
// throttles with their group strip, the speedbrake and the flap lever.
#pragma once
#include <cstring>

#include "framework/hl_types.h"
#include "tests/panel/support/legacy_fixture.h"

inline const legacy_fixture_slot* LEGACY_FIX_trainer_flight_slots(int* count)
{
	static const legacy_fixture_slot slots[] = {
	    {74, 90, 150, 1},   {90, 240, 150, 1},  {95, 390, 150, 1},  {123, 540, 150, 1},
	    {461, 680, 170, 1}, {66, 760, 150, 1},  {67, 780, 150, 1},  {48, 830, 140, 1},
	    {52, 870, 140, 1},  {54, 910, 140, 1},  {62, 960, 130, 1},  {65, 995, 130, 1},
	    {39, 680, 90, 1},
	};
	*count = (int)(sizeof slots / sizeof slots[0]);
	return slots;
}

inline const legacy_fixture_slot* LEGACY_FIX_flight_airliner_slots(int* count)
{
	static const legacy_fixture_slot slots[] = {
	    {87, 120, 620, 1},  {91, 250, 620, 1},  {88, 370, 620, 1},  {98, 500, 620, 1},
	    {126, 650, 620, 1}, {302, 120, 430, 1}, {302, 220, 430, 1}, {302, 320, 430, 1},
	    {302, 420, 430, 1}, {311, 120, 280, 1}, {311, 220, 280, 1}, {311, 320, 280, 1},
	    {311, 420, 280, 1}, {320, 120, 150, 1}, {320, 220, 150, 1}, {320, 320, 150, 1},
	    {320, 420, 150, 1}, {48, 640, 300, 1},  {48, 680, 300, 1},  {48, 720, 300, 1},
	    {48, 760, 300, 1},  {56, 570, 300, 1},  {63, 860, 300, 1},
	};
	*count = (int)(sizeof slots / sizeof slots[0]);
	return slots;
}

// Puts slots from the first empty slot on.
inline void LEGACY_FIX_add_slots(const legacy_fixture_slot* s, int n)
{
	int at = 0;
	while (at < 200 && veh[0].ins_type[at] >= 0) at++;
	for (int i = 0; i < n && at < 200; i++, at++) {
		veh[0].ins_type[at] = s[i].kind;
		veh[0].ins_x[at] = s[i].x;
		veh[0].ins_y[at] = s[i].y;
		veh[0].ins_size[at] = s[i].size;
	}
}

// The trainer: the fixture's layout with its flight and engine instruments, and the speeds,
// limits, detents and trim limits they read.
inline void LEGACY_FIX_trainer_flight_layout()
{
	LEGACY_FIX_layout();
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_trainer_flight_slots(&n);
	LEGACY_FIX_add_slots(s, n);
	veh_struct& v = veh[0];
	v.Vso_kts = 40, v.Vs_kts = 48, v.Vfe_kts = 85, v.Vno_kts = 129, v.Vne_kts = 163;
	const float rpm = 60.0f / (2.0f * 3.14159265f);
	v.RSC_redline_ENGN = 2700 / rpm, v.RSC_mingreen_ENGN = 2100 / rpm, v.RSC_maxgreen_ENGN = 2700 / rpm;
	v.flap_detents = 3;
	v.flap_dn[0] = 0, v.flap_dn[1] = 10, v.flap_dn[2] = 20, v.flap_dn[3] = 30;
	v.max_trim_elev = 0.3f, v.min_trim_elev = 0.3f, v.elev_trim_speedrat = 1;
}

// The airliner: four jets, its layout alone, the director fitted and the throttles' group strip.
inline void LEGACY_FIX_airliner_layout()
{
	std::memset(&veh[0].ins_type, 0xff, sizeof veh[0].ins_type);
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_flight_airliner_slots(&n);
	LEGACY_FIX_add_slots(s, n);
	veh_struct& v = veh[0];
	v.num_engines = v.num_thrustpoints = 4;
	for (int e = 0; e < 4; e++) v.engn_type[e] = 4, v.SFC[e] = 0.00002f;
	v.thrust_max = 120000, v.face_jet = 1.2f;
	v.Vso_kts = 110, v.Vs_kts = 125, v.Vno_kts = 320, v.Vne_kts = 350, v.Mmo = 0.82f;
	v.has_DC_fd = 1;
	v.sbrk_on_td_EQ = 1;
	v.flap_detents = 4;
	v.flap_dn[0] = 0, v.flap_dn[1] = 5, v.flap_dn[2] = 15, v.flap_dn[3] = 25, v.flap_dn[4] = 40;
	stg.thro_x_ctr = 700;
}
