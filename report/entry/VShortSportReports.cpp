/*
 * Defines the running, skiing, swimming and weightlifting reports as instances of the short sport
 * table, each built from a constant XSport table plus a list of object-name cells. Registering
 * each report type at static initialisation lets the report factory create the matching class from
 * its type. Only weightlifting adds code of its own: set-count and set-time cells after the shared
 * ones, and set totals where the other sports print a distance line.
 */
#include "report/entry/VShortSportReports.h"

#include "core/VFormat.h"
#include "log/VEntryRunning.h"
#include "log/VEntryWeight.h"
#include "report/engine/VReportFactory.h"

IMPLEMENT_SERIAL(VShortRunningReport, VShortSportReport, 1)
IMPLEMENT_SERIAL(VShortSkiingReport, VShortSportReport, 1)
IMPLEMENT_SERIAL(VShortSwimmingReport, VShortSportReport, 1)
IMPLEMENT_SERIAL(VShortWeightliftingReport, VShortSportReport, 1)

namespace short_sports_detail {

using XSport = VShortSportReport::XSport;
using XObjectCell = VShortSportReport::XObjectCell;

// The column id, the object kind it names and the cell's failure code; running and skiing share
// ids 161 to 165 and differ only in their equipment cell.
const XObjectCell kRunningCells[] = {
    {166, ObjectTypeShoe, 4001},    {161, ObjectTypeTrail, 4002},          {162, ObjectTypeTraining, 4003},
    {163, ObjectTypeRating, 4004},  {164, ObjectTypeRoadCondition, 4005},  {165, ObjectTypeWeather, 4006},
};
const XObjectCell kSkiingCells[] = {
    {167, ObjectTypeSki, 4301},     {161, ObjectTypeTrail, 4302},          {162, ObjectTypeTraining, 4303},
    {163, ObjectTypeRating, 4304},  {164, ObjectTypeRoadCondition, 4305},  {165, ObjectTypeWeather, 4306},
};
// Swimming shows only the training and rating objects; any other object column is left to the row
// writer's failure.
const XObjectCell kSwimmingCells[] = {{162, ObjectTypeTraining, 4601}, {163, ObjectTypeRating, 4602}};
const XObjectCell kWeightliftingCells[] = {{163, ObjectTypeRating, 4903}};

// In the order of XSport: type, sport, cannot run, failure base, wrong document, row failure, entry
// class, sorted, reference, document first, object cells, average speed.
const XSport kRunning = {
    8, VEntry::SportRunning, 908, 4000, 4003, 4000, RUNTIME_CLASS(VEntryRunning), TRUE, TRUE, FALSE,
    kRunningCells, (int)std::size(kRunningCells), 4007,
};
const XSport kSkiing = {
    10, VEntry::SportSkiing, 909, 4300, 4303, 4300, RUNTIME_CLASS(VEntrySkiing), TRUE, TRUE, FALSE,
    kSkiingCells, (int)std::size(kSkiingCells), 4307,
};
// Swimming has no average-speed cell: the column is refused.
const XSport kSwimming = {
    12, VEntry::SportSwimming, 910, 4600, 4603, 4600, RUNTIME_CLASS(VEntrySwimming), TRUE, FALSE, FALSE,
    kSwimmingCells, (int)std::size(kSwimmingCells), 0,
};
// The weightlifting report checks the document first and has no custom sort.
const XSport kWeightlifting = {
    34, VEntry::SportWeight, 912, 4900, 4903, 4900, RUNTIME_CLASS(VEntryWeight), FALSE, FALSE, TRUE,
    kWeightliftingCells, (int)std::size(kWeightliftingCells), 0,
};

// These globals register each report type with the factory while the program starts, so they must
// be defined where the tables are.
const VReportTypeRegistration g_runningType(kRunning.reportType, RUNTIME_CLASS(VShortRunningReport));
const VReportTypeRegistration g_skiingType(kSkiing.reportType, RUNTIME_CLASS(VShortSkiingReport));
const VReportTypeRegistration g_swimmingType(kSwimming.reportType, RUNTIME_CLASS(VShortSwimmingReport));
const VReportTypeRegistration g_weightliftingType(kWeightlifting.reportType,
                                                  RUNTIME_CLASS(VShortWeightliftingReport));

// Data ids handled only by the weightlifting report, after the rating cell in the shared table.
enum WeightliftingColumn : int { idSets = 308, idSetTimes = 323 };

} // namespace short_sports_detail

namespace ssd = short_sports_detail;

// Each constructor binds the report to a namespace-scope table, which outlives every report that
// refers to it.
VShortRunningReport::VShortRunningReport() : VShortSportReport(ssd::kRunning) {}

VShortSkiingReport::VShortSkiingReport() : VShortSportReport(ssd::kSkiing) {}

VShortSwimmingReport::VShortSwimmingReport() : VShortSportReport(ssd::kSwimming) {}

VShortWeightliftingReport::VShortWeightliftingReport() : VShortSportReport(ssd::kWeightlifting) {}

BOOL VShortWeightliftingReport::WriteOwnCell(CKiroDoc& document, VEntry& entry, const VColumn& column, int index)
{
    // The shared table is tried first, so the rating cell is written there before the set cells
    // are considered.
    if (VShortSportReport::WriteOwnCell(document, entry, column, index))
        return TRUE;
    auto* workout = dynamic_cast<VEntryWeight*>(&entry);
    // A weightlifting row whose entry is not a VEntryWeight fails as a missing object with the
    // sport's failure base.
    if (!workout)
        throw VReportException(VReportException::codeMissingObject, m_sport.failureBase);
    switch (column.GetId()) {
    case ssd::idSets:
        // The number of workout lines in the entry, written as an integer.
        WriteText(column, IntegerText((int)workout->GetWorkouts().GetCount()), 4901, index);
        return TRUE;
    case ssd::idSetTimes:
        WriteText(column, FormatTime(workout->GetWorkoutTime(), TRUE, TRUE), 4902, index);
        return TRUE;
    default:
        // Unknown ids return FALSE, so the row writer reports the column.
        return FALSE;
    }
}

void VShortWeightliftingReport::WriteSportTotals()
{
    // The count and time totals are the same as for the other sports; the set time and set count
    // take the place of the distance line.
    WriteTotals(m_statistics, totalCount | totalExerciseTime | totalTrainingTime);
    AddSummaryLine("Total set time : " + FormatTime(m_statistics.GetWorkoutTime(), FALSE, TRUE));
    CString sets;
    // The number of sets is the workout count kept in the statistics.
    sets.Format("Total no. of sets : %d", m_statistics.GetWorkoutCount());
    AddSummaryLine(sets);
}
