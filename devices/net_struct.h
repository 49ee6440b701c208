// Network settings and the datagram payload buffers. Fields are added by the modules that fill them.
#pragma once

#include "control/snap_struct.h"

struct inet_struct {
	int unused_;
	int ser_com;                 // serial port of the flight console
	float data_rate;             // data output datagrams per second
	int use_ip[40];              // 1 when that peer slot is in use
	char their_ip_str[40][16];   // peer addresses as typed
	char their_port_str[40][6];  // peer ports as typed
	int auto_set_mp;             // multiplayer addresses set automatically
	int mp_dig[4];               // multiplayer address digits
	int getting_rawjoy, getting_astab, getting_flightcons;  // controls arrive over the network
	int got_ip[40];              // 1 when that peer slot's address is known
	int getting_terrain;         // the terrain plane under the aircraft comes from outside
	int getting_loc_0;           // the user's aircraft's position comes from outside
	int getting_thro;            // throttles come from outside
	int getting_indcons;         // control-surface deflections come from outside
	// ---- added by eng18 ----
	int getting_ff;              // engine fuel flows come from outside
};
struct papt_struct {
	int unused_;
	// ---- added by start20 ----
	char apt_ID[5];  // airport placement ("PAPT", 20 bytes from apt_ID): airport id
	int type_start;  // start kind, 601 the runway
	int lcl_rwy_ram; // runway or ramp index
	int backwards;   // 1: from the runway's other end
};
struct vehN_struct { int unused_; };
struct veh1_struct { int unused_; };
struct vehA_struct { int unused_; };
struct stat_struct { int unused_; };
