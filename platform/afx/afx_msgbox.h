// The message-box seam below the window layer. Code that must not depend on windows (the data
// model, the report engine) shows its messages through AfxShowMessageBox; the window layer
// installs the real box, and tests install a recorder.
#pragma once

#include "afx/afx_types.h"

// Button sets, icons and results used by the program.
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONHAND 0x00000010u
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONMASK 0x000000F0u
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_DEFMASK 0x00000F00u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_HELP 0x00004000u

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDCLOSE 8
#define IDHELP 9

typedef int (*AfxMessageBoxHandler)(const char* text, const char* caption, UINT type, UINT helpId);

// Installs the handler and returns the previous one.
AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler);
// Shows a box through the installed handler. Without one the text goes to the trace sink and the
// box answers with its default button (the first one unless MB_DEFBUTTON2/3 says otherwise).
int AfxShowMessageBox(const char* text, const char* caption, UINT type, UINT helpId);
// The default answer of a box of this type (what Enter would press).
int AfxDefaultMessageBoxAnswer(UINT type);
