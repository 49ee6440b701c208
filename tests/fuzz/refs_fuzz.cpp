// The plug-in references: any sequence of writes through the registered accessors (every kind,
// any bit pattern, any element range) leaves every stored float and double finite and within a
// billion, and lands inside the fields (the sanitizers watch the stores).
// An input is a run of 9-byte records: reference (2 bytes), how (1), first element (2), value
// bits (4); a value of the how byte's high bit takes a value of the edge table instead.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "host/VLDataRefs.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/plugins/manager/vlhm_test_ref.h"

namespace {

std::vector<vlhm_test_ref_t> refs;
std::set<std::string> computed;  // references whose reads are computed, not stored

void keep(const char* name, int kinds, int writable, VLHMGetInt_f gi, VLHMSetInt_f si, VLHMGetFloat_f gf,
          VLHMSetFloat_f sf, VLHMGetDouble_f gd, VLHMSetDouble_f sd, VLHMGetIntArray_f gvi, VLHMSetIntArray_f svi,
          VLHMGetFloatArray_f gvf, VLHMSetFloatArray_f svf, VLHMGetData_f gb, VLHMSetData_f sb, void* read_ctx,
          void* write_ctx)
{
	refs.push_back({name, kinds, writable, gi, si, gf, sf, gd, sd, gvi, svi, gvf, svf, gb, sb, read_ctx, write_ctx});
}

const float edges[] = {std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY, 1e30f, -1e30f, 3.4028235e38f,
                       -3.4028235e38f, 1e9f, 1.0000001e9f, -1e9f, 90.5f, -90.5f, 500.0f, 1e-45f, 0.0f, -0.0f, 1.0f, -1.0f,
                       2147483648.0f, -2147483904.0f};

uint32_t le(const uint8_t* b, int n)
{
	uint32_t v = 0;
	for (int i = 0; i < n; i++) v |= (uint32_t)b[i] << (8 * i);
	return v;
}

void check_stored()
{
	std::vector<float> buf;
	for (const vlhm_test_ref_t& r : refs) {
		if (computed.count(r.name)) continue;
		double v = r.gd ? r.gd(r.read_ctx) : r.gf ? r.gf(r.read_ctx) : 0.0;
		if (!(std::fabs(v) <= 1e9)) {
			std::fprintf(stderr, "%s holds %g\n", r.name, v);
			std::abort();
		}
		if (r.gvf) {
			int n = r.gvf(r.read_ctx, nullptr, 0, 0);
			buf.assign((size_t)(n > 0 ? n : 0), 0.0f);
			r.gvf(r.read_ctx, buf.data(), 0, n);
			for (float f : buf)
				if (!(std::fabs(f) <= 1e9f)) {
					std::fprintf(stderr, "%s holds %g\n", r.name, (double)f);
					std::abort();
				}
		}
	}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (refs.empty()) {
		RegisterDataAccessors(keep);
		for (const VLCustomDataItem* c = gCustomFloatItems; c->name; c++) computed.insert(c->name);
		for (const VLCustomDataItem* c = gCustomDoubleItems; c->name; c++) computed.insert(c->name);
		for (const VLCustomArrayDataItem* c = gCustomFloatArrayItems; c->name; c++) computed.insert(c->name);
		for (const VLCustomDataItem* c = gCustomIntItems; c->name; c++) computed.insert(c->name);
	}
	std::vector<float> fbuf(64);
	std::vector<int> ibuf(64);
	for (size_t at = 0; at + 9 <= size; at += 9) {
		const vlhm_test_ref_t& r = refs[le(data + at, 2) % refs.size()];
		int how = data[at + 2], first = (int)(int16_t)le(data + at + 3, 2);
		uint32_t bits = le(data + at + 5, 4);
		float v;
		if (how & 0x80) v = edges[bits % std::size(edges)];
		else std::memcpy(&v, &bits, 4);
		int count = 1 + (int)(bits >> 26);
		std::fill(fbuf.begin(), fbuf.end(), v);
		std::fill(ibuf.begin(), ibuf.end(), (int)bits);
		switch (how & 7) {
		case 0: if (r.sf) r.sf(r.write_ctx, v); break;
		case 1: if (r.sd) r.sd(r.write_ctx, (double)v * (how & 8 ? 1e300 : 1.0)); break;
		case 2: if (r.si) r.si(r.write_ctx, (int)bits); break;
		case 3: if (r.svf) r.svf(r.write_ctx, fbuf.data(), first, count); break;
		case 4: if (r.svi) r.svi(r.write_ctx, ibuf.data(), first, count); break;
		case 5: if (r.sb) r.sb(r.write_ctx, fbuf.data(), first, count * 4); break;
		default: break;
		}
	}
	check_stored();
	return 0;
}
