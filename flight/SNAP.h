// Snapshots of an aircraft for the flight record, the network, replay and the situation and
// replay files: packing, restoring, decoding single bytes, and clearing the flight record.
#pragma once

#include "control/snap_struct.h"

// Byte of a fraction v (0 to 1): v x 255 in single precision, halves away from zero, held
// within 0 to 255; a NaN gives 0.
unsigned char snap_quantise(float v);
// Decoded byte index of chr_dat, between a (ratio 0) and b (ratio 1): a fraction 0 to 1, or
// -1 to 1 when sgn is non-zero; the caller applies the scale. Ratio is not limited.
float reco_data(const snap_struct& a, const snap_struct& b, float ratio, int index, int sgn);
// An angle stored unsigned with scale 360, interpolated along the shorter arc: 0 to 360 degrees.
float reco_data_360(const snap_struct& a, const snap_struct& b, float ratio, int index);

// Clears the flight record: counters and time bounds, every snapshot emptied, the lists of a
// recorder file released. got_file and the drawn path are kept.
void zero_path();
// One recorder tick: advances the ring, packs the user's aircraft into the newest slot and
// empties the slot after it. The world update calls it five times a second while recording.
void snap_record();

// Packs aircraft p (0 to 9) into the snapshot; the 2 fill bytes are left as they were.
void snap_save(snap_struct* snap, int p);
// Restores the aircraft slot named in a from a and b at ratio (0 a, 1 b); a snapshot with an
// empty marker, or one naming a slot above 9, changes nothing.
void snap_recall(snap_struct a, snap_struct b, float ratio);
// 1 when an empty snapshot, or a filled one that passes the one snapshot check
// (SNAP_values_sane): what a file may hand snap_recall.
int snap_usable(const snap_struct& s);
