// "Text": edits a free text of several lines (the notes of attachments, the texts of report
// fields). The caller sets the text and, when it wants another, the caption; after OK it reads
// the text back.
#pragma once

#include "gui/afxwin.h"

enum : UINT {
    IDD_TEXT = 368,
    IDC_TEXT_EDIT = 1154,
};

class DlgText : public CDialog {
public:
    explicit DlgText(CWnd* parent = nullptr) : CDialog(IDD_TEXT, parent) {}

    // In and out.
    CString m_strText;
    // Replaces the caption "Text" when not empty.
    CString m_strCaption;

    BOOL OnInitDialog() override;
    void OnOK() override;
};
