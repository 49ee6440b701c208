// The one UDP socket of the network link, over BSD sockets. Addresses are IPv4 in network
// byte order held in a uint32_t (first dotted number in the first byte in memory).
#pragma once
#include <cstdint>

// What SYS_UdpOpen could not do: its result when negative.
#define SYS_UDP_NO_SOCKET -1   // the socket could not be created
#define SYS_UDP_NO_BUFFER -2   // the buffer sizes or the address reuse could not be set
#define SYS_UDP_NO_BIND   -3   // the address and port could not be bound

// Opens a non-blocking UDP socket with receive and send buffers of buffer_bytes and address
// reuse on, bound to bind_addr (0: every local address) and port (0: any free port).
// Returns the socket handle, or one of the negative codes above.
int SYS_UdpOpen(uint32_t bind_addr, int port, int buffer_bytes);
// The port a socket is bound to; -1 when it cannot be read.
int SYS_UdpLocalPort(int sock);
// Takes one waiting datagram into buf (cap bytes): returns its full length, which is above
// cap when the datagram was longer than buf (only cap bytes are kept), or -1 when none waits
// or the read failed. *from receives the sender's address, *from_port (when given) its port.
int SYS_UdpRecv(int sock, unsigned char* buf, int cap, uint32_t* from, int* from_port = nullptr);
// Sends len bytes to addr:port (port taken modulo 65536); returns the bytes sent or -1.
int SYS_UdpSend(int sock, uint32_t addr, int port, const unsigned char* buf, int len);
// Closes a socket opened by SYS_UdpOpen.
void SYS_UdpClose(int sock);
// This machine's IPv4 addresses from its network interfaces, non-loopback ones first, at
// most max; returns how many were written.
int SYS_LocalAddresses(uint32_t* out, int max);
