// The scale laws of the standard instruments, free of any record, so that the instrument
// face generator draws its marks where the instruments' needles point.
#pragma once

// Needle angle (degrees clockwise from the zero mark) of a vertical speed dial kind at fpm,
// held to its full-scale angle; false for a kind without a dial law.
bool VVI_dial_law(int kind, float fpm, float* angle);
// The electronic vertical speed element's default scale: compressed towards +-63 degrees.
float VVI_element_law(float fpm);
// Angle of altimeter needle n (0 the 100-ft, 1 the 1,000-ft, 2 the 10,000-ft needle) at h feet
// on the default dial: 0.36 degrees a foot for the long needle, a tenth and a hundredth of it.
float ALT_default_angle(float h_ft, int n);
// Image pixels per degree of pitch of the attitude cards the generator draws.
constexpr float ADI_card_px_per_deg = 5.0f;
