// A scripted plug-in manager for the host's tests. One source, built into variants:
// VLHM_ONLY_DRAWING exports the drawing entry alone, VLHM_NO_INIT leaves out the initialise
// entry, VLHM_NO_REGISTER the registration entry. Every entry logs its call (with the
// calling thread) and answers what the test scripted for it (1 unless told otherwise).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "plugins/VLHM_public.h"
#include "tests/plugins/manager/vlhm_test_ref.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {
std::mutex mu;
std::map<std::string, int> answers;
std::string calls;
std::string log_copy;
std::string init_folder;
VLHMHooks* table;
int logging = 1;  // off for benchmarks: the log would grow with every call
// The registered data references, as the host handed them over.
std::vector<vlhm_test_ref_t> refs;

// Answers scripted for a whole-simulator run: VLHM_TEST_ANSWERS="draw 2=0,key 0 65=0" answers
// 0 to phase 2 and to key 65 without modifiers. Read once, at the first call.
void read_env_answers()
{
	static bool read = false;
	if (read) return;
	read = true;
	const char* env = std::getenv("VLHM_TEST_ANSWERS");
	std::istringstream in(env ? env : "");
	for (std::string item; std::getline(in, item, ',');) {
		size_t eq = item.find('=');
		if (eq != std::string::npos && eq > 0) answers[item.substr(0, eq)] = std::atoi(item.c_str() + eq + 1);
	}
}

// The answer scripted for the call: the longest scripted key that the call's "entry args"
// begins with (whole words), else the entry's own, else 1.
int answer_for(const char* entry, const std::string& args = "")
{
	read_env_answers();
	std::string call = std::string(entry) + " " + args;
	size_t best = 0;
	int answer = 1;
	for (const auto& [key, value] : answers) {
		bool word = call.size() == key.size() || (call.size() > key.size() && call[key.size()] == ' ');
		if (key.size() > best && call.compare(0, key.size(), key) == 0 && word) best = key.size(), answer = value;
	}
	return answer;
}

int record(const char* entry, const std::string& args)
{
	std::lock_guard<std::mutex> lock(mu);
	if (!logging) return answer_for(entry, args);
	std::ostringstream line;
	line << entry << " " << args << " @" << std::this_thread::get_id() << "\n";
	calls += line.str();
	// A run of the whole simulator reads the log from the file the environment names.
	static const char* file = std::getenv("VLHM_TEST_LOG");
	if (file) {
		if (FILE* f = std::fopen(file, "a")) {
			std::fputs(line.str().c_str(), f);
			std::fclose(f);
		}
	}
	return answer_for(entry, args);
}

std::string ints(long a, long b = 0, long c = 0)
{
	return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
}
}  // namespace

// ---- the test interface
EXPORT void vlhm_test_set_answer(const char* entry, int answer)
{
	std::lock_guard<std::mutex> lock(mu);
	answers[entry] = answer;
}
EXPORT const char* vlhm_test_log()
{
	std::lock_guard<std::mutex> lock(mu);
	log_copy = calls;
	return log_copy.c_str();
}
EXPORT void vlhm_test_clear_log()
{
	std::lock_guard<std::mutex> lock(mu);
	calls.clear();
}
EXPORT void vlhm_test_set_logging(int on)
{
	std::lock_guard<std::mutex> lock(mu);
	logging = on;
}
EXPORT VLHMHooks* vlhm_test_table() { return table; }
// The registered references: how many, and the i-th in registration order (null past the end).
EXPORT int vlhm_test_ref_count() { return (int)refs.size(); }
EXPORT const vlhm_test_ref_t* vlhm_test_ref_at(int i)
{
	return i >= 0 && i < (int)refs.size() ? &refs[(size_t)i] : nullptr;
}
EXPORT const vlhm_test_ref_t* vlhm_test_ref(const char* name)
{
	for (const auto& r : refs)
		if (std::string(r.name) == name) return &r;
	return nullptr;
}
EXPORT const char* vlhm_test_folder() { return init_folder.c_str(); }

// ---- calling the host back from a drawing phase, in a whole-simulator run

// Calls a selection of every kind of callback and logs what they answer, one "cb" line each.
void call_back_all()
{
	if (!table) return;
	VLHMHooks& t = *table;
	std::ostringstream out;
	int w = -1, h = -1;
	t.VLHMGetScreenSize_f(&w, &h);
	out << "cb screen " << w << " " << h << "\n";
	out << "cb time " << t.VLHMGetElapsedTime_f() << "\n";
	float x, y, z, the, psi, phi, zoom;
	t.VLHMReadCameraPosition_f(&x, &y, &z, &the, &psi, &phi, &zoom);
	double lat, lon, ele;
	t.VLHMLocalToWorld_f(x, y, z, &lat, &lon, &ele);
	out.precision(9);
	out << "cb camera " << lat << " " << lon << " " << ele << "\n";
	float flat = (float)lat, flon = (float)lon;
	int apt = t.VLHMFindNavAid_f(nullptr, nullptr, &flat, &flon, nullptr, 1);
	char id[64] = {0}, name[256] = {0};
	t.VLHMGetNavAidInfo_f(apt, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, id, name, nullptr);
	out << "cb airport " << apt << " " << id << "\n";
	t.VLHMSetFMSEntryLatLon_f(99, 12.5f, -45.25f, 3000);
	int type = 0, ref = 0, alt = 0;
	float plat = 0, plon = 0;
	t.VLHMGetFMSEntryInfo_f(99, &type, nullptr, &ref, &alt, &plat, &plon);
	out << "cb plan " << type << " " << ref << " " << alt << " " << plat << " " << plon << "\n";
	t.VLHMClearFMSEntry_f(99);
	int sim = 0, vlhm = 0;
	t.VLHMGetVersions_f(&sim, &vlhm);
	out << "cb versions " << sim << " " << vlhm << " language " << t.VLHMGetLanguage_f() << "\n";
	out << "cb planes " << t.VLHMCountPlanes_f() << "\n";
	// How far the view reaches: what a picture of the run can show.
	for (const auto& r : refs)
		if (std::string(r.name) == "sim/graphics/view/visibility_effective_m" && r.gf)
			out << "cb visibility " << r.gf(r.read_ctx) << "\n";
	std::lock_guard<std::mutex> lock(mu);
	calls += out.str();
	static const char* file = std::getenv("VLHM_TEST_LOG");
	if (file) {
		if (FILE* f = std::fopen(file, "a")) {
			std::fputs(out.str().c_str(), f);
			std::fclose(f);
		}
	}
}

// ---- writing what no field should take, in a whole-simulator run

// Writes v to every writable float and double reference, arrays element by element.
void write_everywhere(float v)
{
	std::vector<float> buf;
	for (const auto& r : refs) {
		if (!r.writable) continue;
		if (r.sf) r.sf(r.write_ctx, v);
		if (r.sd) r.sd(r.write_ctx, (double)v);
		if (r.svf && r.gvf) {
			int n = r.gvf(r.read_ctx, nullptr, 0, 0);
			if (n <= 0 || n > 1000000) continue;
			buf.assign((size_t)n, v);
			r.svf(r.write_ctx, buf.data(), 0, n);
		}
	}
}

// Logs one "cb finite" line: how many float and double values the references hold, and the
// names of those that are not finite numbers (at most ten).
void log_finite()
{
	int values = 0, bad = 0;
	std::string names;
	std::vector<float> buf;
	for (const auto& r : refs) {
		bool ok = true;
		if (r.gd) ok = std::isfinite(r.gd(r.read_ctx)), values++;
		else if (r.gf) ok = std::isfinite(r.gf(r.read_ctx)), values++;
		if (r.gvf) {
			int n = r.gvf(r.read_ctx, nullptr, 0, 0);
			if (n > 0 && n <= 1000000) {
				buf.assign((size_t)n, 0.0f);
				r.gvf(r.read_ctx, buf.data(), 0, n);
				for (float v : buf) ok = ok && std::isfinite(v);
				values += n;
			}
		}
		if (!ok && ++bad <= 10) names += std::string(" ") + r.name;
	}
	std::lock_guard<std::mutex> lock(mu);
	std::string line = "cb finite " + std::to_string(values) + " bad " + std::to_string(bad) + names + "\n";
	calls += line;
	static const char* file = std::getenv("VLHM_TEST_LOG");
	if (file) {
		if (FILE* f = std::fopen(file, "a")) {
			std::fputs(line.c_str(), f);
			std::fclose(f);
		}
	}
}

// With VLHM_TEST_POISON set: from frame 30 one frame each, NaN, +infinity, -infinity, 1e30 and
// -1e30 go to every writable float and double reference; 300 frames after the last, the
// references are read back once.
void poison_step(int frame)
{
	static const float values[5] = {std::nanf(""), INFINITY, -INFINITY, 1e30f, -1e30f};
	if (frame >= 30 && frame < 35) write_everywhere(values[frame - 30]);
	if (frame == 335) log_finite();
}

// ---- the manager's entry points
EXPORT int VLHMDoDrawingHook(int phase)
{
	// With VLHM_TEST_CALL_ALL set, phase 18 of every 10th frame calls the host back.
	static const bool call_all = std::getenv("VLHM_TEST_CALL_ALL") != nullptr;
	static const bool poison = std::getenv("VLHM_TEST_POISON") != nullptr;
	static int frames = 0;
	if (phase == 18) ++frames;
	if (call_all && phase == 18 && frames % 10 == 0) call_back_all();
	if (poison && phase == 18) poison_step(frames);
	return record("draw", ints(phase));
}

#ifndef VLHM_ONLY_DRAWING
#ifndef VLHM_NO_INIT
EXPORT void VLHMInitializePlugins(char* folder, VLHMHooks* hooks)
{
	init_folder = folder ? folder : "";
	table = hooks;
	record("init", std::to_string(hooks ? hooks->version : -1) + " " +
	                   std::to_string(hooks ? hooks->structSize : -1) + " refs " +
	                   std::to_string(refs.size()));
}
#endif
EXPORT void VLHMShutdownPlugins() { record("shutdown", ""); }
EXPORT int VLHMMouseClickHook(int x, int y, int s) { return record("mouse", ints(x, y, s)); }
EXPORT int VLHMKeyPressHook(int32_t m, int32_t k, int32_t d) { return record("key", ints(m, k, d)); }
EXPORT int VLHMEventHook(int code, float, float, int32_t i1, int32_t i2)
{
	return record("event", ints(code, i1, i2));
}
EXPORT int VLHMCameraHook(float*, float*, float*, float*, float*, float*, float*)
{
	return record("camera", "");
}
#ifndef VLHM_NO_REGISTER
// Registrations are kept, not logged one by one: the initialise line counts them.
EXPORT void VLHMRegisterDataAccessor(const char* name, int kinds, int writable, VLHMGetInt_f gi,
                                     VLHMSetInt_f si, VLHMGetFloat_f gf, VLHMSetFloat_f sf,
                                     VLHMGetDouble_f gd, VLHMSetDouble_f sd, VLHMGetIntArray_f gvi,
                                     VLHMSetIntArray_f svi, VLHMGetFloatArray_f gvf,
                                     VLHMSetFloatArray_f svf, VLHMGetData_f gb, VLHMSetData_f sb,
                                     void* read_ctx, void* write_ctx)
{
	refs.push_back({name, kinds, writable, gi, si, gf, sf, gd, sd, gvi, svi, gvf, svf, gb, sb,
	                read_ctx, write_ctx});
}
#endif
EXPORT void VLHMUnregisterDataAccessor() { record("unregister", ""); }
EXPORT int VLHMMenuHook(int code) { return record("menu", ints(code)); }
EXPORT int VLHMCheckMenuHook(int m, int i, int*) { return record("check", ints(m, i)); }
EXPORT int VLHMMenuItemEnabled(int m, int i) { return record("enabled", ints(m, i)); }
EXPORT int VLHMGetNumberPlanesToHandle(int n, int flag) { return record("planes", ints(n, flag)); }
EXPORT void VLHMUpdatePlaneNameAndPath(int p, char* name, char* path)
{
	record("name", std::to_string(p) + " " + name + " " + path);
}
#endif
