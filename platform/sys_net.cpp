// The UDP socket over BSD sockets: non-blocking, large buffers, address reuse.
#include "platform/sys_net.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

int SYS_UdpOpen(uint32_t bind_addr, int port, int buffer_bytes)
{
	int s = socket(AF_INET, SOCK_DGRAM, 0);
	if (s < 0) return SYS_UDP_NO_SOCKET;
	int one = 1;
	if (setsockopt(s, SOL_SOCKET, SO_RCVBUF, &buffer_bytes, sizeof buffer_bytes) != 0 ||
	    setsockopt(s, SOL_SOCKET, SO_SNDBUF, &buffer_bytes, sizeof buffer_bytes) != 0 ||
	    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0) {
		close(s);
		return SYS_UDP_NO_BUFFER;
	}
	sockaddr_in a{};
	a.sin_family = AF_INET;
	a.sin_port = htons((uint16_t)port);
	a.sin_addr.s_addr = bind_addr;
	if (bind(s, (sockaddr*)&a, sizeof a) != 0) {
		close(s);
		return SYS_UDP_NO_BIND;
	}
	// Reads come from the frame loop and must never wait.
	fcntl(s, F_SETFL, fcntl(s, F_GETFL, 0) | O_NONBLOCK);
	return s;
}

int SYS_UdpLocalPort(int sock)
{
	sockaddr_in a{};
	socklen_t n = sizeof a;
	if (getsockname(sock, (sockaddr*)&a, &n) != 0) return -1;
	return ntohs(a.sin_port);
}

int SYS_UdpRecv(int sock, unsigned char* buf, int cap, uint32_t* from, int* from_port)
{
	sockaddr_in a{};
	socklen_t n = sizeof a;
	// MSG_TRUNC makes the call report the datagram's real length, so an oversized one is seen.
	ssize_t got = recvfrom(sock, buf, (size_t)cap, MSG_TRUNC, (sockaddr*)&a, &n);
	*from = got < 0 ? 0 : a.sin_addr.s_addr;
	if (from_port) *from_port = got < 0 ? 0 : ntohs(a.sin_port);
	return got < 0 ? -1 : (int)got;
}

int SYS_UdpSend(int sock, uint32_t addr, int port, const unsigned char* buf, int len)
{
	sockaddr_in a{};
	a.sin_family = AF_INET;
	a.sin_port = htons((uint16_t)(port & 0xFFFF));
	a.sin_addr.s_addr = addr;
	ssize_t sent = sendto(sock, buf, (size_t)len, 0, (sockaddr*)&a, sizeof a);
	return sent < 0 ? -1 : (int)sent;
}

void SYS_UdpClose(int sock)
{
	if (sock >= 0) close(sock);
}

int SYS_LocalAddresses(uint32_t* out, int max)
{
	ifaddrs* list = nullptr;
	if (getifaddrs(&list) != 0) return 0;
	int n = 0;
	// Two passes: interface addresses a peer can reach first, loopback last.
	for (int pass = 0; pass < 2; pass++)
		for (ifaddrs* i = list; i && n < max; i = i->ifa_next) {
			if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
			uint32_t a = ((sockaddr_in*)i->ifa_addr)->sin_addr.s_addr;
			int loop = (ntohl(a) >> 24) == 127;
			if (loop == (pass == 0)) continue;
			out[n++] = a;
		}
	freeifaddrs(list);
	return n;
}
