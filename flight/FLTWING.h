// Wing elements of the user's aircraft: the element force model on the airfoil tables, the
// increments of the control surfaces and flaps, and the wing element stage of the sub-step.
#pragma once

// Lift and drag (N, flight-path axes of the element) and pitching moment (N m) of element el
// at blade position bld of part en, with the control increments added; returns the final cl.
float F_el_force(float modcl, float modcd, float modcm, float* lift, float* drag, float* momt,
                 int en, int el, int bld);
// The same with the cosine and sine of the element's flow-direction angle del_dir given, for a
// caller that has them from the velocity components.
float F_el_force_turned(float modcl, float modcd, float modcm, float cos_dl, float sin_dl,
                        float* lift, float* drag, float* momt, int en, int el, int bld);
// Coefficients of an element below Mach 1: table lookups, Reynolds and span blends, slats,
// ground effect, compressibility, induced drag, drag divergence, moment shift and ice.
void Fco_subsonic(float trat, float drag_div, float Mach, float modcl, float modcd, float modcm,
                  float* cl, float* cd, float* cm, int en, int el, int bld);
// Coefficients of an element at Mach 1 or more from the shock-expansion panel model.
void Fco_supersonic(float trat, float Mach, float modcl, float modcd, float modcm, float* cl,
                    float* cd, float* cm, int en, int el, int bld);
// One lookup in airfoil [RT][Re] of part en at angle alpha (deg); sets flt[0].stalled[en].
void subsonic_co_lookup(float alpha, float* cl, float* cd, float* cm, int en, int RT, int Re,
                        int el, int bld);

// Adds the angle (deg) and coefficient increments of one control surface of kind con_type at
// deflection def (deg) on element el of part en to the four totals.
void set_con_eff(int en, int el, int con_type, float def, float* al_inc_tot, float* cl_inc_tot,
                 float* cd_inc_tot, float* cm_inc_tot, const char* label, int is_end);
// Lift ratio of a flap deflected def_deg degrees: 0.7 at 20, 0.8 at 45, 1.0 from 90 on.
float flap_cl_rat(float def_deg);

// Between these two calls the element model takes once per part what cannot change while a
// stage runs through the part's elements (airfoil pairing, the aspect ratio in sideslip).
void FLTWING_begin_parts();
void FLTWING_end_parts();

// Stage 15 of the sub-step: forces of every wing element of parts 8 to 43, the downwash for
// the next sub-step and the dynamic-pressure centroids of every part.
void wing_element_stage();
