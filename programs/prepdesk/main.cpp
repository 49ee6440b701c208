// Prepdesk's entry point: the shell's run with the program's own start-up. The hooks the shell
// calls and everything the program does are in PDK_MAIN.
#include "shell/hl_shell.h"
#include "framework/hl_types.h"
#include "programs/prepdesk/PDK_MAIN.h"

int main()
{
	return MNW_run_program(APP_PREPDESK, PDK_startup);
}
