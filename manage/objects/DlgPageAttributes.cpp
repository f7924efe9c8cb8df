/*
 * Implements the active-periods page. The list shows the attribute's periods through callback
 * text. A double click on the selected period loads it into the from and to fields, and Add,
 * Update and Delete change the attribute's periods directly before the list is refilled. Two
 * members steer the buttons: m_pSelected is the period picked in the list, and m_bNewPeriod says
 * whether the fields describe a period to add or the picked one to update. The two check boxes
 * pass through DDX to m_nSelectable and m_nDisabled, and dates are read by day and month only.
 */
#include "manage/objects/DlgPageAttributes.h"

#include "core/KiroServices.h"
#include "core/VAttribute.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "manage/objects/ObjectPageIds.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNCREATE(DlgPageAttributes, CKiroPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageAttributes, CKiroPropertyPage)
    ON_BN_CLICKED(IDC_PERIOD_DISABLED, OnDisabled)
    ON_BN_CLICKED(IDC_PERIOD_ADD, OnAdd)
    ON_BN_CLICKED(IDC_PERIOD_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDC_PERIOD_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_PERIOD_CLEAR, OnClearSelection)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_PERIOD_FROM, IDC_PERIOD_TO, OnDateLeft)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_PERIOD_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_PERIOD_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_PERIOD_LIST, OnDoubleClick)
END_MESSAGE_MAP()

namespace attributes_page_detail {

// The row with no title and width -1 closes the column table.
const ListColumnInfo kColumns[] = {
    {"From date", LVCFMT_LEFT, 100, nullptr},
    {"To date", LVCFMT_LEFT, 100, nullptr},
    {nullptr, 0, -1, nullptr},
};

// What "Disabled" locks, from the count to the buttons.
const int kPeriodControls[] = {
    IDC_PERIOD_COUNT, IDC_PERIOD_LIST_LABEL, IDC_PERIOD_LIST, IDC_PERIOD_FROM_LABEL, IDC_PERIOD_FROM,
    IDC_PERIOD_TO_LABEL, IDC_PERIOD_TO, IDC_PERIOD_UPDATE, IDC_PERIOD_ADD, IDC_PERIOD_DELETE, 0,
};

const COLORREF kCountBackground = RGB(192, 192, 192);

// Only day and month count: read against a leap year, 29 February is a date of every year.
constexpr int kDayAndMonth = PARSE_DAY | PARSE_MONTH | PARSE_IN_LEAP_YEAR;

// Month times 100 plus day orders dates within a year whatever their year: 3 March gives 303 and
// 28 February gives 228.
int DayOfYear(const VDate& date) { return date.GetMonth() * 100 + date.GetDay(); }

} // namespace attributes_page_detail

using namespace attributes_page_detail;

DlgPageAttributes::DlgPageAttributes() : CKiroPropertyPage(IDD_OBJECT_ACTIVE_PERIODS) {}

void DlgPageAttributes::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PERIOD_LIST, m_list);
    DDX_Control(pDX, IDC_PERIOD_COUNT, m_count);
    DDX_Check(pDX, IDC_PERIOD_SELECTABLE, m_nSelectable);
    DDX_Check(pDX, IDC_PERIOD_DISABLED, m_nDisabled);
}

BOOL DlgPageAttributes::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    m_count.SetBkColor(kCountBackground);
    m_count.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT)).SetFontItalic(TRUE);
    m_helpButton.Attach(this, IDD_OBJECT_ACTIVE_PERIODS);
    m_balloon.Create(this);
    m_balloon.AddTool(GetDlgItem(IDC_PERIOD_DISABLED), "The object cannot be used when adding a new training");
    m_balloon.AddTool(GetDlgItem(IDC_PERIOD_SELECTABLE), "Training entries can be selected on this object");
    // The display format has a day and a month name but no year, matching dates that count only by
    // day and month.
    m_strDateFormat = KiroApp().GetSetup()->MakeDateFormat(VSetup::DateDay | VSetup::DateMonthName);
    for (UINT id : {IDC_PERIOD_FROM, IDC_PERIOD_TO})
        static_cast<CEdit*>(GetDlgItem(id))->LimitText(kMaxDateText);
    m_list.SetupColumns(kColumns, nullptr, 0, LIST_WIDTH_KEY);
    FillList();
    // EnableControls runs after UpdateButtons so that a ticked Disabled locks the buttons
    // UpdateButtons may have just enabled.
    UpdateButtons();
    EnableControls();
    return TRUE;
}

BOOL DlgPageAttributes::PreTranslateMessage(MSG* pMsg)
{
    // The balloon sees the page's messages through this relay before they are processed as usual.
    m_balloon.RelayEvent(pMsg);
    return CKiroPropertyPage::PreTranslateMessage(pMsg);
}

void DlgPageAttributes::FillList()
{
    m_list.DeleteAllItems();
    int count = 0;
    if (m_pAttribute) {
        for (POSITION pos = m_pAttribute->GetFirstPeriodPosition(); pos; ++count) {
            VAttributeDates* period = m_pAttribute->GetNextPeriod(pos);
            // Each item carries its period as lParam and asks for its text by callback, so
            // OnGetDispInfo formats the dates when they are drawn.
            m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, count, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)period);
        }
    }
    // When the refilled list no longer holds the selected period, the selection is dropped so the
    // buttons cannot act on it.
    if (m_pSelected && m_list.SelectItemByData(m_pSelected) < 0)
        m_pSelected = nullptr;
    CString text;
    // Gives "1 date" for one period, and "0 dates" or "3 dates" otherwise.
    text.Format("%d date%s", count, count == 1 ? "" : "s");
    m_count.SetText(text);
}

void DlgPageAttributes::UpdateButtons()
{
    BOOL selected = m_pSelected != nullptr;
    // Add is enabled only while the fields describe a new period, Update only while a selected
    // period is loaded for editing, and Delete whenever a period is selected. Clear shows only
    // while editing.
    GetDlgItem(IDC_PERIOD_ADD)->EnableWindow(m_bNewPeriod);
    GetDlgItem(IDC_PERIOD_UPDATE)->EnableWindow(selected && !m_bNewPeriod);
    GetDlgItem(IDC_PERIOD_DELETE)->EnableWindow(selected);
    GetDlgItem(IDC_PERIOD_CLEAR)->ShowWindow(selected && !m_bNewPeriod ? SW_SHOW : SW_HIDE);
}

void DlgPageAttributes::EnableControls()
{
    BOOL locked = IsDlgButtonChecked(IDC_PERIOD_DISABLED) == BST_CHECKED;
    // When unlocking, UpdateButtons then applies each button's own state to the controls the range
    // just enabled.
    EnableDlgItemRange(this, kPeriodControls, IDC_PERIOD_COUNT, IDC_PERIOD_DELETE, !locked);
    if (!locked)
        UpdateButtons();
}

void DlgPageAttributes::OnDisabled() { EnableControls(); }

void DlgPageAttributes::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    *result = 0;
    auto* period = reinterpret_cast<VAttributeDates*>(info->item.lParam);
    // Only text requests for items with a period are answered; sub-item 0 is the from date, and
    // any other is the to date.
    if (!(info->item.mask & LVIF_TEXT) || !period)
        return;
    const VDate& date = info->item.iSubItem == 0 ? period->GetFrom() : period->GetTo();
    // The formatted text passes through KeepDisplayText, because the temporary CString from Format
    // is gone once the handler returns.
    info->item.pszText = m_list.KeepDisplayText(date.Format(m_strDateFormat));
}

void DlgPageAttributes::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // Changes reported while the list is still selecting are skipped; only the settled state sets
    // m_pSelected.
    if (m_list.IsSelecting())
        return;
    m_pSelected = m_list.GetSelectedCount() > 0 ? static_cast<VAttributeDates*>(m_list.GetFocusedObject()) : nullptr;
    UpdateButtons();
}

void DlgPageAttributes::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (!m_pSelected)
        return;
    // Switches the page to update mode for the selected period, so Add turns off and Update and
    // Clear become available.
    m_bNewPeriod = FALSE;
    UpdateButtons();
    ShowDate(IDC_PERIOD_FROM, m_pSelected->GetFrom());
    ShowDate(IDC_PERIOD_TO, m_pSelected->GetTo());
    FocusItem(IDC_PERIOD_FROM);
}

void DlgPageAttributes::ShowDate(UINT id, const VDate& date) { SetDlgItemText(id, date.Format(m_strDateFormat)); }

void DlgPageAttributes::OnDateLeft(UINT id)
{
    CString text;
    GetDlgItemText(id, text);
    int year = 0, month = 0, day = 0;
    // A text that parses is rewritten in the page's format; one that does not parse stays as typed
    // and is reported by ReadDate on Add or Update.
    if (ParseDate(text, year, month, day, kDayAndMonth))
        ShowDate(id, VDate(day, month, year));
}

BOOL DlgPageAttributes::ReadDate(UINT id, VDate& date)
{
    CString text;
    GetDlgItemText(id, text);
    int year = 0, month = 0, day = 0;
    // At most kMaxDateText characters are parsed, the same limit the fields are given for typing.
    if (!ParseDate(text.Left(kMaxDateText), year, month, day, kDayAndMonth)) {
        KiroApp().MessageBox1(IDS_INVALID_DATE, "", MB_ICONWARNING);
        FocusItem(id);
        return FALSE;
    }
    date = VDate(day, month, year);
    return TRUE;
}

BOOL DlgPageAttributes::ReadDates(VDate& from, VDate& to)
{
    if (!ReadDate(IDC_PERIOD_FROM, from) || !ReadDate(IDC_PERIOD_TO, to))
        return FALSE;
    // A period cannot run over the turn of the year: a winter is two periods.
    if (DayOfYear(to) < DayOfYear(from)) {
        KiroApp().MessageBox1(IDS_DATE_MISMATCH, "", MB_ICONWARNING);
        FocusItem(IDC_PERIOD_FROM);
        return FALSE;
    }
    return TRUE;
}

void DlgPageAttributes::OnAdd()
{
    VDate from, to;
    if (!m_pAttribute || !ReadDates(from, to))
        return;
    m_pAttribute->AddPeriod(from, to);
    FillList();
    UpdateButtons();
    // The fields are cleared after a successful add, and m_bNewPeriod stays set, so the next
    // period can be typed straight away.
    SetDlgItemText(IDC_PERIOD_FROM, "");
    SetDlgItemText(IDC_PERIOD_TO, "");
    FocusItem(IDC_PERIOD_FROM);
}

void DlgPageAttributes::OnUpdate()
{
    VDate from, to;
    if (!m_pAttribute || !m_pSelected || !ReadDates(from, to))
        return;
    m_pSelected->SetFrom(from);
    m_pSelected->SetTo(to);
    // The selected period is changed in place and then passed to the attribute. FillList reselects
    // it, and the page returns to add mode without clearing the fields.
    m_pAttribute->UpdatePeriod(m_pSelected);
    FillList();
    m_bNewPeriod = TRUE;
    UpdateButtons();
    FocusItem(IDC_PERIOD_FROM);
}

void DlgPageAttributes::OnDelete()
{
    if (!m_pAttribute || !m_pSelected)
        return;
    // The page frees the period only when the attribute reports it removed. The pointer is cleared
    // in either case, so FillList has no selection to restore.
    if (m_pAttribute->RemovePeriod(m_pSelected))
        delete m_pSelected;
    m_pSelected = nullptr;
    FillList();
    m_bNewPeriod = TRUE;
    UpdateButtons();
}

void DlgPageAttributes::OnClearSelection()
{
    m_pSelected = nullptr;
    // Item -1 clears the selected state of every item in the list.
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    SetDlgItemText(IDC_PERIOD_FROM, "");
    SetDlgItemText(IDC_PERIOD_TO, "");
    m_bNewPeriod = TRUE;
    UpdateButtons();
    FocusItem(IDC_PERIOD_FROM);
}
