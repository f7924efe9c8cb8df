// "Tires": the manager of the document's tires on the manage-dialog base, with their types, the
// wheels they are mounted on, status and the number of rides each was used on. Besides creating,
// copying, editing and deleting, it edits a tire's rides, its punctures and the tire types. No
// tire can be made before a tire type exists.
//
// The opener sets the lists and services below, runs it and reads IsModified, the deleted ids
// and AreEntriesChanged.
#pragma once

#include "ui/CKiroManageDialog.h"
#include "ui/KiroDocServices.h"

class CDocument;
class CKiroDoc;
class VBikeList;
class VEntryBikingList;
class VTire;
class VTireList;
class VTireTypeList;
class VTrailList;
class VWheel;
class VWheelList;

class DlgCtrlTire : public CKiroManageDialog {
public:
    explicit DlgCtrlTire(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the value store, settings, maintenance types,
    // equipment with its types and deleted ids are the base's)
    VTireTypeList* m_pTireTypes = nullptr;
    VTireList* m_pTires = nullptr;
    VWheelList* m_pWheels = nullptr;
    VBikeList* m_pBikes = nullptr;
    VTrailList* m_pTrails = nullptr;
    VEntryBikingList* m_pBikingEntries = nullptr;
    SelectEntriesFn m_pfnSelectEntries = nullptr;
    CDocument* m_pDocument = nullptr;

    // Every input from the document.
    void SetDocument(CKiroDoc* doc);

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    // A row with a type (or a wheel) before one without, in both directions.
    int CompareFixedOrder(const VBase& first, const VBase& second, int column) const override;
    int RowImage(const VBase& record) const override;
    CString DeleteNoun() const override { return "tire"; }
    void SetRecordEnabled(VBase& record, BOOL enabled) override;
    CString AttachedTo(const VBase& record) const override;
    UINT DetachQuestion() const override;
    void Detach(VBase& record) override;
    BOOL CanCreate() const override;
    void UpdateButtons() override;

    afx_msg void OnEditUsage();
    afx_msg void OnPunctures();
    afx_msg void OnTireTypes();
    DECLARE_MESSAGE_MAP()

private:
    enum Column : int { colName, colType, colWheel, colCreated, colStatus, colCount };

    VTire* SelectedTire() const;
    // The wheel the tire is mounted on; null for none.
    VWheel* WheelOf(const VTire& tire) const;
    // The rides whose front or back tire it was.
    int UseCount(const VTire& tire) const;
    // The type's name, "unknown tiretype" for a type that is gone; empty for none.
    CString TypeName(const VTire& tire) const;
};
