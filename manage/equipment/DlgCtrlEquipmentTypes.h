// "Equipment types": the manager of the equipment types on the manage-dialog base, with the kind
// of object each type attaches to and the most items of it one object may carry. A type that
// equipment has cannot be deleted.
//
// The equipment manager sets the lists, runs it and reads IsModified.
#pragma once

#include "ui/CKiroManageDialog.h"

class VEquipmentList;
class VEquipmentTypeList;

class DlgCtrlEquipmentTypes : public CKiroManageDialog {
public:
    explicit DlgCtrlEquipmentTypes(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the value store and settings are the base's)
    VEquipmentTypeList* m_pTypes = nullptr;
    // Whose items keep a type from being deleted.
    VEquipmentList* m_pEquipment = nullptr;

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    int RowImage(const VBase& record) const override;
    BOOL ConfirmDelete(VBase& record) override;
    CString DeleteNoun() const override { return "equipment type"; }

private:
    enum Column : int { colName, colKind, colCount, colCreated };
};
