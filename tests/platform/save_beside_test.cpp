// Whole-or-nothing saves in the platform layer: the file beside takes the place of the file it
// was written for, with that file's mode and through a link to it; what cannot be replaced
// without harm is refused, and a save given up leaves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <errno.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/sys_files.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;

namespace {

std::string text_of(const fs::path& p)
{
	std::ifstream f(p, std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST(SaveBeside, TheFileBesideTakesThePlaceOfTheFileItsModeKeptAndALinkFollowed)
{
	const fs::path dir = vl_test::make_temp_folder("vl_platform_save_beside");
	const fs::path file = dir / "Glider.acf", link = dir / "Link.acf";
	std::ofstream(file, std::ios::binary) << "old";
	ASSERT_EQ(chmod(file.c_str(), 0640), 0);
	fs::create_symlink(file, link);

	ASSERT_EQ(SYS_MayReplace(link.string()), 1);
	EXPECT_EQ(SYS_BesidePath(link.string()), file.string() + ".part");
	std::ofstream(SYS_BesidePath(link.string()), std::ios::binary) << "new";
	EXPECT_EQ(text_of(file), "old");  // untouched until the file beside is whole
	ASSERT_EQ(SYS_ReplaceWithBeside(link.string()), 1);

	EXPECT_TRUE(fs::is_symlink(link));
	EXPECT_EQ(text_of(file), "new");
	struct stat st;
	ASSERT_EQ(stat(file.c_str(), &st), 0);
	EXPECT_EQ(st.st_mode & 07777, 0640u);
	EXPECT_FALSE(fs::exists(file.string() + ".part"));

	// A new file in an existing folder is saved the same way.
	const fs::path fresh = dir / "New.txt";
	ASSERT_EQ(SYS_MayReplace(fresh.string()), 1);
	std::ofstream(SYS_BesidePath(fresh.string()), std::ios::binary) << "first";
	ASSERT_EQ(SYS_ReplaceWithBeside(fresh.string()), 1);
	EXPECT_EQ(text_of(fresh), "first");
	fs::remove_all(dir);
}

TEST(SaveBeside, WhatCannotBeReplacedIsRefusedAndASaveGivenUpLeavesNothing)
{
	const fs::path dir = vl_test::make_temp_folder("vl_platform_save_refused");
	fs::create_directory(dir / "Folder.txt");
	const struct {
		const char* what;
		std::string path;
	} refused[] = {
	    {"a folder", (dir / "Folder.txt").string()},
	    {"a device", "/dev/null"},
	    {"a folder's name", dir.string() + "/"},
	    {"nothing", ""},
	};
	for (const auto& c : refused) EXPECT_EQ(SYS_MayReplace(c.path), 0) << c.what;

	// No file beside: nothing takes the file's place.
	const fs::path file = dir / "Kept.txt";
	std::ofstream(file, std::ios::binary) << "kept";
	EXPECT_EQ(SYS_ReplaceWithBeside(file.string()), 0);
	EXPECT_EQ(text_of(file), "kept");

	// A save given up: the file beside goes, the file stays.
	std::ofstream(SYS_BesidePath(file.string()), std::ios::binary) << "half";
	SYS_RemoveBeside(file.string());
	EXPECT_FALSE(fs::exists(file.string() + ".part"));
	EXPECT_EQ(text_of(file), "kept");
	fs::remove_all(dir);
}

// A save is named as one that found no room when the system said so (a full disk or quota,
// the file-size limit) or when the file beside stopped at the file-size limit, whatever error
// the write that stopped reported (a copy may report another); a refused save is not.
TEST(SaveBeside, ASaveThatFoundNoRoomIsKnownAsOne)
{
	const fs::path dir = vl_test::make_temp_folder("vl_platform_no_room");
	const std::string file = (dir / "Paint.bmp").string();
	const struct {
		const char* what;
		int err;
		size_t beside;  // bytes of the file beside, none when 0
		int no_room;
	} cases[] = {
	    {"a full disk", ENOSPC, 0, 1},
	    {"a full quota", EDQUOT, 0, 1},
	    {"the file-size limit", EFBIG, 0, 1},
	    {"stopped at the limit, another error told", EIO, 4096, 1},
	    {"below the limit", EIO, 100, 0},
	    {"a folder that may not be written", EACCES, 0, 0},
	};
	struct rlimit old_limit;
	getrlimit(RLIMIT_FSIZE, &old_limit);
	for (const auto& c : cases) {
		fs::remove(SYS_BesidePath(file));
		if (c.beside) std::ofstream(SYS_BesidePath(file), std::ios::binary) << std::string(c.beside, 'p');
		struct rlimit limit = old_limit;
		limit.rlim_cur = 4096;  // the test writes nothing while it holds
		setrlimit(RLIMIT_FSIZE, &limit);
		const int no_room = SYS_NoRoomBeside(file, c.err);
		setrlimit(RLIMIT_FSIZE, &old_limit);
		EXPECT_EQ(no_room, c.no_room) << c.what;
	}
	fs::remove_all(dir);
}

}  // namespace
