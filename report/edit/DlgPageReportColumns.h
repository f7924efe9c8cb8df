// "Columns": the ordered columns of a column report template, which data they show, their
// headings, widths, alignment and format, the HTML table border and the units row. The template
// editor sheet adds it for the table reports, the sub-report sheet after the sub-report's page.
#pragma once

#include "report/edit/DlgPageReportItems.h"
#include "report/engine/VColumnCatalogue.h"
#include "ui/CRangeEdit.h"

class VColumn;
class VColumnReport;
class VReportSubdata;

class DlgPageReportColumns : public DlgPageReportItems {
public:
    DlgPageReportColumns();
    ~DlgPageReportColumns() override;

    // Set by the sheet, with the list's widths and the empty flag of the base.
    const VCatalogueColumn* m_pColumnDefs = nullptr;
    VColumnReport* m_pReport = nullptr;
    // The sub-report's placement when the template is a sub-report: its indent narrows the line.
    VReportSubdata* m_pSubdata = nullptr;
    // A row is offered when its kinds share a bit with these and hold every required bit.
    WORD m_wKinds = 1;
    WORD m_wRequired = 0;
    // Ask before the page is left without columns.
    BOOL m_bConfirmEmpty = FALSE;

    // The line's width the columns may take: 100 (percent) in HTML, else the line length less the
    // left margin and the sub-report's indent.
    int GetAvailableWidth() const;
    // The widths of the columns with one blank between columns outside HTML.
    int GetTotalWidth() const;
    // HTML widths are percentages: spreads the difference to 100 over the columns, carrying the
    // fractions, so that the total is exactly 100 and every column keeps at least 1 (up to 100
    // columns).
    static void AdjustWidthsTo100(VColumnReport& report);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    int GetItemCount() const override;
    void* GetItemAt(int index) const override;
    BOOL MoveItem(int from, int to) override;
    BOOL AddItem(const void* definition) override;
    BOOL RemoveSelected() override;
    CString ItemText(const void* item, int row, int column) const override;
    void UpdateLabels() override;
    void OnIncludedDoubleClick() override { OnFormat(); }

    afx_msg void OnFormat() override;
    afx_msg void OnAlign(UINT id);
    afx_msg void OnListRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsHtml() const;
    BOOL IsDelimited() const;
    // The definition row of a data id; null when the table has none.
    const VCatalogueColumn* FindDefinition(WORD id) const;
    VColumn* Selected() const { return static_cast<VColumn*>(m_pSelItem); }

    CRangeEdit m_border;
    CLabel m_width;
};
