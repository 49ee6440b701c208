// Read-only memory mapping of whole files, for the readers of large data files.
#pragma once
#include <cstddef>
#include <string>

// The *fd of SYS_MapFile when the view is a read-only copy of the file (no file stays open).
enum { SYS_READ_COPY = -2 };

// Maps the whole file at a system path read-only. Returns 1 with *view, *size and *fd set;
// 0 when the file cannot be opened, is no regular file (a named pipe, a device, a folder:
// asked without waiting on a pipe) or is empty (nothing to release); -1 when the file opened
// but the view could not be mapped (nothing to release either). A file of 8 MB or more is
// read into a read-only copy on large pages instead (*fd is then SYS_READ_COPY).
int SYS_MapFile(const std::string& native, unsigned char** view, size_t* size, int* fd);

// Releases what SYS_MapFile gave; a null view or a negative fd is skipped.
void SYS_UnmapFile(unsigned char* view, size_t size, int fd);

// Asks the system to back the memory [p, p + n) with large (2 MB) pages where whole ones fit,
// as each is first touched. For lists of several megabytes written once, such as a database
// read at start-up: one fault per large page instead of one per 4 KB page. Anything below a
// large page, or a system without them, is left as it is.
void SYS_AdviseLargePages(const void* p, size_t n);
