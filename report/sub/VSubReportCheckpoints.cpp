/*
 * Builds the checkpoint table. Run records the checkpoint list, the optional statistics, the
 * setup's distance and height units and whether the parent is a trail report, all inside
 * RunInParent, and then WriteBody writes one row per checkpoint in list order. CellOf formats each
 * cell by switching on the catalogue column id, and the statistic columns go through
 * StatisticText, which finds the statistic by the checkpoint's name. WriteBody updates the running
 * distance, time and speed start only after a row is written, so every row's steps and speed are
 * measured against the checkpoints before it.
 */
#include "report/sub/VSubReportCheckpoints.h"

#include <iterator>

#include "core/VFormat.h"
#include "equipment/VCheckPointStat.h"
#include "report/engine/VReportFactory.h"

IMPLEMENT_SERIAL(VSubReportCheckpoints, VColumnReport, 1)

namespace checkpoints_detail {

// Column ids with their titles, short titles and widths. The zero row ends the list, and these ids
// are the ones CellOf switches on.
const VCatalogueColumn kCatalogue[] = {
    {300, "Location", nullptr, 15, 0x11},
    {140, "Distance", "Dst.", 5, 0x11},
    {317, "Delta distance", "Ddst.", 5, 0x11},
    {205, "Time", nullptr, 8, 0x01},
    {206, "Delta time", nullptr, 8, 0x01},
    {148, "Acc. alt.", "Alt.", 7, 0x11},
    {145, "Avg. speed", "Avg.", 4, 0x01},
    {355, "# Counter", "#", 2, 0x11},
    {340, "Avg stat time", "Avg. time", 9, 0x11},
    {341, "Max stat time", "Max time", 9, 0x11},
    {342, "Min stat time", "Min time", 9, 0x11},
    {343, "Avg. time %", "Avg %", 6, 0x01},
    {344, "Max. time %", "Max %", 6, 0x01},
    {345, "Min. time %", "Min %", 6, 0x01},
    {347, "Min/max err", "Error?", 6, 0x10},
    {346, "Data count", "Cnt", 6, 0x11},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_registration(VSubReportCheckpoints::kType, RUNTIME_CLASS(VSubReportCheckpoints),
                                             kCatalogue);

// Times are divided into this so that the speed comes out per hour.
constexpr float kSecondsPerHour = 3600;
const CString kNotAvailable = "n/a";

CString OneDecimal(float value) { return FormatNumber(value, -1, FALSE); }

// The statistic's mark of passing times that overlap its neighbours'.
CString OverlapText(int state)
{
    static const char* const kMarks[] = {"OK", "Prev", "Next", "Both"};
    // States 0 to 3 get a mark; any other value, negative ones included, shows "n/a".
    return state >= 0 && state < (int)std::size(kMarks) ? CString(kMarks[state]) : kNotAvailable;
}

} // namespace checkpoints_detail

namespace cpd = checkpoints_detail;

VSubReportCheckpoints::VSubReportCheckpoints() : VSubreport(kType) {}

void VSubReportCheckpoints::Run(VReport& parent, const CObList& checkPoints, const VCheckPointStatList* statistics)
{
    RunInParent(parent, [&] {
        // Parent type 24 selects trail mode, in which the statistic columns show the statistics
        // themselves instead of the entry's differences to them.
        m_bTrailMode = GetParentType() == kTrailReportType;
        m_pCheckPoints = &checkPoints;
        m_pStatistics = statistics;
        m_nDistanceUnit = m_setup.GetUnit(VSetup::UnitDistance);
        m_nHeightUnit = m_setup.GetUnit(VSetup::UnitHeight);
        WriteBody();
    });
}

void VSubReportCheckpoints::WriteBody()
{
    // Reset on each run, so the first checkpoint's steps and speed are measured from zero and not
    // from the end of an earlier run.
    m_fPreviousDistance = 0;
    m_fPreviousTime = 0;
    m_fSpeedStartTime = 0;
    m_fSpeedStartDistance = 0;
    WriteTable([&] {
        for (POSITION pos = m_pCheckPoints->GetHeadPosition(); pos;) {
            const auto* checkPoint = DYNAMIC_DOWNCAST(VTrailCheckPoint, m_pCheckPoints->GetNext(pos));
            if (!checkPoint)
                throw VReportException(VReportException::codeMissingObject, missingCheckPoint);
            // The row is written before the running values below change, so CellOf compares this
            // checkpoint with earlier ones only.
            WriteRow(*checkPoint);
            // A checkpoint without a distance or a time leaves the step to the next one open. The
            // speed covers the distance and the time since the same checkpoint that has both.
            const float distance = checkPoint->GetDistance(m_nDistanceUnit);
            const float time = checkPoint->GetTime();
            if (distance > 0)
                m_fPreviousDistance = distance;
            if (time > 0)
                m_fPreviousTime = time;
            if (distance > 0 && time > 0) {
                m_fSpeedStartTime = time;
                m_fSpeedStartDistance = distance;
            }
        }
    });
}

void VSubReportCheckpoints::WriteRow(const VTrailCheckPoint& checkPoint)
{
    CountRow();
    WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, checkPoint); });
}

VSubreportCell VSubReportCheckpoints::CellOf(int id, const VTrailCheckPoint& checkPoint) const
{
    const float distance = checkPoint.GetDistance(m_nDistanceUnit);
    // Example: previous 2.0 and this 5.5 give a step of 3.5. A checkpoint without a distance reads
    // 0, so its step comes out negative and is shown as "n/a".
    const float distanceStep = distance - m_fPreviousDistance;
    const float time = checkPoint.GetTime();
    const float timeStep = time - m_fPreviousTime;
    switch (id) {
    case 140:
        return {cpd::OneDecimal(distance), codeDistanceCell};
    case 317:
        return {distanceStep > 0 ? cpd::OneDecimal(distanceStep) : cpd::kNotAvailable, codeDistanceStepCell};
    case 148: {
        // The end of an entry's trail has no altitude (-1).
        const float altitude = checkPoint.GetAltitude(m_nHeightUnit);
        return {altitude > 0 ? cpd::OneDecimal(altitude) : cpd::kNotAvailable, codeAltitudeCell};
    }
    case 205:
        return {time > 0 ? FormatTime(time, TRUE, TRUE) : cpd::kNotAvailable, codeTimeCell};
    case 206:
        return {timeStep > 0 ? FormatTime(timeStep, FALSE, TRUE) : cpd::kNotAvailable, codeTimeStepCell};
    case 145: {
        const float speedTime = time - m_fSpeedStartTime;
        // Example: speed start at 600 s and 2.0, this checkpoint at 1800 s and 6.0, gives 3600 /
        // 1200 * 4.0 = 12.0 per hour. No time since the start shows "n/a" instead of dividing by
        // zero.
        return {distance > 0 && time > 0 && speedTime > 0
                    ? cpd::OneDecimal(cpd::kSecondsPerHour / speedTime * (distance - m_fSpeedStartDistance))
                    : cpd::kNotAvailable,
                codeSpeedCell};
    }
    case 300:
        return {checkPoint.GetName(), codeNameCell};
    case 355:
        // The row count as it stands after WriteRow called CountRow for this row.
        return {FormatInt(GetRowCount()), codeCounterCell};
    case 340:
    case 343:
        return {StatisticText(id, checkPoint), codeAverageCell};
    case 341:
    case 344:
        return {StatisticText(id, checkPoint), codeMaximumCell};
    case 342:
    case 345:
        return {StatisticText(id, checkPoint), codeMinimumCell};
    case 346:
        return {StatisticText(id, checkPoint), codeCountCell};
    case 347:
        return {StatisticText(id, checkPoint), codeOverlapCell};
    default:
        return {};
    }
}

CString VSubReportCheckpoints::StatisticText(int id, const VTrailCheckPoint& checkPoint) const
{
    // An entry's checkpoint without a passing time has nothing to compare.
    const float time = checkPoint.GetTime();
    // Without statistics every statistic column shows "n/a". In entry mode so does a checkpoint
    // without a passing time, while trail mode goes on regardless.
    if (!m_pStatistics || !(m_bTrailMode || time > 0))
        return cpd::kNotAvailable;
    const VCheckPointStat* statistic = m_pStatistics->FindByName(checkPoint.GetName(), FALSE);
    if (!statistic)
        return cpd::kNotAvailable;
    if (id == 346) {
        CString count;
        // Three characters wide, right-aligned: a count of 7 becomes "  7".
        count.Format("%3d", statistic->GetCount());
        return count;
    }
    if (id == 347)
        return cpd::OverlapText(statistic->GetState());
    // Ids 340 and 343 give 0, 341 and 344 give 1, 342 and 345 give 2, so the time columns and the
    // percentage columns share this pick.
    const int which = (id - 340) % 3;   // average, maximum, minimum
    const float value = which == 0 ? statistic->GetAverage()
                        : which == 1 ? statistic->GetMaximum()
                                     : statistic->GetMinimum();
    // Columns 340 to 342: trail mode shows the statistic's time itself, entry mode the passing
    // time minus it.
    if (id <= 342)
        return m_bTrailMode ? FormatTime(value, TRUE, TRUE) : FormatTime(time - value, FALSE, TRUE);
    // The trail's own checkpoints have no time to take a share of.
    if (!(time > 0))
        return cpd::kNotAvailable;
    CString share;
    // Example: a passing time of 1000 s against a value of 900 s gives 100 * 100 / 1000 =
    // "+10.0%". A passing time shorter than the value gives a negative share.
    share.Format("%+5.1f%%", (double)((time - value) * 100 / time));
    return share;
}
