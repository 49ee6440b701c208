// The data-output step of the frame's world work: motion datagram, graph samples, "Data.out"
// rows and the "DATA" datagrams.
#pragma once

// Runs the data output of one frame; the world work calls it every frame, in every state.
void WORLD_data_output();
// Tests only: forgets the time of the last "DATA" send.
void WORLD_data_reset_for_tests();
