// Preferences files: the resolution preferences (text, shared by all five programs), the
// simulator's general preferences, situation and replay files (one binary field sequence
// followed by flight-path snapshots) and the marker file of the one-time licence notice.
// Mode 6 reads, 7 writes; each routine returns 1 when the file was opened (read: header
// accepted and the whole record there, every value of a general record sane; write: file
// created and written), else 0 with no field changed: a file cut short, a general record
// holding a value out of its range, or a resolution file holding words, reads nothing.
#pragma once
#include <string>

using std::string;

#define PRF_VERSION 760       // version of every preferences file but the marker
#define PRF_MARKER_VERSION 1  // version of the licence-notice marker
#define PRF_GENERAL_SIZE 9942 // bytes of a general preferences file, header included
#define PRF_SNAP_SIZE 258     // bytes of one snapshot in situation and replay files

// The program's preferences hook (each program supplies it): type 0 resolution, 1 general,
// 2 situation, 3 replay, 4 licence-notice marker.
int handle_prefs(int type, int mode, string path);

// Type 0: the resolution record in text; holds the width within 1024..9999 and the height
// within 768..9999, then copies the requested resolution to the current one (opened or not).
int PRF_resolution(int mode, string path);

// Type 4: the licence-notice marker, a text file of the common header (version 1) alone.
int PRF_marker(int mode, string path);

// Replaces the resolution file by a binary header of version -999, which the next start
// refuses, so that it falls back to the start values (after a failed display set-up).
void PRF_reset_resolution(string path);

// The simulator's types 1 to 3: the general record (type 1 applies every field; 2 and 3 only
// the fields of a situation), then no snapshot, one, or all 6000. Every value read is checked
// first (a number within its field's range, a text ended within its field, each snapshot by
// SNAP_values_sane): a file holding one that is not is refused whole, 0 and nothing applied,
// with the reason in PRF_refusal() and a line in the error log; no alert is raised, so that
// a peer's request never waits on one. A write holds every value within its range, one that
// is not a number at its start value, so that no file written is refused when read.
int PRF_sim_record(int type, int mode, string path);

// A general record of a replay file (its bytes after the header, as PRF_loaded_replay_record
// gives them), written by the replay writes in place of the state as it stands while it is
// kept: a loaded replay saved again is the file loaded, where its playback has left the cockpit
// as the last snapshot set it. A record of another size is not kept; empty: written from the
// state.
void PRF_keep_replay_record(const string& body);
// The general record of the replay file last read whole (its bytes after the header), for
// PRF_keep_replay_record; empty when none was, or when its byte order is not the one written.
const string& PRF_loaded_replay_record();

// Why the last read of PRF_sim_record or PRF_sim_record_to_press was refused for a value
// ("atm.set_wind_spd_kts[0] is not a number or lies outside its range"); empty when it was
// not (read, or not opened, or cut short).
const string& PRF_refusal();

// Reads (mode 6 only) the simulator's general record from its first field up to and including
// the metric pressure switch con.metric_press, and no further: for a program that takes the
// aircraft and the weather the simulator last saved. The file must be of this version and
// whole, and the values read sane, as for type 1; else 0 and no field changed.
int PRF_sim_record_to_press(int mode, string path);

// The simulator's whole preferences routine, for its handle_prefs hook. General preferences
// that are there but cannot be read (damaged, cut short, another version, a refused value)
// give a notice naming the file and saying that the defaults are used, and are set aside as
// "Name (damaged).prf" (or "(damaged 2)" and on, never over an earlier one), so that the
// quit writes a fresh file.
int PRF_sim_prefs(int type, int mode, string path);

// Every program's treatment of its general preferences that are there but cannot be read: a
// notice naming the file, with why (the general reason when empty), saying "The defaults are
// used.", a line in the error log, and the file set aside beside as "Name (damaged).prf" (or
// "(damaged 2)" and on, never over an earlier one), so that the quit writes a fresh file and no
// later start is silently on the defaults. No file at the path: nothing, without a word.
void PRF_set_aside_damaged(string path, const string& why);
