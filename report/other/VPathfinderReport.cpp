/*
 * Writes the pathfinder report. Run has the full report open the file, creates fresh checkpoint
 * statistics, points the written objects at the document's whole trail list and writes them. The
 * trail report's WriteObject fills m_summary for each trail before its fields are written, and
 * WriteObjectField here adds the least, average and greatest distance and gained altitude from
 * that summary.
 */
#include "report/other/VPathfinderReport.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "equipment/VTrail.h"
#include "report/engine/VReportFactory.h"

IMPLEMENT_SERIAL(VPathfinderReport, VTrailReport, 1)

namespace pathfinder_report_detail {

const VReportTypeRegistration g_registration(VPathfinderReport::kType, RUNTIME_CLASS(VPathfinderReport));

} // namespace pathfinder_report_detail

BOOL VPathfinderReport::Run(LPCTSTR fileName)
{
    CKiroDoc& document = Document(missingPathfinderDocument);
    if (!VFullReport::Run(fileName))
        return FALSE;
    NewCheckpointStatistics(document);
    m_pObjects = &document.GetTrailList();
    m_nObjectType = ObjectTypeTrail;
    WriteObjects();
    Close(FALSE);
    return TRUE;
}

BOOL VPathfinderReport::WriteObjectField(VKiroObject& object, int index)
{
    if (!dynamic_cast<VTrail*>(&object))
        throw VReportException(VReportException::codeMissingObject, notAPathfinderTrail);
    if (VTrailReport::WriteObjectField(object, index))
        return TRUE;
    const VReportData& field = *GetField(index);
    const int id = field.GetId();
    if (id < idMinDistance || id > idMaxGained)
        return FALSE;
    const bool distance = id <= idMaxDistance;
    // Ids run in groups of three, so the remainder picks the statistic: idAvgGained 404 gives (404
    // - 400) % 3 = 1, the average, and since 404 > idMaxDistance it reads altitude.
    const int kind = (id - idMinDistance) % 3;   // minimum, average, maximum
    CString text;
    // A trail no entry counted for has no minimum (a placeholder) and no average.
    if (m_summary.GetCount() <= 0) {
        text = "n/a";
    } else {
        const int statistic = distance ? VEntrySummary::statDistance : VEntrySummary::statAltitude;
        text = FormatNumber(m_summary.GetStatistic(statistic, kind), distance ? -2 : -1, FALSE);
        if (field.IsFlagSet(VReportData::flagUnit))
            AppendUnitName(text, distance ? VSetup::UnitDistance : VSetup::UnitHeight);
    }
    if (!WriteField(field, text))
        throw VReportException(codeMinDistanceField + id - idMinDistance, index);
    return TRUE;
}
