// Pages of the program's own memory that were never touched are told apart from those read,
// written or backed by a file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/sys_pages.h"

namespace {

alignas(65536) unsigned char g_block[96 * 65536];  // static zeroed storage: never touched yet

TEST(UntouchedPages, OnlyPagesNeverReadOrWrittenCount)
{
	size_t page = SYS_PageSize();
	size_t count = sizeof(g_block) / page;
	ASSERT_GE(count, 8u);
	g_block[3 * page + 17] = 1;                         // written
	volatile unsigned char r = g_block[5 * page];       // read: the shared zero page
	(void)r;
	std::vector<unsigned char> u(count, 9);
	ASSERT_EQ(SYS_UntouchedPages(g_block, count * page, u.data()), 1);
	EXPECT_EQ(u[3], 0);
	EXPECT_EQ(u[5], 0);
	EXPECT_EQ(u[0], 1);
	EXPECT_EQ(u[count - 1], 1);
	g_block[3 * page + 17] = 0;

	// A start that is not on a page is refused, with every page marked as not known.
	std::vector<unsigned char> v(2, 9);
	EXPECT_EQ(SYS_UntouchedPages(g_block + 1, 2 * page, v.data()), 0);
	EXPECT_EQ(v[0], 0);
	EXPECT_EQ(v[1], 0);
}

TEST(UntouchedPages, FilePagesAreNeverTakenForZeros)
{
	size_t page = SYS_PageSize();
	std::string path = testing::TempDir() + "vl_pages_" + std::to_string(getpid());
	FILE* f = fopen(path.c_str(), "wb");
	ASSERT_NE(f, nullptr);
	std::string bytes(4 * page, 'x');
	fwrite(bytes.data(), 1, bytes.size(), f);
	fclose(f);
	int fd = open(path.c_str(), O_RDONLY);
	ASSERT_GE(fd, 0);
	void* m = mmap(nullptr, 4 * page, PROT_READ, MAP_PRIVATE, fd, 0);
	ASSERT_NE(m, MAP_FAILED);
	unsigned char u[4] = {9, 9, 9, 9};
	EXPECT_EQ(SYS_UntouchedPages(m, 4 * page, u), 1);
	for (int k = 0; k < 4; k++) EXPECT_EQ(u[k], 0) << k;
	munmap(m, 4 * page);
	close(fd);
	remove(path.c_str());
}

}  // namespace
