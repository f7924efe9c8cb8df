/*
 * Edits an account report's filter: the account classes as a ticked list, a From/To date range
 * with an "all dates" switch, and a minimum/maximum amount with an "all amounts" switch.
 * OnInitDialog loads the report's settings into the controls, and OnKillActive checks the ranges
 * and writes them back together with the selected class ids. Until the user sets "To" directly, or
 * the template is a stored one, "To" follows "From" at kAutoToDays. m_bSettingTo marks the page's
 * own writes to "To", so that OnToChanged does not take them for the user's.
 */
#include "report/edit/DlgPageReportAccountFilter.h"

#include "core/KiroServices.h"
#include "log/VAccount.h"
#include "report/edit/ReportChoicePageIds.h"
#include "report/entry/VAccountColumnReport.h"
#include "win/win_regional.h"

IMPLEMENT_DYNCREATE(DlgPageReportAccountFilter, CKiroPropertyPage)

namespace account_page_detail {

const ListColumnInfo kClassColumns[] = {
    {"Name", LVCFMT_LEFT, 200, "The account class name"},
    {"Created", LVCFMT_LEFT, 75, "The class' creation date"},
    {nullptr, 0, 0, nullptr},
};

} // namespace account_page_detail

BEGIN_MESSAGE_MAP(DlgPageReportAccountFilter, CKiroPropertyPage)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_ACCOUNTS_FROM, OnFromChanged)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_ACCOUNTS_TO, OnToChanged)
    ON_BN_CLICKED(IDC_ACCOUNTS_ALL_DATES, OnAllDates)
    ON_BN_CLICKED(IDC_ACCOUNTS_ALL_AMOUNTS, OnAllAmounts)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_ACCOUNTS_CLASSES, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_ACCOUNTS_CLASSES, OnItemChanged)
    ON_NOTIFY(TLN_TICKED, IDC_ACCOUNTS_CLASSES, OnItemChanged)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
END_MESSAGE_MAP()

DlgPageReportAccountFilter::DlgPageReportAccountFilter() : CKiroPropertyPage(IDD_REPORT_PAGE_ACCOUNTS) {}

void DlgPageReportAccountFilter::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ACCOUNTS_FROM, m_from);
    DDX_Control(pDX, IDC_ACCOUNTS_TO, m_to);
    DDX_Control(pDX, IDC_ACCOUNTS_MINIMUM, m_minimum);
    DDX_Control(pDX, IDC_ACCOUNTS_MAXIMUM, m_maximum);
    DDX_Control(pDX, IDC_ACCOUNTS_CLASSES, m_classes);
    DDX_Control(pDX, IDC_ACCOUNTS_COUNT, m_count);
}

BOOL DlgPageReportAccountFilter::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    // The report's classes are marked as selected in the class list before its records go into the
    // control.
    if (m_pClassList && m_pReport)
        m_pClassList->SelectByIDs(m_pReport->GetClassIds());
    m_classes.SetupTicks();
    m_classes.SetupColumns(account_page_detail::kClassColumns, nullptr, 0, 0);
    if (m_pClassList) {
        int row = 0;
        for (POSITION pos = m_pClassList->GetHeadPosition(); pos;)
            m_classes.InsertRecord(row++, VBaseList::RecordAt(m_pClassList->GetNext(pos)));
        // The rows are sorted by the current state of m_sort; OnHeaderClick changes that state and
        // sorts again.
        m_classes.SortItems(CKiroTickListCtrl::CompareRecords, &m_sort);
    }
    m_count.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    m_count.SetFontUnderline(TRUE);
    // The label counts every class in the list, not only the ticked ones.
    UpdateCount();

    for (KiroDateTimeCtrl* picker : {&m_from, &m_to})
        picker->SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    const int digits = AfxGetCurrencyDigits(4);
    for (CAMSNumericEdit* amount : {&m_minimum, &m_maximum}) {
        amount->SetMaxWholeDigits(CAMSNumericEdit::kMaxWholeDigits);
        amount->SetMaxDecimalPlaces(digits);
        amount->ModifyFlags(CAMSNumericEdit::AddDecimalAfterMaxWholeDigits | CAMSNumericEdit::PadWithZerosWhenSet |
                                CAMSNumericEdit::PadWithZerosWhenLeft,
                            0);
    }
    if (m_pReport) {
        CheckDlgButton(IDC_ACCOUNTS_ALL_DATES, m_pReport->IsAllDates());
        // "From" is set before "To" while m_bSettingTo is raised. If the change notifications
        // arrive, a "From" change first moves "To" to From plus 28 days, and then the report's own
        // "To" overwrites it.
        m_bSettingTo = TRUE;
        m_from.SetDate(m_pReport->GetFromDate());
        m_to.SetDate(m_pReport->GetToDate());
        m_bSettingTo = FALSE;
        // A stored template's "To" is the user's own.
        if (m_pReport->GetID() != 0)
            m_bAutoTo = FALSE;
        CheckDlgButton(IDC_ACCOUNTS_ALL_AMOUNTS, m_pReport->IsAllAmounts());
        m_minimum.SetDouble(m_pReport->GetMinAmount());
        m_maximum.SetDouble(m_pReport->GetMaxAmount());
    }
    // These run even without a report, so the pickers and amount fields are enabled to match
    // whatever the check boxes hold.
    OnAllDates();
    OnAllAmounts();
    return TRUE;
}

void DlgPageReportAccountFilter::UpdateCount()
{
    const int count = m_pClassList ? (int)m_pClassList->GetCount() : 0;
    CString text;
    // For example, a count of 1 gives "1 account class", and a count of 3 gives "3 account
    // classes".
    text.Format("%d account class%s", count, count == 1 ? "" : "es");
    m_count.SetText(text);
}

void DlgPageReportAccountFilter::OnAllDates()
{
    const BOOL all = IsDlgButtonChecked(IDC_ACCOUNTS_ALL_DATES) == BST_CHECKED;
    m_from.EnableWindow(!all);
    m_to.EnableWindow(!all);
}

void DlgPageReportAccountFilter::OnAllAmounts()
{
    const BOOL all = IsDlgButtonChecked(IDC_ACCOUNTS_ALL_AMOUNTS) == BST_CHECKED;
    m_minimum.EnableWindow(!all);
    m_maximum.EnableWindow(!all);
}

void DlgPageReportAccountFilter::OnFromChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    // Once auto-follow is off, a change to "From" leaves "To" alone.
    if (!m_bAutoTo)
        return;
    // For example, a "From" of 1 March moves "To" to 29 March.
    VDate to(m_from.GetDate());
    to.AddDays(kAutoToDays);
    m_bSettingTo = TRUE;
    m_to.SetDate(to);
    m_bSettingTo = FALSE;
}

void DlgPageReportAccountFilter::OnToChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    // A change made by the user ends auto-follow for good. Changes the page makes itself while
    // m_bSettingTo is raised do not.
    if (!m_bSettingTo)
        m_bAutoTo = FALSE;
}

void DlgPageReportAccountFilter::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    // The item's lParam is taken as the record pointer. When the record is null, or no text is
    // asked for, pszText is left as it was.
    auto* record = reinterpret_cast<VBase*>(info->item.lParam);
    if ((info->item.mask & LVIF_TEXT) && record)
        info->item.pszText =
            m_classes.KeepDisplayText(CKiroTickListCtrl::RecordText(*record, info->item.iSubItem, m_pSetup));
}

void DlgPageReportAccountFilter::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // Tick notifications come here too, but only LVN_ITEMCHANGED updates the tracked selection.
    if (header->code == LVN_ITEMCHANGED)
        m_classes.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
}

void DlgPageReportAccountFilter::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // The clicked header column goes to m_sort, and the list is sorted again by the new state.
    m_sort.Click(reinterpret_cast<const NMHEADER*>(header)->iItem);
    m_classes.SortItems(CKiroTickListCtrl::CompareRecords, &m_sort);
}

BOOL DlgPageReportAccountFilter::OnKillActive()
{
    // Without a report there is nothing to store, so the page only does the base check.
    if (!m_pReport)
        return CKiroPropertyPage::OnKillActive();
    const BOOL allDates = IsDlgButtonChecked(IDC_ACCOUNTS_ALL_DATES) == BST_CHECKED;
    // The all-dates flag is stored before the range check. A refused range still leaves the flag
    // written, but not the dates.
    m_pReport->SetAllDates(allDates);
    const VDate from(m_from.GetDate());
    const VDate to(m_to.GetDate());
    // For example, From 10 May with To 9 May warns, puts the focus on "To" and keeps the page
    // open. With all dates ticked, the check is skipped and the pickers' dates are stored anyway.
    if (!allDates && from > to) {
        KiroApp().MessageBox1(IDS_ACCOUNTS_TO_BEFORE_FROM, "", MB_OK | MB_ICONWARNING);
        m_to.SetFocus();
        return FALSE;
    }
    m_pReport->SetDateRange(from, to);
    const BOOL allAmounts = IsDlgButtonChecked(IDC_ACCOUNTS_ALL_AMOUNTS) == BST_CHECKED;
    m_pReport->SetAllAmounts(allAmounts);
    // The amounts are narrowed to float before they are compared and stored. An equal minimum and
    // maximum passes.
    const float minimum = (float)m_minimum.GetDouble();
    const float maximum = (float)m_maximum.GetDouble();
    if (!allAmounts && minimum > maximum) {
        KiroApp().MessageBox1(IDS_MAXIMUM_BELOW_MINIMUM, "", MB_OK | MB_ICONWARNING);
        m_maximum.SetFocus();
        return FALSE;
    }
    m_pReport->SetAmountRange(minimum, maximum);
    if (m_pClassList) {
        // The report's class ids are cleared and refilled from the list's current selection.
        m_pReport->GetClassIds().RemoveAll();
        m_pClassList->GetSelectedIDs(m_pReport->GetClassIds(), FALSE, 0);
    }
    return CKiroPropertyPage::OnKillActive();
}
