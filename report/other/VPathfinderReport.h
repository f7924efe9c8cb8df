// The pathfinder report (type 58): the trails whose selection flag the pathfinder set, with the
// trail report's fields and the least, average and greatest distance and gained altitude of the
// entries done on each. It keeps no trail ids of its own use: the selection is the pathfinder's.
#pragma once

#include "report/other/VTrailReport.h"

class VPathfinderReport : public VTrailReport {
    DECLARE_SERIAL(VPathfinderReport)
public:
    static constexpr int kType = 58;
    // Codes of a field that could not be written (id: the field index).
    enum PathfinderFailure : int {
        codeMinDistanceField = 16100,
        codeAvgDistanceField = 16101,
        codeMaxDistanceField = 16102,
        codeMinGainedField = 16103,
        codeAvgGainedField = 16104,
        codeMaxGainedField = 16105,
    };
    // Ids of VReportException::codeMissingObject.
    enum PathfinderMissingObject : int { notAPathfinderTrail = 16100, missingPathfinderDocument = 16101 };
    enum PathfinderField : int {
        idMinDistance = 400,
        idAvgDistance = 401,
        idMaxDistance = 402,
        idMinGained = 403,
        idAvgGained = 404,
        idMaxGained = 405,
    };

    VPathfinderReport() : VTrailReport(kType) {}
    VPathfinderReport(const VPathfinderReport& other) : VTrailReport(other) {}
    ~VPathfinderReport() override = default;

    // The selected trails, as the pathfinder left them.
    BOOL Run(LPCTSTR fileName) override;

protected:
    BOOL WriteObjectField(VKiroObject& object, int index) override;
};
