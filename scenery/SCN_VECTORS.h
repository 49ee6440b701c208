// Roads, railways, power lines, rivers and taxiway lines of the region cells.
#pragma once

void plot_vectors1();  // the pass under the airports
void plot_vectors2();  // the pass over the airports
