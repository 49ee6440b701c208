// Data output of the frame's world work: due times, the motion platform, and the chosen data
// groups to the graph, the data file and the network in ascending group order.
#include "windows/WORLD_DATA.h"

#include "devices/HL_NET.h"
#include "flight/INTEG_acf.h"
#include "flight/WORLD_WEATHER.h"
#include "flight/WORLD_WXR.h"
#include "framework/hl_types.h"
#include "windows/DATA_IO.h"

#define ROWS_PER_DATAGRAM 77  // 36 x 77 bytes + 5 stays under the 2800-byte datagram limit

static float prev_send_time;

void WORLD_data_reset_for_tests()
{
	prev_send_time = 0.0f;
	DATA_forget_refusals();
}

// The recorder test: live, running, and no window open unless a master-machine peer is set.
static int output_active()
{
	int master = net.use_ip[14] || net.use_ip[15] || net.use_ip[16] || net.use_ip[17];
	return mnw.replay_mode == 0 && !mnw.paused && (mnw.top_win <= 0 || master);
}

// The rate from the preferences is held to 1-50 rows a second: 0 would divide by zero.
static float data_rate()
{
	if (!(net.data_rate >= 1.0f)) net.data_rate = 1.0f;
	if (net.data_rate > 50.0f) net.data_rate = 50.0f;
	return net.data_rate;
}

static void send_rows(int n)
{
	if (n > 0) NET_send("DATA", net_data, 36 * n, 20);
}

void WORLD_data_output()
{
	DATA_keep_taken_over_plane();
	int due = mnw.real_time > prev_send_time + 1.0f / data_rate() - 0.5f * mnw.prd_FM;
	if (due) prev_send_time = mnw.real_time;
	if (net.use_ip[19]) motion_platform();
	int active = output_active();
	if (active && mnw.puff20) {
		int n = 0;
		for (int i = 0; i <= 112; i++)
			if (mnw.Bgraf[i]) in_out_dat(4, i, n++);
	}
	if (active && mnw.puff10) {
		int n = 0;
		for (int i = 0; i <= 112; i++)
			if (mnw.Bdisk[i]) in_out_dat(2, i, n++);
		if (n > 0) dat << "\n";
	}
	if (net.use_ip[20] && due) {
		// More groups than one datagram holds go out in several datagrams.
		int n = 0;
		for (int i = 0; i <= 112; i++) {
			if (!mnw.Binet[i]) continue;
			in_out_dat(1, i, n++);
			if (n == ROWS_PER_DATAGRAM) {
				send_rows(n);
				n = 0;
			}
		}
		send_rows(n);
	}
}
