// The worker pool. One FIFO queue of calls feeds the workers; the per-call tables keep each
// call's finished flag, result and exception until the caller forgets the call.
//
// The pool's state is allocated once and never freed: a worker that is still inside a call
// when shutdown gives up on it keeps valid locks and tables until the process ends.
#include "framework/hl_thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "framework/hl_alert.h"

struct thread_call {
	int id;
	int (*func)(int);  // null: the worker ends
	int param;
};

struct call_state {
	int finished;
	int result;
	std::exception_ptr error;  // the exception that ended the call, if any
};

// One worker's handle and the flag it raises when its loop has ended.
struct worker_slot {
	std::thread thread;
	bool ended = false;
};

struct pool_state {
	std::mutex queue_lock;  // guards queue
	std::condition_variable queue_ready;
	std::deque<thread_call> queue;

	std::mutex lock;  // guards calls, call_counter and every worker's ended flag
	std::condition_variable call_done;
	std::unordered_map<int, call_state> calls;
	int call_counter = 0;
};

static pool_state& pool()
{
	static pool_state* s = new pool_state;
	return *s;
}

static std::atomic<int> gInited;  // read by workers' alerts while shutdown clears it
static thread_local int tWorker;   // set on the pool's own threads
static int gCPUCount;
static std::thread::id gMainThread;
static bool gHaveMainThread;
static std::vector<std::shared_ptr<worker_slot>> gWorkerThreads;

// Runs one call and records its end; exceptions of any type are kept for the caller.
static void RunOneCall(int inCallnum, int (*inFunc)(int), int inParam)
{
	int result = 0;
	std::exception_ptr error;
	try {
		result = inFunc(inParam);
	} catch (...) {
		error = std::current_exception();
		result = 0;
	}
	pool_state& s = pool();
	{
		std::lock_guard<std::mutex> g(s.lock);
		auto it = s.calls.find(inCallnum);
		if (it != s.calls.end()) {
			it->second.error = error;
			it->second.result = result;
			it->second.finished = 1;
		}
	}
	s.call_done.notify_all();
}

static void XTaskProc(std::shared_ptr<worker_slot> slot)
{
	tWorker = 1;
	pool_state& s = pool();
	for (;;) {
		thread_call c;
		{
			std::unique_lock<std::mutex> g(s.queue_lock);
			s.queue_ready.wait(g, [&] { return !s.queue.empty(); });
			c = s.queue.front();
			s.queue.pop_front();
		}
		if (!c.func) break;
		RunOneCall(c.id, c.func, c.param);
	}
	{
		std::lock_guard<std::mutex> g(s.lock);
		slot->ended = true;
	}
	s.call_done.notify_all();
}

void THREAD_InitCount(int cpu_count)
{
	gMainThread = std::this_thread::get_id();
	gHaveMainThread = true;
	gCPUCount = cpu_count < 0 ? 0 : cpu_count;
	pool();
	for (int i = 0; i < gCPUCount; i++) {
		auto slot = std::make_shared<worker_slot>();
		try {
			slot->thread = std::thread(XTaskProc, slot);
		} catch (const std::exception&) {
			__MACIBM_alert(0, "CreateThread failed.", "", "", "", 17, "HL_THREAD", 555);
			return;
		}
		gWorkerThreads.push_back(slot);
	}
	gInited = 1;
}

void THREAD_Init()
{
	THREAD_InitCount((int)std::thread::hardware_concurrency());
}

int THREAD_WorkerCount() { return gInited ? gCPUCount : 0; }

int THREAD_RunAsync(int (*inFunc)(int), int inParam, int inDiskIO)
{
	pool_state& s = pool();
	int id;
	{
		std::lock_guard<std::mutex> g(s.lock);
		id = s.call_counter++;
		s.calls[id] = call_state{0, 0, nullptr};
	}
	if (!inFunc) {
		RunOneCall(id, [](int) { return 0; }, 0);
		return id;
	}
	if (!gInited || gCPUCount == 0 || (gCPUCount == 1 && inDiskIO == 0)) {
		RunOneCall(id, inFunc, inParam);
		return id;
	}
	{
		std::lock_guard<std::mutex> g(s.queue_lock);
		s.queue.push_back(thread_call{id, inFunc, inParam});
	}
	s.queue_ready.notify_one();
	return id;
}

int THREAD_IsDone(int inCall, float inWaitSeconds)
{
	if (!(inWaitSeconds > 0.0f)) return 0;
	pool_state& s = pool();
	auto deadline = std::chrono::steady_clock::now() +
	                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
	                    std::chrono::duration<double>(inWaitSeconds));
	std::exception_ptr error;
	int done = 0;
	{
		std::unique_lock<std::mutex> g(s.lock);
		for (;;) {
			auto it = s.calls.find(inCall);
			if (it != s.calls.end() && it->second.finished) {
				error = it->second.error;
				done = 1;
				break;
			}
			if (s.call_done.wait_until(g, deadline) == std::cv_status::timeout) {
				auto again = s.calls.find(inCall);
				if (again != s.calls.end() && again->second.finished) {
					error = again->second.error;
					done = 1;
				}
				break;
			}
		}
	}
	if (error) std::rethrow_exception(error);
	return done;
}

int THREAD_DoneValue(int inCall)
{
	pool_state& s = pool();
	std::lock_guard<std::mutex> g(s.lock);
	auto it = s.calls.find(inCall);
	if (it == s.calls.end() || !it->second.finished) return 0;
	return it->second.result;
}

void THREAD_Cleanup(int inCall)
{
	pool_state& s = pool();
	std::lock_guard<std::mutex> g(s.lock);
	s.calls.erase(inCall);
}

int THREAD_IsMainThread()
{
	return gHaveMainThread && std::this_thread::get_id() == gMainThread;
}

int THREAD_IsInited()
{
	return gInited.load();
}

int THREAD_IsWorkerThread()
{
	return tWorker;
}

void THREAD_Cleanup()
{
	gInited = 0;
	pool_state& s = pool();
	{
		std::lock_guard<std::mutex> g(s.queue_lock);
		for (size_t i = 0; i < gWorkerThreads.size(); i++) s.queue.push_back(thread_call{0, nullptr, 0});
	}
	s.queue_ready.notify_all();

	// Each worker gets up to a second to end. One still inside a call is let go: it keeps
	// using the pool's state, which lives until the process ends.
	for (auto& slot : gWorkerThreads) {
		bool ended;
		{
			std::unique_lock<std::mutex> g(s.lock);
			ended = s.call_done.wait_for(g, std::chrono::milliseconds(1000), [&] { return slot->ended; });
		}
		if (ended) slot->thread.join();
		else slot->thread.detach();
	}
	gWorkerThreads.clear();
	gCPUCount = 0;
}
