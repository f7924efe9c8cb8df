// The base of the period reports (monthly, weekly, weekday) and of the summary reports per
// catalogue object. Its rows are totals: one entry summary per period or per object, and a total
// row per table, which is the summary marked selected. The cells that only totals have (period
// labels, the object's name and date, average speed and distance, odometer distance, entry count)
// are written here; every other column by the entry cells applied to the summary.
//
// A derived report's Run calls this Run (which refuses a template without columns or a run
// without document), sets the entry list and writes its tables:
//
//     period reports:   WriteUserSportHeader; WriteMonthly, WriteWeekly or WriteWeekdays
//     summary reports:  SetObjectList per object-type slot; WriteObjectReport
//
// Each table row goes through WriteSummaryRow.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/VStringTbl.h"
#include "report/engine/VEntryColumnReport.h"

class VEntry;
class VEntryList;
class VKiroObject;
class VKiroObjectList;

// The selected entries of a list by calendar year, in list order, gathered in one pass: the
// tables of each year would otherwise each pass over the entries of every year.
class XEntriesByYear {
public:
    // Every element must be a training entry; code 9 with the id when one is not.
    XEntriesByYear(const VEntryList* list, int notAnEntryId);

    // The selected entries of the year. With untilLater only those before the first entry
    // (selected or not) of a later year, as a pass in date order that stops there sees them.
    template <class Visit>
    void ForEachOfYear(int year, bool untilLater, Visit visit) const
    {
        const auto found = m_byYear.find(year);
        if (found == m_byYear.end())
            return;
        const size_t end = untilLater ? FirstLaterThan(year) : m_nEntries;
        for (const Item& item : found->second) {
            if (item.index >= end)
                break;
            visit(*item.entry);
        }
    }
    // Every selected entry, in list order.
    const std::vector<VEntry*>& GetSelected() const { return m_selected; }

private:
    struct Item {
        VEntry* entry;
        size_t index;   // in the list
    };
    size_t FirstLaterThan(int year) const;

    size_t m_nEntries = 0;
    std::map<int, std::vector<Item>> m_byYear;
    std::vector<VEntry*> m_selected;
    std::vector<int> m_latestYearSoFar;   // by list index: the latest year up to that entry
};

class VEntrySummaryReport : public VEntryColumnReport {
    DECLARE_SERIAL(VEntrySummaryReport)
public:
    // Codes of the summary cells; the id is the column index.
    enum SummaryFailure : int {
        codeMonthCell = 300,
        codeMonthNameCell = 301,
        codeWeekCell = 302,
        codeWeekRangeCell = 303,
        codeWeekdayCell = 304,
        codeObjectNameCell = 305,
        codeObjectDateCell = 306,
        codeOdometerCell = 307,
        codeAverageSpeedCell = 308,
        codeEntryCountCell = 309,
        codeAverageDistanceCell = 310,
        codeUnwrittenCell = 2000,   // no cell writer knows the column
        codeCannotRun = 2100,       // no column or no document
    };
    // Ids of VReportException::codeMissingObject: a list element of another class, a column
    // missing at its index (extra).
    enum MissingObject : int {
        notAMonthlyEntry = 301,
        notAWeeklyEntry = 302,
        notAWeekdayEntry = 303,
        notASummaryEntry = 304,
        notAnObject = 305,
        notAnObjectEntry = 306,
        missingSummaryColumn = 307,
    };
    // The period tables.
    enum Period : int { periodMonthly = 0, periodWeekly = 1, periodWeekday = 2 };
    // The object-type slots of the summary reports.
    static constexpr int kObjectSlots = 4;
    // The end mark of a shorter object-type list.
    static constexpr int kNoObjectType = 999;
    // The year of WritePeriodHeading and of the object tables that total every year.
    static constexpr int kAllYears = 0;

    VEntrySummaryReport() = default;
    // The entry column report and the object-id lists; every year's labels shown.
    VEntrySummaryReport(const VEntrySummaryReport& other);
    ~VEntrySummaryReport() override = default;

    // From another summary report also its object-id lists.
    void CopyFrom(const VReport& other) override;
    void CopySettings(const VEntrySummaryReport& other);

    // ---- the run
    // Opens the output; code 2100 before anything is written when the template has no column or
    // the report no document.
    BOOL Run(LPCTSTR fileName) override;
    // The entries reported (not owned).
    VEntryList* GetEntryList() const { return m_pEntryList; }
    void SetEntryList(VEntryList* entries) { m_pEntryList = entries; }
    // While set, the period label cells stay empty (the all-years table).
    BOOL IsAllYears() const { return m_bAllYears; }
    void SetAllYears(BOOL allYears) { m_bAllYears = allYears ? 1 : 0; }

    // ---- the objects of the summary reports, per slot
    // The ids of the objects the template reports; empty: all.
    CWordArray& GetObjectIds(int slot) { return m_objectIds[ValidSlot(slot)]; }
    const CWordArray& GetObjectIds(int slot) const { return m_objectIds[ValidSlot(slot)]; }
    // The run's catalogue list of the slot's object type (borrowed).
    VKiroObjectList* GetObjectList(int slot) const { return m_pObjectLists[ValidSlot(slot)]; }
    void SetObjectList(int slot, VKiroObjectList* list) { m_pObjectLists[ValidSlot(slot)] = list; }
    // Whether the run reports every object of the slot's type.
    BOOL IsAllObjects(int slot) const { return m_bAllObjects[ValidSlot(slot)]; }
    void SetAllObjects(int slot, BOOL all) { m_bAllObjects[ValidSlot(slot)] = all ? 1 : 0; }
    // The object types of the report's slots, ended by kNoObjectType when fewer than four; null
    // for the reports that have no objects.
    virtual const int* GetObjectTypes() const { return nullptr; }
    // The slots in use.
    int GetObjectSlotCount() const;
    // A deleted catalogue object leaves the id list of its type's slot; TRUE when it was there.
    BOOL OnDeleteObject(int objectType, WORD id) override;
    // Empties the four id lists (templates of another database).
    void ClearObjectRefs() override;

    // ---- the period tables: one table per year that has selected entries, then the table of
    // all years (monthly and weekday) when there were two or more. Without a selected entry only
    // the line "No selected training entries found.".
    void WriteMonthly() { WritePeriods(periodMonthly); }
    void WriteWeekly() { WritePeriods(periodWeekly); }
    void WriteWeekdays() { WritePeriods(periodWeekday); }
    void WritePeriods(int period);
    // The years of the first and the last selected entry; FALSE, after the line that says so,
    // when no entry is selected.
    BOOL GetSelectedRange(int& firstYear, int& lastYear);
    // "<kind> report for year <year>" (kAllYears: "for all years") framed over the table.
    void WritePeriodHeading(LPCTSTR kind, int year);
    // A user sport's name, creation date and description over the tables; nothing for the
    // built-in sports.
    void WriteUserSportHeader();

    // ---- the object tables: the template's objects selected in the catalogue lists, one
    // table per slot for each year that has selected entries and for all years, and the notes of
    // the slots that leave objects out. The catalogue lists get their own selection back, also
    // when the run fails.
    void WriteObjectReport();
    // The objects whose ids the template stores, or every object of a slot that names none
    // still there (the slot's all-objects flag). Changes the catalogue's selection flags.
    void SelectObjects();
    void WriteObjectSummaries();
    // The slot's table for the year (or kAllYears) over the list's entries by year.
    void WriteObjectTable(int slot, int year, const XEntriesByYear& entries);
    void WriteObjectNotes();

    // ---- rows
    // One row of the summary: every column's cell (code 2000 for a column no writer knows). The
    // object is given for the rows of the per-object tables.
    virtual void WriteSummaryRow(VEntrySummary& summary, VKiroObject* object);
    // The cell of a total's column; the entry cells for the columns that are not the totals'
    // own. 0 when nothing was written.
    virtual int WriteSummaryCell(VEntrySummary& summary, int index, VKiroObject* object);

    // The entry column report, then the four object-id lists for the summary report types.
    void Serialize(CArchive& ar) override;

protected:
    // The week of the date: its first day (the settings' first day of the week) as day and
    // month, '-', its last day as a full date.
    CString WeekRange(const VDate& date) const;
    // The first day of the settings' week that holds the date (at most six days back).
    VDate WeekStart(const VDate& date) const;

    VEntryList* m_pEntryList = nullptr;
    int m_bAllYears = 1;
    VKiroObjectList* m_pObjectLists[kObjectSlots] = {};
    int m_bAllObjects[kObjectSlots] = {};
    CWordArray m_objectIds[kObjectSlots];   // stored

private:
    static int ValidSlot(int slot)
    {
        ASSERT(slot >= 0 && slot < kObjectSlots);
        return slot >= 0 && slot < kObjectSlots ? slot : 0;
    }
    // The report types that store the object-id lists.
    BOOL StoresObjectIds() const;

    // The rows of a period table, dated, in the report's units and the sport of the first
    // selected entry; the year kAllYears dates them in 1900. Returns the first day of the first
    // week (weekly).
    VDate InitPeriods(std::vector<VEntrySummary>& rows, int period, int year);
    // The row of the period that holds the entry.
    static int PeriodRow(int period, const VDate& date, const VDate& firstWeek);
    // The headings, the rows of the year (or kAllYears) in table order with a total row, and the
    // table's end.
    void WritePeriodTable(int period, std::vector<VEntrySummary>& rows, int year);
    // "Summary for all <type> objects.".
    void WriteObjectHeading(int objectType);
    // The type's lower-case name of string table 24039.
    CString ObjectTypeName(int objectType);
    void RestoreObjectSelection();

    std::unique_ptr<VStringTbl> m_pWeekdayNames;   // loaded on first use
    // The catalogue lists' selection flags, in list order, while the run selects the objects.
    std::vector<BYTE> m_savedSelection[kObjectSlots];
};
