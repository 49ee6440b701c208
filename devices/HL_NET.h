// The UDP link to the peer slots.
#pragma once

// Frames, byte-orders and sends one datagram with a four-letter label to peer slot slot.
void NET_send(const char* label, void* data, int bytes, int slot);
