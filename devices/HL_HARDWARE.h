// The serial flight console: opening and closing its port, the per-frame exchange that drives
// its displays and lamps and turns its bytes into controls, switches, radio and autopilot
// commands.
#pragma once
#include <string>

void close_hardware_out(int how);  // closes the serial flight console
void update_hardware_out();        // sends the serial console's outputs and reads its inputs
void init_hardware_out();          // opens the serial flight console

// Appends one 4-byte entry to the output frame at *n (held within the buffer).
void UTIL_cirrus_build(int* n, unsigned char a, unsigned char b, unsigned char c, unsigned char d);
// Sends the 4-byte windows of the first len output bytes that changed since the last send.
void UTIL_cirrus_send(int len);
// Drains the port (at most one buffer a frame) and decodes every byte with the next as its value.
void UTIL_cirrus_read();
// Decodes one byte pair from the console.
void UTIL_cirrus_bytes(unsigned char addr, unsigned char val);

// The port's state for the equipment window: 1 open; when closed, *why tells the reason.
int HARDWARE_port_state(std::string* why);
// Restarts the calibration ranges (the equipment window's calibration tab opens).
void HARDWARE_restart_calibration();

// Routines of higher levels the console's commands reach; set at start-up. Empty ones are
// skipped.
struct hardware_upward_calls {
	void (*restart_flight)();                           // restarts on the chosen runway
	void (*nav_inc)(int* freq, int step, int part);     // steps a navigation frequency
	void (*com_inc)(int* freq, int step, int part);     // steps a communication frequency
	void (*xpn_inc)(int* code, int step, int digit);    // steps a transponder digit
	void (*update_xpndr)(int manual_press);             // the transponder IDENT press
	void (*update_gps)(int input);                      // the GPS knobs
	void (*set_thro)(int e, float ratio);               // engine e's throttle request
	float (*set_thro_prop)(float x, int e, int dragging);  // engine e's single power lever
	void (*update_dashbool)(int kind, int index);       // operates a panel control by kind
};
extern hardware_upward_calls hw_calls;

// Tests: the output buffers and the byte count of the last write.
const unsigned char* HARDWARE_out_new();
int HARDWARE_last_sent(const unsigned char** bytes);
// Tests: back to the state at program start (port closed, buffers and decoder cleared).
void HARDWARE_reset();
