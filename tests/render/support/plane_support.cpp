// Shared set-up of the aircraft texture and drawing tests.
#include "tests/render/support/plane_support.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BMPFILE.h"
#include "platform/sys_files.h"
#include "aircraft/ACF_geo.h"

std::vector<PS_upload> PS_uploads;
std::vector<PS_alert> PS_alerts;

static void on_upload(const string& path, int index, int dx, int dy)
{
	PS_uploads.push_back({path, index, dx, dy});
}

// Copies the four lines into the record, so it does not depend on the caller's array after the
// hook returns.
static void on_alert(int, const string lines[4], int type, const char*, int)
{
	PS_alert a;
	a.type = type;
	for (int k = 0; k < 4; k++) a.lines[k] = lines[k];
	PS_alerts.push_back(a);
}

// The lists are emptied before the hooks go in, and PS_stop leaves them filled, so a test can stop
// recording first and read the results afterwards.
void PS_record()
{
	PS_uploads.clear();
	PS_alerts.clear();
	OGL_upload_hook = on_upload;
	ALERT_SetTestHook(on_alert);
}

void PS_stop()
{
	OGL_upload_hook = nullptr;
	ALERT_SetTestHook(nullptr);
}

// The last match wins, so a number uploaded twice gives its newest record. The pointer leads into
// PS_uploads and is invalid once another upload is recorded or PS_record clears the list.
const PS_upload* PS_upload_of(int index)
{
	const PS_upload* found = nullptr;
	for (const PS_upload& u : PS_uploads)
		if (u.index == index) found = &u;
	return found;
}

void PS_write_bmp(const std::string& native, int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
	std::filesystem::create_directories(std::filesystem::path(native).parent_path());
	// Rows are packed without padding here, in R, G, B order.
	std::vector<unsigned char> px((size_t)w * h * 3);
	for (size_t k = 0; k < (size_t)w * h; k++) {
		px[k * 3] = r;
		px[k * 3 + 1] = g;
		px[k * 3 + 2] = b;
	}
	BMP_write_rgb(native, px.data(), w, h);
}

bool PS_read_bmp(const std::string& native, int* w, int* h, std::vector<unsigned char>* rgb)
{
	std::ifstream f(native, std::ios::binary);
	std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
	// 54 bytes are the two standard headers; the pixels are taken to start right after them.
	if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return false;
	auto le = [&](size_t at) { return (int)(d[at] | d[at + 1] << 8 | d[at + 2] << 16 | d[at + 3] << 24); };
	*w = le(18);
	*h = le(22);
	// Bitmap rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes of pixels and a
	// stride of 16.
	size_t stride = ((size_t)*w * 3 + 3) & ~(size_t)3;
	if (d.size() < 54 + stride * *h) return false;
	rgb->resize((size_t)*w * *h * 3);
	for (int j = 0; j < *h; j++)
		for (int i = 0; i < *w; i++) {
			const unsigned char* s = &d[54 + stride * j + (size_t)i * 3];
			unsigned char* o = &(*rgb)[((size_t)j * *w + i) * 3];
			// The file stores blue first, so the outer two bytes change places.
			o[0] = s[2];
			o[1] = s[1];
			o[2] = s[0];
		}
	return true;
}

std::string PS_make_folder()
{
	// mkdtemp writes the final name over the X's, so this must be a writable array and not a
	// pointer to a literal.
	char tmpl[] = "/tmp/vl_plane_XXXXXX";
	std::string folder = std::string(mkdtemp(tmpl)) + "/";
	// The paths must be set before the images are written, because bmp_path is used to place them.
	HL_set_paths(folder);
	for (int i = 0; i < 256; i++) win_gamma[i] = (unsigned char)i;
	PS_write_bmp(SYS_ResolvePath(bmp_path + "blank.bmp"), 8, 8, 255, 255, 255);
	PS_write_bmp(SYS_ResolvePath(bmp_path + "world:overlays:prop_disc.bmp"), 16, 16, 128, 128, 128);
	static const char* const legacy[7] = {"panel_test_nearest", "panel_test_nearest_LIT", "panel_test_linear",
	                                      "panel_test_linear_LIT", "panel_blend_linear", "panel_compass_rose",
	                                      "panel_HSI_rose"};
	for (const char* n : legacy)
		PS_write_bmp(SYS_ResolvePath(bmp_path + "legacy custom panels:" + n + ".bmp"), 8, 8, 10, 20, 30);
	return folder;
}

void PS_drop_folder(const std::string& folder)
{
	// With an error code passed in, a folder that cannot be removed does not throw in the middle
	// of a test.
	std::error_code ec;
	std::filesystem::remove_all(folder, ec);
}

// Wipes both records, so it must run before PS_wing and PS_body add their parts.
void PS_clear_aircraft(int p)
{
	CON_set_conversions();
	// The start-up tables the drawing and the image reader use: whole-degree sines and an
	// identity gamma, so pixels read back as they were written.
	for (int i = 0; i <= 360; i++) {
		// The loop includes 360, so a full turn has its own entry.
		lookup_sin[i] = (float)sin(i * M_PI / 180.0);
		lookup_cos[i] = (float)cos(i * M_PI / 180.0);
	}
	for (int i = 0; i < 256; i++) win_gamma[i] = (unsigned char)i;
	memset(&veh[p], 0, sizeof(veh_struct));
	memset(&flt[p], 0, sizeof(flt_struct));
	for (int i = 0; i < 73; i++) {
		// The angles are zero after the memset, so their stored cosines have to be 1 to agree with
		// them.
		flt[p].cos_act_sweep[i] = flt[p].cos_act_dihed[i] = 1.0f;
		veh[p].lat_sign[i] = 1.0f;
	}
	flt[p].cos_the = flt[p].cos_phi = flt[p].cos_psi = 1.0f;
	veh[p].cockpit_M = -1;
	std::string path = app_path + "Aircraft:Test:test.acf";
	// Copying one byte less than the array keeps the zero left by the memset as the terminator.
	strncpy(veh[p].path, path.c_str(), sizeof veh[p].path - 1);
}

// Root and tip chords are equal, so the part has no taper. A span of 6 with 3 elements gives
// elements 2 long; els must not be zero.
void PS_wing(int p, int en, int els, float span, float chord, float x0, float z0)
{
	veh_struct& v = veh[p];
	v.part_eq[en] = 1;
	v.els[en] = els;
	v.semilen_SEG[en] = span;
	v.element_len[en] = span / (float)els;
	v.Croot[en] = v.Ctip[en] = chord;
	v.afl[en].t_rat[0] = v.afl[en].t_rat[1] = 0.1f;
	v.Xarm[en] = x0;
	v.Zarm[en] = z0;
}

void PS_body(int p, int en, float r, float z0)
{
	veh_struct& v = veh[p];
	v.part_eq[en] = 1;
	int sdim = f_body_s_DIM(p, en, 0), rdim = f_body_r_DIM(en, 0);
	for (int s = 0; s < sdim; s++)
		for (int i = 0; i < rdim; i++) {
			// The two middle points share one angle, so the outline has a doubled point at the
			// bottom. With rdim 18, points 8 and 9 both lie at 8/16 of a turn, and point 17 closes
			// the circle on point 0 at the top.
			float a = (float)(i < rdim / 2 ? i : i - 1) / (float)(rdim - 2) * 2.0f * con.pi;
			v.body_X[en][s][i] = sinf(a) * r;
			v.body_Y[en][s][i] = cosf(a) * r;
			v.body_Z[en][s][i] = z0 + (float)s;
		}
}
