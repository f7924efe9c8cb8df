// The heart-rate monitor usage report (type 29): for each monitor the template covers, a
// description block and the table of the training entries of all sports recorded with it, in date
// order, optionally only those inside a list of date periods; or a line saying that it has never
// been used. A run leaves the entries of the last monitor reported selected.
#pragma once

#include "log/VEntryList.h"
#include "log/VEntrySummary.h"
#include "report/engine/VEntryColumnReport.h"
#include "report/entry/VUsageReportFrame.h"

class VMonitor;

class VHrmUsageReport : public VUsageReportFrame<VEntryColumnReport> {
    DECLARE_SERIAL(VHrmUsageReport)
public:
    // The data id of "Sport type", the one cell of its own.
    static constexpr WORD kSportTypeColumn = 201;

    VHrmUsageReport();
    // The template's settings, chosen ids and periods; no run state.
    VHrmUsageReport(const VHrmUsageReport& other);
    ~VHrmUsageReport() override = default;

    // From another monitor usage report also the chosen ids and the periods.
    void CopyFrom(const VReport& other) override;

    // ---- the periods: the entries of a day from a start to its end (both included); none: all
    int GetPeriodCount() const { return (int)m_periodStarts.GetSize(); }
    const VDate& GetPeriodStart(int index) const { return m_periodStarts[index]; }
    const VDate& GetPeriodEnd(int index) const { return m_periodEnds[index]; }
    void AddPeriod(const VDate& start, const VDate& end);
    void RemovePeriods();

    BOOL Run(LPCTSTR fileName) override;
    // The headings and the rows of the monitor's entries, the statistics rows and the closing line.
    virtual void WriteEntryTable();
    virtual void WriteEntryRow(VEntry& entry);
    // The count lines per sport and the time totals of the monitor's entries.
    virtual void WriteSportTotals();

    // The entry column report, the chosen ids and (from revision 150) the periods. Periods whose
    // starts and ends differ in number are a damaged file.
    void Serialize(CArchive& ar) override;

private:
    // Selects the entries of every sport taken for the monitor and gathers them in date order;
    // returns their number.
    int CollectEntries(const VMonitor& monitor);
    BOOL IsInPeriod(const VDate& date) const;

    VEntryList* m_pSportLists[VEntry::SportLastUser] = {};   // during a run
    VEntryList m_collected;       // shares the entries of the sports' lists
    VEntrySummary m_hrmTotals;    // of the entries written for the current monitor
    CArray<VDate, const VDate&> m_periodStarts;   // stored
    CArray<VDate, const VDate&> m_periodEnds;     // stored
};
