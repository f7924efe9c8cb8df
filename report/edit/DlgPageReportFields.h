// "Data fields": the ordered fields of a full report template, which data they write with which
// leading texts, widths and format, and the sub-reports that fields of 1000 and more run. The
// template editor sheet adds it for the full reports.
//
// A sub-report's reference count follows its fields at once; a sub-report that falls out of use
// and that the user chooses to delete is only deleted when the sheet ends with OK
// (RunPendingDeletions), so that Cancel leaves the stored reports as they were.
#pragma once

#include "afx/afx_coll.h"
#include "report/edit/DlgPageReportItems.h"
#include "report/edit/VReportDefinitions.h"

class CDocument;
class VFullReport;
class VReportData;
class VReportList;
class VSetup;

class DlgPageReportFields : public DlgPageReportItems {
public:
    DlgPageReportFields();
    ~DlgPageReportFields() override;

    // Set by the sheet, with the list's widths and the empty flag of the base.
    VReportList* m_pReportList = nullptr;
    const VFieldDefinition* m_pFieldDefs = nullptr;
    VFullReport* m_pReport = nullptr;
    CDocument* m_pDoc = nullptr;
    DWORD m_wKinds = 1;
    DWORD m_wRequired = 0;
    // What the report hands to a sub-report: the columns the sub-report is offered.
    int m_nSubreportContext = 1;
    VSetup* m_pSetup = nullptr;
    int* m_pSelectListChanged = nullptr;

    // A sub-report reference count changed (the sheet recounts after Cancel).
    BOOL m_bRefsChanged = FALSE;

    // Deletes the sub-report templates the user chose to delete that are still unused; the
    // sheet calls it after OK.
    void RunPendingDeletions();
    const CWordArray& GetPendingDeletions() const { return m_pendingDeletions; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    int GetItemCount() const override;
    void* GetItemAt(int index) const override;
    BOOL IsListed(int index) const override;
    BOOL MoveItem(int from, int to) override;
    BOOL AddItem(const void* definition) override;
    BOOL RemoveSelected() override;
    CString ItemText(const void* item, int row, int column) const override;
    BOOL CanFormat() const override;
    void UpdateLabels() override;
    void UpdateOwnButtons() override;
    void OnIncludedDoubleClick() override { OnRemove(); }

    afx_msg void OnFormat() override;
    afx_msg void OnAutoFormat();
    afx_msg void OnGoalFilterChange();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsHtml() const;
    BOOL IsGoalReport() const;
    // HTML templates neither list nor offer the rule lines and the page escape.
    BOOL IsHiddenId(WORD id) const;
    const VFieldDefinition* FindDefinition(WORD id) const;
    // The name of a sub-report field's template; empty when it is gone.
    CString SubreportName(const VReportData& field) const;
    // Chooses the sub-report template of a field in "Sub-reports"; TRUE for OK.
    BOOL SelectSubreport(VReportData& field);
    void ApplyGoalFilter();
    void FillAvailable();
    VReportData* Selected() const { return static_cast<VReportData*>(m_pSelItem); }

    CWordArray m_pendingDeletions;
    CComboBox m_goalFilter;
};
