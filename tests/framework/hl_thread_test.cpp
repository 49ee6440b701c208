// The worker pool: order, results, time-outs, exceptions carried back, shutdown.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "framework/hl_thread.h"
#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "tests/framework/support/io_test_support.h"

namespace {

std::mutex order_lock;
std::vector<int> order;
std::atomic<int> release_gate{0};

int record_order(int v)
{
	std::lock_guard<std::mutex> g(order_lock);
	order.push_back(v);
	return v * 10;
}

// Waits until the test opens the gate (bounded, so a failing test cannot hang the run).
int wait_for_gate(int v)
{
	for (int i = 0; i < 30000 && !release_gate.load(); i++)
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	return v;
}

int raise_alert(int line)
{
	__MACIBM_alert(0, "Navigation data", "could not be read", "on a worker", "", 17, "world_nav", line);
	return 1;
}

// Raises a fatal alert once the pool's shutdown has begun (bounded wait).
int alert_during_shutdown(int line)
{
	for (int i = 0; i < 30000 && THREAD_IsInited(); i++)
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	return raise_alert(line);
}

int raise_other(int)
{
	throw std::runtime_error("disk gone");
}

class WorkerPool : public ::testing::Test {
protected:
	void SetUp() override
	{
		order.clear();
		release_gate = 0;
	}
	void TearDown() override
	{
		release_gate = 1;
		THREAD_Cleanup();
	}
};

TEST_F(WorkerPool, CallsQueuedOnOneWorkerRunInOrder)
{
	THREAD_InitCount(1);
	std::vector<int> ids;
	for (int i = 0; i < 20; i++) ids.push_back(THREAD_RunAsync(record_order, i, 1));
	for (int i = 0; i < 20; i++) {
		ASSERT_EQ(THREAD_IsDone(ids[i], 60.0f), 1);
		EXPECT_EQ(THREAD_DoneValue(ids[i]), i * 10);
		THREAD_Cleanup(ids[i]);
	}
	std::vector<int> want;
	for (int i = 0; i < 20; i++) want.push_back(i);
	EXPECT_EQ(order, want);
	EXPECT_GT(ids[1], ids[0]);
}

TEST_F(WorkerPool, TimeOutReturnsZeroAndTheCallGoesOn)
{
	THREAD_InitCount(2);
	int id = THREAD_RunAsync(wait_for_gate, 5, 1);
	EXPECT_EQ(THREAD_IsDone(id, 0.05f), 0);
	EXPECT_EQ(THREAD_DoneValue(id), 0);
	release_gate = 1;
	ASSERT_EQ(THREAD_IsDone(id, 60.0f), 1);
	EXPECT_EQ(THREAD_DoneValue(id), 5);
	EXPECT_EQ(THREAD_IsDone(id, 0.0f), 0);  // a time of 0 never looks at the call
}

TEST_F(WorkerPool, AlertOnAWorkerComesBackAsAnXException)
{
	THREAD_InitCount(2);
	EXPECT_EQ(THREAD_IsMainThread(), 1);
	int id = THREAD_RunAsync(raise_alert, 321, 1);
	for (int round = 0; round < 2; round++) {  // thrown again until the call is forgotten
		try {
			THREAD_IsDone(id, 60.0f);
			FAIL() << "no exception";
		} catch (const XException& e) {
			EXPECT_EQ(e.c1_, "Navigation data");
			EXPECT_EQ(e.c3_, "on a worker");
			EXPECT_STREQ(e.file_, "world_nav");
			EXPECT_EQ(e.line_, 321);
		}
	}
	EXPECT_EQ(THREAD_DoneValue(id), 0);
	THREAD_Cleanup(id);
	EXPECT_EQ(THREAD_IsDone(id, 0.01f), 0);
}

// A path too long for the 500-character fields, met on a worker (a scenery file naming an
// object below a deep folder), is refused there without an alert: it never comes back to the
// main thread as the end of the program.
static int path_on_worker(int length)
{
	std::string p(length, 'd');
	set_dir_chars(&p);
	return p.empty() ? 2 : 1;
}

TEST_F(WorkerPool, APathThatDoesNotFitIsRefusedOnAWorkerWithoutAnAlert)
{
	THREAD_InitCount(2);
	int id = THREAD_RunAsync(path_on_worker, 600, 1);
	EXPECT_NO_THROW(EXPECT_EQ(THREAD_IsDone(id, 60.0f), 1));
	EXPECT_EQ(THREAD_DoneValue(id), 2);
	THREAD_Cleanup(id);
}

TEST_F(WorkerPool, AnyOtherExceptionIsCarriedBackToo)
{
	THREAD_InitCount(2);
	int id = THREAD_RunAsync(raise_other, 0, 1);
	EXPECT_THROW(THREAD_IsDone(id, 60.0f), std::runtime_error);
}

TEST_F(WorkerPool, WithoutWorkersTheCallRunsInline)
{
	THREAD_InitCount(1);
	int id = THREAD_RunAsync(record_order, 7, 0);  // one processor and no disk wait
	ASSERT_EQ(order.size(), 1u);
	EXPECT_EQ(THREAD_IsDone(id, 1.0f), 1);
	EXPECT_EQ(THREAD_DoneValue(id), 70);
	THREAD_Cleanup();

	// Inline on the main thread the alert is the real one (here the test hook, which throws);
	// the pool keeps whatever the call threw for the caller.
	IO_TestAlertsOn();
	THREAD_InitCount(0);
	id = THREAD_RunAsync(raise_alert, 12, 1);
	EXPECT_EQ(g_test_alerts.size(), 1u);
	EXPECT_THROW(THREAD_IsDone(id, 1.0f), TestAlert);
	IO_TestAlertsOff();
}

TEST_F(WorkerPool, UnknownCallsGiveZero)
{
	EXPECT_EQ(THREAD_DoneValue(987654), 0);
	THREAD_Cleanup(987654);
}

TEST_F(WorkerPool, ShutdownRunsTheQueuedCallsFirst)
{
	THREAD_InitCount(1);
	std::vector<int> ids;
	for (int i = 0; i < 5; i++) ids.push_back(THREAD_RunAsync(record_order, i, 1));
	THREAD_Cleanup();
	EXPECT_EQ(order.size(), 5u);
	EXPECT_EQ(THREAD_IsInited(), 0);
	for (int id : ids) EXPECT_EQ(THREAD_IsDone(id, 1.0f), 1);
}

TEST_F(WorkerPool, AlertInACallRunDuringShutdownStillComesBackAsAnXException)
{
	// The test hook stands in for the alert window: reaching it from a worker would mean the
	// window (or the program's end) was driven off the main thread.
	IO_TestAlertsOn();
	THREAD_InitCount(1);
	int id = THREAD_RunAsync(alert_during_shutdown, 654, 1);
	THREAD_Cleanup();
	EXPECT_FALSE(THREAD_IsWorkerThread());
	try {
		THREAD_IsDone(id, 60.0f);
		ADD_FAILURE() << "no exception";
	} catch (const XException& e) {
		EXPECT_EQ(e.c1_, "Navigation data");
		EXPECT_EQ(e.line_, 654);
	} catch (...) {
		ADD_FAILURE() << "the alert ran on the worker instead of being carried back";
	}
	EXPECT_TRUE(g_test_alerts.empty());
	THREAD_Cleanup(id);
	IO_TestAlertsOff();
}

TEST_F(WorkerPool, ShutdownLetsAStuckCallGoWithoutBreakingThePool)
{
	THREAD_InitCount(1);
	int id = THREAD_RunAsync(wait_for_gate, 9, 1);
	THREAD_Cleanup();  // gives the worker a second, then lets it go
	release_gate = 1;
	EXPECT_EQ(THREAD_IsDone(id, 60.0f), 1);
	EXPECT_EQ(THREAD_DoneValue(id), 9);
}

}  // namespace
