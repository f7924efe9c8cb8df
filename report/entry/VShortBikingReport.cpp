/*
 * Adds cycling cells and cycling summary lines to the shared short sport report, configured
 * through kSport and the object cells table. PrepareRun computes the Eddington table before rows
 * are written. WriteOwnCell is asked for each cell after the shared cells, and m_wObjectId, set by
 * the usage reports, decides the wheel, tire and position cells. Each cell fixes a failure code
 * and a text and is written once. WriteSportTotals builds the count, time, distance, odometer and
 * altitude lines from m_statistics.
 */
#include "report/entry/VShortBikingReport.h"

#include "document/CKiroDoc.h"
#include "core/VTimeParser.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VShortBikingReport, VShortSportReport, 1)

namespace short_biking_detail {

// Data ids of the cycling cells.
enum CyclingColumn : int {
    idAverageSpeedTotal = 139,
    idOdoBefore = 141,
    idOdoAfter = 142,
    idOdoDistance = 143,
    idMaxSpeed = 144,
    idAverageCadence = 149,
    idComputerError = 150,
    idAccumOdoDistance = 152,
    idMaxCadence = 158,
    idWheel = 169,
    idTire = 170,
    idFrontWheel = 171,
    idBackWheel = 172,
    idFrontTire = 173,
    idBackTire = 174,
    idComputer = 175,
    idPosition = 270,
    idEddington = 800,
};

// Each row pairs a column data id with a catalogue object type and a code, and the table and its
// count go into kSport.
const VShortSportReport::XObjectCell kObjectCells[] = {
    {160, ObjectTypeBike, 3051},     {161, ObjectTypeTrail, 3052},          {162, ObjectTypeTraining, 3053},
    {163, ObjectTypeRating, 3054},   {164, ObjectTypeRoadCondition, 3055},  {165, ObjectTypeWeather, 3056},
};

// The report type in the first field is the one registered below with the factory.
const VShortSportReport::XSport kSport = {
    5, VEntry::SportBiking, 903, 3050, 3054, 2100, RUNTIME_CLASS(VEntryBiking), TRUE, TRUE, FALSE,
    kObjectCells, (int)std::size(kObjectCells), 0,
};

const VReportTypeRegistration g_shortBikingType(kSport.reportType, RUNTIME_CLASS(VShortBikingReport));

const CString kNotAvailable = "n/a";

// A null object gives the fallback text instead of a name.
CString NameOr(const VBaseName* object, const CString& missing) { return object ? object->GetName() : missing; }

// "hh:mm:ss" of a duration.
CString Duration(float seconds)
{
    VTimeParser parser;
    parser.SetFormat("hh:mm:ss");
    parser.SetSeconds(seconds);
    return parser.Format();
}

} // namespace short_biking_detail

namespace sbd = short_biking_detail;

VShortBikingReport::VShortBikingReport() : VShortSportReport(sbd::kSport) {}

VShortBikingReport::VShortBikingReport(const VShortBikingReport& other) : VShortSportReport(other) {}

void VShortBikingReport::PrepareRun(CKiroDoc& document)
{
    // Over the selected rides of the document, which with custom sort are the rides of the sorted
    // list (a list the table cannot be computed from).
    if (HasColumn(sbd::idEddington))
        m_eddington.Compute(document.GetBikingEntryList(), TRUE, m_nDistanceUnit);
}

BOOL VShortBikingReport::WriteOwnCell(CKiroDoc& document, VEntry& entry, const VColumn& column, int index)
{
    using namespace short_biking_detail;
    // The shared cells come first. Only then must the entry be a ride, else code 9 with the
    // sport's failure base.
    if (VShortSportReport::WriteOwnCell(document, entry, column, index))
        return TRUE;
    auto* ride = dynamic_cast<VEntryBiking*>(&entry);
    if (!ride)
        throw VReportException(VReportException::codeMissingObject, m_sport.failureBase);
    const WORD rideId = ride->GetID();
    CString text;
    int code;
    // Each case sets a failure code and a text, and the single WriteText at the end writes them.
    // An unknown id returns FALSE without writing.
    switch (column.GetId()) {
    case idAverageSpeedTotal:
        code = 3077;
        text = entry_report::SpeedText(ride->GetDistance(m_nSpeedUnit), ride->GetTotalTime());
        break;
    case idOdoBefore:
        code = 3057;
        text = entry_report::OneDecimal(ride->GetOdo(FALSE));
        break;
    case idOdoAfter:
        code = 3058;
        text = entry_report::OneDecimal(ride->GetOdo(TRUE));
        break;
    case idOdoDistance:
        code = 3059;
        text = entry_report::OneDecimal(ride->GetOdoDistance(m_nDistanceUnit));
        break;
    case idMaxSpeed:
        code = 3061;
        text = entry_report::OneDecimal(ride->GetMaxSpeed(m_nSpeedUnit));
        break;
    case kAverageSpeedColumn:
        code = 3062;
        text = entry_report::OneDecimal(ride->GetAverageSpeed(m_nSpeedUnit));
        break;
    case idAverageCadence:
        code = 3063;
        text = IntegerText(ride->GetAverageCadence());
        break;
    case idComputerError:
        code = 3064;
        // Cut to the column's width.
        text = CString(ride->TestFlag(VEntry::FlagComputerError) ? "Yes" : "No").CharLeft(column.GetWidth());
        break;
    case idAccumOdoDistance:
        code = 3060;
        // Reads the running totals rather than the ride, so the value grows row by row down the
        // table.
        text = entry_report::OneDecimal(m_runningTotals.GetOdoDistance(m_nDistanceUnit));
        break;
    case idMaxCadence:
        code = 3073;
        text = IntegerText(ride->GetMaxCadence());
        break;
    case idWheel: {
        // The wheel at the position where the reported tire was mounted.
        code = 3066;
        // Example: with object id 12 and a ride whose front tire is 12, the front wheel used on
        // this ride is named; otherwise the back wheel is.
        const BOOL front = ride->GetTireId(TRUE) == m_wObjectId;
        text = NameOr(document.GetWheelList().FindUsedByEntry(front, rideId), kNotAvailable);
        break;
    }
    case idTire:
        return WriteTireCell(document, *ride, column, index);
    case idFrontWheel:
    case idBackWheel:
        code = column.GetId() == idFrontWheel ? 3069 : 3070;
        text = NameOr(document.GetWheelList().FindUsedByEntry(column.GetId() == idFrontWheel, rideId), kNotAvailable);
        break;
    case idFrontTire:
    case idBackTire: {
        const BOOL front = column.GetId() == idFrontTire;
        code = front ? 3071 : 3072;
        const WORD tireId = ride->GetTireId(front);
        // A tire id of 0 means no tire at that position and gives "n/a".
        text = tireId ? document.GetTireList().GetByID(tireId)->GetName() : kNotAvailable;
        break;
    }
    case idComputer:
        code = 3075;
        text = NameOr(document.GetComputerList().FindUsedByEntry(rideId, 0),
                      ride->TestFlag(VEntry::FlagNoComputer) ? CString("Not used") : kNotAvailable);
        break;
    case idPosition:
        // The tire usage report marks the rides on the back tire with 2.
        code = 3065;
        text = ride->GetFlagValue() == 2 ? "Back" : "Front";
        break;
    case idEddington: {
        code = 3076;
        // With no Eddington days, or a negative value, the cell shows "n/a".
        const int value = m_eddington.GetDayCount() > 0 ? m_eddington.GetValueAt(ride->GetDateTime()) : -1;
        text = value >= 0 ? IntegerText(value) : kNotAvailable;
        break;
    }
    default:
        return FALSE;
    }
    WriteText(column, text, code, index);
    return TRUE;
}

BOOL VShortBikingReport::WriteTireCell(CKiroDoc& document, const VEntryBiking& ride, const VColumn& column, int index)
{
    // The object id is looked up as a wheel. With no such wheel the tire id is 0 and "n/a" is
    // written with code 3068; otherwise the tire at that wheel's position is named, with code
    // 3067.
    const VWheel* wheel = document.GetWheelList().GetByID(m_wObjectId);
    const WORD tireId = wheel ? ride.GetTireId(wheel->IsFront()) : 0;
    if (tireId == 0)
        WriteText(column, sbd::kNotAvailable, 3068, index);
    else
        WriteText(column, document.GetTireList().GetByID(tireId)->GetName(), 3067, index);
    return TRUE;
}

void VShortBikingReport::WriteSportTotals()
{
    using namespace entry_report;
    using S = VEntrySummary;
    // The count and the exercise and training time totals come first, then the lines below in a
    // fixed order.
    WriteTotals(m_statistics, totalCount | totalExerciseTime | totalTrainingTime);
    const auto exerciseTime = [&](int kind) {
        return sbd::Duration(m_statistics.GetStatistic(S::statExerciseTime, kind));
    };
    // Over no rides the minimum is the empty statistic's mark, which is no time.
    const BOOL anyTime = m_statistics.GetStatistic(S::statExerciseTime, S::kindCount) > 0;
    AddSummaryLine("Minimum exercise time : " + (anyTime ? exerciseTime(S::kindMinimum) : sbd::kNotAvailable));
    AddSummaryLine("Average exercise time : " + sbd::Duration(m_statistics.GetAverageExeTime()));
    AddSummaryLine("Maximum exercise time : " + exerciseTime(S::kindMaximum));
    AddDistanceTotalLine();
    // The odometer total has two decimals and the altitude one, each followed by the unit name
    // from the setup.
    const CString odometer = TwoDecimals(m_statistics.GetOdoDistance(m_nDistanceUnit));
    AddSummaryLine("Total ODO distance : " + odometer + " " + m_setup.GetUnitName(VSetup::UnitDistance));
    const CString altitude = OneDecimal(m_statistics.GetAltitude(m_nHeightUnit));
    AddSummaryLine("Total accumulated altitude : " + altitude + " " + m_setup.GetUnitName(VSetup::UnitHeight));
}
