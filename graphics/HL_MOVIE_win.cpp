// The movie settings window (window 12): frame rate, frame size and the file of the takes.
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "graphics/HL_MOVIE.h"

// The explanations below the settings: what recording does, or why it cannot here.
static void mov_explain()
{
	if (mnw.has_QT_movie) {
		OGL_string(40, 20, 285, stl.text[723], 600, 100);
	} else {
		OGL_string(40, 20, 285, stl.text[724], 600, 100);
		OGL_string(40, 20, 255, stl.text[725], 600, 100);
		OGL_string(40, 20, 245, stl.text[726], 600, 100);
	}
	const float ys[5] = {225, 195, 165, 125, 75};
	for (int i = 0; i < 5; i++) OGL_string(40, 20, ys[i], stl.text[727 + i], 600, 100);
}

// The file field's place: the settings' own x of 35 puts its label left of the window's edge,
// so the field moves right just far enough that the label starts at the explanations' margin.
static float file_field_x(const string& label)
{
	string left, right, help;
	label0to12h(label, &left, &right, &help);
	float x = 20.0f + 28.0f + str_dx(left);
	return x > 35.0f ? x : 35.0f;
}

// The name box beside the folder icon looks like a field to type in: a click on it opens the
// same save form as the icon, whose entry takes the typed name.
static int clicked_name_box(float x, float y)
{
	if (!mnw.mouse_clicked || mnw.menu_up != -1) return 0;
	return mnw.mx > x - 6.0f && mnw.mx <= x + 292.0f && mnw.my >= y - 8.0f && mnw.my <= y + 12.0f;
}

void manage_mov()
{
	BTN_fillwin(1, 19);
	BTN_subwin(0, 15, -1, -1, -1, 296, "", nullptr, nullptr);
	wrk_path = app_path;  // the file dialog opens in the program folder

	BTN_flt_range(150, 415, &mnw.movie_framerate, 2, 0, 10, 99, stl.text[527]);
	BTN_int_range(130, 365, &mnw.movie_dx, 4, 160, 1024, stl.text[528]);
	BTN_int_range(197, 365, &mnw.movie_dy, 4, 160, 1024, stl.text[529]);
	// A newly chosen file starts its own takes at 1.
	float fx = file_field_x(stl.text[599]);
	int chosen = clicked_name_box(fx, 321) && BTN_file_dialog;
	if (chosen) BTN_file_dialog(999, 0, &stl.movie_entered_name, &stl.movie_entered_path);
	if (BTN_select_file(fx, 321, &stl.movie_entered_name, &stl.movie_entered_path, 0, 999,
	                    stl.text[599]) || chosen)
		mnw.movie_take = 0;

	mov_explain();
}
