// Clocks, chronometer and timers: their shared settings.
#pragma once

void CLOCK_reset();  // start values of the clocks' settings: local time, no date, mode 1 (tests)
// Month 1-12 and day of month of day-of-year d (0 for January 1), by the calendar months.
void CLOCK_month_day(int d, int* month, int* day);
