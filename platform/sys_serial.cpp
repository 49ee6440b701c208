// Serial ports over POSIX terminals.
#include "platform/sys_serial.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

std::string SYS_SerialDevice(const std::string& settings_file, int com)
{
	std::ifstream in(settings_file);
	std::string line, want = "COM" + std::to_string(com);
	while (std::getline(in, line)) {
		std::istringstream w(line);
		std::string key, value;
		if (!(w >> key) || key[0] == '#' || key != want) continue;
		if (w >> value && value.size() < 500) return value;
		return "";
	}
	return "";
}

static int fail(int fd, std::string* why)
{
	int e = errno;
	if (why) *why = std::strerror(e);
	if (fd >= 0) close(fd);
	return -1;
}

int SYS_SerialOpen(const std::string& device, std::string* why)
{
	if (device.empty()) {
		if (why) *why = "no device is named for this port";
		return -1;
	}
	int fd = open(device.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
	if (fd < 0) return fail(-1, why);
	// Exclusive: a second opener (another program) is refused while we hold the port.
	if (ioctl(fd, TIOCEXCL) != 0 && errno != ENOTTY) return fail(fd, why);
	if (flock(fd, LOCK_EX | LOCK_NB) != 0) return fail(fd, why);
	termios t{};
	if (tcgetattr(fd, &t) != 0) return fail(fd, why);
	cfmakeraw(&t);  // no echo, no CR/LF translation, no signals
	t.c_iflag &= ~(IXON | IXOFF | IXANY);
	t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
	t.c_cflag |= CS8 | CREAD | CLOCAL;
	// A read waits for one byte, but the port never waits (O_NONBLOCK): nothing queued is
	// EAGAIN, so a read of 0 bytes is left for the line's end, a hang-up.
	t.c_cc[VMIN] = 1;
	t.c_cc[VTIME] = 0;
	cfsetispeed(&t, B9600);
	cfsetospeed(&t, B9600);
	if (tcsetattr(fd, TCSANOW, &t) != 0) return fail(fd, why);
	tcflush(fd, TCIOFLUSH);
	return fd;
}

long SYS_SerialRead(int port, unsigned char* buf, long size, std::string* why)
{
	if (size <= 0) return 0;
	long n = read(port, buf, size);
	if (n > 0) return n;
	if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
	if (n == 0) {
		// The line has ended: the other end hung up (carrier lost, the terminal closed).
		if (why) *why = "the line hung up";
		return -1;
	}
	if (why) *why = std::strerror(errno);
	return -1;
}

long SYS_SerialWrite(int port, const unsigned char* buf, long size, std::string* why)
{
	if (size <= 0) return 0;
	long n = write(port, buf, size);
	if (n >= 0) return n;
	if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
	if (why) *why = std::strerror(errno);
	return -1;
}

void SYS_SerialClose(int port)
{
	if (port >= 0) close(port);
}
