/*
 * Draws the average speed of one sport's selected entries in one year, either as weekly bars over
 * a quarter or the whole year, or as a line with one point per riding day. Each sport has a tab,
 * and its view type, range and year are stored per sport: SaveSport runs before a tab switch and
 * LoadSport after it. ComputeRangeDates turns the range and year into m_start and m_end, and
 * Update calls Fill to rebuild m_values and m_counts before Draw plots them. Weekly, m_counts
 * holds the number of entries per week slot; for single days it holds each point's day offset from
 * the first day.
 */
#include "views/DlgViewAverageSpeed.h"

#include <algorithm>

#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "gui/afxdlg.h"
#include "log/VEntryList.h"
#include "log/VUserSport.h"
#include "views/StatViewIds.h"
#include "views/ViewSports.h"

namespace view_average_speed_detail {

constexpr WORD kSpeedItemSport = 1;
// Per-sport items are the base plus the sport number; sport 3's view type, for example, is stored
// under item 103.
constexpr WORD kSpeedItemViewType = 100;   // + sport
constexpr WORD kSpeedItemRange = 120;      // + sport
constexpr WORD kSpeedItemYear = 140;       // + sport
constexpr int kSpeedFirstUserSport = 6;
constexpr int kSpeedLastBuiltInSport = 4;  // never Weightlifting: it has no distance
constexpr int kSpeedOldestYear = 1900;
constexpr int kSpeedManyBars = 20;
constexpr short kSpeedOneEntry = 13;
constexpr short kSpeedSeveralEntries = 12;

// The first and last day and month of each range.
struct SpeedRangeDays {
    int firstDay, firstMonth, lastDay, lastMonth;
};
// Indexed by m_nRange: the four quarters, then the whole year.
constexpr SpeedRangeDays kSpeedRanges[] = {
    {1, 1, 31, 3}, {1, 4, 30, 6}, {1, 7, 30, 9}, {1, 10, 31, 12}, {1, 1, 31, 12},
};

} // namespace view_average_speed_detail

using namespace view_average_speed_detail;

BEGIN_MESSAGE_MAP(DlgViewAverageSpeed, DlgViewGraph)
    ON_NOTIFY(TCN_SELCHANGE, IDC_AVERAGE_SPEED_TABS, OnTabChange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AVERAGE_SPEED_WEEKLY, IDC_AVERAGE_SPEED_SINGLE, OnViewType)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AVERAGE_SPEED_Q1, IDC_AVERAGE_SPEED_ALL_WEEKS, OnRange)
    ON_BN_CLICKED(IDC_AVERAGE_SPEED_SELECT, OnSelect)
    ON_BN_CLICKED(IDC_AVERAGE_SPEED_GOTO_YEAR, OnGotoYear)
END_MESSAGE_MAP()

DlgViewAverageSpeed::DlgViewAverageSpeed(CWnd* parent) : DlgViewGraph(IDD_VIEW_AVERAGE_SPEED, parent) {}

void DlgViewAverageSpeed::DoDataExchange(CDataExchange* pDX)
{
    DlgViewGraph::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AVERAGE_SPEED_TABS, m_tabs);
}

BOOL DlgViewAverageSpeed::OnInitDialog()
{
    DlgViewGraph::OnInitDialog();
    // Single days index the arrays by point: as many as the longest list has entries.
    int capacity = kWeekSlots;
    for (int sport = 1; m_pEntryLists && sport <= kSports; ++sport)
        if (m_pEntryLists[sport])
            capacity = std::max(capacity, (int)m_pEntryLists[sport]->GetCount());
    m_values.assign((size_t)capacity, 0);
    m_counts.assign((size_t)capacity, 0);

    // The sports with a distance: user sports by their own distance field, whatever their options.
    std::vector<std::pair<int, CString>> tabs;
    for (const XViewSport& shown : ViewSportsShown(m_pEntryLists, m_pEntryOptions, FALSE)) {
        // Sport numbers between kSpeedLastBuiltInSport and kSpeedFirstUserSport get no tab.
        if (shown.sport > kSpeedLastBuiltInSport && shown.sport < kSpeedFirstUserSport)
            continue;
        if (shown.sport >= kSpeedFirstUserSport &&
            !static_cast<const VEntryUserList*>(m_pEntryLists[shown.sport])->GetSport().TestFlag(VUserSport::fieldDistance))
            continue;
        tabs.emplace_back(shown.sport, shown.name);
    }
    // FillTabs is given the stored sport, which defaults to 1, and returns the sport whose tab is
    // shown.
    m_nSport = FillTabs(m_tabs, tabs, m_pValues ? m_pValues->GetInt(kStoreKey, kSpeedItemSport, 1) : 1);
    LoadSport();
    ComputeRangeDates();
    // Speed is metric when there is no setup or the speed unit setting is 1.
    m_bMetric = !m_pSetup || m_pSetup->GetUnit(VSetup::UnitSpeed) == 1;
    m_graph.SetChartSetting(138, 50);
    m_graph.SetChartSetting(46, 1);
    m_graph.SetPaletteElement(CHART_ELEMENT_BACKGROUND);
    m_graph.SetPaletteColour(7);
    m_graph.SetPaletteElement(CHART_ELEMENT_PLOT_AREA);
    m_graph.SetPaletteColour(15);
    m_graph.SetChartSetting(6, 1);
    Update();
    return TRUE;
}

void DlgViewAverageSpeed::OnOK()
{
    SaveSport();
    if (m_pValues)
        m_pValues->SetInt(kStoreKey, kSpeedItemSport, m_nSport);
    EndDialog(IDOK);
}

// ---- the sport, the year and the range

VEntryList* DlgViewAverageSpeed::SportList() const
{
    return m_pEntryLists && m_nSport >= 1 && m_nSport <= kSports ? m_pEntryLists[m_nSport] : nullptr;
}

void DlgViewAverageSpeed::LoadSport()
{
    if (m_pValues) {
        m_nViewType = m_pValues->GetInt(kStoreKey, (WORD)(kSpeedItemViewType + m_nSport), ViewWeekly);
        m_nRange = m_pValues->GetInt(kStoreKey, (WORD)(kSpeedItemRange + m_nSport), RangeAllWeeks);
        m_nYear = m_pValues->GetInt(kStoreKey, (WORD)(kSpeedItemYear + m_nSport), m_nYear);
    }
    // Stored values from elsewhere must still name a button.
    if (m_nViewType != ViewSingle)
        m_nViewType = ViewWeekly;
    if (m_nRange < 0 || m_nRange > RangeAllWeeks)
        m_nRange = RangeAllWeeks;
    const VEntryList* list = SportList();
    // A year before 1900, such as an unset one, is replaced by a year taken from the list's
    // selected entries, but only when some entries are selected.
    if (m_nYear < kSpeedOldestYear && list && list->CountSelected(TRUE) > 0)
        m_nYear = list->GetLimitDate(TRUE, TRUE).GetYear();
    // The radio button is found by its offset from the first ID, so both button groups need
    // consecutive IDs.
    CheckRadioButton(IDC_AVERAGE_SPEED_WEEKLY, IDC_AVERAGE_SPEED_SINGLE, IDC_AVERAGE_SPEED_WEEKLY + (UINT)m_nViewType);
    CheckRadioButton(IDC_AVERAGE_SPEED_Q1, IDC_AVERAGE_SPEED_ALL_WEEKS, IDC_AVERAGE_SPEED_Q1 + (UINT)m_nRange);
    EnableControls();
}

void DlgViewAverageSpeed::SaveSport()
{
    if (!m_pValues)
        return;
    m_pValues->SetInt(kStoreKey, (WORD)(kSpeedItemViewType + m_nSport), m_nViewType);
    m_pValues->SetInt(kStoreKey, (WORD)(kSpeedItemRange + m_nSport), m_nRange);
    m_pValues->SetInt(kStoreKey, (WORD)(kSpeedItemYear + m_nSport), m_nYear);
}

void DlgViewAverageSpeed::ComputeRangeDates()
{
    const SpeedRangeDays& days = kSpeedRanges[m_nRange];
    // The range's day and month are combined with the chosen year.
    m_start = VDate(days.firstDay, days.firstMonth, m_nYear);
    m_end = VDate(days.lastDay, days.lastMonth, m_nYear);
    // A year that ends early in a week leaves that week to the next year: the last bar is the
    // week before it.
    if (m_end.GetMonth() == 12 && m_end.GetDay() == 31)
        while (m_end.GetDayOfWeek() >= 1 && m_end.GetDayOfWeek() <= 4)
            m_end.SubtractDays(1);
    // The end is the first day of the following week.
    const int week = GetWeekNumber(m_end);
    // Stepping forward until the week number changes leaves m_end on the first day of the next
    // week. For example, with 31 March in week 13, m_end becomes the first day of week 14.
    while (GetWeekNumber(m_end) == week)
        m_end.AddDays(1);
}

void DlgViewAverageSpeed::GetSelectedYears(int& first, int& last) const
{
    // Both years stay -1 when there is no list or no entry is selected.
    first = last = -1;
    const VEntryList* list = SportList();
    if (!list)
        return;
    if (const VBaseDate* earliest = list->GetFirstSelected(TRUE))
        first = earliest->GetDateTime().GetYear();
    if (const VBaseDate* latest = list->GetFirstSelected(FALSE))
        last = latest->GetDateTime().GetYear();
}

void DlgViewAverageSpeed::EnableControls()
{
    for (UINT id = IDC_AVERAGE_SPEED_Q1; id <= IDC_AVERAGE_SPEED_ALL_WEEKS; ++id)
        GetDlgItem(id)->EnableWindow(m_nViewType != ViewSingle);
    int first = 0;
    int last = 0;
    GetSelectedYears(first, last);
    // Go to year is offered only when the selected entries span more than one year and start after
    // 1900.
    GetDlgItem(IDC_AVERAGE_SPEED_GOTO_YEAR)->EnableWindow(first > kSpeedOldestYear && first < last);
}

// ---- handlers

void DlgViewAverageSpeed::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    int sport = 0;
    if (!SelectedTabData(m_tabs, sport))
        return;
    // The leaving sport's settings are saved before m_nSport changes, so each tab keeps its own
    // view type, range and year.
    SaveSport();
    m_nSport = sport;
    LoadSport();
    ComputeRangeDates();
    Update();
}

void DlgViewAverageSpeed::OnViewType(UINT id)
{
    // The view type is the button's offset from the weekly button.
    m_nViewType = (int)(id - IDC_AVERAGE_SPEED_WEEKLY);
    EnableControls();
    ComputeRangeDates();
    Update();
}

void DlgViewAverageSpeed::OnRange(UINT id)
{
    m_nRange = (int)(id - IDC_AVERAGE_SPEED_Q1);
    ComputeRangeDates();
    Update();
}

void DlgViewAverageSpeed::OnSelect()
{
    if (!m_pfnSelectEntries || m_pfnSelectEntries(m_pDocument, m_nSport, TRUE) != IDOK)
        return;
    if (m_pRestoreFlags)
        m_pRestoreFlags[m_nSport] = TRUE;
    EnableControls();
    Update();
}

void DlgViewAverageSpeed::OnGotoYear()
{
    int first = 0;
    int last = 0;
    GetSelectedYears(first, last);
    if (!AskYear(first, last, m_nYear))
        return;
    ComputeRangeDates();
    Update();
}

// ---- filling and drawing

int DlgViewAverageSpeed::WeekSlot(const VDate& date)
{
    // Slots are numbered by week number. Days in December that carry week 1 or 2 belong to next
    // year's numbering, so the code steps back to a day whose week is 3 or more and takes the slot
    // after it: 30 December in week 1, after days in week 52, goes to slot 53. When 1 January
    // carries a week number above 1, every slot moves up by one.
    const int firstWeek = GetWeekNumber(VDate(1, 1, date.GetYear()));
    int week = GetWeekNumber(date);
    if (week >= 1 && week < 3 && date.GetMonth() == 12) {
        VDate day = date;
        while (GetWeekNumber(day) < 3)
            day.SubtractDays(1);
        week = GetWeekNumber(day) + 1;
    }
    if (firstWeek > 1)
        ++week;
    return week;
}

int DlgViewAverageSpeed::Fill()
{
    // Both arrays keep their size; only their contents are cleared.
    std::fill(m_values.begin(), m_values.end(), 0.0f);
    std::fill(m_counts.begin(), m_counts.end(), 0);
    m_nPoints = 0;
    const VEntryList* list = SportList();
    if (!list)
        return 0;
    int taken = 0;
    VDate firstDay;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        const VEntry* entry = VEntryList::EntryAt(list->GetNext(pos));
        // Only selected entries of the chosen year are used.
        if (!entry->IsSelected() || entry->GetDateTime().GetYear() != m_nYear)
            continue;
        const float speed = entry->GetAverageSpeed(m_bMetric);
        if (m_nViewType == ViewWeekly) {
            // A ride without speed still counts: it pulls its week's mean down.
            const size_t slot = (size_t)WeekSlot(entry->GetDateTime());
            m_values[slot] += speed;
            ++m_counts[slot];
            ++taken;
            continue;
        }
        // Single-day points keep only positive speeds.
        if (speed <= 0)
            continue;
        if (m_nPoints == 0)
            firstDay = entry->GetDateTime();
        m_values[(size_t)m_nPoints] = speed;
        // A point's count is its day offset from the first kept entry, so the first point is 0.
        m_counts[(size_t)m_nPoints] = entry->GetDateTime().DiffDays(firstDay);
        ++m_nPoints;
    }
    if (m_nViewType == ViewWeekly) {
        for (size_t slot = 0; slot < m_values.size(); ++slot)
            if (m_counts[slot] > 1)
                m_values[slot] /= (float)m_counts[slot];
        return taken;
    }
    // The entries of one day make one point: the plain mean of their speeds.
    int kept = 0;
    // Only runs of consecutive points with equal offsets are merged, so entries of one day merge
    // only when they are adjacent in the list. For example, (20, day 0), (24, day 0), (18, day 3)
    // become (22, 0) and (18, 3).
    for (int q = 0; q < m_nPoints;) {
        int end = q + 1;
        float sum = m_values[(size_t)q];
        while (end < m_nPoints && m_counts[(size_t)end] == m_counts[(size_t)q])
            sum += m_values[(size_t)end++];
        m_values[(size_t)kept] = sum / (float)(end - q);
        m_counts[(size_t)kept] = m_counts[(size_t)q];
        ++kept;
        q = end;
    }
    m_nPoints = kept;
    return m_nPoints;
}

void DlgViewAverageSpeed::Update()
{
    CWaitCursor wait;
    m_graph.SetClearData(CHART_CLEAR_VALUES);
    m_graph.SetClearData(CHART_CLEAR_POINT_LABELS);
    m_graph.SetClearData(CHART_CLEAR_LABEL_TEXTS);
    // With nothing taken the chart is blanked instead of drawn.
    if (Fill() == 0) {
        m_graph.SetAction(CHART_BLANK);
        return;
    }
    Draw();
}

void DlgViewAverageSpeed::Draw()
{
    const BOOL weekly = m_nViewType == ViewWeekly;
    int points = 0;
    if (weekly) {
        // There is one bar for every 7 days from m_start up to m_end, both included.
        for (VDate day = m_start; day <= m_end; day.AddDays(7))
            ++points;
    } else {
        // Points are placed at offset + 2, so the count reaches the last offset plus 2. Offsets 0
        // and 3 give 5 points, with data at points 2 and 5.
        points = m_nPoints > 0 ? m_counts[(size_t)m_nPoints - 1] + 2 : 2;
    }
    m_graph.SetPointCount((short)points);
    m_graph.SetAutoAdvance(0);
    if (weekly) {
        m_graph.SetGraphType(CHART_BARS);
        m_graph.SetGraphStyle(0);
        // Up to 20 bars each get a label; beyond that only every fourth bar does.
        m_graph.SetLabelStep(points <= kSpeedManyBars ? 1 : 4);
    } else {
        m_graph.SetGraphType(CHART_LINES);
        m_graph.SetGraphStyle(2);
        m_graph.SetLabelStep((short)std::clamp(points / kSpeedManyBars, 1, 1000));
    }
    CString title;
    title.Format("Avg. speed for %d (%s)", m_nYear,
                 m_pSetup ? m_pSetup->GetUnitName(VSetup::UnitSpeed) : VSetup::GetUnitNameFor(VSetup::UnitSpeed, TRUE));
    m_graph.SetGraphTitle(title);
    if (weekly) {
        VDate day = m_start;
        for (int point = 1; point <= points; ++point, day.AddDays(7)) {
            // Each bar takes the slot of its week's first day, the same slot Fill used for that
            // week's entries.
            const size_t slot = (size_t)WeekSlot(day);
            m_graph.SetCurrentPoint(point);
            m_graph.SetDataValue(m_values[slot]);
            CString label;
            label.Format("%d", GetWeekNumber(day));
            m_graph.SetPointLabelText(point, label);
            // Weeks with at most one entry get their own colour.
            m_graph.SetColourValue(m_counts[slot] <= 1 ? kSpeedOneEntry : kSpeedSeveralEntries);
        }
    } else {
        for (int n = 0; n < m_nPoints; ++n) {
            m_graph.SetCurrentPoint((short)(m_counts[(size_t)n] + 2));
            m_graph.SetDataValue(m_values[(size_t)n]);
        }
    }
    m_graph.SetAction(CHART_DRAW);
}
