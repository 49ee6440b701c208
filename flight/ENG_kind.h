// Engine kinds by engine-type code: which engines turn a propeller, which are jets, which are
// rockets. Used by the build-up, sounds, panel, checks and the flight model.
#pragma once

// 1 when engine e of aircraft p turns a propeller (codes 0, 1, 2, 3, 8).
int en_is_prop(int p, int e);
// 1 when engine e of aircraft p is a jet (codes 4, 5).
int en_is_jet(int p, int e);
// 1 when engine e of aircraft p is a rocket (codes 6, 7).
int en_is_roc(int p, int e);
// 1 when engine e of aircraft p has its engine computer (FADEC) switched in at the start.
int eng_has_fadec(int p, int e);
