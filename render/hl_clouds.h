// Clouds.
#pragma once

void cloud_update_vars();  // recomputes the cloud variables from atm
