// Radios and avionics state. Fields are added by the modules that fill them.
#pragma once

struct nav_struct {
	int unused_;
};
