// The multi-position selectors of the panel and the ignition keys (switch kinds of
// update_dashbool that take the mouse only).
#pragma once

// 1 when kind k is a selector or ignition key of this module.
int SEL_is_selector(int k);
// Runs selector kind k for engine en in a panel call: steps its field by the mouse and
// gives the cell to draw and the highest cell.
void SEL_update(int k, int en, int* val, int* val_max);
// Forgets the weapon selectors' shared position (tests).
void SEL_reset();
