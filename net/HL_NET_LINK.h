// The UDP link's handlers of the received labels: what a datagram from another simulator or
// station does to this one (data, settings, aircraft, objects, snapshots, menus, keys), and
// the peers flying with it. The transport below them is devices/HL_NET.h.
#pragma once
#include <string>

#include "devices/HL_NET_TAKE.h"

// Gives every fixed label its handler (the simulator's start-up; tests of the link).
void NET_connect_handlers();
// Forgets the partner caches of the handlers (tests).
void NET_reset_handlers();

void NET_take_PING(unsigned char* pay, int len, int idx, int sender);
void NET_take_ECHO(unsigned char* pay, int len, int idx, int sender);
void NET_take_DATA(unsigned char* pay, int len, int idx, int sender);
void NET_take_DSEL(unsigned char* pay, int len, int idx, int sender);
void NET_take_USEL(unsigned char* pay, int len, int idx, int sender);
void NET_take_DCOC(unsigned char* pay, int len, int idx, int sender);
void NET_take_UCOC(unsigned char* pay, int len, int idx, int sender);
void NET_take_FAIL(unsigned char* pay, int len, int idx, int sender);
void NET_take_RECO(unsigned char* pay, int len, int idx, int sender);
void NET_take_GSET(unsigned char* pay, int len, int idx, int sender);
void NET_take_ISET(unsigned char* pay, int len, int idx, int sender);
void NET_take_PAPT(unsigned char* pay, int len, int idx, int sender);
void NET_take_SOUN(unsigned char* pay, int len, int idx, int sender);
void NET_take_VEHN(unsigned char* pay, int len, int idx, int sender);
void NET_take_VEH1(unsigned char* pay, int len, int idx, int sender);
void NET_take_VEHA(unsigned char* pay, int len, int idx, int sender);
void NET_take_OBJN(unsigned char* pay, int len, int idx, int sender);
void NET_take_OBJL(unsigned char* pay, int len, int idx, int sender);
void NET_take_STAT(unsigned char* pay, int len, int idx, int sender);
void NET_take_SNAP(unsigned char* pay, int len, int idx, int sender);
void NET_take_LSIT(unsigned char* pay, int len, int idx, int sender);
// Loads the situation file at path for a peer's "LSIT" (sender its address) and starts the
// flight from it; logs a file it cannot load. The simulator sets it at start-up (the situation
// menu's load); while it is unset a peer's LSIT is refused with a line.
extern int (*NET_load_situation)(const std::string& path, int sender);
void NET_take_PMAP(unsigned char* pay, int len, int idx, int sender);
// 1 for a menu command that opens a window here (a dialog, a setting window, a map): a peer's
// "MENU" for one is refused with a line.
int NET_menu_opens_window(int command);
void NET_take_MENU(unsigned char* pay, int len, int idx, int sender);
void NET_take_CHAR(unsigned char* pay, int len, int idx, int sender);
void NET_take_MOUS(unsigned char* pay, int len, int idx, int sender);
void NET_take_MESS(unsigned char* pay, int len, int idx, int sender);
void NET_take_QUIT(unsigned char* pay, int len, int idx, int sender);

// 1 while network peers fly with this simulator.
int has_multiplayer();
// Local aircraft number for a datagram of a sender under an index byte, or -1.
int p_them_to_p_us(int index_byte, int sender, int p_default);
// Handlers of the fixed-size records, run after their record was filled.
void handle_GSET();
void handle_PAPT();
void handle_SOUN();
void handle_VEHN(int index_byte, int sender);
void handle_VEH1();
void handle_VEHA();
void handle_OBJN();
void handle_OBJL();
void handle_STAT(int index_byte);
void handle_SNAP(int index_byte, int sender);
// Draws the network-placed objects; the scene drawing calls it once per frame.
void plot_OBJ7();
// While one lives, an alert raised by what a peer's datagram does (a file it names, a command
// it sends) opens no window that waits for a click nobody may be there to give: its lines are
// kept for the handler's log line and the alert is taken as accepted; a fatal alert still
// writes its record and ends the program. The alert window the user meets is back when it
// ends, so the user's own File > Open shows its notices as before.
class NET_alerts_kept {
public:
	NET_alerts_kept();
	~NET_alerts_kept();
	NET_alerts_kept(const NET_alerts_kept&) = delete;
	NET_alerts_kept& operator=(const NET_alerts_kept&) = delete;
	// 1 once an alert was raised while this one lives.
	int raised() const;
	// The alerts' lines, the empty ones left out, joined with " / ".
	std::string text() const;

private:
	int (*shown_)(int, const std::string&, const std::string&, const std::string&, const std::string&, int);
	size_t first_;
};
// 1 when the relative path rel stays inside folder (no "..", not absolute, no link out).
int NET_path_inside(const std::string& folder, const std::string& rel);
extern char sound_string[100][500];  // the "SOUN" paths played so far, entry k in slot 121 + k
