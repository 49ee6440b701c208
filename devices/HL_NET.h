// The UDP link with the other simulators and stations.
#pragma once

void NET_listen();               // processes the datagrams received since the last call
void net_interrupt(long event);  // a socket notice: 1 a datagram can be read
void NET_close();                // closes the network sockets
// Frames, byte-orders and sends one datagram with a four-letter label to peer slot slot.
void NET_send(const char* label, void* data, int bytes, int slot);
// 1 while network peers fly with this simulator.
int has_multiplayer();
// Opens the sockets of the peer slots in use (again).
void NET_re_init();
// Draws the objects placed over the network, with their smoke.
void plot_OBJ7();
