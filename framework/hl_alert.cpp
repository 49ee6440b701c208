// The alert procedure without its window: worker-thread exceptions, the "Error.out" record,
// the system message box before the window exists, and the end of the program after a fatal
// alert.
#include "framework/hl_alert.h"

#include <cstdlib>
#include <cstring>
#include <set>

#include "framework/hl_thread.h"
#include "framework/hl_types.h"
#include "platform/sys_msgbox.h"

void (*ALERT_finishup)(int is_normal_exit) = nullptr;
int (*ALERT_window)(int return_window, const string& l1, const string& l2, const string& l3,
                    const string& l4, int kind) = nullptr;
void (*ALERT_credit_lines)(string* l1, string* l2, string* l3, string* l4) = nullptr;

static alert_hook_fn alert_hook;
static int alert_ending;  // a fatal alert is ending the program

static int accept_requested;
static int accept_may_end;
static string accept_by;

void ALERT_request_accept(const char* by, int may_end_program)
{
	// A request that may end the program is not narrowed by a later one that may not.
	accept_may_end = accept_requested ? (accept_may_end || may_end_program) : may_end_program;
	accept_requested = 1;
	accept_by = by ? by : "";
}

int ALERT_take_accept_request(string* by, int fatal)
{
	if (!accept_requested) return 0;
	accept_requested = 0;
	if (fatal && !accept_may_end) return 0;
	if (by) *by = accept_by;
	return 1;
}

XException::XException() : file_("no exception"), line_(0) {}

XException::XException(string c1, string c2, string c3, string c4, const char* file, int line)
    : c1_(std::move(c1)), c2_(std::move(c2)), c3_(std::move(c3)), c4_(std::move(c4)),
      file_(file ? file : ""), line_(line)
{
}

XException::~XException() {}

void XException::ReportAndQuit() const
{
	__MACIBM_alert(0, c1_, c2_, c3_, c4_, 17, file_, line_);
}

void ALERT_SetTestHook(alert_hook_fn fn)
{
	alert_hook = fn;
}

int is_a_dir_char(const char& c)
{
	return c == '\\' || c == ':' || c == '/';
}

// Too long texts already told: a caller that meets the same text every frame tells it once.
static std::set<string> told_too_long;

int checklen(const char* s, int tell_again, int window)
{
	if (!s) return 0;
	size_t n = strlen(s);
	if (n < 500) return (int)n;
	// A worker (scenery and navigation data read beside the frames) refuses the text without
	// telling: an alert there would come back to the main thread as the end of the program.
	if (THREAD_IsWorkerThread() || (THREAD_IsInited() && !THREAD_IsMainThread())) return (int)n;
	string first(s, 200);
	if (!tell_again) {
		if (told_too_long.size() >= 100) told_too_long.clear();
		if (!told_too_long.insert(s).second) return (int)n;
	}
	__MACIBM_alert(window, "String too long!", "It has " + std::to_string(n) + " characters, and 499 is the most that fits, so it is not used.",
	               "Here is the first part of the string, though:", first + "...", 16, "hl_string", 29);
	return (int)n;
}

// The source name as recorded: without folders and without extension.
static string record_name(const char* file)
{
	string name = HL_source_name(file ? file : "");
	size_t dot = name.rfind('.');
	if (dot != string::npos && dot > 0) name.erase(dot);
	return name;
}

static void write_fatal_record(const string lines[4], const char* file, int line)
{
	xer << "file: " << record_name(file) << ", line: " << line << "\n";
	for (int i = 0; i < 4; i++) xer << lines[i] << "\n";
	xer.flush();
}

static void show_message_box(const string lines[4])
{
	string text = lines[0] + "\n\n" + lines[1] + "\n\n" + lines[2] + "\n\n" + lines[3];
	SYS_MessageBox("Corvane Message", text.c_str());
}

// Ends the program after a fatal alert: no preferences are written, exit status 1.
[[noreturn]] static void end_program()
{
	g_done = 1;
	if (!alert_ending) {
		alert_ending = 1;
		if (ALERT_finishup) ALERT_finishup(0);
	}
	xer.flush();
	cyc.flush();
	dat.flush();
	std::_Exit(1);
}

void __MACIBM_alert(int win, string c1, string c2, string c3, string c4, int type,
                    const char* file, int line)
{
	// A worker still finishing a queued call after shutdown has begun throws as well: the
	// alert window and the program's end belong to the main thread.
	if (THREAD_IsWorkerThread() || (THREAD_IsInited() && !THREAD_IsMainThread()))
		throw XException(c1, c2, c3, c4, file, line);

	// A second alert while one is open is dropped, except a fatal one: the program must end.
	int nested = mnw.top_win == 996;
	if (nested && type != 17) return;

	string lines[4] = {c1, c2, c3, c4};
	if (type == 15 && ALERT_credit_lines) {
		ALERT_credit_lines(&lines[0], &lines[1], &lines[2], &lines[3]);
	} else if (type == 15) {
		lines[0] = "Volarin 7.61";
		lines[1] = "Questions and reports: see the Instructions folder.";
		lines[2] = "Scenery and navigation data: generated for this installation.";
		lines[3] = "Art: drawn for this installation.";
	}
	if (type == 17) write_fatal_record(lines, file, line);

	// A fatal alert raised while the program is already ending: end at once.
	if (type == 17 && alert_ending) end_program();

	if (alert_hook) {
		alert_hook(win, lines, type, file, line);
		return;
	}

	if (g_OGL_inited && ALERT_window && !nested)
		ALERT_window(win, lines[0], lines[1], lines[2], lines[3], type);
	else show_message_box(lines);

	if (type == 17) end_program();
}
