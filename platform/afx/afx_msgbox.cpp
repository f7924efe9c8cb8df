/*
 * Routes every message box through one process-wide handler; with none installed, the text goes to
 * the trace sink and the box's default button is returned, so code without a window layer still
 * gets an answer.
 */
#include "afx/afx_msgbox.h"

#include <cstdio>

static AfxMessageBoxHandler g_messageBoxHandler = nullptr;

AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler)
{
    AfxMessageBoxHandler old = g_messageBoxHandler;
    g_messageBoxHandler = handler;
    return old;
}

int AfxDefaultMessageBoxAnswer(UINT type)
{
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},              // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},      // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},    // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},         // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},             // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},   // MB_RETRYCANCEL
    };
    UINT set = type & MB_TYPEMASK;
    if (set > 5)
        set = 0;
    // Rows are button sets and columns default buttons; out-of-range values fall back to the first
    // row or column, e.g. MB_YESNO|MB_DEFBUTTON2 (0x104) gives set 4, def 1, so IDNO.
    UINT def = (type & MB_DEFMASK) >> 8;
    if (def > 2)
        def = 0;
    return buttons[set][def];
}

int AfxShowMessageBox(const char* text, const char* caption, UINT type, UINT helpId)
{
    // Null text and caption reach the handler as empty strings.
    if (g_messageBoxHandler)
        return g_messageBoxHandler(text ? text : "", caption ? caption : "", type, helpId);
    AfxTrace("[%s] %s\n", caption ? caption : "", text ? text : "");
    return AfxDefaultMessageBoxAnswer(type);
}
