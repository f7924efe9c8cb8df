/*
 * Lists the caller's training entries, either all of them or only the selected ones, with their
 * date, times and the value they hold for one user-defined value. Fill builds the rows with each
 * VEntry pointer as item data, and OnGetDispInfo, CellText and CompareEntries read that pointer
 * back, so m_pEntries must outlive the dialog. Fill also works out whether every shown entry has
 * the same sport, and only then is group creation enabled. The sort column, its direction and the
 * column widths are loaded from m_pValues at start and saved again in OnDestroy. OnSelect only
 * records a request, while OnCreateGroup builds the group itself.
 */
#include "select/DlgWhereUsed.h"

#include <algorithm>

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "log/VEntry.h"
#include "log/VSelectList.h"
#include "log/VUserValue.h"
#include "select/DlgSelectGroup.h"

namespace where_used_detail {

// Key and item numbers under which the sort state and the column widths live in m_pValues.
constexpr WORD kWhereUsedKey = 4003;
enum : WORD { itemWhereAscending = 1, itemWhereColumn = 2 };
// Order must match kWhereColumns; the value column has no sort case, so sorting on it compares
// every row as equal.
enum Column : int { colWhereDate, colWhereExercise, colWhereTotal, colWhereValue };
const ListColumnInfo kWhereColumns[] = {
    {"Date", LVCFMT_LEFT, 110, "Training date & time"},
    {"Exe. time", LVCFMT_LEFT, 90, "Exercise time"},
    {"Total time", LVCFMT_LEFT, 90, "Training type"},
    {"Value", LVCFMT_RIGHT, 80, "Value in training"},
    {nullptr, 0, 0, nullptr},
};
// The sport images (bitmap 280 of the entry manager), 12 pixels wide on white.
constexpr UINT kSportImages = 280;
constexpr int kSportImageWidth = 12;
// Size of the per-sport counts; valid sports are 1 to 14, and index 0 is unused.
constexpr int kWhereSports = 15;

} // namespace where_used_detail

using namespace where_used_detail;

IMPLEMENT_DYNAMIC(DlgWhereUsed, CDialog)

BEGIN_MESSAGE_MAP(DlgWhereUsed, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_WHERE_USED_LIST, OnGetDispInfo)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_BN_CLICKED(IDC_WHERE_USED_SELECT, OnSelect)
    ON_BN_CLICKED(IDC_WHERE_USED_CREATE_GROUP, OnCreateGroup)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgWhereUsed::DlgWhereUsed(CWnd* parent) : CDialog(IDD_WHERE_USED, parent) {}

void DlgWhereUsed::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WHERE_USED_LIST, m_list);
    DDX_Control(pDX, IDC_WHERE_USED_STATUS, m_status);
}

BOOL DlgWhereUsed::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A title is appended to the template caption, for example "Where used: Weight".
    if (!m_strTitle.IsEmpty()) {
        CString caption;
        GetWindowText(caption);
        SetWindowText(caption + ": " + m_strTitle);
    }
    // Without a setup the clock is not set to 24 hours.
    m_clock.Set24Hour(m_pSetup && m_pSetup->IsOption(VSetup::Opt24HourClock));
    if (m_pValues) {
        // Defaults when nothing is stored: the date column, not ascending.
        m_sort.ascending = m_pValues->GetBool(kWhereUsedKey, itemWhereAscending, FALSE);
        m_sort.column = m_pValues->GetInt(kWhereUsedKey, itemWhereColumn, colWhereDate);
    }
    m_images.Create(kSportImages, kSportImageWidth, 1, RGB(255, 255, 255));
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    m_list.SetupColumns(kWhereColumns, m_pValues, kWhereUsedKey, LIST_WIDTH_KEY);
    m_status.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    // Fill runs after the sort state and images exist, because it sorts and sets row images.
    Fill();
    return TRUE;
}

// With m_bSelectedOnly off, every entry is shown.
BOOL DlgWhereUsed::IsShown(const VEntry& entry) const { return !m_bSelectedOnly || entry.IsSelected(); }

void DlgWhereUsed::Fill()
{
    m_list.DeleteAllItems();
    int perSport[kWhereSports] = {};
    int rows = 0;
    // Reset so that it ends as the highest id among the entries shown, which OnCreateGroup passes
    // to the new group.
    m_wHighestId = 0;
    for (POSITION pos = m_pEntries ? m_pEntries->GetHeadPosition() : nullptr; pos;) {
        auto* entry = static_cast<VEntry*>(m_pEntries->GetNext(pos));
        if (!IsShown(*entry))
            continue;
        const int sport = entry->GetSportType();
        // Entries with a sport outside 1 to 14 get no row and are not counted.
        if (sport < 1 || sport >= kWhereSports)
            continue;
        ++perSport[sport];
        m_wHighestId = std::max(m_wHighestId, entry->GetID());
        LVITEM item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        item.iItem = rows++;
        item.pszText = LPSTR_TEXTCALLBACK;
        // kWhereSports - kUserSports is 6, so sports 1 to 5 use their own image; sport 8 uses
        // m_aSportImages[2], which is 8 by default.
        item.iImage = sport < kWhereSports - kUserSports ? sport : m_aSportImages[sport - (kWhereSports - kUserSports)];
        item.lParam = reinterpret_cast<LPARAM>(entry);
        m_list.InsertItem(&item);
    }
    // Rows are sorted once all are inserted, with the loaded or default sort state.
    m_list.SortItems(CompareEntries, &m_sort);
    CString text;
    // The status reads, for example, "1 entry shown" or "3 entries shown".
    text.Format("%d entr%s shown", rows, rows == 1 ? "y" : "ies");
    m_status.SetText(text);
    int sports = 0;
    m_nSport = 0;
    // m_nSport ends as the last sport with entries and is cleared unless exactly one sport had
    // any: sports 2, 2 give 2; sports 2, 7 give 0; no rows give 0.
    for (int sport = 1; sport < kWhereSports; ++sport)
        if (perSport[sport]) {
            ++sports;
            m_nSport = sport;
        }
    if (sports != 1)
        m_nSport = 0;
    GetDlgItem(IDC_WHERE_USED_CREATE_GROUP)->EnableWindow(m_nSport != 0);
}

CString DlgWhereUsed::ValueText(const VEntry& entry) const
{
    if (!m_pValue)
        return CString();
    const auto& references = entry.GetUserValues();
    // Scanning from the end means the last reference carrying this value's id decides the text.
    for (INT_PTR i = references.GetSize() - 1; i >= 0; --i) {
        if (references[i].GetId() != m_pValue->GetID())
            continue;
        const double value = m_pValue->ToDouble(references[i].GetValue());
        CString text;
        switch (m_pValue->GetValueType()) {
        // Percentages are held as fractions, so 0.25 shows as "25 %".
        case VUserTypedValue::typePercent: text.Format("%.0f %%", value * 100); break;
        case VUserTypedValue::typeInteger: text.Format("%d", (int)value); break;
        case VUserTypedValue::typeFloat: text = FormatNumber((float)value, m_pValue->GetDecimals(), FALSE); break;
        // A boolean that is off shows an empty cell.
        case VUserTypedValue::typeBoolean: text = value != 0 ? "On" : ""; break;
        default: text = "*Err*"; break;
        }
        return text;
    }
    // An entry without this value gets an empty cell.
    return CString();
}

CString DlgWhereUsed::CellText(const VEntry& entry, int column) const
{
    switch (column) {
    case colWhereDate: return EntryDateText(entry, m_pSetup, m_clock);
    case colWhereExercise: return FormatTime(entry.GetExerciseTime(), TRUE, TRUE);
    case colWhereTotal: return FormatTime(entry.GetTotalTime(), TRUE, TRUE);
    case colWhereValue: return ValueText(entry);
    default: return CString();
    }
}

void DlgWhereUsed::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* entry = reinterpret_cast<const VEntry*>(info->item.lParam);
    if ((info->item.mask & LVIF_TEXT) && entry)
        info->item.pszText = m_list.KeepDisplayText(CellText(*entry, info->item.iSubItem));
}

int CALLBACK DlgWhereUsed::CompareEntries(LPARAM left, LPARAM right, LPARAM infoParam)
{
    const auto* info = reinterpret_cast<const ListSortInfo*>(infoParam);
    const auto* a = reinterpret_cast<const VEntry*>(left);
    const auto* b = reinterpret_cast<const VEntry*>(right);
    // Descending order hands -1 to ListOrder.
    const int direction = info->ascending ? 1 : -1;
    switch (info->column) {
    case colWhereDate: return ListOrder(*a, *b, direction);
    case colWhereExercise: return ListOrder(a->GetExerciseTime(), b->GetExerciseTime(), direction);
    case colWhereTotal: return ListOrder(a->GetTotalTime(), b->GetTotalTime(), direction);
    default: return 0;
    }
}

void DlgWhereUsed::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    // Only clicks with iButton 0 re-sort.
    if (click->iButton != 0)
        return;
    m_sort.Click(click->iItem);
    m_list.SortItems(CompareEntries, &m_sort);
}

// The caller changes the selection once the dialog is closed.
void DlgWhereUsed::OnSelect()
{
    // The request is recorded once and the button disabled; the selection itself changes after the
    // dialog closes.
    if (m_bSelectRequested)
        return;
    m_bSelectRequested = TRUE;
    GetDlgItem(IDC_WHERE_USED_SELECT)->EnableWindow(FALSE);
    KiroApp().MessageBoxCaptioned("The selection status has been updated", MB_OK);
}

void DlgWhereUsed::OnCreateGroup()
{
    // Needs a single sport among the shown entries and a group list to insert into.
    if (!m_nSport || !m_pGroups)
        return;
    DlgSelectGroup dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    // The new group is inserted before its members are set.
    auto* group = new VSelectGroup(m_wHighestId);
    group->SetSportType(m_nSport);
    group->SetName(dialog.m_strName);
    group->SetDescription(dialog.m_strNotes);
    m_pGroups->Insert(group);
    // Members are the entries IsShown passes.
    for (POSITION pos = m_pEntries->GetHeadPosition(); pos;) {
        const auto* entry = static_cast<const VEntry*>(m_pEntries->GetNext(pos));
        if (IsShown(*entry))
            group->SetMember(TRUE, entry->GetID());
    }
    m_bGroupCreated = TRUE;
    // Disabled so that only one group can be created per dialog.
    GetDlgItem(IDC_WHERE_USED_CREATE_GROUP)->EnableWindow(FALSE);
}

void DlgWhereUsed::OnDestroy()
{
    // Saved here so that the next OnInitDialog restores the same order and widths.
    if (m_pValues) {
        m_pValues->SetBool(kWhereUsedKey, itemWhereAscending, m_sort.ascending);
        m_pValues->SetInt(kWhereUsedKey, itemWhereColumn, m_sort.column);
        m_list.SaveColumnWidths(m_pValues, kWhereUsedKey, LIST_WIDTH_KEY);
    }
    CDialog::OnDestroy();
}
