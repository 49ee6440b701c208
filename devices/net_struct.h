// Network settings and the datagram payload buffers. Fields are added by the modules that fill them.
#pragma once

struct inet_struct { int unused_; };
struct papt_struct { int unused_; };
struct vehN_struct { int unused_; };
struct veh1_struct { int unused_; };
struct vehA_struct { int unused_; };
struct stat_struct { int unused_; };
struct snap_struct { int unused_; };
