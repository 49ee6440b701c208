// What the system tells of the processors the program may run on.
#pragma once

// The number of processors this process may run on (its affinity set), at least 1.
int SYS_UsableProcessors();

// Makes the calling thread yield to the program's other threads (a lower scheduling priority);
// for work done ahead that nothing waits for yet. The thread keeps it until it ends.
void SYS_LowerThreadPriority();
