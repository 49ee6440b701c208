// The filed flight plan. Fields are added by the modules that fill them.
#pragma once

struct fpl_struct {
	int onfile;     // a flight plan is on file
	int activated;  // and activated
};
