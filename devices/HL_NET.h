// The UDP transport of the link with the other simulators and stations: one socket on port
// 49000, a receive ring and forty peer slots. The handlers of the received labels stand above
// it, in net/.
#pragma once

#include <cstdint>
#include <string>

#include "devices/net_struct.h"

void NET_listen();               // processes the datagrams received since the last call
void net_interrupt(long event);  // a socket notice: 1 a datagram can be read
void NET_close();                // closes the network sockets
// Frames, byte-orders and sends one datagram with a four-letter label to peer slot slot.
// The caller's buffer is left as it was.
void NET_send(const char* label, void* data, int bytes, int slot);
// Opens the socket on the first call and resolves the address of every slot in use.
void NET_re_init();

// 1 when peer slot slot is in use and names this machine (one of its addresses or a loopback
// address) and the port the simulator listens on: what it sends would come back to itself.
int NET_slot_is_ourselves(int slot);
// The port the simulator's socket listens on (the one it will bind while not yet open).
int NET_listening_port();

// Resolves peer slot slot's address text into its address and valid flag.
void update_ip_with_str(int slot);
// Address of a dotted text in *out (network order); returns it in host order. All ones when
// the text is not four numbers 0-255.
int ip_str_to_int(int* out, const char* text);
// Dotted text of a network-order address (at least 16 characters of room).
void ip_int_to_str(int address, char* out);

// Tests only: the port the socket binds (0 any free port; -1 back to 49000), the port it
// got, and this machine's own addresses in place of the interfaces' (count 0: interfaces).
void NET_set_test_port(int port);
int NET_bound_port();
void NET_set_own_addresses(const uint32_t* addrs, int count);
// Tests only: closes the socket and forgets the set-up and the rings.
void NET_reset_for_tests();

// Records of the received and sent labels that have no other home.
extern gset_struct net_gset;
extern iset_struct net_iset;
extern soun_struct net_soun;
extern objN_struct net_objN;
extern objL_struct net_objL;
extern obj7_struct arr_obj7[200];
// Empties the table of network-placed objects: no model, at the origin, no smoke.
void NET_clear_objects();
