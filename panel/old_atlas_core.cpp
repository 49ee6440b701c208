// The ECAM page lamp's rectangle in the nearest legacy atlas: a lit bar across the page button,
// in texels that no other sprite uses.
#include "panel/old_atlas_core.h"

int OLD_core_handle(int kind, int state, old_handle* out)
{
	if (kind < 206 || kind > 210 || state != 0) return 0;
	*out = old_handle{0, 43, 419, 494, 10, 4, 0, 0};
	return 1;
}
