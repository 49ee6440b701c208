// Cockpit panels of the shipped aircraft: the trainer's instrument-flight panel and the
// airliners' flight deck, laid out slot by slot so that no two instruments overlap.
#pragma once

// Replaces slot 0's built-in layout with the shipped panel of its cockpit kind: the trainer's
// (cockpit 0, one engine) or the airliners' (cockpit 1, one column of engine gauges per
// engine). Other aircraft keep the layout they have.
void ACFGEN_panel();
