// The help button of the program's dialogs and pages (control 1851): a picture of a question
// mark in its up, pressed and focused states. A click opens the help topic of the dialog's
// template, the same topic F1 opens.
#pragma once

#include "gui/afxwin.h"

enum : UINT {
    IDC_HELP_BUTTON = 1851,
    IDB_HELP_UP = 415,
    IDB_HELP_DOWN = 416,
    IDB_HELP_FOCUS = 425,
};

// The button in a dialog table, at the left end of the bottom band. Its caption shows only where
// no code takes the button over, as in the dialog gallery's pictures of the bare tables.
constexpr AfxDlgItem kHelpButtonItem = {IDC_HELP_BUTTON, AfxCtl::Button, "&Help", 0, AfxButtonRow()};

class CKiroHelpButton : public CBitmapButton {
    DECLARE_DYNAMIC(CKiroHelpButton)
public:
    CKiroHelpButton() = default;

    // Takes over the dialog's control 1851 and shows its pictures; FALSE when the dialog has none.
    BOOL Attach(CWnd* dialog, UINT templateId);
    // A click opens this help context instead of the template's topic.
    void SetContext(DWORD_PTR context) { m_nContext = context; }

protected:
    afx_msg void OnClicked();
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nTemplateId = 0;
    DWORD_PTR m_nContext = 0;
};
