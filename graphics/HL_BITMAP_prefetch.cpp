// Decoding ahead: while the main thread uploads one picture after another, decoding threads
// read and decode the files of the next ones. Only the reading and decoding move: sizing,
// alerts, conversions and uploads stay with the load on the main thread, in its order, so a
// load gives the same pixels, sizes and alerts with or without the work done ahead. A file
// that fails to decode is handed over as read, and the load decodes it again for its alert.
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BITMAP_read.h"
#include "platform/sys_cpu.h"

namespace {

// The memory that pictures decoded ahead may hold while they wait for their loads: no further
// picture is claimed beyond it.
constexpr size_t BUDGET_BYTES = 96u << 20;
// At most this many threads decode at once, leaving one processor to the main thread.
constexpr int MAX_LOOPS = 4;

// A job that depends on an earlier one waits (PENDING) until that is decoded, then is queued
// when its condition holds and SKIPPED otherwise.
enum job_state { QUEUED, DECODING, DONE, BY_LOAD, TAKEN, PENDING, SKIPPED };

struct batch {
	std::mutex lock;
	std::condition_variable changed;
	std::vector<bmp_prefetch_job> jobs;
	std::vector<job_state> state;
	std::vector<char> failed;  // the decoding ran out of memory or the like: the load reads itself
	std::vector<int> parent;    // the job this one depends on, or -1
	std::vector<char> if_found; // 1: loaded when the parent found its picture, 0: when it found no file
	size_t first_open = 0;     // the first job not yet taken by its load
	std::vector<size_t> held;  // bytes each done job holds until its load takes it
	size_t held_bytes = 0;
	bool stopping = false;
	std::vector<std::thread> threads;
	bool active = false;
};

// Never destroyed: a program that ends (or is ended by an alert) while a decoding ahead runs
// must not meet the threads in a destructor; they end with the process.
batch& g_batch = *new batch;

// Buffers of pictures already uploaded, used again for the next ones: fresh memory for every
// picture would cost a page fault for every 4 kilobytes of it. Guarded by the batch's lock.
constexpr size_t MAX_SPARES = 16;
std::vector<file_bytes>& g_spares = *new std::vector<file_bytes>;

// The smallest spare that holds want bytes, else the largest (grown by its user).
file_bytes spare_buffer(size_t want)
{
	std::lock_guard<std::mutex> g(g_batch.lock);
	if (g_spares.empty()) return file_bytes();
	size_t pick = 0;
	for (size_t k = 1; k < g_spares.size(); k++) {
		size_t c = g_spares[k].capacity(), best = g_spares[pick].capacity();
		bool fits = c >= want, best_fits = best >= want;
		if ((fits && (!best_fits || c < best)) || (!fits && !best_fits && c > best)) pick = k;
	}
	file_bytes b = std::move(g_spares[pick]);
	g_spares.erase(g_spares.begin() + (long)pick);
	return b;
}

void keep_spare(file_bytes* b)
{
	if (b->capacity() == 0) return;
	b->clear();
	std::lock_guard<std::mutex> g(g_batch.lock);
	if (g_spares.size() < MAX_SPARES) g_spares.push_back(std::move(*b));
	else file_bytes().swap(*b);
}
int g_served;  // loads given a picture decoded ahead

// What the load would read from the job's files, decoded ahead when the file is a PNG.
void decode_job(bmp_prefetch_job* job)
{
	job->png_native = BMP_with_ext(job->path, ".png");
	job->png_file = spare_buffer(0);  // files are small beside the pictures
	BMP_read_file_into(job->png_native, &job->png_file);
	if (job->png_file.size() < 8) {
		job->bmp_native = BMP_with_ext(job->path, ".bmp");
		job->bmp_file = spare_buffer(0);
		BMP_read_file_into(job->bmp_native, &job->bmp_file);
		return;
	}
	if (std::memcmp(job->png_file.data(), "\x89PNG\r\n\x1a\n", 8) != 0) return;
	png_reader r;
	int width = 0, height = 0;
	if (PNG_begin(&r, job->png_file, &width, &height) != PNG_STEP_OK) return;
	// Sizes the load refuses are left to it, with its alert.
	if (width < 1 || width > 1024 || height < 1 || height > 1024) return;
	int channels = job->bytes == 1 ? 3 : job->bytes;
	size_t rowbytes = 0;
	if (PNG_setup(&r, channels, &rowbytes) != PNG_STEP_OK) return;
	if (rowbytes != (size_t)width * channels) return;
	file_bytes pixels = spare_buffer((size_t)height * rowbytes);
	pixels.resize((size_t)height * rowbytes);  // every byte is decoded into
	std::vector<unsigned char*> rows((size_t)height);
	for (int y = 0; y < height; y++) rows[(size_t)y] = pixels.data() + (size_t)y * rowbytes;
	if (PNG_rows(&r, rows.data()) != PNG_STEP_OK) return;
	job->pixels = std::move(pixels);
	job->width = width;
	job->height = height;
	job->png_decoded = 1;
}

// Whether the load of a decoded job will find its picture (a refused file raises a fatal alert).
bool found_picture(const bmp_prefetch_job& j)
{
	return j.png_decoded || (j.png_file.size() < 8 && !j.bmp_file.empty());
}

bool no_file(const bmp_prefetch_job& j)
{
	return j.png_file.size() < 8 && j.bmp_file.empty();
}

// Decides the jobs that wait for job j (they follow it closely): queued or skipped. Lock held.
void settle_dependents(batch& b, size_t j, bool by_load)
{
	for (size_t k = j + 1; k < b.jobs.size() && k <= j + 8; k++) {
		if (b.parent[k] != (int)j || b.state[k] != PENDING) continue;
		bool wanted = false;
		// Without a decode here the load of job j decides, and reads the dependent itself.
		if (!by_load && !b.failed[j]) wanted = b.if_found[k] ? found_picture(b.jobs[j]) : no_file(b.jobs[j]);
		b.state[k] = wanted ? QUEUED : SKIPPED;
	}
}

// The first queued job, or the end; lock held.
size_t first_queued(batch& b)
{
	size_t k = b.first_open;
	while (k < b.jobs.size() && b.state[k] != QUEUED) k++;
	return k;
}

// One decoding thread: claims the first queued job while the budget allows, until none is left
// to claim (or the batch ends). It yields to the main thread: what it does is done ahead, and
// a load that finds its job not started reads the file itself.
void decode_loop()
{
	SYS_LowerThreadPriority();
	batch& b = g_batch;
	for (;;) {
		size_t j;
		{
			std::unique_lock<std::mutex> g(b.lock);
			b.changed.wait(g, [&] {
				if (b.stopping) return true;
				size_t k = first_queued(b);
				if (k < b.jobs.size()) return b.held_bytes < BUDGET_BYTES;
				// Nothing queued: done unless a pending job may still be queued.
				for (size_t q = b.first_open; q < b.jobs.size(); q++)
					if (b.state[q] == PENDING && b.state[(size_t)b.parent[q]] == DECODING) return false;
				return true;
			});
			j = first_queued(b);
			if (b.stopping || j >= b.jobs.size()) return;
			b.state[j] = DECODING;
		}
		bool ok = true;
		try {
			decode_job(&b.jobs[j]);
		} catch (...) {
			ok = false;
		}
		{
			std::lock_guard<std::mutex> g(b.lock);
			const bmp_prefetch_job& done = b.jobs[j];
			b.state[j] = DONE;
			if (!ok) b.failed[j] = 1;
			b.held[j] = done.png_file.size() + done.bmp_file.size() + done.pixels.size();
			b.held_bytes += b.held[j];
			settle_dependents(b, j, false);
		}
		b.changed.notify_all();
	}
}

}  // namespace

void OGL_texbmp_prefetch(const std::vector<tex_request>& loads)
{
	batch& b = g_batch;
	OGL_texbmp_prefetch_end();
	// The world's texture check hands over its list every frame, mostly empty: with nothing to
	// load the system is not asked for its processors.
	if (loads.empty()) return;
	int loops = std::min(SYS_UsableProcessors() - 1, MAX_LOOPS);
	if (loops < 1) return;
	b.jobs.clear();
	b.state.clear();
	b.parent.clear();
	b.if_found.clear();
	std::vector<int> job_of(loads.size(), -1);  // the job of each request
	for (size_t r = 0; r < loads.size(); r++) {
		const tex_request& t = loads[r];
		bmp_prefetch_job job;
		if (!OGL_texbmp_file(t.hard_path, t.type, t.filter_type, &job.path, &job.bytes)) continue;
		int parent = -1;
		if (t.after >= 0) {
			// A condition on a request that is not listed (or lies too far back) is left to the load.
			if (t.after >= (int)r || job_of[(size_t)t.after] < 0 || (int)b.jobs.size() - job_of[(size_t)t.after] > 8)
				continue;
			parent = job_of[(size_t)t.after];
		}
		job_of[r] = (int)b.jobs.size();
		b.jobs.push_back(std::move(job));
		b.state.push_back(parent < 0 ? QUEUED : PENDING);
		b.parent.push_back(parent);
		b.if_found.push_back(t.if_found ? 1 : 0);
	}
	b.failed.assign(b.jobs.size(), 0);
	b.held.assign(b.jobs.size(), 0);
	b.held_bytes = 0;
	b.first_open = 0;
	b.stopping = false;
	b.active = true;
	for (int k = 0; k < loops; k++) {
		try {
			b.threads.emplace_back(decode_loop);
		} catch (const std::exception&) {
			break;  // no thread: the loads read their files themselves
		}
	}
}

int OGL_texbmp_prefetch_served()
{
	return g_served;
}

int OGL_texbmp_prefetch_active()
{
	return g_batch.active;
}

void OGL_texbmp_prefetch_end()
{
	batch& b = g_batch;
	if (!b.active) return;
	{
		std::lock_guard<std::mutex> g(b.lock);
		b.stopping = true;
	}
	b.changed.notify_all();
	// A thread ends with the picture it decodes.
	for (std::thread& t : b.threads) t.join();
	b.threads.clear();
	b.jobs.clear();
	b.jobs.shrink_to_fit();
	b.state.clear();
	b.failed.clear();
	b.parent.clear();
	b.if_found.clear();
	b.held.clear();
	b.held_bytes = 0;
	b.active = false;
	std::vector<file_bytes>().swap(g_spares);
}

bmp_prefetch_job* BMP_prefetch_take(const string& path, int bytes)
{
	batch& b = g_batch;
	if (!b.active) return nullptr;
	std::unique_lock<std::mutex> g(b.lock);
	auto closed = [&](size_t k) { return b.state[k] == TAKEN || b.state[k] == BY_LOAD || b.state[k] == SKIPPED; };
	size_t j = b.first_open;
	while (j < b.jobs.size() && (closed(j) || b.jobs[j].path != path || b.jobs[j].bytes != bytes)) j++;
	if (j >= b.jobs.size()) return nullptr;
	// No thread has it (or its first path was read by its load): the load reads the file.
	bool by_load = b.state[j] == QUEUED || b.state[j] == PENDING;
	if (by_load) {
		b.state[j] = BY_LOAD;
		settle_dependents(b, j, true);
	} else {
		b.changed.wait(g, [&] { return b.state[j] == DONE; });
		b.state[j] = TAKEN;
		b.held_bytes -= b.held[j];
	}
	while (b.first_open < b.jobs.size() && closed(b.first_open)) b.first_open++;
	bool failed = b.failed[j];
	g.unlock();
	b.changed.notify_all();
	if (by_load || failed) return nullptr;
	g_served++;
	return &b.jobs[j];
}

void BMP_prefetch_release(bmp_prefetch_job* job)
{
	if (!job) return;
	// The job stays in its list until the end of the batch; its memory serves the next ones.
	keep_spare(&job->png_file);
	keep_spare(&job->bmp_file);
	keep_spare(&job->pixels);
}
