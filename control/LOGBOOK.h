// The pilot's logbook: columns of 5000 entries in msc, one text file in the logbook folder.
#pragma once
#include <string>

// Replaces the logbook in memory by the file log_path + msc.log_pilot (empty when missing).
void logbook_read();
// Starts the entry of the flight that is starting at the current airport (or takes the
// current one again when it holds 0.05 hours of flight time or less and no landing).
void logbook_entry();
// The same for a flight a situation or replay put in: with the aircraft it loaded and the
// airport nearest to where it put the aircraft.
void logbook_entry_of_loaded_flight();
// Writes entries 0 to msc.log_index to log_path + msc.log_pilot when that file is new or was
// read whole; else, with a notice, to a free name beside it, which msc.log_pilot then takes.
// A save gives a file a lower-case extension: msc.log_pilot takes the name written, and a file
// read whole under the name in another case ("PILOT.TXT") is removed once the new one holds it.
// 1 when a file now holds the whole logbook; else 0 after a notice naming the file, every
// file as it was.
int logbook_write();
// Empties the logbook and starts entry 0 for the flight in progress.
void logbook_clear();
// The text of entry c's line, without its line end.
std::string LOGBOOK_line(int c);
// The window a logbook notice returns to: the one open under it (the logbook window stays
// open), the main screen at start-up or when a chooser or another alert is up.
int LOGBOOK_alert_window();
// Today's date as (year - 2000) * 10000 + month * 100 + day; tests may replace the clock.
extern int (*LOGBOOK_today)();
