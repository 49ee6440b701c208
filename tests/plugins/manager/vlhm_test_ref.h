// One data reference as the scripted test manager keeps it after the host registered it: the
// manager hands these records out, and the tests read the accessors through them, so both sides
// take the layout from here.
#pragma once
#include "plugins/VLHM_public.h"

struct vlhm_test_ref_t {
	const char* name;
	int kinds, writable;
	VLHMGetInt_f gi;
	VLHMSetInt_f si;
	VLHMGetFloat_f gf;
	VLHMSetFloat_f sf;
	VLHMGetDouble_f gd;
	VLHMSetDouble_f sd;
	VLHMGetIntArray_f gvi;
	VLHMSetIntArray_f svi;
	VLHMGetFloatArray_f gvf;
	VLHMSetFloatArray_f svf;
	VLHMGetData_f gb;
	VLHMSetData_f sb;
	void* read_ctx;
	void* write_ctx;
};
