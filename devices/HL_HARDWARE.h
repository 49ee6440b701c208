// The serial flight console.
#pragma once

void close_hardware_out(int how);  // closes the serial flight console
void update_hardware_out();        // sends the serial console's outputs
void init_hardware_out();          // opens the serial flight console
