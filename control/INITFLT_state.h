// The start state of the cockpit and systems that every flight start leaves: on the ground or
// flying, engines running or cold, switches, lights, radios, autopilot, cleared records.
#pragma once

// Steps 13 to 18 of the flight start, after the user's aircraft has been placed: command and
// kind are those the placement ended with.
void INITFLT_start_state(int command, int kind);
// 1 when a start of this command and kind counts as on the ground for the placed flt[0].
int INITFLT_on_ground(int command, int kind);
// Copies the user's callsign from the aircraft file name: extension cut, up to the first blank.
void INITFLT_callsign(const char* name, char* callsign);
