/*
 * Builds one line per year of the selected entries' heart-rate-to-speed ratio over the 366 days of
 * a year, for the sport chosen by tab. OnInitDialog fixes the year range and sizes a zeroed table
 * with one row per year, Fill writes each day's ratio into its row and collects the years seen,
 * ScaleAxis sets the Y range from the nonzero cells, and Draw feeds the rows of the collected
 * years to the chart. Show flags and curve order are kept per sport in the value store: they are
 * saved before a tab switch or on OK and loaded after a switch. m_bInitialised keeps the order
 * edit's change handler from drawing while values are set in code.
 */
#include "views/DlgViewHrmAverageSpeed.h"

#include <algorithm>
#include <cmath>

#include "core/VSetup.h"
#include "core/VValueList.h"
#include "gui/afxdlg.h"
#include "log/VEntryList.h"
#include "log/VUserSport.h"
#include "views/StatViewIds.h"
#include "views/ViewSports.h"

namespace view_hr_speed_detail {

constexpr WORD kHrSpeedItemSport = 1;
// Per-sport store items are the base plus the sport number, so sport 3's show flags live at item
// 103 and its curve order at item 203.
constexpr WORD kHrSpeedItemShow = 100;    // + sport
constexpr WORD kHrSpeedItemOrder = 200;   // + sport
constexpr int kHrSpeedDefaultOrder = 3;
// Sports numbered from this one are user sports, whose lists are cast to VEntryUserList to read
// which fields they record.
constexpr int kHrSpeedFirstUserSport = 6;
// The labels are the days of a common year, 1 January again at the 366th.
constexpr int kHrSpeedLabelDay = 1;
constexpr int kHrSpeedLabelMonth = 1;
constexpr int kHrSpeedLabelYear = 1998;

} // namespace view_hr_speed_detail

using namespace view_hr_speed_detail;

BEGIN_MESSAGE_MAP(DlgViewHrmAverageSpeed, DlgViewGraph)
    ON_NOTIFY(TCN_SELCHANGE, IDC_HR_SPEED_TABS, OnTabChange)
    ON_BN_CLICKED(IDC_HR_SPEED_SELECT, OnSelect)
    ON_BN_CLICKED(IDC_HR_SPEED_TREND, OnTrend)
    ON_BN_CLICKED(IDC_HR_SPEED_MEAN, OnMean)
    ON_EN_CHANGE(IDC_HR_SPEED_ORDER, OnOrderChange)
END_MESSAGE_MAP()

DlgViewHrmAverageSpeed::DlgViewHrmAverageSpeed(CWnd* parent) : DlgViewGraph(IDD_VIEW_HR_VS_SPEED, parent) {}

void DlgViewHrmAverageSpeed::DoDataExchange(CDataExchange* pDX)
{
    DlgViewGraph::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HR_SPEED_TABS, m_tabs);
    DDX_Control(pDX, IDC_HR_SPEED_ORDER, m_order);
}

BOOL DlgViewHrmAverageSpeed::OnInitDialog()
{
    DlgViewGraph::OnInitDialog();
    // Sports with a speed and a heart rate: never Weightlifting; a user sport with both fields.
    std::vector<std::pair<int, CString>> tabs;
    for (const XViewSport& shown : ViewSportsShown(m_pEntryLists, m_pEntryOptions)) {
        if (shown.sport == VEntry::SportWeight)
            continue;
        if (shown.sport >= kHrSpeedFirstUserSport) {
            const VUserSport& sport = static_cast<const VEntryUserList*>(m_pEntryLists[shown.sport])->GetSport();
            if (!sport.TestFlag(VUserSport::fieldDistance) || !sport.TestFlag(VUserSport::fieldHrm))
                continue;
        }
        tabs.emplace_back(shown.sport, shown.name);
    }
    // The stored sport is only the preferred tab; FillTabs' result becomes the current sport,
    // which Fill then reads through SportList.
    m_nSport = FillTabs(m_tabs, tabs, m_pValues ? m_pValues->GetInt(kStoreKey, kHrSpeedItemSport, 1) : 1);
    // Every year some sport with a speed has entries in, so a year of one sport alone has its row.
    int first = 0;
    int last = 0;
    ViewYearBounds(m_pEntryLists, first, last, VEntry::SportWeight);
    m_nFirstYear = first;
    // With years 2002 to 2004 this gives 3 rows and a table of 3 x 366 = 1098 zeroed cells; bounds
    // with last before first give no rows, and Fill then takes nothing.
    m_nYears = last >= first ? last - first + 1 : 0;
    m_ratios.assign((size_t)m_nYears * kDays, 0);
    m_years.reserve((size_t)m_nYears);
    // Without a setup the speed is taken as metric; with one, only unit code 1 counts as metric.
    m_bMetric = !m_pSetup || m_pSetup->GetUnit(VSetup::UnitSpeed) == 1;
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_HR_SPEED_ORDER_SPIN))->SetRange32(1, 9);
    m_order.SetRange(1, 9);
    // Runs while m_bInitialised is still FALSE, so filling the order edit draws nothing;
    // ShowNothing is the default for a sport with no stored flags.
    LoadSport(ShowNothing);
    m_graph.SetGraphType(CHART_LINES);
    m_graph.SetGraphStyle(1);
    m_graph.SetChartSetting(155, 1);
    m_graph.SetChartSetting(99, 50);
    m_graph.SetChartSetting(54, 1);
    SetUpChart();
    m_graph.SetChartSetting(17, 0);
    // Passed again after SetUpChart, so the sport's curve order is in place for the first drawing.
    m_graph.SetChartSetting(15, CurveOrder());
    m_graph.SetChartSetting(16, 50);
    m_graph.SetYAxisScaleMode(2);
    SetTextStyle(3, 150, 2);
    Update();
    // Set only now, so change notifications from the order edit during set-up are ignored.
    m_bInitialised = TRUE;
    return TRUE;
}

void DlgViewHrmAverageSpeed::OnOK()
{
    // The current sport's settings go under its own items before the sport itself is stored for
    // the next opening.
    SaveSport();
    if (m_pValues)
        m_pValues->SetInt(kStoreKey, kHrSpeedItemSport, m_nSport);
    EndDialog(IDOK);
}

// ---- the sport's settings

VEntryList* DlgViewHrmAverageSpeed::SportList() const
{
    // Returns null for a sport outside 1 to 14 or a missing list array, which Fill treats as no
    // points.
    return m_pEntryLists && m_nSport >= 1 && m_nSport <= kSports ? m_pEntryLists[m_nSport] : nullptr;
}

void DlgViewHrmAverageSpeed::LoadSport(int defaultShow)
{
    m_nShow = m_pValues ? m_pValues->GetInt(kStoreKey, (WORD)(kHrSpeedItemShow + m_nSport), defaultShow) : defaultShow;
    // Any stored value other than the three shown combinations falls back to ShowNothing.
    if (m_nShow != ShowMean && m_nShow != ShowTrend && m_nShow != ShowBoth)
        m_nShow = ShowNothing;
    const int order = m_pValues ? m_pValues->GetInt(kStoreKey, (WORD)(kHrSpeedItemOrder + m_nSport), kHrSpeedDefaultOrder)
                                : kHrSpeedDefaultOrder;
    // The sport's own order: no redraw from the edit while it is filled in.
    const BOOL initialised = m_bInitialised;
    m_bInitialised = FALSE;
    // An out-of-range stored order such as 12 is shown as 9.
    m_order.SetValue(std::clamp(order, 1, 9));
    m_bInitialised = initialised;
    m_graph.SetChartSetting(15, CurveOrder());
    ShowBoxes();
}

void DlgViewHrmAverageSpeed::SaveSport()
{
    if (!m_pValues)
        return;
    m_pValues->SetInt(kStoreKey, (WORD)(kHrSpeedItemShow + m_nSport), m_nShow);
    m_pValues->SetInt(kStoreKey, (WORD)(kHrSpeedItemOrder + m_nSport), CurveOrder());
}

void DlgViewHrmAverageSpeed::ShowBoxes()
{
    CheckShowBoxes(m_nShow, IDC_HR_SPEED_TREND, IDC_HR_SPEED_MEAN,
                   {IDC_HR_SPEED_ORDER_LABEL, IDC_HR_SPEED_ORDER, IDC_HR_SPEED_ORDER_SPIN});
}

// Clamps whatever the edit holds, so a typed 0 or 15 gives order 1 or 9.
int DlgViewHrmAverageSpeed::CurveOrder() const { return std::clamp(m_order.GetValue(), 1, 9); }

// ---- handlers

void DlgViewHrmAverageSpeed::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    int sport = 0;
    if (!SelectedTabData(m_tabs, sport))
        return;
    // Saved before m_nSport changes, so the old sport's items receive its own flags and order.
    SaveSport();
    m_nSport = sport;
    // The current flags are the default for a sport that has none stored yet.
    LoadSport(m_nShow);
    Update();
}

void DlgViewHrmAverageSpeed::OnSelect()
{
    // Nothing changes unless the selection callback is set and returns IDOK; the callback is asked
    // to keep the current sport.
    if (!m_pfnSelectEntries || m_pfnSelectEntries(m_pDocument, m_nSport, TRUE) != IDOK)
        return;
    // The opener's flag for this sport is set to TRUE.
    if (m_pRestoreFlags)
        m_pRestoreFlags[m_nSport] = TRUE;
    Update();
}

void DlgViewHrmAverageSpeed::OnTrend()
{
    // ShowWithTrend combines the current flags with the box's new state.
    m_nShow = ShowWithTrend(m_nShow, IsDlgButtonChecked(IDC_HR_SPEED_TREND));
    ShowBoxes();
    // The blank state stays blank: there is nothing to show a mean or a trend of.
    if (!m_years.empty())
        Draw();
}

void DlgViewHrmAverageSpeed::OnMean()
{
    m_nShow = ShowWithMean(m_nShow, IsDlgButtonChecked(IDC_HR_SPEED_MEAN));
    ShowBoxes();
    if (!m_years.empty())
        Draw();
}

void DlgViewHrmAverageSpeed::OnOrderChange()
{
    if (!m_bInitialised)
        return;
    // Kept even in the blank state, so that the next drawing has the order the edit shows.
    m_graph.SetChartSetting(15, CurveOrder());
    // Redraws only when the chart holds data; a blank chart stays blank.
    if (m_graph.GetAction() != CHART_BLANK)
        Draw();
}

// ---- filling and drawing

int DlgViewHrmAverageSpeed::Fill()
{
    // Cells of days without entries stay zero; ScaleAxis skips them, while Draw still passes them
    // on for the drawn years.
    std::fill(m_ratios.begin(), m_ratios.end(), 0.0f);
    m_years.clear();
    const VEntryList* list = SportList();
    if (!list || list->IsEmpty())
        return 0;
    int taken = 0;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        const VEntry* entry = VEntryList::EntryAt(list->GetNext(pos));
        const float rate = entry->GetHrmAverageRate();
        const float speed = entry->GetAverageSpeed(m_bMetric);
        // Entries not selected, or without a positive rate and speed, are skipped; NaN also fails
        // these tests, so every stored ratio is positive.
        if (!entry->IsSelected() || !(rate > 0) || !(speed > 0))
            continue;
        const int year = entry->GetDateTime().GetYear();
        // Years outside the range fixed at start-up have no row and are skipped.
        if (year < m_nFirstYear || year >= m_nFirstYear + m_nYears)
            continue;
        if (std::find(m_years.begin(), m_years.end(), year) == m_years.end())
            m_years.push_back(year);
        // A later entry of the day replaces an earlier one.
        const int day = entry->GetDateTime().DiffDays(VDate(1, 1, year));
        // Example: 150 bpm at speed 10 on 3 February 2003, with 2002 as first year, is day 33 of
        // its row and lands at cell 1 x 366 + 33 = 399 with value 15.
        m_ratios[(size_t)(year - m_nFirstYear) * kDays + (size_t)day] = rate / speed;
        ++taken;
    }
    return taken;
}

void DlgViewHrmAverageSpeed::Update()
{
    CWaitCursor wait;
    m_graph.SetAction(CHART_HOLD);
    for (LONG code : {CHART_CLEAR_VALUES, CHART_CLEAR_POINT_LABELS, CHART_CLEAR_LABEL_TEXTS, CHART_CLEAR_COLOURS})
        m_graph.SetClearData(code);
    // With no points the chart goes blank and m_years stays empty, which the trend and mean
    // handlers test before drawing.
    if (Fill() == 0) {
        m_graph.SetAction(CHART_BLANK);
        return;
    }
    // The axis is scaled only here, so toggling mean, trend or order redraws with the same Y
    // range.
    ScaleAxis();
    Draw();
}

void DlgViewHrmAverageSpeed::ScaleAxis()
{
    float max = 0;
    // Update calls this only after Fill took a point, so at least one positive ratio replaces the
    // start values; ratios from 12.3 to 17.8 give an axis from 12 to 18.
    float min = 9999.9f;
    for (float ratio : m_ratios)
        if (ratio > 0) {
            max = std::max(max, ratio);
            min = std::min(min, ratio);
        }
    m_graph.SetYAxisMax(std::ceil(max));
    m_graph.SetYAxisMin(std::floor(min));
    m_graph.SetYAxisTicks(10);
}

void DlgViewHrmAverageSpeed::Draw()
{
    // Series follow m_years, the order in which each year first appeared in the list, not year
    // order.
    const short series = (short)m_years.size();
    m_graph.SetAction(CHART_HOLD);
    m_graph.SetPointCount(kDays);
    m_graph.SetSeriesCount(series);
    m_graph.SetAutoAdvance(1);
    m_graph.SetChartSetting(63, m_nShow);
    for (int n = 1; n <= series; ++n) {
        CString legend;
        legend.Format("%4d", m_years[(size_t)n - 1]);
        m_graph.SetSeriesLegend(n, legend);
    }
    for (int n = 1; n <= series; ++n) {
        m_graph.SetCurrentSeries(n);
        m_graph.SetCurrentPoint(n);
        // Colours repeat once there are more years than entries in kChartSeriesColours.
        m_graph.SetColourValue(kChartSeriesColours[(n - 1) % (int)std::size(kChartSeriesColours)]);
        m_graph.SetCurrentPoint(1);
        // Each series reads its year's row of 366 cells, so its empty days go in as zeros.
        const size_t row = (size_t)(m_years[(size_t)n - 1] - m_nFirstYear) * kDays;
        for (int day = 0; day < kDays; ++day)
            m_graph.SetDataValue(m_ratios[row + (size_t)day]);
    }
    m_graph.SetCurrentSeries(1);
    VDate label(kHrSpeedLabelDay, kHrSpeedLabelMonth, kHrSpeedLabelYear);
    for (int point = 1; point <= kDays; ++point, label.AddDays(1))
        m_graph.SetPointLabelText(point, label.Format("%d.%m"));
    m_graph.SetAction(CHART_DRAW);
}
