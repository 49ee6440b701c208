// Shared helpers of the file-layer, preferences, alert and pool tests: a temporary folder,
// whole-file reads and writes, and an alert hook that records alerts and throws on fatal ones.
#pragma once
#include <string>
#include <vector>

struct TestAlert {
	int type;
	std::string lines[4];
	std::string file;
	int line;
};

// Alerts seen since the hook was installed.
extern std::vector<TestAlert> g_test_alerts;

// Installs the hook: notices are recorded and return, fatal alerts are recorded and thrown
// as TestAlert. IO_TestAlertsOff removes it.
void IO_TestAlertsOn();
void IO_TestAlertsOff();

// A fresh empty folder for one test, ending in '/'.
std::string IO_TempDir(const std::string& tag);

void IO_WriteFile(const std::string& path, const std::string& bytes);
std::string IO_ReadFile(const std::string& path);
