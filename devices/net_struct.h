// Network settings and the datagram payload buffers. Fields are added by the modules that fill them.
#pragma once

#include "control/snap_struct.h"

struct inet_struct {
	int unused_;
	int ser_com;                 // serial port of the flight console
	int last_PFC_auto_button_input;  // flight console: presses (hundreds, 1 to 9 then 0) and last autopilot button
	// ---- added by pi68 ----
	int PFC_auto_mode_display;         // flight console: autopilot lamps a plug-in asks for
	int extern_PFC_auto_mode_display;  // 1: a plug-in drives those lamps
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
	// ---- added by net28 ----
	int our_ip_int;              // this machine's address, network byte order
	int con_ip_int[40];          // per index byte: address of the last sender using it
	float con_time[40];          // per index byte: real time of that sender's last datagram
	char str_mess_snd[150];      // chat text being typed for a "MESS" datagram
	int getting_auto_mode, getting_prop, getting_gearbrake;  // take-over flags
	int getting_nav_NC, getting_nav_ADF, getting_nav_DME, getting_nav_GPS;
	int getting_FD, getting_annuns, getting_camera;
	// ---- added by ctl19 ----
	int getting_ptch, getting_roll, getting_hdng;  // that yoke channel arrives over the network
};
struct papt_struct {
	int unused_;
	// ---- added by start20 ----
	char apt_ID[5];  // airport placement ("PAPT", 20 bytes from apt_ID): airport id
	int type_start;  // start kind, 601 the runway
	int lcl_rwy_ram; // runway or ramp index
	int backwards;   // 1: from the runway's other end
};
struct vehN_struct {
	int unused_;
	// ---- added by net28 ----  (wire: 156 bytes, p at 0, path at 4)
	int p;            // the sender's aircraft number
	char path[150];   // aircraft file relative to the program folder, terminated
};
struct veh1_struct {
	int unused_;
	// ---- added by net28 ----  (wire: 40 bytes)
	int p;                   // aircraft number on the receiver
	double lat_lon_ele[3];   // degrees, degrees, metres
	float psi_the_phi[3];    // heading, pitch, roll, degrees
};
struct vehA_struct {
	int unused_;
	// ---- added by net28 ----  (wire: 400 bytes)
	int num_p;                    // aircraft given
	double lat_lon_ele[10][3];    // per aircraft
	double lat_view, lon_view, ele_view;   // camera position
	float psi_the_phi[10][3];     // per aircraft
	float psi_view, the_view, phi_view;    // camera angles
};
struct stat_struct {
	int unused_;
	// ---- added by net28 ----  (wire: 108 bytes)
	unsigned char stat_chr_dat[30];  // status bytes: pause, aircraft count, weather, time
	unsigned char fail_chr_dat[22];  // failure i is bit i % 8 of byte i / 8
	float tops_h_MSL[2], base_h_MSL[2], wind_h_MSL[3];  // cloud and wind layer heights, m
	float m_payloads[5];             // fuel of tanks 0-2, fixed load, jettisonable load, kg
	float cld_buc00_origin_x, cld_buc00_origin_z;  // cloud field origin
};
// ---- added by net28 ----
struct gset_struct {           // "GSET", 8 bytes: one setting
	int index;                 // setting number 0-23
	float change_it_to;        // new value
};
struct iset_struct {           // "ISET", 32 bytes: one peer slot
	int index;                 // peer slot
	char their_ip_str[16];     // dotted address, terminated
	char their_port_str[6];    // decimal port, terminated
	int use_ip;                // slot in use
};
struct soun_struct {           // "SOUN", 500 bytes
	char path[500];            // sound file relative to the program folder, terminated
};
struct objN_struct {           // "OBJN", 504 bytes
	int index;                 // object number 0-199
	char path[500];            // object file relative to the program folder, terminated
};
struct objL_struct {           // "OBJL", 48 bytes
	int index;                 // object number 0-199
	double lat_lon_ele[3];     // degrees, degrees, metres
	float psi_the_phi[3];      // heading, pitch, roll, degrees
	int on_ground;             // non-zero: kept on the terrain
	float smoke_size;          // 0: no smoke
};
struct obj7_struct {           // one network-placed object
	int model_index = -1;      // model built from the object file (0 is a model), -1 for none
	float x, y, z;             // local metres
	float psi, the, phi;       // degrees
	int on_ground;
	float smoke_size;
};
