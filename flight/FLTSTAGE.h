// The force stages of one sub-step that have modules of their own: wing elements, bodies and
// drag devices, ground and water contact, lines and launch aids, and the one-cycle reports.
// set_vel_flight calls them in its fixed order; each adds into the totals of flt[0].
#pragma once
#include <string>

// Wing elements of parts 8 to 43, the downwash for the next sub-step, the pressure centroids.
void wing_element_stage();
// Bodies 44 to 66.
void body_stage();
// Drag of the landing gear 67 to 72.
void gear_drag_stage();
// Fuselage speedbrakes, then the drag chute.
void speedbrake_chute_stage();
// Nose-wheel steering and the clearing of the contact flags.
void steering_stage();
// Water or ground contact, whichever the surface under the aircraft calls for.
void surface_contact_stage();
// Water scoop and water dump.
void scoop_dump_stage();
// Tow and winch lines.
void tow_winch_stage();
// Slung load.
void slung_load_stage();
// Arresting wire, then catapult.
void wire_catapult_stage();
// Disturbance of the tug's wake on a towed aircraft.
void tow_wake_stage();
// The winch spin-up, slung rope length, catapult shuttle offset and wake phases forgotten.
void LINES_reset();

// One-cycle report: the header with the predicted angles (deg) and rates (rad/s), the grand
// totals, and the stability-derivative report on the reference wing (area m^2, mean chord and
// span m). The other lines of the report are in flight/FLTREPORT.h.
void cyc_report_header(float A_use, float B_use, float P_use, float Q_use, float R_use);
void cyc_report_totals();
void stab_deriv_report(float S_ref, float C_ref, float B_ref);
// Running totals of one force group with the moments, under a caption.
void aero_forcerep(std::string from_str);
void prop_forcerep(std::string from_str);
void gear_forcerep(std::string from_str);
