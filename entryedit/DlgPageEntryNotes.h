// "Notes": the free text of a training entry, with its length in characters as the user types.
#pragma once

#include "entryedit/DlgSheetEntry.h"
#include "entryedit/EntryNotesIds.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroNoteEdit.h"

class VEntry;

class DlgPageEntryNotes : public CEntryPropertyPage {
    DECLARE_DYNAMIC(DlgPageEntryNotes)
public:
    DlgPageEntryNotes();
    ~DlgPageEntryNotes() override;

    // Set by the sheet before the run.
    VEntry* m_pEntry = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnTextChange();
    DECLARE_MESSAGE_MAP()

private:
    void ShowCount();

    CString m_strText;
    CKiroNoteEdit m_text;
    CKiroHelpButton m_helpButton;
};
