// Running the installed simulator as its own process on a private installation, for the
// whole-simulator tests: general preferences naming the trainer and a data-output peer, a free
// UDP port, start, an outside client script played against it, wait for the exit status, and
// reading the files it wrote.
#pragma once
#include <sys/types.h>

#include <string>

// Writes the general preferences (the folder made when missing): the installed trainer, one
// aircraft, peer slot 20 at 127.0.0.1:client_port receiving ten rows a second of groups 1 and
// 23, network log lines on, the 3-D view's field of view at 45 degrees. set_more (may be null)
// sets further fields of the records before they are written. Also chooses the language and
// screen, so that no first-run question waits. Answers 1 when written.
int SIMRUN_write_prefs(const std::string& dir, int client_port, void (*set_more)());
// The first lines of a client script in Python (standard library only) run by SIMRUN_client
// with the simulator's port and its own as its first two arguments: socket, struct, subprocess,
// sys and time imported; sim_port, my_port; the socket me bound on 127.0.0.1:my_port; SIM, the
// simulator's address; fail(why), which prints "FAIL: why" and exits 1; rows(datagram), the
// groups of a "DATA" datagram as {group: its eight values}; next_data(timeout), the next "DATA"
// datagram (socket.timeout when none comes); read_rows(n), which reads n "DATA" datagrams at
// me's own timeout, keeping each group's latest values in the dict last; first_data(), the
// first one within 90 s, else a failure; send(label, payload, sock), a datagram of index 20
// from sock (default me) to SIM; frames(), the frames the simulator has drawn; drawn(more),
// which waits (120 s at most, else a failure) until it has drawn `more` frames (3) beyond them,
// so that input sent before has been taken and its picture is on the screen; xdo(*args),
// xdotool run with the arguments, then drawn(); screenshot(path), the simulator's 1024 x 768
// window as a picture.
extern const char* const SIMRUN_client_prelude;
// Writes script as dir + name + ".py" and runs it with python3 and the arguments args (each
// already quoted where needed), its output going to dir + name + ".log"; answers its exit
// status as std::system gives it.
int SIMRUN_client(const std::string& dir, const std::string& name, const std::string& script, const std::string& args);
// For a set_more of the whole-aircraft runs: the data output narrowed to groups a and b, no
// network log lines, no pilot's logbook named, the engine running from the start, the usual
// field of view and a 1024 x 768 movie size.
void SIMRUN_engine_running_rows(int a, int b);
// A UDP port free on the address (dotted) at the moment of the call.
int SIMRUN_free_port(const char* dotted);
// Starts "volarin" of dir (a copy in dir, which ends with '/') with dir as its working folder,
// its UDP port at sim_port, the sound muted, its count of drawn frames kept in dir + "frames"
// (the client's frames()); no descriptor of the test stays open in it.
pid_t SIMRUN_start(const std::string& dir, int sim_port);
// Waits at most ms milliseconds for the exit: its status, 200 for a signal, -1 (and the
// process killed) when it did not end.
int SIMRUN_wait(pid_t pid, int ms);
// A whole file, empty when missing.
std::string SIMRUN_read(const std::string& path);
