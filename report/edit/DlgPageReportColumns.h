// "Columns": the ordered columns of a column report template, which data they show, their
// headings, widths, alignment and format, the HTML table border and the units row. The template
// editor sheet adds it for the table reports, the sub-report sheet after the sub-report's page.
#pragma once

#include <vector>

#include "gui/afxcmn.h"
#include "gui/afxsheet.h"
#include "report/engine/VColumnCatalogue.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"
#include "ui/CRangeEdit.h"
#include "ui/CToolTipWnd.h"

class VColumn;
class VColumnReport;
class VReportSubdata;
class VValueList;

class DlgPageReportColumns : public CPropertyPage {
public:
    DlgPageReportColumns();
    ~DlgPageReportColumns() override;

    // Set by the sheet.
    const VCatalogueColumn* m_pColumnDefs = nullptr;
    VColumnReport* m_pReport = nullptr;
    // The sub-report's placement when the template is a sub-report: its indent narrows the line.
    VReportSubdata* m_pSubdata = nullptr;
    // The list's column widths; none from the sub-report sheet.
    VValueList* m_pValueList = nullptr;
    // A row is offered when its kinds share a bit with these and hold every required bit.
    WORD m_wKinds = 1;
    WORD m_wRequired = 0;
    // Ask before the page is left without columns.
    BOOL m_bConfirmEmpty = FALSE;
    // The sheet's flag that the user accepted a template without columns.
    int* m_pEmptyAccepted = nullptr;

    // The line's width the columns may take: 100 (percent) in HTML, else the line length less the
    // left margin and the sub-report's indent.
    int GetAvailableWidth() const;
    // The widths of the columns with one blank between columns outside HTML.
    int GetTotalWidth() const;
    // HTML widths are percentages: spreads the difference to 100 over the columns, carrying the
    // fractions, so that the total is exactly 100.
    static void AdjustWidthsTo100(VColumnReport& report);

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
    afx_msg void OnAlign(UINT id);
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListKey(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsHtml() const;
    BOOL IsDelimited() const;
    // The definition row of a data id; null when the table has none.
    const VCatalogueColumn* FindDefinition(WORD id) const;
    void FillList();
    void UpdateButtons();
    void UpdateLabels();
    void Move(int step);

    VColumn* m_pSelColumn = nullptr;
    int m_nSelColumn = -1;
    const VCatalogueColumn* m_pSelDef = nullptr;
    std::vector<const VCatalogueColumn*> m_offered;
    CKiroListCtrl m_list;
    CListBox m_available;
    CRangeEdit m_border;
    CLabel m_width;
    CLabel m_count;
    CToolTipWnd m_tips;
    CKiroHelpButton m_help;
};
