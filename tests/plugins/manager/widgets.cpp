// A stand-in widget library: the host only loads it.
extern "C" __attribute__((visibility("default"))) int vlhm_widgets_loaded() { return 1; }
