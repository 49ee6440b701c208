// Roads, railways, power lines, rivers and taxiway lines of the region cells.
#pragma once

void plot_vectors1();  // the pass under the airports: rivers, roads, pylons and wires, traffic
void plot_vectors2();  // the pass over the airports: taxiway lines
// Sets how the passes find the grid cell under a world point (nullptr: the region's ground).
void VEC_set_cell_finder(int (*fn)(float x, float z, int* i, int* j));
// The grid cell under world point (x, z), as the passes find it.
void VEC_cell_under(float x, float z, int* i, int* j);
