// The four period tables of the statistics report: per year, per month of the year, per week
// number and per day of the week. Each table writes, for every sport with selected entries, a
// title and blocks of periods (as many columns as fit the page), one row per quantity the
// template chose, optionally with each value's share of the sport's total and, in HTML, a bar.
#pragma once

#include <vector>

#include "afx/CString.h"
#include "log/VEntrySummary.h"

class VReportStatistics;

class VStatGeneric {
public:
    // The quantities of a table's rows, in row order (option bit = the table's first + row).
    static constexpr int rowCount = 0;
    static constexpr int rowExerciseTime = 1;
    static constexpr int rowTotalTime = 2;
    static constexpr int rowDistance = 3;
    static constexpr int rowOdoDistance = 4;   // biking only
    static constexpr int rowAltitude = 5;
    static constexpr int rowCalories = 6;
    static constexpr int rowKinds = 7;
    // What tells the tables apart.
    struct XTable {
        LPCTSTR kind;            // in the title
        int firstOption;         // the option bit of row 0
        int percentOption;
        int barOption;
        int htmlColumns[2];      // per block, without and with percentages
        int htmlWidth[2];        // percent of the page per column
        int textColumns;         // tried first
        int textMinWidth[2];     // characters, without and with percentages
        int firstPeriod;
        int lastPeriod;
    };

    virtual ~VStatGeneric() = default;
    // The current sport's blocks of periods; 1 when a row was written.
    virtual int WriteSport();
    // Binds the report, lays the table out and writes it for every sport; 1 when it wrote
    // anything.
    virtual int Attach(VReportStatistics& report);
    // Selects each sport's entries as the template's sport mode says and writes the sports that
    // have selected entries; 1 when a row was written. The selection stays after the report.
    int Run();

    // The value of a row in the period's totals, and its share of the sport's total in percent
    // (0 when the sport's total is 0); "*err*" and -1 for a row outside the table.
    CString FormatValue(const VEntrySummary& totals, int row, double& percentage) const;

    int GetColumnsPerBlock() const { return m_nColumns; }
    int GetColumnWidth() const { return m_nColumnWidth; }
    int GetLabelWidth() const { return m_nLabelWidth; }

protected:
    explicit VStatGeneric(const XTable& table) : m_table(table) {}

    // The first and the last period: the table's own; the yearly table looks at the entries.
    virtual void FixPeriods();
    // The period of an entry, from the first to the last period.
    virtual int PeriodOf(const VEntry& entry) const = 0;
    // The heading of a period's column.
    virtual CString Heading(int period, BOOL html) const = 0;
    // The value of "COLS=" in the table of a block.
    virtual int HtmlColumnsValue(int blockEnd) const { return blockEnd - m_nFirst; }

    VReportStatistics* m_pReport = nullptr;
    int m_nFirst = 0;
    int m_nLast = 0;

private:
    // The title once per sport, the block's heading row once per block, then the row.
    void WriteRow(int row);
    void WriteTitle();
    void WriteHeader();
    void WriteRuleRow();
    // HTML: empty cells up to the block's full number of columns.
    void FillBlock(int blockEnd);
    void EndRow();
    int BlockEnd() const;
    void LayOut();
    // The totals of each period of the current sport's selected entries.
    void CollectPeriods();

    const XTable& m_table;
    const VEntrySummary* m_pSportTotals = nullptr;   // the report's, of the current sport
    std::vector<VEntrySummary> m_periods;
    int m_nSport = 0;
    int m_bTitleWritten = 0;
    int m_bHeaderWritten = 0;
    int m_nColumns = 1;
    int m_nBlockStart = 0;
    int m_nColumnWidth = 1;
    int m_nLabelWidth = 0;
    int m_bPercent = 0;
    int m_bBars = 0;
};

class VStatYearly : public VStatGeneric {
public:
    VStatYearly();

protected:
    // From the earliest to the latest year of the entries of all sports; code 31050 when no
    // sport has an entry.
    void FixPeriods() override;
    int PeriodOf(const VEntry& entry) const override;
    CString Heading(int period, BOOL html) const override;
};

class VStatMonthly : public VStatGeneric {
public:
    VStatMonthly();

protected:
    int PeriodOf(const VEntry& entry) const override;
    CString Heading(int period, BOOL html) const override;
};

class VStatWeekly : public VStatGeneric {
public:
    VStatWeekly();

protected:
    int PeriodOf(const VEntry& entry) const override;
    CString Heading(int period, BOOL html) const override;
};

// The periods are the column positions 0 to 6: Monday to Sunday, or Sunday to Saturday when the
// settings' week starts on Sunday.
class VStatWeekday : public VStatGeneric {
public:
    VStatWeekday();

protected:
    int PeriodOf(const VEntry& entry) const override;
    CString Heading(int period, BOOL html) const override;
    int HtmlColumnsValue(int blockEnd) const override { return blockEnd; }

private:
    // The day (0 Monday .. 6 Sunday) of a column position.
    int DayAt(int position) const;
};
