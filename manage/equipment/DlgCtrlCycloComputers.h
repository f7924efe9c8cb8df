// "Cyclo-computers": the manager of the document's cyclo-computers on the manage-dialog base,
// one row for each bike that carries a computer (or one row without bike), with the number of
// that bike's rides on it. Besides creating, copying, editing (on a working copy) and deleting,
// it edits a computer's rides and attaches it to bikes or clears an attachment. An edit that
// changes the circumference settings leaves an automatic maintenance entry naming the sizes
// that changed.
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
class VComputer;
class VComputerList;
class VEntryList;
class VMonitorList;
class VTrailList;
class VWheelList;

class DlgCtrlCycloComputers : public CKiroManageDialog {
public:
    explicit DlgCtrlCycloComputers(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the value store, settings, maintenance types and
    // deleted ids are the base's)
    VBikeList* m_pBikes = nullptr;
    VTrailList* m_pTrails = nullptr;
    VWheelList* m_pWheels = nullptr;
    VEntryList* m_pBikingEntries = nullptr;
    VComputerList* m_pComputers = nullptr;
    VMonitorList* m_pMonitors = nullptr;
    SelectEntriesFn m_pfnSelectEntries = nullptr;
    AutomaticEventsFn m_pfnAutomaticEvents = nullptr;
    CDocument* m_pDocument = nullptr;

    // Every input from the document.
    void SetDocument(CKiroDoc* doc);

    BOOL OnInitDialog() override;

    void AttachToBikes();
    void ClearAttachment();

    // The text of the automatic maintenance entry after an edit from before to after: the
    // general size and each bike's size that differ; empty when none does.
    static CString SizeChangeText(const VComputer& before, const VComputer& after, const VBikeList* bikes);

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    VBase* NewWorkingCopy(const VBase& record) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    void RowParts(VBase& record, std::vector<ManageRow>& rows) const override;
    CString RowText(const VBase& record, int column) const override;
    CString PartRowText(const ManageRow& row, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    int ComparePartRows(const ManageRow& first, const ManageRow& second, int column) const override;
    BOOL IsRecordEnabled(const VBase& record) const override;
    void TakeEdited(VBase& record, const VBase& copy) override;
    BOOL ConfirmDelete(VBase& record) override;
    void DeleteRecord(VBase& record) override;
    CString DeleteNoun() const override { return "cyclo-computer"; }
    CString CountText() const override;
    void UpdateButtons() override;
    void SaveState() override;

    afx_msg void OnEditUsage();
    afx_msg void OnAttach() { AttachToBikes(); }
    afx_msg void OnClear() { ClearAttachment(); }
    DECLARE_MESSAGE_MAP()

private:
    VComputer* SelectedComputer() const;
    VBike* SelectedBike() const;
    // The information box after an attachment: the computer's size for the bike and the
    // circumference of the wheel its sensor sits on.
    void TellSizes(const VComputer& computer, const VBike& bike) const;

    // The sizes of the last editor run changed.
    BOOL m_bSizesChanged = FALSE;
};
