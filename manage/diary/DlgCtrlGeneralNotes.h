// "General notes": the manager of the diary's dated free texts. The document hands it the note
// list, the settings, the diary-record groups, the value store and the calendar's date, runs it
// and reads the modified flag afterwards. Only the notes of the current selection (their
// selection flags) are listed; "&Select..." changes it.
#pragma once

#include "manage/diary/CDiaryRecordManager.h"

class VBaseDateList;
class VGeneralNote;

class DlgCtrlGeneralNotes : public CDiaryRecordManager {
public:
    explicit DlgCtrlGeneralNotes(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the groups, calendar date, settings and value store are
    // the base's)
    VBaseDateList* m_pNotes = nullptr;

    // The editor on the note with its select groups marked first; TRUE after OK.
    BOOL EditNote(VGeneralNote& note);

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    CString DeleteNoun() const override { return "general note(s)"; }
    BOOL ConfirmDelete(VBase& record) override;
    void UpdateButtons() override;

    afx_msg void OnSelect();
    DECLARE_MESSAGE_MAP()

private:
    static const ManageSetup& ManagerSetup();
};
