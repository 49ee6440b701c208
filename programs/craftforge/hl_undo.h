// Snapshot undo of the panel and body editors: a command copies what the open window edits
// when it begins and pushes the copy when it completes; undo and redo swap the current state
// with the newest copy of their stack. What a snapshot holds, the program's two hooks decide.
// Main thread only.
#pragma once
#include <set>
#include <string>
#include <vector>

// One snapshot.
class xundo_t {
public:
	std::string cmd;                 // name of the command
	std::vector<int> ins_type;       // panel slots (panel window only)
	std::vector<float> ins_size;
	std::vector<float> ins_x;
	std::vector<float> ins_y;
	std::set<int> selection;         // the panel editor's selected slots
	std::vector<float> body_X;       // the edited body part, index station * points + point
	std::vector<float> body_Y;
	std::vector<float> body_Z;
	std::vector<char> body_l;        // node locks of the same points
};

#define UNDO_MAX 40  // undo levels kept

// Begins a command: snapshot of the current state (replaces one in progress).
void UNDO_BeginCommand(const char* name);
// Pushes the command in progress; empties the redo stack; keeps the newest UNDO_MAX.
void UNDO_CompleteCommand();
// Writes the command's snapshot back and ends it.
void UNDO_AbortCommand();
// Undoes (redoes) the newest entry; nothing when its stack is empty.
void UNDO_Undo();
void UNDO_Redo();
// Empties both stacks (a command in progress stays).
void UNDO_PurgeUndo();
// Stack depths and whether a command is in progress (for the windows and tests).
int UNDO_undo_count();
int UNDO_redo_count();
int UNDO_in_progress();
// The name of the newest undo step ("" when there is none).
std::string UNDO_last_name();

// A command that completes when committed and is written back when not.
class UNDO_Command {
public:
	explicit UNDO_Command(const char* name);
	~UNDO_Command();
	void Commit() { mCommited = true; }
	UNDO_Command(const UNDO_Command&) = delete;
	UNDO_Command& operator=(const UNDO_Command&) = delete;

private:
	bool mCommited;
};

// The program's hooks: take a snapshot of what the open window edits, write one back.
void APPLICATION_saveundo(xundo_t* u);
void APPLICATION_restoreundo(xundo_t* u);

// The body part the open window edits, with its counts; -1 (counts untouched) for none.
int get_edit_body(int* stations, int* points);

// Number fields that begin an undo command (when undo_name is not null) before a click
// changes them; the caller completes it when they return 1.
int BTN_flt_range_undo(float x, float y, float* value, int digits, int decimals, float min,
                       float max, std::string label, const char* undo_name);
int BTN_flt_undo(float x, float y, float* value, int digits, int decimals, int negative,
                 std::string label, const char* undo_name);

// The panel editor's selection: slot numbers 0 to 299, in ascending order.
extern std::set<int> glo_ins_sel;
