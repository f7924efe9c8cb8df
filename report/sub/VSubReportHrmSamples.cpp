/*
 * Writes one row per heart-rate sample of an entry's external recording. Run keeps the recording
 * and the distance unit as run state for CellOf to read. Before each row it also adds to a running
 * climb total, so cells only read and never compute across rows. Distance cells go through
 * VHrAnalysis in the run's unit, and channels the recording lacks show "n/a".
 */
#include "report/sub/VSubReportHrmSamples.h"

#include <algorithm>

#include "core/VFormat.h"
#include "log/VHrAnalysis.h"
#include "log/VHrExtMonitorData.h"
#include "report/engine/VReportFactory.h"

IMPLEMENT_SERIAL(VSubReportHrmSamples, VColumnReport, 1)

namespace hrm_samples_detail {

const VCatalogueColumn kCatalogue[] = {
    {355, "#", "Index", 5, 0x01},
    {380, "Time", nullptr, 8, 0x01},
    {140, "Dst", nullptr, 6, 0x01},
    {381, "HR", nullptr, 3, 0x01},
    {382, "Alt", nullptr, 8, 0x01},
    {383, "Cad", nullptr, 3, 0x01},
    {384, "Power", nullptr, 6, 0x01},
    {385, "Temp", nullptr, 5, 0x01},
    {145, "Speed", nullptr, 6, 0x01},
    {148, "Climb", "Gained altitude", 6, 0x01},
    {317, "d.dst", "Delta distance", 6, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_registration(VSubReportHrmSamples::kType, RUNTIME_CLASS(VSubReportHrmSamples),
                                             kCatalogue);

constexpr float kSecondsPerHour = 3600;


} // namespace hrm_samples_detail

namespace hsd = hrm_samples_detail;

VSubReportHrmSamples::VSubReportHrmSamples() : VSubreport(kType) {}

void VSubReportHrmSamples::Run(VReport& parent, VEntry& entry)
{
    // It returns before RunInParent, so an entry without a recording or without readable data
    // leaves no trace in the parent, not even headings.
    if (!entry.TestFlag(VEntry::FlagHrmRecording))
        return;
    const VHrExtMonitorData* data = entry.GetHrmData(FALSE);
    if (!data)
        return;
    RunInParent(parent, [&] {
        m_pData = data;
        m_nDistanceUnit = m_setup.GetUnit(VSetup::UnitDistance);
        m_nClimb = 0;
        const BOOL altitude = m_pData->TestFlag(VHrMonitorData::flagAltitude);
        WriteTable([&] {
            for (int i = 0; i < m_pData->GetSampleCount(); ++i) {
                // The climb of the row, whatever its columns: every rise from the sample before.
                if (altitude && i > 0)
                    m_nClimb += std::max(m_pData->GetAltitude(i) - m_pData->GetAltitude(i - 1), 0);
                WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, i); });
            }
        });
    });
}

float VSubReportHrmSamples::DistanceAt(int sample) const
{
    return VHrAnalysis::GetDistanceIn(*m_pData, sample, m_nDistanceUnit);
}

float VSubReportHrmSamples::DistanceStep(int sample) const
{
    // The first sample has no sample before it, so its step is its whole distance from the start.
    return sample > 0 ? DistanceAt(sample) - DistanceAt(sample - 1) : DistanceAt(sample);
}

VSubreportCell VSubReportHrmSamples::CellOf(int id, int sample) const
{
    const float interval = m_pData->GetSampleInterval();
    const BOOL distance = m_pData->TestFlag(VHrMonitorData::flagDistance);
    const BOOL altitude = m_pData->TestFlag(VHrMonitorData::flagAltitude);
    const CString none = "n/a";
    switch (id) {
    case 355:
        // The index is 1-based, while the time is 0-based: sample 12 at a 5-second interval shows
        // 60 seconds.
        return {FormatInt(sample + 1), codeIndexCell};
    case 380:
        return {FormatTime(sample * interval, TRUE, TRUE), codeTimeCell};
    case 381:
        return {FormatInt(m_pData->GetHeartRate(sample)), codeHeartRateCell};
    case 140:
        return {distance ? FormatNumber(DistanceAt(sample), -2, FALSE) : none, codeDistanceCell};
    case 317:
        return {distance ? FormatNumber(DistanceStep(sample), -2, FALSE) : none, codeDistanceStepCell};
    case 145: {
        // A recording without a sample interval has no speed.
        if (!distance || interval <= 0)
            return {none, codeSpeedCell};
        // This scales the step over one interval to an hour. For example, a 0.02 step at a
        // 5-second interval gives 3600 / 5 * 0.02 = 14.4 per hour, in the run's distance unit.
        return {FormatNumber(hsd::kSecondsPerHour / interval * DistanceStep(sample), -1, FALSE), codeSpeedCell};
    }
    case 382:
        return {altitude ? FormatInt(m_pData->GetAltitude(sample)) : none, codeAltitudeCell};
    case 148:
        return {altitude ? FormatInt(m_nClimb) : none, codeClimbCell};
    case 383:
        return {m_pData->TestFlag(VHrMonitorData::flagCadence) ? FormatInt(m_pData->GetCadence(sample)) : none,
                codeCadenceCell};
    case 384:
        return {m_pData->TestFlag(VHrMonitorData::flagPower) ? FormatNumber(m_pData->GetPower(sample), -1, FALSE)
                                                             : none,
                codePowerCell};
    case 385:
        return {m_pData->TestFlag(VHrMonitorData::flagTemperature)
                    ? FormatNumber(m_pData->GetTemperature(sample), -1, FALSE)
                    : none,
                codeTemperatureCell};
    default:
        return {};
    }
}
