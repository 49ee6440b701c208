/*
 * Turns positions in the current window into pixels, queues mouse and key events there and runs
 * the program's loop to take them. mouse_move, mouse_button, key_event, press and key_tap only
 * queue; click, drag_to, type_text and the menu and window helpers also run frames. Pictures are
 * read back and kept by the running program, and compare_kept_pictures later checks the files
 * against the references.
 */
#include "tests/support/sim_driver.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "framework/hl_menus.h"
#include "framework/hl_types.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/reference_picture.h"

namespace {

// Raised only around the inject calls below: SDL asks the filter as an event is added, so a mouse
// or key event arriving at another time finds 0 and is dropped.
int injecting = 0;

int let_injected_through(void*, SDL_Event* e)
{
	switch (e->type) {
	case SDL_MOUSEMOTION:
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
	case SDL_MOUSEWHEEL:
	case SDL_KEYDOWN:
	case SDL_KEYUP:
	case SDL_TEXTINPUT: return injecting;
	default: return 1;
	}
}

}  // namespace

int px(float x) { return (int)((x + mnw.win_x + mnw.x_off) * mnw.xy_scale); }
// y runs up from the window's foot and rows run down: with 768 rows, win_y 200 and a scale of 1, y
// = 50 is row 518.
int py(float y) { return (int)(mnw.y_res_now - (y + mnw.win_y) * mnw.xy_scale); }

void pass(int n)
{
	for (int i = 0; i < n; i++) MACIBM_event_proc();
}

void only_injected_events()
{
	SDL_SetEventFilter(let_injected_through, nullptr);
	SDL_FilterEvents(let_injected_through, nullptr);  // and those already queued
}

void mouse_move(int X, int Y)
{
	injecting = 1;
	SYS_InjectMouseMove(X, Y);
	injecting = 0;
}

void mouse_button(int X, int Y, int down)
{
	injecting = 1;
	SYS_InjectMouseButton(X, Y, down, 0);
	injecting = 0;
}

void key_event(int vk, int down)
{
	injecting = 1;
	SYS_InjectKey(vk, down);
	injecting = 0;
}

void press(float x, float y)
{
	int X = px(x), Y = py(y);
	mouse_move(X, Y);
	mouse_button(X, Y, 1);
	mouse_button(X, Y, 0);
}

void click(float x, float y)
{
	press(x, y);
	pass();
}

void click_box(float x1, float y1, float x2, float y2) { click((x1 + x2) * 0.5f, (y1 + y2) * 0.5f); }

void drag_to(float x, float y)
{
	int X = px(x), Y = py(y);
	mouse_move(X, Y);
	mouse_button(X, Y, 1);
	pass(2);
	mouse_button(X, Y, 0);
	pass();
}

void key_tap(int vk)
{
	key_event(vk, 1);
	key_event(vk, 0);
}

void type_text(const std::string& text)
{
	for (char c : text) {
		// The key codes of letters are their capitals' characters, and digits and the space keep
		// their own; the full stop needs 0xBE, since its character code 46 is the Delete key.
		int vk = c == '.' ? 0xBE : (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : (unsigned char)c;
		key_tap(vk);
		pass();
	}
}

void choose_menu_item(int code, bool accept_notice)
{
	for (int m = 0; m < MENU_POPUP; m++)
		for (int i = 0; i < ITEM_MAX; i++) {
			if (mnw.item_code[m][i] != code || MENU_item_name(m, i).empty()) continue;
			if (mnw.menu_prnt[m] != -1) {
				int p = mnw.menu_prnt[m];
				click_box(mnw.menux1[p], mnw.menuy1[p], mnw.menux2[p], mnw.menuy2[p]);
			}
			click_box(mnw.menux1[m], mnw.menuy1[m], mnw.menux2[m], mnw.menuy2[m]);
			ASSERT_EQ(mnw.menu_up, m) << "menu of item " << code;
			if (!accept_notice) {
				click_box(mnw.itemx1[m][i], mnw.itemy1[m][i], mnw.itemx2[m][i], mnw.itemy2[m][i]);
				return;
			}
			// press and not click: no frame may run before the Return is on the queue behind the
			// item's click.
			press((mnw.itemx1[m][i] + mnw.itemx2[m][i]) * 0.5f, (mnw.itemy1[m][i] + mnw.itemy2[m][i]) * 0.5f);
			key_tap(0x0D);
			pass(3);
			return;
		}
	FAIL() << "no menu item " << code;
}

void open_window(int item, int window)
{
	choose_menu_item(item);
	pass();
	ASSERT_EQ(mnw.top_win, window) << "opened by menu item " << item;
}

void close_window()
{
	click(mnw.win_dx - 12.0f, mnw.win_dy - 10.0f);
	pass();
}

rgb_picture frame_picture()
{
	mouse_move(px(-50), py(-50));
	pass(2);
	DS_frames(1, 0.05f);
	rgb_picture p;
	p.rgb = DS_read_rgb(&p.w, &p.h);
	return p;
}

void keep_picture(const std::string& name)
{
	ASSERT_TRUE(write_png(app_path + name + ".png", half_size(frame_picture())));
}

void compare_kept_pictures(const std::string& dir, const std::string& fixtures,
                           const std::vector<std::string>& names)
{
	const char* keep = getenv("VL_KEEP_PICTURES");
	for (const std::string& name : names) {
		std::string kept = dir + name + ".png";
		rgb_picture p;
		// A mismatch does not end the loop, so the other pictures are still compared and this one
		// is still copied for review.
		if (read_png(kept, &p)) REF_expect_picture(fixtures + name + ".png", p);
		else ADD_FAILURE() << "no picture " << name;
		if (keep && std::filesystem::exists(kept))
			std::filesystem::copy_file(kept, std::string(keep) + "/" + name + ".png",
			                           std::filesystem::copy_options::overwrite_existing);
	}
}
