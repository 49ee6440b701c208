// Read-only memory mapping of whole files, for the readers of large data files.
#pragma once
#include <cstddef>
#include <string>

// Maps the whole file at a system path read-only. Returns 1 with *view, *size and *fd set;
// 0 when the file cannot be opened or is empty (nothing to release); -1 when the file opened
// but the view could not be mapped (nothing to release either).
int SYS_MapFile(const std::string& native, unsigned char** view, size_t* size, int* fd);

// Releases what SYS_MapFile gave; a null view or a negative fd is skipped.
void SYS_UnmapFile(unsigned char* view, size_t size, int fd);
