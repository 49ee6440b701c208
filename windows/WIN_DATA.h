// The data and network window (window 3): which data groups go to the network, the data file,
// the graph and the screen; the graph of the recorded values; and the two network pages of peer
// addresses, ports and roles with who was last heard from.
#pragma once
#include <string>

// Draws and runs window 3 for one frame: its tabs and the page of the selected tab.
void manage_dat();

// The graph page's area (set each frame) and its view, kept for the run.
struct dat_graph_state {
	float x_lo, x_hi, y_lo, y_hi, y_c;  // graph area and its vertical centre
	float d_t;                          // width of the time window, seconds
	float left_time;                    // graph time at the left edge
	float rel_time;                     // cursor time from the left edge, 0 to d_t
	float last_time;                    // clock at the previous hover frame
	int last_time_set;                  // last_time holds a reading
	float zoom;                         // vertical magnification, 1 to 999
	int show[5][8];                     // curve j of graph slot k is drawn
};
extern dat_graph_state DATA_graph;
// The clock of the graph's hover scrolling in seconds: time_sec unless a test sets another.
extern float (*DATA_clock)();
// Puts the graph view back to its start: 5 s wide, zoom 1, every curve shown.
void DATA_graph_reset();

// Where data group g's check boxes start on the table page (column x, height y); 0 for no group.
int DATA_group_place(int g, float* x, float* y);
// When more than limit of the 200 flags are set, clears the lowest-numbered set one; 1 if it did.
int DATA_hold_limit(int* flags, int limit);
// Earliest and latest time of the graph samples holding a value (9.9e9 and 0 when none), and
// each graph slot's scale: its largest absolute value, at least 1.
void DATA_graph_extent(float* t_min, float* t_max, float scale[5]);
// The ring sample whose time and its successor's bracket graph time t, the newest such in ring
// order from the oldest sample (after cntr); -1 when none.
int DATA_cursor_sample(float t);
// Peer slot slot's check box was clicked: clears the roles that this slot's role excludes.
void DATA_role_exclusion(int slot);
// A typed peer address (16 characters): every character that is not a digit, a full stop or the
// end becomes a full stop, and the last character ends the text.
void DATA_clean_address(char* text);
// A typed peer port (6 characters): keeps its digits only, in order.
void DATA_clean_port(char* text);
// The reception line of peer slot slot (0 to 20) at this real time; 0 when that peer was never
// heard or not within the last 30 s.
int DATA_reception_line(int slot, std::string* line);
// The notice beside peer slot slot's row when the row, in use, names this machine and the
// simulator's own port; 0 for any other row.
int DATA_own_port_line(int slot, std::string* line);
