/*
 * Six full sport reports share one implementation driven by constant tables. Each XSport record
 * gives the report type, the sport and its trail sport, the entry class, the document and error
 * ids, whether entries are sorted and filtered, which totals lines appear, and a table of sport
 * fields. Each row of that table maps a data id to an object type or a computed value, together
 * with its failure code. A run checks the documents, chooses the entry list, writes each selected
 * entry field by field (the common fields through WriteEntryField first, then the sport's table)
 * and ends with the totals. Biking, user sports and weightlifting override the list choice, some
 * values, or special sub-report fields.
 */
#include "report/other/VFullSportReports.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VRevisionLevel.h"
#include "equipment/VEquipment.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "log/VEntryRunning.h"
#include "log/VEntryWeight.h"
#include "log/VUserSport.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"
#include "report/sub/VSubReportEquipment.h"
#include "report/sub/VSubReportWeightlifts.h"

// The family base gets only run-time type information, so it cannot be created from its class. The
// six concrete sports are serializable with schema 1.
IMPLEMENT_DYNAMIC(VFullSportReport, VEntryFullReport)
IMPLEMENT_SERIAL(VFullBikingReport, VFullSportReport, 1)
IMPLEMENT_SERIAL(VFullRunningReport, VFullSportReport, 1)
IMPLEMENT_SERIAL(VFullSkiingReport, VFullSportReport, 1)
IMPLEMENT_SERIAL(VFullSwimmingReport, VFullSportReport, 1)
IMPLEMENT_SERIAL(VFullUserReport, VFullSportReport, 1)
IMPLEMENT_SERIAL(VFullWeightliftingReport, VFullSportReport, 1)

namespace full_sports_detail {

// Data ids of the sport fields.
enum SportField : WORD {
    // These are the ids the code switches on; the field tables below repeat them as plain numbers.
    idDistance = 140,
    idOdoBefore = 141,
    idOdoAfter = 142,
    idOdoDistance = 143,
    idMaxSpeed = 144,
    idAverageSpeed = 145,
    idAltitude = 148,
    idAverageCadence = 149,
    idComputerError = 150,
    idMaxCadence = 158,
    idFrontWheel = 171,
    idBackWheel = 172,
    idFrontTire = 173,
    idBackTire = 174,
    idComputer = 175,
    idUserObject = 168,
    idEddington = 800,
    idWorkouts = 1003,
    idEquipment = 1005,
};

// Bits of a user sport's field flags.
enum UserFieldBit : int {
    // These are bit positions in the flags a user entry's GetFieldFlags returns. Several field ids
    // share one bit: distance and average speed both depend on bitDistance.
    bitDistance = 0,
    bitAltitude = 1,
    bitObject = 2,
    bitTraining = 3,
    bitTrail = 4,
    bitRoadCondition = 5,
    bitRating = 6,
    bitWeather = 7,
};

// Before this revision only the biking report kept its custom sort criteria in the file.
constexpr WORD kRevisionSortCriteria = 156;

using XField = VFullSportReport::XField;
using XSport = VFullSportReport::XSport;
// An objectType of V marks a field whose text SportValue computes from the entry, rather than the
// name of one of the entry's objects.
constexpr int V = VFullSportReport::kValueField;
// kNoObject makes the user report take the object type from the user sport itself.
constexpr int kNoObject = -2;   // a field of its own kind (the user sport's object)

// Each row holds the data id, the object type or V, and the code thrown when WriteField refuses
// the value. A code of 0 makes WriteSportField return 0 instead, and WriteEntry then throws the
// sport's entry code.
const XField kBikingFields[] = {
    {140, V, 2207},  {141, V, 2208},  {142, V, 2209},  {143, V, 2210},  {144, V, 2211},
    {145, V, 2212},  {148, V, 2213},  {149, V, 2214},  {150, V, 2215},  {158, V, 2222},
    {160, ObjectTypeBike, 2201},      {161, ObjectTypeTrail, 2202},     {162, ObjectTypeTraining, 2203},
    {163, ObjectTypeRating, 2204},    {164, ObjectTypeRoadCondition, 2205}, {165, ObjectTypeWeather, 2206},
    {171, V, 2217},  {172, V, 2218},  {173, V, 2219},  {174, V, 2220},  {175, V, 2221},  {800, V, 2223},
};
// A refused "Gained altitude" is reported as an unwritten field, with the entry code.
const XField kRunningFields[] = {
    {140, V, 15507}, {145, V, 15508}, {148, V, 0},
    {166, ObjectTypeShoe, 15501},     {161, ObjectTypeTrail, 15502},    {162, ObjectTypeTraining, 15503},
    {163, ObjectTypeRating, 15504},   {164, ObjectTypeRoadCondition, 15505}, {165, ObjectTypeWeather, 15506},
};
const XField kSkiingFields[] = {
    {140, V, 15557}, {145, V, 15558}, {148, V, 0},
    {167, ObjectTypeSki, 15551},      {161, ObjectTypeTrail, 15552},    {162, ObjectTypeTraining, 15553},
    {163, ObjectTypeRating, 15554},   {164, ObjectTypeRoadCondition, 15555}, {165, ObjectTypeWeather, 15556},
};
// Swimming has neither altitude nor a trail, which matches its zero trail sport and its
// distance-only totals.
const XField kSwimmingFields[] = {
    {140, V, 15603}, {145, V, 15604}, {162, ObjectTypeTraining, 15601}, {163, ObjectTypeRating, 15602},
};
// Every id in this table except 168's object is gated by a user field bit through UserFieldBit.
const XField kUserFields[] = {
    {140, V, 2707}, {145, V, 2708},
    {161, ObjectTypeTrail, 2702},     {162, ObjectTypeTraining, 2703},  {163, ObjectTypeRating, 2704},
    {164, ObjectTypeRoadCondition, 2705}, {165, ObjectTypeWeather, 2706}, {168, kNoObject, 2701},
};
// The rating is weightlifting's only table field. Its workouts field is caught in WriteSportField
// before the table is searched.
const XField kWeightliftingFields[] = {{163, ObjectTypeRating, 15651}};

using S = VFullSportReport;
// In the order of XSport: type, sport, trail sport, entry class, run document, wrong class, entry
// code, entry index, field document, field index, sorted, sort kept from, filtered, total lines,
// fields.
const XSport kBiking = {
    4, VEntry::SportBiking, VEntry::SportBiking, RUNTIME_CLASS(VEntryBiking), 2003, 2201, 2200, TRUE, 2202, TRUE,
    TRUE, 0, TRUE,
    S::totalDistance | S::totalOdometer | S::totalAltitude, kBikingFields, (int)std::size(kBikingFields),
};
// A runDocumentId of 0 skips Run's early document check. A fieldDocumentId of 0 makes
// WriteSportField ask for the program document with notTheProgramDocument. Because fieldIndexId is
// FALSE, a refused field throws id 0.
const XSport kRunning = {
    7, VEntry::SportRunning, VEntry::SportRunning, RUNTIME_CLASS(VEntryRunning), 0, 15500, 15500, TRUE, 0, FALSE,
    TRUE, kRevisionSortCriteria, TRUE,
    S::totalDistance | S::totalAltitude, kRunningFields, (int)std::size(kRunningFields),
};
const XSport kSkiing = {
    9, VEntry::SportSkiing, VEntry::SportSkiing, RUNTIME_CLASS(VEntrySkiing), 15552, 15550, 15550, TRUE, 15551, FALSE,
    TRUE, kRevisionSortCriteria, TRUE,
    S::totalDistance | S::totalAltitude, kSkiingFields, (int)std::size(kSkiingFields),
};
// A trail sport of 0 leaves the run without checkpoint statistics. Because entryIndexId is FALSE,
// WriteEntry throws id 0 rather than the field index.
const XSport kSwimming = {
    11, VEntry::SportSwimming, 0, RUNTIME_CLASS(VEntrySwimming), 15602, 15600, 15600, FALSE, 15601, FALSE,
    TRUE, kRevisionSortCriteria, TRUE, S::totalDistance, kSwimmingFields, (int)std::size(kSwimmingFields),
};
// The user sport's lines depend on the fields its entries use.
const XSport kUser = {
    33, 0, 0, RUNTIME_CLASS(VEntryUser), 2704, 2700, 2700, FALSE, 2701, FALSE,
    FALSE, 0, TRUE, 0, kUserFields, (int)std::size(kUserFields),
};
// This sport is neither sorted nor filtered: entries are written in list order and only IsSelected
// decides which appear. It adds no sport totals lines.
const XSport kWeightlifting = {
    13, VEntry::SportWeight, 0, RUNTIME_CLASS(VEntryWeight), 15653, 15651, 15650, TRUE, 15652, TRUE,
    FALSE, 0, FALSE, 0, kWeightliftingFields, (int)std::size(kWeightliftingFields),
};

// Each concrete report registers the report type taken from its table, so each type number is
// written once.
const VReportTypeRegistration g_bikingType(kBiking.reportType, RUNTIME_CLASS(VFullBikingReport));
const VReportTypeRegistration g_runningType(kRunning.reportType, RUNTIME_CLASS(VFullRunningReport));
const VReportTypeRegistration g_skiingType(kSkiing.reportType, RUNTIME_CLASS(VFullSkiingReport));
const VReportTypeRegistration g_swimmingType(kSwimming.reportType, RUNTIME_CLASS(VFullSwimmingReport));
const VReportTypeRegistration g_userType(kUser.reportType, RUNTIME_CLASS(VFullUserReport));
const VReportTypeRegistration g_weightliftingType(kWeightlifting.reportType, RUNTIME_CLASS(VFullWeightliftingReport));

const CString kNotAvailable = "n/a";
const CString kBlank = " ";

// Falls back to the given text when the lookup found no object.
CString NameOr(const VBaseName* object, const CString& missing) { return object ? object->GetName() : missing; }

// The user sport's field flag bit that enables a field; -1 for none.
int UserFieldBit(WORD id)
{
    // Ids without a bit (-1) are never gated. For example, 140 and 145 both read n/a when no
    // selected entry uses distance.
    switch (id) {
    case 140:
    case 145: return bitDistance;
    case 161: return bitTrail;
    case 162: return bitTraining;
    case 163: return bitRating;
    case 164: return bitRoadCondition;
    case 165: return bitWeather;
    case 168: return bitObject;
    default: return -1;
    }
}

} // namespace full_sports_detail

namespace fsd = full_sports_detail;

// ---- the family

VFullSportReport::VFullSportReport(const XSport& sport) : m_sport(sport), m_totals(sport.sportType)
{
    // The totals are built for the sport type. The trail sport, which is 0 for swimming, user
    // sports and weightlifting, decides whether the run prepares checkpoint statistics.
    m_nType = sport.reportType;
    SetTrailSport(sport.trailSport);
}

// The totals are not copied; each run resets them in ResetTotals or CollectTotals.
VFullSportReport::VFullSportReport(const VFullSportReport& other)
    : VEntryFullReport(other), m_sport(other.m_sport), m_totals(other.m_sport.sportType)
{
}

void VFullSportReport::Serialize(CArchive& ar)
{
    VEntryFullReport::Serialize(ar);
    // Unsorted sports store nothing after the base data, so their archives carry no sort section.
    if (!m_sport.sorted)
        return;
    // When loading, criteria are read only from files at or after the sport's revision. A running
    // template from a revision below 156 has none, while biking, with sortKeptFrom 0, always reads
    // them. Without flagSortCriteria nothing is stored, and loading clears the criteria.
    const BOOL kept = ar.IsStoring() || VRevisionLevel::GetRevision(ar) >= m_sport.sortKeptFrom;
    if (kept && IsFlagSet(flagSortCriteria))
        m_sort.Serialize(ar);
    else if (ar.IsLoading())
        m_sort.GetCriteria().RemoveAll();
}

BOOL VFullSportReport::Run(LPCTSTR fileName)
{
    // The sport's own document check comes before the base run starts, so a missing document
    // aborts the run early.
    if (m_sport.runDocumentId)
        Document(m_sport.runDocumentId);
    // If the base run returns FALSE, this run ends without writing anything and without calling
    // Close.
    if (!VEntryFullReport::Run(fileName))
        return FALSE;
    // The chosen list, which may be a sorted list from SortEntries, must be in m_pEntries before
    // WriteEntries walks it.
    m_pEntries = &ChooseEntries(Document(notTheProgramDocument));
    WriteEntries();
    AddSportSummaryLines();
    WriteSummary();
    FillLine('-');
    Close(FALSE);
    return TRUE;
}

BOOL VFullSportReport::Close(BOOL abort)
{
    // The sorted list goes with the run.
    m_pEntries = nullptr;
    return VEntryFullReport::Close(abort);
}

VEntryList& VFullSportReport::ChooseEntries(CKiroDoc& document)
{
    VEntryList& entries = *document.GetEntryList(m_sport.sportType);
    // Only sorted sports go through SortEntries, which with the sort flag returns the selected
    // entries in criteria order.
    return m_sport.sorted ? SortEntries(entries) : entries;
}

void VFullSportReport::ResetTotals()
{
    m_totals.Clear();
    // The totals take the run's units, which Open read from the settings, so the totals lines use
    // the same units as the entry fields.
    m_totals.SetMetric(VSetup::UnitDistance, m_nDistanceUnit);
    m_totals.SetMetric(VSetup::UnitHeight, m_nHeightUnit);
    m_totals.SetMetric(VSetup::UnitSpeed, m_nSpeedUnit);
    m_totals.SetMetric(VSetup::UnitTemperature, m_nTemperatureUnit);
    m_totals.SetMetric(VSetup::UnitCalories, m_nCaloriesUnit);
    // A blank summary would take the units of the first entry added.
    m_totals.SetBlank(FALSE);
}

void VFullSportReport::ForEachEntry(const std::function<void(VEntry&)>& visit, int wrongClassId)
{
    // The walk direction comes from RowsFromHead, so a sorted run may write its rows starting from
    // the tail.
    entry_report::ForEachEntry<VEntry>(*m_pEntries, RowsFromHead(), m_sport.entryClass, wrongClassId, visit);
}

void VFullSportReport::WriteEntries()
{
    ResetTotals();
    ForEachEntry(
        [this](VEntry& entry) {
            // Unselected entries are always skipped, and the filter applies only to sports marked
            // filtered, so weightlifting writes every selected entry. The totals count exactly the
            // entries that are written.
            if (!entry.IsSelected() || (m_sport.filtered && !m_filter.Test(entry)))
                return;
            m_totals.Add(entry);
            WriteEntry(entry);
        },
        m_sport.wrongClassId);
    FillLine('-');
}

void VFullSportReport::WriteEntry(VEntry& entry)
{
    // Every field must be written by some layer. A field that no layer recognizes throws the
    // sport's entry code, with the field index as id, or 0 when entryIndexId is FALSE. Two line
    // breaks then separate the entry blocks.
    for (int i = 0; i < GetFieldCount(); ++i)
        if (!WriteSportField(entry, i))
            throw VReportException(m_sport.entryCode, m_sport.entryIndexId ? i : 0);
    NewLine(2);
}

const VFullSportReport::XField* VFullSportReport::FindField(WORD id) const
{
    for (int i = 0; i < m_sport.fieldCount; ++i)
        if (m_sport.fields[i].id == id)
            return &m_sport.fields[i];
    return nullptr;
}

int VFullSportReport::WriteSportField(VEntry& entry, int index)
{
    // The document is fetched before any field is written, so a missing field document aborts the
    // run even for common fields.
    CKiroDoc& document = Document(m_sport.fieldDocumentId ? m_sport.fieldDocumentId : notTheProgramDocument);
    // Common fields win: a sport table row with the same id as a common field is never reached.
    if (WriteEntryField(entry, index))
        return 1;
    const VReportData& field = *GetField(index);
    const XField* sportField = FindField(field.GetId());
    if (!sportField)
        return 0;
    // A refused value throws the row's code, with the index as id or 0, except when the code is 0:
    // then the method returns 0 and WriteEntry throws the entry code.
    if (!WriteField(field, SportValue(document, entry, *sportField))) {
        if (sportField->code == 0)
            return 0;
        throw VReportException(sportField->code, m_sport.fieldIndexId ? index : 0);
    }
    return 1;
}

CString VFullSportReport::WithUnit(CString text, const VReportData& field, int unitKind) const
{
    if (field.IsFlagSet(VReportData::flagUnit))
        AppendUnitName(text, unitKind);
    return text;
}

CString VFullSportReport::AverageSpeedText(const VEntry& entry) const
{
    // The speed is computed from the distance in the speed unit and the exercise time.
    return entry_report::SpeedText(entry.GetDistance(m_nSpeedUnit), entry.GetExerciseTime());
}

CString VFullSportReport::SportValue(CKiroDoc& document, VEntry& entry, const XField& sportField)
{
    using namespace entry_report;
    if (sportField.objectType >= 0)
        return ObjectName(document, sportField.objectType, entry.GetObjectId(sportField.objectType));
    const VReportData& field = *GetField(FindById(sportField.id));
    switch (sportField.id) {
    case fsd::idDistance:
        return WithUnit(TwoDecimals(entry.GetDistance(m_nDistanceUnit)), field, VSetup::UnitDistance);
    case fsd::idAverageSpeed: {
        const CString speed = AverageSpeedText(entry);
        // The unit is appended only when there is an exercise time, so the speed text of a
        // zero-time entry stands alone.
        return entry.GetExerciseTime() > 0 ? WithUnit(speed, field, VSetup::UnitSpeed) : speed;
    }
    case fsd::idAltitude:
        return WithUnit(OneDecimal(entry.GetAltitude(m_nHeightUnit)), field, VSetup::UnitHeight);
    default:
        return CString();
    }
}

void VFullSportReport::AddSportSummaryLines()
{
    using namespace entry_report;
    AddSummaryLines(m_totals);
    AddExerciseTimeLines(m_totals);
    // User sports compute this mask from the fields their entries use; the other sports use their
    // fixed lines.
    const int lines = TotalLines();
    if (lines & totalDistance)
        AddSummaryLine("Total training distance : " + TwoDecimals(m_totals.GetDistance(m_nDistanceUnit)) + " " +
                       m_setup.GetUnitName(VSetup::UnitDistance));
    if (lines & totalOdometer)
        AddSummaryLine("Total ODO distance : " + TwoDecimals(m_totals.GetOdoDistance(m_nDistanceUnit)) + " " +
                       m_setup.GetUnitName(VSetup::UnitDistance));
    if (lines & totalAltitude)
        AddSummaryLine("Total accumulated altitude : " + OneDecimal(m_totals.GetAltitude(m_nHeightUnit)) + " " +
                       m_setup.GetUnitName(VSetup::UnitHeight));
}

// ---- biking

VFullBikingReport::VFullBikingReport() : VFullSportReport(fsd::kBiking) {}

VEntryList& VFullBikingReport::ChooseEntries(CKiroDoc& document)
{
    VEntryList& entries = VFullSportReport::ChooseEntries(document);
    // The Eddington values are reset on every run, so a previous run's values cannot carry over.
    // With no field 800 in the template, nothing is computed.
    m_eddington = VEddington();
    if (FindById(fsd::idEddington) != -1) {
        // The values are counted over the document's rides by date, which a sorted copy is not.
        const auto* rides = dynamic_cast<const VEntryBikingList*>(&entries);
        // A chosen list that is not a biking list ends the run with eddingtonOfSortedList.
        if (!rides)
            throw VReportException(VReportException::codeMissingObject, eddingtonOfSortedList);
        m_eddington.Compute(*rides, TRUE, m_nDistanceUnit);
    }
    return entries;
}

int VFullBikingReport::WriteSportField(VEntry& entry, int index)
{
    const VReportData* field = GetField(index);
    // The equipment field is a sub-report, handled before the common fields and the table. It
    // still checks the field document first.
    if (field && field->GetId() == fsd::idEquipment) {
        Document(m_sport.fieldDocumentId);
        RunEquipmentSubreport(*field, entry);
        return 1;
    }
    return VFullSportReport::WriteSportField(entry, index);
}

void VFullBikingReport::RunEquipmentSubreport(const VReportData& field, const VEntry& entry)
{
    // A ride that uses no equipment writes nothing for this field, yet the field counts as
    // written.
    if (Document(m_sport.fieldDocumentId).GetEquipmentList().CountUsedBy(entry) < 1)
        return;
    RunSubreport<VSubReportEquipment>(field, 6, notAnEquipmentSubreport,
                                      [&](VSubReportEquipment& sub) { sub.Run(*this, entry.GetID()); });
}

CString VFullBikingReport::SportValue(CKiroDoc& document, VEntry& entry, const XField& sportField)
{
    using namespace full_sports_detail;
    using namespace entry_report;
    auto& ride = static_cast<VEntryBiking&>(entry);
    const VReportData& field = *GetField(FindById(sportField.id));
    const WORD rideId = ride.GetID();
    switch (sportField.id) {
    case idOdoBefore:
    case idOdoAfter:
        // One case serves both odometer readings, with the flag picking the reading after the
        // ride. The readings take no unit argument, unlike the odometer distance.
        return WithUnit(OneDecimal(ride.GetOdo(sportField.id == idOdoAfter)), field, VSetup::UnitDistance);
    case idOdoDistance:
        return WithUnit(OneDecimal(ride.GetOdoDistance(m_nDistanceUnit)), field, VSetup::UnitDistance);
    case idMaxSpeed:
        return WithUnit(OneDecimal(ride.GetMaxSpeed(m_nSpeedUnit)), field, VSetup::UnitSpeed);
    case idAverageSpeed:
        return WithUnit(OneDecimal(ride.GetAverageSpeed(m_nSpeedUnit)), field, VSetup::UnitSpeed);
    case idAverageCadence:
        return VEntryColumnReport::IntegerText(ride.GetAverageCadence());
    case idMaxCadence:
        return VEntryColumnReport::IntegerText(ride.GetMaxCadence());
    case idComputerError:
        return ride.TestFlag(VEntry::FlagComputerError) ? CString("Comp. irreg.") : kBlank;
    case idComputer:
        return NameOr(document.GetComputerList().FindUsedByEntry(rideId, 0),
                      ride.TestFlag(VEntry::FlagNoComputer) ? CString("No cyclo-computer used") : kBlank);
    case idEddington:
        // A day count of 0 means no values were computed, and the field then reads n/a.
        return m_eddington.GetDayCount() > 0 ? VEntryColumnReport::IntegerText(m_eddington.GetValueAt(ride.GetDateTime()))
                                              : kNotAvailable;
    case idFrontWheel:
    case idBackWheel:
        // The flag picks the front wheel; when no wheel is found the field is blank.
        return NameOr(document.GetWheelList().FindUsedByEntry(sportField.id == idFrontWheel, rideId), kBlank);
    case idFrontTire:
    case idBackTire:
        // An unknown id gives the list's "unknown tire".
        return document.GetTireList().GetByID(ride.GetTireId(sportField.id == idFrontTire))->GetName();
    default:
        return VFullSportReport::SportValue(document, entry, sportField);
    }
}

// ---- running, skiing and swimming

VFullRunningReport::VFullRunningReport() : VFullSportReport(fsd::kRunning) {}

VFullSkiingReport::VFullSkiingReport() : VFullSportReport(fsd::kSkiing) {}

VFullSwimmingReport::VFullSwimmingReport() : VFullSportReport(fsd::kSwimming) {}

// ---- user sports

VFullUserReport::VFullUserReport() : VFullSportReport(fsd::kUser) {}

void VFullUserReport::CopyFrom(const VReport& other)
{
    VFullSportReport::CopyFrom(other);
    // Only the user sport number is copied from another user report; each run rebuilds the
    // collected field flags.
    if (const auto* userReport = dynamic_cast<const VFullUserReport*>(&other))
        m_nUserSport = userReport->m_nUserSport;
}

void VFullUserReport::Serialize(CArchive& ar)
{
    VFullSportReport::Serialize(ar);
    if (ar.IsStoring()) {
        // The sport number is stored as a WORD after the base data, so only its low 16 bits
        // survive a store and reload.
        ar << (WORD)m_nUserSport;
    } else {
        WORD sport;
        ar >> sport;
        m_nUserSport = sport;
        // Loading clears the collected field flags, which CollectTotals fills again on the next
        // run.
        m_wCollected = 0;
    }
}

VEntryList& VFullUserReport::ChooseEntries(CKiroDoc& document)
{
    // The list for the user sport number must be a user list, else the run stops with
    // notAUserSportList. Unlike the other sports, this list is never sorted.
    auto* entries = dynamic_cast<VEntryUserList*>(document.GetEntryList(m_nUserSport));
    if (!entries)
        throw VReportException(VReportException::codeMissingObject, notAUserSportList);
    m_pSport = &entries->GetSport();
    m_totals.SetSportType(m_nUserSport);
    // m_pEntries is set here because CollectTotals walks it before Run stores the returned list.
    m_pEntries = entries;
    CollectTotals();
    return *entries;
}

void VFullUserReport::CollectTotals()
{
    ResetTotals();
    // Each run decides from its own entries which fields are in use.
    m_wCollected = 0;
    // This pass always walks from the head and adds filtered entries to the totals, so
    // WriteEntries neither resets nor adds totals. The field flags gather over every selected
    // entry, even those the filter rejects: a rejected entry with a distance still keeps the
    // distance fields shown.
    entry_report::ForEachEntry<VEntryUser>(*m_pEntries, TRUE, RUNTIME_CLASS(VEntryUser), notAUserEntry,
                                           [this](VEntryUser& entry) {
                                               if (!entry.IsSelected())
                                                   return;
                                               m_wCollected |= entry.GetFieldFlags();
                                               if (m_filter.Test(entry))
                                                   m_totals.Add(entry);
                                           });
}

void VFullUserReport::WriteEntries()
{
    // The totals were already gathered in CollectTotals, so this walk only writes.
    ForEachEntry(
        [this](VEntry& entry) {
            if (entry.IsSelected() && m_filter.Test(entry))
                WriteEntry(entry);
        },
        m_sport.wrongClassId);
    FillLine('-');
}

CString VFullUserReport::SportValue(CKiroDoc& document, VEntry& entry, const XField& sportField)
{
    const int bit = fsd::UserFieldBit(sportField.id);
    // A gated field that no selected entry uses reads n/a for every entry.
    if (bit >= 0 && !Uses(bit))
        return fsd::kNotAvailable;
    if (sportField.objectType == fsd::V)
        return VFullSportReport::SportValue(document, entry, sportField);
    // kNoObject takes the user sport's own object type. An entry object id of 0, or an id that is
    // not found, gives n/a.
    const int objectType = sportField.objectType >= 0 ? sportField.objectType : (int)m_pSport->GetObjectType();
    const WORD id = entry.GetObjectId(objectType);
    const VKiroObject* object = id ? document.FindObject(objectType, id) : nullptr;
    return object ? object->GetName() : fsd::kNotAvailable;
}

int VFullUserReport::TotalLines() const
{
    // The user report adds only distance and altitude totals, never odometer totals.
    return (Uses(fsd::bitDistance) ? totalDistance : 0) | (Uses(fsd::bitAltitude) ? totalAltitude : 0);
}

// ---- weightlifting

VFullWeightliftingReport::VFullWeightliftingReport() : VFullSportReport(fsd::kWeightlifting) {}

int VFullWeightliftingReport::WriteSportField(VEntry& entry, int index)
{
    const VReportData* field = GetField(index);
    // The workouts field runs the weightlifts sub-report after the document check, then counts as
    // written.
    if (field && field->GetId() == fsd::idWorkouts) {
        Document(m_sport.fieldDocumentId);
        RunWeightliftsSubreport(*field, entry);
        return 1;
    }
    return VFullSportReport::WriteSportField(entry, index);
}

void VFullWeightliftingReport::RunWeightliftsSubreport(const VReportData& field, const VEntry& entry)
{
    const auto& workout = static_cast<const VEntryWeight&>(entry);
    RunSubreport<VSubReportWeightlifts>(field, 6, notAWeightliftsSubreport,
                                        [&](VSubReportWeightlifts& sub) { sub.Run(*this, workout); });
}
