// The trail section sub-report (type 515): the height profile of a trail composed of sections,
// one row per profile point, the sections walked in the trail's order and each in its direction,
// with the distance from the trail's start, the altitude, the climb so far and the steps and
// grade from the point before.
#pragma once

#include "equipment/VTrailSection.h"
#include "report/engine/VSubreport.h"

class VSubReportTrailSection : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportTrailSection)
public:
    static constexpr int kType = 515;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for a column it does not
    // serve.
    enum Failure : int {
        codeUnknownColumn = 15750,
        codeCounterCell = 15751,
        codeDistanceCell = 15752,
        codeDistanceStepCell = 15753,
        codeAltitudeCell = 15754,
        codeAltitudeStepCell = 15755,
        codeClimbCell = 15756,
        codeGradeCell = 15757,
    };
    // Id of VReportException::codeMissingObject: the run reports on another document than the
    // program's.
    enum MissingObject : int { missingDocument = 15751 };

    VSubReportTrailSection();
    VSubReportTrailSection(const VSubReportTrailSection& other) : VSubreport(other) {}
    ~VSubReportTrailSection() override = default;

    // Nothing at all for a topography without sections; the ids of sections the document does
    // not hold are passed over.
    void Run(VReport& parent, const VTrailTopography& topography);

private:
    void WriteBody(const VTrailTopography& topography);
    // The section's points from the distance walked so far; returns the trail distance of its
    // last point.
    float WriteSection(const VTrailSection& section, BOOL forward, float walked, float& climb);
    void WriteRow(float distance, float altitude, float climb);
    VSubreportCell CellOf(int id, float distance, float altitude, float climb) const;

    // ---- the state of one run
    const VTrailSectionList* m_pSections = nullptr;
    int m_nDistanceUnit = 1;   // 1 kilometres, 0 miles
    int m_nHeightUnit = 1;     // 1 metres, 0 feet
    VTrailPoint m_previous;    // the last point written; none while its altitude is below 0
};
