// Definitions of the program-wide globals declared in hl_types.h, with their start values.
#include "framework/hl_types.h"

#include <cstdint>
#include <vector>

#include "framework/hl_clear.h"

con_struct con;
stl_struct stl;
mnw_struct mnw;
ren_struct ren;
env_struct env;
atm_struct atm;
nav_struct nav;
msc_struct msc;
stg_struct stg;
veh_struct veh[ACF_MAX];
flt_struct flt[ACF_MAX];
inet_struct net;
data_struct net_data[200];
papt_struct net_papt;
vehN_struct net_vehN;
veh1_struct net_veh1;
vehA_struct net_vehA;
stat_struct net_stat;
snap_struct net_snap;
path_struct pat;
plug_struct plg;
scn_struct scn;
rel_struct rel;
atc_struct atc;
fpl_struct fpl;

int g_done, g_OGL_inited, g_NET_inited, g_OT_inited, g_SOC_inited, return_hit, plot_init_lights;
int tex_clamp_avail, add_env_avail, dis_fog_avail, tex_comp_avail;
// Companion programs must overwrite this default before shared helpers run; pulse(), for one,
// animates only under APP_VOLARIN and otherwise returns a constant 1.
int app_kind = APP_VOLARIN;

char g_cs_input[500];
char C_s[500];
string stl_s;

float randrat[10000];
float lookup_sin[361], lookup_cos[361];
float col_rgb[94][3];
unsigned char win_gamma[256];
unsigned char rad_col[5][3] = {{0, 0, 0}, {0, 229, 0}, {0, 127, 0}, {255, 255, 0}, {255, 0, 0}};
float r_manual_lighting = 1.0f, g_manual_lighting = 1.0f, b_manual_lighting = 1.0f;
int num_texes = 1;
int o_tex[4] = {-1, -1, -1, -1};

void* active_dc;
void* active_inst;
int active_windstyle;
vl_MultiTexCoord2f_fn glMultiTexCoord2fARB_ptr;
vl_MultiTexCoord2fv_fn glMultiTexCoord2fvARB_ptr;
vl_ActiveTexture_fn glActiveTextureARB_ptr;

unsigned char* scratch_array;
unsigned char* cockpit_array[9];

// The panel background images: fixed blocks for the whole run, so that loading an aircraft's
// panel never allocates; each holds one 1024 x 1024 RGBA image and room to align it.
static unsigned char cockpit_raw[9][SCRATCH_BYTES];

// Must run before anything uses cockpit_array, whose entries are null until then. They point into
// static storage, so they must not be freed; a second call sets the same pointers again.
void HL_init_image_blocks()
{
	// Adding 15 and clearing the low four bits rounds up to a multiple of 16: an address ending in
	// hex 08 becomes 17, then 10. The shift is at most 15 bytes, and 4194304 image bytes plus 15
	// is exactly SCRATCH_BYTES, so the image still fits.
	for (int k = 0; k < 9; k++)
		cockpit_array[k] = (unsigned char*)(((uintptr_t)cockpit_raw[k] + 15) & ~(uintptr_t)15);
}

int active_popup_code, select_popup_code, popup_menu_select;
int ins_index, ins_type;
float ins_size;

string g_file[1000];
string g_path[1000];
int g_file_type[1000];

// The grids are sized for the larger Earth region: 450 by 400 steps need 451 by 401 vertices. A
// Mars region, 384 by 320, needs only part of them.
char ter_inrange[REGION_IDIM][REGION_JDIM];
char is_apt[REGION_IDIM][REGION_JDIM];
float planexyz[REGION_IDIM][REGION_JDIM][3];
float planest[REGION_IDIM][REGION_JDIM][4][2];
unsigned short landuse[REGION_IDIM][REGION_JDIM];
char ter_body_id[REGION_IDIM][REGION_JDIM];
float planenrml[REGION_IDIM][REGION_JDIM][3];
float plotxyz[REGION_IDIM][REGION_JDIM][3];
unsigned short PLOT_planetex[REGION_IDIM][REGION_JDIM];
unsigned short BORD_planetex[REGION_IDIM][REGION_JDIM][4];
unsigned short BORD_alphatex[REGION_IDIM][REGION_JDIM][4];
buc_struct buc[REGION_IDIM][REGION_JDIM];
float parcel_rho[256][64][256];

std::vector<vec_apt_struct> vec_apt;
std::vector<vec_nav_struct> vec_nav;
std::vector<vec_fix_struct> vec_fix;
std::vector<vec_awy_struct> vec_awy;
std::vector<vec_rwy_geo_struct> vec_rwy_geo;
std::vector<vec_mod_struct> vec_mod;
std::vector<any_car_struct> vec_any_car;
std::vector<vec_puf_struct> vec_puf;
std::vector<vec_bro_struct> vec_bro;
apt_hash_map apt_hash;
nav_hash_map nav_hash;
int apt_lcl_to_wrl[300], ndb_lcl_to_wrl[300], vor_lcl_to_wrl[300], fix_lcl_to_wrl[1200];
int apt_lcl_max, ndb_lcl_max, vor_lcl_max, fix_lcl_max;
int nav_wrl, nav_lcl, apt_wrl, apt_lcl, rwy_wrl, rwy_geo;

const vec_awy_struct zero_awy{};
const vec_fix_struct zero_fix{};
const vec_nav_struct zero_nav{};
const vec_rwy_struct zero_rwy{};
const vec_sta_struct zero_sta{};
const vec_soc_struct zero_soc{};
const vec_apt_struct zero_apt{};
const vec_rwy_pol_struct zero_rwy_pol{};
const vec_apt_lit_struct zero_apt_lit{};
const vec_rwy_geo_struct zero_rwy_geo{};
const vec_lin_struct zero_lin{};
const vec_act_struct zero_act{};
const vec_lod_struct zero_lod{};
const vec_mod_struct zero_mod{};
const vec_ins_struct zero_ins{};
const any_car_struct zero_any_car{};
const vec_puf_struct zero_puf{};
const vec_bro_struct zero_bro{};

string app_path, wrk_path, gen_path, res_path, afl_path, wpn_path, acf_path, sit_path, mov_path,
    log_path, fms_path, gam_path, tra_path, car_path, spa_path, reg_path, wav_path, bmp_path,
    cus_path, aut_path, ear_path, mar_path, men_path, txt_path, key_path;
string eul_path;

std::ifstream inf[2];
int inf_use;
int inf_is_bin[2];
int rev_inf_bin;
std::ofstream ouf;
int ouf_is_bin;
std::ofstream cyc, dat, xer;

const int days_in_month[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const float max_vis_ter_mtrs[2] = {46300.0f, 111120.0f};
// The same distances as max_vis_ter_mtrs at 1852 metres a mile: 25 x 1852 = 46300. Change both
// together.
const float max_vis_ter_nm[2] = {25.0f, 60.0f};
// Each size is lat_secs or lon_secs times file_jmax or file_imax: on Earth 2 x 200 = 400 and 3 x
// 150 = 450, on Mars 5 x 64 = 320 and 6 x 64 = 384. Larger sizes also need a larger REGION_IDIM or
// REGION_JDIM.
const int regn_jmax[2] = {400, 320};
const int regn_imax[2] = {450, 384};
const int file_jmax[2] = {200, 64};
const int file_imax[2] = {150, 64};
const float lat_buff[2] = {0.475f, 1.9f};
const float lon_buff[2] = {0.95f, 2.375f};
// Half of lon_secs and lat_secs; ret_latlon_inreg doubles them to get the full span.
// axis_shift_to_quat has the latitude halves, 1.0 and 2.5, written in as numbers, so a change here
// must be made there too.
const float lon_secs_os[2] = {1.5f, 3.0f};
const float lat_secs_os[2] = {1.0f, 2.5f};
const int lon_secs[2] = {3, 6};
const int lat_secs[2] = {2, 5};
const float profile_wind_y = 200.0f;
const float map_border_top = 67.0f, map_border_rigt = 119.0f, map_border_bott = 15.0f,
            map_border_left = 15.0f;
const float io_x_rgt = 300.0f, io_x_lft = 20.0f, io_y_top = 110.0f, io_y_bot = -110.0f;
// Two upright squares, 14 by 14, crossing on the y axis: tree1 to tree4 go round the one at z = 0,
// tree5 to tree8 the one at x = 0.
const float tree1[3] = {-7, 0, 0}, tree2[3] = {-7, 14, 0}, tree3[3] = {7, 14, 0},
            tree4[3] = {7, 0, 0}, tree5[3] = {0, 0, -7}, tree6[3] = {0, 14, -7},
            tree7[3] = {0, 14, 7}, tree8[3] = {0, 0, 7};
const float reg_st[4][2] = {{0, 0}, {0, 0.5f}, {0.25f, 0.5f}, {0.25f, 0}};
const float str_st[4][2] = {{0.25f, 0.5f}, {0.25f, 1}, {0.5f, 1}, {0.5f, 0.5f}};
const float sha_st[4][2] = {{0.25f, 0}, {0.25f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}};
const float sha_geo[4][3] = {{-2, -1, 2}, {-2, -1, -2}, {2, -1, -2}, {2, -1, 2}};

// With the values above, x spans 300 - 20 = 280 around 160, and y spans 110 + 110 = 220 around 0.
const float io_dx = io_x_rgt - io_x_lft;
const float io_cx = (io_x_rgt + io_x_lft) * 0.5f;
const float io_dy = io_y_top - io_y_bot;
const float io_cy = (io_y_top + io_y_bot) * 0.5f;
const float map_border_dx = map_border_rigt + map_border_left;
const float map_border_dy = map_border_top + map_border_bott;
// Index 0 is the Earth entry, so this limit and the squared one below do not change with the
// planet.
const float max_dis_traff = max_vis_ter_mtrs[0];
const float sqr_max_dis_lite = max_vis_ter_mtrs[0] * max_vis_ter_mtrs[0];

// Until this runs the paths are empty. Each is plain concatenation with no separator added:
// "Disk:Sim:" gives "Disk:Sim:Aircraft:", but "Disk:Sim" would give "Disk:SimAircraft:". Folder
// paths end in ':' so that a file name can be appended directly, as rel_abs_custom_file_path does
// with cus_path.
void HL_set_paths(const string& program_folder)
{
	app_path = program_folder;
	wrk_path = app_path;
	gen_path = app_path + "Resources:Preferences:Corvane 7 Volarin.prf";
	res_path = app_path + "Resources:Preferences:Corvane 7 Resolution.prf";
	eul_path = app_path + "Resources:Preferences:Corvane 7 EULA.prf";
	afl_path = app_path + "Airfoils:";
	wpn_path = app_path + "Weapons:";
	acf_path = app_path + "Aircraft:";
	sit_path = app_path + "Output:situations:";
	mov_path = app_path + "Output:movies:";
	log_path = app_path + "Output:logbooks:";
	fms_path = app_path + "Output:FMS plans:";
	gam_path = app_path + "Drelmar Resources:saved games:";
	tra_path = app_path + "Rovendi Output:tracks:";
	car_path = app_path + "Rovendi Output:cars:";
	spa_path = app_path + "Skirmora Resources:spaceships:";
	reg_path = app_path + "Skirmora Resources:regions:";
	wav_path = app_path + "Resources:sounds:";
	bmp_path = app_path + "Resources:bitmaps:";
	cus_path = app_path + "Custom Scenery:";
	aut_path = app_path + "Custom Scenery:AutoGen:";
	ear_path = app_path + "Resources:Earth nav data:";
	mar_path = app_path + "Resources:Mars nav data:";
	men_path = app_path + "Resources:menus:";
	txt_path = app_path + "Resources:text:";
	key_path = app_path + "Instructions:keys:";
}

// Finds the cells on untouched memory first, then clears the lists of the others, whose vectors
// keep their capacity. A list added to buc_struct needs its own line here, or its old entries
// carry over into the next region.
void REGION_empty_cell_lists()
{
	// The test matters: clear() may store into the vector even when it is empty, which would dirty
	// a page that was only read.
	auto empty = [](auto& v) {
		if (!v.empty()) v.clear();
	};
	const size_t cells = (size_t)REGION_IDIM * REGION_JDIM;
	std::vector<unsigned char> fresh(cells);
	// The marks start at 0, so a cell left unmarked gets cleared. The grid is one contiguous
	// block, walked by flat index: buc[2][5] is cell 2 x 401 + 5 = 807.
	MEM_untouched_elements(&buc[0][0], sizeof(buc_struct), cells, fresh.data());
	buc_struct* b = &buc[0][0];
	for (size_t c = 0; c < cells; c++) {
		if (fresh[c]) continue;
		empty(b[c].vec_roads);
		empty(b[c].vec_trail);
		empty(b[c].vec_rails);
		empty(b[c].vec_power);
		empty(b[c].vec_taxis);
		empty(b[c].vec_river);
		empty(b[c].vec_hwy_car);
		empty(b[c].vec_ins);
	}
}
