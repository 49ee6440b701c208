// The instrument routines the panel loop calls by kind. Those not built yet draw nothing.
#pragma once

void update_rhe(float x, float y, int lcl_type);         // rheostats and knobs
void update_econs(int en);                               // engine and other levers
void update_flaps();                                     // flap handles and indicators
void update_eng_asi(int en, int side);                   // round and tape engine and airspeed gauges
void update_num_eng(int en);                             // engine number displays
void update_sqr_eng(int en);                             // square engine gauges
void update_fuel(int* fen);                              // fuel gauges; reads and steps *fen
void update_annunciator(int en);                         // annunciator lamps
void update_AOA();                                       // angle-of-attack indicators
void update_art_horiz();                                 // attitude indicators
void update_altitude();                                  // altimeters
void update_turn();                                      // turn coordinator
void update_needle();                                    // turn needle
void update_slip();                                      // slip ball
void update_compass();                                   // magnetic compass
void update_DG();                                        // directional gyro
void update_HSI();                                       // horizontal situation indicators
void update_VVI();                                       // vertical speed indicators
void update_VOR(int w);                                  // VOR indicator of receiver w
void update_RMI_ADF();                                   // RMI and ADF indicators
// A drum counter of num_dig digits showing val.
void plot_solid_0_10_vert(float x, float y, float val, int num_dig, int mask_num, int num_masks,
                          int lit);
void update_baro_pressdig();                             // digital baro setting display
void update_EFIS_element();                              // glass display elements
void update_glass_HSI();                                 // glass heading tape, arc and rose
void update_glass_ASI_trend();                           // airspeed trend vector
void update_EFIS_map();                                  // glass moving maps
void update_orb_prim();                                  // orbiter primary display
void update_orb_horz();                                  // orbiter horizontal display
void update_orb_vert();                                  // orbiter vertical display
void update_HITS();                                      // pathway display
void update_EFIS_mode();                                 // map option buttons
void update_ECAM_display();                              // ECAM screens
void update_ECAM_mode();                                 // ECAM page buttons
void update_audiopanel();                                // audio panel
void update_markers();                                   // marker lamps
// NAV, COM, ADF and DME radios of receiver w.
void update_NAV_COM_ADF(int w, int is_nav, int is_com, int is_adf, int is_dme, int is_ff);
void update_GPS(int input);                              // GPS receivers
void update_XPNDR(int manual_press);                     // transponders
void update_FMS();                                       // flight-management displays
void update_glass_PFD();                                 // glass primary flight display
void update_glass_MFD();                                 // glass multi-function display
void update_otto();                                      // autopilot panel
void update_Gmeter();                                    // G-meters
void update_stormscope();                                // stormscope
void update_radalt();                                    // radio altimeters
void update_totenergy();                                 // total-energy variometers
void update_suction();                                   // suction gauge
void update_stall();                                     // stall warning
void update_clock();                                     // clocks
void update_HM_chrono();                                 // chronometer
void update_timer();                                     // timers
void update_thermo();                                    // thermometers
void update_cabin_press();                               // cabin pressurisation
void update_water_quan();                                // water quantity
void update_dme_dig_disp();                              // DME digital displays
void update_engine_sync();                               // engine synchroniser
void OLD_ins_loop();                                     // the legacy layered panel

// Engine gauge helpers.
int get_next_eng(int* counter);              // next engine that suits the gauge kind in ins_type
int get_ann_code_eng(int code, int engine);  // 1 when bit `engine` of the code word is set

// ---- added by ins27c ----
// The laws and the memory of the standard instruments, for the face generator and the tests.
float VVI_dial_angle(int kind, float fpm);   // needle angle of a vertical speed kind, degrees
void ALT_needle_angles(float h_ft, float a[3]);  // 100, 1,000 and 10,000 ft needle angles
float RMI_needle(int receiver);              // displayed bearing of a receiver's RMI needle
void RMI_reset();                            // RMI needles back to 0 (tests)
void ADI_fd_bars(float* roll, float* pitch); // the lagged flight-director bar positions
float ADI_flag_angle(int gyro);              // the gyro-off flag angle of gyro 0 or 1
void ADI_reset();                            // flight-director bars and flags back to 0 (tests)
