// Terraforge's entry point: the shell's run with the program's own start-up. The hooks the
// shell calls and everything the program does are in WRL_MAIN.
#include "framework/hl_types.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "shell/hl_shell.h"

int main()
{
	return MNW_run_program(APP_TERRAFORGE, WRL_startup);
}
