// The short sport reports: the training entries of one sport as a table, one row per selected
// entry, then the statistics rows (flag 14) and the summary lines. This base holds what the six
// of them share (the run, the table, the row and the cells that name catalogue objects); each
// sport's class gives its table of differences (XSport) and writes its own cells and summary
// lines. The short biking report is also the base of the race and the cycling usage reports,
// which select the rides they want and then call WriteEntryTable.
//
//     Run:           checks; entry list; output opened; for the sport's own type the table
//     table:         headings and totals; rows of the selected entries in date order (ascending
//                    with flag 7); statistics rows; closing line; WriteSportTotals; the summary
//     row:           WriteSportCell for every column
//     cell:          the common entry cells first, then the sport's own (WriteOwnCell)
#pragma once

#include "report/engine/VEntryColumnReport.h"

class CKiroDoc;
class VEntryList;

class VShortSportReport : public VEntryColumnReport {
    DECLARE_DYNAMIC(VShortSportReport)
public:
    // A cell that names the catalogue object of a kind the entry uses.
    struct XObjectCell {
        WORD id;          // the column's data id
        int objectType;
        int code;         // the cell's failure code
    };
    // What tells the short sport reports apart.
    struct XSport {
        int reportType;
        int sportType;            // 1 to 5; the user-sport report's is its sport number
        int cannotRun;            // the code of a template without columns or a run without document
        // 9/base: an entry of another class; 9/base + 1, 9/base + 2: the cells' document and column
        int failureBase;
        int wrongDocument;        // 9/id: the document of the run is not the program's
        int rowFailure;           // a column no cell writer knows, with the index as id
        const CRuntimeClass* entryClass;
        BOOL sorted;              // custom sort applies
        BOOL reference;           // the table computes the HR/speed reference
        BOOL documentFirst;       // the document is checked before the columns
        const XObjectCell* objectCells;
        int objectCellCount;
        int averageSpeedCode;     // of "Avg. speed" as distance per exercise time; 0: the sport has none
    };

    // The data id of "Avg. speed".
    static constexpr WORD kAverageSpeedColumn = 145;

    ~VShortSportReport() override = default;

    int GetSportType() const override { return m_sport.sportType; }

    // The document checks, the entry list and the output; for the report's own type also the
    // table. TRUE when the output was opened.
    BOOL Run(LPCTSTR fileName) override;
    // The entry list goes with the run.
    BOOL Close(BOOL abort) override;

    // ---- the table, in the order the run nests them
    // Headings, totals, the rows of the selected entries, statistics rows, closing lines and the
    // summary.
    virtual void WriteEntryTable();
    virtual void WriteEntryRow(VEntry& entry);
    // FALSE for a column whose id no writer knows.
    virtual BOOL WriteSportCell(VEntry& entry, int index);
    // The summary lines: entry count and times, then the sport's own.
    virtual void WriteSportTotals();

    // The entries the run writes (null outside a run).
    VEntryList* GetEntryList() const { return m_pEntryList; }

protected:
    explicit VShortSportReport(const XSport& sport);
    VShortSportReport(const VShortSportReport& other);

    // The checks of the run: columns, document and its class; the program's document.
    CKiroDoc& CheckRun();
    // The sport's cells after the common ones: those of the sport's table (object names, the
    // average speed); FALSE for an id the sport does not have.
    virtual BOOL WriteOwnCell(CKiroDoc& document, VEntry& entry, const VColumn& column, int index);
    // Set-up between choosing the entry list and opening the output.
    virtual void PrepareRun(CKiroDoc& document) {}
    // The summary line of the training distance.
    void AddDistanceTotalLine();
    // The cell text, or the code with the index when the cell cannot be written.
    void WriteText(const VColumn& column, const CString& text, int code, int index);
    // The rows of the selected entries of the entry list, each counted in the running totals
    // first; every entry must be of the sport's class.
    void WriteRows();
    // The table's end: statistics rows, the closing lines and the summary.
    void EndEntryTable();

    const XSport& m_sport;
    VEntryList* m_pEntryList = nullptr;   // not owned
};
