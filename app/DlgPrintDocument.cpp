/*
 * Collects the print choice in three steps. SetDates stores the first, last and view dates before
 * DoModal. OnInitDialog derives the page total from those dates, fills the year list and the
 * chosen year's months, and bounds the pages field. OnOK turns the checked radio into a start
 * year, a start month and a page count, which the getters then return. The year and month lists
 * carry their numbers as item data, so a choice is never parsed from its text, and picking a year
 * refills the month list.
 */
#include "app/DlgPrintDocument.h"

#include <algorithm>

#include "calendar/CalendarIds.h"
#include "core/KiroStringIds.h"
#include "core/VStringTbl.h"

namespace print_document_detail {

// The controls of the "Range:" choice.
const UINT kRangeControls[] = {IDC_PRINT_YEAR_LABEL, IDC_PRINT_YEAR,  IDC_PRINT_MONTH_LABEL, IDC_PRINT_MONTH,
                               IDC_PRINT_PAGES_LABEL, IDC_PRINT_PAGES, IDC_PRINT_PAGES_SPIN};

// Counts months from year zero, so subtracting two numbers gives the months between them across a
// year end: March 2023 is 2023*12+3-1 = 24278 and January 2024 is 24288, ten apart.
int MonthNumber(const VDate& date) { return date.GetYear() * 12 + date.GetMonth() - 1; }

} // namespace print_document_detail

using namespace print_document_detail;

BEGIN_MESSAGE_MAP(DlgPrintDocument, CDialog)
    ON_BN_CLICKED(IDC_PRINT_ALL, OnChooseRange)
    ON_BN_CLICKED(IDC_PRINT_CURRENT, OnChooseRange)
    ON_BN_CLICKED(IDC_PRINT_RANGE, OnChooseRange)
    ON_CBN_SELCHANGE(IDC_PRINT_YEAR, OnSelectYear)
END_MESSAGE_MAP()

DlgPrintDocument::DlgPrintDocument(CWnd* parent) : CDialog(IDD_PRINT_DOCUMENT, parent) {}

void DlgPrintDocument::SetDates(const VDate& first, const VDate& last, const VDate& viewDate)
{
    m_first = first;
    m_last = last;
    m_viewDate = viewDate;
}

// With a first entry in March 2023 and a last in January 2024, this gives 24288-24278+1 = 11
// pages.
int DlgPrintDocument::CountMonths(const VDate& first, const VDate& last)
{
    // A database without entries has its first date after its last.
    return std::max(1, MonthNumber(last) - MonthNumber(first) + 1);
}

void DlgPrintDocument::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_PRINT_PAGES, m_pagesEdit); }

BOOL DlgPrintDocument::OnInitDialog()
{
    // The base call attaches m_pagesEdit through DoDataExchange, and SetRange further down needs
    // it attached.
    CDialog::OnInitDialog();
    CheckRadioButton(IDC_PRINT_ALL, IDC_PRINT_RANGE, IDC_PRINT_CURRENT);
    // The years are filled before the months, because FillMonths reads the year selection.
    FillYears();
    // The total is needed before the spin and the edit get their range of 1 to total.
    m_nTotalPages = CountMonths(m_first, m_last);
    CString total;
    total.Format("(%d pages)", m_nTotalPages);
    SetDlgItemText(IDC_PRINT_TOTAL, total);
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_PRINT_PAGES_SPIN));
    spin->SetRange32(1, m_nTotalPages);
    spin->SetPos(1);
    m_pagesEdit.SetRange(1, m_nTotalPages, TRUE);
    FillMonths();
    // Runs after the current-month radio is checked, so the range controls start disabled.
    EnableRange();
    CheckDlgButton(IDC_PRINT_PRESERVE, m_bPreserveScaling ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void DlgPrintDocument::FillYears()
{
    auto* years = static_cast<CComboBox*>(GetDlgItem(IDC_PRINT_YEAR));
    years->ResetContent();
    // When the first year lies after the last, no year is added and nothing can be chosen.
    for (int year = m_first.GetYear(); year <= m_last.GetYear(); ++year) {
        CString text;
        text.Format("%d", year);
        int item = years->AddString(text);
        // The index that AddString returns keeps each year's data on its own item, even in a
        // sorted list.
        years->SetItemData(item, (DWORD_PTR)year);
        if (year == m_viewDate.GetYear())
            years->SetCurSel(item);
    }
}

void DlgPrintDocument::FillMonths()
{
    auto* years = static_cast<CComboBox*>(GetDlgItem(IDC_PRINT_YEAR));
    auto* months = static_cast<CComboBox*>(GetDlgItem(IDC_PRINT_MONTH));
    int chosen = years->GetCurSel();
    int year = chosen >= 0 ? (int)years->GetItemData(chosen) : m_viewDate.GetYear();
    // The months are clipped at both ends: with a first entry in March 2023, the year 2023 lists
    // March to December.
    int from = year == m_first.GetYear() ? m_first.GetMonth() : 1;
    int to = year == m_last.GetYear() ? m_last.GetMonth() : 12;
    VStringTbl names(IDS_MONTH_NAMES);
    months->ResetContent();
    for (int month = from; month <= to; ++month) {
        LPCTSTR name = names.GetItem(month - 1);
        // A missing name still adds an item that carries its month number.
        int item = months->AddString(name ? name : "");
        months->SetItemData(item, (DWORD_PTR)month);
        // The view month is selected only when it is listed; otherwise nothing is selected.
        if (year == m_viewDate.GetYear() && month == m_viewDate.GetMonth())
            months->SetCurSel(item);
    }
}

void DlgPrintDocument::EnableRange()
{
    BOOL range = IsDlgButtonChecked(IDC_PRINT_RANGE) == BST_CHECKED;
    for (UINT id : kRangeControls)
        GetDlgItem(id)->EnableWindow(range);
}

void DlgPrintDocument::OnChooseRange() { EnableRange(); }

void DlgPrintDocument::OnSelectYear() { FillMonths(); }

void DlgPrintDocument::ReadChoice(UINT listId, int& value)
{
    auto* list = static_cast<CComboBox*>(GetDlgItem(listId));
    int chosen = list->GetCurSel();
    if (chosen >= 0)
        value = (int)list->GetItemData(chosen);
}

void DlgPrintDocument::OnOK()
{
    // GetCheckedRadioButton returns 0 when no radio is checked, so that case prints the current
    // month like the "current" radio.
    switch (GetCheckedRadioButton(IDC_PRINT_ALL, IDC_PRINT_RANGE)) {
    case IDC_PRINT_ALL:
        m_nYear = m_first.GetYear();
        m_nMonth = m_first.GetMonth();
        m_nPages = m_nTotalPages;
        break;
    case IDC_PRINT_RANGE:
        ReadChoice(IDC_PRINT_YEAR, m_nYear);
        ReadChoice(IDC_PRINT_MONTH, m_nMonth);
        // A range needs a year and a month to start from.
        if (m_nYear == 0 || m_nMonth == 0) {
            // Focus goes to the first list that is still missing a value, and the dialog stays
            // open.
            GotoDlgCtrl(GetDlgItem(m_nYear == 0 ? IDC_PRINT_YEAR : IDC_PRINT_MONTH));
            return;
        }
        // The field holds a number of the range, or nothing: then one page.
        m_nPages = std::max(m_pagesEdit.GetValue(), 1);
        break;
    default:
        m_nYear = m_viewDate.GetYear();
        m_nMonth = m_viewDate.GetMonth();
        m_nPages = 1;
        break;
    }
    // The scaling box is read whichever range was chosen.
    m_bPreserveScaling = IsDlgButtonChecked(IDC_PRINT_PRESERVE) == BST_CHECKED;
    CDialog::OnOK();
}
