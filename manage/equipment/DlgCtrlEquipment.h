// "Equipment": the manager of the document's free-form equipment on the manage-dialog base, with
// each item's type, the kind of object the type attaches to, its status and the number of rides
// it was used on. Items are made only once a type exists; "&Types..." maintains the types. A
// double click in the status column, or the pop-up menu of a row, switches an item on or off;
// the pop-up also says whether it may be attached to one object only.
//
// The opener sets the lists and services below, runs it and reads IsModified, the deleted ids
// and AreEntriesChanged.
#pragma once

#include "ui/CKiroManageDialog.h"
#include "ui/KiroDocServices.h"

class CKiroDoc;
class VBikeList;
class VEntryList;
class VEquipment;
class VEquipmentList;
class VEquipmentType;
class VEquipmentTypeList;
class VTireList;
class VTrailList;
class VWheelList;

class DlgCtrlEquipment : public CKiroManageDialog {
public:
    explicit DlgCtrlEquipment(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the value store, settings and deleted ids are the
    // base's)
    VEquipmentTypeList* m_pTypes = nullptr;
    VEquipmentList* m_pEquipment = nullptr;
    VBikeList* m_pBikes = nullptr;
    VTrailList* m_pTrails = nullptr;
    VWheelList* m_pWheels = nullptr;
    VTireList* m_pTires = nullptr;
    VEntryList* m_pBikingEntries = nullptr;
    SelectEntriesFn m_pfnSelectEntries = nullptr;
    // The editor's override rules need the whole document; usage and the entry selection take it
    // as the services' document.
    CKiroDoc* m_pDocument = nullptr;

    // Every input from the document but the deleted ids.
    void SetDocument(CKiroDoc* doc);

    // The editor of one item, as the attachment dialog runs it too; TRUE after OK (the item has
    // taken the edit).
    static BOOL RunEquipmentEditor(CWnd* parent, CKiroDoc* doc, VEquipmentTypeList* types, VEquipment& item);

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    int RowImage(const VBase& record) const override;
    void SetRecordEnabled(VBase& record, BOOL enabled) override;
    BOOL ConfirmDelete(VBase& record) override;
    CString DeleteNoun() const override { return "equipment"; }
    BOOL CanCreate() const override;
    CString CountText() const override;
    void UpdateButtons() override;

    afx_msg void OnEditUsage();
    afx_msg void OnTypes();
    afx_msg void OnRightClick(NMHDR* header, LRESULT* result);
    afx_msg void OnEnable();
    afx_msg void OnSingleAttach();
    DECLARE_MESSAGE_MAP()

private:
    enum Column : int { colName, colType, colKind, colStatus, colCreated, colCount };

    VEquipment* SelectedItem() const;
    // The item's type; null when no type has its id.
    VEquipmentType* TypeOf(const VEquipment& item) const;
    // The pop-up's switches change the item without stamping it.
    void AfterSwitch();
};
