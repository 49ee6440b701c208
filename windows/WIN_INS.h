// The instructions window (window 21): five tabs of four paragraphs each.
#pragma once

// Draws the tabs and the chosen tab's paragraphs; a tab click shows its text in that frame.
void manage_ins();
