// Scene record: values of the scenery, traffic and weapons subsystem shared with other modules.
#pragma once

struct scn_struct {
	float vis_scale;  // visual size scale of the user's aircraft: 2 size_tot / (g m_max)
	// ---- added by place20 ----
	char cont_inited[8][1000];  // contrail and wash puffs in use
};
