/*
 * Shows one year of the current sport week by week. Fill walks the year's entries, adds each
 * counted one to its week in m_weeks and to m_total, and keeps m_nYear within the sport's years.
 * Draw then plots one value per week and calls FillList. The list rows hold only a week index, so
 * OnGetDispInfo formats every cell from m_weeks or, for the last row, from m_total. The value code
 * and the gallery are stored per sport under kStoreKey.
 */
#include "views/DlgViewWeekly.h"


#include "document/VEntryView.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "views/EntryViewIds.h"
#include "views/ViewIds.h"

namespace view_weekly_detail {

// Per-sport items: the value code and the gallery.
constexpr WORD kWeeklyItemValue = 100;
// Item numbers add the sport number: sport 3 keeps its value code in item 103 and its gallery in
// item 123.
constexpr WORD kWeeklyItemGallery = 120;
constexpr short kWeeklyBarColour = 12;
constexpr short kWeeklyLabelStep = 4;
constexpr short kWeeklyAxisTitleSize = 120;
constexpr float kWeeklySecondsPerHour = 3600;
// The item data of the list's total row.
constexpr int kWeeklyTotalRow = -1;

// The order must match kWeeklyColumns, because CellText picks a cell by the column's index.
enum WeeklyColumn : int {
    colWeek,
    colDistance,
    colOdo,
    colExercise,
    colTotal,
    colAltitude,
    colCalories,
    colCount,
};

// The row of null entries ends the table.
const ListColumnInfo kWeeklyColumns[] = {
    {"Week", LVCFMT_LEFT, 50, "The week number"},
    {"Dst", LVCFMT_RIGHT, 60, "Weekly distance"},
    {"ODO", LVCFMT_RIGHT, 60, "Weekly ODO-distance (biking only)"},
    {"Exercise", LVCFMT_RIGHT, 90, "Weekly exercise time"},
    {"Total", LVCFMT_RIGHT, 85, "Weekly total time"},
    {"Altitude", LVCFMT_RIGHT, 85, "Weekly gained altitude"},
    {"Calories", LVCFMT_RIGHT, 85, "Weekly consumed calories"},
    {"Count", LVCFMT_RIGHT, 60, "Number of training entries"},
    {nullptr, 0, 0, nullptr},
};

} // namespace view_weekly_detail

using namespace view_weekly_detail;

BEGIN_MESSAGE_MAP(DlgViewWeekly, DlgViewEntries)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_GALLERY_LINES, IDC_GALLERY_3D_BARS, OnGallery)
    ON_BN_CLICKED(IDC_WEEKLY_GOTO_YEAR, OnGotoYear)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_WEEKLY_LIST, OnGetDispInfo)
END_MESSAGE_MAP()

DlgViewWeekly::DlgViewWeekly(CWnd* parent) : DlgViewEntries(IDD_VIEW_WEEKLY, parent) {}

int DlgViewWeekly::GetViewKind() const { return VEntryViewData::ViewWeekly; }

UINT DlgViewWeekly::GetViewStylesButton() const { return IDC_WEEKLY_VIEW_STYLES; }

void DlgViewWeekly::DoDataExchange(CDataExchange* pDX)
{
    DlgViewEntries::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WEEKLY_LIST, m_list);
}

BOOL DlgViewWeekly::OnInitDialog()
{
    DlgViewEntries::OnInitDialog();
    // Doubles the width of the style combo's drop-down; this is skipped when the dialog has no
    // such control.
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_VIEW_STYLE_COMBO)))
        combo->SetDroppedWidth((UINT)combo->GetDroppedWidth() * 2);
    return TRUE;
}

void DlgViewWeekly::SetUpViewChart()
{
    // The control scales the Y axis to the weeks' values.
    SetUpChart();
    m_graph.SetChartSetting(91, 0);
    m_graph.SetLabelStep(kWeeklyLabelStep);
    m_graph.SetTextStyleIndex(2);
    m_graph.SetTextStyleSize(kWeeklyAxisTitleSize);
}

void DlgViewWeekly::SetUpViewControls()
{
    // The widths are not kept.
    m_list.SetupColumns(kWeeklyColumns, nullptr, kStoreKey, LIST_WIDTH_KEY);
}

// ---- per-sport items and styles

void DlgViewWeekly::LoadSportSettings(int sport)
{
    // The fallbacks are the values in force, so a sport with nothing stored takes over the
    // previous sport's value code and gallery.
    SetValueCode(StoredValueCode(Values().GetInt(kStoreKey, (WORD)(kWeeklyItemValue + sport), GetValueCode())));
    m_nGallery = ValidGallery(Values().GetInt(kStoreKey, (WORD)(kWeeklyItemGallery + sport), m_nGallery));
    CheckGalleryButton(m_nGallery);
}

void DlgViewWeekly::SaveSportSettings(int sport)
{
    Values().SetInt(kStoreKey, (WORD)(kWeeklyItemValue + sport), GetValueCode());
    Values().SetInt(kStoreKey, (WORD)(kWeeklyItemGallery + sport), m_nGallery);
}

void DlgViewWeekly::ApplyStyleSettings(const VEntryViewData& style)
{
    // Only a gallery style changes the gallery; any other style keeps the current one and just
    // checks its button again.
    if (const auto* gallery = dynamic_cast<const VEntryViewGallery*>(&style))
        m_nGallery = ValidGallery(gallery->GetGallery());
    CheckGalleryButton(m_nGallery);
}

void DlgViewWeekly::OnGallery(UINT id)
{
    // The gallery buttons have consecutive ids, so the offset from IDC_GALLERY_LINES is the
    // gallery number: the second button gives 1.
    m_nGallery = ValidGallery((int)(id - IDC_GALLERY_LINES));
    Update();
}

// ---- the year

void DlgViewWeekly::GetYearBounds(int& first, int& last) const
{
    first = last = 0;
    const VEntryList* list = CurrentList();
    if (!list || list->IsEmpty())
        return;
    // Takes the head's year as the first and the tail's year as the last, so the list must run in
    // date order.
    first = VEntryList::EntryAt(list->GetHead())->GetDateTime().GetYear();
    last = VEntryList::EntryAt(list->GetTail())->GetDateTime().GetYear();
}

void DlgViewWeekly::OnGotoYear()
{
    int first = 0;
    int last = 0;
    GetYearBounds(first, last);
    if (AskYear(first, last, m_nYear))
        Update();
}

// ---- filling and drawing

int DlgViewWeekly::Fill()
{
    // Every update follows the current sport: its years bound the shown year.
    int first = 0;
    int last = 0;
    GetYearBounds(first, last);
    // m_nYear starts at -1, so the first fill shows the last year with entries, as does any fill
    // whose year lies outside the current sport's years.
    if (m_nYear < first || m_nYear > last)
        m_nYear = last;
    // When all entries fall in one year there is no other year to go to.
    GetDlgItem(IDC_WEEKLY_GOTO_YEAR)->EnableWindow(first != last);

    m_list.DeleteAllItems();
    // m_weeks is rebuilt for the shown year on every fill; without a setup, the week start is 1.
    m_weeks.StartWeeks(m_nYear, m_pSetup ? m_pSetup->GetWeekStartAt() : 1, kWeeks, GetSport());
    m_total.Clear();
    m_total.SetSportType(GetSport());
    const VEntryList* list = CurrentList();
    if (!list)
        return 0;
    // Only the counted entries of the shown year: the first week may begin in December and the
    // last one reach into January.
    const VSelectGroup* group = FindGroup();
    int count = 0;
    VPeriodTotals::ForEachOfYear(*list, m_nYear, [&](VEntry& entry) {
        const int week = m_weeks.Find(entry.GetDateTime());
        // Entries outside the built weeks, or not counted under the current selection group, are
        // skipped, so count holds only the entries that were added.
        if (week < 0 || week >= kWeeks || !IsCounted(entry, group))
            return;
        m_weeks.GetAt(week).Add(entry);
        m_total.Add(entry);
        ++count;
    });
    return count;
}

int DlgViewWeekly::GetWeekRows() const
{
    int rows = 0;
    // Stops at the first week that starts after the shown year; weeks that start in the previous
    // December still count as rows.
    while (rows < m_weeks.GetCount() && m_weeks.GetStart(rows).GetYear() <= m_nYear)
        ++rows;
    return rows;
}

int DlgViewWeekly::RowCount(const VEntrySummary& row) const { return row.GetSportCount(GetSport()); }

float DlgViewWeekly::RowValue(const VEntrySummary& row) const
{
    // Trainings draws the number of the sport's entries in the week instead of an entry value. A
    // time of 5400 seconds is drawn as 1.5 hours.
    if (GetValueCode() == VEntryViewData::ValueTrainings)
        return (float)RowCount(row);
    const float value = EntryValue(row);
    return IsTimeValue() ? value / kWeeklySecondsPerHour : value;
}

void DlgViewWeekly::Draw()
{
    const int rows = GetWeekRows();
    // The last point is the first week of the next year, which never holds a counted entry.
    const short points = (short)(rows + 1);
    // Holds the chart while the points, colours, labels and values are set, then draws once with
    // CHART_DRAW.
    m_graph.SetSeriesCount(1);
    m_graph.SetPointCount(points);
    m_graph.SetAction(CHART_HOLD);
    m_graph.SetGraphType(GalleryGraphType(m_nGallery));
    CString title;
    title.Format("%4d - %s", m_nYear, (LPCTSTR)GetValueTitle());
    m_graph.SetBottomTitle(title);
    // Each of the three loops starts again at point 1 and sets one item per point without naming
    // the point, so it depends on the control moving to the next point after each set.
    m_graph.SetCurrentPoint(1);
    for (int point = 1; point <= points; ++point)
        m_graph.SetColourValue(kWeeklyBarColour);
    m_graph.SetCurrentPoint(1);
    for (int row = 0; row < points; ++row) {
        CString label;
        // The labels are the week numbers of each week's start date, not the row indexes.
        label.Format("%2d", GetWeekNumber(m_weeks.GetStart(row)));
        m_graph.SetPointLabel(label);
    }
    m_graph.SetCurrentPoint(1);
    for (int row = 0; row < points; ++row)
        m_graph.SetDataValue(RowValue(m_weeks.GetAt(row)));
    m_graph.SetAction(CHART_DRAW);
    // The list is refilled after every draw, so it lists the same weeks that were just drawn.
    FillList();
}

// ---- the list

void DlgViewWeekly::FillList()
{
    m_list.DeleteAllItems();
    const int rows = GetWeekRows();
    // No text is stored: each row keeps its week index as item data, and the control asks for
    // every cell through LVN_GETDISPINFO.
    for (int row = 0; row < rows; ++row)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, row, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)row);
    // The total row comes last and is marked by kWeeklyTotalRow instead of a week index.
    m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, rows, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)kWeeklyTotalRow);
}

CString DlgViewWeekly::CellText(const VEntrySummary& row, int week, int column) const
{
    // A unit counts as metric when there is no setup or when its unit setting is 1. The flag is
    // passed to the getters for distance, altitude and calories.
    const auto metric = [this](int kind) { return !m_pSetup || m_pSetup->GetUnit(kind) == 1; };
    CString text;
    switch (column) {
    case colWeek:
        if (week == kWeeklyTotalRow)
            return "Total";
        text.Format("%2d", GetWeekNumber(m_weeks.GetStart(week)));
        return text;
    case colDistance: return FormatNumber(row.GetDistance(metric(VSetup::UnitDistance)), -1, FALSE);
    case colOdo: return FormatNumber(row.GetOdoDistance(metric(VSetup::UnitDistance)), -1, FALSE);
    case colExercise: return FormatTime(row.GetExerciseTime(), TRUE, TRUE);
    case colTotal: return FormatTime(row.GetTotalTime(), TRUE, TRUE);
    case colAltitude: return FormatNumber(row.GetAltitude(metric(VSetup::UnitHeight)), -1, FALSE);
    case colCalories: return FormatNumber(row.GetCalories(metric(VSetup::UnitCalories)), -1, FALSE);
    // The count is the number of the current sport's entries in the row, the same number that the
    // Trainings value draws.
    case colCount: text.Format("%3d", RowCount(row)); return text;
    default: return text;
    }
}

void DlgViewWeekly::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    // Only text requests are answered; the control handles any other display info.
    if (!(info->item.mask & LVIF_TEXT))
        return;
    const int week = (int)info->item.lParam;
    // lParam is the week index that FillList set, or kWeeklyTotalRow for the total row.
    const VEntrySummary& row = week == kWeeklyTotalRow ? m_total : m_weeks.GetAt(week);
    // pszText must stay valid after the handler returns, so the CString goes through
    // KeepDisplayText instead of handing out a temporary's buffer.
    info->item.pszText = m_list.KeepDisplayText(CellText(row, week, info->item.iSubItem));
}
