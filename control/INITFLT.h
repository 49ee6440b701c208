// Flight start of the user's aircraft: the one place where a flight begins (start-up, menus,
// map, network, region reload, end of a flight, plug-ins), and the start airport of a
// navigation database load.
#pragma once

// Starts the user's flight. command 608: at airport msc.loc_apt_wrl with kind 600 (ramp start
// location msc.lcl_rwy_ram), 601 (runway), 602 (3 nm final) or 603 (10 nm final); 1200: at the
// custom point of stg; 4200 to 4810: the special starts (kind 0).
void init_flt_0(int command, int kind);

// Steps of init_flt_0, public for the tests.
// Placement at the chosen airport (command 608); kind may fall back to 601.
void INITFLT_place_at_airport(int* kind);
// Placement at the custom point of stg (command 1200).
void INITFLT_place_at_custom_point();
// Ground height, derived position, velocity, lines and winch point of every start.
void INITFLT_common_tail();
// Attitude quaternion of flt[0] from its phi, the, psi.
void INITFLT_quaternion_from_angles();

// Services of other modules the start calls (their owners fill them).
// Starts the logbook entry of the new flight (the logbook).
void logbook_entry();
// Restarts the data output: graph buffers and the "Data.out" header (the data-output window).
void set_dataoutput_params();
