/*
 * Edits a list of date ranges held in two parallel arrays of From and To dates, kept sorted and
 * free of overlap. The two pickers edit m_dateFrom and m_dateTo. Add inserts that range through
 * InsertRange. Edit copies the selected range into the pickers and records its index in
 * m_nEditing, after which Add replaces it or Edit cancels. Each list row carries its one-based
 * array index as item data, and its text is supplied on request.
 */
#include "report/edit/DlgPageReportDates.h"

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "report/edit/ReportChoicePageIds.h"

IMPLEMENT_DYNCREATE(DlgPageReportDates, CKiroPropertyPage)

namespace dates_page_detail {

enum RangeColumn : int { colNumber = 0, colFrom = 1, colTo = 2 };

const ListColumnInfo kRangeColumns[] = {
    {"#", LVCFMT_LEFT, 25, "The sequent number"},
    {"From", LVCFMT_LEFT, 120, "From date"},
    {"To", LVCFMT_LEFT, 120, "To date"},
    {nullptr, 0, 0, nullptr},
};

} // namespace dates_page_detail

BEGIN_MESSAGE_MAP(DlgPageReportDates, CKiroPropertyPage)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_DATES_FROM, OnFromChanged)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_DATES_TO, OnToChanged)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_DATES_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_DATES_LIST, OnItemChanged)
    ON_BN_CLICKED(IDC_DATES_TO_FROM, OnCopyToFrom)
    ON_BN_CLICKED(IDC_DATES_FROM_TO, OnCopyFromTo)
    ON_BN_CLICKED(IDC_DATES_ADD, OnAdd)
    ON_BN_CLICKED(IDC_DATES_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_DATES_DELETE, OnDelete)
END_MESSAGE_MAP()

DlgPageReportDates::DlgPageReportDates()
    : CKiroPropertyPage(IDD_REPORT_PAGE_DATES), m_dateFrom(VDate::Today()), m_dateTo(VDate::Today())
{
}

int DlgPageReportDates::InsertRange(CArray<VDate>& from, CArray<VDate>& to, const VDate& first, const VDate& last)
{
    // When the arrays differ in length, only the shorter length counts as ranges.
    const int count = (int)std::min(from.GetSize(), to.GetSize());
    // Two ranges overlap when they share a day; both ends belong to a range.
    for (int i = 0; i < count; ++i)
        if (first <= to[i] && last >= from[i])
            return -1;
    int at = count;
    // The new range goes before the first range that ends after it, which keeps the order. For
    // example, with 1–5 and 20–25 stored, 10–12 goes in at index 1.
    for (int i = 0; i < count; ++i)
        if (to[i] > last) {
            at = i;
            break;
        }
    from.InsertAt(at, first);
    to.InsertAt(at, last);
    return at;
}

void DlgPageReportDates::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DATES_FROM, m_from);
    DDX_Control(pDX, IDC_DATES_TO, m_to);
    DDX_Control(pDX, IDC_DATES_LIST, m_list);
}

BOOL DlgPageReportDates::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    if (m_tip.Create(this)) {
        m_tip.AddTool(GetDlgItem(IDC_DATES_TO_FROM), "Copy the date in the \"To\" to the \"From\"");
        m_tip.AddTool(GetDlgItem(IDC_DATES_FROM_TO), "Copy the date in the \"From\" to the \"To\"");
    }
    for (KiroDateTimeCtrl* picker : {&m_from, &m_to})
        picker->SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    m_from.SetDate(m_dateFrom);
    m_to.SetDate(m_dateTo);
    m_list.SetupColumns(dates_page_detail::kRangeColumns, nullptr, 0, 0);
    Fill();
    UpdateButtons();
    return TRUE;
}

BOOL DlgPageReportDates::PreTranslateMessage(MSG* pMsg)
{
    // Messages pass through the tooltip control so that it sees the mouse over the two copy
    // buttons.
    if (m_tip.GetSafeHwnd())
        m_tip.RelayEvent(pMsg);
    return CKiroPropertyPage::PreTranslateMessage(pMsg);
}

int DlgPageReportDates::Count() const
{
    // The count is zero when either array is missing.
    return m_pFromDates && m_pToDates ? (int)std::min(m_pFromDates->GetSize(), m_pToDates->GetSize()) : 0;
}

void DlgPageReportDates::Fill()
{
    m_list.DeleteAllItems();
    for (int i = 0; i < Count(); ++i)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)(i + 1));
    // Refilling drops the list's selection, so the page forgets its own as well.
    m_nSelected = -1;
}

void DlgPageReportDates::UpdateButtons()
{
    const BOOL editing = m_nEditing >= 0;
    SetDlgItemText(IDC_DATES_ADD, editing ? "&Update" : "&Add new");
    SetDlgItemText(IDC_DATES_EDIT, editing ? "Cancel &edit" : "&Edit");
    // Add is enabled when From is not after To, so a one-day range with equal ends is allowed.
    GetDlgItem(IDC_DATES_ADD)->EnableWindow(m_dateFrom <= m_dateTo);
    // While editing, this button cancels the edit, so it stays enabled even with no selection.
    GetDlgItem(IDC_DATES_EDIT)->EnableWindow(editing || m_nSelected >= 0);
    // Delete is disabled during an edit, so the range in edit cannot be removed from under
    // m_nEditing.
    GetDlgItem(IDC_DATES_DELETE)->EnableWindow(m_nSelected >= 0 && !editing);
}

void DlgPageReportDates::OnFromChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    m_dateFrom = VDate(m_from.GetDate());
    UpdateButtons();
}

void DlgPageReportDates::OnToChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    m_dateTo = VDate(m_to.GetDate());
    UpdateButtons();
}

void DlgPageReportDates::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const int index = (int)info->item.lParam - 1;
    if (!(info->item.mask & LVIF_TEXT) || index < 0 || index >= Count())
        return;
    // Without a setup the dates are formatted with an empty format string.
    const CString format = m_pSetup ? m_pSetup->GetDisplayDateFormat() : CString();
    CString text;
    switch (info->item.iSubItem) {
    case dates_page_detail::colNumber: text.Format("%d", index + 1); break;
    case dates_page_detail::colFrom: text = (*m_pFromDates)[index].Format(format); break;
    case dates_page_detail::colTo: text = (*m_pToDates)[index].Format(format); break;
    default: break;
    }
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgPageReportDates::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    m_list.TrackSelection(change);
    // The page waits while the list reports it is selecting, and ignores changes other than state
    // changes.
    if (m_list.IsSelecting() || !(change->uChanged & LVIF_STATE))
        return;
    const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
    m_nSelected = item < 0 ? -1 : (int)m_list.GetItemData(item) - 1;
    UpdateButtons();
}

void DlgPageReportDates::OnCopyToFrom()
{
    // The page reads the date back from the picker rather than reusing the value it just set.
    m_from.SetDate(VDate(m_to.GetDate()));
    m_dateFrom = VDate(m_from.GetDate());
    UpdateButtons();
}

void DlgPageReportDates::OnCopyFromTo()
{
    m_to.SetDate(VDate(m_from.GetDate()));
    m_dateTo = VDate(m_to.GetDate());
    UpdateButtons();
}

void DlgPageReportDates::RemoveRange(int index)
{
    m_pFromDates->RemoveAt(index);
    m_pToDates->RemoveAt(index);
}

void DlgPageReportDates::OnAdd()
{
    // Nothing happens without both arrays or when From is after To; UpdateButtons keeps Add
    // disabled in that last case.
    if (!m_pFromDates || !m_pToDates || m_dateFrom > m_dateTo)
        return;
    // The range in edit is replaced, whichever row is selected now.
    const int edited = m_nEditing < Count() ? m_nEditing : -1;
    VDate oldFrom;
    VDate oldTo;
    if (edited >= 0) {
        oldFrom = (*m_pFromDates)[edited];
        oldTo = (*m_pToDates)[edited];
        RemoveRange(edited);
    }
    // For example, editing 1–5 May into 3–12 May while 10–15 May is stored overlaps, so the change
    // is refused.
    if (InsertRange(*m_pFromDates, *m_pToDates, m_dateFrom, m_dateTo) < 0) {
        // The edited range goes back where it was and stays in edit.
        if (edited >= 0) {
            // The old range goes back at its former index, which keeps the arrays sorted.
            m_pFromDates->InsertAt(edited, oldFrom);
            m_pToDates->InsertAt(edited, oldTo);
        }
        KiroApp().MessageBox1(IDS_OVERLAPPING_RANGE, "", MB_OK | MB_ICONWARNING);
        return;
    }
    m_nEditing = -1;
    Fill();
    UpdateButtons();
}

void DlgPageReportDates::OnEdit()
{
    if (m_nEditing >= 0) {
        // Cancelling leaves the pickers showing the range that was in edit.
        m_nEditing = -1;
    } else if (m_nSelected >= 0 && m_nSelected < Count()) {
        m_dateFrom = (*m_pFromDates)[m_nSelected];
        m_dateTo = (*m_pToDates)[m_nSelected];
        m_from.SetDate(m_dateFrom);
        m_to.SetDate(m_dateTo);
        // m_nEditing holds the array index of the range, taken from the selection.
        m_nEditing = m_nSelected;
    }
    UpdateButtons();
}

void DlgPageReportDates::OnDelete()
{
    if (m_nSelected < 0 || m_nSelected >= Count())
        return;
    // Fill clears the selection, so UpdateButtons then disables Delete and Edit.
    RemoveRange(m_nSelected);
    Fill();
    UpdateButtons();
}
