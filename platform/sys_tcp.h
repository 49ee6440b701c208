// Stream sockets over BSD sockets for the download client: non-blocking TCP with polls that
// never wait, and host-name look-ups run on a worker thread so a frame never waits for a
// name server. Addresses are IPv4 in network byte order, as in sys_net.h.
#pragma once
#include <cstdint>

// Why a socket call failed, in the terms the client above tells apart.
enum SYS_TcpError {
	SYS_TCP_OK = 0,
	SYS_TCP_WOULD_BLOCK,    // nothing can move now; try again later
	SYS_TCP_ABORTED,        // the connection was aborted on this side
	SYS_TCP_RESET,          // the peer reset the connection (or it is gone)
	SYS_TCP_NOT_CONNECTED,  // the socket is not connected
	SYS_TCP_TIMED_OUT,      // the connection timed out
	SYS_TCP_SHUT_DOWN,      // the sending side was shut down already
	SYS_TCP_OTHER           // any other failure
};

// Creates a TCP stream socket: its handle, or -1.
int SYS_TcpSocket();
// Switches the Nagle delay off: 1 on success.
int SYS_TcpNoDelay(int sock);
// Binds to every local address at `port` (0: any free port): 1 on success.
int SYS_TcpBind(int sock, uint16_t port);
// Makes the socket non-blocking: 1 on success.
int SYS_TcpNonBlocking(int sock);
// Listens with the largest backlog the system allows: 1 on success.
int SYS_TcpListen(int sock);
// The port the socket is bound to, or -1.
int SYS_TcpLocalPort(int sock);
// Starts connecting to addr:port: SYS_TCP_OK when connected at once, SYS_TCP_WOULD_BLOCK while
// the connection is under way, another code when it failed.
int SYS_TcpConnect(int sock, uint32_t addr, uint16_t port);
// Polls without waiting. Returns -1 when the poll failed, 0 when the socket reports nothing,
// 1 when it reports something: then *readable, *writable and *failed (a pending socket error)
// say what. `want_write` asks for writability as well as readability.
int SYS_TcpPoll(int sock, int want_write, int* readable, int* writable, int* failed);
// Reads up to `size` bytes: their number (> 0), 0 when the peer closed its sending side, -1 with
// *err set otherwise (SYS_TCP_WOULD_BLOCK when nothing is there).
long SYS_TcpRecv(int sock, void* buf, long size, int* err);
// Sends up to `length` bytes: their number (>= 0), -1 with *err set. Never raises a signal on a
// closed connection.
long SYS_TcpSend(int sock, const void* data, long length, int* err);
// Shuts the sending side down: 1 on success.
int SYS_TcpShutdownSend(int sock);
// Closes the socket.
void SYS_TcpClose(int sock);

// A dotted-decimal IPv4 text read as an address; 0 when it is not one.
uint32_t SYS_TcpDottedAddress(const char* text);
// Looks a host name up and waits for the answer (first IPv4 address); 0 when it fails.
uint32_t SYS_TcpLookupWait(const char* name);

// A look-up running on its own thread.
struct SYS_TcpLookup;
// Starts looking `name` up; never waits.
SYS_TcpLookup* SYS_TcpLookupStart(const char* name);
// 1 when the look-up has finished (*addr the address, 0 when the name did not resolve), else 0.
int SYS_TcpLookupDone(SYS_TcpLookup* lookup, uint32_t* addr);
// Lets go of a look-up, finished or not (a running one ends on its own later).
void SYS_TcpLookupFree(SYS_TcpLookup* lookup);
