// The recorded flight path. Fields are added by the modules that fill them.
#pragma once

struct path_struct {
	int unused_;
};
