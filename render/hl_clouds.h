// Clouds.
#pragma once

void cloud_update_vars();  // recomputes the cloud variables from atm
void cloud_plot();         // draws the cloud field and the lightning bolts
