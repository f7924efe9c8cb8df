/*
 * For each year that holds counted entries, draws the running total of the chosen value day by
 * day, limited to a day range set per sport. Fill adds each counted entry to a 366-cell row of its
 * year in m_values and then turns each row into running totals. Draw plots days m_nFirstDay to
 * m_nLastDay of every row, one series per year. Range days are numbered 1 to 366 through DayToDate
 * and DateToDay, and the value code and range are stored per sport under kStoreKey.
 */
#include "views/DlgViewYearly.h"

#include <algorithm>

#include "document/VEntryView.h"
#include "core/VValueList.h"
#include "select/DlgSelectOnDate.h"
#include "views/EntryViewIds.h"

namespace view_yearly_detail {

// Per-sport items: the value code, the first and the last day of the range.
constexpr WORD kYearlyItemValue = 100;
// Item numbers add the sport number: for sport 2, the first day is item 122 and the last day is
// item 142.
constexpr WORD kYearlyItemFirstDay = 120;
constexpr WORD kYearlyItemLastDay = 140;
// The spacing of the x-axis labels, in days.
constexpr int kYearlyLabelDays = 30;
// The day labels are dates of a common year.
constexpr int kYearlyLabelYear = 1998;
constexpr int kYearlyRangeYear = 1980;

} // namespace view_yearly_detail

using namespace view_yearly_detail;

BEGIN_MESSAGE_MAP(DlgViewYearly, DlgViewEntries)
    ON_BN_CLICKED(IDC_YEARLY_SET_VIEW, OnSetView)
END_MESSAGE_MAP()

DlgViewYearly::DlgViewYearly(CWnd* parent) : DlgViewEntries(IDD_VIEW_YEARLY, parent) {}

int DlgViewYearly::GetViewKind() const { return VEntryViewData::ViewYearly; }

UINT DlgViewYearly::GetViewStylesButton() const { return IDC_YEARLY_VIEW_STYLES; }

VDate DlgViewYearly::DayToDate(int day)
{
    VDate date(1, 1, kYearlyRangeYear);
    // Day 1 is 1 January 1980, and day 61 is 1 March, because 1980 has 29 February.
    date.AddDays(day - 1);
    return date;
}

int DlgViewYearly::DateToDay(const VDate& date)
{
    // DiffDays from 1 January gives a 0-based offset, so 31 December of any year gives 365 + 1 =
    // 366.
    return VDate(date.GetDay(), date.GetMonth(), kYearlyRangeYear).DiffDays(VDate(1, 1, kYearlyRangeYear)) + 1;
}

// ---- per-sport items

void DlgViewYearly::LoadSportSettings(int sport)
{
    // Days stored outside the year go to its nearer end.
    const auto day = [this, sport](WORD item, int fallback) {
        return std::clamp(Values().GetInt(kStoreKey, (WORD)(item + sport), fallback), 1, kDays);
    };
    // With nothing stored, a sport starts on exercise time over the whole year. The clamp does not
    // put the two days in order, so the first day may come after the last.
    SetValueCode(StoredValueCode(Values().GetInt(kStoreKey, (WORD)(kYearlyItemValue + sport), VEntryViewData::ValueExerciseTime)));
    m_nFirstDay = day(kYearlyItemFirstDay, 1);
    m_nLastDay = day(kYearlyItemLastDay, kDays);
}

void DlgViewYearly::SaveSportSettings(int sport)
{
    Values().SetInt(kStoreKey, (WORD)(kYearlyItemValue + sport), GetValueCode());
    Values().SetInt(kStoreKey, (WORD)(kYearlyItemFirstDay + sport), m_nFirstDay);
    Values().SetInt(kStoreKey, (WORD)(kYearlyItemLastDay + sport), m_nLastDay);
}

// ---- the date range

void DlgViewYearly::OnSetView()
{
    VDate from = DayToDate(m_nFirstDay);
    VDate to = DayToDate(m_nLastDay);
    // The range passes through 1980 dates so that 29 February can be chosen; a cancelled dialog
    // leaves the range unchanged.
    if (!AskDateRange(from, to))
        return;
    m_nFirstDay = DateToDay(from);
    m_nLastDay = DateToDay(to);
    Update();
}

BOOL DlgViewYearly::AskDateRange(VDate& from, VDate& to)
{
    DlgSelectOnDate dialog(this);
    dialog.m_pszCaption = "Set date range";
    // Only the day and month are shown, so the year of the returned dates plays no part.
    dialog.m_nDateFormat = KiroDateTimeCtrl::PartDay | KiroDateTimeCtrl::PartMonth;
    dialog.m_dateFrom = from;
    dialog.m_dateTo = to;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    from = dialog.m_dateFrom;
    to = dialog.m_dateTo;
    return TRUE;
}

// ---- filling and drawing

int DlgViewYearly::Fill()
{
    m_values.clear();
    m_years.clear();
    int count = 0;
    ForEachCountedEntry([&](const VEntry& entry) {
        const VDate& date = entry.GetDateTime();
        // YearSlot gives the row of the entry's year. When a new year is added, the resize appends
        // a zeroed row and keeps the rows already summed.
        const int slot = YearSlot(m_years, date.GetYear());
        m_values.resize(m_years.size() * kDays);
        // Counted from 1 January of the entry's own year, so in a common year 1 March is index 59,
        // and the last cell only carries the running total.
        const int dayIndex = date.DiffDays(VDate(1, 1, date.GetYear()));
        m_values[(size_t)slot * kDays + (size_t)dayIndex] += EntryValue(entry);
        ++count;
    });
    for (size_t slot = 0; slot < m_years.size(); ++slot) {
        float* row = &m_values[slot * kDays];
        // Turns the daily sums into running totals: daily sums 2, 0, 3 become 2, 2, 5.
        for (int day = 1; day < kDays; ++day)
            row[day] += row[day - 1];
    }
    ShowTimesInHours(m_values);
    return count;
}

void DlgViewYearly::Draw()
{
    // A first day after the last gives no points and no series values.
    const int points = std::max(m_nLastDay - m_nFirstDay + 1, 0);
    m_graph.SetPointCount((short)points);
    float max = 0;
    float min = 1e9f;
    // The minimum and maximum cover only the shown days of every year, so the Y axis fits the
    // drawn range.
    for (size_t slot = 0; slot < m_years.size(); ++slot)
        for (int day = m_nFirstDay; day <= m_nLastDay; ++day) {
            const float value = m_values[slot * kDays + (size_t)(day - 1)];
            max = std::max(max, value);
            min = std::min(min, value);
        }
    ScaleYAxis(max, min);

    const short years = (short)m_years.size();
    m_graph.SetSeriesCount(years);
    m_graph.SetAction(CHART_HOLD);
    // With auto advance, each SetDataValue moves on to the next point of the current series.
    m_graph.SetAutoAdvance(1);
    m_graph.SetGraphTitle(GetValueTitle());
    m_graph.SetChartSetting(58, 2);
    m_graph.SetLeftTitle(GetUnitTitle());
    SetYearLegends(m_years, TRUE);
    for (int n = 1; n <= years; ++n) {
        m_graph.SetCurrentSeries(n);
        m_graph.SetCurrentPoint(1);
        for (int day = m_nFirstDay; day <= m_nLastDay; ++day)
            m_graph.SetDataValue(m_values[(size_t)(n - 1) * kDays + (size_t)(day - 1)]);
    }
    // Labels go every 30 days from the first shown day and are dated in the common year 1998:
    // starting from day 1 they read 1.1, 31.1 and 2.3.
    for (int day = m_nFirstDay; day <= m_nLastDay; day += kYearlyLabelDays) {
        VDate date(1, 1, kYearlyLabelYear);
        date.AddDays(day - 1);
        CString label;
        label.Format("%d.%d", date.GetDay(), date.GetMonth());
        m_graph.SetCurrentPoint((short)(day - m_nFirstDay + 1));
        m_graph.SetPointLabel(label);
    }
    m_graph.SetAction(CHART_DRAW);
}
