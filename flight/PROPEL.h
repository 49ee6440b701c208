// Engines, jets, rockets, propellers and rotors of the user's aircraft, one force sub-step at a
// time. The force build-up calls these in its engine and propeller stages.
#pragma once

// Engine en's state for this sub-step; burn_fuel 1 lets it take fuel from the tanks.
void init_engine_specs(int en, int burn_fuel);
// Share 0..1 of engine en's generator output that is available to the electrical bus.
float gen_avail(int en);
// Thrust, power and force of jet engine en, added to the propulsive totals.
void do_a_jet(int en);
// Rocket thrust of engine en, N.
float get_rocket_thrust(int en);
// Next induced velocity through a disc of area s (m^2) carrying thrust t (N) at through-flow
// speed vgeo (m/s), from the present one: the momentum value with a one-second lag.
float get_dv_total(float dv_total_now, float t, float s, float vgeo);
// Every propeller, rotor and fan adds its forces and moments to the propulsive totals.
void do_all_props();
// Torque (N m, engine side, after the transmission loss) engine en puts into its shaft turning
// at rsc_prop_side (rad/s, engine side); integrates the engine speed and moves its clutch.
float get_clutch_trq(int en, float rsc_prop_side);
// Blade-element forces of thrust point en: thrust, drag torque, slipstream, coning, swirl.
void do_a_prop(int en);
