// Cloud-layer rules shared by the weather window and the weather of every frame.
#pragma once

// The least thickness of cloud layer 0 or 1, metres: 914.4 (3,000 ft) for the thick kinds 3, 4
// and 5, else 0.
float ret_min_layer_thick_mtrs(int layer);

// Keeps rain and storms consistent with the cloud kinds: with 1 the ratios are lowered to what
// the layers allow; with 0 the lower layer's kind is raised (one step for rain, one more for
// storms) until a thick layer exists.
void limit_cloud_typ_rat(int flag);
