// The shared steps of the end-to-end runs of an older aircraft with its own legacy panel: in
// the test, a copied installation with a fixture aircraft written into it, the simulator's run
// in a child there and its kept screenshots compared with the reviewed references; in the
// child, the aircraft loaded by a "VEHN" datagram from a peer, and mouse presses at the panel's
// slots through the window system's queue (a "MOUS" datagram cannot click a panel switch).
#pragma once
#include <string>
#include <vector>

#include "tests/panel/support/legacy_fixture.h"
#include "tests/support/rgb_png.h"

// Copies the installation, writes a version-626 fixture of the default aircraft `which` with
// this layout and file stem into it, runs `test` (the full test name) in a child there and
// compares the named kept screenshots with the references; the copy is removed.
void LEGACY_E2E_run(const char* tag, int which, const std::vector<legacy_fixture_slot>& slots, const char* stem,
                    const char* test, const std::vector<std::string>& pictures);

// In the child: starts the simulator at noon and loads the fixture (default aircraft `which`,
// file stem) by a "VEHN" datagram; fails the test when it does not load with its own legacy
// images.
void LEGACY_E2E_load(int which, const char* stem);

// The user's aircraft's first slot of this kind, -1 when none.
int LEGACY_E2E_slot_of(int kind);
// Window pixels of the panel point (dx, dy) from a slot's centre.
int LEGACY_E2E_X(int slot, float dx);
int LEGACY_E2E_Y(int slot, float dy);
// The left button pressed at (dx, dy) from a slot's centre and released, then frames run.
void LEGACY_E2E_click(int slot, float dx, float dy, int frames = 2);

// The kept half-size screenshot of that name, read back.
rgb_picture LEGACY_E2E_keep(const std::string& name);
// The part of a kept half-size screenshot about the point (dx, dy) from a slot's centre (a side
// of `side` panel units, so half that in pixels), for comparing a face before and after.
rgb_picture LEGACY_E2E_part(const rgb_picture& p, int slot, int side = 24, float dx = 0, float dy = 0);
