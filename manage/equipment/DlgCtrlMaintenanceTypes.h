// "Maintenance types": the manager of the document's maintenance types on the manage-dialog
// base, one tab per maintenance object kind, with each type's account class, the number of
// objects it is associated with and the number of maintenance entries naming it. The built-in
// (protected) types are neither edited nor deleted. There is no Copy.
//
// The opener sets the lists below, runs it and reads IsModified and the deleted ids.
#pragma once

#include "ui/CKiroManageDialog.h"

class CKiroDoc;
class VAccountClassList;
class VMaintEntryList;

class DlgCtrlMaintenanceTypes : public CKiroManageDialog {
public:
    // The maintenance object kinds, 0 (General) to 7.
    static constexpr int kKinds = 8;

    explicit DlgCtrlMaintenanceTypes(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the value store, settings, maintenance types and
    // deleted ids are the base's)
    VMaintEntryList* m_pEntries = nullptr;
    VAccountClassList* m_pAccountClasses = nullptr;
    // The objects of each kind a type may be associated with; none for General.
    VBaseList* m_pObjectLists[kKinds] = {};

    // Every input from the document.
    void SetDocument(CKiroDoc* doc);

    BOOL OnInitDialog() override;

    int GetCurrentKind() const { return m_nKind; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    int CompareFixedOrder(const VBase& first, const VBase& second, int column) const override;
    BOOL IsShown(const VBase& record) const override;
    int RowImage(const VBase&) const override { return m_nKind; }
    BOOL IsMarkedSelection(const VBase& record) const override;
    BOOL ConfirmDelete(VBase& record) override;
    CString DeleteNoun() const override { return "maintenance type"; }
    void OnRowDoubleClick(int column) override;
    CString CountText() const override;
    void UpdateButtons() override;
    void SaveState() override;

    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // A selected type the user may change: not a built-in one.
    BOOL IsSelectedChangeable() const;
    int EntryCount(const VBase& type) const;
    CString AccountClassName(const VBase& type) const;

    int m_nKind = 0;
    CTabCtrl m_tabs;
};
