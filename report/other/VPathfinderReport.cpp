#include "report/other/VPathfinderReport.h"

#include "app/CKiroDoc.h"
#include "core/VFormat.h"
#include "equipment/VTrail.h"
#include "report/engine/VReportFactory.h"

IMPLEMENT_SERIAL(VPathfinderReport, VTrailReport, 1)

namespace pathfinder_report_detail {

const VCatalogueColumn kFieldCatalogue[] = {
    {300, "Trail name", nullptr, 0, 0x01},
    {24, "Creation date", nullptr, 0, 0x01},
    {22, "Modification date", nullptr, 0, 0x01},
    {301, "Modification count", nullptr, 0, 0x01},
    {917, "Last used", nullptr, 0, 0x01},
    {201, "Sport type", nullptr, 0, 0x01},
    {200, "Description", nullptr, 0, 0x01},
    {203, "Ref. count", nullptr, 0, 0x01},
    {360, "Minimum exec. time", nullptr, 0, 0x01},
    {361, "Average exec. time", nullptr, 0, 0x01},
    {362, "Maximum exec. time", nullptr, 0, 0x01},
    {363, "Minimum total time", nullptr, 0, 0x01},
    {364, "Average total time", nullptr, 0, 0x01},
    {365, "Maximum total time", nullptr, 0, 0x01},
    {400, "Minimum distance", nullptr, 0, 0x01},
    {401, "Average distance", nullptr, 0, 0x01},
    {402, "Maximum distance", nullptr, 0, 0x01},
    {403, "Minimum gained alt.", nullptr, 0, 0x01},
    {404, "Average gained alt.", nullptr, 0, 0x01},
    {405, "Maximum gained alt.", nullptr, 0, 0x01},
    {164, "Def. road condition", nullptr, 0, 0x01},
    {305, "Skill", nullptr, 0, 0x01},
    {313, "Map reference", nullptr, 0, 0x01},
    {140, "Distance", nullptr, 0, 0x01},
    {146, "Max. altitude", nullptr, 0, 0x01},
    {147, "Min. altitude", nullptr, 0, 0x01},
    {148, "Gained altitude", nullptr, 0, 0x01},
    {325, "Climb index", nullptr, 0, 0x01},
    {176, "Start/end pos", nullptr, 0, 0x01},
    {1000, "Checkpoint data", nullptr, 0, 0x01},
    {1002, "Attachments", nullptr, 0, 0x01},
    {1015, "Trail sections", nullptr, 0, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_registration(VPathfinderReport::kType, RUNTIME_CLASS(VPathfinderReport),
                                             kFieldCatalogue);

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
