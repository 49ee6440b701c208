// Temporary folders of a test process: each is made fresh under the system's temporary folder
// and removed when the process that made it ends, so a test leaves nothing behind there. A
// child forked by a death test inherits the list but removes nothing of its parent's.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace vl_test {

class TempFolders {
public:
	~TempFolders()
	{
		for (const auto& [pid, path] : made)
			if (pid == ::getpid()) remove(path);
	}
	void add(const std::filesystem::path& p) { made.emplace_back(::getpid(), p); }

private:
	// A test may have made part of its folder read-only: give the owner access back first.
	static void remove(const std::filesystem::path& p)
	{
		namespace fs = std::filesystem;
		std::error_code ec;
		if (fs::remove_all(p, ec) != static_cast<std::uintmax_t>(-1) && !ec) return;
		fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ec);
		for (fs::recursive_directory_iterator it(p, fs::directory_options::skip_permission_denied, ec), end;
		     !ec && it != end; it.increment(ec))
			if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
		fs::remove_all(p, ec);
	}
	std::vector<std::pair<pid_t, std::filesystem::path>> made;
};

inline TempFolders& temp_folders()
{
	static TempFolders folders;
	return folders;
}

// An empty folder under the system's temporary folder, named by name and this process's id
// (runs of the same test side by side each get their own; an earlier one of that name is
// emptied), removed at the end of the process.
inline std::filesystem::path make_temp_folder(const std::string& name)
{
	namespace fs = std::filesystem;
	fs::path p = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
	std::error_code ec;
	fs::remove_all(p, ec);
	fs::create_directories(p);
	temp_folders().add(p);
	return p;
}

}  // namespace vl_test
