/*
 * Lets network tests drive the real link over loopback and observe the outcome. A peer sends
 * datagrams to the link's bound port, pump() takes them in and has them handled, and commands or
 * keys that result land in the global vectors through the application hooks. Those vectors, net,
 * mnw and the log stream are shared by the tests, so SetUp resets them before restarting the link.
 */
#include "net_support.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "control/INITFLT.h"
#include "devices/HL_NET.h"
#include "flight/FLT_calls.h"
#include "net/HL_NET_LINK.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_net.h"

std::vector<int> net_menu_calls;
std::vector<int> net_key_calls;

void APPLICATION_handlekey(int, int code) { net_key_calls.push_back(code); }
void (*net_menu_action)(int code);

void APPLICATION_handlemenu(int code)
{
	net_menu_calls.push_back(code);
	if (net_menu_action) net_menu_action(code);
}
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int, int, std::string) { return 0; }

uint32_t net_addr(const char* dotted)
{
	int a = 0;
	ip_str_to_int(&a, dotted);
	return (uint32_t)a;
}

net_peer::net_peer(const char* bind_dotted)
{
	sock = SYS_UdpOpen(net_addr(bind_dotted), 0, 280000);
	port = sock >= 0 ? SYS_UdpLocalPort(sock) : -1;
}

net_peer::~net_peer() { SYS_UdpClose(sock); }

void net_peer::send(const std::vector<unsigned char>& bytes) const
{
	SYS_UdpSend(sock, net_addr("127.0.0.1"), NET_bound_port(), bytes.data(), (int)bytes.size());
}

void net_peer::send(const char* label, int index, const std::vector<unsigned char>& payload) const
{
	// Exactly four label characters are sent, without a terminator. GSET with an eight-byte
	// payload makes 4 + 1 + 8 = 13 bytes; the payload goes out as given, so callers supply it in
	// wire order.
	std::vector<unsigned char> b(label, label + 4);
	b.push_back((unsigned char)index);
	b.insert(b.end(), payload.begin(), payload.end());
	send(b);
}

std::vector<std::vector<unsigned char>> net_peer::received() const
{
	// Only a negative result ends the loop, so an empty datagram is kept as an empty vector.
	std::vector<std::vector<unsigned char>> out;
	unsigned char buf[4000];
	uint32_t from;
	int n;
	while ((n = SYS_UdpRecv(sock, buf, sizeof buf, &from)) >= 0) out.emplace_back(buf, buf + n);
	return out;
}

static void net_alert_hook(int, const std::string lines[4], int type, const char*, int)
{
	// Throwing keeps the code after a fatal alert from running on; other alert types are ignored.
	if (type == 17) throw net_fatal_alert{lines[0]};
}

void NetTest::SetUp()
{
	ALERT_SetTestHook(net_alert_hook);
	net = inet_struct{};
	std::memset(&mnw, 0, sizeof mnw);
	net_menu_calls.clear();
	net_key_calls.clear();
	net_menu_action = nullptr;
	NET_reset_for_tests();
	NET_reset_handlers();
	NET_connect_handlers();
	flt_calls.restart_flight = init_flt_0;
	NET_set_test_port(0);
	uint32_t own = net_addr("127.0.0.1");
	NET_set_own_addresses(&own, 1);
	log_path_ = ::testing::TempDir() + "net_test_error.out";
	// Opening a file stream that is already open fails, so one left open is closed first.
	if (xer.is_open()) xer.close();
	xer.open(log_path_, std::ios::trunc);
	NET_re_init();
}

void NetTest::TearDown()
{
	NET_reset_for_tests();
	NET_reset_handlers();
	NET_set_own_addresses(nullptr, 0);
	NET_set_test_port(-1);
	xer.close();
	std::remove(log_path_.c_str());
}

void NetTest::pump()
{
	for (int i = 0; i < 300; i++) net_interrupt(1);
	NET_listen();
}

void NetTest::name_peer(int s, const char* dotted, int port)
{
	// The sizes hold the longest texts with their terminator: 15 characters for an address, 5 for
	// a port. Both are written before update_ip_with_str reads the slot.
	std::snprintf(net.their_ip_str[s], 16, "%s", dotted);
	std::snprintf(net.their_port_str[s], 6, "%d", port);
	net.use_ip[s] = 1;
	update_ip_with_str(s);
}

std::string NetTest::log_text()
{
	// The file is read through a second stream, which sees only what has been flushed.
	xer.flush();
	std::ifstream f(log_path_);
	std::stringstream s;
	s << f.rdbuf();
	return s.str();
}
