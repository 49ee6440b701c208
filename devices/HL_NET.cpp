// The UDP link: the socket, the receive ring and its dispatch, sending, the peer slots and
// the network log lines.
#include "devices/HL_NET.h"

#include <cstring>

#include "devices/HL_NET_TAKE.h"
#include "devices/HL_NET_WIRE.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_events.h"
#include "platform/sys_net.h"

#define RING 100        // receive and send ring slots
#define DGRAM_MAX 2800  // a datagram of this many bytes or more is refused
#define RING_PAD 8      // zero bytes kept after a payload, so a partial last word reads zeros
#define REFUSALS_A_MINUTE 20  // refusal lines written a minute in all, whatever the senders
#define PINGS_KEPT 32         // PINGs remembered; the scan sends about five a second
#define ECHO_WAIT 5.0f        // seconds after a PING in which its ECHO is taken

gset_struct net_gset;
iset_struct net_iset;
soun_struct net_soun;
objN_struct net_objN;
objL_struct net_objL;
obj7_struct arr_obj7[200];

void NET_clear_objects()
{
	for (obj7_struct& o : arr_obj7) o = obj7_struct{};
}

static int my_socket = -1;
static int bind_port = 49000;
static uint32_t their_address[40];
static unsigned char data_read[RING][DGRAM_MAX + RING_PAD];
static int data_size[RING];
// A ring slot holds a datagram not yet handled. Kept apart from the bytes, so an empty
// datagram or one whose first byte is zero is handled (and logged) like any other.
static int data_full[RING];
static uint32_t data_ip[RING];
static int data_port[RING];
static int buffer_filled;
static unsigned char data_send[RING][DGRAM_MAX];
static int buff_sent;
static uint32_t own_addr[16];
static int own_count, own_injected;
// The port the socket got, and whether a datagram of its own was already logged.
static int own_port = -1;
static int echo_logged;

// Senders whose datagrams were refused, with the kind of refusal and the time of the last log
// line about each sender and kind.
struct refused_sender {
	int addr;
	float time;
	int used;
	uint32_t kind;
};
static refused_sender refused[64];
// The current minute of the refusal log: its start, the lines written and those held back.
static float refusal_minute;
static int refusal_lines, refusals_unlogged;

// Addresses this machine sent a PING to, with the time; only they may answer with an ECHO.
struct ping_sent {
	uint32_t addr;
	float time;
	int used;
};
static ping_sent pings[PINGS_KEPT];
static int ping_last;

static void NET_fatal(const string& line1, const string& line2 = "", const string& line3 = "")
{
	MACIBM_alert(0, line1, line2, line3, "", 17);
}

static void NET_notice(const string& line1, const string& line2, const string& line3)
{
	MACIBM_alert(0, line1, line2, line3, "", 16);
}

// ------------------------------------------------------------------------------ addresses

// Four decimal numbers 0-255 separated by dots, nothing else; 1 and the address when valid.
static int parse_dotted(const char* t, uint32_t* out)
{
	unsigned char b[4];
	int part = 0;
	const char* c = t;
	while (part < 4) {
		int v = 0, digits = 0;
		while (*c >= '0' && *c <= '9' && digits < 4) {
			v = v * 10 + (*c - '0');
			c++;
			digits++;
		}
		if (digits == 0 || digits > 3 || v > 255) return 0;
		b[part++] = (unsigned char)v;
		if (part < 4) {
			if (*c != '.') return 0;
			c++;
		}
	}
	if (*c) return 0;
	std::memcpy(out, b, 4);
	return 1;
}

int ip_str_to_int(int* out, const char* text)
{
	uint32_t a = 0xFFFFFFFFu;
	char t[17];
	std::strncpy(t, text, 16);
	t[16] = 0;
	if (!parse_dotted(t, &a)) a = 0xFFFFFFFFu;
	std::memcpy(out, &a, 4);
	unsigned char b[4];
	std::memcpy(b, &a, 4);
	return (int)(((uint32_t)b[0] << 24) | ((uint32_t)b[1] << 16) | ((uint32_t)b[2] << 8) | b[3]);
}

void ip_int_to_str(int address, char* out)
{
	unsigned char b[4];
	std::memcpy(b, &address, 4);
	std::snprintf(out, 16, "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
}

static string dotted(int address)
{
	char t[16];
	ip_int_to_str(address, t);
	return t;
}

void update_ip_with_str(int s)
{
	if (s < 0 || s >= 40) return;
	char* text = net.their_ip_str[s];
	text[15] = 0;
	int a = 0;
	ip_str_to_int(&a, text);
	their_address[s] = (uint32_t)a;
	// All ones is the broadcast address, which this link never uses.
	net.got_ip[s] = text[0] != 0 && (uint32_t)a != 0xFFFFFFFFu;
	// The text the user is typing in a window is left alone.
	if (mnw.top_win == 0 && net.got_ip[s]) ip_int_to_str(a, text);
}

int NET_is_own_address(int addr)
{
	if (addr == net.our_ip_int) return 1;
	for (int i = 0; i < own_count; i++)
		if ((int)own_addr[i] == addr) return 1;
	return 0;
}

// 1 for an address of this machine: one of its interfaces' or any loopback address 127.x.x.x.
static int names_this_machine(uint32_t addr)
{
	unsigned char b[4];
	std::memcpy(b, &addr, 4);
	return b[0] == 127 || NET_is_own_address((int)addr);
}

// The port the simulator's socket listens on: the one it got once open, the one it will bind
// before.
static int listening_port()
{
	return own_port > 0 ? own_port : bind_port;
}

int NET_slot_is_ourselves(int s)
{
	if (s < 0 || s >= 40 || !net.use_ip[s]) return 0;
	// The address as the row holds it now, typed this frame or resolved before.
	char text[17] = {0};
	std::memcpy(text, net.their_ip_str[s], 16);
	int a = 0;
	ip_str_to_int(&a, text);
	if (!text[0] || (uint32_t)a == 0xFFFFFFFFu) return 0;
	char port[7] = {0};
	std::memcpy(port, net.their_port_str[s], 6);
	return names_this_machine((uint32_t)a) && str_to_int(port) == listening_port();
}

int NET_listening_port()
{
	return listening_port();
}

// ------------------------------------------------------------------------------ set-up

static void find_own_addresses()
{
	if (!own_injected) own_count = SYS_LocalAddresses(own_addr, 16);
	if (own_count <= 0) NET_fatal("Could not get our host!");
	net.our_ip_int = (int)own_addr[0];
}

void NET_re_init()
{
	if (!g_NET_inited) {
		g_NET_inited = 1;
		std::memset(&net_gset, 0, sizeof net_gset);
		std::memset(&net_iset, 0, sizeof net_iset);
		std::memset(&net_objN, 0, sizeof net_objN);
		std::memset(&net_objL, 0, sizeof net_objL);
		NET_clear_objects();
		find_own_addresses();
		int s = SYS_UdpOpen(0, bind_port, 280000);
		// Without its socket the program flies on alone: sending and receiving stop, nothing
		// else needs the link. The usual cause is a second copy holding the port.
		const string port_line = "UDP port " + std::to_string(bind_port) + " could not be used: another program may hold it.";
		const string alone = "The network link is off for this run; everything else works.";
		if (s == SYS_UDP_NO_SOCKET) NET_notice("Can not create socket!", port_line, alone);
		if (s == SYS_UDP_NO_BUFFER) NET_notice("Cannot set socket buffer size!", port_line, alone);
		if (s == SYS_UDP_NO_BIND) NET_notice("Could not bind socket to port!", port_line, alone);
		if (s >= 0) {
			my_socket = s;
			own_port = SYS_UdpLocalPort(s);
			SYS_WatchSocket(s);
		}
	}
	for (int s = 0; s < 40; s++)
		if (net.use_ip[s]) update_ip_with_str(s);
}

void NET_close()
{
	if (!g_NET_inited || my_socket < 0) return;
	SYS_UnwatchSocket(my_socket);
	SYS_UdpClose(my_socket);
	my_socket = -1;
	own_port = -1;
}

void NET_set_test_port(int port)
{
	bind_port = port < 0 ? 49000 : port;
}

int NET_bound_port()
{
	return my_socket < 0 ? -1 : SYS_UdpLocalPort(my_socket);
}

void NET_set_own_addresses(const uint32_t* addrs, int count)
{
	own_injected = count > 0;
	own_count = count > 16 ? 16 : count;
	for (int i = 0; i < own_count; i++) own_addr[i] = addrs[i];
	if (own_injected) net.our_ip_int = (int)own_addr[0];
}

void NET_reset_for_tests()
{
	NET_close();
	g_NET_inited = 0;
	std::memset(data_read, 0, sizeof data_read);
	std::memset(data_size, 0, sizeof data_size);
	std::memset(their_address, 0, sizeof their_address);
	std::memset(data_full, 0, sizeof data_full);
	std::memset(data_port, 0, sizeof data_port);
	echo_logged = 0;
	std::memset(refused, 0, sizeof refused);
	std::memset(pings, 0, sizeof pings);
	refusal_minute = 0.0f;
	refusal_lines = refusals_unlogged = ping_last = 0;
	buffer_filled = buff_sent = 0;
}

// ------------------------------------------------------------------------------ receiving

void net_interrupt(long event)
{
	if (event != 1 || my_socket < 0) return;
	int next = (buffer_filled + 1) % RING;
	uint32_t from = 0;
	int from_port = 0;
	unsigned char* slot = data_read[next];
	int n = SYS_UdpRecv(my_socket, slot, DGRAM_MAX, &from, &from_port);
	// A notice with nothing to read leaves the ring alone: no waiting datagram is lost.
	if (n < 0) return;
	buffer_filled = next;
	data_size[next] = n;
	data_ip[next] = from;
	data_port[next] = from_port;
	data_full[next] = 1;
	// Bytes after the datagram read as zeros, never as an older datagram's bytes. An oversized
	// one is refused by NET_listen, after its sender is known to the log's limits.
	if (n < DGRAM_MAX) std::memset(slot + n, 0, RING_PAD);
}

// Closes the minute of the refusal log once it has passed, with one line counting the
// refusals that the cap kept out of it.
static void end_refusal_minute()
{
	float age = mnw.real_time - refusal_minute;
	if (age >= 0.0f && age < 60.0f) return;
	if (refusals_unlogged > 0) {
		xer << refusals_unlogged << " more refused datagrams were not logged in the minute: at most "
		    << REFUSALS_A_MINUTE << " refusal lines are written a minute.\n";
		xer.flush();
	}
	refusal_minute = mnw.real_time;
	refusal_lines = refusals_unlogged = 0;
}

// 1 when a refusal of a kind about sender may be logged now: one line per sender and kind a
// minute (a second kind of fault from the same sender is named too), and REFUSALS_A_MINUTE
// lines a minute in all, so neither one sender nor many fill the disk.
static int refusal_may_log(int sender, uint32_t kind = 0)
{
	end_refusal_minute();
	int k = -1, oldest = 0;
	for (int i = 0; i < 64; i++) {
		if (refused[i].used && refused[i].addr == sender && refused[i].kind == kind) k = i;
		if (!refused[i].used || refused[i].time < refused[oldest].time) oldest = i;
	}
	if (k >= 0 && mnw.real_time - refused[k].time < 60.0f) return 0;
	if (refusal_lines >= REFUSALS_A_MINUTE) {
		refusals_unlogged++;
		return 0;
	}
	refusal_lines++;
	refused[k >= 0 ? k : oldest] = {sender, mnw.real_time, 1, kind};
	return 1;
}

// The label for the log: bytes that are not printable shown as '?'.
static string printable(const char* label)
{
	string s;
	for (int i = 0; i < 4; i++) {
		unsigned char c = (unsigned char)label[i];
		s += c >= 32 && c < 127 ? (char)c : '?';
	}
	return s;
}

// payload_len: the datagram's length less the 5 bytes of its label and index (below 0 here);
// the log gives the whole datagram's length.
static void log_bad_data(const unsigned char* slot, int payload_len, const char* label)
{
	xer << "\nWarning! Bad UDP data! Remember, the length must be the size of your data structure "
	       "or message, plus 5 for packaging\n"
	    << "This length is " << payload_len + 5
	    << " bytes, the whole datagram: too short for the 4-byte label and 1-byte index.\n"
	    << "label    [0->3]=" << label << " (4-digit label to be used by Volarin)\n"
	    << "index    [4   ]=" << (int)slot[4]
	    << " (may be a 1-byte value 0 to 255, indicating the type of net connector that sent the "
	       "data)\n\n";
	xer.flush();
}

// The kind of a refusal: its reason, the numbers in it left out (an aircraft count of 12 or of
// 13 is one kind, and a stranger's datagrams are one kind whatever their labels). Never 0, the
// kind of the size refusals.
static uint32_t refusal_kind(const string& why)
{
	uint32_t h = 2166136261u;
	auto mix = [&h](unsigned char c) { h = (h ^ c) * 16777619u; };
	for (char c : why)
		if (c < '0' || c > '9') mix((unsigned char)c);
	return h ? h : 1;
}

void NET_log_refused(const char* label, int sender, const string& why)
{
	if (!refusal_may_log(sender, refusal_kind(why))) return;
	xer << "Refused a " << printable(label) << " datagram from " << dotted(sender) << ": " << why
	    << " (further refusals of this kind from this address are not logged for a minute)\n";
	xer.flush();
}

// 1 when an enabled peer slot with a resolved address names the sender. The ping partner
// (slot 21) does not count: the address scan and any PING put a stranger there.
static int from_a_peer(int sender)
{
	for (int s = 0; s < 40; s++)
		if (s != 21 && net.use_ip[s] && net.got_ip[s] && their_address[s] == (uint32_t)sender)
			return 1;
	return 0;
}

static void remember_ping(uint32_t addr)
{
	ping_last = (ping_last + 1) % PINGS_KEPT;
	pings[ping_last] = {addr, mnw.real_time, 1};
}

int NET_pinged_recently(int addr)
{
	for (const ping_sent& p : pings) {
		float age = mnw.real_time - p.time;
		if (p.used && p.addr == (uint32_t)addr && age >= 0.0f && age <= ECHO_WAIT) return 1;
	}
	return 0;
}

static int may_take(const char* label, int sender)
{
	if (std::memcmp(label, "TEST", 4) == 0) return 1;
	if (net.auto_set_mp && std::memcmp(label, "PING", 4) == 0) return 1;
	// An ECHO answers a PING of ours; unasked it would make its sender a partner.
	if (net.auto_set_mp && std::memcmp(label, "ECHO", 4) == 0 && NET_pinged_recently(sender)) return 1;
	return from_a_peer(sender);
}

// A datagram too short to carry label and index, or too long for the ring: logged within the
// log's limits (a peer's short one with the bad-data block) and dropped.
static void refuse_size(const unsigned char* slot, int len, const char* label, int sender)
{
	if (len >= DGRAM_MAX)
		return NET_log_refused(label, sender, std::to_string(len) + " bytes; a datagram must be shorter than " +
		                                          std::to_string(DGRAM_MAX) + " bytes");
	if (!from_a_peer(sender)) return NET_log_refused(label, sender, "shorter than 5 bytes");
	if (refusal_may_log(sender)) log_bad_data(slot, len - 5, label);
}

// The handled labels with their handlers, as the link gives them at start-up; a label matching
// none only records its sender.
static net_label labels[NET_LABELS];

int NET_set_take(const char* label, net_take_fn take)
{
	for (net_label& l : labels)
		if (!l.take || std::memcmp(l.label, label, 4) == 0) {
			std::memcpy(l.label, label, 4);
			l.take = take;
			return 1;
		}
	return 0;
}

// 1 when the datagram left this simulator's own socket: from one of this machine's addresses
// (its loopback one among them) and the port the simulator listens on. A data output row
// aimed at this machine's own port sends its rows here; taken as input they would hold the
// aircraft where it was and its controls where they were, so they are never applied. Another
// machine's simulator on the same port is a peer.
static int from_ourselves(uint32_t addr, int port)
{
	return my_socket >= 0 && port == own_port && NET_is_own_address((int)addr);
}

static void take_slot(int k)
{
	unsigned char* slot = data_read[k];
	int len = data_size[k];
	int sender = (int)data_ip[k];
	mnw.bps_rcv += (float)len;
	int payload_len = len - 5;
	char label[5] = {(char)slot[0], (char)slot[1], (char)slot[2], (char)slot[3], 0};
	if (payload_len < 0 || len >= DGRAM_MAX) return refuse_size(slot, len, label, sender);
	if (from_ourselves(data_ip[k], data_port[k])) {
		if (!echo_logged) {
			echo_logged = 1;
			xer << "Ignored a " << printable(label) << " datagram that this simulator sent to itself ("
			    << dotted(sender) << " port " << data_port[k]
			    << "): a peer slot names this machine and the simulator's own port. Its own "
			       "datagrams are never applied; further ones are not logged.\n";
			xer.flush();
		}
		return;
	}
	int idx = slot[4];
	std::memmove(slot, slot + 5, (size_t)payload_len);
	std::memset(slot + payload_len, 0, RING_PAD);
	if (!may_take(label, sender)) {
		NET_log_refused(label, sender, "no enabled peer slot names this address");
		return;
	}
	rev_bytes(slot, payload_len, label);
	// The table of senders has 40 entries; a higher index byte is not recorded.
	if (idx < 40) {
		net.con_ip_int[idx] = sender;
		net.con_time[idx] = mnw.real_time;
	}
	if (mnw.track_net) {
		xer << "\nRECEIVE: time=" << mnw.real_time << ". Recieving label " << label
		    << ". The length is " << len << ", and char-4 is " << idx
		    << ", ip_from_str=" << dotted(sender) << ", going into buffer=" << k
		    << ". (ip int=" << sender << ", our ip int=" << net.our_ip_int << ")\n";
	}
	for (const net_label& l : labels)
		if (l.take && std::memcmp(l.label, label, 4) == 0) l.take(slot, payload_len, idx, sender);
}

// 1 when a peer's MENU waits in the ring, 2 when a peer's QUIT does (0 neither).
static int command_waiting()
{
	int waiting = 0;
	for (int k = 0; k < RING; k++) {
		if (!data_full[k] || data_size[k] < 5 || data_size[k] >= DGRAM_MAX) continue;
		const char* label = (const char*)data_read[k];
		int kind = std::memcmp(label, "MENU", 4) == 0 ? 1 : std::memcmp(label, "QUIT", 4) == 0 ? 2 : 0;
		if (kind && from_a_peer((int)data_ip[k]) && kind > waiting) waiting = kind;
	}
	return waiting;
}

void NET_listen()
{
	// While an alert is open the datagrams wait in the ring. A peer driving the simulator may
	// have nobody at the screen to click the alert away: its menu command or quit is taken as
	// accepting it, and the link handles the waiting datagrams in order once it has closed.
	if (mnw.top_win == 996) {
		int waiting = command_waiting();
		if (waiting) ALERT_request_accept("a network peer's MENU or QUIT", waiting == 2);
		return;
	}
	// Oldest first: the slot after the newest is the oldest still in the ring.
	for (int n = 1; n <= RING; n++) {
		int k = (buffer_filled + n) % RING;
		if (!data_full[k]) continue;
		data_full[k] = 0;
		take_slot(k);
	}
	end_refusal_minute();
	if (mnw.track_net && mnw.puff1) {
		xer << "WE ARE SENDING   " << mnw.bps_snd / 1000.0f << " kilo-bytes per second\n";
		xer << "WE ARE RECEIVING " << mnw.bps_rcv / 1000.0f << " kilo-bytes per second\n";
		mnw.bps_snd = 0;
		mnw.bps_rcv = 0;
	}
}

// ------------------------------------------------------------------------------ sending

static string as_text(const void* data, int bytes)
{
	string s;
	const char* c = (const char*)data;
	for (int i = 0; data && i < bytes && i < 500 && c[i]; i++) s += c[i];
	return s;
}

// The payload in wire order: records and data rows coded field by field, other labels as
// their bytes, then byte-ordered by label.
static void wire_payload(const char* label, const void* data, int bytes, unsigned char* pay)
{
	std::memset(pay, 0, (size_t)bytes + RING_PAD);
	if (NET_record_size(label) == bytes) NET_put_record(label, data, pay);
	else if (std::memcmp(label, "DATA", 4) == 0 && bytes % 36 == 0)
		NET_put_rows((const data_struct*)data, bytes / 36, pay);
	else if (data && bytes > 0) std::memcpy(pay, data, (size_t)bytes);
	rev_bytes(pay, bytes, label);
}

void NET_send(const char* label, void* data, int bytes, int slot)
{
	int in_range = slot >= 0 && slot < 40;
	if (mnw.track_net)
		xer << "SEND: time=" << mnw.real_time << ", wanting to send label " << string(label, 4)
		    << " to IP " << (in_range ? net.their_ip_str[slot] : "?") << ". The length is "
		    << bytes << " and net.use_ip=" << (in_range ? net.use_ip[slot] : 0)
		    << ", net.got_ip=" << (in_range ? net.got_ip[slot] : 0) << ".\n";
	if (!in_range) return NET_fatal("Trying to send on too high an IP index!");
	if (!net.use_ip[slot] || !net.got_ip[slot]) return;
	if (bytes >= DGRAM_MAX - 5)
		return NET_fatal("Trying to send too LARGE a buffer!", string(label, 4), as_text(data, bytes));
	if (!g_NET_inited)
		return NET_fatal("Trying to send when not yet initedd!", string(label, 4), as_text(data, bytes));
	if (bytes < 0) bytes = 0;
	buff_sent = (buff_sent + 1) % RING;
	unsigned char* frame = data_send[buff_sent];
	static unsigned char pay[DGRAM_MAX + RING_PAD];
	wire_payload(label, data, bytes, pay);
	std::memcpy(frame, label, 4);
	frame[4] = (unsigned char)slot;
	std::memcpy(frame + 5, pay, (size_t)bytes);
	mnw.bps_snd += (float)(bytes + 5);
	if (std::memcmp(label, "PING", 4) == 0) remember_ping(their_address[slot]);
	char port[7] = {0};
	std::memcpy(port, net.their_port_str[slot], 6);
	int sent = my_socket < 0 ? -1
	                         : SYS_UdpSend(my_socket, their_address[slot], str_to_int(port), frame, bytes + 5);
	int failed = sent != bytes + 5;
	if (mnw.track_net)
		xer << "SEND " << string(label, 4) << ": data_len=" << bytes + 5 << ", send failed=" << failed
		    << " (0=not failed, 1=failed).\n\n";
}
