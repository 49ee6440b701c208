// The flight model's calls upward, empty until the simulator fills them in.
#include "flight/FLT_calls.h"

flt_upward_calls flt_calls;
