/*
 * Sums the selected rides for each bike and shows the result either as a bar graph or as a table
 * of every bike. OnInitDialog copies the bike list into m_bikes, which m_summaries, m_counts and
 * m_included follow index for index. It then restores the value, sort and tab from the value store
 * and calls Update. Update sets what each tab shows, runs Fill, then either Draw or BuildTable;
 * every handler changes one setting and calls Update again, except header clicks, which only
 * re-sort. Table items carry pointers to XSumData rows owned by m_rows, and their text is supplied
 * on demand by OnGetDispInfo.
 */
#include "views/DlgViewSummaryByBike.h"

#include <vector>

#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VValueList.h"
#include "equipment/VBike.h"
#include "views/StatViewIds.h"
#include "views/ViewIds.h"

namespace view_bike_summary_detail {

// Items under kStoreKey in the value store; OnInitDialog reads the same four items that OnOK
// writes.
constexpr WORD kBikeItemValue = 1;
constexpr WORD kBikeItemSortAscending = 2;
constexpr WORD kBikeItemSortColumn = 3;
constexpr WORD kBikeItemTab = 4;
constexpr int kBikeLabelHeight = 20;
// Times are summed in seconds and graphed in hours, e.g. 5400 s is drawn as 1.5.
constexpr float kBikeSecondsPerHour = 3600;

// Subitem indexes in the same order as kBikeColumns; they also serve as sort column values, so a
// stored sort column outside colBike..colType is reset in OnInitDialog.
enum BikeColumn : int { colBike, colData, colPercent, colCreated, colType };

// The entry of nulls ends the column list.
const ListColumnInfo kBikeColumns[] = {
    {"Bike", LVCFMT_LEFT, 100, "The name of the bike"},
    {"Data", LVCFMT_RIGHT, 80, "Selected view data"},
    {"%", LVCFMT_RIGHT, 40, "Selected view data in % of total"},
    {"Created", LVCFMT_RIGHT, 80, "The creation date for the bike"},
    {"Type", LVCFMT_LEFT, 100, "Type of bike"},
    {nullptr, 0, 0, nullptr},
};

// Indexed by Tab: TabGraph (0) is "Graph" and TabTable (1) is "Table".
const char* const kBikeTabs[] = {"Graph", "Table"};

} // namespace view_bike_summary_detail

using namespace view_bike_summary_detail;

// The value buttons' ids must run from DISTANCE to TRAININGS in Value order, because the button id
// minus IDC_BIKE_SUMMARY_DISTANCE is taken as the value; header clicks are caught for any control
// and filtered in OnHeaderClick.
BEGIN_MESSAGE_MAP(DlgViewSummaryByBike, DlgViewGraph)
    ON_NOTIFY(TCN_SELCHANGE, IDC_BIKE_SUMMARY_TABS, OnTabChange)
    ON_BN_CLICKED(IDC_BIKE_SUMMARY_SELECT, OnSelect)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_BIKE_SUMMARY_DISTANCE, IDC_BIKE_SUMMARY_TRAININGS, OnValueButton)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_BIKE_SUMMARY_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_CLICK, IDC_BIKE_SUMMARY_LIST, OnTableClick)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
END_MESSAGE_MAP()

DlgViewSummaryByBike::DlgViewSummaryByBike(CWnd* parent) : DlgViewGraph(IDD_VIEW_SUMMARY_BY_BIKE, parent) {}

DlgViewSummaryByBike::~DlgViewSummaryByBike() = default;

void DlgViewSummaryByBike::DoDataExchange(CDataExchange* pDX)
{
    DlgViewGraph::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BIKE_SUMMARY_TABS, m_tabs);
    DDX_Control(pDX, IDC_BIKE_SUMMARY_LIST, m_table);
    DDX_Control(pDX, IDC_BIKE_SUMMARY_TOTAL, m_totalLabel);
}

BOOL DlgViewSummaryByBike::OnInitDialog()
{
    DlgViewGraph::OnInitDialog();
    m_totalLabel.SetFontBold(TRUE).SetFontSize(kBikeLabelHeight);
    m_table.SetupColumns(kBikeColumns, m_pValues, kStoreKey, LIST_WIDTH_KEY);
    // A null bike list leaves the view with no bikes; the snapshot is not refreshed while the
    // dialog is open.
    for (POSITION pos = m_pBikes ? m_pBikes->GetHeadPosition() : nullptr; pos;) {
        m_bikes.push_back(VBikeList::BikeAt(m_pBikes->GetNext(pos)));
        m_summaries.push_back(std::make_unique<VEntryBiking>());
    }
    // The per-bike vectors must match m_bikes in size before Fill indexes them.
    m_counts.assign(m_bikes.size(), 0);
    m_included.assign(m_bikes.size(), 0);
    if (m_pValues) {
        m_nValue = m_pValues->GetInt(kStoreKey, kBikeItemValue, ValueExercise);
        m_sort.ascending = m_pValues->GetBool(kStoreKey, kBikeItemSortAscending, TRUE) ? TRUE : FALSE;
        m_sort.column = m_pValues->GetInt(kStoreKey, kBikeItemSortColumn, colBike);
        m_nTab = m_pValues->GetInt(kStoreKey, kBikeItemTab, TabGraph);
    }
    // Stored values out of range fall back to defaults, e.g. a stored value of 9 becomes
    // ValueExercise.
    if (m_nValue < ValueDistance || m_nValue > ValueCount)
        m_nValue = ValueExercise;
    if (m_sort.column < colBike || m_sort.column > colType)
        m_sort.column = colBike;
    if (m_nTab != TabTable)
        m_nTab = TabGraph;
    // The radio id is the first id plus the value, e.g. ValueAltitude (4) checks the fifth button.
    CheckRadioButton(IDC_BIKE_SUMMARY_DISTANCE, IDC_BIKE_SUMMARY_TRAININGS, IDC_BIKE_SUMMARY_DISTANCE + (UINT)m_nValue);
    // Each tab's lParam holds its own Tab value.
    for (int tab = TabGraph; tab <= TabTable; ++tab)
        m_tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, tab, kBikeTabs[tab], 0, tab);
    m_tabs.SetCurSel(m_nTab);
    // One bar per bike.
    m_graph.SetGraphType(CHART_BARS);
    m_graph.SetSeriesCount(1);
    Update();
    return TRUE;
}

// Settings and column widths are written to the store here; no other method in this file writes
// them.
void DlgViewSummaryByBike::OnOK()
{
    if (m_pValues) {
        m_pValues->SetInt(kStoreKey, kBikeItemValue, m_nValue);
        m_pValues->SetBool(kStoreKey, kBikeItemSortAscending, m_sort.ascending);
        m_pValues->SetInt(kStoreKey, kBikeItemSortColumn, m_sort.column);
        m_pValues->SetInt(kStoreKey, kBikeItemTab, m_nTab);
        m_table.SaveColumnWidths(m_pValues, kStoreKey, LIST_WIDTH_KEY);
    }
    EndDialog(IDOK);
}

// ---- handlers

void DlgViewSummaryByBike::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // Any selection other than the table tab counts as the graph tab.
    m_nTab = m_tabs.GetCurSel() == TabTable ? TabTable : TabGraph;
    Update();
}

void DlgViewSummaryByBike::OnSelect()
{
    // Runs the opener's entry selector with biking as a locked sport; when no selector is set, or
    // it ends in anything but OK, the view stays as it is.
    if (!m_pfnSelectEntries || m_pfnSelectEntries(m_pDocument, VEntry::SportBiking, TRUE) != IDOK)
        return;
    // Tells the opener that the cycling selection was changed from here.
    if (m_pRestoreFlag)
        *m_pRestoreFlag = TRUE;
    Update();
}

void DlgViewSummaryByBike::OnValueButton(UINT id)
{
    // The id offset is the Value enumerator, e.g. the third button gives ValueExercise (2).
    m_nValue = (int)(id - IDC_BIKE_SUMMARY_DISTANCE);
    Update();
}

void DlgViewSummaryByBike::OnTableClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Shown at the next update.
    const int row = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
    // A click below the last row gives iItem -1, which clears the selected bike to 0.
    const auto* data = row >= 0 ? reinterpret_cast<const XSumData*>(m_table.GetItemData(row)) : nullptr;
    m_wSelectedBike = data ? data->bike->GetID() : 0;
}

void DlgViewSummaryByBike::OnHeaderClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* click = reinterpret_cast<NMHEADER*>(pNMHDR);
    // Only left-button clicks on this table's own header re-sort; the message map passes header
    // clicks from any control.
    if (click->hdr.hwndFrom != m_table.GetHeaderWnd() || click->iButton != 0)
        return;
    // The rows already built are re-sorted in place, without refilling.
    m_sort.Click(click->iItem);
    SortTable();
}

// ---- filling

int DlgViewSummaryByBike::Fill()
{
    // Each summary is reset and re-tagged with its bike before summing, so a refill never adds to
    // the sums of an earlier one.
    for (size_t i = 0; i < m_bikes.size(); ++i) {
        VEntryBiking& summary = *m_summaries[i];
        summary.Clear();
        summary.SetID(m_bikes[i]->GetID());
        summary.SetSelected(m_bikes[i]->GetID() == m_wSelectedBike ? 1 : 0);
        m_counts[i] = 0;
        // Reset to 1 here; Draw sets the real value from each bike's sum.
        m_included[i] = 1;
    }
    int count = 0;
    // A null entry list adds nothing, so the count is 0 and the graph is blanked.
    for (POSITION pos = m_pEntries ? m_pEntries->GetHeadPosition() : nullptr; pos;) {
        const auto* ride = static_cast<const VEntryBiking*>(VEntryList::EntryAt(m_pEntries->GetNext(pos)));
        if (!ride->IsSelected())
            continue;
        // A ride whose bike id matches none of the bikes is not counted at all.
        for (size_t i = 0; i < m_bikes.size(); ++i) {
            if (m_bikes[i]->GetID() != ride->GetBikeID())
                continue;
            *m_summaries[i] += *ride;
            ++m_counts[i];
            ++count;
            break;
        }
    }
    // This total feeds Update, where 0 blanks the graph.
    return count;
}

float DlgViewSummaryByBike::SummaryValue(size_t bike) const
{
    const VEntryBiking& summary = *m_summaries[bike];
    // The user's unit counts as metric when no setup is set or the unit setting is 1.
    const auto metric = [this](int kind) { return !m_pSetup || m_pSetup->GetUnit(kind) == 1; };
    switch (m_nValue) {
    case ValueDistance: return summary.GetDistance(metric(VSetup::UnitDistance));
    case ValueOdo: return summary.GetOdoTotal(metric(VSetup::UnitDistance));
    case ValueExercise: return summary.GetExerciseTime();
    case ValueTotalTime: return summary.GetTotalTime();
    case ValueAltitude: return summary.GetAltitude(metric(VSetup::UnitHeight));
    case ValueCalories: return summary.GetCalories(metric(VSetup::UnitCalories));
    // The count of rides Fill added for this bike.
    case ValueCount: return (float)m_counts[bike];
    default: return 0;
    }
}

void DlgViewSummaryByBike::Update()
{
    const BOOL graph = m_nTab == TabGraph;
    m_table.ShowWindow(graph ? SW_HIDE : SW_SHOW);
    m_totalLabel.ShowWindow(graph ? SW_HIDE : SW_SHOW);
    m_graph.ShowWindow(graph ? SW_SHOW : SW_HIDE);
    // Copying, printing and saving are disabled on the table tab, where the graph is hidden.
    for (UINT id : {(UINT)IDC_COPY_GRAPH, (UINT)IDC_PRINT_GRAPH, (UINT)IDC_SAVE_GRAPH})
        GetDlgItem(id)->EnableWindow(graph);
    // The graph's old values, legends and colours are cleared only when it will be redrawn.
    if (graph) {
        m_graph.SetClearData(CHART_CLEAR_VALUES);
        m_graph.SetClearData(CHART_CLEAR_LEGENDS);
        m_graph.SetClearData(CHART_CLEAR_COLOURS);
    }
    // Fill runs on both tabs, so the table also follows a new selection or value.
    const int added = Fill();
    if (graph && added == 0)
        m_graph.SetAction(CHART_BLANK);
    else if (graph)
        Draw();
    else
        BuildTable();
}

void DlgViewSummaryByBike::Draw()
{
    m_graph.SetAction(CHART_HOLD);
    // Both loops below set point 1 once and then give no point index, so each legend and value
    // lands on the next point in turn.
    m_graph.SetAutoAdvance(1);
    std::vector<size_t> drawn;
    // A bike is drawn only with rides and a value above 0, e.g. a bike with rides but no altitude
    // is left out of an altitude graph.
    for (size_t i = 0; i < m_bikes.size(); ++i) {
        m_included[i] = SummaryValue(i) > 0 ? 1 : 0;
        if (m_counts[i] > 0 && m_included[i])
            drawn.push_back(i);
    }
    m_graph.SetPointCount((short)drawn.size());
    m_graph.SetCurrentPoint(1);
    for (size_t i : drawn)
        m_graph.SetPointLegend(m_bikes[i]->GetName());
    m_graph.SetCurrentPoint(1);
    for (size_t n = 0; n < drawn.size(); ++n) {
        const float value = SummaryValue(drawn[n]);
        m_graph.SetDataValue(IsTimeValue() ? value / kBikeSecondsPerHour : value);
        // The mark uses the bar's 1-based position among the drawn bikes, not the bike's index in
        // m_bikes.
        if (m_bikes[drawn[n]]->GetID() == m_wSelectedBike)
            m_graph.SetPointMark((short)(n + 1), 1);
    }
    m_graph.SetAction(CHART_DRAW);
}

// ---- the table

CString DlgViewSummaryByBike::FormatValue(float value) const
{
    // Times take no unit, and neither does the ride count, since only four values map to a unit
    // kind.
    if (IsTimeValue())
        return FormatTime(value, TRUE, TRUE);
    CString text = FormatNumber(value, -2, FALSE);
    int unit = -1;
    switch (m_nValue) {
    case ValueDistance:
    case ValueOdo: unit = VSetup::UnitDistance; break;
    case ValueAltitude: unit = VSetup::UnitHeight; break;
    case ValueCalories: unit = VSetup::UnitCalories; break;
    default: break;
    }
    if (unit >= 0)
        text += CString(" ") + (m_pSetup ? m_pSetup->GetUnitName(unit) : VSetup::GetUnitNameFor(unit, TRUE));
    return text;
}

void DlgViewSummaryByBike::BuildTable()
{
    // List items are deleted before m_rows is cleared, because each item points at a row that
    // clearing frees.
    m_table.DeleteAllItems();
    m_rows.clear();
    // The total covers every bike, including those without rides, which the table still lists with
    // 0.
    float total = 0;
    for (size_t i = 0; i < m_bikes.size(); ++i)
        total += SummaryValue(i);
    for (size_t i = 0; i < m_bikes.size(); ++i) {
        auto row = std::make_unique<XSumData>();
        row->bike = m_bikes[i];
        row->value = SummaryValue(i);
        // E.g. 30 of a total of 120 gives 25; a total of 0 gives 0 for every row instead of
        // dividing by zero.
        row->percent = total > 0 ? row->value * 100 / total : 0;
        // The text is asked for later through OnGetDispInfo; the item data stays valid until the
        // next BuildTable clears m_rows.
        m_table.InsertItem(LVIF_TEXT | LVIF_PARAM, (int)i, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)row.get());
        m_rows.push_back(std::move(row));
    }
    // Sorting comes before the selection, so the selected row is found in its sorted place.
    SortTable();
    for (const auto& row : m_rows)
        if (row->bike->GetID() == m_wSelectedBike)
            m_table.SelectItemByData(row.get());
    m_totalLabel.SetText("Total: " + FormatValue(total));
}

int DlgViewSummaryByBike::TypeRank(int bikeType)
{
    // The type names are read anew on each call, up to the first index that yields no item.
    VStringTbl types(IDS_TBL_BIKE_TYPES);
    std::vector<CString> names;
    for (int n = 0; types.GetItem(n); ++n)
        names.emplace_back(types.GetItem(n));
    // Type 0 ranks just after all named types and unknown types one later, e.g. with five names,
    // type 0 gives 5 and type 7 gives 6.
    if (bikeType <= 0 || bikeType >= (int)names.size())
        return (int)names.size() + (bikeType == 0 ? 0 : 1);
    int rank = 0;
    // The rank is how many named types sort before this one, e.g. with names undefined, Road, City
    // and Mountain, Road ranks 2; equal names share a rank.
    for (size_t n = 1; n < names.size(); ++n)
        rank += names[n].Compare(names[(size_t)bikeType]) < 0 ? 1 : 0;
    return rank;
}

int CALLBACK DlgViewSummaryByBike::CompareRows(LPARAM a, LPARAM b, LPARAM info)
{
    // a and b are the items' data pointers into m_rows; info is the &m_sort that SortTable passes.
    const auto& first = *reinterpret_cast<const XSumData*>(a);
    const auto& second = *reinterpret_cast<const XSumData*>(b);
    const auto& sort = *reinterpret_cast<const ListSortInfo*>(info);
    const int direction = sort.ascending ? 1 : -1;
    switch (sort.column) {
    case colData: return ListOrder(first.value, second.value, direction);
    case colPercent: return ListOrder(first.percent, second.percent, direction);
    case colCreated:
        return ListOrder(first.bike->GetCreated().GetJulianDay(), second.bike->GetCreated().GetJulianDay(), direction);
    case colType:
        return ListOrder(TypeRank(first.bike->GetBikeType()), TypeRank(second.bike->GetBikeType()), direction);
    // colBike and any other column sort by bike name.
    default: return direction * first.bike->GetName().Compare(second.bike->GetName());
    }
}

void DlgViewSummaryByBike::SortTable() { m_table.SortItems(CompareRows, &m_sort); }

void DlgViewSummaryByBike::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    // Only text requests are answered; other parts of the item are left alone.
    if (!(info->item.mask & LVIF_TEXT))
        return;
    const auto& row = *reinterpret_cast<const XSumData*>(info->item.lParam);
    CString text;
    switch (info->item.iSubItem) {
    case colBike: text = row.bike->GetName(); break;
    case colData: text = FormatValue(row.value); break;
    case colPercent: text = FormatNumber(row.percent, -1, FALSE); break;
    case colCreated:
        // Without a setup, dates are shown day.month.year.
        text = row.bike->GetCreated().Format(m_pSetup ? (LPCTSTR)m_pSetup->GetDateFormatString() : "%D.%M.%Y");
        break;
    case colType: text = VStringTbl::ItemText(IDS_TBL_BIKE_TYPES, row.bike->GetBikeType(), ""); break;
    default: break;
    }
    // The list reads pszText after this handler returns, so the text is kept by the control rather
    // than by the local CString.
    info->item.pszText = m_table.KeepDisplayText(text);
}
