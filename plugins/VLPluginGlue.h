// The plug-in host's hooks into the simulator's input, menus and start-up.
#pragma once

int VLPKeyPressHook(long uMsg, long wparam, long lparam);  // 1: the shell handles the key
int VLPMouseClickHook(int x, int y, int state);           // 1: the shell handles the button
int VLPMenuItemEnabled(int menu, int item);                // 1: enabled
int VLPCheckMenu(int menu, int item, int* state);          // 1: the program's table decides
int VLPHandleMenu(int code);                               // 0: a plug-in took the command
void VLPInitializePlugins(char* app_folder);               // loads the plug-in manager
void VLPShutdownPlugins();                                 // tells the plug-ins to stop, unloads
