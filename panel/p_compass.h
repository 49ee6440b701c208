// Compass, G-meter, variometer, stall lamp and angle-of-attack gauges: their memory.
#pragma once

void COMPASS_reset_vario();  // forgets the variometer's last energy and tones (tests)
