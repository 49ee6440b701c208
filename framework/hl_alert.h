// Alerts: every message a user must see goes through __MACIBM_alert. Kinds: 13 the language
// chooser, 15 the credits, 16 a notice (any other kind behaves as one), 17 fatal: the record
// of the alert is appended to "Error.out" and the program ends without saving preferences.
// Off the main thread (once the worker pool runs) an alert throws an XException instead.
#pragma once
#include <string>

using std::string;

// The program's only exception type: an alert raised on a worker thread, carried back to the
// waiting caller by the worker pool.
class XException {
public:
	XException();
	XException(string c1, string c2, string c3, string c4, const char* file, int line);
	virtual ~XException();

	// Raises the fatal alert with the exception's four lines and source position; never returns.
	void ReportAndQuit() const;

	string c1_, c2_, c3_, c4_;
	const char* file_;  // source name of the place that raised it
	int line_;
};

// Shows an alert of four lines and waits for the user; returns to window win when accepted.
// file and line name the caller (source name without extension, as written to "Error.out").
void __MACIBM_alert(int win, string c1, string c2, string c3, string c4, int type,
                    const char* file, int line);

// The caller's file name without its folders (a pointer into the literal).
constexpr const char* HL_source_name(const char* path)
{
	const char* name = path;
	for (const char* p = path; *p; p++)
		if (*p == '/' || *p == '\\') name = p + 1;
	return name;
}

// An alert naming the calling source file and line; the extension is dropped in the record.
#define MACIBM_alert(win, c1, c2, c3, c4, type) \
	__MACIBM_alert((win), (c1), (c2), (c3), (c4), (type), HL_source_name(__FILE__), __LINE__)

// Length of s. A text of 500 characters or more (bound for the fixed 500-character buffers)
// is told with the notice "String too long!" and the caller must not use it: it goes on with
// what it had. The same text is told once a run (a caller may meet it every frame), unless
// tell_again is set (the user has just chosen it again); off the main thread it is not told.
// The notice gives back the window given (a dialog that stays open for another choice).
int checklen(const char* s, int tell_again = 0, int window = 0);

// 1 for a backslash, ':' or '/', the path separators of stored paths.
int is_a_dir_char(const char& c);

// The shell's shutdown, its alert window and the running program's credit lines, which the
// shell hands over at start-up. Empty (tools, tests without the shell), a fatal alert ends
// without shutting down, alerts show the system message box and the credits are plain lines.
extern void (*ALERT_finishup)(int is_normal_exit);
extern int (*ALERT_window)(int return_window, const string& l1, const string& l2,
                           const string& l3, const string& l4, int kind);
extern void (*ALERT_credit_lines)(string* l1, string* l2, string* l3, string* l4);

// A request, from outside the screen, to take the open alert as accepted: a network peer's
// command waiting while nobody may be at the screen to click. by names the requester for the
// log. The alert window takes the request on its next frame; an alert opening drops an old one.
// may_end_program: whether the request may also accept a fatal alert, which ends the program
// (a peer's quit asks for that end anyway; its menu command does not).
void ALERT_request_accept(const char* by, int may_end_program = 1);
// 1 once for a waiting request, with its requester in by (may be null); clears it. With fatal
// set (the open alert ends the program), a request that may not end the program is dropped
// and 0 returned.
int ALERT_take_accept_request(string* by, int fatal = 0);

// Tests only: every alert that reaches the display step goes to the hook instead (after a
// fatal alert's record is written). A hook that returns lets the caller go on, fatal kinds
// included, so a test hook for fatal alerts should throw.
typedef void (*alert_hook_fn)(int return_window, const string lines[4], int type,
                              const char* file, int line);
void ALERT_SetTestHook(alert_hook_fn fn);
