// Logbook and airport selection state. Fields are added by the modules that fill them.
#pragma once

struct msc_struct {
	int unused_;
};
