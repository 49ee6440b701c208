// The assembly of the installation folder from the kit (the step every build and scripts/run
// take), run on a temporary kit and folder: the files the user edits (the key map, the serial
// ports) survive a second assembly; files the user left alone follow the shipped kit; a shipped
// file newer than the user's edited copy is named in one line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string read_all(const fs::path& p)
{
	std::ifstream f(p, std::ios::binary);
	std::ostringstream s;
	s << f.rdbuf();
	return s.str();
}

void write_all(const fs::path& p, const std::string& text)
{
	fs::create_directories(p.parent_path());
	std::ofstream(p, std::ios::binary) << text;
}

class KitAssembly : public ::testing::Test {
protected:
	fs::path root, kit, dest, manifest;
	const std::string keys = "Instructions/keys/Volarin.txt", ports = "Resources/settings/serial ports.txt",
	                  menus = "Resources/menus/Volarin.txt";
	void SetUp() override
	{
		root = fs::temp_directory_path() / ("vl_kit_assembly_" + std::to_string(getpid()));
		fs::remove_all(root);
		kit = root / "kit", dest = root / "Volarin", manifest = root / "shipped.txt";
		fs::create_directories(root);
		fs::copy(fs::path(VL_SOURCE_DIR) / "kit", kit, fs::copy_options::recursive);
	}
	void TearDown() override { fs::remove_all(root); }
	// One assembly; returns what it printed.
	std::string assemble()
	{
		const fs::path out = root / "out.txt";
		const std::string cmd = std::string("\"") + VL_CMAKE_COMMAND + "\" \"-DKIT=" + kit.string() + "\" \"-DDEST=" +
		                        dest.string() + "\" \"-DMANIFEST=" + manifest.string() + "\" -P \"" + VL_SOURCE_DIR +
		                        "/cmake/assemble_kit.cmake\" > \"" + out.string() + "\" 2>&1";
		EXPECT_EQ(std::system(cmd.c_str()), 0) << read_all(out);
		return read_all(out);
	}
};

}  // namespace

TEST_F(KitAssembly, TheUsersEditsSurviveAndUntouchedFilesFollowTheKit)
{
	ASSERT_TRUE(fs::exists(kit / keys));
	ASSERT_TRUE(fs::exists(kit / ports));
	EXPECT_EQ(assemble(), "");
	EXPECT_EQ(read_all(dest / keys), read_all(kit / keys));

	// The user edits the key map and the serial ports; an assembly with the same kit keeps both.
	const std::string my_keys = "my own key map\n", my_ports = "/dev/ttyUSB0\n/dev/ttyUSB1\n";
	write_all(dest / keys, my_keys);
	write_all(dest / ports, my_ports);
	EXPECT_EQ(assemble(), "");
	EXPECT_EQ(read_all(dest / keys), my_keys);
	EXPECT_EQ(read_all(dest / ports), my_ports);

	// A new kit: the edited key map stays and one line names it; the untouched menus and the
	// new file come in; the edited ports, whose shipped version did not change, say nothing.
	write_all(kit / keys, read_all(kit / keys) + "# a new binding\n");
	write_all(kit / menus, read_all(kit / menus) + "\n");
	write_all(kit / "Resources/settings/new.txt", "new\n");
	std::string said = assemble();
	EXPECT_EQ(read_all(dest / keys), my_keys);
	EXPECT_EQ(read_all(dest / ports), my_ports);
	EXPECT_EQ(read_all(dest / menus), read_all(kit / menus));
	EXPECT_EQ(read_all(dest / "Resources/settings/new.txt"), "new\n");
	EXPECT_NE(said.find("Kept your edited " + keys), std::string::npos) << said;
	EXPECT_EQ(said.find(ports), std::string::npos) << said;
	EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

	// A file the user deleted comes back; the edited key map is still kept on later runs.
	fs::remove(dest / ports);
	assemble();
	EXPECT_EQ(read_all(dest / ports), read_all(kit / ports));
	EXPECT_EQ(read_all(dest / keys), my_keys);
}

TEST_F(KitAssembly, AFileTheKitNeverPutThereIsTheUsersAndAnOldFolderIsRefreshed)
{
	// An installation assembled before there was a record of the shipped files: brought to
	// the kit, as every assembly did then.
	write_all(dest / keys, "an older shipped key map\n");
	assemble();
	EXPECT_EQ(read_all(dest / keys), read_all(kit / keys));

	// With the record, a kit file that appears where the user already had one of that name
	// keeps the user's, now and on the next assembly.
	write_all(dest / "Resources/settings/extra.txt", "the user's\n");
	write_all(kit / "Resources/settings/extra.txt", "shipped\n");
	EXPECT_NE(assemble().find("Resources/settings/extra.txt"), std::string::npos);
	assemble();
	EXPECT_EQ(read_all(dest / "Resources/settings/extra.txt"), "the user's\n");
}
