// Shared set-up of the rendering tests: plain records, the Earth's constants, a region at KSBD.
#pragma once

// Zeroes the records the rendering reads and sets the Earth, a region round KSBD, a clear sky
// with 20 nm of visibility, a 1024 x 768 screen and a frame period of 0.05 s.
void RT_reset_records();
// Latitude and longitude of KSBD, degrees.
extern const double RT_KSBD_LAT, RT_KSBD_LON;
