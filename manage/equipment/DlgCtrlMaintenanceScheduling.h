// "Maintenance scheduling": the manager of the document's maintenance schedules on the
// manage-dialog base, with the object each one watches and its scheduling type. Several rows
// may be selected, but Copy and Edit take one schedule and Delete the focused one. "&Purge"
// deletes the completed schedules that no longer repeat; "Chec&k!" runs the document's
// pending-maintenance check, which offers the due schedules for logging.
//
// The opener sets the document (SetDocument), runs it and reads IsModified.
#pragma once

#include <functional>

#include "document/CKiroDoc.h"
#include "ui/CKiroManageDialog.h"

class VMaintSchedule;
class VMaintScheduleList;

class DlgCtrlMaintenanceScheduling : public CKiroManageDialog {
public:
    // The maintenance object kinds, 0 (General) to 7.
    static constexpr int kKinds = 8;
    explicit DlgCtrlMaintenanceScheduling(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the value store and settings are the base's)
    // The document whose entries the editor computes the schedule's state from.
    CKiroDoc* m_pDoc = nullptr;
    // The document's pending-maintenance check with its document, for "Chec&k!".
    std::function<void(CDocument*, int, const CKiroDoc::XMaintObjectRef*, BOOL, const VDateTime*, WORD)>
        m_checkMaintenanceList = &CKiroDoc::CheckMaintenanceList;
    CDocument* m_pCheckDocument = nullptr;
    VMaintScheduleList* m_pSchedules = nullptr;
    // The objects of each kind a schedule may watch; none for General.
    VBaseList* m_pObjectLists[kKinds] = {};
    // The calendar's date, which new schedules start on when the settings ask for it.
    VDate m_dateCurrent;

    // Every input from the document; "Chec&k!" then runs its pending-maintenance check.
    void SetDocument(CKiroDoc* doc);

    // The buttons of this manager, as they run them.
    void Purge();
    void Check();

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    int RowImage(const VBase& record) const override;
    CString DeleteNoun() const override { return "schedule maintenances"; }
    void OnInserted(VBase& record) override;
    // No key creates or deletes a schedule here.
    void OnListKey(WORD) override {}
    CString CountText() const override;
    void UpdateButtons() override;
    void OnOK() override;

    afx_msg void OnPurge() { Purge(); }
    afx_msg void OnCheck() { Check(); }
    DECLARE_MESSAGE_MAP()

private:
    // The object the schedule watches; null for one that is gone.
    const VBaseName* ObjectOf(const VMaintSchedule& schedule) const;
    // Whether any of the settings' options checks the schedule list by itself.
    BOOL IsCheckingOn() const;
    // The due state of the schedule from the document's entries, pre-warnings included.
    void ComputeDue(VMaintSchedule& schedule);

    // A copy is being made: no note about checking after it.
    BOOL m_bCopying = FALSE;
};
