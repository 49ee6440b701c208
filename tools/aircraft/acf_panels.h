// Cockpit panels of the shipped aircraft: the trainer's instrument-flight panel, the
// airliners' flight deck and the orbiter's, laid out slot by slot so that no two instruments
// overlap.
#pragma once

// Replaces slot 0's built-in layout with the shipped panel of its cockpit kind: the trainer's
// (cockpit 0, one engine), the airliners' (cockpit 1, one column of engine gauges per
// engine) or the orbiter's (rocket engines). Other aircraft keep the layout they have.
void ACFGEN_panel();
