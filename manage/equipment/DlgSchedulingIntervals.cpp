/*
 * Lists the rounds of a repeating distance or time schedule. Each row holds the round number
 * counted from 1, the interval of that round and the sum of the intervals up to it. OnInitDialog
 * builds every row once from the inputs set before the run, and nothing is written back.
 */
#include "manage/equipment/DlgSchedulingIntervals.h"

#include <cmath>

#include "core/VFormat.h"
#include "manage/equipment/ScheduleEditorIds.h"

namespace scheduling_intervals_detail {

const ListColumnInfo kColumns[] = {
    {"#", LVCFMT_LEFT, 40, "Scheduling interval"},
    {"Data", LVCFMT_RIGHT, 100, "Scheduling time/distance"},
    {"Acc. data", LVCFMT_RIGHT, 100, "Accumulated time/distance"},
    {nullptr, 0, -1, nullptr},
};

} // namespace scheduling_intervals_detail

DlgSchedulingIntervals::DlgSchedulingIntervals(CWnd* parent) : CKiroDialog(IDD_SCHEDULING_INTERVALS, parent) {}

void DlgSchedulingIntervals::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEDULING_INTERVALS_LIST, m_list);
}

// The interval grows by compound per cent: 100 at 10% gives 100, 110 and 121 for rounds 0 to 2.
// With untilEvery 115, round 2 reads 115; with untilEvery 0 or less the value is not capped.
double DlgSchedulingIntervals::IntervalAt(double interval, double increase, double untilEvery, int round)
{
    const double grown = interval * std::pow(1.0 + increase / 100.0, round);
    return untilEvery > 0 && untilEvery < grown ? untilEvery : grown;
}

CString DlgSchedulingIntervals::ValueText(double value) const
{
    if (!m_bDistance)
        return FormatTime((float)value, TRUE, TRUE);
    CString text = FormatNumber((float)value, -2, FALSE);
    if (!m_strUnit.IsEmpty())
        text += " " + m_strUnit;
    return text;
}

BOOL DlgSchedulingIntervals::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_list.SetupColumns(scheduling_intervals_detail::kColumns, nullptr, 0, 0);
    // The running sum adds the capped values, so 100, 110 and 115 give sums of 100, 210 and 325.
    // With m_nRows 0 the list stays empty.
    double sum = 0;
    for (int round = 0; round < m_nRows; ++round) {
        const double value = IntervalAt(m_fInterval, m_fIncrease, m_fUntilEvery, round);
        sum += value;
        CString number;
        number.Format("%d", round + 1);
        const int row = m_list.InsertItem(round, number);
        m_list.SetItemText(row, 1, ValueText(value));
        m_list.SetItemText(row, 2, ValueText(sum));
    }
    return TRUE;
}
