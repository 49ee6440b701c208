// The worker pool: hands a function call to another processor and collects its result.
// Call order: THREAD_RunAsync, own work, THREAD_IsDone with a time-out, THREAD_DoneValue,
// THREAD_Cleanup(call). Only the main thread calls these functions.
#pragma once

// Starts one worker per processor; the calling thread becomes the main thread.
void THREAD_Init();

// As THREAD_Init with a given number of workers (0 runs every call inline); for tests.
void THREAD_InitCount(int cpu_count);

// Queues inFunc(inParam) and returns the call id. inDiskIO 1 asks for a worker even on a
// one-processor machine; with no worker the call runs at once on the calling thread.
int THREAD_RunAsync(int (*inFunc)(int), int inParam, int inDiskIO);

// Waits up to inWaitSeconds for the call: 1 when it finished, 0 when not (0 at once for a
// time of 0 or less). An exception raised inside the call is thrown here again.
int THREAD_IsDone(int inCall, float inWaitSeconds);

// The call's result: 0 until it finished, for a call that ended in an exception, or for an id
// never issued.
int THREAD_DoneValue(int inCall);

// Forgets everything kept for the call.
void THREAD_Cleanup(int inCall);

// 1 on the thread that called THREAD_Init, 0 elsewhere and on every thread before it.
int THREAD_IsMainThread();

// 1 between THREAD_Init and THREAD_Cleanup().
int THREAD_IsInited();

// The number of workers of the pool (0 when it does not run).
int THREAD_WorkerCount();

// 1 on a worker of the pool, also on one still finishing a call after THREAD_Cleanup().
int THREAD_IsWorkerThread();

// Stops the pool: calls still queued run first, then each worker gets up to one second to end.
void THREAD_Cleanup();
