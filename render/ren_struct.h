// Rendering settings and state. Fields are added by the modules that fill them.
#pragma once

struct ren_struct {
	int tex_of_use[97];   // terrain texture of each land-use code 0 to 96
	float current_alpha;  // every drawn alpha is multiplied by it in the simulator
	int night_vision_on;  // non-zero turns every interface colour green
	int num_tex_units;    // texture units the driver offers, 0 when it cannot say
	float max_iso;        // largest anisotropic filtering degree the driver offers
	int view_type_act;    // the view being drawn (1500 the forward panel view ...)
	int trans_panel;      // the cockpit panel is drawn see-through
	int sunglasses_on;    // the sunglasses view filter is on
	int show_path;        // above 0: the flown path is drawn
	int cockpit_lite_on;  // the cockpit lights are on
	int view_bmp_avail[9];  // a cockpit background picture exists for view slot 0 to 8
	float tex_dx_vis[9142], tex_dy_vis[9142];  // picture size inside each texture id, pixels
	float tex_dx_tot[9142], tex_dy_tot[9142];  // full size of each texture id, pixels
	int tex_vram[9142];   // bytes of texture memory each id holds, all levels
	int DL_planet_map;     // display list of the planet map sphere, 0 when none
	float FOV;             // view settings kept in the general preferences
	float off_lat_rat, off_vrt_rat, off_lat_deg, off_vrt_deg;
	float sel_cld_num_rat, sel_cld_rad_rat;
	int sel_plot_shadows;
	int elum_renders, elum_dx, elum_dy;
	float elum_ref_psi, elum_ref_the, elum_ref_phi;
	float off_phi_deg;
	int aglevel, agdist;
	int num_land_texes;    // land-use textures listed in the land-use table, 0 to 49
	char tex_is_water[49]; // 1 when that land-use texture is water
	int view_is_external;  // the camera is outside the aircraft
	float view_xyz[3];     // camera position, local m
	int mouse_look;        // the mouse turns the view
	float mouse_look_os_psi, mouse_look_os_the;  // view offsets by the mouse, degrees
	float circ_psi_rad, circ_the_rad;            // circling external view angles, radians
	// ---- added by place20 ----
	float local_y_vp;  // ground height under the viewpoint, local m
	int ground_is_vis;  // the ground shows in the view
	// ---- added by start20 ----
	int DL_balloon;        // display lists built at start-up
	int DL_carr, DL_frig, DL_opla, DL_orig;  // the carrier, frigate and two sea platforms
	int DL_vett0, DL_vett1, DL_vett2, DL_vett3, DL_vett4, DL_vett5, DL_vett6, DL_vett7;
	int DL_cop, DL_fire, DL_tractor, DL_boat;
	int view_menu_TYPE;    // pending view-type request (a view item code), -1 none
	int view_menu_ACTION;  // pending one-shot view action, -1 none
	float apt_lite_rat;    // airport lighting intensity, 1 full
	float hud_brt, pan_brt, ins_brt;  // head-up display, panel and instrument brightness
	// ---- added by net28 ----
	float lite_rat_on;                      // light ratio of the scene, above 0 lit
	float basic_the, basic_psi, basic_phi;  // base attitude of the camera, degrees
	float cld_buc00_origin_x, cld_buc00_origin_z;  // origin of the cloud field, local m
	int vert1, vert2;                       // renderer settings set over the network
	float zoom_act;                         // current zoom of the view
};
