// The checkpoint sub-report (type 500): the checkpoints of one trail passage with their distance,
// altitude and passing time, the steps from the checkpoint before and the speed over them, and,
// with the trail's checkpoint statistics, how each passing time compares with the average,
// slowest and fastest of the passages before. Run by a trail report (type 24), it shows the
// statistics themselves; run for a training entry, it shows the entry's differences to them.
#pragma once

#include "afx/afx_coll.h"
#include "report/engine/VSubreport.h"

class VCheckPointStat;
class VCheckPointStatList;
class VTrailCheckPoint;

class VSubReportCheckpoints : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportCheckpoints)
public:
    static constexpr int kType = 500;
    // The parent type whose checkpoints are the trail's own, without passing times.
    static constexpr int kTrailReportType = 24;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for a column it does not
    // serve.
    enum Failure : int {
        codeUnknownColumn = 10050,
        codeNameCell = 10051,
        codeDistanceCell = 10052,
        codeDistanceStepCell = 10053,
        codeTimeCell = 10054,
        codeTimeStepCell = 10055,
        codeAltitudeCell = 10056,
        codeSpeedCell = 10057,
        codeCounterCell = 10058,
        codeAverageCell = 10059,
        codeMaximumCell = 10060,
        codeMinimumCell = 10061,
        codeCountCell = 10062,
        codeOverlapCell = 10063,
    };
    // Id of VReportException::codeMissingObject: the list holds something else than a checkpoint.
    enum MissingObject : int { missingCheckPoint = 10050 };

    VSubReportCheckpoints();
    VSubReportCheckpoints(const VSubReportCheckpoints& other) : VSubreport(other) {}
    ~VSubReportCheckpoints() override = default;

    // The checkpoints (VTrailCheckPoint) in list order; the statistics may be null.
    void Run(VReport& parent, const CObList& checkPoints, const VCheckPointStatList* statistics);

private:
    void WriteBody();
    void WriteRow(const VTrailCheckPoint& checkPoint);
    VSubreportCell CellOf(int id, const VTrailCheckPoint& checkPoint) const;
    // The statistic columns 340 to 347.
    CString StatisticText(int id, const VTrailCheckPoint& checkPoint) const;

    // ---- the state of one run
    const CObList* m_pCheckPoints = nullptr;
    const VCheckPointStatList* m_pStatistics = nullptr;
    int m_nDistanceUnit = 1;   // 1 kilometres, 0 miles
    int m_nHeightUnit = 1;     // 1 metres, 0 feet
    float m_fPreviousDistance = 0;       // of the last checkpoint with a distance
    float m_fPreviousTime = 0;           // of the last checkpoint with a time
    float m_fSpeedStartTime = 0;         // of the last checkpoint with a time and a distance
    float m_fSpeedStartDistance = 0;     // its distance
    BOOL m_bTrailMode = FALSE;
};
