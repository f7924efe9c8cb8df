/*
 * Writes the object report: for each object type from bikes to the last user type, Run takes that
 * type's list from the document, skips user types that are not defined, selects the objects the
 * stored ids choose (all of them when none remains), and writes one block of fields per selected
 * object. Templates store one id list per kind, and all user kinds share the last list. Use counts
 * and entries grouped by object are built once and cached; WriteObjects clears both at the start
 * of every object loop. XObjectChoice holds the chosen ids and per-sport switches of a report over
 * one kind.
 */
#include "report/other/VObjectReport.h"

#include <algorithm>

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VRevisionLevel.h"
#include "equipment/VUserObject.h"
#include "log/VEntry.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/report_ids.h"
#include "report/sub/VSubReportAttachments.h"

IMPLEMENT_SERIAL(VObjectReport, VFullReport, 1)

namespace object_report_detail {

// A namespace-scope object, built at static initialization, that ties kType to this class's
// runtime class.
const VReportTypeRegistration g_registration(VObjectReport::kType, RUNTIME_CLASS(VObjectReport));

// Files before this revision knew no sport switches in the reports over one kind of object.
constexpr WORD kRevisionSportFlags = 107;

} // namespace object_report_detail

VObjectReport::VObjectReport() : VFullReport(kType) {}

VObjectReport::VObjectReport(int type) : VFullReport(type) {}

// The id lists are copied one by one because CWordArray, like other CObject-derived arrays, cannot
// be copy-constructed.
VObjectReport::VObjectReport(const VObjectReport& other) : VFullReport(other)
{
    for (int kind = 0; kind < kKindCount; ++kind)
        m_objectIds[kind].Copy(other.m_objectIds[kind]);
}

void VObjectReport::CopyFrom(const VReport& other)
{
    const auto* full = dynamic_cast<const VFullReport*>(&other);
    // Without a full report, only the base settings can be taken.
    if (!full) {
        VReport::CopyFrom(other);
        return;
    }
    VFullReport::CopySettings(*full);
    // A full report that is not an object report leaves the id lists unchanged; the self check
    // skips copying a list onto itself.
    if (const auto* objects = dynamic_cast<const VObjectReport*>(&other); objects && objects != this)
        CopySettings(*objects);
}

void VObjectReport::CopySettings(const VObjectReport& other)
{
    for (int kind = 0; kind < kKindCount; ++kind)
        m_objectIds[kind].Copy(other.m_objectIds[kind]);
}

BOOL VObjectReport::OnDeleteObject(int kind, WORD id)
{
    // Kinds outside 0 to ObjectTypeLastUser are refused; std::min sends every kind at or above
    // kUserKind to the shared list, so kind 10 goes to list 8.
    if (kind < 0 || kind > ObjectTypeLastUser)
        return FALSE;
    CWordArray& ids = m_objectIds[std::min(kind, (int)kUserKind)];
    return RemoveFirstId(ids, id);
}

void VObjectReport::ClearObjectRefs()
{
    for (CWordArray& ids : m_objectIds)
        ids.RemoveAll();
}

void VObjectReport::Serialize(CArchive& ar)
{
    VFullReport::Serialize(ar);
    if (ar.IsStoring()) {
        // The stored count lets a reader accept files with fewer lists.
        ar << (int)kKindCount;
        for (CWordArray& ids : m_objectIds)
            ids.Serialize(ar);
        return;
    }
    int count;
    ar >> count;
    // A count outside 0 to kKindCount throws badIndex; lists past the count are emptied so that
    // ids from before the load do not survive. With a count of 7, lists 7 and 8 end up empty.
    if (count < 0 || count > kKindCount)
        ar.ThrowException(CArchiveException::badIndex);
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (kind < count)
            m_objectIds[kind].Serialize(ar);
        else
            m_objectIds[kind].RemoveAll();
    }
}

CKiroDoc& VObjectReport::Document(int missingId) const
{
    auto* document = dynamic_cast<CKiroDoc*>(m_pDocument);
    // The caller's id goes into the exception, so the failure shows which step needed the
    // document.
    if (!document)
        throw VReportException(VReportException::codeMissingObject, missingId);
    return *document;
}

void VObjectReport::SelectIdsOrAll(VBaseList& list, const CWordArray& ids)
{
    // An empty id list, or one whose ids were all deleted, selects nothing, so the whole list is
    // selected instead.
    if (list.SelectByIDs(ids) == 0)
        list.SelectAll(1);
}

// ---- XObjectChoice

XObjectChoice::XObjectChoice(int type, int flagCount) : objectType(type), sportFlagCount(flagCount) { FitSportFlags(); }

// The const members are set here; operator= cannot assign them, so it copies only the ids and
// switches.
XObjectChoice::XObjectChoice(const XObjectChoice& other)
    : objectType(other.objectType), sportFlagCount(other.sportFlagCount)
{
    *this = other;
}

XObjectChoice& XObjectChoice::operator=(const XObjectChoice& other)
{
    ids.Copy(other.ids);
    sportFlags.Copy(other.sportFlags);
    return *this;
}

BOOL XObjectChoice::OnDeleteObject(int kind, WORD id) { return kind == objectType && RemoveFirstId(ids, id); }

BOOL XObjectChoice::IsSportIncluded(int sport) const
{
    // A built-in sport below sportFlagCount reads byte sport-1; every user sport reads the last
    // byte; any other sport counts as included.
    if (sport >= VEntry::SportBiking && sport < sportFlagCount)
        return sportFlags[sport - 1] != 0;
    if (sport >= VEntry::SportFirstUser && sport <= VEntry::SportLastUser)
        return sportFlags[sportFlagCount - 1] != 0;
    return TRUE;
}

void XObjectChoice::Serialize(CArchive& ar)
{
    ids.Serialize(ar);
    if (ar.IsStoring()) {
        sportFlags.Serialize(ar);
        return;
    }
    // Files before kRevisionSportFlags carry no switches, so the array keeps its prior contents
    // and is then fitted.
    if (VRevisionLevel::GetRevision(ar) >= object_report_detail::kRevisionSportFlags)
        sportFlags.Serialize(ar);
    FitSportFlags();
}

void XObjectChoice::FitSportFlags()
{
    // Missing switches are added as 1 (included), and SetSize cuts a longer array. For example, 3
    // stored switches with a count of 5 get two 1s appended.
    while (sportFlags.GetSize() < sportFlagCount)
        sportFlags.Add(1);
    sportFlags.SetSize(sportFlagCount);
}

// ---- the run

BOOL VObjectReport::Run(LPCTSTR fileName)
{
    // A failed base run stops the report before any object is written.
    if (!VFullReport::Run(fileName))
        return FALSE;
    CKiroDoc& document = Document(missingDocument);
    for (int type = ObjectTypeBike; type <= ObjectTypeLastUser; ++type) {
        m_pObjects = document.GetObjectList(type);
        m_nObjectType = type;
        if (type >= ObjectTypeFirstUser) {
            auto* users = dynamic_cast<VUserObjectList*>(m_pObjects);
            // User types must come from a VUserObjectList, because it alone tells whether the type
            // is defined.
            if (!users)
                throw VReportException(VReportException::codeMissingObject, notAUserObjectListAtRun);
            if (!users->IsTypeDefined(type))
                continue;
        }
        // User types 8 and above all read the shared list kUserKind.
        WriteChosenObjects(*m_pObjects, type, m_objectIds[std::min(type, (int)kUserKind)]);
    }
    Close(FALSE);
    return TRUE;
}

void VObjectReport::WriteChosenObjects(VKiroObjectList& list, int objectType, const CWordArray& ids)
{
    // WriteObjects and the field writers read the current list and type from these members.
    m_pObjects = &list;
    m_nObjectType = objectType;
    // The kept selection is restored when this object leaves scope, including when a field write
    // throws.
    VKeptSelection kept(list, TRUE);
    SelectIdsOrAll(list, ids);
    WriteObjects();
}

void VObjectReport::WriteObjects()
{
    // The entries do not change during the loop; they may between loops.
    m_nUsesType = kNoObjectType;
    // Resetting the type makes CountObjectUse recount at its first call in this loop, and clearing
    // the map makes EntriesUsing regroup.
    m_entriesByObject.clear();
    const BOOL ascending = IsFlagSet(flagAscending);
    for (POSITION pos = ascending ? m_pObjects->GetHeadPosition() : m_pObjects->GetTailPosition(); pos;) {
        CObject* element = ascending ? m_pObjects->GetNext(pos) : m_pObjects->GetPrev(pos);
        auto* object = dynamic_cast<VKiroObject*>(element);
        if (!object)
            throw VReportException(VReportException::codeMissingObject, notAnObject);
        // The type check keeps only objects of the current type, for lists that can hold objects
        // of more than one type.
        if (object->IsSelected() && object->GetObjectType() == m_nObjectType)
            WriteObject(*object);
    }
}

void VObjectReport::WriteObject(VKiroObject& object)
{
    for (int i = 0; i < GetFieldCount(); ++i)
        if (!WriteObjectField(object, i))
            throw VReportException(codeUnknownField, i);
    NewLine(2);
}

BOOL VObjectReport::WriteObjectField(VKiroObject& object, int index)
{
    // Standard fields are tried first, so ids handled there never reach the switch.
    if (WriteStandardFieldOfUndated(object, index))
        return TRUE;
    const VReportData& field = *GetField(index);
    CString text;
    int code;
    switch (field.GetId()) {
    case idUpdatedDate:
        code = codeUpdatedField;
        text = object.GetUpdated().Format(m_setup.GetDisplayDateFormat());
        break;
    case idDescription:
        if (!WriteLeadingText(field))
            throw VReportException(codeDescriptionField, index);
        WriteTextField(field, object.GetDescription());
        return TRUE;
    case idSport:
        code = codeSportField;
        text = object.GetSportName();
        break;
    case idRefCount:
        code = codeRefCountField;
        text = FormatInt(CountObjectUse(object));
        break;
    case idObjectType:
        code = codeTypeField;
        // User-type objects take their type name from the user object list; all others take it
        // from the object itself.
        if (m_nObjectType >= ObjectTypeFirstUser && m_nObjectType <= ObjectTypeLastUser) {
            auto* users = dynamic_cast<VUserObjectList*>(Document(missingTypeDocument).GetObjectList(m_nObjectType));
            if (!users)
                throw VReportException(VReportException::codeMissingObject, notAUserObjectList);
            text = users->GetTypeName(m_nObjectType);
        } else {
            text = object.GetTypeName();
        }
        break;
    case idName:
        code = codeNameField;
        text = object.GetName();
        break;
    case idRevisions:
        code = codeRevisionField;
        text = FormatInt(object.GetRevisionCount());
        break;
    case idMinExercise:
    case idAvgExercise:
    case idMaxExercise:
    case idMinTotal:
    case idAvgTotal:
    case idMaxTotal:
        // Without entries summed for the object the fields stay empty.
        if (!m_bSummaryValid)
            return TRUE;
        // The six ids and six codes run in parallel, so idAvgTotal 364 gives 2506 + 4 = 2510,
        // codeAvgTotalField.
        code = codeMinExerciseField + field.GetId() - idMinExercise;
        text = SummaryTime(field.GetId());
        break;
    case idLastUsed:
        code = codeLastUsedField;
        text = object.GetLastUse().GetDate().Format(m_setup.GetDisplayDateFormat());
        break;
    case idAttachments:
        WriteAttachments(object, field);
        return TRUE;
    default:
        return FALSE;
    }
    if (!WriteField(field, text))
        throw VReportException(code, index);
    return TRUE;
}

CString VObjectReport::SummaryTime(int id) const
{
    // An object no entry refers to has no minimum (a placeholder) and no average (a division by 0).
    if (m_summary.GetCount() <= 0)
        return "n/a";
    // Ids 360 to 362 read exercise time and 363 to 365 read total time; for example, idMaxTotal
    // falls to the default with statTotalTime and kindMaximum.
    const int statistic = id < idMinTotal ? VEntrySummary::statExerciseTime : VEntrySummary::statTotalTime;
    float seconds;
    switch (id) {
    case idAvgExercise:
        seconds = m_summary.GetAverageExeTime();
        break;
    case idAvgTotal:
        seconds = m_summary.GetAverageTotalTime();
        break;
    case idMinExercise:
    case idMinTotal:
        seconds = m_summary.GetStatistic(statistic, VEntrySummary::kindMinimum);
        break;
    default:
        seconds = m_summary.GetStatistic(statistic, VEntrySummary::kindMaximum);
        break;
    }
    return FormatTime(seconds, TRUE, TRUE);
}

int VObjectReport::CountObjectUse(const VKiroObject& object) const
{
    // The counts are rebuilt when they were made for another type or when there is no current
    // list.
    if (m_nUsesType != m_nObjectType || !m_pObjects) {
        CKiroDoc& document = Document(missingCountDocument);
        // The vector is sized by the highest id of the list and the object, so that every object
        // id can index it.
        WORD highest = object.GetID();
        for (POSITION pos = m_pObjects ? m_pObjects->GetHeadPosition() : nullptr; pos;)
            highest = std::max(highest, VBaseList::RecordAt(m_pObjects->GetNext(pos))->GetID());
        m_objectUses.assign((size_t)highest + 1, 0);
        // Sports with no entry list are skipped.
        for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport)
            if (VEntryList* entries = document.GetEntryList(sport))
                entries->AddObjectUses(m_nObjectType, FALSE, m_objectUses);
        // Without a list the type stays unset, so the next call counts again.
        m_nUsesType = m_pObjects ? m_nObjectType : kNoObjectType;
    }
    // An id past the vector has no recorded uses and counts as 0.
    return object.GetID() < m_objectUses.size() ? m_objectUses[object.GetID()] : 0;
}

const std::vector<VEntry*>& VObjectReport::EntriesUsing(const VEntryList& entries, int objectKind, WORD id,
                                                        int notAnEntryId)
{
    // The key is the list and the kind; on the first ask, one pass puts every entry in the bucket
    // of the object id it refers to.
    auto gathered = m_entriesByObject.find({&entries, objectKind});
    if (gathered == m_entriesByObject.end()) {
        gathered = m_entriesByObject.emplace(std::make_pair(&entries, objectKind), std::unordered_map<WORD, std::vector<VEntry*>>())
                       .first;
        for (POSITION pos = entries.GetHeadPosition(); pos;) {
            auto* entry = DYNAMIC_DOWNCAST(VEntry, entries.GetNext(pos));
            if (!entry)
                throw VReportException(VReportException::codeMissingObject, notAnEntryId);
            gathered->second[entry->GetObjectId(objectKind)].push_back(entry);
        }
    }
    // Objects that no entry uses get a shared empty vector. Returned references stay valid until
    // the next WriteObjects clears the map.
    static const std::vector<VEntry*> kNone;
    const auto users = gathered->second.find(id);
    return users == gathered->second.end() ? kNone : users->second;
}

void VObjectReport::WriteAttachments(const VKiroObject& object, const VReportData& field)
{
    // The missing-object id is passed on for a field whose sub-report has the wrong type.
    VSubReportAttachments::RunInField(*this, field, object.GetAttachments(), notAnAttachmentsSubreport);
}
