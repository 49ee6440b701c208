// The camera of a render: the view commands, the eye of every view kind, the look offsets,
// the zoom, the final orientation, the frustum ratios and the sky box.
#pragma once

// Places the camera for the current view (first step of every render).
void WORLD_view_per_frame();
// 1 for the outside views (1515, 1516, 1518 to 1522, 1539).
int CAM_is_external(int view);
// 1 for the view codes a selection accepts (1500, 1505 to 1525, 1539).
int CAM_is_selectable(int view);
// Heading offset of a panel view (0 for the others) and its pitch offset.
float CAM_panel_psi(int view);
float CAM_panel_the(int view);
// Panel image index 0 to 8 of a panel view, -1 for the other views.
int CAM_panel_image(int view);
// Carries out view action code (1501, 1527 ... 1535); other codes do nothing.
void CAM_view_action(int code);
// Replay at once, stopped, for a replay file just loaded: the aircraft as it stands is what
// leaving the replay flies on from. Already replaying, the replay goes on from here.
void CAM_start_replay();
// Resets the smoothed orbit state (tests).
void CAM_reset_state();
// The closest the chase and circle views come to an aircraft of the given size (m) in a view
// of the given width (degrees): the whole aircraft stays in the view.
float CAM_orbit_floor(float size, float fov_deg);
// Chase blend from a toward b by the speed: a below 10 m/s, b above 20 m/s.
float CAM_chase_blend(float a, float b, float speed);
// Steps zoom_act toward zoom_req by at most 6 zoom_act dt, after clamping both to 1..5000.
void CAM_zoom_step(float dt);
// Folds base pitch beyond +-90 degrees back (heading +180, roll 180 - roll).
void CAM_normalise();
