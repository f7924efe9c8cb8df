// "Maintenance entries": the maintenance log on the manage-dialog base, one row per entry of the
// current selection ("&Select..." changes it) with its object, date and time and the first three
// of its types; "&Types..." runs the maintenance types manager. A new entry may take the
// calendar's date, joins the default select groups of maintenance entries, may make an account
// record of its cost (automatic accounting) and restarts the bike's repeating schedules that
// watch its types. An edited entry may carry its new cost, date and class into its account
// record; a deleted one leaves its account record.
//
// The opener sets the lists (SetDocument), m_pDeletedTypeIds and the calendar date, runs it and
// reads IsModified. The scheduled-maintenance check builds it the same way without showing it
// and logs a schedule through AddFromSchedule.
#pragma once

#include <vector>

#include "core/VDate.h"
#include "manage/equipment/MaintObjectLists.h"
#include "ui/CKiroManageDialog.h"

class CKiroDoc;
class VAccountClassList;
class VAccountList;
class VEntryBikingList;
class VMaintEntry;
class VMaintEntryList;
class VMaintSchedule;
class VMaintScheduleList;
class VReportList;
class VSelectList;

class DlgCtrlMaintenanceEntries : public CKiroManageDialog {
public:
    // The maintenance object kinds, 0 (General) to 7.
    static constexpr int kKinds = kMaintObjectKinds;

    explicit DlgCtrlMaintenanceEntries(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the value store, settings and maintenance types are
    // the base's)
    VMaintEntryList* m_pEntries = nullptr;
    VMaintScheduleList* m_pSchedules = nullptr;
    VAccountClassList* m_pAccountClasses = nullptr;
    VAccountList* m_pAccounts = nullptr;
    // The diary-record select groups and the report templates (for the selector).
    VSelectList* m_pGroups = nullptr;
    VReportList* m_pReports = nullptr;
    VEntryBikingList* m_pRides = nullptr;
    // The objects of each kind an entry may be made for; none for General.
    VBaseList* m_pObjectLists[kKinds] = {};
    // Receives the ids of the maintenance types deleted through "&Types...".
    CWordArray* m_pDeletedTypeIds = nullptr;
    // The calendar's date, which new entries take when the settings ask for it.
    VDate m_dateCalendar = VDate::Today();

    // Every input from the document.
    void SetDocument(CKiroDoc* doc);

    // Logs a schedule the user marked done: a new entry of the schedule's object kind, object
    // and maintenance type, at the moment given (null: now, or the calendar date when the
    // settings give new entries that date), edited in "Maintenance entry". After OK the entry
    // is in the list, in the select groups chosen there and, with automatic accounting and
    // "Add accou&nt record" ticked, linked to a new account record of its cost; the manager is
    // then modified. Returns the entry (the list's), or null when the user cancelled. The
    // schedule itself is left as it was: the caller marks it done and restarts it.
    VMaintEntry* AddFromSchedule(const VMaintSchedule& schedule, const VDateTime* when);

    // The calendar's edit of one entry: its date locked, its groups marked before and stored
    // after OK, a changed cost written into its account record. TRUE when the database changed
    // (OK, or a type or group made in the editor).
    BOOL EditFromCalendar(VMaintEntry& entry);

    // ---- the steps the commands share
    // Runs "Maintenance entry" on the entry with its select groups marked; the amount starts as
    // the linked account record's (or as given) and comes back as the cost typed; addAccount
    // tells whether "Add accou&nt record" was ticked. TRUE after OK.
    BOOL RunEntryEditor(VMaintEntry& entry, BOOL* addAccount, float* amount, BOOL dateLocked = FALSE);
    // A new account record of the amount for the entry, edited in the account editor first;
    // 20097 after OK unless quiet.
    void AddAccountRecord(VMaintEntry& entry, float amount, BOOL quiet);
    // Asks 20098 and, on Yes, gives the entry's account record the amount, the entry's moment and
    // the class of its types.
    void UpdateAccountRecord(VMaintEntry& entry, float amount);
    // The account class of the entry's types: the one class they name, or the one chosen in
    // "Select account class" when they name several (currentClass preselected); 0 for none.
    WORD ChooseAccountClass(const VMaintEntry& entry, WORD currentClass);
    // A bike's entry restarts that bike's repeating schedules of the entry's types.
    void MarkSchedulesDone(const VMaintEntry& entry);

    BOOL OnInitDialog() override;

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    // The entries of the current selection.
    BOOL IsShown(const VBase& record) const override;
    int RowImage(const VBase& record) const override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    CString DeleteNoun() const override { return "maintenance entry"; }
    void OnInserted(VBase& record) override;
    void OnEdited(VBase& record) override;
    void OnListKey(WORD) override {}
    CString CountText() const override;

    afx_msg void OnTypes();
    afx_msg void OnSelect();
    DECLARE_MESSAGE_MAP()

private:
    // The object's name, or "Unknown" for General or an object that is gone.
    CString ObjectName(const VMaintEntry& entry) const;
    // The names of the first three types, up to the first empty slot; ids naming no type are
    // left out.
    std::vector<CString> TypeNames(const VMaintEntry& entry) const;
    void ApplyGroupMarks(const VMaintEntry& entry);

    // What the last editor run gave.
    BOOL m_bAddAccount = FALSE;
    float m_fAmount = 0;
};
