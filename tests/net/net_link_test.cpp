// The UDP link over loopback: framing limits, the ring, the peer gate, sending and addresses.
#include <algorithm>
#include <cstring>

#include "devices/HL_NET.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "support/net_support.h"
#include "platform/sys_net.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

static std::vector<unsigned char> be32(uint32_t v)
{
	return {(unsigned char)(v >> 24), (unsigned char)(v >> 16), (unsigned char)(v >> 8), (unsigned char)v};
}
static std::vector<unsigned char> gset(int index, float value)
{
	uint32_t bits;
	std::memcpy(&bits, &value, 4);
	std::vector<unsigned char> p = be32((uint32_t)index), v = be32(bits);
	p.insert(p.end(), v.begin(), v.end());
	return p;
}

TEST_F(NetTest, DatagramLengthsAtTheLimits)
{
	net_peer peer("127.0.0.1");
	name_peer(20, "127.0.0.1", peer.port);
	struct length_case {
		int bytes;
		int handled;
	};
	const length_case cases[] = {{4, 0}, {5, 1}, {2799, 1}, {2800, 0}};
	for (const length_case& c : cases) {
		net.con_time[3] = 0;
		mnw.real_time = 10.0f + (float)c.bytes;
		std::vector<unsigned char> d(c.bytes, 'a');
		std::memcpy(d.data(), "TEST", 4);
		if (c.bytes > 4) d[4] = 3;
		peer.send(d);
		pump();
		EXPECT_EQ(net.con_time[3] == mnw.real_time, c.handled) << c.bytes << " bytes";
	}
	std::string log = log_text();
	EXPECT_NE(log.find("Warning! Bad UDP data!"), std::string::npos);
	EXPECT_NE(log.find("This length is 4 bytes, the whole datagram: too short for the 4-byte label and 1-byte index.\n"),
	          std::string::npos)
	    << log;
	EXPECT_NE(log.find("Refused a TEST datagram from 127.0.0.1: 2800 bytes"), std::string::npos);
}

TEST_F(NetTest, HundredAndOneDatagramsInAFrameKeepArrivalOrderAndLoseTheOldest)
{
	net_peer peer("127.0.0.1");
	name_peer(20, "127.0.0.1", peer.port);
	ren.off_lat_deg = 1.0f;
	peer.send("GSET", 20, gset(17, 7.0f));  // the oldest, overwritten by the 101st
	for (int k = 1; k <= 100; k++) peer.send("GSET", 20, gset(21, (float)k));
	pump();
	EXPECT_FLOAT_EQ(ren.off_lat_deg, 1.0f);
	// Taken in ring-slot order the wrapped ring would end with the 99th value.
	EXPECT_FLOAT_EQ(ren.FOV, 100.0f);
}

TEST_F(NetTest, RecordOfTheWrongLengthIsLoggedNotApplied)
{
	net_peer peer("127.0.0.1");
	name_peer(20, "127.0.0.1", peer.port);
	for (int len : {7, 9}) {
		ren.FOV = 45.0f;
		std::vector<unsigned char> p = gset(21, 90.0f);
		p.resize(len, 0);
		peer.send("GSET", 20, p);
		pump();
		EXPECT_FLOAT_EQ(ren.FOV, 45.0f);
		std::string line = "I could not apply the GSET message! I recieved " + std::to_string(len) +
		                   " bytes is the length I received after the packaging. bytes but needed 8 "
		                   "bytes is the size of the structure that I have to fill. bytes!";
		EXPECT_NE(log_text().find(line), std::string::npos) << len;
	}
}

TEST_F(NetTest, StrangersAreRefusedAndLoggedOncePerMinute)
{
	net_peer friendly("127.0.0.1");
	net_peer stranger("127.0.0.2");
	ASSERT_GE(stranger.sock, 0);
	name_peer(20, "127.0.0.1", friendly.port);
	mnw.real_time = 100.0f;
	ren.FOV = 45.0f;
	for (int k = 0; k < 3; k++) stranger.send("GSET", 20, gset(21, 10.0f));
	stranger.send("QUIT", 20, {});
	stranger.send("TEST", 7, {});
	pump();
	EXPECT_FLOAT_EQ(ren.FOV, 45.0f);
	EXPECT_TRUE(net_menu_calls.empty());
	EXPECT_EQ(net.con_ip_int[7], (int)net_addr("127.0.0.2"));  // TEST is taken from anyone
	auto count = [&](const std::string& s) {
		size_t n = 0, at = 0;
		while ((at = s.find("from 127.0.0.2", at)) != std::string::npos) n++, at++;
		return n;
	};
	EXPECT_EQ(count(log_text()), 1u);
	mnw.real_time = 161.0f;
	stranger.send("GSET", 20, gset(21, 10.0f));
	pump();
	EXPECT_EQ(count(log_text()), 2u);
	friendly.send("GSET", 20, gset(21, 10.0f));
	pump();
	EXPECT_FLOAT_EQ(ren.FOV, 10.0f);
}

TEST_F(NetTest, LoopbackCountsOnlyWhenASlotNamesIt)
{
	net_peer peer("127.0.0.1");
	ren.FOV = 45.0f;
	peer.send("GSET", 20, gset(21, 10.0f));
	pump();
	EXPECT_FLOAT_EQ(ren.FOV, 45.0f);
}

TEST_F(NetTest, IndexByteOfFortyOrMoreIsNotRecorded)
{
	net_peer peer("127.0.0.1");
	name_peer(20, "127.0.0.1", peer.port);
	mnw.real_time = 5.0f;
	peer.send("TEST", 200, {});
	peer.send("TEST", 39, {});
	pump();
	EXPECT_FLOAT_EQ(net.con_time[39], 5.0f);
	for (int i = 0; i < 39; i++) EXPECT_EQ(net.con_time[i], 0.0f);
}

TEST_F(NetTest, QuitIsRelayedToEveryPeerThenQuits)
{
	net_peer peer("127.0.0.1");
	net_peer other("127.0.0.1");
	name_peer(20, "127.0.0.1", peer.port);
	name_peer(33, "127.0.0.1", other.port);
	peer.send("QUIT", 20, {});
	pump();
	ASSERT_EQ(net_menu_calls.size(), 1u);
	EXPECT_EQ(net_menu_calls[0], 308);
	auto got = other.received();
	ASSERT_EQ(got.size(), 1u);
	EXPECT_EQ(got[0], (std::vector<unsigned char>{'Q', 'U', 'I', 'T', 33}));
	EXPECT_EQ(peer.received().size(), 1u);
}

TEST_F(NetTest, SentGsetCarriesBigEndianNumbers)
{
	net_peer peer("127.0.0.1");
	name_peer(12, "127.0.0.1", peer.port);
	gset_struct g{5, 1.0f};
	NET_send("GSET", &g, 8, 12);
	auto got = peer.received();
	ASSERT_EQ(got.size(), 1u);
	EXPECT_EQ(got[0], (std::vector<unsigned char>{'G', 'S', 'E', 'T', 12, 0, 0, 0, 5, 0x3F, 0x80, 0, 0}));
	EXPECT_EQ(g.index, 5);  // the caller's record is left as it was
}

TEST_F(NetTest, PortTextThatIsNotANumberSendsToPort65535)
{
	net_peer catcher("127.0.0.1");
	int s = SYS_UdpOpen(net_addr("127.0.0.1"), 65535, 65536);
	if (s < 0) GTEST_SKIP() << "port 65535 is taken on this machine";
	name_peer(4, "127.0.0.1", 0);
	std::snprintf(net.their_port_str[4], 6, "x");
	NET_send("TEST", nullptr, 0, 4);
	unsigned char buf[64];
	uint32_t from;
	EXPECT_EQ(SYS_UdpRecv(s, buf, sizeof buf, &from), 5);
	SYS_UdpClose(s);
}

TEST_F(NetTest, AddressTexts)
{
	struct addr_case {
		const char* text;
		int valid;
		const char* written;
	};
	const addr_case cases[] = {
	    {"255.255.255.255", 0, "255.255.255.255"}, {"", 0, ""}, {"127.000.000.002", 1, "127.0.0.2"},
	    {"1.2.3", 0, "1.2.3"}, {"1.2.3.256", 0, "1.2.3.256"}, {"10.0.0.1x", 0, "10.0.0.1x"},
	};
	for (const addr_case& c : cases) {
		std::snprintf(net.their_ip_str[6], 16, "%s", c.text);
		net.use_ip[6] = 1;
		update_ip_with_str(6);
		EXPECT_EQ(net.got_ip[6], c.valid) << c.text;
		EXPECT_STREQ(net.their_ip_str[6], c.written);
	}
	// Nothing goes to a slot without a valid address.
	std::snprintf(net.their_ip_str[6], 16, "255.255.255.255");
	update_ip_with_str(6);
	EXPECT_NO_THROW(NET_send("TEST", nullptr, 0, 6));
	EXPECT_EQ(mnw.bps_snd, 0.0f);
}

TEST_F(NetTest, SendingOnASlotOutsideTheTableIsAProgrammingError)
{
	EXPECT_THROW(NET_send("TEST", nullptr, 0, 40), net_fatal_alert);
}

TEST_F(NetTest, OwnAddressesComeFromTheInterfaces)
{
	uint32_t a[16];
	int n = SYS_LocalAddresses(a, 16);
	ASSERT_GE(n, 1);
	bool loop = false;
	for (int i = 0; i < n; i++) loop |= a[i] == net_addr("127.0.0.1");
	EXPECT_TRUE(loop);
	EXPECT_NE(a[0], net_addr("127.0.1.1"));
}

// Who may change what: every label from a stranger only records a TEST; from a named peer it
// is taken; PING is taken from anyone while automatic addressing is on, ECHO only after a PING.
TEST_F(NetTest, SendersAndLabels)
{
	net_peer friendly("127.0.0.1");
	net_peer stranger("127.0.0.2");
	name_peer(20, "127.0.0.1", friendly.port);
	const char* labels[] = {"PING", "ECHO", "DATA", "DSEL", "USEL", "DCOC", "UCOC", "FAIL", "RECO",
	                        "GSET", "ISET", "PAPT", "SOUN", "VEHN", "VEH1", "VEHA", "OBJN", "OBJL",
	                        "STAT", "SNAP", "LSIT", "PMAP", "MENU", "CHAR", "MOUS", "MESS", "QUIT", "TEST"};
	struct sender_case {
		const net_peer* who;
		int auto_mp;
	};
	const sender_case senders[] = {{&stranger, 0}, {&stranger, 1}, {&friendly, 0}};
	for (const sender_case& s : senders)
		for (const char* label : labels) {
			std::string l(label);
			// The peer runs every handler but the two that need the screen and the voice.
			if (s.who == &friendly && (l == "MOUS" || l == "MESS")) continue;
			// Automatic addressing enrols whoever pings: each case starts from slot 20 alone.
			for (int k = 0; k < 40; k++)
				if (k != 20) net.use_ip[k] = 0;
			net.auto_set_mp = s.auto_mp;
			net.con_time[30] = 0.0f;
			mnw.real_time = 50.0f;
			s.who->send(label, 30, {});
			pump();
			int expected = s.who == &friendly || l == "TEST" || (l == "PING" && s.auto_mp);
			EXPECT_EQ(net.con_time[30] == 50.0f, expected) << label << (s.who == &friendly ? " peer" : " stranger");
		}
	// Only the peer's QUIT quit.
	EXPECT_EQ(std::count(net_menu_calls.begin(), net_menu_calls.end(), 308), 1);
}

static size_t occurrences(const std::string& text, const std::string& what)
{
	size_t n = 0;
	for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
	return n;
}

// Many strangers, each with an oversized datagram and a setting: the log holds a capped number
// of refusal lines a minute, then one line counting the rest.
TEST_F(NetTest, SixtyFourSendersStayWithinTheRefusalCap)
{
	mnw.real_time = 100.0f;
	ren.FOV = 45.0f;
	for (int k = 0; k < 64; k++) {
		std::string addr = "127.0.0." + std::to_string(10 + k);
		net_peer stranger(addr.c_str());
		ASSERT_GE(stranger.sock, 0) << addr;
		std::vector<unsigned char> big(3000, 'x');
		std::memcpy(big.data(), "GSET", 4);
		stranger.send(big);
		stranger.send("GSET", 20, gset(21, 10.0f));
		pump();
	}
	EXPECT_FLOAT_EQ(ren.FOV, 45.0f);
	std::string log = log_text();
	EXPECT_EQ(occurrences(log, "Refused a GSET datagram"), 20u);
	// Each sender's two datagrams are two kinds of refusal, each named once: the first ten
	// senders fill the cap, the other 108 refusals fall under it.
	mnw.real_time = 161.0f;
	NET_listen();
	EXPECT_NE(log_text().find("108 more refused datagrams were not logged in the minute"), std::string::npos);
	// A new minute logs again.
	net_peer late("127.0.0.99");
	late.send("GSET", 20, gset(21, 10.0f));
	pump();
	EXPECT_NE(log_text().find("from 127.0.0.99"), std::string::npos);
}

// Empty datagrams and those whose first byte is zero are taken from the ring like any other:
// logged as short, refused, or recorded.
TEST_F(NetTest, EmptyAndZeroLedDatagramsAreNotLost)
{
	net_peer friendly("127.0.0.1");
	net_peer stranger("127.0.0.2");
	name_peer(20, "127.0.0.1", friendly.port);
	struct empty_case {
		const net_peer* who;
		std::vector<unsigned char> bytes;
		const char* logged;  // nullptr: recorded under index 3 instead
	};
	const empty_case cases[] = {
	    {&friendly, {}, "This length is 0 bytes, "},
	    {&friendly, {'T', 'E', 'S'}, "This length is 3 bytes, "},
	    {&stranger, {}, "Refused a ???? datagram from 127.0.0.2: shorter than 5 bytes"},
	    {&stranger, {0, 'A', 'B'}, "Refused a ?AB? datagram from 127.0.0.2: shorter than 5 bytes"},
	    {&stranger, {0, 'A', 'B', 'C', 3, 9}, "Refused a ?ABC datagram from 127.0.0.2: no enabled peer"},
	    {&friendly, {0, 'A', 'B', 'C', 3, 9}, nullptr},
	};
	float time = 0.0f;
	for (const empty_case& c : cases) {
		time += 100.0f;  // past the one line per sender a minute
		mnw.real_time = time;
		net.con_time[3] = 0.0f;
		c.who->send(c.bytes);
		pump();
		if (c.logged) EXPECT_NE(log_text().find(c.logged), std::string::npos) << c.logged;
		else EXPECT_FLOAT_EQ(net.con_time[3], time);
	}
}

// An ECHO names a multiplayer partner only when it answers a PING of ours of the last few
// seconds, and never takes over a partner slot in use.
TEST_F(NetTest, EchoTakesAPartnerOnlyAfterOurPing)
{
	net_peer answerer("127.0.0.2");
	net_peer friendly("127.0.0.1");
	name_peer(20, "127.0.0.1", friendly.port);
	struct echo_case {
		const net_peer* who;
		int pinged;        // a PING went to the sender before the ECHO
		float wait;        // seconds between PING and ECHO
		int slots_in_use;  // partner slots 0.. already taken
		int taken;         // the sender is named in the first free partner slot
	};
	const echo_case cases[] = {
	    {&answerer, 0, 0.0f, 0, 0}, {&friendly, 0, 0.0f, 0, 0}, {&answerer, 1, 0.5f, 0, 1},
	    {&answerer, 1, 6.0f, 0, 0}, {&answerer, 1, 0.5f, 3, 1}, {&answerer, 1, 0.5f, 9, 0},
	};
	float time = 1000.0f;
	for (const echo_case& c : cases) {
		net.auto_set_mp = 1;
		for (int s = 0; s <= 8; s++) {
			net.use_ip[s] = s < c.slots_in_use;
			std::snprintf(net.their_ip_str[s], 16, "10.0.0.%d", s + 1);
		}
		time += 100.0f;
		mnw.real_time = time;
		const char* who = c.who == &answerer ? "127.0.0.2" : "127.0.0.1";
		if (c.pinged) {
			name_peer(21, who, c.who->port);
			NET_send("PING", nullptr, 0, 21);
		}
		mnw.real_time = time + c.wait;
		c.who->send("ECHO", 21, {});
		pump();
		int first_free = c.slots_in_use > 8 ? 8 : c.slots_in_use;
		EXPECT_EQ(std::string(net.their_ip_str[first_free]) == who, c.taken)
		    << who << " pinged " << c.pinged << " after " << c.wait << " s, " << c.slots_in_use << " in use";
		if (c.slots_in_use == 9) EXPECT_STREQ(net.their_ip_str[8], "10.0.0.9");
	}
}

// Automatic addressing answers anyone's PING, which names the sender as ping partner; that
// must not let the same sender's next datagram through.
TEST_F(NetTest, APingDoesNotMakeItsSenderAPeer)
{
	net_peer stranger("127.0.0.2");
	net.auto_set_mp = 1;
	std::snprintf(net.their_port_str[21], 6, "%d", stranger.port);
	stranger.send("PING", 21, {});
	stranger.send("QUIT", 21, {});
	pump();
	EXPECT_STREQ(net.their_ip_str[21], "127.0.0.2");
	EXPECT_EQ(stranger.received().size(), 1u);  // the ECHO
	EXPECT_TRUE(net_menu_calls.empty());
}

// A slot naming this machine and the simulator's own port sends its datagrams back to the
// simulator: they come from one of its own addresses and its own port, and are never applied
// (one log line for them all). A simulator on another machine sends from the same port
// number; its datagrams are applied (here a second loopback address stands for that machine).
TEST_F(NetTest, OwnDatagramsComeBackUnappliedAndAnotherMachinesOnTheSamePortAreApplied)
{
	ASSERT_EQ(NET_slot_is_ourselves(20), 0);
	name_peer(20, "127.0.0.1", NET_bound_port());
	EXPECT_EQ(NET_slot_is_ourselves(20), 1);
	ren.FOV = 45.0f;
	for (float fov : {90.0f, 100.0f}) {
		gset_struct g{21, fov};
		NET_send("GSET", &g, 8, 20);
	}
	pump();
	EXPECT_FLOAT_EQ(ren.FOV, 45.0f);
	EXPECT_EQ(net.con_time[20], 0.0f) << "its sender is not recorded as heard";
	std::string log = log_text();
	size_t at = log.find("Ignored a GSET datagram that this simulator sent to itself (127.0.0.1 port " +
	                     std::to_string(NET_bound_port()) + ")");
	ASSERT_NE(at, std::string::npos) << log;
	EXPECT_EQ(log.find("sent to itself", log.find('\n', at)), std::string::npos) << "one line";

	int s = SYS_UdpOpen(net_addr("127.0.0.2"), NET_bound_port(), 65536);
	if (s < 0) GTEST_SKIP() << "the simulator's port can not be shared on 127.0.0.2 here";
	name_peer(20, "127.0.0.2", NET_bound_port());
	std::vector<unsigned char> d = {'G', 'S', 'E', 'T', 20};
	std::vector<unsigned char> p = gset(21, 70.0f);
	d.insert(d.end(), p.begin(), p.end());
	SYS_UdpSend(s, net_addr("127.0.0.1"), NET_bound_port(), d.data(), (int)d.size());
	pump();
	SYS_UdpClose(s);
	EXPECT_FLOAT_EQ(ren.FOV, 70.0f);
}

// Preferences of earlier versions hold a netmask as every slot's address, ticked slots too: read
// back, those slots are empty and nothing is sent to them; a slot with a real address keeps it.
TEST_F(NetTest, OldPreferencesWithTickedNetmaskRowsSendNothing)
{
	net_peer peer("127.0.0.1");
	for (int s = 0; s < 40; s++) {
		std::snprintf(net.their_ip_str[s], 16, "255.255.255.0");
		std::snprintf(net.their_port_str[s], 6, "49000");
	}
	for (int s : {0, 13, 17, 19, 20}) net.use_ip[s] = 1;
	std::snprintf(net.their_ip_str[5], 16, "127.0.0.1");
	std::snprintf(net.their_port_str[5], 6, "%d", peer.port);
	net.use_ip[5] = 1;
	std::string path = ::testing::TempDir() + "old_net_rows.prf";
	ASSERT_EQ(PRF_sim_record(1, IO_WRITE, path), 1);
	for (int s = 0; s < 40; s++) net.their_ip_str[s][0] = 'x';
	ASSERT_EQ(PRF_sim_record(1, IO_READ, path), 1);
	std::remove(path.c_str());
	for (int s = 0; s < 40; s++)
		if (s != 5) EXPECT_STREQ(net.their_ip_str[s], "") << s;
	EXPECT_STREQ(net.their_ip_str[5], "127.0.0.1");
	NET_re_init();
	mnw.bps_snd = 0.0f;
	for (int s = 0; s < 40; s++)
		if (s != 5) NET_send("STAT", nullptr, 0, s);
	EXPECT_EQ(mnw.bps_snd, 0.0f) << "nothing sent";
	NET_send("TEST", nullptr, 0, 5);
	EXPECT_EQ(peer.received().size(), 1u);
}

// A port another program holds (a second copy of the simulator): a notice, and the program
// flies on without its link instead of ending.
static std::vector<std::string> held_port_notices;
static void held_port_hook(int, const std::string lines[4], int type, const char*, int)
{
	if (type == 17) throw net_fatal_alert{lines[0]};
	held_port_notices.push_back(lines[0] + "|" + lines[1]);
}

// A socket held without address reuse, as another program holds its port.
struct port_holder {
	int fd = socket(AF_INET, SOCK_DGRAM, 0);
	int port = -1;
	port_holder()
	{
		sockaddr_in a{};
		a.sin_family = AF_INET;
		socklen_t n = sizeof a;
		if (fd >= 0 && bind(fd, (sockaddr*)&a, sizeof a) == 0 && getsockname(fd, (sockaddr*)&a, &n) == 0)
			port = ntohs(a.sin_port);
	}
	~port_holder() { close(fd); }
};

TEST_F(NetTest, APortAnotherProgramHoldsIsANoticeAndTheLinkStaysOff)
{
	port_holder holder;
	ASSERT_GT(holder.port, 0);
	net_peer peer("127.0.0.1");
	held_port_notices.clear();
	ALERT_SetTestHook(held_port_hook);
	NET_reset_for_tests();
	NET_set_test_port(holder.port);
	EXPECT_NO_THROW(NET_re_init());
	ASSERT_EQ(held_port_notices.size(), 1u);
	EXPECT_EQ(held_port_notices[0].rfind("Could not bind socket to port!|UDP port " + std::to_string(holder.port), 0), 0u)
	    << held_port_notices[0];
	EXPECT_EQ(NET_bound_port(), -1);
	name_peer(5, "127.0.0.1", peer.port);
	EXPECT_NO_THROW(NET_send("TEST", nullptr, 0, 5));
	EXPECT_TRUE(peer.received().empty());
	EXPECT_NO_THROW(pump());
}
