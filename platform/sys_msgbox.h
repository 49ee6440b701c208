// The system's own message box, the only display an alert has before the main window exists.
#pragma once

// Shows the text in a modal information box with the title and returns when the user closes
// it. Without a display, or when the box cannot be shown, the title and text go to the
// standard error stream instead. Returns 1 when a box was shown, 0 for the fallback.
int SYS_MessageBox(const char* title, const char* text);
