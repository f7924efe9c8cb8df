// The heart-rate sample sub-report (type 520): the samples of one entry's recording, one row
// each, with the time since the start, the distance, speed and climb, and the channels the
// recording holds ("n/a" in the columns of the others).
#pragma once

#include "log/VEntry.h"
#include "report/engine/VSubreport.h"

class VSubReportHrmSamples : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportHrmSamples)
public:
    static constexpr int kType = 520;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for a column it does not
    // serve.
    enum Failure : int {
        codeUnknownColumn = 21150,
        codeDistanceCell = 21151,
        codeHeartRateCell = 21152,
        codeAltitudeCell = 21153,
        codeCadenceCell = 21154,
        codePowerCell = 21155,
        codeTemperatureCell = 21156,
        codeTimeCell = 21157,
        codeIndexCell = 21158,
        codeSpeedCell = 21159,
        codeClimbCell = 21160,
        codeDistanceStepCell = 21161,
    };

    VSubReportHrmSamples();
    VSubReportHrmSamples(const VSubReportHrmSamples& other) : VSubreport(other) {}
    ~VSubReportHrmSamples() override = default;

    // Nothing at all for an entry without a recording, or whose monitor files could not be read.
    void Run(VReport& parent, VEntry& entry);

private:
    VSubreportCell CellOf(int id, int sample) const;
    // Distance of the sample in the run's unit, and its step from the sample before.
    float DistanceAt(int sample) const;
    float DistanceStep(int sample) const;

    // ---- the state of one run
    const VHrExtMonitorData* m_pData = nullptr;
    int m_nDistanceUnit = 1;   // 1 kilometres, 0 miles
    int m_nClimb = 0;          // up to the row being written
};
