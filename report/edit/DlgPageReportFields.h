// "Data fields": the ordered fields of a full report template, which data they write with which
// leading texts, widths and format, and the sub-reports that fields of 1000 and more run. The
// template editor sheet adds it for the full reports.
//
// A sub-report's reference count follows its fields at once; a sub-report that falls out of use
// and that the user chooses to delete is only deleted when the sheet ends with OK
// (RunPendingDeletions), so that Cancel leaves the stored reports as they were.
#pragma once

#include <vector>

#include "afx/afx_coll.h"
#include "gui/afxsheet.h"
#include "report/edit/VReportDefinitions.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"
#include "ui/CToolTipWnd.h"

class CDocument;
class VFullReport;
class VReportData;
class VReportList;
class VSetup;
class VValueList;

class DlgPageReportFields : public CPropertyPage {
public:
    DlgPageReportFields();
    ~DlgPageReportFields() override;

    // Set by the sheet.
    VReportList* m_pReportList = nullptr;
    const VFieldDefinition* m_pFieldDefs = nullptr;
    VFullReport* m_pReport = nullptr;
    VValueList* m_pValueList = nullptr;
    CDocument* m_pDoc = nullptr;
    DWORD m_wKinds = 1;
    DWORD m_wRequired = 0;
    // What the report hands to a sub-report: the columns the sub-report is offered.
    int m_nSubreportContext = 1;
    VSetup* m_pSetup = nullptr;
    int* m_pSelectListChanged = nullptr;
    int* m_pEmptyAccepted = nullptr;

    // A sub-report reference count changed (the sheet recounts after Cancel).
    BOOL m_bRefsChanged = FALSE;

    // Deletes the sub-report templates the user chose to delete that are still unused; the
    // sheet calls it after OK.
    void RunPendingDeletions();
    const CWordArray& GetPendingDeletions() const { return m_pendingDeletions; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnAvailableChange();
    afx_msg void OnAvailableDoubleClick();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnFormat();
    afx_msg void OnAutoFormat();
    afx_msg void OnGoalFilterChange();
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListKey(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsHtml() const;
    BOOL IsGoalReport() const;
    // HTML templates neither list nor offer the rule lines and the page escape.
    BOOL IsHiddenId(WORD id) const;
    BOOL IsListed(const VReportData& field) const;
    const VFieldDefinition* FindDefinition(WORD id) const;
    // The name of a sub-report field's template; empty when it is gone.
    CString SubreportName(const VReportData& field) const;
    // Chooses the sub-report template of a field in "Sub-reports"; TRUE for OK.
    BOOL SelectSubreport(VReportData& field);
    void ApplyGoalFilter();
    void FillAvailable();
    void FillList();
    void UpdateButtons();
    void UpdateCountLabel();
    void Move(int step);

    VReportData* m_pSelField = nullptr;
    int m_nSelField = -1;
    const VFieldDefinition* m_pSelDef = nullptr;
    BOOL m_bSubreportSel = FALSE;
    CWordArray m_pendingDeletions;
    CKiroListCtrl m_list;
    CListBox m_available;
    CComboBox m_goalFilter;
    CLabel m_count;
    CToolTipWnd m_tips;
    CKiroHelpButton m_help;
};
