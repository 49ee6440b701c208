// Between the transport and the handlers of the received labels: NET_listen gives each label's
// handler the payload in host order (len bytes, zero bytes after it), the index byte and the
// sender.
#pragma once
#include <cstdint>
#include <string>

typedef void (*net_take_fn)(unsigned char* pay, int len, int idx, int sender);

// A received label with its handler. The link's handlers (net/) are given at start-up; a label
// without a handler is taken (its sender recorded) and dropped.
struct net_label {
	char label[4];
	net_take_fn take;
};
#define NET_LABELS 32  // labels that may have a handler
// Gives the four-letter label its handler (a later call for the same label replaces it); 0
// when every place is taken.
int NET_set_take(const char* label, net_take_fn take);

// A line of the network log: a received datagram refused and why. At most one line per
// sender and kind of refusal (its reason, numbers aside) a minute and a fixed number
// a minute in all; a line counts those held back.
void NET_log_refused(const char* label, int sender, const std::string& why);
// 1 when addr is one of this machine's own addresses.
int NET_is_own_address(int addr);
// 1 when this machine sent a PING to addr in the last few seconds (its ECHO may be taken).
int NET_pinged_recently(int addr);
