/*
 * Writes the training type report. Run hands the chosen types of the training list to the object
 * report, which calls WriteObject for each type. WriteObject skips types whose sport is switched
 * off and finds the entry list of the type's sport. It then sums the entries that use the type
 * into the run's summary and lets the object report write the fields. WriteObjectField handles the
 * type's own fields, and the zone field reads m_pEntries, so WriteObject must have run for the
 * same type first.
 */
#include "report/other/VTrainingTypeReport.h"

#include <algorithm>

#include "document/CKiroDoc.h"
#include "equipment/VTraining.h"
#include "report/engine/VReportFactory.h"
#include "report/sub/VSubReportHrmZones.h"

IMPLEMENT_SERIAL(VTrainingTypeReport, VObjectReport, 1)

namespace training_type_report_detail {

const VReportTypeRegistration g_registration(VTrainingTypeReport::kType, RUNTIME_CLASS(VTrainingTypeReport));

// The zone tables ask for their rows and their heading, but never more than a few lines.
constexpr int kMaxZoneLines = 7;

// Rows plus three heading lines, capped at seven: 2 zones ask for min(5, 7) = 5 lines, 6 zones for
// min(9, 7) = 7.
int ZoneLines(const VHrmArray& zones) { return std::min((int)zones.GetSize() + 3, kMaxZoneLines); }

} // namespace training_type_report_detail

namespace ttrd = training_type_report_detail;

// The choice covers training objects with six sport switches.
VTrainingTypeReport::VTrainingTypeReport() : VObjectReport(kType), m_choice(ObjectTypeTraining, kSportFlagCount) {}

VTrainingTypeReport::VTrainingTypeReport(const VTrainingTypeReport& other)
    : VObjectReport(other), m_choice(other.m_choice)
{
}

void VTrainingTypeReport::CopyFrom(const VReport& other)
{
    VObjectReport::CopyFrom(other);
    // The type ids and switches come over only from another training type report, and never from
    // itself.
    if (const auto* types = dynamic_cast<const VTrainingTypeReport*>(&other); types && types != this)
        m_choice = types->m_choice;
}

BOOL VTrainingTypeReport::OnDeleteObject(int kind, WORD id)
{
    // The choice decides whether the deleted object was one of its type ids; TRUE means the
    // template changed.
    return m_choice.OnDeleteObject(kind, id);
}

void VTrainingTypeReport::ClearObjectRefs()
{
    VObjectReport::ClearObjectRefs();
    // The object report's lists are cleared first, then the type ids, so the next run writes every
    // type.
    m_choice.ids.RemoveAll();
}

void VTrainingTypeReport::Serialize(CArchive& ar)
{
    VObjectReport::Serialize(ar);
    // The choice follows the object report's data; reading must keep this order.
    m_choice.Serialize(ar);
}

BOOL VTrainingTypeReport::Run(LPCTSTR fileName)
{
    // The document is fetched before the output is opened by the base Run.
    CKiroDoc& document = Document(missingRunDocument);
    if (!VFullReport::Run(fileName))
        return FALSE;
    // The stored ids choose the types; an empty list writes them all.
    WriteChosenObjects(document.GetTrainingList(), ObjectTypeTraining, m_choice.ids);
    Close(FALSE);
    return TRUE;
}


VEntryList* VTrainingTypeReport::EntriesOf(CKiroDoc& document, int sport) const
{
    // Weight lifting entries live in their own list, not among the sport lists of GetEntryList.
    if (sport == VEntry::SportWeight)
        return &document.GetWeightEntryList();
    VEntryList* entries = document.GetEntryList(sport);
    // Any other sport must have an entry list; a missing one aborts the run.
    if (!entries)
        throw VReportException(VReportException::codeMissingObject, noEntryListOfSport);
    return entries;
}

void VTrainingTypeReport::WriteObject(VKiroObject& object)
{
    CKiroDoc& document = Document(missingObjectDocument);
    const int sport = object.GetSport();
    // A switched-off sport writes nothing for this type, and m_pEntries keeps the previous type's
    // list, which no field of this type reads.
    if (!m_choice.IsSportIncluded(sport))
        return;
    m_pEntries = EntriesOf(document, sport);
    // Only the time statistics of biking, running and skiing entries mean something.
    m_bSummaryValid = sport >= VEntry::SportBiking && sport <= VEntry::SportSkiing;
    // Cleared for each type, so one type's totals never carry into the next.
    m_summary.Clear();
    // Only the entries that use this type go into the summary; an element that is not an entry
    // throws notAnEntry.
    for (VEntry* entry : EntriesUsing(*m_pEntries, ObjectTypeTraining, object.GetID(), notAnEntry))
        m_summary.Add(*entry);
    VObjectReport::WriteObject(object);
}

CString VTrainingTypeReport::GoalText(const VTraining& type, float minimum, float maximum)
{
    // A disabled goal ignores both bounds.
    if (type.IsZoneGoalDisabled())
        return "Disabled";
    CString text;
    // Bounds of 10 and 25.5 are written as "10.00 - 25.50 %"; 5 is padded to " 5.00".
    text.Format("%5.2f - %5.2f %%", minimum, maximum);
    return text;
}

BOOL VTrainingTypeReport::WriteObjectField(VKiroObject& object, int index)
{
    if (VObjectReport::WriteObjectField(object, index))
        return TRUE;
    const auto* type = dynamic_cast<const VTraining*>(&object);
    if (!type)
        throw VReportException(VReportException::codeMissingObject, notATrainingType);
    const VReportData& field = *GetField(index);
    // Weight lifting knows no recovery, no zone goals and no zones: those fields write nothing.
    const BOOL weightLifting = type->GetSport() == VEntry::SportWeight;
    CString text;
    int code;
    switch (field.GetId()) {
    case idAverageRate:
        code = codeAverageRateField;
        text = FormatInt(type->GetAverageRate());
        break;
    case idRecoveryTime:
        if (weightLifting)
            return TRUE;
        code = codeRecoveryField;
        text = FormatInt(type->GetRecoveryTime());
        break;
    case idDeviation:
        code = codeDeviationField;
        text.Format("%5.2f", type->GetDeviation());
        break;
    case idGoalOver:
        if (weightLifting)
            return TRUE;
        code = codeGoalOverField;
        text = GoalText(*type, type->GetMinOverZone(), type->GetMaxOverZone());
        break;
    case idGoalIn:
        if (weightLifting)
            return TRUE;
        code = codeGoalInField;
        text = GoalText(*type, type->GetMinInZone(), type->GetMaxInZone());
        break;
    case idGoalUnder:
        if (weightLifting)
            return TRUE;
        code = codeGoalInField;
        text = GoalText(*type, type->GetMinUnderZone(), type->GetMaxUnderZone());
        break;
    // The zone fields return TRUE directly because their sub-reports write their own output.
    case idZoneData:
        if (!weightLifting)
            WriteZoneData(*type, field);
        return TRUE;
    case idTargetZones:
        if (!weightLifting)
            WriteTargetZones(*type, field);
        return TRUE;
    default:
        return FALSE;
    }
    if (!WriteField(field, text))
        throw VReportException(code, index);
    return TRUE;
}

void VTrainingTypeReport::WriteZoneData(const VTraining& type, const VReportData& field)
{
    // The sub-report is checked before any zones are collected, so a wrong sub-report fails even
    // for a type with no zones.
    if (!dynamic_cast<VSubReportHrmZones*>(GetSubreport(field.GetSubreportId())))
        throw VReportException(VReportException::codeMissingObject, notAZoneSubreport);
    VHrmArray zones;
    // The zones of every entry that uses the type go into one array; an element that is not an
    // entry throws notAnEntryAtZones.
    for (VEntry* entry : EntriesUsing(*m_pEntries, ObjectTypeTraining, type.GetID(), notAnEntryAtZones))
        zones.AddFrom(entry->GetZones());
    // A type whose entries have no zones gets no table.
    if (zones.GetSize() == 0)
        return;
    RunSubreport<VSubReportHrmZones>(field, ttrd::ZoneLines(zones), notAZoneSubreport,
                                     [&](VSubReportHrmZones& sub) { sub.Run(*this, zones); });
}

void VTrainingTypeReport::WriteTargetZones(const VTraining& type, const VReportData& field)
{
    // The type's own target zones need no entries; the line count comes from the number of those
    // zones.
    RunSubreport<VSubReportCurHrmZones>(field, ttrd::ZoneLines(type.GetZones()), notATargetZoneSubreport,
                                        [&](VSubReportCurHrmZones& sub) { sub.Run(*this, type.GetZones()); });
}
