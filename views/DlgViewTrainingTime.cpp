/*
 * Shows the hours of training per week or per month of one year, one line per included sport with
 * data, together with a list of the same periods. OnInitDialog reads the year bounds and the shown
 * sports and restores the include checks, range, year and time kind. It then builds the list
 * columns and calls Update. Update refills m_totals, which is indexed by sport number, through
 * Fill, then runs Draw and FillRows. Checkbox i belongs to m_sports[i], and list column c to
 * m_columnSports[c-1]; the settings are stored only in OnOK.
 */
#include "views/DlgViewTrainingTime.h"

#include <algorithm>
#include <iterator>

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VValueList.h"
#include "views/StatViewIds.h"

namespace view_training_time_detail {

constexpr WORD kTrainingItemRange = 1;
constexpr WORD kTrainingItemYear = 2;
constexpr WORD kTrainingItemExercise = 3;
// One item per sport, e.g. sport 3 is kept at item 103.
constexpr WORD kTrainingItemIncluded = 100;   // + sport
constexpr int kTrainingWeeks = 54;            // a year touches at most 54 weeks
constexpr int kTrainingMonths = 12;
constexpr float kTrainingSecondsPerHour = 3600;
// The series colours of this view, in turn.
constexpr short kTrainingColours[] = {10, 11, 12, 13, 14, 1, 2, 3, 4, 5};

// The first day and month of each range, and its last.
struct TrainingRangeDays {
    int firstDay, firstMonth, lastDay, lastMonth;
};
// Indexed by m_nRange: the first two entries both span the whole year, and the rest are the four
// quarters.
constexpr TrainingRangeDays kTrainingRanges[] = {
    {1, 1, 31, 12}, {1, 1, 31, 12}, {1, 1, 31, 3}, {1, 4, 30, 6}, {1, 7, 30, 9}, {1, 10, 31, 12},
};

// Only the first column is fixed; SetUpColumns adds the sport columns and the count column.
const ListColumnInfo kTrainingWeekColumn[] = {{"Week", LVCFMT_LEFT, 50, "Week number"}, {nullptr, 0, 0, nullptr}};
const ListColumnInfo kTrainingMonthColumn[] = {{"Month", LVCFMT_LEFT, 70, "Month"}, {nullptr, 0, 0, nullptr}};

} // namespace view_training_time_detail

using namespace view_training_time_detail;

BEGIN_MESSAGE_MAP(DlgViewTrainingTime, DlgViewGraph)
    ON_CONTROL(CLBN_CHKCHANGE, IDC_TRAINING_TIME_INCLUDE, OnIncludeChange)
    ON_CBN_SELCHANGE(IDC_TRAINING_TIME_RANGE, OnRangeChange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_TRAINING_TIME_EXERCISE, IDC_TRAINING_TIME_TOTAL, OnTimeButton)
    ON_BN_CLICKED(IDC_TRAINING_TIME_GOTO_YEAR, OnGotoYear)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TRAINING_TIME_LIST, OnGetDispInfo)
END_MESSAGE_MAP()

DlgViewTrainingTime::DlgViewTrainingTime(CWnd* parent) : DlgViewGraph(IDD_VIEW_TRAINING_TIME, parent) {}

void DlgViewTrainingTime::DoDataExchange(CDataExchange* pDX)
{
    DlgViewGraph::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRAINING_TIME_INCLUDE, m_include);
    DDX_Control(pDX, IDC_TRAINING_TIME_LIST, m_list);
}

BOOL DlgViewTrainingTime::OnInitDialog()
{
    DlgViewGraph::OnInitDialog();
    ViewYearBounds(m_pEntryLists, m_nFirstYear, m_nLastYear);
    m_sports = ViewSportsShown(m_pEntryLists, m_pEntryOptions);
    for (const XViewSport& shown : m_sports) {
        CString item;
        item.Format("  %s", (LPCTSTR)shown.name);
        const int index = m_include.AddString(item);
        // A sport with no stored setting starts included.
        const BOOL included = m_pValues ? m_pValues->GetBool(kStoreKey, (WORD)(kTrainingItemIncluded + shown.sport), TRUE) : TRUE;
        m_include.SetCheck(index, included ? BST_CHECKED : BST_UNCHECKED);
    }
    if (m_pValues) {
        m_nRange = m_pValues->GetInt(kStoreKey, kTrainingItemRange, RangeMonthly);
        // The year defaults to the last year with entries; unlike the range, it is not checked
        // against the bounds.
        m_nYear = m_pValues->GetInt(kStoreKey, kTrainingItemYear, m_nLastYear);
        m_bExercise = m_pValues->GetBool(kStoreKey, kTrainingItemExercise, TRUE) ? TRUE : FALSE;
    } else {
        m_nYear = m_nLastYear;
    }
    // A stored range out of bounds would index kTrainingRanges outside the table, so it falls back
    // to monthly.
    if (m_nRange < RangeMonthly || m_nRange > RangeQuarter4)
        m_nRange = RangeMonthly;
    FillRangeCombo();
    SetCaption();
    CheckRadioButton(IDC_TRAINING_TIME_EXERCISE, IDC_TRAINING_TIME_TOTAL,
                     m_bExercise ? IDC_TRAINING_TIME_EXERCISE : IDC_TRAINING_TIME_TOTAL);
    // Each sport's line is told by the legend.
    m_graph.SetChartSetting(58, 2);
    SetUpColumns();
    Update();
    return TRUE;
}

void DlgViewTrainingTime::OnOK()
{
    if (m_pValues) {
        m_pValues->SetInt(kStoreKey, kTrainingItemRange, m_nRange);
        m_pValues->SetInt(kStoreKey, kTrainingItemYear, m_nYear);
        m_pValues->SetBool(kStoreKey, kTrainingItemExercise, m_bExercise);
        // Checkbox i was added for m_sports[i] in OnInitDialog, so indexes match.
        for (size_t i = 0; i < m_sports.size(); ++i)
            m_pValues->SetBool(kStoreKey, (WORD)(kTrainingItemIncluded + m_sports[i].sport), IsIncluded((int)i));
    }
    EndDialog(IDOK);
}

// ---- the range and the year

BOOL DlgViewTrainingTime::IsIncluded(int tableIndex) const { return m_include.GetCheck(tableIndex) == BST_CHECKED; }

void DlgViewTrainingTime::GetRangeDates(VDate& first, VDate& last) const
{
    const TrainingRangeDays& days = kTrainingRanges[m_nRange];
    first = VDate(days.firstDay, days.firstMonth, m_nYear);
    // E.g. the second quarter runs from 1 April to 30 June of m_nYear.
    last = VDate(days.lastDay, days.lastMonth, m_nYear);
}

void DlgViewTrainingTime::FillRangeCombo()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_TRAINING_TIME_RANGE));
    combo->ResetContent();
    for (int range = RangeMonthly; range <= RangeQuarter4; ++range) {
        CString text;
        // Each period's text is a format taking the year; a missing item shows only the year.
        text.Format(VStringTbl::ItemText(IDS_TBL_GOAL_PERIODS, range, "%d"), m_nYear);
        combo->AddString(text);
    }
    combo->SetCurSel(m_nRange);
}

void DlgViewTrainingTime::SetCaption()
{
    CString caption;
    caption.Format("Training time: %d", m_nYear);
    SetWindowText(caption);
}

void DlgViewTrainingTime::OnRangeChange()
{
    const int range = static_cast<CComboBox*>(GetDlgItem(IDC_TRAINING_TIME_RANGE))->GetCurSel();
    // No selection (-1) is ignored.
    if (range < RangeMonthly || range > RangeQuarter4)
        return;
    const BOOL wasWeekly = IsWeekly();
    m_nRange = range;
    // The first column names weeks or months.
    if (wasWeekly != IsWeekly())
        SetUpColumns();
    Update();
}

void DlgViewTrainingTime::OnGotoYear()
{
    // A FALSE result leaves the year, caption and graph as they were.
    if (!AskYear(m_nFirstYear, m_nLastYear, m_nYear))
        return;
    FillRangeCombo();
    SetCaption();
    Update();
}

void DlgViewTrainingTime::OnTimeButton(UINT id)
{
    m_bExercise = id == IDC_TRAINING_TIME_EXERCISE;
    // The totals hold both times: no new filling.
    if (!m_drawn.empty())
        Draw();
    // The rows are rebuilt so the list shows the chosen kind of time.
    FillRows();
}

void DlgViewTrainingTime::OnIncludeChange()
{
    // Included sports decide the list's columns, so they are rebuilt before refilling.
    SetUpColumns();
    Update();
}

// ---- filling and drawing

int DlgViewTrainingTime::Fill()
{
    m_drawn.clear();
    // Without a setup, weeks start on day 1.
    const int weekStart = m_pSetup ? m_pSetup->GetWeekStartAt() : 1;
    // Every sport's totals are restarted, not just the included ones, so no sport keeps sums from
    // an earlier year or range.
    for (int sport = 1; sport <= kSports; ++sport) {
        if (IsWeekly())
            m_totals[(size_t)sport].StartWeeks(m_nYear, weekStart, kTrainingWeeks, sport);
        else
            m_totals[(size_t)sport].StartMonths(m_nYear, sport);
    }
    for (size_t i = 0; i < m_sports.size(); ++i) {
        const int sport = m_sports[i].sport;
        if (!IsIncluded((int)i) || !m_pEntryLists || !m_pEntryLists[sport])
            continue;
        VPeriodTotals& totals = m_totals[(size_t)sport];
        int added = 0;
        VPeriodTotals::ForEachOfYear(*m_pEntryLists[sport], m_nYear, [&](VEntry& entry) {
            // Entries that fall in no period are skipped.
            const int period = totals.Find(entry.GetDateTime());
            if (period < 0)
                return;
            totals.GetAt(period).Add(entry);
            ++added;
        });
        // Only sports with at least one added entry get a series.
        if (added > 0)
            m_drawn.push_back(sport);
    }
    return (int)m_drawn.size();
}

void DlgViewTrainingTime::Update()
{
    m_graph.SetClearData(CHART_CLEAR_VALUES);
    m_graph.SetClearData(CHART_CLEAR_POINT_LABELS);
    m_graph.SetClearData(CHART_CLEAR_COLOURS);
    if (Fill() == 0) {
        // The list keeps the rows of the last drawing.
        m_graph.SetAction(CHART_BLANK);
        ShowRows();
        return;
    }
    // One series for each sport that has data.
    m_graph.SetSeriesCount((short)m_drawn.size());
    Draw();
    FillRows();
}

int DlgViewTrainingTime::PeriodCount() const
{
    if (!IsWeekly())
        return kTrainingMonths;
    VDate first;
    VDate last;
    GetRangeDates(first, last);
    // Weeks in the range are the days spanned over 7, plus 1, e.g. a first quarter of 89 days
    // gives 13 and a whole year gives 53.
    return last.DiffDays(first) / 7 + 1;
}

int DlgViewTrainingTime::FirstPeriod() const
{
    VDate first;
    VDate last;
    GetRangeDates(first, last);
    // Sport 1's totals stand for all sports, since Fill starts every sport's periods the same way;
    // a first day not found falls back to period 0.
    return std::max(m_totals[1].Find(first), 0);
}

float DlgViewTrainingTime::PeriodHours(int sport, int period) const
{
    const VEntrySummary& total = m_totals[(size_t)sport].GetAt(period);
    // Seconds become hours, e.g. 9000 gives 2.5.
    return (m_bExercise ? total.GetExerciseTime() : total.GetTotalTime()) / kTrainingSecondsPerHour;
}

void DlgViewTrainingTime::Draw()
{
    m_graph.SetAction(CHART_HOLD);
    const short points = (short)PeriodCount();
    m_graph.SetPointCount(points);
    VDate first;
    VDate last;
    GetRangeDates(first, last);
    for (int point = 1; point <= points; ++point) {
        CString label;
        if (IsWeekly()) {
            VDate date = first;
            // Each weekly label is the week number of the range's first day plus 7 days per point.
            date.AddDays(7 * (point - 1));
            label.Format("%d", GetWeekNumber(date));
        } else {
            label = KiroApp().GetMonthName(point, TRUE);
        }
        m_graph.SetCurrentPoint(point);
        m_graph.SetPointLabel(label);
    }
    const int firstPeriod = FirstPeriod();
    for (size_t n = 0; n < m_drawn.size(); ++n) {
        const short series = (short)(n + 1);
        m_graph.SetSeriesLegend(series, ViewSportName(m_pEntryLists, m_drawn[n]));
        m_graph.SetCurrentPoint(series);
        m_graph.SetCurrentSeries(series);
        // The colours repeat after ten series, e.g. the eleventh series takes the first colour.
        m_graph.SetColourValue(kTrainingColours[n % std::size(kTrainingColours)]);
        for (int point = 1; point <= points; ++point) {
            m_graph.SetCurrentPoint(point);
            // Points start at the range's first period, so a quarter's weekly view begins with
            // that quarter's first week.
            m_graph.SetDataValue(PeriodHours(m_drawn[n], firstPeriod + point - 1));
        }
    }
    m_graph.SetAction(CHART_DRAW);
}

// ---- the list

void DlgViewTrainingTime::SetUpColumns()
{
    m_list.SetupColumns(IsWeekly() ? kTrainingWeekColumn : kTrainingMonthColumn, nullptr, kStoreKey, LIST_WIDTH_KEY);
    m_columnSports.clear();
    for (size_t i = 0; i < m_sports.size(); ++i) {
        if (!IsIncluded((int)i))
            continue;
        // Sport columns start at 1 and hold only checked sports, in m_sports order.
        const int column = (int)m_columnSports.size() + 1;
        m_list.InsertColumn(column, m_sports[i].name, LVCFMT_RIGHT, 70);
        m_columnSports.push_back(m_sports[i].sport);
    }
    // The count column always comes last.
    const int countColumn = (int)m_columnSports.size() + 1;
    m_list.InsertColumn(countColumn, "Count", LVCFMT_LEFT, 50);
    m_list.AddHeaderTip(countColumn, "No. of training entries");
}

void DlgViewTrainingTime::ShowRows()
{
    // The list is rebuilt from m_rows without recomputing, which lets Update keep the last rows on
    // a blank graph.
    m_list.DeleteAllItems();
    for (size_t n = 0; n < m_rows.size(); ++n)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, (int)n, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)m_rows[n].get());
}

void DlgViewTrainingTime::FillRows()
{
    m_list.DeleteAllItems();
    // List items point into m_rows, so they are deleted before the rows are freed.
    m_rows.clear();
    const int firstPeriod = FirstPeriod();
    const int periods = PeriodCount();
    for (int n = 0; n < periods; ++n) {
        auto row = std::make_unique<XTimeData>();
        const int period = firstPeriod + n;
        row->weekly = IsWeekly();
        // A week row shows the week number of its period's start; a month row turns the period
        // index into the month number 1..12.
        row->period = IsWeekly() ? GetWeekNumber(m_totals[1].GetStart(period)) : period + 1;
        // -1 marks sports without a column, which then show no text.
        row->index.fill(-1);
        for (int sport : m_columnSports) {
            row->index[(size_t)sport] = period;
            // The count adds up only the sports that have columns.
            row->count += m_totals[(size_t)sport].GetAt(period).GetSportCount(sport);
        }
        m_rows.push_back(std::move(row));
    }
    ShowRows();
}

void DlgViewTrainingTime::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    if (!(info->item.mask & LVIF_TEXT))
        return;
    const auto* row = reinterpret_cast<const XTimeData*>(info->item.lParam);
    const int column = info->item.iSubItem;
    CString text;
    if (column == 0) {
        if (row->weekly)
            text.Format("%d", row->period);
        else
            text = KiroApp().GetMonthName(row->period, TRUE);
    } else if (column <= (int)m_columnSports.size()) {
        const int sport = m_columnSports[(size_t)column - 1];
        // Rows kept from an earlier drawing may name periods the totals no longer have.
        const int period = row->index[(size_t)sport];
        // The row must also be of the current kind (weekly or monthly), or its period would index
        // the wrong kind of totals.
        if (period >= 0 && period < m_totals[(size_t)sport].GetCount() && row->weekly == IsWeekly()) {
            const VEntrySummary& total = m_totals[(size_t)sport].GetAt(period);
            text = FormatTime(m_bExercise ? total.GetExerciseTime() : total.GetTotalTime(), TRUE, TRUE);
        }
    } else {
        // Every column after the sports is the count column.
        text.Format("%d", row->count);
    }
    info->item.pszText = m_list.KeepDisplayText(text);
}
