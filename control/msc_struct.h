// Logbook and airport selection state. Fields are added by the modules that fill them.
#pragma once

struct msc_struct {
	int unused_;
	char apt_id_str[5];  // id of the selected start airport ("KSBD" on Earth, "MAR1" on Mars)
	int loc_apt_wrl;     // index in vec_apt of the start airport
};
