// Datagram payloads on the wire: byte order by label and the records coded field by field.
#pragma once
#include <string>

#include "windows/data_struct.h"

// Reorders len payload bytes in place between wire order (big-endian) and host order by the
// label's layout: text kept, byte fields kept, doubles as 8-byte units, other words as 4 bytes.
// Its own inverse. The buffer must hold len rounded up to 4 bytes.
void rev_bytes(unsigned char* payload, int len, const char* label);
// Payload size of a fixed-size record label ("GSET", "SNAP", ...); -1 for other labels.
int NET_record_size(const char* label);
// Writes the label's record field by field at its wire offsets, in host order (gaps zero).
void NET_put_record(const char* label, const void* record, unsigned char* out);
// Reads the label's record field by field from host-order bytes at its wire offsets.
void NET_get_record(const char* label, void* record, const unsigned char* in);
// Data rows: n rows of 36 bytes (index, eight values), host order.
void NET_put_rows(const data_struct* rows, int n, unsigned char* out);
void NET_get_rows(data_struct* rows, int n, const unsigned char* in);
// Fills the record from the payload when len equals size and returns 1; otherwise logs the
// mismatch line to "Error.out", leaves the record alone and returns 0.
int util_load_struct(const std::string& label, int len, int size, void* record,
                     const unsigned char* payload);
