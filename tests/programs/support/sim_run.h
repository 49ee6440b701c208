// Running the installed simulator as its own process on a private installation, for the
// whole-simulator tests: general preferences naming the trainer and a data-output peer, a free
// UDP port, start, wait for the exit status, and reading the files it wrote.
#pragma once
#include <sys/types.h>

#include <string>

// Writes the general preferences: the installed trainer, one aircraft, peer slot 20 at
// 127.0.0.1:client_port receiving ten rows a second of groups 1 and 23, network log lines on,
// the 3-D view's field of view at 45 degrees.
// set_more (may be null) sets further fields of the records before they are written. Also
// chooses the language and screen, so that no first-run question waits. Answers 1 when written.
int SIMRUN_write_prefs(const std::string& dir, int client_port, void (*set_more)());
// A UDP port free on the address (dotted) at the moment of the call.
int SIMRUN_free_port(const char* dotted);
// Starts "volarin" of dir (a copy in dir, which ends with '/') with dir as its working folder,
// its UDP port at sim_port, the sound muted; no descriptor of the test stays open in it.
pid_t SIMRUN_start(const std::string& dir, int sim_port);
// Waits at most ms milliseconds for the exit: its status, 200 for a signal, -1 (and the
// process killed) when it did not end.
int SIMRUN_wait(pid_t pid, int ms);
// A whole file, empty when missing.
std::string SIMRUN_read(const std::string& path);
