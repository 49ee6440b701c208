// What the fuzz targets share: a private program folder for the files a reader opens, and
// the alert hook that turns a fatal alert into a finding (a reader must refuse bad input
// with a notice, never end the program).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Makes (once per process) an empty program folder below the system's temporary folder,
// points the program paths at it and returns it, ending in '/'. It is removed at exit.
const std::string& FZ_program_folder();

// Writes bytes as the file at a system path (folders made).
void FZ_write(const std::string& native, const uint8_t* data, size_t size);

// Installs the alert hook: notices are counted and dropped, a fatal alert aborts.
void FZ_catch_alerts();
