// Sound heard on the loopback device: slots filled with a short click that takes no time on
// its channel, so every play request the code under test makes is heard.
#pragma once
#include <vector>

namespace sl {

// Opens the loopback device with sound on and a click in slots lo to hi: true on success.
bool open(int lo, int hi);
// Closes the device and turns the loopback off.
void close();
// The one-shot slots of lo to hi that are playing now; they are played out afterwards.
std::vector<int> heard(int lo, int hi);

}  // namespace sl
