// The link while an alert waits for a click: the datagrams wait in the ring, and a peer's menu
// command or quit asks for the alert to be taken as accepted, to be handled once it has closed.
#include <string>
#include <vector>

#include "devices/HL_NET.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "support/net_support.h"

namespace {

std::vector<unsigned char> text(const char* s)
{
	std::vector<unsigned char> v(s, s + std::char_traits<char>::length(s));
	v.push_back(0);
	return v;
}

TEST_F(NetTest, APeersCommandWhileAnAlertWaitsAcceptsItAndRunsOnceItHasClosed)
{
	net_peer peer("127.0.0.1");
	net_peer stranger("127.0.0.2");
	name_peer(20, "127.0.0.1", peer.port);
	struct {
		const char* what;
		const net_peer* from;
		const char* label;
		std::vector<unsigned char> payload;
		bool accepts;
		std::vector<int> menu_after;  // the menu commands run once the alert has closed
	} cases[] = {
	    {"a peer's menu command", &peer, "MENU", text("4801"), true, {4801}},
	    {"a peer's quit", &peer, "QUIT", {}, true, {308}},
	    {"a peer's data row", &peer, "DATA", std::vector<unsigned char>(36, 0), false, {}},
	    {"a stranger's quit", &stranger, "QUIT", {}, false, {}},
	    {"a peer's menu command cut short", &peer, "MEN", {}, false, {}},
	};
	for (const auto& c : cases) {
		ALERT_take_accept_request(nullptr);
		net_menu_calls.clear();
		mnw.top_win = 996;
		c.from->send(c.label, 20, c.payload);
		pump();
		EXPECT_TRUE(net_menu_calls.empty()) << c.what << ": nothing is handled under the alert";
		std::string by;
		EXPECT_EQ(ALERT_take_accept_request(&by), c.accepts ? 1 : 0) << c.what;
		if (c.accepts) EXPECT_NE(by.find("network"), std::string::npos) << by;
		// The same request under an alert that ends the program: only a quit accepts it.
		mnw.top_win = 996;
		pump();
		EXPECT_EQ(ALERT_take_accept_request(nullptr, 1), c.accepts && c.label == std::string("QUIT") ? 1 : 0)
		    << c.what << " under a fatal alert";
		mnw.top_win = 0;  // the alert has closed
		NET_listen();
		EXPECT_EQ(net_menu_calls, c.menu_after) << c.what << ": handled in order afterwards";
		EXPECT_EQ(ALERT_take_accept_request(nullptr), 0) << c.what;
	}
}

}  // namespace
