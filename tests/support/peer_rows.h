// The rows a test's peer socket has received from the simulator: every "DATA" datagram waiting
// there, each row's group and eight values in host order.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "devices/HL_NET_WIRE.h"
#include "platform/sys_net.h"

namespace vl_test {

// One row as it left the simulator.
struct peer_row {
	int group;
	float v[8];
};

// Appends the rows of every "DATA" datagram waiting at socket peer to out.
inline void read_peer_rows(int peer, std::vector<peer_row>* out)
{
	unsigned char buf[4096];
	uint32_t from;
	for (int n; (n = SYS_UdpRecv(peer, buf, sizeof buf - 8, &from)) >= 0;) {
		if (n < 5 || n > (int)sizeof buf - 8 || std::memcmp(buf, "DATA", 4) != 0) continue;
		int len = n - 5;
		rev_bytes(buf + 5, len, "DATA");
		std::vector<data_struct> rows(len / 36);
		NET_get_rows(rows.data(), (int)rows.size(), buf + 5);
		for (const data_struct& r : rows) {
			peer_row k{r.index, {}};
			std::memcpy(k.v, r.data, sizeof k.v);
			out->push_back(k);
		}
	}
}

}  // namespace vl_test
