// Instrument lighting.
#pragma once

// Sets the lit-instrument colour for kind (2 the head-up display).
void set_lit_ins(int kind);
