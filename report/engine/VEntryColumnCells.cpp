// The cells that every table of training entries shares: dates, record data, times, heart-rate
// figures, distances and their running totals, temperatures, the monitor, the trail difference
// and the row number. A derived report offers each column here first and writes the cell itself
// when the answer is 0.
#include "core/VFormat.h"
#include "core/VKiroObject.h"
#include "core/VTimeParser.h"
#include "equipment/VMonitor.h"
#include "equipment/VTrail.h"
#include "report/engine/VEntryColumnReport.h"
#include "report/engine/VReportDocument.h"

namespace entry_cells_detail {

// Data ids of the entry columns.
enum EntryColumn : int {
    // Each value is compared with VColumn::GetId(). WriteEntryCell handles most of these ids.
    // WriteHeartRateCell handles 106 to 114, 117 to 119 and 124. An id that neither switch knows
    // ends with WriteHeartRateCell returning FALSE.
    idRecordId = 15,
    idRevisionCount = 16,
    idUpdated = 17,
    idCreated = 18,
    idStartTime = 100,
    idSleepTime = 101,
    idExerciseTime = 102,
    idTotalTime = 103,
    idAccumExerciseTime = 104,
    idAccumTotalTime = 105,
    idHrmTime = 106,
    idTimeOver = 107,
    idTimeIn = 108,
    idTimeUnder = 109,
    idAverageRate = 110,
    idRecovery = 111,
    idMaxRate = 112,
    idEndRate = 113,
    idIrregularHrm = 114,
    idPercentOver = 117,
    idPercentIn = 118,
    idPercentUnder = 119,
    idMonitor = 123,
    idRecoveryPercent = 124,
    idDistance = 140,
    idAltitude = 148,
    idAccumDistance = 151,
    idAccumAltitude = 153,
    idMaxTemperature = 154,
    idMinTemperature = 155,
    idReverseTrail = 157,
    idTrailDiff = 159,
    idDescription = 200,
    idCalories = 207,
    idDistanceDiff = 317,
    idRatePerSpeed = 318,
    idRatePerSpeedDiff = 324,
    idRowNumber = 355,
    idOverridden = 357,
};

// Written where a value cannot be shown: no temperature, no calories, no heart rate, an unknown
// monitor, no reference or no zone time.
const CString kNotAvailable = "n/a";
// A one-space text. It is used for cells that are left empty on purpose, such as an unset flag or
// an entry with no trail.
const CString kBlank = " ";

// Both FormatTime switches are TRUE here. WriteTotals passes FALSE for the first one.
CString Duration(float seconds) { return FormatTime(seconds, TRUE, TRUE); }

// FormatNumber takes the decimals negated, so Number(x, 2) passes -2 and the last argument is
// always FALSE.
CString Number(float value, int decimals) { return FormatNumber(value, -decimals, FALSE); }

// The flag columns pass kBlank as the alternative; the irregular-HRM column passes "No".
CString YesOr(BOOL yes, const CString& no) { return yes ? CString("Yes") : no; }

// Heart rate per speed, "*Err.*" without speed; n/a without heart rate is the caller's.
CString RatePerSpeed(float rate, float speed, float reference)
{
    if (speed <= 0)
        return "*Err.*";
    return Number(rate / speed - reference, 4);
}

} // namespace entry_cells_detail

namespace ecells = entry_cells_detail;

// Plain %d formatting, with no grouping.
CString VEntryColumnReport::IntegerText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// Uses a VClockParser with an "hh:mm" pattern. Start times pass the setup's 24-hour option; sleep
// times and the statistic rows always pass TRUE.
CString VEntryColumnReport::ClockText(float seconds, BOOL hours24)
{
    VClockParser clock("hh:mm");
    clock.Set24Hour(hours24);
    clock.SetSeconds(seconds);
    return clock.FormatClock(TRUE);
}

// The date writer gets the first chance at each index. After that, each case picks its refusal
// code and text, and the shared WriteEntryText at the end writes them. Ids that are not listed
// fall through to WriteHeartRateCell, whose BOOL becomes the 1 or 0 returned. A cell that
// WriteCell refuses throws rather than returning.
int VEntryColumnReport::WriteEntryCell(VEntry& entry, int index)
{
    using namespace entry_cells_detail;
    if (WriteDateCell(entry.GetDateTime(), index))
        return 1;
    // Throws with missingEntryColumn when the report has no column at this index.
    const VColumn& column = ColumnForCell(index, missingEntryColumn);
    CString text;
    int code;
    switch (column.GetId()) {
    case idRecordId:
        code = codeIdCell;
        text = IntegerText(entry.GetID());
        break;
    case idRevisionCount:
        code = codeRevisionCountCell;
        text = IntegerText(entry.GetRevisionCount());
        break;
    case idUpdated:
        code = codeUpdatedCell;
        text = entry.GetUpdated().Format(m_setup.GetDateFormatString());
        break;
    case idCreated:
        code = codeCreatedCell;
        text = entry.GetCreated().Format(m_setup.GetDateFormatString());
        break;
    case idStartTime:
        code = codeStartTimeCell;
        // Entries flagged as having no start time get a blank cell instead of 00:00.
        text = entry.TestFlag(VEntry::FlagNoStartTime)
                   ? kBlank
                   : ClockText(entry.GetDateTime().GetTime(), m_setup.IsOption(VSetup::Opt24HourClock));
        break;
    case idSleepTime:
        code = codeSleepTimeCell;
        text = entry.TestFlag(VEntry::FlagNoSleepTime) ? kBlank : ClockText(entry.GetSleepTime(), TRUE);
        break;
    case idExerciseTime:
        code = codeExerciseTimeCell;
        text = Duration(entry.GetExerciseTime());
        break;
    case idTotalTime:
        code = codeTotalTimeCell;
        text = Duration(entry.GetTotalTime());
        break;
    case idAccumExerciseTime:
        code = codeAccumExerciseTimeCell;
        // The accumulated columns read m_runningTotals rather than the entry, so they show
        // whatever that summary holds when the row is written. Open and EndEntryTableStatistics
        // both clear it.
        text = Duration(m_runningTotals.GetExerciseTime());
        break;
    case idAccumTotalTime:
        code = codeAccumTotalTimeCell;
        text = Duration(m_runningTotals.GetTotalTime());
        break;
    case idMonitor: {
        code = codeMonitorCell;
        // The monitor name needs the document, so a missing document throws. A monitor id not
        // found in the list gives n/a instead.
        if (!m_pDocument)
            throw VReportException(VReportException::codeMissingObject, missingMonitorDocument, index);
        const VMonitor* monitor = m_pDocument->GetMonitorList().GetByID(entry.GetMonitorId());
        text = monitor ? monitor->GetName() : kNotAvailable;
        break;
    }
    case idDistance:
        code = codeDistanceCell;
        // The unit fields come from TakeUnitsFromSettings during Open, or from the report this one
        // was copied from.
        text = Number(entry.GetDistance(m_nDistanceUnit), 2);
        break;
    case idAltitude:
        code = codeAltitudeCell;
        text = Number(entry.GetAltitude(m_nHeightUnit), 1);
        break;
    case idAccumDistance:
        code = codeAccumDistanceCell;
        text = Number(m_runningTotals.GetDistance(m_nDistanceUnit), 2);
        break;
    case idAccumAltitude:
        code = codeAccumAltitudeCell;
        text = Number(m_runningTotals.GetAltitude(m_nHeightUnit), 1);
        break;
    case idMaxTemperature:
        code = codeMaxTemperatureCell;
        // Both temperature columns depend on the one FlagNoTemperature flag.
        text = entry.TestFlag(VEntry::FlagNoTemperature) ? kNotAvailable
                                                         : Number(entry.GetMaxTemperature(m_nTemperatureUnit), 1);
        break;
    case idMinTemperature:
        code = codeMinTemperatureCell;
        text = entry.TestFlag(VEntry::FlagNoTemperature) ? kNotAvailable
                                                         : Number(entry.GetMinTemperature(m_nTemperatureUnit), 1);
        break;
    case idReverseTrail:
        code = codeReverseTrailCell;
        text = YesOr(entry.TestFlag(VEntry::FlagReverseTrail), kBlank);
        break;
    case idTrailDiff:
        code = codeTrailDiffCell;
        text = TrailDiffText(entry, index);
        break;
    case idDescription:
        code = codeDescriptionCell;
        text = entry.GetDescription();
        break;
    case idCalories:
        code = codeCaloriesCell;
        text = entry.TestFlag(VEntry::FlagNoCalories) ? kNotAvailable : Number(entry.GetCalories(m_nCaloriesUnit), 1);
        break;
    case idDistanceDiff:
        code = codeDistanceDiffCell;
        text = DistanceDiffText(entry);
        break;
    case idRatePerSpeed:
    case idRatePerSpeedDiff: {
        // One case serves both columns. The flag picks the refusal code, and the diff column
        // subtracts m_fReference. The cell is n/a when there is no average rate, or, for the diff
        // column, when m_fReference is not positive.
        const BOOL diff = column.GetId() == idRatePerSpeedDiff;
        code = diff ? codeRatePerSpeedDiffCell : codeRatePerSpeedCell;
        const float rate = entry.GetHrmAverageRate();
        if (rate <= 0 || (diff && m_fReference <= 0))
            text = kNotAvailable;
        else
            text = RatePerSpeed(rate, entry.GetAverageSpeed(m_nSpeedUnit), diff ? m_fReference : 0);
        break;
    }
    case idRowNumber:
        code = codeRowNumberCell;
        // The counter is stepped before it is read, so each row-number cell shows a count that
        // includes its own row.
        CountRow();
        text = IntegerText(GetRowCount());
        break;
    case idOverridden:
        code = codeOverriddenCell;
        text = YesOr(entry.TestFlag(VEntry::FlagOverridden), kBlank);
        break;
    default:
        // Any id not listed above is offered to the heart-rate cells.
        return WriteHeartRateCell(entry, column, index);
    }
    WriteEntryText(column, text, code, index);
    return 1;
}

BOOL VEntryColumnReport::WriteHeartRateCell(VEntry& entry, const VColumn& column, int index)
{
    using namespace entry_cells_detail;
    const BOOL missing = entry.TestFlag(VEntry::FlagNoHrmData);
    const float zoneTime = entry.GetHrmTotalTime();
    // The share of the zone time, n/a without heart-rate data or zone time.
    const auto share = [&](float seconds) { return missing || zoneTime <= 0 ? kNotAvailable : Number(seconds * 100 / zoneTime, 1); };
    CString text;
    int code;
    switch (column.GetId()) {
    case idHrmTime:
        code = codeHrmTimeCell;
        text = Duration(zoneTime);
        break;
    case idTimeOver:
        code = codeTimeOverCell;
        text = Duration(entry.GetTimeOverZones());
        break;
    case idTimeIn:
        code = codeTimeInCell;
        text = Duration(entry.GetTimeWithinZones());
        break;
    case idTimeUnder:
        code = codeTimeUnderCell;
        text = Duration(entry.GetTimeUnderZones());
        break;
    case idAverageRate:
        code = codeAverageRateCell;
        text = IntegerText(entry.GetHrmAverageRate());
        break;
    case idRecovery:
        code = codeRecoveryCell;
        // Recovery rate and recovery time, the time truncated to int, are joined by a slash, for
        // example "30/60".
        text.Format("%d/%d", entry.GetRecoveryRate(), (int)entry.GetHrmRecoveryTime());
        break;
    case idMaxRate:
        code = codeMaxRateCell;
        text = IntegerText(entry.GetHrmMax());
        break;
    case idEndRate:
        code = codeEndRateCell;
        text = IntegerText(entry.GetHrmEnd());
        break;
    case idIrregularHrm:
        code = codeIrregularHrmCell;
        // "Yes" or "No", cut to the column width.
        text = YesOr(entry.TestFlag(VEntry::FlagHrmError), "No").CharLeft(column.GetWidth());
        break;
    case idPercentOver:
        // The percentages write and return here, because share already applied the missing-data
        // check and the shared write below would apply it again.
        WriteEntryText(column, share(entry.GetTimeOverZones()), codePercentOverCell, index);
        return TRUE;
    case idPercentIn:
        WriteEntryText(column, share(entry.GetTimeWithinZones()), codePercentInCell, index);
        return TRUE;
    case idPercentUnder:
        WriteEntryText(column, share(entry.GetTimeUnderZones()), codePercentUnderCell, index);
        return TRUE;
    case idRecoveryPercent: {
        code = codeRecoveryPercentCell;
        const int rate = entry.GetRecoveryRate();
        // The recovery rate as a share of the room below the end rate. Example: end 120 and
        // recovery 30 give 30 * 100 / 90 = 33.3. An end rate at or below the recovery rate gives
        // n/a.
        const int room = (int)entry.GetHrmEnd() - rate;
        text = room <= 0 ? kNotAvailable : Number((float)rate * 100 / (float)room, 1);
        break;
    }
    default:
        // FALSE reaches the caller as 0, meaning no cell was written for this column.
        return FALSE;
    }
    // Missing heart-rate data replaces whatever text the case built.
    WriteEntryText(column, missing ? kNotAvailable : text, code, index);
    return TRUE;
}

// The average is the summary's total distance divided by the count of the report's sport. Example:
// total 40 over 4 entries gives an average of 10. An entry of 12 gives -below = 2, and the last
// argument is TRUE because the distance is above average. An entry of 8 gives -2 with FALSE.
CString VEntryColumnReport::DistanceDiffText(const VEntry& entry) const
{
    // Without entries of the report's sport there is no average to compare with.
    const int count = m_statistics.GetSportCount(m_nSportIndex);
    if (count <= 0)
        return ecells::kNotAvailable;
    const float average = m_statistics.GetDistance(m_nDistanceUnit) / (float)count;
    const float distance = entry.GetDistance(m_nDistanceUnit);
    const float below = average - distance;
    // Negating 0 would give "-0.00".
    return FormatNumber(below == 0 ? 0.0f : -below, -2, distance > average);
}

CString VEntryColumnReport::TrailDiffText(VEntry& entry, int index) const
{
    // Trail id 0 means the entry has no trail, so the cell is blank without looking at the
    // document.
    const WORD trailId = entry.GetObjectId(ObjectTypeTrail);
    if (trailId == 0)
        return ecells::kBlank;
    if (!m_pDocument)
        throw VReportException(VReportException::codeMissingObject, missingTrailDocument, index);
    // An id that finds no object gives a blank cell. An object that is not a VTrail throws
    // notATrail.
    VKiroObject* object = m_pDocument->FindObject(ObjectTypeTrail, trailId);
    if (!object)
        return ecells::kBlank;
    const auto* trail = dynamic_cast<const VTrail*>(object);
    if (!trail)
        throw VReportException(VReportException::codeMissingObject, notATrail, index);
    // Both in the entry's own distance unit.
    const BOOL km = entry.TestFlag(VEntry::FlagMetricDistance);
    // This uses the entry's raw distance and the trail length in the entry's own unit, not the
    // report's m_nDistanceUnit. Example: 10.5 - 10 gives 0.50.
    return ecells::Number(entry.GetRawDistance() - trail->GetLength(km), 2);
}

void VEntryColumnReport::WriteEntryText(const VColumn& column, const CString& text, int code, int index)
{
    // The code names which kind of cell was refused, and the index names which column it was.
    if (!WriteCell(column, text))
        throw VReportException(code, index);
}
