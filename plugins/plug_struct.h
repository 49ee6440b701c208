// Plug-in host state. Fields are added by the modules that fill them.
#pragma once

struct plug_struct {
	int unused_;
};
