// Support of the keyboard-flying tests: keys pressed through the window system's queue, the
// keyboard yoke moved tap by tap, the world drawn only on some frames, and the two copies of
// the test program that first choose the shipped light trainer and then fly it.
#pragma once

// Virtual key codes the pilots press.
const int VK_F1 = 0x70, VK_F2 = 0x71, VK_B = 0x42, VK_E = 0x45, VK_F = 0x46, VK_PERIOD = 0xBE;
const int VK_PAD1 = 0x61, VK_PAD2 = 0x62, VK_PAD3 = 0x63, VK_PAD4 = 0x64, VK_PAD6 = 0x66,
          VK_PAD8 = 0x68;

// Hands the queued window-system events to the shell.
void KF_pump();
// Presses and releases a key.
void KF_tap(int vk);
// Presses and releases a key with a modifier (SYS_VK_SHIFT, SYS_VK_CONTROL) held down.
void KF_with(int modifier, int vk);
// Taps the keys of one yoke axis (0.05 a tap), at most most_taps taps, until it is within a
// tap of the wanted value.
void KF_move_axis(const float* axis, float want, int vk_down, int vk_up, int most_taps);

// The world is drawn on the next frame and then on every 20th frame where wanted() holds (every
// 20th frame when wanted is null); the frames in between run the whole frame work but the
// drawing. Under the software renderer of a loaded build machine a single drawing may take
// seconds to minutes, and a keyboard flight runs thousands of frames.
void KF_thin_drawing(bool (*wanted)());
// The next frame is drawn whatever wanted() says.
void KF_draw_next();
// Every frame drawn again.
void KF_whole_drawing();
// Frames run since the drawing was thinned.
int KF_frame_count();

// The body of a keyboard-flying test. In the test program: makes a private installation,
// runs a copy of the program there (filter chooses this test) in which the user picks the
// trainer and quits, the shell writing the preferences, then a second copy that starts from
// them and calls fly, which returns 0 when every step held; flight names it in failures. In a
// copy: does that copy's step.
void KF_choose_then_fly(const char* installation, const char* filter, const char* flight, int (*fly)());
