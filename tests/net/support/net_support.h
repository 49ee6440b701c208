// Support of the network tests: program hooks that record what the handlers ask for, a
// loopback peer socket, and a fixture with a fresh link on a free port.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Menu commands and keys the handlers passed on, in order.
extern std::vector<int> net_menu_calls;
extern std::vector<int> net_key_calls;
// Run by the program's menu hook after recording the command, when set (what a command does
// on this machine, such as raising an alert).
extern void (*net_menu_action)(int code);

// Thrown by the test alert hook for a fatal alert.
struct net_fatal_alert {
	std::string line1;
};

// An IPv4 dotted text as a network-order address.
uint32_t net_addr(const char* dotted);

// A UDP socket of a test peer bound to one loopback address at a free port.
struct net_peer {
	int sock = -1;
	int port = 0;
	explicit net_peer(const char* bind_dotted);
	~net_peer();
	// Sends raw bytes to the simulator's socket on 127.0.0.1.
	void send(const std::vector<unsigned char>& bytes) const;
	// Sends label, index byte and payload.
	void send(const char* label, int index, const std::vector<unsigned char>& payload) const;
	// Every datagram waiting for this peer.
	std::vector<std::vector<unsigned char>> received() const;
};

class NetTest : public ::testing::Test {
protected:
	void SetUp() override;
	void TearDown() override;
	// Takes every waiting datagram into the ring, then handles the ring.
	void pump();
	// Peer slot s names a test peer's address and port, in use, resolved.
	void name_peer(int s, const char* dotted, int port);
	// What the network log holds so far.
	std::string log_text();
	std::string log_path_;
};
