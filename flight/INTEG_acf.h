// Per-aircraft update of one frame: each aircraft moved by its kind, its sphere position, its
// "SNAP" datagrams, effects and lights, and for the user's aircraft the cockpit audio and ATC.
#pragma once

// Advances aircraft slot p (0 to 9) by one frame; the frame driver calls it from the last slot
// down to 0 while no window is open and the simulation runs.
void PLANE_math_in_flight(int p);
// Motion step of the user's aircraft (p must be 0): two half-period sub-steps of the force
// build-up, each followed by attitude and position integration and the air data.
void update_with_fullsim2(int p);
// Latitude, longitude and elevation of aircraft p from its local position, with the float
// copies; double precision on the planet sphere.
void PLANE_sphere_position(int p);
// The single-precision place the data output and instruments read, from aircraft p's place.
void PLANE_output_place(int p);

// Services of this module built with their own parts.
void update_with_AI(int p);            // computer-flown traffic, p 1 to 9
void update_with_net(int p);           // aircraft driven by network datagrams
void update_with_replay();             // the user's aircraft from the flight record
void update_instruments(float dt);     // instrument values of the user's aircraft, per sub-step
void PLANE_smoke_and_wash(int p);      // exhaust smoke, contrails, wash, JATO smoke, water drop
void PLANE_lights_and_discs(int p);    // strobe, beacon and propeller disc angles
void PLANE_morse_and_chatter();        // navaid identifiers in Morse, radio chatter
void PLANE_alerts_and_tones();         // voice alerts, call-outs, markers, horns, low-rotor tone
void PLANE_stall_warning();            // the stall warning flag, after the sub-steps
void PLANE_gpws_flags();               // the ground-proximity alert flags, after the sub-steps

// The world math of a frame, built with the world update: every frame (clock, sound, joysticks,
// weather, recording, data output), and while flying (radios, failures, crashes, logbook time).
void WORLD_math_all_cases();
void WORLD_math_in_flight();
