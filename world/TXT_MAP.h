// Scanning of memory-mapped database text in place: the caller holds the bytes, a read
// position and the length; each scan reads at the position and advances it past what it
// consumed. Blanks (space only) separate fields; NUL, CR and LF end lines; the data end at
// the length or at a line that begins with "99" and a line end. Nothing is copied but what
// a scan is asked to return.
#pragma once
#include <string>

// 1 when the byte at pos is a line end (NUL, CR or LF). pos must lie below the length.
int TXT_MAP_eoln(const unsigned char* buf, int pos);

// Steps over every line end byte at the position (so empty lines vanish).
void TXT_MAP_finish_line(const unsigned char* buf, int* pos, int end);

// 0 at the end of the data (past the length, or at a "99" line), else 1.
int TXT_MAP_continue(const unsigned char* buf, int pos, int end);

// Reads one token (up to a blank, CR or LF) into out (when not null); the position stays on
// the byte that ended the token.
void TXT_MAP_str_scan_space(const unsigned char* buf, int* pos, int end, std::string* out);

// Reads the rest of the line (blanks inside and at the end kept) into out (when not null) and
// steps over the line ends after it.
void TXT_MAP_str_scan_eoln(const unsigned char* buf, int* pos, int end, std::string* out);

// As the two scans above, but hands back where the text starts and how long it is, so a
// fixed field can take it without a string being built.
void TXT_MAP_span_scan_space(const unsigned char* buf, int* pos, int end, int* start, int* len);
void TXT_MAP_span_scan_eoln(const unsigned char* buf, int* pos, int end, int* start, int* len);

// Reads a decimal integer token and steps one past the byte that ended it; 0 at the end.
int TXT_MAP_int_scan(const unsigned char* buf, int* pos, int end);

// Reads a decimal number token (sign, digits, point, no exponent) and steps one past the
// byte that ended it; 0 at the end.
float TXT_MAP_flt_scan(const unsigned char* buf, int* pos, int end);

// Copies len bytes at buf + start into a fixed text field of dim bytes, cut to dim - 1
// characters and always terminated.
void TXT_MAP_copy_field(char* field, int dim, const unsigned char* buf, int start, int len);
