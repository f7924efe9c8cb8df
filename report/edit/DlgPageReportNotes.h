// "Notes": the last page of every template. The template's notes and whether, where and how the
// report writes them.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroNoteEdit.h"

class VReport;

class DlgPageReportNotes : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageReportNotes)
public:
    DlgPageReportNotes();

    // Set by the sheet before it opens (borrowed).
    VReport* m_pReport = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnNotesChanged();
    afx_msg void OnInclude();
    DECLARE_MESSAGE_MAP()

private:
    // Without notes no option applies; with notes the position and the line follow the include box.
    void ApplyNotesRule();

    CString m_strNotes;
    // The edit reports changes while the page is still being built.
    BOOL m_bReady = FALSE;
    CKiroNoteEdit m_notes;
    CKiroHelpButton m_help;
};
