/*
 * Writes trail reports. For each chosen trail whose sport is included, WriteObject finds the entry
 * list of its sport and lets SelectEntries narrow the selection. It then sums the entries that use
 * the trail into m_summary before the object fields are written. WriteObjectField formats lengths
 * and altitudes in the settings' units and runs the checkpoint and section sub-reports. The
 * checkpoint statistics are created once per run and filled per trail on first need.
 * VTrailCompareReport keeps a mode and a select group for each sport to restrict the counted
 * entries, and adds an entries sub-report.
 */
#include "report/other/VTrailReport.h"

#include <algorithm>

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VRevisionLevel.h"
#include "equipment/TrailUnits.h"
#include "equipment/VCheckPointStat.h"
#include "equipment/VTrail.h"
#include "equipment/VWeather.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "log/VRule.h"
#include "log/VUserSport.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "report/sub/VSubReportCheckpoints.h"
#include "report/sub/VSubReportEntries.h"
#include "report/sub/VSubReportTrailSection.h"

IMPLEMENT_SERIAL(VTrailReport, VObjectReport, 1)
IMPLEMENT_SERIAL(VTrailCompareReport, VTrailReport, 1)

namespace trail_report_detail {

// Registers each report type with its runtime class for the report factory.
const VReportTypeRegistration g_trailRegistration(VTrailReport::kType, RUNTIME_CLASS(VTrailReport));
const VReportTypeRegistration g_compareRegistration(VTrailCompareReport::kType, RUNTIME_CLASS(VTrailCompareReport));

// Files before this revision knew no entry modes.
constexpr WORD kRevisionEntryModes = 114;

// The sub-reports ask for their rows and their heading, but never more than a few lines.
constexpr int kMaxCheckpointLines = 7;
// A checkpoint sub-report asks for its checkpoint count plus 3 lines, capped at
// kMaxCheckpointLines.
constexpr int kSectionLines = 6;
constexpr int kEntryLines = 7;

// Statistic columns of the checkpoint sub-report that need the trail's statistics.
constexpr int kStatisticColumns[] = {340, 341, 342};

// The entries' selection before a restricted trail, given back when the trail is done, also when
// writing it fails.
class XRestoredSelection {
public:
    // Holds only a reference, so the list must outlive this object.
    explicit XRestoredSelection(VBaseList& list) : m_list(list) {}
    ~XRestoredSelection()
    {
        // Nothing is restored unless RestoreAtEnd(TRUE) was called after Ids was filled.
        if (m_bRestore)
            m_list.SelectByIDs(m_ids);
    }
    XRestoredSelection(const XRestoredSelection&) = delete;
    XRestoredSelection& operator=(const XRestoredSelection&) = delete;

    CWordArray& Ids() { return m_ids; }
    void RestoreAtEnd(BOOL restore) { m_bRestore = restore; }

private:
    VBaseList& m_list;
    CWordArray m_ids;
    BOOL m_bRestore = FALSE;
};

} // namespace trail_report_detail

namespace trd = trail_report_detail;

// ---- VTrailReport

VTrailReport::VTrailReport() : VTrailReport(kType) {}

// The choice covers trail objects and one flag per sport.
VTrailReport::VTrailReport(int type) : VObjectReport(type), m_choice(ObjectTypeTrail, kSportFlagCount) {}

VTrailReport::VTrailReport(const VTrailReport& other) : VObjectReport(other), m_choice(other.m_choice) {}

VTrailReport::~VTrailReport() = default;

void VTrailReport::CopyFrom(const VReport& other)
{
    VObjectReport::CopyFrom(other);
    // Only another trail report passes on its choice, and copying onto itself is skipped.
    if (const auto* trails = dynamic_cast<const VTrailReport*>(&other); trails && trails != this)
        CopySettings(*trails);
}

void VTrailReport::CopySettings(const VTrailReport& other)
{
    m_choice = other.m_choice;
}

BOOL VTrailReport::OnDeleteObject(int kind, WORD id)
{
    return m_choice.OnDeleteObject(kind, id);
}

void VTrailReport::ClearObjectRefs()
{
    VObjectReport::ClearObjectRefs();
    m_choice.ids.RemoveAll();
}

void VTrailReport::Serialize(CArchive& ar)
{
    VObjectReport::Serialize(ar);
    // The same call stores and loads the choice, so the order after the base data matches both
    // ways.
    m_choice.Serialize(ar);
}

BOOL VTrailReport::Run(LPCTSTR fileName)
{
    CKiroDoc& document = Document(missingRunDocument);
    if (!VFullReport::Run(fileName))
        return FALSE;
    // Must come before the trails are written, since WriteCheckpoints reads m_pCheckpointStats.
    // Its size is the document's trail count.
    NewCheckpointStatistics(document);
    WriteChosenObjects(document.GetTrailList(), ObjectTypeTrail, m_choice.ids);
    Close(FALSE);
    return TRUE;
}

void VTrailReport::NewCheckpointStatistics(CKiroDoc& document)
{
    m_pCheckpointStats = std::make_unique<VTrailTypeCheckPointStats>((int)document.GetTrailList().GetCount());
}

VEntryList* VTrailReport::EntriesOf(CKiroDoc& document, const VKiroObject& trail)
{
    const int sport = trail.GetSport();
    // Built-in sports return their list as it is. User sports must have a user list that is in
    // use, or the trail is skipped.
    if (sport >= VEntry::SportBiking && sport <= VEntry::SportSkiing)
        return document.GetEntryList(sport);
    if (sport < VEntry::SportFirstUser || sport > VEntry::SportLastUser)
        throw VReportException(VReportException::codeMissingObject, noEntryListOfSport);
    auto* entries = dynamic_cast<VEntryUserList*>(document.GetEntryList(sport));
    if (!entries)
        throw VReportException(VReportException::codeMissingObject, notAUserSportList);
    // Id 0 stands for every entry of a user sport.
    const bool used = trail.GetID() == 0 ? !entries->IsEmpty() : !EntriesUsing(*entries, ObjectTypeTrail, trail.GetID(), notAnEntry).empty();
    return used ? entries : nullptr;
}

// The base report restricts nothing. FALSE also leaves the saved selection unrestored.
BOOL VTrailReport::SelectEntries(CWordArray&, VEntryList&) { return FALSE; }

void VTrailReport::WriteObject(VKiroObject& object)
{
    // A trail of a sport outside the choice is skipped entirely, fields included.
    if (!m_choice.IsSportIncluded(object.GetSport()))
        return;
    CKiroDoc& document = Document(missingObjectDocument);
    m_bSummaryValid = 1;
    VEntryList* entries = EntriesOf(document, object);
    if (!entries)
        return;

    // The guard is built before SelectEntries saves the selection into it. Its destructor puts the
    // selection back after the fields are written, even if writing throws.
    trd::XRestoredSelection restored(*entries);
    const BOOL restricted = SelectEntries(restored.Ids(), *entries);
    restored.RestoreAtEnd(restricted);
    m_summary.Clear();
    // The statistics come in the units the fields name.
    m_summary.SetMetric(VSetup::UnitDistance, m_setup.GetUnit(VSetup::UnitDistance));
    m_summary.SetMetric(VSetup::UnitHeight, m_setup.GetUnit(VSetup::UnitHeight));
    // Only entries that use this trail count, and once the selection has been restricted, only the
    // selected ones among them.
    for (VEntry* entry : EntriesUsing(*entries, ObjectTypeTrail, object.GetID(), notAnEntry))
        if (!restricted || entry->IsSelected())
            m_summary.Add(*entry);
    VObjectReport::WriteObject(object);
}

float VTrailReport::InSettingsUnit(float value, int unitKind, BOOL storedMetric) const
{
    // A nonzero unit setting means metric. The factor converts from the stored system to the
    // wanted one.
    const BOOL wantedMetric = m_setup.GetUnit(unitKind) != 0;
    const double factor = unitKind == VSetup::UnitDistance
                              ? trail_units::DistanceFactor(storedMetric, wantedMetric)
                              : trail_units::ProfileAltitudeFactor(storedMetric, wantedMetric);
    return (float)(value * factor);
}

CString VTrailReport::MeasureText(const VReportData& field, float value, int unitKind, BOOL storedMetric,
                                  int decimals) const
{
    // Decimals are passed negated to FormatNumber, the same form the pathfinder fields use: 2
    // becomes -2.
    CString text = FormatNumber(InSettingsUnit(value, unitKind, storedMetric), -decimals, FALSE);
    if (field.IsFlagSet(VReportData::flagUnit))
        AppendUnitName(text, unitKind);
    return text;
}

CString VTrailReport::ClimbIndexText(const VReportData& field, const VTrail& trail) const
{
    const float climb = InSettingsUnit(trail.GetRawAccAltitude(), VSetup::UnitHeight, trail.IsAltitudeMetric());
    const float length = InSettingsUnit(trail.GetRawLength(), VSetup::UnitDistance, trail.IsMetricLength());
    // A climb or length that is not positive gives "n/a", which also avoids dividing by zero. A
    // climb of 500 over a length of 20 gives "25.00".
    if (climb <= 0 || length <= 0)
        return "n/a";
    CString text = FormatNumber(climb / length, -2, FALSE);
    if (field.IsFlagSet(VReportData::flagUnit)) {
        text += " ";
        text += m_setup.GetUnitName(VSetup::UnitHeight);
        text += "/";
        text += m_setup.GetUnitName(VSetup::UnitDistance);
    }
    return text;
}

BOOL VTrailReport::WriteObjectField(VKiroObject& object, int index)
{
    // Fields the object report knows come first. The trail type is checked only for the rest.
    if (VObjectReport::WriteObjectField(object, index))
        return TRUE;
    auto* trail = dynamic_cast<VTrail*>(&object);
    if (!trail)
        throw VReportException(VReportException::codeMissingObject, notATrail);
    CKiroDoc& document = Document(missingFieldDocument);
    const VReportData& field = *GetField(index);
    CString text;
    int code;
    switch (field.GetId()) {
    case idDistance:
        code = codeDistanceField;
        text = MeasureText(field, trail->GetRawLength(), VSetup::UnitDistance, trail->IsMetricLength(), 2);
        break;
    case idMaxAltitude:
        code = codeMaxAltitudeField;
        text = MeasureText(field, trail->GetMaxAltitude(), VSetup::UnitHeight, trail->IsAltitudeMetric(), 1);
        break;
    case idMinAltitude:
        code = codeMinAltitudeField;
        text = MeasureText(field, trail->GetMinAltitude(), VSetup::UnitHeight, trail->IsAltitudeMetric(), 1);
        break;
    case idGainedAltitude:
        code = codeGainedAltitudeField;
        text = MeasureText(field, trail->GetRawAccAltitude(), VSetup::UnitHeight, trail->IsAltitudeMetric(), 1);
        break;
    case idRoadCondition: {
        code = codeRoadConditionField;
        const WORD conditionId = trail->GetDefaultRoadCondition();
        // Condition id 0, or an id the list lacks, leaves the cell empty.
        const VRoadCondition* condition = conditionId ? document.GetRoadConditionList().GetByID(conditionId) : nullptr;
        if (condition)
            text = condition->GetName();
        break;
    }
    case idSkill:
        code = codeSkillField;
        text = FormatInt(trail->GetLevel());
        break;
    case idMapReference:
        code = codeMapReferenceField;
        text = trail->GetMapReference();
        break;
    case idClimbIndex:
        code = codeClimbIndexField;
        text = ClimbIndexText(field, *trail);
        break;
    case idStartEnd:
        code = codeStartEndField;
        text = trail->IsStartEqualsEnd() ? "Same" : "Not same";
        break;
    case idCheckpoints:
        // Sub-report fields write their own output and return without WriteField.
        WriteCheckpoints(object, field);
        return TRUE;
    case idSections:
        WriteTrailSections(object, field);
        return TRUE;
    default:
        // Unknown ids return FALSE so that derived reports can handle them.
        return FALSE;
    }
    if (!WriteField(field, text))
        throw VReportException(code, index);
    return TRUE;
}

void VTrailReport::WriteCheckpoints(VKiroObject& object, const VReportData& field)
{
    auto* trail = dynamic_cast<VTrail*>(&object);
    if (!trail)
        throw VReportException(VReportException::codeMissingObject, notATrailAtCheckpoints);
    const CObList& checkPoints = trail->GetCheckPoints();
    if (checkPoints.IsEmpty())
        return;
    // Two checkpoints give min(2 + 3, 7) = 5 lines. Ten give 7.
    const int lines = std::min((int)checkPoints.GetCount() + 3, trd::kMaxCheckpointLines);
    RunSubreport<VSubReportCheckpoints>(field, lines, notACheckpointSubreport, [&](VSubReportCheckpoints& sub) {
        const VCheckPointStatList* statistics = nullptr;
        // Statistics are looked up only when the sub-report shows column 340, 341 or 342, the
        // trail has a nonzero id and statistics exist. A miss collects them from the sport's
        // entries, and later lookups find them.
        const bool wantsStatistics = std::any_of(std::begin(trd::kStatisticColumns), std::end(trd::kStatisticColumns),
                                                 [&](int id) { return sub.HasColumn(id); });
        if (wantsStatistics && trail->GetID() != 0 && m_pCheckpointStats) {
            statistics = m_pCheckpointStats->FindList(trail->GetID());
            if (!statistics)
                if (const VEntryList* entries = Document(missingObjectDocument).GetEntryList(trail->GetSport()))
                    statistics = m_pCheckpointStats->Collect(*entries, trail->GetID());
        }
        sub.Run(*this, checkPoints, statistics);
    });
}

void VTrailReport::WriteTrailSections(VKiroObject& object, const VReportData& field)
{
    auto* trail = dynamic_cast<VTrail*>(&object);
    if (!trail)
        throw VReportException(VReportException::codeMissingObject, notATrailAtSections);
    // Only composed trails have sections, and any other trail writes nothing here.
    if (!trail->IsComposed())
        return;
    RunSubreport<VSubReportTrailSection>(field, trd::kSectionLines, notASectionSubreport,
                                         [&](VSubReportTrailSection& sub) { sub.Run(*this, trail->GetTopography()); });
}

// ---- VTrailCompareReport

VTrailCompareReport::VTrailCompareReport() : VTrailReport(kType)
{
    // A new report starts every sport in group mode with group 0. SelectEntries refuses that
    // combination until a group is chosen.
    std::fill(std::begin(m_modes), std::end(m_modes), (int)modeGroup);
    std::fill(std::begin(m_groups), std::end(m_groups), (WORD)0);
}

VTrailCompareReport::VTrailCompareReport(const VTrailCompareReport& other) : VTrailReport(other)
{
    std::copy(std::begin(other.m_modes), std::end(other.m_modes), m_modes);
    std::copy(std::begin(other.m_groups), std::end(other.m_groups), m_groups);
}

void VTrailCompareReport::CopyFrom(const VReport& other)
{
    VTrailReport::CopyFrom(other);
    const auto* compare = dynamic_cast<const VTrailCompareReport*>(&other);
    if (!compare || compare == this)
        return;
    std::copy(std::begin(compare->m_modes), std::end(compare->m_modes), m_modes);
    std::copy(std::begin(compare->m_groups), std::end(compare->m_groups), m_groups);
    m_nGroupSelected = compare->m_nGroupSelected;
}

void VTrailCompareReport::Serialize(CArchive& ar)
{
    VTrailReport::Serialize(ar);
    if (ar.IsStoring()) {
        // The count is stored first, so loading accepts any count up to kSportCount. Sports beyond
        // a smaller stored count keep their defaults.
        ar << (DWORD)kSportCount;
        for (int i = 0; i < kSportCount; ++i)
            ar << (DWORD)m_modes[i] << m_groups[i];
        return;
    }
    DWORD count;
    ar >> count;
    if (count > (DWORD)kSportCount)
        ar.ThrowException(CArchiveException::badIndex);
    for (int i = 0; i < (int)count; ++i) {
        DWORD mode;
        ar >> mode >> m_groups[i];
        m_modes[i] = (int)mode;
    }
    // Older files knew only the group mode: it meant every entry.
    if (VRevisionLevel::GetRevision(ar) < trd::kRevisionEntryModes)
        std::fill(std::begin(m_modes), std::end(m_modes), (int)modeAll);
}

BOOL VTrailCompareReport::OnDeleteObject(int kind, WORD id)
{
    // Other kinds go to the trail choice.
    if (kind != VRule::refSelectGroup)
        return VTrailReport::OnDeleteObject(kind, id);
    BOOL changed = FALSE;
    for (int i = 0; i < kSportCount; ++i)
        if (m_groups[i] == id) {
            ReleaseGroup(i);
            changed = TRUE;
        }
    return changed;
}

void VTrailCompareReport::ClearObjectRefs()
{
    VTrailReport::ClearObjectRefs();
    // Only sports in group mode are released. Other modes keep their stored group ids.
    for (int i = 0; i < kSportCount; ++i)
        if (m_modes[i] == modeGroup)
            ReleaseGroup(i);
}

// A sport whose group is gone counts all its entries: the group mode without a group is a new
// template's, which must not run before a group is chosen.
void VTrailCompareReport::ReleaseGroup(int index)
{
    m_groups[index] = 0;
    if (m_modes[index] == modeGroup)
        m_modes[index] = modeAll;
}

int VTrailCompareReport::CountGroupRefs(int kind, WORD id) const
{
    if (kind != VReportList::groupAny)
        return 0;
    // Counts the sports that hold id. An unset group 0 counts too when id is 0.
    return (int)std::count(std::begin(m_groups), std::end(m_groups), id);
}

BOOL VTrailCompareReport::SelectEntries(CWordArray& savedIds, VEntryList& entries)
{
    m_nGroupSelected = 0;
    const int sport = entries.GetSportType();
    // Sports are one-based: sport 3 reads m_modes[2]. Anything out of range restricts nothing.
    if (sport < 1 || sport > kSportCount)
        return FALSE;
    const int mode = m_modes[sport - 1];
    if (mode == modeAll)
        return FALSE;
    // The selection is saved, then everything is deselected. Returning TRUE makes only selected
    // entries count, so none count.
    if (mode == modeNone) {
        // Only the selected entries count, and none is: the list shows none either.
        entries.GetSelectedIDs(savedIds, FALSE, 0);
        entries.SelectAll(0);
        m_nGroupSelected = 1;
        return TRUE;
    }
    auto* document = dynamic_cast<CKiroDoc*>(m_pDocument);
    if (!document)
        throw VReportException(VReportException::codeMissingObject, missingGroupDocument);
    const WORD groupId = m_groups[sport - 1];
    VSelectGroup* group = document->GetSelectList().GetByID(groupId);
    if (!group) {
        // Group id 0 means none was chosen and fails. A nonzero id the list no longer has
        // restricts nothing.
        if (groupId == 0)
            throw VReportException(VReportException::codeMissingObject, missingSelectGroup);
        // A group the database names but no longer has restricts nothing.
        return FALSE;
    }
    // The current selection is saved before SelectMembers changes it, so the guard in WriteObject
    // can restore it.
    entries.GetSelectedIDs(savedIds, FALSE, 0);
    group->SelectMembers(entries, FALSE);
    // The flag stays set for this trail's fields and is passed on to the entries sub-report.
    m_nGroupSelected = 1;
    return TRUE;
}

BOOL VTrailCompareReport::WriteObjectField(VKiroObject& object, int index)
{
    if (VTrailReport::WriteObjectField(object, index))
        return TRUE;
    const VReportData& field = *GetField(index);
    if (field.GetId() != idEntries)
        return FALSE;
    WriteEntries(object, field);
    return TRUE;
}

void VTrailCompareReport::WriteEntries(VKiroObject& object, const VReportData& field)
{
    RunSubreport<VSubReportEntries>(field, trd::kEntryLines, notAnEntriesSubreport, [&](VSubReportEntries& sub) {
        // The field decides the colouring of this run only.
        const BOOL colouring = sub.IsFlagSet(flagColorRules);
        sub.SetFlag(flagColorRules, field.IsFlagSet(VReportData::flagColorRows));
        try {
            sub.RunForTrail(*this, object.GetSport(), object.GetID(), m_nGroupSelected);
        } catch (...) {
            sub.SetFlag(flagColorRules, colouring);
            throw;
        }
        sub.SetFlag(flagColorRules, colouring);
    });
}
