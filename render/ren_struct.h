// Rendering settings and state. Fields are added by the modules that fill them.
#pragma once

struct ren_struct {
	int tex_of_use[97];   // terrain texture of each land-use code 0 to 96
	float current_alpha;  // every drawn alpha is multiplied by it in the simulator
	int night_vision_on;  // non-zero turns every interface colour green
	int num_tex_units;    // texture units the driver offers, 0 when it cannot say
	float max_iso;        // largest anisotropic filtering degree the driver offers
	float iso_cap;        // degree the runway, road and rail textures are held to (0: max_iso)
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
	// ---- added by render22 ----
	float tex_tiles[49];   // tiling value of each land-use texture
	int stars_are_vis;     // the stars are visible this render (no overcast above the viewer)
	float deg_per_mtr_x, deg_per_mtr_z;  // degrees of longitude and latitude per metre
	int wpn_to_track;      // the weapon slot the camera follows, -1 none
	int vert1, vert2;      // turn the rendered view by -90 / +90 degrees about its axis
	int view_oct;          // octant 1 to 8 of the view heading
	float view_lat, view_lon, view_ele;  // camera latitude, longitude (degrees), elevation (m)
	float cone_buffer_ground, cone_dissqr_ground;  // margin and squared reach of the ground test
	float x0_cone_ground, z0_cone_ground, x1_cone_ground, z1_cone_ground;  // ground area corners
	float x2_cone_ground, z2_cone_ground, x3_cone_ground, z3_cone_ground;
	float xyz_lo_cone_ground[3], xyz_hi_cone_ground[3];  // bounds of the ground area in view
	float xyz_lo_cone_sky[3], xyz_hi_cone_sky[3];        // bounds of the sky volume in view
	float basic_the, basic_psi, basic_phi;  // base attitude of the camera, degrees
	float final_the, sin_final_the, cos_final_the;  // final view pitch
	float final_psi, sin_final_psi, cos_final_psi;  // final view heading
	float final_phi, sin_final_phi, cos_final_phi;  // final view roll
	int ic_plot, jc_plot;  // region grid cell under the camera
	int i1_plot, j1_plot, i2_plot, j2_plot;  // terrain window, first and last cells
	float spot_x, spot_y, spot_z;     // fixed point of the spot views, local m
	float spot_vx, spot_vy, spot_vz;  // drift of the moving spot view, m/s
	float circ_dist;                  // orbit distance of the outside cameras, m
	float cock_the, cock_psi, cock_phi;  // look offsets inside the cockpit, degrees
	float zoom_req, zoom_act;         // requested and current zoom, 1 to 5000
	float plan_zoom;                  // zoom of the plan (3-D map) views, 7 to 70
	// colour tables by weather state and light row, and the colours of the render
	float raw_sun_amb[5][512][3], lgt_amb[3];
	float raw_sun_dir[5][512][3], lgt_dir[3];
	float raw_sun_rgb[5][512][3], sun_rgb[3];
	float raw_mon_rgb[5][512][3], mon_rgb[3];
	float raw_wat_rgb[5][512][3], wat_rgb[3];
	float raw_cld_drk[5][512][3], cld_drk[3];
	float raw_cld_lgt[5][512][3], cld_lgt[3];
	unsigned char raw_sky_256[5][16][64][16][3];  // [state][time frame][column][row][rgb]
	unsigned char sky_256[16][64][3];             // the sky texture of the render
	float fog_rgb[4];
	// light maps, shadows and reflections
	int plot_lan_litemap, plot_sun_reflect;
	float shadow_alpha;
	int shadow_build_tex, shadow_final_tex;
	int sha_or_lit_or_sun;
	float shad_x1, shad_dspm, shad_z1, shad_dtpm, shad_yc;
	float sin_azi_any, sin_dec_any, cos_azi_any, cos_dec_any;  // the scene's light body
	float lgt_dx_by_dy, lgt_dz_by_dy;  // east and south parts of the sun direction
	float light_xyz[3];                // the landing light's world position
	float light_x_cen, light_z_cen;    // centre of the landing-light spot
	float light_ds_dx, reflect_ds_dx, light_ds_dz, reflect_ds_dz;
	float light_dt_dx, reflect_dt_dx, light_dt_dz, reflect_dt_dz;
	// cloud field
	int max_puf_num;
	float act_puf_rad;
	float cld_buc00_origin_x, cld_buc00_origin_z;
	float cld_buc_dx, all_bucs_dx, parcel_dx;
	float cld_buc_dh, all_bucs_dh, parcel_dh;
	float cld_buc_dz, all_bucs_dz, parcel_dz;
	// object drawing
	int tex_lites;
	float size_prv, size_mult;
	float x_matrix, y_matrix, z_matrix, the_matrix;
	char matrix_is_tilted;
	float psi_matrix, phi_matrix;
	int DL_planet_real;    // the planet seen from far above, 0 when none
	int DL_stars[6];       // the six star brightness classes, 0 when not built
	float lite_rat_on;     // how far the world's night lights are on, 0 to 1
	float glare_rat;       // sun glare, 0 to 1
	int car_size;          // cars in the car list of this frame
	float wave_osx_units, sin_wave_psi_tpu, wave_osz_units, cos_wave_psi_tpu;

};
