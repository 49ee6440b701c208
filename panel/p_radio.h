// Radio frequency and transponder code stepping, shared by keys, console, and panel radios.
#pragma once

// Navigation frequency (hundredths of MHz, 108.00-117.97): part 1 adds step MHz, part 2 moves one
// 25 kHz channel down (step < 0) or up, within the same megahertz.
void NAVinc(int* freq, int step, int part);
// Communication frequency (118.00-136.97): as NAVinc.
void COMinc(int* freq, int step, int part);
// ADF frequency (kHz, three digits): adds step to digit 1 (hundreds), 2 (tens) or 3 (units).
void ADFinc(int* freq, int step, int digit);
// Transponder code (four digits 0-7): adds step to digit 1 (thousands) to 4 (units).
void XPNinc(int* code, int step, int digit);
// Makes flight-management plan entry index (0-99) the GPS destination.
void get_targ_for_index(int index);
