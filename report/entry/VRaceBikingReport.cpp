/*
 * Restricts the biking run to rides that carry a race result. WriteEntryTable first clears the
 * selection of every selected ride without a result, then lets the short biking table write the
 * rest. WriteEntryRow adds five race cells to the cycling cells, reading the result of the ride
 * being written.
 */
#include "report/entry/VRaceBikingReport.h"

#include "core/VFormat.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VRaceBikingReport, VShortBikingReport, 1)

namespace race_biking_detail {

constexpr int kReportType = 6;

const VReportTypeRegistration g_raceBikingType(kReportType, RUNTIME_CLASS(VRaceBikingReport));

enum RaceColumn : int { idStarters = 250, idFinishers = 251, idPosition = 252, idWinnerTime = 253, idDroppedOut = 254 };

} // namespace race_biking_detail

namespace rbd = race_biking_detail;

VRaceBikingReport::VRaceBikingReport() { m_nType = rbd::kReportType; }

BOOL VRaceBikingReport::Run(LPCTSTR fileName)
{
    // The base run opens the output; the table is written only when it succeeds.
    if (!VShortBikingReport::Run(fileName))
        return FALSE;
    SetSportIndex(VEntry::SportBiking);
    WriteEntryTable();
    Close(FALSE);
    return TRUE;
}

void VRaceBikingReport::WriteEntryTable()
{
    // Walks the whole list. The deselection is not undone afterwards, so the document's selection
    // stays changed.
    entry_report::ForEachEntry<VEntry>(*m_pEntryList, TRUE, RUNTIME_CLASS(VEntry), notAnEntry, [](VEntry& entry) {
        if (entry.IsSelected() && !entry.GetResult())
            entry.SetSelected(FALSE);
    });
    VShortBikingReport::WriteEntryTable();
}

void VRaceBikingReport::WriteEntryRow(VEntry& entry)
{
    // Only rides with a result are written.
    entry_report::WriteEntryCells(*this, nullptr, codeUnknownCell, [&](int i) {
        // The column is looked up for every cell before either writer, so a missing column fails
        // with missingRaceColumn even for a sport cell. The race cell is tried only when
        // WriteSportCell declines, and it dereferences the ride's result.
        const VColumn& column = ColumnForCell(i, missingRaceColumn);
        return WriteSportCell(entry, i) || WriteRaceCell(*entry.GetResult(), column, i);
    });
}

BOOL VRaceBikingReport::WriteRaceCell(const VEntryResult& result, const VColumn& column, int index)
{
    using namespace race_biking_detail;
    // Each race column writes its text with its own failure code, 3101 to 3105. Any other id
    // returns FALSE, leaving the cell unhandled for WriteEntryCells.
    switch (column.GetId()) {
    case idStarters:
        WriteText(column, IntegerText(result.GetStarters()), 3101, index);
        return TRUE;
    case idFinishers:
        WriteText(column, IntegerText(result.GetFinishers()), 3102, index);
        return TRUE;
    case idPosition:
        WriteText(column, IntegerText(result.GetPosition()), 3103, index);
        return TRUE;
    case idWinnerTime:
        WriteText(column, FormatTime(result.GetWinningTime(), TRUE, TRUE), 3104, index);
        return TRUE;
    case idDroppedOut:
        WriteText(column, result.IsDroppedOut() ? "Yes" : "No", 3105, index);
        return TRUE;
    default:
        return FALSE;
    }
}
