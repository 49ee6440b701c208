// Data rows from the network applied to a running flight: any payload of a "DATA" datagram, as
// a peer sends it (rows of a group number and eight values, big-endian), is applied to the
// airliner flying level, which then flies on for half a second. Its place, speeds, attitude
// and the air around it stay finite and no fatal alert is raised (the sanitizers watch the
// stores of the row handler and the table).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "devices/HL_NET_WIRE.h"
#include "framework/hl_types.h"
#include "net/HL_NET_LINK.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

void fail(const char* what, double v)
{
	std::fprintf(stderr, "after the rows, %s is %g\n", what, v);
	std::abort();
}

void check_flight()
{
	const flt_struct& f = flt[0];
	const struct {
		const char* name;
		double v;
	} values[] = {{"x", f.dob_x},       {"y", f.dob_y},       {"z", f.dob_z},     {"latitude", f.dob_lat},
	              {"longitude", f.dob_lon}, {"vx", f.vx},     {"vy", f.vy},       {"vz", f.vz},
	              {"pitch", f.the},     {"roll", f.phi},      {"heading", f.psi}, {"P", f.P},
	              {"Q", f.Q},           {"R", f.R},           {"airspeed", f.AV_msc}, {"mass", f.m_total},
	              {"pressure", con.lcl_P_pas}, {"temperature", con.lcl_T_cel}};
	for (const auto& v : values)
		if (!std::isfinite(v.v)) fail(v.name, v.v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static bool ready = false;
	if (!ready) {
		FZ_program_folder();
		FZ_catch_alerts();
		ready = true;
	}
	// A datagram is shorter than 2800 bytes with its label and index byte.
	if (size > 2794) size = 2794;
	fh::airliner_flying();
	// The payload as the link hands it over: host order, zero bytes after it.
	std::vector<unsigned char> pay(size + 8, 0);
	if (size) std::memcpy(pay.data(), data, size);
	rev_bytes(pay.data(), (int)size, "DATA");
	NET_take_DATA(pay.data(), (int)size, 20, 0x0100007F);
	for (int k = 0; k < 10; k++) fh::run_frame();
	check_flight();
	return 0;
}
