// Steps a whole-simulator test gives the program one per frame (menus, the open and save window),
// and the keys it types into them. A run that outlives its steps by 300 frames ends the program.
#pragma once

#include <functional>
#include <vector>

#include "framework/hl_types.h"
#include "platform/sys_events.h"

namespace frame_script {

inline std::vector<std::function<void()>> script;
inline int script_frame;

// Installed as the frame hook: runs the step of this frame, if any.
inline void run_script(int)
{
	if (script_frame < (int)script.size() && script[script_frame]) script[script_frame]();
	if (++script_frame > 300) g_done = 1;
}

inline void key(int vk)
{
	SYS_InjectKey(vk, 1);
	SYS_InjectKey(vk, 0);
}

// Types a file name: letters as their key codes, '.' as the full-stop key.
inline void type(const char* text)
{
	for (const char* k = text; *k; k++) key(*k == '.' ? 0xBE : (*k >= 'a' && *k <= 'z') ? *k - 'a' + 'A' : *k);
}

}  // namespace frame_script
