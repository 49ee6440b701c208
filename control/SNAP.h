// Snapshots of an aircraft for the flight record, the network and replay.
#pragma once
#include "devices/net_struct.h"

// Packs aircraft p into the snapshot.
void snap_save(snap_struct* snap, int p);
// Clears the flight record: the ring of snapshots starts empty.
void zero_path();
