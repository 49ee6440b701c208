// Airfoil files (".afl", text, one airfoil slot per file) and the loading of an aircraft
// part's four airfoil slots. Writes version 700; reads 700, 650, 641, 613 and 363 (the last two
// carry no tables: theirs are generated from the characteristic values).
#pragma once
#include <string>

#include "aircraft/AFL_gen.h"
#include "aircraft/afl_struct.h"

using std::string;

#define AFL_VERSION 700  // airfoil file version written

// Angle of attack, degrees, of table entry k (0 to 720): 0.1-degree steps from -20 to +20 at
// entries 160 to 560, whole degrees out to -180 at entry 0 and +180 at entry 720.
float ret_alpha(int k);

// rw 1 writes slot [i][j] of foil to path as version 700 and returns 700 (0 when the file could
// not be written in full). A slot that a reader would refuse as written (a number that is not
// one, infinite or out of the readers' range, or negative drag, which the aircraft loader
// refuses) is not written: one notice names the field to change and how, the file on disk stays
// as it was, and the result is 0. rw 0 reads the file at path into slot [i][j] and returns its version,
// or 0 when it opens as none of them or is damaged (after its alert): a number missing or not
// wholly a number, or one that is not a number, infinite or out of range, parameter or table
// alike. The record is changed only by a file read in full. Any other rw does nothing and
// returns 0.
int IO_afl(int rw, airfoil_struct* foil, int i, int j, string path);

// Loads airfoil file name into slot [i][j] of part `part` of aircraft p: first from the
// "airfoils" folder beside the aircraft file, then from the default airfoil folder; then checks
// the slot's tables for negative drag. A file that is there but opens as no version, or is
// damaged, is never replaced by the other folder's file of its name, and gives result 0 with a
// notice in every program. With reading_aircraft set (the aircraft file reader) that result
// refuses the aircraft, and the notice names the airfoil file and the aircraft's file, each with
// its folder, and says that the aircraft is not loaded; without it (an airfoil chosen for the
// open aircraft) the notice names the airfoil file. A missing file is a notice and result 0 in
// the simulator; the companion programs go on, silent (the slot keeps what it held). 1
// otherwise.
int load_foil_for_part(string name, int p, int part, int i, int j, int reading_aircraft = 0);

// The same for any record, with the aircraft's file path and name and the part's display name
// given: the load that load_foil_for_part runs on the aircraft record.
int AFL_load_slot(airfoil_struct* foil, const string& name, const string& acf_file_path,
                  const string& acf_name, const string& part_name, int i, int j, int reading_aircraft);
