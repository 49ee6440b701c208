// Engine kinds by engine-type code: which engines turn a propeller, which are jets, which are
// rockets; and whether an engine has an engine computer (FADEC) and whether it runs. Used by the
// build-up, sounds, panel, checks, the control step and the flight model.
#pragma once

// 1 when engine e of aircraft p turns a propeller (codes 0, 1, 2, 3, 8).
int en_is_prop(int p, int e);
// 1 when engine e of aircraft p is a jet (codes 4, 5).
int en_is_jet(int p, int e);
// 1 when engine e of aircraft p is a rocket (codes 6, 7).
int en_is_roc(int p, int e);
// 1 when engine e of aircraft p is fitted and present and its design gives it a FADEC.
int eng_has_fadec(int p, int e);
// 1 when the FADEC switch of engine e is on and that FADEC has not failed.
int fadec_is_running(int p, int e);
