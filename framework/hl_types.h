// The program-wide global state: every record, table, path, stream and constant that outlives
// a call. Defined once in hl_types.cpp; the shell start-up fills what has no start value.
#pragma once
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "aircraft/veh_struct.h"
#include "atc/atc_struct.h"
#include "control/flt_struct.h"
#include "control/fpl_struct.h"
#include "control/msc_struct.h"
#include "control/path_struct.h"
#include "devices/net_struct.h"
#include "flight/atm_struct.h"
#include "flight/env_struct.h"
#include "flight/rel_struct.h"
#include "framework/con_struct.h"
#include "framework/hl_key_index.h"
#include "framework/hl_pool.h"
#include "framework/mnw_struct.h"
#include "framework/stg_struct.h"
#include "framework/stl_struct.h"
#include "panel/nav_struct.h"
#include "plugins/plug_struct.h"
#include "render/ren_struct.h"
#include "scenery/scn_struct.h"
#include "windows/data_struct.h"
#include "world/navdb_struct.h"

using std::string;

#define ACF_MAX 10           // aircraft slots, 0 the user's
#define INS_KIND_MAX 613     // instrument kinds 0 to 612
#define REGION_IDIM 451      // scenery region grids [i][j]: i along x (east-west), 451 vertices
#define REGION_JDIM 401      // j along z (north-south), 401 vertices
#define SCRATCH_BYTES 4194319  // one 1024 x 1024 RGBA image plus room to align the pointer

// Global records.
extern con_struct con;
extern stl_struct stl;
extern mnw_struct mnw;
extern ren_struct ren;
extern env_struct env;
extern atm_struct atm;
extern nav_struct nav;
extern msc_struct msc;
extern veh_struct veh[ACF_MAX];
extern flt_struct flt[ACF_MAX];
extern inet_struct net;
extern data_struct net_data[200];
extern papt_struct net_papt;
extern vehN_struct net_vehN;
extern veh1_struct net_veh1;
extern vehA_struct net_vehA;
extern stat_struct net_stat;
extern snap_struct net_snap;
extern path_struct pat;
extern plug_struct plg;
extern rel_struct rel;
extern atc_struct atc;
extern fpl_struct fpl;
extern scn_struct scn;

// Run flags.
extern int g_done, g_OGL_inited, g_NET_inited, g_OT_inited, g_SOC_inited, return_hit,
    plot_init_lights;
extern int tex_clamp_avail, add_env_avail, dis_fog_avail, tex_comp_avail;
// Which program is running, set first thing by its entry point: the shared helpers differ
// in a few details between the simulator and the companion programs.
#define APP_VOLARIN 0
#define APP_CRAFTFORGE 1
#define APP_TERRAFORGE 2
#define APP_PREPDESK 3
#define APP_WINGSHAPER 4
extern int app_kind;

// Text buffers.
extern char g_cs_input[500];
extern char C_s[500];
extern string stl_s;

// Tables filled at start-up.
extern float randrat[10000];
extern float lookup_sin[361], lookup_cos[361];
extern float col_rgb[94][3];
extern unsigned char win_gamma[256];
extern unsigned char rad_col[5][3];
extern float r_manual_lighting, g_manual_lighting, b_manual_lighting;
extern int num_texes;
extern int o_tex[4];

// Drawing context (platform handles).
extern void* active_dc;
extern void* active_inst;
extern int active_windstyle;
typedef void (*vl_MultiTexCoord2f_fn)(unsigned int, float, float);
typedef void (*vl_MultiTexCoord2fv_fn)(unsigned int, const float*);
typedef void (*vl_ActiveTexture_fn)(unsigned int);
extern vl_MultiTexCoord2f_fn glMultiTexCoord2fARB_ptr;
extern vl_MultiTexCoord2fv_fn glMultiTexCoord2fvARB_ptr;
extern vl_ActiveTexture_fn glActiveTextureARB_ptr;

// Image buffers: the scratch image and the nine panel backgrounds.
extern unsigned char* scratch_array;
extern unsigned char* cockpit_array[9];
// Points the nine cockpit_array entries at their 16-byte-aligned blocks (start-up).
void HL_init_image_blocks();

// Widget and panel current values.
extern int active_popup_code, select_popup_code, popup_menu_select;
extern int ins_index, ins_type;
extern float ins_size;  // scale of the instrument being drawn; above 1 it enlarges its text

// Open and save dialog lists.
extern string g_file[1000];
extern string g_path[1000];
extern int g_file_type[1000];

// Scenery region grids.
extern char ter_inrange[REGION_IDIM][REGION_JDIM];
extern char is_apt[REGION_IDIM][REGION_JDIM];
extern float planexyz[REGION_IDIM][REGION_JDIM][3];
extern float planest[REGION_IDIM][REGION_JDIM][4][2];
extern unsigned short landuse[REGION_IDIM][REGION_JDIM];
extern char ter_body_id[REGION_IDIM][REGION_JDIM];
extern float planenrml[REGION_IDIM][REGION_JDIM][3];
extern float plotxyz[REGION_IDIM][REGION_JDIM][3];
extern unsigned short PLOT_planetex[REGION_IDIM][REGION_JDIM];
extern unsigned short BORD_planetex[REGION_IDIM][REGION_JDIM][4];
extern unsigned short BORD_alphatex[REGION_IDIM][REGION_JDIM][4];
extern buc_struct buc[REGION_IDIM][REGION_JDIM];
// Empties every cell's lists, emptied and not freed, so the next region fills them without
// allocating again. Lists empty already are only read, and cells on pages never touched are not
// read at all: they hold empty lists, and reading the whole grid (35 megabytes) would fault in
// memory the region never uses.
void REGION_empty_cell_lists();
extern float parcel_rho[256][64][256];

// Navigation database lists.
extern std::vector<vec_apt_struct> vec_apt;
extern std::vector<vec_nav_struct> vec_nav;
extern std::vector<vec_fix_struct> vec_fix;
extern std::vector<vec_awy_struct> vec_awy;
extern std::vector<vec_rwy_geo_struct> vec_rwy_geo;
extern std::vector<vec_mod_struct> vec_mod;
extern std::vector<any_car_struct> vec_any_car;
extern std::vector<vec_puf_struct> vec_puf;
extern std::vector<vec_bro_struct> vec_bro;
// The id index, its nodes from a pool (framework/hl_pool.h), and the frequency index of the
// navaids (framework/hl_key_index.h: several navaids a frequency, the last added first).
struct apt_hash_tag;
using apt_hash_map = std::unordered_map<int, int, std::hash<int>, std::equal_to<int>,
                                        HL_pool_alloc<std::pair<const int, int>, apt_hash_tag>>;
using nav_hash_map = HL_key_index;
extern apt_hash_map apt_hash;
extern nav_hash_map nav_hash;
extern int apt_lcl_to_wrl[300], ndb_lcl_to_wrl[300], vor_lcl_to_wrl[300], fix_lcl_to_wrl[1200];
extern int apt_lcl_max, ndb_lcl_max, vor_lcl_max, fix_lcl_max;
extern int nav_wrl, nav_lcl, apt_wrl, apt_lcl, rwy_wrl, rwy_geo;

// Empty template records, copied whenever a new list element is started.
extern const vec_awy_struct zero_awy;
extern const vec_fix_struct zero_fix;
extern const vec_nav_struct zero_nav;
extern const vec_rwy_struct zero_rwy;
extern const vec_sta_struct zero_sta;
extern const vec_soc_struct zero_soc;
extern const vec_apt_struct zero_apt;
extern const vec_rwy_pol_struct zero_rwy_pol;
extern const vec_apt_lit_struct zero_apt_lit;
extern const vec_rwy_geo_struct zero_rwy_geo;
extern const vec_lin_struct zero_lin;
extern const vec_act_struct zero_act;
extern const vec_lod_struct zero_lod;
extern const vec_mod_struct zero_mod;
extern const vec_ins_struct zero_ins;
extern const any_car_struct zero_any_car;
extern const vec_puf_struct zero_puf;
extern const vec_bro_struct zero_bro;

// Instrument image paths by instrument kind.
extern string ins_path[INS_KIND_MAX];

// Folder and file paths, ':'-separated until a file is opened.
extern string app_path, wrk_path, gen_path, res_path, afl_path, wpn_path, acf_path, sit_path,
    mov_path, log_path, fms_path, gam_path, tra_path, car_path, spa_path, reg_path, wav_path,
    bmp_path, cus_path, aut_path, ear_path, mar_path, men_path, txt_path, key_path;
// The marker file of the one-time licence notice (the simulator only).
extern string eul_path;

// File streams: two input streams (the active one is inf_use), one output stream, three logs.
extern std::ifstream inf[2];
extern int inf_use;
extern int inf_is_bin[2];
extern int rev_inf_bin;
extern std::ofstream ouf;
extern int ouf_is_bin;
extern std::ofstream cyc, dat, xer;

// Constants of the shared header; arrays of two are indexed by the planet (0 Earth, 1 Mars).
extern const int days_in_month[12];
extern const float max_vis_ter_mtrs[2];
extern const float max_vis_ter_nm[2];
extern const int regn_jmax[2], regn_imax[2];
extern const int file_jmax[2], file_imax[2];
extern const float lat_buff[2];
extern const float lon_buff[2];
extern const float lon_secs_os[2], lat_secs_os[2];
extern const int lon_secs[2], lat_secs[2];
extern const float profile_wind_y;
extern const float map_border_top, map_border_rigt, map_border_bott, map_border_left;
extern const float io_x_rgt, io_x_lft, io_y_top, io_y_bot;
extern const float tree1[3], tree2[3], tree3[3], tree4[3], tree5[3], tree6[3], tree7[3],
    tree8[3];
extern const float reg_st[4][2], str_st[4][2], sha_st[4][2];
extern const float sha_geo[4][3];

// Derived from the constants before the program's entry point runs.
extern const float io_dx, io_cx, io_dy, io_cy;
extern const float map_border_dx, map_border_dy;
extern const float max_dis_traff;
extern const float sqr_max_dis_lite;

// Builds every folder path from the program folder (which ends in a separator).
void HL_set_paths(const string& program_folder);
