// The cockpit panel.
#pragma once

void update_dashbool(int kind, int index);  // operates a panel control by instrument kind
// Draws the cockpit panel of the user's aircraft in the 2-D projection.
void APPLICATION_update_panel();
