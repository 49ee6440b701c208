/*
 * Wraps BSD stream sockets in small calls on plain integer handles and turns errno values into the
 * few SYS_TCP codes. Sockets block until SYS_TcpNonBlocking is called, so that call must come
 * before connecting, sending or receiving if those must not wait. Name look-ups do block, so
 * SYS_TcpLookupStart runs them on a detached thread, and SYS_TcpLookupDone asks for the answer
 * through a shared record.
 */
#include "platform/sys_tcp.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

static int tcp_error(int e)
{
	switch (e) {
	case EWOULDBLOCK:
#if EAGAIN != EWOULDBLOCK
	// Compiled only where the two values differ, since equal case labels would not compile.
	case EAGAIN:
#endif
	// A non-blocking connect reports this while the handshake goes on, so it counts as waiting,
	// not failure.
	case EINPROGRESS:
	case EINTR: return SYS_TCP_WOULD_BLOCK;
	case ECONNABORTED: return SYS_TCP_ABORTED;
	case ECONNRESET:
	case EPIPE: return SYS_TCP_RESET;
	case ENOTCONN: return SYS_TCP_NOT_CONNECTED;
	case ETIMEDOUT: return SYS_TCP_TIMED_OUT;
	case ESHUTDOWN: return SYS_TCP_SHUT_DOWN;
	default: return SYS_TCP_OTHER;
	}
}

int SYS_TcpSocket()
{
	int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
	return s < 0 ? -1 : s;
}

int SYS_TcpNoDelay(int sock)
{
	int one = 1;
	return setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) == 0;
}

int SYS_TcpBind(int sock, uint16_t port)
{
	sockaddr_in a{};
	a.sin_family = AF_INET;
	a.sin_addr.s_addr = htonl(INADDR_ANY);
	a.sin_port = htons(port);
	return bind(sock, (sockaddr*)&a, sizeof a) == 0;
}

int SYS_TcpNonBlocking(int sock)
{
	int fl = fcntl(sock, F_GETFL, 0);
	return fl >= 0 && fcntl(sock, F_SETFL, fl | O_NONBLOCK) == 0;
}

int SYS_TcpListen(int sock) { return listen(sock, SOMAXCONN) == 0; }

int SYS_TcpLocalPort(int sock)
{
	sockaddr_in a{};
	socklen_t n = sizeof a;
	if (getsockname(sock, (sockaddr*)&a, &n) != 0) return -1;
	return ntohs(a.sin_port);
}

int SYS_TcpConnect(int sock, uint32_t addr, uint16_t port)
{
	sockaddr_in a{};
	a.sin_family = AF_INET;
	a.sin_addr.s_addr = addr;
	// The port arrives in host order and is swapped here; addr is already in network order and is
	// stored untouched.
	a.sin_port = htons(port);
	if (connect(sock, (sockaddr*)&a, sizeof a) == 0) return SYS_TCP_OK;
	return tcp_error(errno);
}

int SYS_TcpPoll(int sock, int want_write, int* readable, int* writable, int* failed)
{
	pollfd p{};
	p.fd = sock;
	p.events = POLLIN | (want_write ? POLLOUT : 0);
	int n = poll(&p, 1, 0);
	*readable = *writable = *failed = 0;
	if (n < 0) return errno == EINTR ? 0 : -1;
	if (n == 0) return 0;
	*readable = (p.revents & (POLLIN | POLLHUP)) != 0;
	*writable = (p.revents & POLLOUT) != 0;
	int err = 0;
	socklen_t len = sizeof err;
	// POLLERR or POLLNVAL ends the test before getsockopt, whose read of SO_ERROR clears the
	// pending error.
	if ((p.revents & (POLLERR | POLLNVAL)) || (getsockopt(sock, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err))
		*failed = 1;
	return 1;
}

long SYS_TcpRecv(int sock, void* buf, long size, int* err)
{
	ssize_t n = recv(sock, buf, (size_t)size, 0);
	if (n >= 0) return (long)n;
	*err = tcp_error(errno);
	return -1;
}

long SYS_TcpSend(int sock, const void* data, long length, int* err)
{
	// With MSG_NOSIGNAL a closed connection gives EPIPE, which becomes SYS_TCP_RESET. The count
	// may be below length; the caller must send the rest.
	ssize_t n = send(sock, data, (size_t)length, MSG_NOSIGNAL);
	if (n >= 0) return (long)n;
	*err = tcp_error(errno);
	return -1;
}

int SYS_TcpShutdownSend(int sock) { return shutdown(sock, SHUT_WR) == 0; }

void SYS_TcpClose(int sock)
{
	if (sock >= 0) close(sock);
}

uint32_t SYS_TcpDottedAddress(const char* text)
{
	in_addr a{};
	if (!text || inet_pton(AF_INET, text, &a) != 1) return 0;
	return a.s_addr;
}

uint32_t SYS_TcpLookupWait(const char* name)
{
	if (!name || !*name) return 0;
	addrinfo hints{};
	hints.ai_family = AF_INET;
	hints.ai_socktype = SOCK_STREAM;
	addrinfo* res = nullptr;
	if (getaddrinfo(name, nullptr, &hints, &res) != 0 || !res) return 0;
	// The cast holds because the hints ask for AF_INET only; the address is copied before the list
	// is freed.
	uint32_t addr = ((sockaddr_in*)res->ai_addr)->sin_addr.s_addr;
	freeaddrinfo(res);
	return addr;
}

// The worker and the owner share the answer; whichever lets go last frees it.
struct SYS_TcpLookup {
	struct answer {
		std::atomic<int> done{0};
		uint32_t addr = 0;
	};
	std::shared_ptr<answer> a = std::make_shared<answer>();
};

SYS_TcpLookup* SYS_TcpLookupStart(const char* name)
{
	auto* l = new SYS_TcpLookup;
	std::string host = name ? name : "";
	std::shared_ptr<SYS_TcpLookup::answer> a = l->a;
	try {
		// The thread captures its own copies of the record and the name, so it outlives both the
		// caller's text and a freed look-up.
		std::thread([a, host] {
			a->addr = SYS_TcpLookupWait(host.c_str());
			a->done.store(1, std::memory_order_release);
		}).detach();
	} catch (...) {
		a->addr = 0;  // no thread to be had: the name counts as unresolved
		a->done.store(1, std::memory_order_release);
	}
	return l;
}

int SYS_TcpLookupDone(SYS_TcpLookup* lookup, uint32_t* addr)
{
	if (!lookup) {
		*addr = 0;
		return 1;
	}
	// The acquire load pairs with the release store, so addr is complete once done reads 1.
	if (!lookup->a->done.load(std::memory_order_acquire)) return 0;
	*addr = lookup->a->addr;
	return 1;
}

void SYS_TcpLookupFree(SYS_TcpLookup* lookup) { delete lookup; }
