// A serial port by COM number. The device behind COM1 and COM2 is named in a settings file
// (lines: a key, a space, its value: "COM1 /dev/ttyS0"). The port is raw, 9600 baud, 8 data
// bits, no parity, 1 stop bit, and never blocks: reads return what has arrived, writes take
// what the system queue accepts.
#pragma once
#include <string>

// The device the settings file names for COM port `com` (1 or 2), or "" when none.
std::string SYS_SerialDevice(const std::string& settings_file, int com);
// Opens and sets up `device`: its handle, or -1 with *why set to the system's message.
int SYS_SerialOpen(const std::string& device, std::string* why);
// Reads up to `size` bytes: their number, 0 when nothing has arrived, -1 when the port failed
// or hung up (*why set): a read that ends the line (0 bytes from the non-blocking port) is a
// hang-up.
long SYS_SerialRead(int port, unsigned char* buf, long size, std::string* why);
// Writes up to `size` bytes without waiting: the number taken (maybe fewer), or -1 when the
// port failed or hung up (*why set).
long SYS_SerialWrite(int port, const unsigned char* buf, long size, std::string* why);
// Closes the port.
void SYS_SerialClose(int port);
