#include "platform/sys_dir.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>

// Entries whose type the listing leaves open (some file systems, and links) are asked for with
// stat, which follows links, so a link to a folder can be entered like a folder.
static int entry_is_dir(const std::string& folder, const dirent* e)
{
	if (e->d_type == DT_DIR) return 1;
	if (e->d_type != DT_UNKNOWN && e->d_type != DT_LNK) return 0;
	std::string p = folder;
	if (p.empty() || p.back() != '/') p += '/';
	p += e->d_name;
	struct stat st;
	if (stat(p.c_str(), &st) != 0) return 0;
	return S_ISDIR(st.st_mode) ? 1 : 0;
}

int SYS_ListDir(const std::string& folder, std::vector<SYS_DirEntry>* out)
{
	if (!out) return -1;
	out->clear();
	DIR* d = opendir(folder.empty() ? "." : folder.c_str());
	if (!d) return -1;
	while (dirent* e = readdir(d)) {
		if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
		out->push_back({e->d_name, entry_is_dir(folder, e)});
	}
	closedir(d);
	return (int)out->size();
}
