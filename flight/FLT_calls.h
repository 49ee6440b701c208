// What the flight model asks of the subsystems above it: the flight start, the panel's
// controls, air traffic control and the data output. The simulator fills these in at start-up
// (SIM_connect_subsystems); an empty one is skipped, so the flight model runs on its own in
// tools and tests.
#pragma once
#include <string>

struct flt_upward_calls {
	void (*restart_flight)(int command, int kind);  // starts the user's flight again (as init_flt_0)
	void (*panel_switch)(int kind, int index);      // operates a panel control by instrument kind
	void (*atc_plan)(int p);                        // advances aircraft p's flight-plan phases
	void (*atc_respond)(std::string request);       // the controller answers the pilot's request
	void (*lso_respond)();                          // the landing signal officer's calls
	void (*data_output)();                          // the frame's data output (graph, file, network)
	void (*vessels)();                              // the vessels' motion and deck checks of the frame
};
extern flt_upward_calls flt_calls;
