// "Wheels": the manager of the document's wheels on the manage-dialog base, with their bikes,
// tires, status and the number of rides each carried. Besides creating, copying, editing and
// deleting, it edits a wheel's rides, cogs and spoke data; when an edit changes the
// circumference of a wheel under a cyclo-computer that corrects for it, it offers to correct
// the recorded rides.
//
// The opener sets the lists and services below, runs it and reads IsModified, the deleted ids
// and AreEntriesChanged.
#pragma once

#include "ui/CKiroManageDialog.h"
#include "ui/KiroDocServices.h"

class CDocument;
class CKiroDoc;
class VBike;
class VBikeList;
class VComputerList;
class VEntryList;
class VMonitorList;
class VTireList;
class VTrailList;
class VWheel;
class VWheelList;

class DlgCtrlWheel : public CKiroManageDialog {
public:
    explicit DlgCtrlWheel(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the value store, settings, maintenance types,
    // equipment with its types and deleted ids are the base's)
    VBikeList* m_pBikes = nullptr;
    VComputerList* m_pComputers = nullptr;
    VTrailList* m_pTrails = nullptr;
    VEntryList* m_pBikingEntries = nullptr;
    VTireList* m_pTires = nullptr;
    VWheelList* m_pWheels = nullptr;
    VMonitorList* m_pMonitors = nullptr;
    SelectEntriesFn m_pfnSelectEntries = nullptr;
    AutomaticEventsFn m_pfnAutomaticEvents = nullptr;
    CDocument* m_pDocument = nullptr;

    // Every input from the document.
    void SetDocument(CKiroDoc* doc);

    BOOL OnInitDialog() override;

    // The rides after a circumference change: when the wheel's bike has a cyclo-computer with a
    // size for it that corrects distance or odometer, the rides of both wheel and computer are
    // offered for the new correction factor. The biking selection is the same afterwards.
    void UpdateEntriesForCircumference(VWheel& wheel);

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    // A row with a bike (or a tire) before one without, in both directions.
    int CompareFixedOrder(const VBase& first, const VBase& second, int column) const override;
    int RowImage(const VBase& record) const override;
    void OnEdited(VBase& record) override;
    CString DeleteNoun() const override { return "wheel"; }
    CString StatusNoun() const override { return "Wheel"; }
    void SetRecordEnabled(VBase& record, BOOL enabled) override;
    CString AttachedTo(const VBase& record) const override;
    UINT DetachQuestion() const override;
    void Detach(VBase& record) override;
    void UpdateButtons() override;

    afx_msg void OnEditUsage();
    afx_msg void OnSpokes();
    afx_msg void OnGearing();
    DECLARE_MESSAGE_MAP()

private:
    enum Column : int { colName, colType, colBike, colTire, colCreated, colStatus, colCount };

    VWheel* SelectedWheel() const;
    // The bike the wheel is mounted on; null for none.
    VBike* BikeOf(const VWheel& wheel) const;
    // The mounted tire's name ("unknown tire" for a tire that is gone); empty for none.
    CString TireName(const VWheel& wheel) const;
    // Tells when monitors correct the speed of the wheel's bike from a sensor on this wheel.
    void NoteMonitorCorrection(const VWheel& wheel);

    // What the wheel was before the last edit.
    float m_fOldCircumference = 0;
    BOOL m_bWasEnabled = TRUE;
};
