// Inside the network module: the handlers of the received labels, called by NET_listen with
// the payload in host order (len bytes, zero bytes after it), the index byte and the sender.
#pragma once
#include <cstdint>
#include <string>

typedef void (*net_take_fn)(unsigned char* pay, int len, int idx, int sender);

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
void NET_take_PMAP(unsigned char* pay, int len, int idx, int sender);
void NET_take_MENU(unsigned char* pay, int len, int idx, int sender);
void NET_take_CHAR(unsigned char* pay, int len, int idx, int sender);
void NET_take_MOUS(unsigned char* pay, int len, int idx, int sender);
void NET_take_MESS(unsigned char* pay, int len, int idx, int sender);
void NET_take_QUIT(unsigned char* pay, int len, int idx, int sender);

// A line of the network log, written always: a received datagram refused and why.
void NET_log_refused(const char* label, int sender, const std::string& why);
// 1 when addr is one of this machine's own addresses.
int NET_is_own_address(int addr);
// Forgets the partner caches of the handlers (tests).
void NET_reset_handlers();
