// "General notes": the manager of the diary's dated free texts. The document hands it the note
// list, the settings, the diary-record groups, the value store and the calendar's date, runs it
// and reads the modified flag afterwards. Only the notes of the current selection (their
// selection flags) are listed; "&Select..." changes it.
#pragma once

#include "core/VBase.h"
#include "core/VDate.h"
#include "ui/CKiroManageDialog.h"

class VBaseDateList;
class VGeneralNote;
class VSelectList;

class DlgCtrlGeneralNotes : public CKiroManageDialog {
public:
    explicit DlgCtrlGeneralNotes(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the settings and value store are the base's)
    VBaseDateList* m_pNotes = nullptr;
    VSelectList* m_pGroups = nullptr;
    // The calendar's current date, which new notes take when the settings ask for it.
    VDate m_dateCalendar = VDate::Today();

    // The editor on the note with its select groups marked first; TRUE after OK.
    BOOL EditNote(VGeneralNote& note);

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    BOOL IsShown(const VBase& record) const override { return record.IsSelected(); }
    CString DeleteNoun() const override { return "general note(s)"; }
    BOOL ConfirmDelete(VBase& record) override;
    void OnInserted(VBase& record) override { ApplyGroupMarks(record); }
    void OnEdited(VBase& record) override { ApplyGroupMarks(record); }
    void UpdateButtons() override;

    afx_msg void OnSelect();
    DECLARE_MESSAGE_MAP()

private:
    static const ManageSetup& ManagerSetup();
    void ApplyGroupMarks(const VBase& record);
};
