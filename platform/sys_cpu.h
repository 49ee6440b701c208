// What the system tells of the processors the program may run on.
#pragma once

// The number of processors this process may run on (its affinity set), at least 1.
int SYS_UsableProcessors();
