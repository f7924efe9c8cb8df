// The heart-rate zone sub-reports: a set of zones with the time spent over, in and under each and
// their shares of the whole, and (type 501, not the target-zone type 516) a total row when more
// than one zone was counted.
#pragma once

#include "core/VTimeParser.h"
#include "log/VHrmData.h"
#include "report/engine/VSubreport.h"

class VSubReportHrmZones : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportHrmZones)
public:
    static constexpr int kType = 501;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for a column it does not
    // serve.
    enum Failure : int {
        codeUnknownColumn = 10250,
        codeLowerLimitCell = 10251,
        codeUpperLimitCell = 10252,
        codeTimeUnderCell = 10253,
        codeTimeInCell = 10254,
        codeTimeOverCell = 10255,
        codeShareOverCell = 10256,
        codeShareInCell = 10257,
        codeShareUnderCell = 10258,
        codeCountCell = 10259,
        codeCounterCell = 10260,
    };
    // Id of VReportException::codeMissingObject: the set holds something else than a zone.
    enum MissingObject : int { missingZone = 10250 };

    // The zone times of a run without a format of its own.
    static constexpr LPCTSTR kDefaultTimeFormat = "hh:mm:ss";

    VSubReportHrmZones();
    VSubReportHrmZones(const VSubReportHrmZones& other) : VSubreport(other) {}
    ~VSubReportHrmZones() override = default;

    // The zone times in the format ("hh:mm:ss", "hh:mm", "mmm", "hh:mm:s0"; a monitor's zone
    // format) for this run only.
    void Run(VReport& parent, const VHrmArray& zones, LPCTSTR timeFormat = kDefaultTimeFormat);

protected:
    explicit VSubReportHrmZones(int type) : VSubreport(type) {}

private:
    void WriteRow(const VHrmData& zone);
    VSubreportCell CellOf(int id, const VHrmData& zone);
    CString FormatTime(float seconds);

    const VHrmArray* m_pZones = nullptr;   // for a run
    VHrmData m_total;                      // the zones written in a run
    VTimeParser m_timeFormat;              // for a run
};

// The target zones of a training type (type 516): the zone table without its total row.
class VSubReportCurHrmZones : public VSubReportHrmZones {
    DECLARE_SERIAL(VSubReportCurHrmZones)
public:
    static constexpr int kType = 516;

    VSubReportCurHrmZones() : VSubReportHrmZones(kType) {}
    VSubReportCurHrmZones(const VSubReportCurHrmZones& other) : VSubReportHrmZones(other) {}
    ~VSubReportCurHrmZones() override = default;
};
