// The readers' fuzz targets: each defines FuzzOne, which hands one input to a reader and stops
// the process (a sanitizer report or abort) when the reader breaks a rule. The driver replays
// files (the seed corpus, in the tests) or, asked to, mutates the corpus for a time.
#pragma once
#include <cstddef>
#include <cstdint>

// One input; returns normally when the reader kept its rules.
void FuzzOne(const uint8_t* data, size_t size);
// A folder of the process's own for files the targets write; removed at exit.
const char* FuzzFolder();
