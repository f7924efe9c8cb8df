// The period tables of the statistics report: the sports' entry selection, the layout of the
// blocks of periods on the page, titles, heading rows and value rows in text and HTML.
#include "report/engine/VStatGeneric.h"

#include <algorithm>

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "log/VEntryList.h"
#include "log/VSelectList.h"
#include "report/engine/VReportDocument.h"
#include "report/engine/VReportStatistics.h"

namespace stat_generic_detail {

using R = VReportStatistics;

// Kind, the option bits of the rows, percentages and bars; HTML columns per block and their
// widths, text columns tried first and their minimum widths (without and with percentages); the
// periods (the yearly table's are the years of the entries).
const VStatGeneric::XTable kYearly = {"Yearly", R::optionYearlyRows, R::optionYearlyPercent, R::optionYearlyBars,
                                      {5, 3}, {12, 20}, 20, {10, 19}, 0, 0};
// Months 1 to 12. Six HTML columns of 10% leave 40% for the label cell that WriteHeader computes,
// as every table's HTML layout does.
const VStatGeneric::XTable kMonthly = {"Monthly", R::optionMonthlyRows, R::optionMonthlyPercent, R::optionMonthlyBars,
                                       {6, 6}, {10, 10}, 10, {10, 19}, 1, 12};
// Weeks 1 to 53. Text output tries 40 columns and narrows until they reach their minimum width.
const VStatGeneric::XTable kWeekly = {"Weekly", R::optionWeeklyRows, R::optionWeeklyPercent, R::optionWeeklyBars,
                                      {5, 5}, {12, 12}, 40, {10, 19}, 1, 53};
// The weekday periods are the column positions.
const VStatGeneric::XTable kWeekday = {"Weekday", R::optionWeekdayRows, R::optionWeekdayPercent, R::optionWeekdayBars,
                                       {4, 4}, {15, 15}, 7, {12, 21}, 0, 6};

// WriteRow indexes this by row number, so its order follows the row kinds that FormatValue
// switches on.
const LPCTSTR kRowLabels[] = {"Training count", "Exercise time",   "Total time",       "Distance",
                              "Odo distance",   "Gained altitude", "Consumed calories"};
// The names of the weekday columns, Monday first, as the report has always written them.
const LPCTSTR kDayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The label column takes at least this many characters of a text line.
constexpr int kTextLabelRoom = 30;
// Each column's dash rule starts after four blanks.
constexpr int kRuleIndent = 4;
constexpr int kDays = 7;
// The GetWeekStartAt value that moves Sunday to the first weekday column.
constexpr int kSunday = 7;

// The code-9 id of an entry list missing while the yearly table looks for its years.
constexpr int kMissingYearlyList = 31051;

} // namespace stat_generic_detail

namespace sgd = stat_generic_detail;

// ---- the run over the sports

int VStatGeneric::Attach(VReportStatistics& report)
{
    m_pReport = &report;
    // The flags are read before LayOut, which picks widths by whether percentages are shown.
    m_bPercent = report.IsOptionSet(m_table.percentOption);
    m_bBars = report.IsOptionSet(m_table.barOption);
    // FixPeriods runs after m_pReport is set, because the yearly version reads the report's
    // document.
    FixPeriods();
    LayOut();
    return Run();
}

void VStatGeneric::FixPeriods()
{
    // The fixed range from the table description; the yearly table replaces it.
    m_nFirst = m_table.firstPeriod;
    m_nLast = m_table.lastPeriod;
}

void VStatGeneric::LayOut()
{
    const int percent = m_bPercent ? 1 : 0;
    if (m_pReport->IsHtmlOutput()) {
        m_nColumns = m_table.htmlColumns[percent];
        m_nColumnWidth = m_table.htmlWidth[percent];
        m_nLabelWidth = 0;
        return;
    }
    // Example: width 80 for the monthly table tries 10 columns of (80-30)/10=5, then fewer, until
    // 5 columns of 10 fit. The label gets 80-50=30. With percentages the minimum is 19, which
    // gives 2 columns of 25.
    const int width = m_pReport->GetLineLength() - m_pReport->GetLeftMargin();
    int columns = m_table.textColumns;
    int columnWidth = (width - sgd::kTextLabelRoom) / columns;
    // Stops at one column even if that column is still below the minimum.
    while (columnWidth < m_table.textMinWidth[percent] && columns > 1)
        columnWidth = (width - sgd::kTextLabelRoom) / --columns;
    // A page too narrow for the label still gets columns of one character.
    m_nColumns = columns;
    m_nColumnWidth = std::max(columnWidth, 1);
    // The label takes the remainder. Because columnWidth*columns never exceeds width-30, it is at
    // least 30 whenever the columns fit.
    m_nLabelWidth = width - m_nColumnWidth * columns;
}

int VStatGeneric::Run()
{
    VReportDocument* document = m_pReport->GetDocument();
    if (!document)
        throw VReportException(VReportException::codeMissingObject, VReportStatistics::missingDocument);
    int result = 0;
    // The selection made here stays on the lists after the run.
    for (int sport = 1; sport <= VReportStatistics::kSports; ++sport) {
        VEntryList* entries = document->GetEntryList(sport);
        if (!entries)
            throw VReportException(VReportException::codeMissingObject, VReportStatistics::missingEntryList, sport);
        switch (m_pReport->GetSportMode(sport)) {
        case VReportStatistics::modeAll:
            // SelectAll(1) selects every entry, SelectAll(0) clears every selection.
            entries->SelectAll(1);
            break;
        case VReportStatistics::modeNone:
            entries->SelectAll(0);
            break;
        case VReportStatistics::modeGroup: {
            const WORD groupId = m_pReport->GetSportGroup(sport);
            // A group that exists selects its members. A nonzero id with no group throws
            // missingSelectGroup. Id 0, as left by OnDeleteRecords, selects nothing.
            if (VSelectGroup* group = document->GetSelectList().GetByID(groupId))
                group->SelectMembers(*entries, FALSE);
            else if (groupId != 0)
                throw VReportException(VReportException::codeMissingObject, VReportStatistics::missingSelectGroup);
            else
                entries->SelectAll(0);
            break;
        }
        default:
            // An unknown mode leaves whatever selection the list had.
            break;
        }
        m_nSport = sport;
        // Taken after selecting, so the report's cached totals, built by the first table, hold the
        // selected entries.
        m_pSportTotals = &m_pReport->SportTotals(sport, *entries);
        // Reset per sport so that the title is written once, just before that sport's first row.
        m_bTitleWritten = 0;
        // The && skips WriteSport for a sport with no selected entries, so such a sport writes no
        // title.
        if (entries->CountSelected(TRUE) > 0 && WriteSport())
            result = 1;
    }
    return result;
}

void VStatGeneric::CollectPeriods()
{
    const VEntryList& entries = *m_pReport->GetDocument()->GetEntryList(m_nSport);
    // One summary per period, index period minus first. The max keeps an empty range from a
    // negative size.
    m_periods = std::vector<VEntrySummary>((size_t)std::max(m_nLast - m_nFirst + 1, 0));
    for (VEntrySummary& period : m_periods)
        period.EnableStatistics(FALSE);
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        const VEntry& entry = *VEntryList::EntryAt(entries.GetNext(pos));
        const int period = PeriodOf(entry);
        // Unselected entries and periods outside the range are skipped. In the weekly table, week
        // 53 lands in slot 52.
        if (entry.IsSelected() && period >= m_nFirst && period <= m_nLast)
            m_periods[(size_t)(period - m_nFirst)].Add(entry);
    }
}

// ---- blocks and rows

int VStatGeneric::WriteSport()
{
    CollectPeriods();
    int wrote = 0;
    const BOOL html = m_pReport->IsHtmlOutput();
    // Example: weekly, 5 columns. Blocks start at 1, 6, ... 51, and the last holds weeks 51 to 53.
    for (m_nBlockStart = m_nFirst; m_nBlockStart <= m_nLast; m_nBlockStart += m_nColumns) {
        // The header is written lazily, by the first row of each block.
        m_bHeaderWritten = 0;
        BOOL rows = FALSE;
        for (int row = 0; row < rowKinds; ++row) {
            // A row's option bit is the table's first bit plus the row. The monthly table's
            // distance row, row 3, is bit 15.
            if (!m_pReport->IsOptionSet(m_table.firstOption + row))
                continue;
            // The odometer row is shown only for biking, whatever its option says.
            if (row == rowOdoDistance && m_nSport != VEntry::SportBiking)
                continue;
            WriteRow(row);
            rows = TRUE;
        }
        // A block with no enabled rows wrote nothing, so it also gets no closing tag or gap.
        if (!rows)
            continue;
        // Closes the HTML table that WriteHeader opened for this block.
        if (html)
            m_pReport->Write("</TABLE>\n<P>\n");
        else
            m_pReport->NewLine(2);
        wrote = 1;
    }
    return wrote;
}

int VStatGeneric::BlockEnd() const { return std::min(m_nBlockStart + m_nColumns - 1, m_nLast); }

void VStatGeneric::WriteRow(int row)
{
    // The title and header are written only when a row exists. Sports or blocks without rows
    // therefore write nothing.
    if (!m_bTitleWritten)
        WriteTitle();
    if (!m_bHeaderWritten)
        WriteHeader();
    VReportStatistics& report = *m_pReport;
    const BOOL html = report.IsHtmlOutput();
    if (html) {
        report.Write(CString("<TR><TD><STRONG>") + sgd::kRowLabels[row] + "</STRONG></TD>");
    } else {
        // The label is padded to two less than its column, and ": " fills the rest.
        report.WritePadded(sgd::kRowLabels[row], m_nLabelWidth - 2, '.', VReportStatistics::padLeft);
        report.Write(": ");
    }
    const int blockEnd = BlockEnd();
    for (int period = m_nBlockStart; period <= blockEnd; ++period) {
        double percentage;
        CString text = FormatValue(m_periods[(size_t)(period - m_nFirst)], row, percentage);
        // FormatValue returns -1 for an unknown row, so no percentage is added there.
        if (m_bPercent && percentage >= 0)
            text.AppendFormat(" (%5.1f%%)", percentage);
        if (!html) {
            report.WritePadded(text, m_nColumnWidth, ' ', VReportStatistics::padRight);
            continue;
        }
        CString cell;
        cell.Format("<TD ALIGN=right WIDTH=%d%%>", m_nColumnWidth);
        cell += report.HtmlEscape(text);
        // The bar width is the percentage truncated, so 0.9% draws no bar.
        const int bar = (int)percentage;
        if (m_bBars && bar > 0)
            cell.AppendFormat("<HR ALIGN=RIGHT NOSHADE SIZE=7 WIDTH=%d%%>\n", bar);
        report.Write(cell + "</TD>");
    }
    // In HTML, pads a short last block to the full column count.
    FillBlock(blockEnd);
    EndRow();
}

void VStatGeneric::WriteTitle()
{
    VReportStatistics& report = *m_pReport;
    CString title;
    title.Format("%s statistical report: %s", m_table.kind, report.GetDocument()->GetSportName(m_nSport).GetString());
    if (report.IsHtmlOutput()) {
        report.Write("<P>\n<H2 CLASS=kiro>" + report.HtmlEscape(title) + "</H2>\n");
    } else {
        // Stars across the writable width frame three lines: a blank, the title and a blank.
        const CString stars('*', report.GetLineLength() - report.GetLeftMargin());
        const int framed = VReport::textFrame | VReport::textNewLine;
        report.NeedLines(6);
        report.WriteTextString(stars, 0, TRUE);
        for (const CString& line : {CString(" "), title, CString(" ")})
            report.WriteAlignedText(line, VReport::alignLeft, -1, framed);
        report.WriteTextString(stars, 0, FALSE);
        report.NewLine(2);
    }
    m_bTitleWritten = 1;
}

void VStatGeneric::WriteHeader()
{
    VReportStatistics& report = *m_pReport;
    const int blockEnd = BlockEnd();
    if (report.IsHtmlOutput()) {
        CString head;
        // The first cell takes what the period columns leave: 100-6*10=40% for the monthly table.
        head.Format("<TABLE BORDER=1 COLS=%d WIDTH=100%%>\n<TR ALIGN=\"CENTER\" BGCOLOR=\"GOLD\">"
                    "<TD WIDTH=%d%%>&nbsp;</TD>",
                    HtmlColumnsValue(blockEnd), 100 - m_nColumns * m_nColumnWidth);
        for (int period = m_nBlockStart; period <= blockEnd; ++period)
            head.AppendFormat("<TD WIDTH=%d%%><FONT COLOR=\"RED\"><STRONG>%s</STRONG></FONT></TD>", m_nColumnWidth,
                              report.HtmlEscape(Heading(period, TRUE)).GetString());
        report.Write(head);
        FillBlock(blockEnd);
        EndRow();
    } else {
        report.NeedLines(5);
        report.Write(CString(' ', m_nLabelWidth));
        for (int period = m_nBlockStart; period <= blockEnd; ++period)
            report.WritePadded(Heading(period, FALSE), m_nColumnWidth, ' ', VReportStatistics::padRight);
        EndRow();
        WriteRuleRow();
    }
    m_bHeaderWritten = 1;
}

void VStatGeneric::WriteRuleRow()
{
    CString rule(' ', m_nLabelWidth);
    // BlockEnd is evaluated on each pass; the block does not change meanwhile.
    for (int period = m_nBlockStart; period <= BlockEnd(); ++period)
        rule += CString(' ', sgd::kRuleIndent) + CString('-', m_nColumnWidth - sgd::kRuleIndent);
    m_pReport->Write(rule);
    EndRow();
}

void VStatGeneric::FillBlock(int blockEnd)
{
    // Text rows need no padding cells.
    if (!m_pReport->IsHtmlOutput())
        return;
    CString filler;
    filler.Format("<TD WIDTH=%d%%>&nbsp;</TD>", m_nColumnWidth);
    // Example: weekly block 51-53 with 5 columns writes 2 filler cells, so every row has the same
    // number of cells.
    for (int column = blockEnd - m_nBlockStart + 1; column < m_nColumns; ++column)
        m_pReport->Write(filler);
}

void VStatGeneric::EndRow()
{
    if (m_pReport->IsHtmlOutput())
        m_pReport->Write("</TR>\n");
    else
        m_pReport->NewLine(1);
}

CString VStatGeneric::FormatValue(const VEntrySummary& totals, int row, double& percentage) const
{
    const VSetup& setup = m_pReport->GetRunSetup();
    // The unit choices come from the run's setup, so totals and values are measured alike.
    const BOOL km = setup.GetUnit(VSetup::UnitDistance);
    const BOOL metres = setup.GetUnit(VSetup::UnitHeight);
    const BOOL joule = setup.GetUnit(VSetup::UnitCalories);
    double value, total;
    CString text;
    switch (row) {
    case rowCount:
        value = totals.GetCount();
        total = m_pSportTotals->GetCount();
        text.Format("%d", totals.GetCount());
        break;
    case rowExerciseTime:
        value = totals.GetExerciseTime();
        total = m_pSportTotals->GetExerciseTime();
        text = FormatTime(totals.GetExerciseTime(), TRUE, TRUE);
        break;
    case rowTotalTime:
        value = totals.GetTotalTime();
        total = m_pSportTotals->GetTotalTime();
        text = FormatTime(totals.GetTotalTime(), TRUE, TRUE);
        break;
    case rowDistance:
        value = totals.GetDistance(km);
        total = m_pSportTotals->GetDistance(km);
        text = FormatNumber((float)value, -1, FALSE);
        break;
    case rowOdoDistance:
        value = totals.GetOdoDistance(km);
        total = m_pSportTotals->GetOdoDistance(km);
        text = FormatNumber((float)value, -1, FALSE);
        break;
    case rowAltitude:
        value = totals.GetAltitude(metres);
        total = m_pSportTotals->GetAltitude(metres);
        text = FormatNumber((float)value, 0, FALSE);
        break;
    case rowCalories:
        value = totals.GetCalories(joule);
        total = m_pSportTotals->GetCalories(joule);
        text = FormatNumber((float)value, 0, FALSE);
        break;
    default:
        percentage = -1;
        return "*err*";
    }
    // A zero total gives 0 instead of dividing. Example: 3 of 12 entries is 25, written " (
    // 25.0%)".
    percentage = total > 0 ? value * 100 / total : 0;
    return text;
}

// ---- the four tables

VStatYearly::VStatYearly() : VStatGeneric(sgd::kYearly) {}

void VStatYearly::FixPeriods()
{
    VReportDocument& document = *m_pReport->GetDocument();
    bool any = false;
    // The range spans every sport's years, so each sport's yearly table has the same columns,
    // including years in which that sport has no entries.
    for (int sport = 1; sport <= VReportStatistics::kSports; ++sport) {
        const VEntryList* entries = document.GetEntryList(sport);
        if (!entries)
            throw VReportException(VReportException::codeMissingObject, sgd::kMissingYearlyList, sport);
        if (entries->IsEmpty())
            continue;
        // The shared limit date is read before the next call overwrites it.
        const int first = entries->GetLimitDate(TRUE, FALSE).GetYear();
        const int last = entries->GetLimitDate(FALSE, FALSE).GetYear();
        // The first non-empty sport sets the range, and later ones only widen it.
        m_nFirst = any ? std::min(m_nFirst, first) : first;
        m_nLast = any ? std::max(m_nLast, last) : last;
        any = true;
    }
    if (!any)
        throw VReportException(VReportStatistics::codeNoEntries, 0);
}

int VStatYearly::PeriodOf(const VEntry& entry) const { return entry.GetDateTime().GetYear(); }

CString VStatYearly::Heading(int period, BOOL html) const
{
    CString heading;
    // Text headings are zero-padded to four digits.
    heading.Format(html ? "%d" : "%4.4d", period);
    return heading;
}

VStatMonthly::VStatMonthly() : VStatGeneric(sgd::kMonthly) {}

int VStatMonthly::PeriodOf(const VEntry& entry) const { return entry.GetDateTime().GetMonth(); }

CString VStatMonthly::Heading(int period, BOOL html) const { return KiroApp().GetMonthName(period, FALSE); }

VStatWeekly::VStatWeekly() : VStatGeneric(sgd::kWeekly) {}

int VStatWeekly::PeriodOf(const VEntry& entry) const { return GetWeekNumber(entry.GetDateTime()); }

CString VStatWeekly::Heading(int period, BOOL html) const
{
    CString heading;
    // Text pads the week number to two places so that headings line up.
    heading.Format(html ? "Week %d" : "Week %2d", period);
    return heading;
}

VStatWeekday::VStatWeekday() : VStatGeneric(sgd::kWeekday) {}

int VStatWeekday::DayAt(int position) const
{
    const BOOL sundayFirst = m_pReport->GetRunSetup().GetWeekStartAt() == sgd::kSunday;
    // With Sunday first, position 0 gives index 6 (Sunday in kDayNames) and position 1 gives 0.
    // Otherwise the position is the index.
    return sundayFirst ? (position + sgd::kDays - 1) % sgd::kDays : position;
}

int VStatWeekday::PeriodOf(const VEntry& entry) const
{
    const int day = entry.GetDateTime().GetDayOfWeek() - 1;
    const BOOL sundayFirst = m_pReport->GetRunSetup().GetWeekStartAt() == sgd::kSunday;
    // The inverse of DayAt. With Sunday first, index 6 goes to position 0 and index 0 to position
    // 1, so PeriodOf and the headings agree.
    return sundayFirst ? (day + 1) % sgd::kDays : day;
}

CString VStatWeekday::Heading(int period, BOOL html) const { return sgd::kDayNames[DayAt(period)]; }
