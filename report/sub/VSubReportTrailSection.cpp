/*
 * Writes the points of a trail's sections as one table, converting each section's distances and
 * altitudes into the run's units. Run takes the document's section list and the units, WriteBody
 * walks the topography's sections in order, forward or backward, and WriteSection writes a row per
 * point, carrying the distance covered and the accumulated climb from one section to the next.
 * WriteRow keeps the last written point in m_previous, and CellOf derives the differences and the
 * grade from it.
 */
#include "report/sub/VSubReportTrailSection.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "equipment/TrailUnits.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VSubReportTrailSection, VColumnReport, 1)

namespace trail_section_detail {

const VCatalogueColumn kCatalogue[] = {
    {355, "#", nullptr, 4, 0x01},
    {140, "Distance", nullptr, 8, 0x01},
    {317, "Dst.diff", nullptr, 8, 0x01},
    {148, "Altitude", nullptr, 8, 0x01},
    {321, "Alt.diff", nullptr, 8, 0x01},
    {153, "Acc. alt.", nullptr, 9, 0x01},
    {326, "% grade", nullptr, 6, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_registration(VSubReportTrailSection::kType, RUNTIME_CLASS(VSubReportTrailSection),
                                             kCatalogue);

// Marks the difference cells of the first row, which has no point before it.
const CString kNoPrevious = "--";

} // namespace trail_section_detail

namespace tsd = trail_section_detail;

VSubReportTrailSection::VSubReportTrailSection() : VSubreport(kType) {}

void VSubReportTrailSection::Run(VReport& parent, const VTrailTopography& topography)
{
    // A topography without sections writes nothing, not even an empty table, because RunInParent
    // is never reached.
    if (topography.GetSectionCount() <= 0)
        return;
    RunInParent(parent, [&] {
        CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingDocument);
        m_pSections = &document.GetTrailSectionList();
        m_nDistanceUnit = m_setup.GetUnit(VSetup::UnitDistance);
        m_nHeightUnit = m_setup.GetUnit(VSetup::UnitHeight);
        WriteBody(topography);
    });
}

void VSubReportTrailSection::WriteBody(const VTrailTopography& topography)
{
    WriteTable([&] {
        // Altitude -1 marks that no row has been written yet; CellOf reads any altitude below zero
        // as having no previous point.
        m_previous.SetAltitude(-1);
        float climb = 0;
        float walked = 0;
        // A section id not in the list is skipped and adds no distance; each section found starts
        // at the distance where the one before ended.
        for (int k = 0; k < topography.GetSectionCount(); ++k)
            if (const VTrailSection* section = m_pSections->GetByID(topography.GetSectionID(k)))
                walked = WriteSection(*section, topography.GetSectionDirection(k) != 0, walked, climb);
    });
}

float VSubReportTrailSection::WriteSection(const VTrailSection& section, BOOL forward, float walked, float& climb)
{
    const VTrailPointArray& points = section.GetPoints();
    const INT_PTR count = points.GetSize();
    if (count == 0)
        return walked;
    // Each section can store metric values or not, so its factors are taken per section.
    const double toDistance = trail_units::DistanceFactor(section.IsDistanceMetric(), m_nDistanceUnit);
    const double toHeight = trail_units::AltitudeFactor(section.IsAltitudeMetric(), m_nHeightUnit);
    // A backward section starts at its last point and measures distance down from it. Example with
    // factor 1: points at 0, 1 and 2 read backward add 0, 1 and 2 to walked, and the section
    // returns walked + 2.
    const VTrailPoint& first = points[forward ? 0 : count - 1];
    const float start = (float)(first.GetDistance() * toDistance);
    // The first point is the base, so it adds no climb; altitudes 100, 90 and 95 add 5.
    float base = (float)(first.GetAltitude() * toHeight);
    float distance = walked;
    for (INT_PTR step = 0; step < count; ++step) {
        const VTrailPoint& point = points[forward ? step : count - 1 - step];
        const float along = (float)(point.GetDistance() * toDistance);
        const float altitude = (float)(point.GetAltitude() * toHeight);
        // Every rise from the point before counts, however the profile went down in between.
        if (altitude > base)
            climb += altitude - base;
        base = altitude;
        distance = walked + (forward ? along - start : start - along);
        WriteRow(distance, altitude, climb);
    }
    return distance;
}

void VSubReportTrailSection::WriteRow(float distance, float altitude, float climb)
{
    // The row is counted first so that the counter shows its number; m_previous is replaced only
    // after the cells, so the differences are taken against the row before.
    CountRow();
    WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, distance, altitude, climb); });
    m_previous = VTrailPoint(distance, altitude);
}

VSubreportCell VSubReportTrailSection::CellOf(int id, float distance, float altitude, float climb) const
{
    const BOOL hasPrevious = m_previous.GetAltitude() >= 0;
    // These differences are only shown while hasPrevious holds; for the first row the cells show
    // "--" and the grade shows n/a.
    const float distanceStep = distance - m_previous.GetDistance();
    const float altitudeStep = altitude - m_previous.GetAltitude();
    switch (id) {
    case 140:
        return {FormatNumber(distance, -2, FALSE), codeDistanceCell};
    case 148:
        return {FormatNumber(altitude, -1, FALSE), codeAltitudeCell};
    case 153:
        return {FormatNumber(climb, -1, FALSE), codeClimbCell};
    case 317:
        return {hasPrevious ? CString(FormatNumber(distanceStep, -2, FALSE)) : tsd::kNoPrevious,
                codeDistanceStepCell};
    case 321:
        return {hasPrevious ? CString(FormatNumber(altitudeStep, -1, FALSE)) : tsd::kNoPrevious,
                codeAltitudeStepCell};
    case 326: {
        // Two points at the same distance (a junction) have no grade.
        if (!hasPrevious || distanceStep == 0)
            return {"n/a", codeGradeCell};
        // Metres per hundred metres, whatever units the run shows.
        const double rise = altitudeStep * trail_units::AltitudeFactor(m_nHeightUnit, TRUE);
        const double run = distanceStep * trail_units::DistanceFactor(m_nDistanceUnit, TRUE);
        return {FormatNumber((float)(rise / (run * 10)), -1, FALSE) + " %", codeGradeCell};
    }
    case 355:
        return {FormatInt(GetRowCount()), codeCounterCell};
    default:
        return {};
    }
}
