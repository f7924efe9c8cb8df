// "Heart rate monitors": the manager of the document's heart-rate monitors on the manage-dialog
// base, with the database's default monitor. Besides creating, copying, editing (on a working
// copy) and deleting, it edits the training entries a monitor was used on and sets or clears
// the default. The first monitor made becomes the default.
//
// The opener sets the lists and services below, runs it and reads IsModified, the deleted ids
// and AreEntriesChanged.
#pragma once

#include "manage/equipment/DlgMonitorList.h"
#include "ui/CLabel.h"
#include "ui/KiroDocServices.h"

class CDocument;
class CKiroDoc;
class VComputerList;
class VEntryList;
class VTrainingList;
class VTrailList;

class DlgCtrlHeartRateMonitor : public DlgMonitorList {
public:
    // Sport indexes 1 to 14 of the table of entry lists; 0 is not used.
    static constexpr int kSportSlots = 15;

    explicit DlgCtrlHeartRateMonitor(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the value store, settings, maintenance types and
    // deleted ids are the base's; the monitors and bikes DlgMonitorList's)
    VTrailList* m_pTrails = nullptr;
    VEntryList* m_pEntryLists[kSportSlots] = {};
    VComputerList* m_pComputers = nullptr;
    VTrainingList* m_pTrainings = nullptr;
    SelectEntriesFn m_pfnSelectEntries = nullptr;
    CDocument* m_pDocument = nullptr;

    // Every input from the document.
    void SetDocument(CKiroDoc* doc);

    BOOL OnInitDialog() override;

    void UseAsDefault();
    void ClearDefault();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int RowImage(const VBase& record) const override;
    void TakeEdited(VBase& record, const VBase& copy) override;
    void OnInserted(VBase& record) override;
    void OnEdited(VBase& record) override;
    BOOL ConfirmDelete(VBase& record) override;
    void DeleteRecord(VBase& record) override;
    void UpdateButtons() override;

    afx_msg void OnEditUsage();
    afx_msg void OnUseDefault() { UseAsDefault(); }
    afx_msg void OnClearDefault() { ClearDefault(); }
    DECLARE_MESSAGE_MAP()

private:
    void UpdateDefaultLabel();

    CLabel m_defaultLabel;
};
