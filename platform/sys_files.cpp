#include "platform/sys_files.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <limits.h>
#include <signal.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <vector>

std::string SYS_ProgramFolder()
{
	char buf[PATH_MAX + 1];
	ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
	if (n <= 0) return "./";
	buf[n] = 0;
	std::string p(buf);
	size_t slash = p.rfind('/');
	if (slash == std::string::npos) return "./";
	return p.substr(0, slash + 1);
}

int SYS_PathKind(const std::string& native)
{
	struct stat st;
	if (stat(native.c_str(), &st) != 0) return 0;
	if (S_ISDIR(st.st_mode)) return 2;
	if (S_ISREG(st.st_mode)) return 1;
	return 0;
}

static bool exists(const std::string& p)
{
	struct stat st;
	return lstat(p.c_str(), &st) == 0;
}

int SYS_Exists(const std::string& native)
{
	return exists(native) ? 1 : 0;
}

// The entry of dir whose name equals name but for case, or "" when there is none.
static std::string match_case(const std::string& dir, const std::string& name)
{
	DIR* d = opendir(dir.empty() ? "." : dir.c_str());
	if (!d) return "";
	std::string found;
	while (dirent* e = readdir(d)) {
		if (strcasecmp(e->d_name, name.c_str()) == 0) {
			found = e->d_name;
			break;
		}
	}
	closedir(d);
	return found;
}

std::string SYS_ResolvePath(const std::string& stored)
{
	std::string p = stored;
	for (char& c : p)
		if (c == ':' || c == '\\') c = '/';
	if (p.empty() || exists(p)) return p;

	// Walk the components, keeping the exact name where it exists.
	std::vector<std::string> parts;
	size_t start = 0;
	bool absolute = p[0] == '/';
	while (start <= p.size()) {
		size_t slash = p.find('/', start);
		if (slash == std::string::npos) slash = p.size();
		parts.push_back(p.substr(start, slash - start));
		start = slash + 1;
	}
	std::string out = absolute ? "/" : "";
	for (const std::string& part : parts) {
		if (part.empty()) continue;
		std::string cand = out + part;
		if (part != "." && part != ".." && !exists(cand)) {
			std::string m = match_case(out.empty() ? "." : out, part);
			if (!m.empty()) cand = out + m;
		}
		out = cand + "/";
	}
	if (p.back() != '/' && out.size() > 1 && out.back() == '/') out.pop_back();
	return out;
}

std::string SYS_RealPath(const std::string& native)
{
	char buf[PATH_MAX + 1];
	if (!realpath(native.c_str(), buf)) return "";
	return buf;
}

// ---- whole-or-nothing saves ----

// The file a save of native replaces: the file a link names, else native itself.
static std::string replaced_file(const std::string& native)
{
	struct stat st;
	if (lstat(native.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
		std::string real = SYS_RealPath(native);
		if (!real.empty()) return real;
	}
	return native;
}

std::string SYS_BesidePath(const std::string& native)
{
	return replaced_file(native) + ".part";
}

int SYS_MayReplace(const std::string& native)
{
	if (native.empty() || native.back() == '/') return 0;
	std::string file = replaced_file(native);
	struct stat st;
	if (stat(file.c_str(), &st) != 0) return errno == ENOENT;
	return S_ISREG(st.st_mode) && access(file.c_str(), W_OK) == 0;
}

// Syncs the folder that holds file, so that a rename in it outlasts a power cut. 1 when done
// or when the file system keeps no folder to sync (it answers EINVAL or that it cannot);
// 0 when the folder could not be opened or its sync failed, which leaves the rename made but
// perhaps not yet on the disk.
static std::string folder_of(const std::string& file)
{
	size_t slash = file.rfind('/');
	return slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
}

static int sync_folder_of(const std::string& file)
{
	int fd = open(folder_of(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd < 0) return 0;
	int synced = fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EROFS;
	close(fd);
	return synced;
}

int SYS_NoRoomBeside(const std::string& native, int err)
{
	if (err == ENOSPC || err == EFBIG || err == EDQUOT) return 1;
	const std::string part = SYS_BesidePath(native);
	struct stat st;
	struct rlimit limit;
	if (stat(part.c_str(), &st) == 0 && getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
	    (rlim_t)st.st_size >= limit.rlim_cur)
		return 1;
	struct statvfs vfs;
	return statvfs(folder_of(part).c_str(), &vfs) == 0 && vfs.f_bavail == 0;
}

int SYS_ReplaceWithBeside(const std::string& native, int* no_room)
{
	std::string file = replaced_file(native);
	std::string part = file + ".part";
	if (no_room) *no_room = 0;
	int fd = open(part.c_str(), O_RDONLY | O_CLOEXEC);
	int ok = fd >= 0;
	int cause = ok ? 0 : errno;
	if (ok) {
		struct stat st;
		if (stat(file.c_str(), &st) == 0) ok = S_ISREG(st.st_mode) && fchmod(fd, st.st_mode & 07777) == 0;
		// A file system that holds back blocks until the sync says only here that it is full.
		if (ok && fsync(fd) != 0) {
			ok = 0;
			cause = errno;
		}
		ok = close(fd) == 0 && ok;
	}
	if (ok && rename(part.c_str(), file.c_str()) == 0) return sync_folder_of(file) ? 1 : 2;
	if (no_room) *no_room = SYS_NoRoomBeside(file, cause);
	unlink(part.c_str());
	return 0;
}

void SYS_FailWritesPastSizeLimit()
{
	struct sigaction ignore = {};
	ignore.sa_handler = SIG_IGN;
	sigemptyset(&ignore.sa_mask);
	sigaction(SIGXFSZ, &ignore, nullptr);
}

void SYS_RemoveBeside(const std::string& native)
{
	unlink(SYS_BesidePath(native).c_str());
}
