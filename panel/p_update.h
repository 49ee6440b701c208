// The cockpit panel.
#pragma once

void update_dashbool(int kind, int index);  // operates a panel control by instrument kind
