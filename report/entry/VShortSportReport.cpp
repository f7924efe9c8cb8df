/*
 * Writes the shared short sport table for one sport, with the differences between sports held in
 * the XSport table the report was built with. CheckRun validates the columns and the program's
 * document. Run picks the sport's entry list, sorted when the table asks for it, opens the output
 * and, for the sport's own report type, writes the table and closes. WriteEntryTable nests
 * BeginEntryTable, WriteRows and EndEntryTable, and each row goes through WriteEntryRow to
 * WriteSportCell. m_pEntryList is set in Run and cleared in Close, so the table methods need a run
 * in progress.
 */
#include "report/entry/VShortSportReport.h"

#include "document/CKiroDoc.h"
#include "report/entry/EntryReportSupport.h"

// Dynamic only: this base is never created from an archive, while the concrete sport reports
// declare themselves serial.
IMPLEMENT_DYNAMIC(VShortSportReport, VEntryColumnReport)

VShortSportReport::VShortSportReport(const XSport& sport) : m_sport(sport)
{
    // The report type comes from the sport table; a derived report that changes m_nType afterwards
    // makes Run stop before the table.
    m_nType = sport.reportType;
    m_statistics.SetSportType(sport.sportType);
}

VShortSportReport::VShortSportReport(const VShortSportReport& other) : VEntryColumnReport(other), m_sport(other.m_sport)
{
    // The copy refers to the same XSport table as the original, and its statistics are keyed to
    // that table's sport again.
    m_statistics.SetSportType(m_sport.sportType);
}

// ---- the run

CKiroDoc& VShortSportReport::CheckRun()
{
    // With documentFirst, a document of the wrong class is reported even for a template without
    // columns; otherwise a missing column or document gives cannotRun before the class check.
    if (m_sport.documentFirst) {
        CKiroDoc& document = entry_report::KiroDocumentOf(*this, m_sport.wrongDocument);
        if (GetColumnCount() < 1)
            throw VReportException(m_sport.cannotRun, 0);
        return document;
    }
    if (GetColumnCount() < 1 || !m_pDocument)
        throw VReportException(m_sport.cannotRun, 0);
    return entry_report::KiroDocumentOf(*this, m_sport.wrongDocument);
}

BOOL VShortSportReport::Run(LPCTSTR fileName)
{
    CKiroDoc& document = CheckRun();
    // The units are needed before the output opens (the Eddington table is computed in them).
    TakeUnitsFromSettings();
    VEntryList& entries = *document.GetEntryList(m_sport.sportType);
    m_pEntryList = m_sport.sorted ? &SortEntries(entries) : &entries;
    // The hook runs after m_pEntryList is set and before the output opens, so an override can read
    // the list but cannot write yet.
    PrepareRun(document);
    if (!VColumnReport::Run(fileName))
        return FALSE;
    // The race and usage reports choose their rides before they write the table.
    if (m_nType != m_sport.reportType)
        return TRUE;
    SetSportIndex(m_sport.sportType);
    WriteEntryTable();
    // Close also clears m_pEntryList, so nothing after this line may use the list.
    Close(FALSE);
    return TRUE;
}

BOOL VShortSportReport::Close(BOOL abort)
{
    // The sorted list goes with the run.
    m_pEntryList = nullptr;
    return VEntryColumnReport::Close(abort);
}

// ---- the table

void VShortSportReport::WriteEntryTable()
{
    SetRepeatHeadings(TRUE);
    // BeginEntryTable may recompute m_fReference; sports whose table has no reference get the
    // value from before the call back.
    const float reference = m_fReference;
    BeginEntryTable(*m_pEntryList);
    if (!m_sport.reference)
        m_fReference = reference;
    WriteRows();
    EndEntryTable();
}

void VShortSportReport::WriteRows()
{
    const auto writeRow = [this](VEntry& entry) {
        if (!entry.IsSelected())
            return;
        // Counted before the row is written, so a cumulative cell in this row already includes the
        // entry.
        AddToRunningTotals(entry);
        WriteEntryRow(entry);
    };
    // An entry that is not of the sport's entryClass fails with failureBase as its id.
    entry_report::ForEachEntry<VEntry>(*m_pEntryList, RowsFromHead(), m_sport.entryClass, m_sport.failureBase,
                                       writeRow);
}

void VShortSportReport::EndEntryTable()
{
    if (IsFlagSet(flagMinAvgMax))
        WriteStatisticRows();
    SetRepeatHeadings(FALSE);
    if (IsHtmlOutput()) {
        Write("</TABLE>\n");
    } else if (GetOutputKind() != outputDelimited) {
        WriteSeparatorLine('=', FALSE, TRUE);
        // Inside a parent's file the parent decides what follows the table.
        if (!IsAttached())
            NewLine(1);
    }
    // Totals come after the closing line, and then the summary they added to.
    WriteSportTotals();
    WriteSummary();
    WriteSeparatorLine('-', TRUE, TRUE);
}

void VShortSportReport::WriteEntryRow(VEntry& entry)
{
    entry_report::WriteEntryCells(*this, &entry, m_sport.rowFailure, [&](int i) { return WriteSportCell(entry, i); });
}

// ---- cells

BOOL VShortSportReport::WriteSportCell(VEntry& entry, int index)
{
    if (WriteEntryCell(entry, index))
        return TRUE;
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, m_sport.failureBase + 1);
    // The document and the column are looked up only when no common cell writer took the index,
    // and each lookup has its own failure id.
    const VColumn& column = ColumnForCell(index, m_sport.failureBase + 2);
    return WriteOwnCell(document, entry, column, index);
}

BOOL VShortSportReport::WriteOwnCell(CKiroDoc& document, VEntry& entry, const VColumn& column, int index)
{
    // Object cells are matched by the column's data id; the first match in the sport's table wins.
    for (int i = 0; i < m_sport.objectCellCount; ++i) {
        const XObjectCell& cell = m_sport.objectCells[i];
        if (cell.id == column.GetId()) {
            const WORD id = entry.GetObjectId(cell.objectType);
            WriteText(column, entry_report::ObjectName(document, cell.objectType, id), cell.code, index);
            return TRUE;
        }
    }
    // A sport with averageSpeedCode 0 leaves this column unhandled, so FALSE goes back to the row
    // writer.
    if (m_sport.averageSpeedCode && column.GetId() == kAverageSpeedColumn) {
        // The distance is taken in the speed unit, so the speed text matches it.
        const CString speed = entry_report::SpeedText(entry.GetDistance(m_nSpeedUnit), entry.GetExerciseTime());
        WriteText(column, speed, m_sport.averageSpeedCode, index);
        return TRUE;
    }
    return FALSE;
}

void VShortSportReport::WriteText(const VColumn& column, const CString& text, int code, int index)
{
    // A refused cell throws the cell's own code with the column index, so a failure names both the
    // field and its position.
    if (!WriteCell(column, text))
        throw VReportException(code, index);
}

// ---- summary lines

void VShortSportReport::WriteSportTotals()
{
    // The count and time totals come first; the distance line is added as a summary line after
    // them.
    WriteTotals(m_statistics, totalCount | totalExerciseTime | totalTrainingTime);
    AddDistanceTotalLine();
}

void VShortSportReport::AddDistanceTotalLine()
{
    const CString distance = entry_report::TwoDecimals(m_statistics.GetDistance(m_nDistanceUnit));
    AddSummaryLine("Total training distance : " + distance + " " + m_setup.GetUnitName(VSetup::UnitDistance));
}
