// Cloud-layer rules shared by the weather window and the weather of every frame.
#pragma once

// The least thickness of cloud layer 0 or 1, metres: 914.4 (3,000 ft) for the thick kinds 3, 4
// and 5, else 0.
float ret_min_layer_thick_mtrs(int layer);

// Keeps rain and storms consistent with the cloud kinds: with 1 the ratios are lowered to what
// the layers allow; with 0 the lower layer's kind is raised (one step for rain, one more for
// storms) until a thick layer exists.
void limit_cloud_typ_rat(int flag);

// The overcast (kind 5) layer whose puffs fill height y (metres above sea level): the higher of
// the puffed layers (kinds 3 to 5) with its base at or below y, when that one is an overcast;
// -1 otherwise. An overcast shows only between its base and its top, so nothing of it is drawn
// or felt above its top.
int WXR_overcast_at(float y);
// How far height y lies inside the overcast layers, 0 to 1: 1 between a layer's base and top,
// falling to 0 over the 182.88 m (600 ft) below the base and above the top in which the view
// thins from solid grey to the set visibility.
float WXR_overcast_ratio(float y);
