// Helpers of the entry report tests: a small table of training entries written the way every
// entry table report writes it, and the rides and runs it reports on.
#pragma once

#include <string>

#include "log/VEntryBiking.h"
#include "log/VEntryRunning.h"
#include "report/engine/VEntryColumnReport.h"
#include "tests/log/summary_test_support.h"
#include "tests/report_engine/report_run_test_support.h"

namespace entry_report_test {

using namespace report_run_test;

// One row per selected entry of the list it is given, in date order or the template's own; the
// statistics rows with flag 14 and the total lines it is told.
class EntryTable : public VEntryColumnReport {
public:
    // Code of a cell that no writer knows.
    static constexpr int kUnknownCell = 3000;

    explicit EntryTable(std::initializer_list<int> flags = {})
    {
        m_nType = kReportType;
        m_dwFlags = 0;
        for (int bit : flags)
            SetFlag(bit, TRUE);
        SetName("Rides");
    }

    VColumn& Column(WORD dataId, const CString& title, WORD width, int alignment = VColumn::alignLeft)
    {
        auto* column = new VColumn(dataId, title, width);
        column->SetAlignment(alignment);
        EXPECT_GE(AddColumn(column), 0) << title.GetString();
        return *column;
    }
    void SetEntries(VEntryList& entries) { m_pEntries = &entries; }
    void SetTotalLines(int flags) { m_nTotalLines = flags; }
    void AddCriterion(int key, int priority, int ascending)
    {
        GetSortCriteria()->Add(VSortCriteria(key, priority, ascending));
    }

    BOOL Run(LPCTSTR fileName) override
    {
        VEntryList& entries = SortEntries(*m_pEntries);
        if (!VEntryColumnReport::Run(fileName))
            return FALSE;
        SetSportIndex(m_pEntries->GetSportType());
        WriteEntryTable(entries);
        Close(FALSE);
        return TRUE;
    }

    void WriteEntryTable(VEntryList& entries)
    {
        BeginEntryTable(entries);
        const BOOL ascending = IsFlagSet(flagAscending);
        for (POSITION pos = ascending ? entries.GetHeadPosition() : entries.GetTailPosition(); pos;) {
            VEntry& entry = *VEntryList::EntryAt(ascending ? entries.GetNext(pos) : entries.GetPrev(pos));
            if (!entry.IsSelected())
                continue;
            AddToRunningTotals(entry);
            WriteEntryRow(entry);
        }
        if (IsFlagSet(flagMinAvgMax))
            WriteStatisticRows();
        if (IsHtmlOutput())
            Write("</TABLE>\n");
        else
            WriteSeparatorLine('=', TRUE, TRUE);
        WriteTotals(m_runningTotals, m_nTotalLines);
        WriteSummary();
    }
    void WriteEntryRow(VEntry& entry)
    {
        BeginEntryRow(&entry);
        for (int i = 0; i < GetColumnCount(); ++i)
            if (!WriteEntryCell(entry, i))
                throw VReportException(kUnknownCell, i);
        EndEntryRow();
        NewLine(1);
    }

    using VReport::Write;

private:
    VEntryList* m_pEntries = nullptr;
    int m_nTotalLines = 0;
};

// A selected ride of one counted entry on day.month.2018: km, exercise time in seconds, the start
// at the second of the day; no heart-rate data until the test gives some.
inline VEntryBiking* Ride(int day, int month, float km, float exerciseTime = 3600, float start = 0)
{
    VEntryBiking* ride = summary_test::Ride(day, month, km, exerciseTime);
    ride->SetDateTime(VDateTime(day, month, 2018, start));
    ride->SetTotalTime(exerciseTime + 600);
    ride->SetFlag(VEntry::FlagNoStartTime, FALSE);
    ride->SetFlag(VEntry::FlagNoHrmData, TRUE);
    ride->SetSelected(1);
    return ride;
}

// Heart-rate figures of an entry: average, maximum, end rate, recovery rate and time, and one zone
// with the seconds over, in and under it.
inline void GiveHeartRates(VEntry& entry, WORD average, WORD max, WORD end, float over = 0, float in = 0,
                           float under = 0)
{
    entry.SetFlag(VEntry::FlagNoHrmData, FALSE);
    entry.SetHrmAverageRate(average);
    entry.SetHrmMax(max);
    entry.SetHrmEnd(end);
    entry.SetRecoveryRate(30);
    entry.SetHrmRecoveryTime(60);
    if (over + in + under > 0) {
        auto* zone = new VHrmData;
        zone->SetLimits(150, 120);
        zone->SetTimeOver(over);
        zone->SetTimeIn(in);
        zone->SetTimeUnder(under);
        entry.GetZones().AddZone(zone);
    }
}

// An entry list that owns its entries.
template <class List>
class Owned : public List {
public:
    ~Owned() override { this->DeleteAll(); }
    template <class Entry>
    Entry* Add(Entry* entry)
    {
        this->AddEntry(entry);
        return entry;
    }
};

} // namespace entry_report_test
