// A private installation for a test or benchmark that starts a whole program: the programs find
// their data beside their executable, so the caller makes a fresh folder in which what start-up
// writes (aircraft, output, preferences) is copied and every other folder is linked to the
// assembled installation, copies itself (or a program) into it and runs the copy there.
// Compile with VL_INSTALL_DIR naming the assembled installation.
#pragma once
#include <string>

// The private installation: a fresh folder under the system's temporary folder, ending in '/'.
std::string DS_make_installation(const char* tag);
// Removes it with everything in it.
void DS_remove_installation(const std::string& dir);
// Copies the running program into dir and runs the copy there (working folder dir) with the
// given arguments and the environment variable DS_CHILD set; returns its exit status.
int DS_run_copy(const std::string& dir, int argc, char** argv);
// Runs the copy as above with only the named test of this program ("Suite.Name").
int DS_run_test_copy(const std::string& dir, const std::string& test);
// 1 inside that copy.
int DS_is_child();
