/*
 * Ties four range edits of a dialog to a template's page layout. Bind attaches the edits to their
 * controls. SetUp gives each edit and its spin one shared range taken from the template's layout
 * ranges. Show loads the four values from a template. StorePage writes back the lines and
 * top-margin pair and StoreLine the length and left-margin pair, so a caller can store only the
 * pair the chosen output uses. SetUp, Show and the stores all work on the attached edits, so Bind
 * has to run first.
 */
#include "report/edit/ReportLayoutEdits.h"

#include "gui/afxcmn.h"
#include "report/edit/ReportPageIds.h"
#include "report/engine/VReport.h"

namespace report_layout_detail {

// Ids in the order kPagedControls exposes them: the lines and top-margin labels, edits and spins,
// then the page-number box.
const UINT kPaged[] = {IDC_TEMPLATE_LINES_LABEL, IDC_TEMPLATE_LINES, IDC_TEMPLATE_LINES_SPIN, IDC_TEMPLATE_TOP_LABEL,
                       IDC_TEMPLATE_TOP,         IDC_TEMPLATE_TOP_SPIN, IDC_TEMPLATE_PAGE_NUMBERS};
const UINT kLine[] = {IDC_TEMPLATE_LEFT_LABEL,   IDC_TEMPLATE_LEFT,   IDC_TEMPLATE_LEFT_SPIN,
                      IDC_TEMPLATE_LENGTH_LABEL, IDC_TEMPLATE_LENGTH, IDC_TEMPLATE_LENGTH_SPIN,
                      IDC_TEMPLATE_APPEND};

} // namespace report_layout_detail

// Each span takes its length from the array it views, so adding an id to one of the arrays also
// adds it to the span.
const std::span<const UINT> ReportLayoutEdits::kPagedControls(report_layout_detail::kPaged);
const std::span<const UINT> ReportLayoutEdits::kLineControls(report_layout_detail::kLine);

void ReportLayoutEdits::Bind(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_TEMPLATE_LINES, m_lines);
    DDX_Control(pDX, IDC_TEMPLATE_TOP, m_top);
    DDX_Control(pDX, IDC_TEMPLATE_LENGTH, m_length);
    DDX_Control(pDX, IDC_TEMPLATE_LEFT, m_left);
}

void ReportLayoutEdits::SetUp(CWnd* dialog)
{
    // Each row pairs an edit with the id of its spin and the range both get, so the edit and its
    // spin cannot be given different limits.
    const struct {
        CRangeEdit& edit;
        UINT spin;
        VReport::XLayoutRange range;
    } edits[] = {{m_lines, IDC_TEMPLATE_LINES_SPIN, VReport::kLinesPerPageRange},
                 {m_top, IDC_TEMPLATE_TOP_SPIN, VReport::kTopMarginRange},
                 {m_length, IDC_TEMPLATE_LENGTH_SPIN, VReport::kLineLengthRange},
                 {m_left, IDC_TEMPLATE_LEFT_SPIN, VReport::kLeftMarginRange}};
    for (const auto& edit : edits) {
        // The spin is found by id in the dialog that is passed in, and the cast assumes that
        // control really is a spin button.
        static_cast<CSpinButtonCtrl*>(dialog->GetDlgItem(edit.spin))->SetRange(edit.range.minimum, edit.range.maximum);
        edit.edit.SetRange(edit.range.minimum, edit.range.maximum, TRUE);
    }
}

void ReportLayoutEdits::Show(const VReport& report)
{
    m_lines.SetValue(report.GetLinesPerPage());
    m_top.SetValue(report.GetTopMargin());
    m_length.SetValue(report.GetLineLength());
    m_left.SetValue(report.GetLeftMargin());
}

// Writes only the paged pair; the line pair is left as it is unless StoreLine also runs.
void ReportLayoutEdits::StorePage(VReport& report) const
{
    report.SetLinesPerPage((WORD)m_lines.GetValue());
    report.SetTopMargin((WORD)m_top.GetValue());
}

void ReportLayoutEdits::StoreLine(VReport& report) const
{
    report.SetLineLength((WORD)m_length.GetValue());
    report.SetLeftMargin((WORD)m_left.GetValue());
}
