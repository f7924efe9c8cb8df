/*
 * Charts the weekly time that the heart rate of the selected entries spent above, within and under
 * the target zones, for the tab's sport and one year. Fill sets up week buckets for the year and
 * adds each qualifying entry to its week's summary. Update counts the weeks that start no later
 * than that year and calls Draw, which feeds three series in minutes or in percent. Percent,
 * trend, curve order and year are stored per sport: SaveSport runs before a tab switch and on OK,
 * and LoadSport and CorrectYear run after a switch. EnableControls matches the year buttons and
 * order controls to the state.
 */
#include "views/DlgViewHrmData.h"

#include <algorithm>

#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "gui/afxdlg.h"
#include "log/VEntryList.h"
#include "views/StatViewIds.h"
#include "views/ViewSports.h"

namespace view_hrm_data_detail {

constexpr WORD kZoneItemSport = 1;
// Each per-sport item is its base plus the sport number, so sport 2's year is item 402.
constexpr WORD kZoneItemPercent = 100;   // + sport
constexpr WORD kZoneItemTrend = 200;     // + sport
constexpr WORD kZoneItemOrder = 300;     // + sport
constexpr WORD kZoneItemYear = 400;      // + sport
constexpr int kZoneDefaultOrder = 3;
constexpr float kZoneSecondsPerMinute = 60;
constexpr int kZoneShowTrend = 16;

// Above, in and under the zones: colour and legend of each line.
struct ZoneLine {
    short colour;
    const char* legend;
};
// The order matters: Draw takes series 1 as time above, 2 as time within and 3 as time under the
// zones.
constexpr ZoneLine kZoneLines[] = {{12, "Above"}, {14, "In"}, {9, "Under"}};

} // namespace view_hrm_data_detail

using namespace view_hrm_data_detail;

BEGIN_MESSAGE_MAP(DlgViewHrmData, DlgViewGraph)
    ON_NOTIFY(TCN_SELCHANGE, IDC_ZONE_DATA_TABS, OnTabChange)
    ON_BN_CLICKED(IDC_ZONE_DATA_SELECT, OnSelect)
    ON_BN_CLICKED(IDC_ZONE_DATA_PREV_YEAR, OnPrevYear)
    ON_BN_CLICKED(IDC_ZONE_DATA_NEXT_YEAR, OnNextYear)
    ON_BN_CLICKED(IDC_ZONE_DATA_GOTO_YEAR, OnGotoYear)
    ON_BN_CLICKED(IDC_ZONE_DATA_PERCENT, OnPercent)
    ON_BN_CLICKED(IDC_ZONE_DATA_TREND, OnTrend)
    ON_EN_CHANGE(IDC_ZONE_DATA_ORDER, OnOrderChange)
END_MESSAGE_MAP()

DlgViewHrmData::DlgViewHrmData(CWnd* parent) : DlgViewGraph(IDD_VIEW_ZONE_DATA, parent) {}

void DlgViewHrmData::DoDataExchange(CDataExchange* pDX)
{
    DlgViewGraph::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZONE_DATA_TABS, m_tabs);
    DDX_Control(pDX, IDC_ZONE_DATA_ORDER, m_order);
}

BOOL DlgViewHrmData::OnInitDialog()
{
    DlgViewGraph::OnInitDialog();
    m_help.Attach(this, IDD_VIEW_ZONE_DATA);
    // The stored sport is only a preference; FillTabs decides the sport actually shown.
    m_nSport = m_pValues ? m_pValues->GetWord(kStoreKey, kZoneItemSport, 1) : 1;
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_ZONE_DATA_ORDER_SPIN))->SetRange32(1, 9);
    m_order.SetRange(1, 9, TRUE);
    // Only the sports with recorded zone time, hidden ones and free slots left out as in the
    // entry views.
    std::vector<std::pair<int, CString>> tabs;
    for (const XViewSport& shown : ViewSportsShown(m_pEntryLists, m_pEntryOptions)) {
        const VEntryList* list = m_pEntryLists ? m_pEntryLists[shown.sport] : nullptr;
        // A missing list, or one without HRM data, gives no tab.
        if (list && list->HasHrmData())
            tabs.emplace_back(shown.sport, shown.name);
    }
    // Without a tab, sport 1 stays and shows the blank state.
    m_nSport = FillTabs(m_tabs, tabs, tabs.empty() ? 1 : m_nSport);
    LoadSport();
    // CorrectYear needs the loaded year and EnableControls needs the bounds CorrectYear sets, so
    // the same order is kept in OnTabChange.
    CorrectYear();
    EnableControls();
    m_graph.SetGraphType(CHART_LINES);
    m_graph.SetGraphStyle(4);
    m_graph.SetChartSetting(155, 1);
    Update();
    // Set last, so order-edit notifications during set-up and LoadSport draw nothing.
    m_bInitialised = TRUE;
    return TRUE;
}

void DlgViewHrmData::OnOK()
{
    if (m_pValues)
        m_pValues->SetWord(kStoreKey, kZoneItemSport, (WORD)m_nSport);
    SaveSport();
    EndDialog(IDOK);
}

// ---- the sport and the year

const VEntryList* DlgViewHrmData::SportList() const
{
    return m_pEntryLists && m_nSport >= 1 && m_nSport <= kSports ? m_pEntryLists[m_nSport] : nullptr;
}

void DlgViewHrmData::LoadSport()
{
    // Without a value store the current settings, year included, carry over unchanged to a newly
    // chosen sport.
    if (!m_pValues)
        return;
    m_bPercent = m_pValues->GetBool(kStoreKey, (WORD)(kZoneItemPercent + m_nSport), FALSE) ? TRUE : FALSE;
    m_bTrend = m_pValues->GetBool(kStoreKey, (WORD)(kZoneItemTrend + m_nSport), FALSE) ? TRUE : FALSE;
    CheckDlgButton(IDC_ZONE_DATA_PERCENT, m_bPercent ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ZONE_DATA_TREND, m_bTrend ? BST_CHECKED : BST_UNCHECKED);
    // OnOrderChange ignores the edit while it is set from the store.
    const BOOL initialised = m_bInitialised;
    m_bInitialised = FALSE;
    m_order.SetValue(std::clamp((int)m_pValues->GetLong(kStoreKey, (WORD)(kZoneItemOrder + m_nSport), kZoneDefaultOrder), 1, 9));
    m_bInitialised = initialised;
    m_graph.SetChartSetting(15, std::max(m_order.GetValue(), 1));
    // The current year is the default, so a sport with no stored year keeps the one just shown;
    // CorrectYear then moves it into the sport's range.
    m_nYear = m_pValues->GetInt(kStoreKey, (WORD)(kZoneItemYear + m_nSport), m_nYear);
}

void DlgViewHrmData::SaveSport()
{
    if (!m_pValues)
        return;
    m_pValues->SetBool(kStoreKey, (WORD)(kZoneItemPercent + m_nSport), m_bPercent);
    m_pValues->SetBool(kStoreKey, (WORD)(kZoneItemTrend + m_nSport), m_bTrend);
    // The order is stored as at least 1, even if the edit holds less.
    m_pValues->SetLong(kStoreKey, (WORD)(kZoneItemOrder + m_nSport), std::max(m_order.GetValue(), 1));
    m_pValues->SetInt(kStoreKey, (WORD)(kZoneItemYear + m_nSport), m_nYear);
}

void DlgViewHrmData::CorrectYear()
{
    const VEntryList* list = SportList();
    m_nFirstYear = m_nLastYear = 0;
    if (list && !list->IsEmpty()) {
        // The head's and the tail's years are taken as the bounds of the sport's entries.
        m_nFirstYear = VEntryList::EntryAt(list->GetHead())->GetDateTime().GetYear();
        m_nLastYear = VEntryList::EntryAt(list->GetTail())->GetDateTime().GetYear();
    }
    // Example: with entries from 2003 to 2006, a stored 2001 becomes 2006; an empty or missing
    // list gives bounds of 0 and year 0.
    if (m_nYear < m_nFirstYear || m_nYear > m_nLastYear)
        m_nYear = m_nLastYear;
}

void DlgViewHrmData::EnableControls()
{
    GetDlgItem(IDC_ZONE_DATA_PREV_YEAR)->EnableWindow(m_nYear > m_nFirstYear);
    GetDlgItem(IDC_ZONE_DATA_NEXT_YEAR)->EnableWindow(m_nYear < m_nLastYear);
    // Going to a year is offered only when the sport spans more than one year.
    GetDlgItem(IDC_ZONE_DATA_GOTO_YEAR)->EnableWindow(m_nFirstYear != m_nLastYear);
    for (UINT id : {(UINT)IDC_ZONE_DATA_ORDER_LABEL, (UINT)IDC_ZONE_DATA_ORDER, (UINT)IDC_ZONE_DATA_ORDER_SPIN})
        GetDlgItem(id)->EnableWindow(m_bTrend);
}

// ---- handlers

void DlgViewHrmData::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    int sport = 0;
    if (!SelectedTabData(m_tabs, sport))
        return;
    SaveSport();
    m_nSport = sport;
    LoadSport();
    CorrectYear();
    EnableControls();
    Update();
}

void DlgViewHrmData::OnSelect()
{
    if (!m_pfnSelectEntries || m_pfnSelectEntries(m_pDocument, m_nSport, TRUE) != IDOK)
        return;
    if (m_pRestoreFlags)
        m_pRestoreFlags[m_nSport] = TRUE;
    Update();
}

void DlgViewHrmData::OnPrevYear()
{
    // No bound check here: EnableControls disables the button at the first year after each update.
    --m_nYear;
    Update();
    EnableControls();
}

void DlgViewHrmData::OnNextYear()
{
    ++m_nYear;
    Update();
    EnableControls();
}

void DlgViewHrmData::OnGotoYear()
{
    // When AskYear returns FALSE, the chart and buttons stay as they are.
    if (!AskYear(m_nFirstYear, m_nLastYear, m_nYear))
        return;
    Update();
    EnableControls();
}

void DlgViewHrmData::OnPercent()
{
    m_bPercent = IsDlgButtonChecked(IDC_ZONE_DATA_PERCENT) ? TRUE : FALSE;
    Update();
}

void DlgViewHrmData::OnTrend()
{
    m_bTrend = IsDlgButtonChecked(IDC_ZONE_DATA_TREND) ? TRUE : FALSE;
    // The order controls follow the box before the chart is rebuilt.
    EnableControls();
    Update();
}

void DlgViewHrmData::OnOrderChange()
{
    if (!m_bInitialised)
        return;
    m_graph.SetChartSetting(15, std::max(m_order.GetValue(), 1));
    // m_nWeeks is zero after a blank update, so a blank chart stays blank.
    if (m_nWeeks > 0)
        Draw();
}

// ---- filling and drawing

int DlgViewHrmData::Fill()
{
    // Sets up the kWeeks week buckets for m_nYear and the sport before entries are added to them.
    m_weeks.StartWeeks(m_nYear, m_pSetup ? m_pSetup->GetWeekStartAt() : 1, kWeeks, m_nSport);
    const VEntryList* list = SportList();
    int count = 0;
    if (list)
        VPeriodTotals::ForEachOfYear(*list, m_nYear, [&](VEntry& entry) {
            const int week = m_weeks.Find(entry.GetDateTime());
            // Entries outside every bucket, not selected, or without a positive HRM total time are
            // left out and not counted.
            if (week < 0 || !entry.IsSelected() || !(entry.GetHrmTotalTime() > 0))
                return;
            m_weeks.GetAt(week).Add(entry);
            ++count;
        });
    return count;
}

void DlgViewHrmData::Update()
{
    CWaitCursor wait;
    m_graph.SetClearData(CHART_CLEAR_VALUES);
    m_graph.SetClearData(CHART_CLEAR_POINT_LABELS);
    m_graph.SetClearData(CHART_CLEAR_COLOURS);
    // Reset first, so a blank result leaves m_nWeeks at zero, which OnOrderChange tests.
    m_nWeeks = 0;
    if (Fill() == 0) {
        m_graph.SetAction(CHART_BLANK);
        return;
    }
    // Counts the leading weeks whose start is not after the year; weeks starting in the following
    // January are not drawn, so if the 53rd bucket starts there, m_nWeeks is 52.
    while (m_nWeeks < kWeeks && m_weeks.GetStart(m_nWeeks).GetYear() <= m_nYear)
        ++m_nWeeks;
    Draw();
}

void DlgViewHrmData::Draw()
{
    m_graph.SetAction(CHART_HOLD);
    m_graph.SetChartSetting(63, m_bTrend ? kZoneShowTrend : 0);
    CString title;
    title.Format("HRM times - %d", m_nYear);
    m_graph.SetGraphTitle(title);
    m_graph.SetSeriesCount((short)std::size(kZoneLines));
    m_graph.SetPointCount((short)m_nWeeks);
    m_graph.SetCurrentSeries(1);
    m_graph.SetCurrentPoint(1);
    for (int week = 0; week < m_nWeeks; ++week) {
        CString label;
        // Each point is labelled with its week's number, taken from the week's start date.
        label.Format("%2d", GetWeekNumber(m_weeks.GetStart(week)));
        m_graph.SetPointLabel(label);
    }
    m_graph.SetCurrentPoint(1);
    for (int series = 1; series <= (int)std::size(kZoneLines); ++series) {
        m_graph.SetCurrentSeries(series);
        m_graph.SetColourValue(kZoneLines[series - 1].colour);
        m_graph.SetChartSetting(171, series, 2);
        m_graph.SetSeriesLegend(series, kZoneLines[series - 1].legend);
    }
    m_graph.SetCurrentSeries(1);
    m_graph.SetCurrentPoint(1);
    // Values go in series by series and week by week, matching the three lines of kZoneLines.
    for (int series = 1; series <= (int)std::size(kZoneLines); ++series) {
        for (int week = 0; week < m_nWeeks; ++week) {
            const VEntrySummary& total = m_weeks.GetAt(week);
            const float time = series == 1 ? total.GetTimeOverZones()
                             : series == 2 ? total.GetTimeWithinZones()
                                           : total.GetTimeUnderZones();
            const float zones = total.GetHrmTotalTime();
            // In percent, 1800 s above the zones out of a 3600 s zone total gives 1800 / 36 = 50;
            // in minutes the same gives 30. A week with no zone time is shown in minutes even in
            // percent mode.
            m_graph.SetDataValue(m_bPercent && zones > 0 ? time / (zones / 100) : time / kZoneSecondsPerMinute);
        }
    }
    m_graph.SetAction(CHART_DRAW);
}
