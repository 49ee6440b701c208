// The legacy layered panel: the per-frame instrument loop, its hit tests and switches, and the
// instrument routines it hands slots to. Main thread, inside the panel stage.
#pragma once

// Draws and operates slots 0 to 199 of the user's legacy panel; leaves the origin as found.
void OLD_ins_loop();
// 1 when no menu is open and the mouse lies in the slot box (scaled by ins_size, edges in).
int OLD_in_ins_box(float x1, float y1, float x2, float y2);
// As OLD_in_ins_box, sets the cursor, and asks for a press (constant_drag 0) or a hold (1).
int OLD_but_mouse_region(float x1, float y1, float x2, float y2, int constant_drag);
// Draws and operates the switch, button, selector or lamp of the current kind; en is the
// slot's engine, or its gear part (67 to 72) for the gear lamps.
void OLD_update_dashbool(int manual_type, int en);

// Nominal entry tables of the re-entry displays: distance (nm), velocity (ft/s), altitude and
// energy height (ft) at eight stations.
extern const float OLD_nomin_dis[8], OLD_nomin_vel[8], OLD_nomin_alt[8];
extern float OLD_nomin_enr[8];
// The weapons arming selectors' shared position.
extern int OLD_arm_sel;

// Instrument routines the loop hands slots to (each draws at the current slot).
void OLD_update_rhe();
void OLD_update_econs(int en, float ins_dely);
void OLD_update_flaps();
void OLD_update_trims(int joy_button, int continuous_press);
void OLD_update_airspeed();
void OLD_update_AOA();
void OLD_update_arthoriz();
void OLD_update_altitude();
void OLD_update_DG_HSI();
void OLD_update_VVI();
void OLD_update_VOR_GS(int w);
void OLD_update_RMI_ADF();
void OLD_update_EFIS_element();
void OLD_update_EFIS_map();
void OLD_update_orb_prim();
void OLD_update_orb_horz();
void OLD_update_orb_vert();
void OLD_update_HITS(int index);
void OLD_update_EFIS_mode();
void OLD_update_ECAM_display();
void OLD_update_ECAM_mode();
void OLD_update_rad_audiopanel();
void OLD_update_navcomadf(int w, int is_nav, int is_com, int is_adf, int is_ff);
void OLD_update_GPS(int input);
void OLD_update_DME();
void OLD_update_xpndr(int manual_press);
void OLD_update_otto();
void OLD_update_eng_asi(int type, float dx, float dy, int en, int ec_type);
void OLD_update_mini_eng(int en);
void OLD_update_stormscope();
void OLD_update_radalt();
void OLD_update_totenergy();
void OLD_update_timer();
void OLD_update_fuel(int* fen);
void OLD_update_thermo();
void OLD_update_annunciator(int en);
void OLD_update_FMS();
void OLD_update_rocket(int p, int joy_sel, float dt);
void OLD_update_cabin_press();
void OLD_update_water_quan();
void OLD_update_but_knots_mach(int auto_call);
void OLD_update_planet();
void OLD_update_heading_bug();
