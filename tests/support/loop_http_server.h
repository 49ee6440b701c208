// A one-shot HTTP server on loopback for the download tests: it takes one connection,
// records the request and answers with set pieces, pausing between them so the client reads
// them separately; then it closes, waits for the client to close, or holds the connection
// open and silent until the server is destroyed (a stalled server).
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vl_test {

// Binds a TCP socket to a free loopback port and returns the port.
inline unsigned short bind_loopback(int fd)
{
	sockaddr_in a{};
	a.sin_family = AF_INET;
	a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	bind(fd, (sockaddr*)&a, sizeof a);
	socklen_t n = sizeof a;
	getsockname(fd, (sockaddr*)&a, &n);
	return ntohs(a.sin_port);
}

// Accepts one connection, records the request (header and announced body), then sends each
// piece gap_ms apart and ends as asked.
class LoopServer {
public:
	enum class End { close, client_close, hold };
	explicit LoopServer(std::vector<std::string> pieces, bool close_after = true)
	    : LoopServer(std::move(pieces), close_after ? End::close : End::client_close)
	{
	}
	LoopServer(std::vector<std::string> pieces, End end, int gap_ms = 15)
	{
		fd_ = socket(AF_INET, SOCK_STREAM, 0);
		port = bind_loopback(fd_);
		listen(fd_, 1);
		th_ = std::thread([this, pieces, end, gap_ms] { serve(pieces, end, gap_ms); });
	}
	~LoopServer()
	{
		stop_ = true;
		shutdown(fd_, SHUT_RDWR);
		join_once();
		close(fd_);
	}
	// What the client sent, once the server has finished.
	std::string request()
	{
		join_once();
		return request_;
	}
	unsigned short port = 0;

private:
	void serve(std::vector<std::string> pieces, End end, int gap_ms)
	{
		int c = accept(fd_, nullptr, nullptr);
		if (c < 0) return;
		char buf[4096];
		while (request_.find("\r\n\r\n") == std::string::npos || !body_in()) {
			ssize_t got = recv(c, buf, sizeof buf, 0);
			if (got <= 0) break;
			request_.append(buf, (size_t)got);
		}
		for (const auto& p : pieces) {
			if (stop_) break;
			send(c, p.data(), p.size(), MSG_NOSIGNAL);
			std::this_thread::sleep_for(std::chrono::milliseconds(gap_ms));
		}
		if (end == End::client_close)
			while (!stop_ && recv(c, buf, sizeof buf, MSG_DONTWAIT) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
		if (end == End::hold)
			while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
		close(c);
	}
	bool body_in() const
	{
		size_t h = request_.find("\r\n\r\n");
		size_t l = request_.find("Content-Length: ");
		if (l == std::string::npos || l > h) return true;
		return request_.size() >= h + 4 + std::stoul(request_.substr(l + 16));
	}
	int fd_ = -1;
	std::thread th_;
	std::string request_;
	std::atomic<bool> stop_{false};
	bool joined_ = false;
	void join_once()
	{
		if (!joined_) th_.join(), joined_ = true;
	}
};

// A loopback port on which nothing listens (one just given back).
inline unsigned short closed_port()
{
	int probe = socket(AF_INET, SOCK_STREAM, 0);
	unsigned short port = bind_loopback(probe);
	close(probe);
	return port;
}

}  // namespace vl_test
