// The program's own message box. It takes the type bits of the system box and adds a check box
// ("Don't ask me again" or "Don't tell me again", whose tick comes back as the same bit in the
// result), the buttons "Yes to All" and "No to All", a Continue/Abort button set and English
// button texts in place of the string resources. The box is a dialog of the window layer (dialog
// IDD_CHECK_MESSAGE_BOX, laid out by the layer), so tests answer it like any dialog.
#pragma once

#include "core/KiroServices.h"
#include "gui/afxwin.h"

// Type bits beyond the system box's (the check-box bits MB_DONT_ASK_AGAIN and MB_DONT_TELL_AGAIN
// are the services').
constexpr UINT MB_CONTINUEABORT = 0x00000008u;   // button set: Continue, Abort
constexpr UINT MB_YESTOALL = 0x04000000u;        // "Yes to All" after Yes (Yes/No sets)
constexpr UINT MB_NOTOALL = 0x08000000u;         // "No to All" after No (Yes/No sets)
constexpr UINT MB_ENGLISHTEXTS = 0x10000000u;    // the built-in texts, not the string resources
constexpr UINT MB_NOSOUND = 0x80000000u;

// Results besides IDOK ... IDNO.
constexpr int IDCONTINUEBOX = 10;
constexpr int IDYESTOALL = 11;
constexpr int IDNOTOALL = 12;

// The dialog and its controls; each push button's id is its result.
enum : UINT {
    IDD_CHECK_MESSAGE_BOX = 9000,
    IDC_CHECKBOX_ICON = 1000,
    IDC_CHECKBOX_TEXT = 1001,
    IDC_CHECKBOX_HELP = 300,
    IDC_CHECKBOX_CHECK = 5555,
};

// The button texts' string resources, in the order OK, Cancel, Ignore, Retry, Abort, Help, Yes,
// No, Continue, "Don't ask me again", "Don't tell me again", "Yes to All", "No to All"; each
// missing one shows its English text.
constexpr UINT IDS_CHECKBOX_FIRST_TEXT = 9001;

// Shows the box owned by the window (null: the main window) with the caption (null or empty: the
// application title) and returns the pressed button's id, plus the check-box bit when the box was
// ticked. A help context of 0 opens the help's index.
int CheckMessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type, UINT helpContext);
