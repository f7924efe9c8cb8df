// "Race data": the entry's race result (starters, finishers, dropped out, position and winning
// time) beside the user's own time, with the values the page started with kept for "Restore to
// original". The page changes the entry's result when it is left, deleted or restored; the sheet
// works on a copy or a new entry, so Cancel undoes it.
#pragma once

#include <memory>

#include "entryedit/DlgSheetEntry.h"
#include "entryedit/EntryPageIds.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CTimeEdit.h"

class VEntry;
class VEntryResult;

class DlgPageEntryRacedata : public CEntryPropertyPage {
    DECLARE_DYNAMIC(DlgPageEntryRacedata)
public:
    DlgPageEntryRacedata();
    ~DlgPageEntryRacedata() override;

    VEntry* m_pEntry = nullptr;   // set by the sheet

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnStartersChange();
    afx_msg void OnFinishersFocus();
    afx_msg void OnDelete();
    afx_msg void OnRestore();
    DECLARE_MESSAGE_MAP()

private:
    void ShowResult(const VEntryResult& result);
    void ApplyStartersRule();
    void UpdateButtons();
    // Refuses to leave: the box is shown, the field gets the focus.
    BOOL Refuse(int field);

    CTimeEdit m_myTime;
    CTimeEdit m_winningTime;
    std::unique_ptr<VEntryResult> m_pKept;   // the result as the page found it, null without one
    BOOL m_bFirstFinishersFocus = TRUE;
    CKiroHelpButton m_helpButton;
};
