// Support of Craftforge's tests.
#include "cf_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "aircraft/veh_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "programs/craftforge/pln_body.h"

// Alerts in the order they were raised, for tests to read. Nothing empties it between tests except
// cf_record_alerts or the test itself.
std::vector<cf_alert> cf_alerts;

static void record(int, const std::string lines[4], int type, const char* file, int line)
{
	// A std::string cannot be made from a null pointer, so a null file becomes an empty name.
	cf_alerts.push_back({{lines[0], lines[1], lines[2], lines[3]}, type, file ? file : "", line});
}

void cf_record_alerts()
{
	cf_alerts.clear();
	ALERT_SetTestHook(record);
}

// Must be called while a test runs, as the folder is named after it. The caller removes the
// folder. A second call with the same tag in one test wipes the first install.
fs::path cf_make_install(const std::string& tag)
{
	const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
	// Named by the process too: runs of the same test side by side each have their own.
	fs::path dir = fs::temp_directory_path() / ("vl_cf_" + tag + "_" + test + "_" + std::to_string(getpid()));
	fs::remove_all(dir);
	fs::create_directories(dir / "Aircraft");
	fs::create_directories(dir / "Resources" / "Preferences");
	fs::copy(fs::path(VL_INSTALL_DIR) / "Airfoils", dir / "Airfoils", fs::copy_options::recursive);
	HL_set_paths(dir.string() + "/");
	gen_path = app_path + "Resources:Preferences:Corvane 7 Craftforge.prf";
	return dir;
}

fs::path cf_shipped_trainer()
{
	return fs::path(VL_INSTALL_DIR) / "Aircraft" / "General Aviation" / "172SP" / "172SP.acf";
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
std::string cf_read_all(const fs::path& file)
{
	std::ifstream in(file, std::ios::binary);
	std::ostringstream s;
	s << in.rdbuf();
	return s.str();
}

// Builds a closed ellipse at each station, where w and h are half the width and height. points
// must be above 2.
void cf_ellipse_part(int q, int stations, int points, float w, float h, float yc, float z0, float dz)
{
	veh_struct& v = veh[0];
	for (int s = 0; s < stations; s++)
		for (int p = 0; p < points; p++) {
			// The two middle points share one angle. With 18 points, 8 and 9 both get k = 8, half
			// a turn, and point 17 gets 16, a full turn back to point 0.
			const float k = (float)(p < points / 2 ? p : p - 1);
			const float a = k / (float)(points - 2) * 2.0f * 3.14159265358979f;
			v.body_X[q][s][p] = w * std::sin(a);
			v.body_Y[q][s][p] = yc + h * std::cos(a);
			v.body_Z[q][s][p] = z0 + (float)s * dz;
			*BODY_lock(q, s, p) = 0;
		}
}
