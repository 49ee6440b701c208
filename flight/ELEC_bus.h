// The electrical power the aircraft's instruments and powered systems draw on.
#pragma once

// Electrical power of the user's aircraft for instruments and powered systems, 0..1: 0 with
// the electrical system failed, else the batteries (battery switch on) or the turbine
// generators' N1 / 15, summed over the engines and held within 0..1.
float tot_volt_avail();
