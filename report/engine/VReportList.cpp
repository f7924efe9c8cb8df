/*
 * Keeps the report templates in a name list and adds, per report type, a count of templates
 * created, a list of recently used template ids and the folder tree state. Deleting a template
 * first releases the sub-reports of a full report, then drops the id from the recent list and,
 * through the hooks the report factory gives each class, from every group and template report.
 * Deleting a select or diary group walks the ordinary templates, leaving sub-reports alone, and
 * clears their group word and, for short training reports, the sport groups the hook exposes.
 * Storage runs in a fixed order: base list, class check on load, counters, recent list, then tree
 * state for newer files.
 */
#include "report/engine/VReportList.h"

#include "afx/afx_msgbox.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VFormat.h"
#include "core/VRevisionLevel.h"
#include "log/HrmStringIds.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportFactory.h"

IMPLEMENT_SERIAL(VReportList, VBaseNameList, 1)

namespace reportlist_detail {

// Files before this revision keep no tree state.
constexpr WORD kRevisionTreeState = 101;
// A counter per report type id, and type ids are stored as 16-bit words.
constexpr int kMaxCounters = 0x10000;
// The numbers that the invalid-data message gives with the routine.
constexpr int kDetailGroupReport = 1;
constexpr int kDetailTemplateReport = 2;
constexpr int kDetailShortTraining = 1;
constexpr int kDetailNotFullReport = 1;

// The group word of these types names a select group of diary records, whose ids are
// independent of the training-entry groups'.
bool NamesDiaryGroup(int type)
{
    return type == VReport::typeAccounting || type == VReport::typeFitness ||
           type == VReport::typeGeneralMaintenance || type == VReport::typeGeneralNote;
}

// Whether the group word of a template of the type is a use of a select group of the kind.
bool GroupWordCounts(int kind, int type)
{
    // Example: a fitness template's group word counts for groupFitness but not for groupAny,
    // because it names a diary group whose ids are separate from training-entry groups.
    switch (kind) {
    case VReportList::groupAccount:
        return type == VReport::typeAccounting;
    case VReportList::groupFitness:
        return type == VReport::typeFitness;
    case VReportList::groupMaintenance:
        return type == VReport::typeGeneralMaintenance;
    case VReportList::groupGeneralNote:
        return type == VReport::typeGeneralNote;
    case VReportList::groupAny:
        return !NamesDiaryGroup(type);
    default:
        return false;
    }
}

} // namespace reportlist_detail

VReportList::VReportList()
{
    SetListName("Report list");
    SetRecordClass(RUNTIME_CLASS(VReport));
    m_treeState.SetKeyMode(VTreeStateList::keyModeTemplates);
}

void VReportList::ReportInvalidData(LPCTSTR routine, int detail)
{
    // The logged text is built from the invalid-data resource with the routine name and detail
    // number, and the same text is shown in an error box.
    const CString text = KiroApp().LogResource(LOG_ERROR, IDS_INVALID_DATA, routine, detail);
    KiroApp().MessageBoxCaptioned(text, MB_OK | MB_ICONERROR);
}

// ---- lookup and counting

int VReportList::GetTypeCount(int type) const
{
    // Sub-folder entries are left out, so this counts templates only; typeNone always gives 0.
    if (type == VReport::typeNone)
        return 0;
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VReport* report = ReportAt(GetNext(pos));
        if (report->GetReportType() == type && !report->IsFlagSet(VReport::flagSubFolder))
            ++count;
    }
    return count;
}

int VReportList::CountInFolder(int type, WORD folderId) const
{
    return type == VReport::typeNone ? 0 : CountInFolder(type, folderId, 0);
}

// A real tree is never deeper than the list is long; a damaged file may hold folders that
// contain each other, and the depth ends the walk there.
int VReportList::CountInFolder(int type, WORD folderId, int depth) const
{
    // Example: with three entries where folder A lies in B and B lies in A, the recursion stops
    // once the depth passes 3.
    if (depth > GetCount())
        return 0;
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VReport* report = ReportAt(GetNext(pos));
        if (report->GetReportType() != type || report->GetFolderId() != folderId)
            continue;
        // Unlike GetTypeCount, a sub-folder entry of the type counts too, and its own contents are
        // added through its id.
        ++count;
        if (report->IsFlagSet(VReport::flagSubFolder))
            count += CountInFolder(type, report->GetID(), depth + 1);
    }
    return count;
}

BOOL VReportList::IsNameTaken(const VReport& report, BOOL includeItself) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VReport* other = ReportAt(GetNext(pos));
        // With includeItself FALSE the report's own entry, matched by id, is skipped so that it
        // can keep its name; a report with id 0 is never skipped.
        if (!includeItself && report.GetID() != 0 && other->GetID() == report.GetID())
            continue;
        // Names clash only within one report type; the same name under another type is allowed.
        if (other->GetReportType() == report.GetReportType() && other->GetName() == report.GetName())
            return TRUE;
    }
    return FALSE;
}

VReport* VReportList::GetDefaultReport() const
{
    VReport* found = nullptr;
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VReport* report = ReportAt(GetNext(pos));
        if (report->GetReportType() == VReport::typeDefault) {
            found = report;
            ++count;
        }
    }
    // No default template gives null, one gives that template; more than one is logged as an
    // internal error and also gives null.
    if (count <= 1)
        return found;
    InternalError("GetDefaultReport", "Duplicate def.", TRUE);
    KiroApp().LogResource(LOG_ERROR, IDS_COULD_NOT_FIND_OBJECT, "default report template");
    return nullptr;
}

// ---- reports created per type

void VReportList::IncrementCreated(int type)
{
    // One counter per type id; a type outside 0 to 0xFFFF is ignored, and the array grows to type
    // + 1 entries when needed.
    if (type < 0 || type >= reportlist_detail::kMaxCounters)
        return;
    if (type >= GetCounterCount())
        m_createdCounters.SetSize(type + 1);
    ++m_createdCounters[type];
}

DWORD VReportList::GetCreatedCount(int type) const
{
    return type >= 0 && type < GetCounterCount() ? m_createdCounters[type] : 0;
}

// ---- recent templates

BOOL VReportList::AddRecent(WORD id)
{
    const VReport* report = FindReportById(id);
    // Pathfinder templates and ids not in the list never enter the recent list.
    if (!report || report->GetReportType() == VReport::typePathfinder)
        return FALSE;
    // An id already present is refused and keeps its place rather than moving to the front.
    for (INT_PTR i = 0; i < m_recentIds.GetSize(); ++i)
        if (m_recentIds[i] == id)
            return FALSE;
    // Newest first. Example: with size 3 holding 5, 7, 9, adding 4 gives 4, 5, 7, 9 and then 9 is
    // dropped.
    m_recentIds.InsertAt(0, id);
    if (m_recentIds.GetSize() > m_nRecentSize)
        m_recentIds.RemoveAt(m_recentIds.GetSize() - 1);
    return TRUE;
}

VReport* VReportList::GetRecent(int index) const
{
    if (index < 0 || index >= m_recentIds.GetSize())
        return nullptr;
    return FindReportById(m_recentIds[index]);
}

BOOL VReportList::SetRecentSize(int size)
{
    // Sizes outside 1 to kMaxRecentSize are refused and change nothing.
    if (size < 1 || size > kMaxRecentSize)
        return FALSE;
    m_recentIds.SetSize(size);
    m_nRecentSize = size;
    return TRUE;
}

// ---- output files

int VReportList::SetOutputFileCount(int count)
{
    int changed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VReport* report = ReportAt(GetNext(pos));
        // Only types below typeFirstSubreport take the count; the return is how many templates
        // changed.
        if (report->GetReportType() < VReport::typeFirstSubreport) {
            report->SetOutputFileCount(count);
            ++changed;
        }
    }
    return changed;
}

int VReportList::ReplaceOutputFolder(const CString& oldFolder, const CString& newFolder)
{
    int replaced = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        replaced += ReportAt(GetNext(pos))->ReplaceOutputFolder(oldFolder, newFolder);
    return replaced;
}

// ---- deletion and clean-up

BOOL VReportList::Delete(VBaseName* record)
{
    // A record that is not a report is refused.
    VReport* report = DYNAMIC_DOWNCAST(VReport, record);
    if (!report)
        return FALSE;
    // The id is read before the base Delete, and every step after it uses only this id, not
    // report.
    const WORD id = report->GetID();
    // Sub-reports are released before the full report itself leaves the list.
    if (report->IsFullReport())
        DeleteSubreports(*report);
    const BOOL found = VBaseNameList::Delete(report);
    // Only the first match is removed; AddRecent keeps ids unique.
    for (INT_PTR i = 0; i < m_recentIds.GetSize(); ++i) {
        if (m_recentIds[i] == id) {
            m_recentIds.RemoveAt(i);
            break;
        }
    }
    // References are dropped whether or not the base list found the record.
    RemoveTemplateReferences(id);
    return found;
}

void VReportList::RemoveTemplateReferences(WORD templateId)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        VReport* report = ReportAt(GetNext(pos));
        const int type = report->GetReportType();
        if (type != VReport::typeGroup && type != VReport::typeTemplateReport)
            continue;
        const VReportListHooks* hooks = VReportFactory::GetListHooks(*report);
        // A group or template report without its hook gets the invalid-data message, detail 1 for
        // a group report and 2 for a template report.
        if (hooks && hooks->removeTemplate)
            hooks->removeTemplate(*report, templateId);
        else if (type == VReport::typeGroup)
            ReportInvalidData("VReportList::Delete()", reportlist_detail::kDetailGroupReport);
        else
            ReportInvalidData("VReportList::Delete()", reportlist_detail::kDetailTemplateReport);
    }
}

bool VReportList::IsCountedSubreport(const VReport* report)
{
    // The sub-report types whose group word counts full-report fields.
    constexpr int kLastCountedSubreportType = 899;
    // Types typeFirstSubreport to 899 inclusive count; a null report never does.
    return report && report->GetReportType() >= VReport::typeFirstSubreport &&
           report->GetReportType() <= kLastCountedSubreportType;
}

int VReportList::SubreportFieldsOf(const VReport& report, CWordArray& subreportIds)
{
    subreportIds.RemoveAll();
    // A report that says it is a full report but is not a VFullReport yields no ids and 0 fields.
    const auto* fullReport = dynamic_cast<const VFullReport*>(&report);
    return fullReport ? fullReport->GetSubreportIds(subreportIds) : 0;
}

int VReportList::RecountSubreportRefs()
{
    // Every counted sub-report's group word is reset to 0 first, then raised once per full-report
    // field naming it. Example: a sub-report named by two full reports ends at 2.
    for (POSITION pos = GetHeadPosition(); pos;) {
        VReport* report = ReportAt(GetNext(pos));
        if (IsCountedSubreport(report))
            report->SetSelectGroup(0);
    }
    int counted = 0;
    CWordArray subreportIds;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VReport* report = ReportAt(GetNext(pos));
        if (!report->IsFullReport())
            continue;
        SubreportFieldsOf(*report, subreportIds);
        for (INT_PTR i = 0; i < subreportIds.GetSize(); ++i) {
            VReport* subreport = FindReportById(subreportIds[i]);
            if (IsCountedSubreport(subreport)) {
                subreport->AdjustRefCount(TRUE);
                ++counted;
            }
        }
    }
    return counted;
}

int VReportList::DeleteSubreports(VReport& fullReport)
{
    if (!fullReport.IsFullReport()) {
        ReportInvalidData("VReportList::DeleteSubreports()", reportlist_detail::kDetailNotFullReport);
        return 0;
    }
    CWordArray subreportIds;
    const int fields = SubreportFieldsOf(fullReport, subreportIds);
    for (INT_PTR i = 0; i < subreportIds.GetSize(); ++i) {
        // Only sub-report templates are released: a damaged field that names an ordinary
        // template, or the full report itself, must not delete it.
        VReport* subreport = FindReportById(subreportIds[i]);
        if (!IsCountedSubreport(subreport) || subreport == &fullReport)
            continue;
        // A sub-report is deleted only when this release brings its count to 0; one still shared
        // by another full report stays.
        if (subreport->AdjustRefCount(FALSE) == 0)
            VBaseNameList::Delete(subreport);
    }
    // The return is the number of fields of the full report, not the number of sub-reports
    // deleted.
    return fields;
}

int VReportList::OnDeleteObject(int kind, WORD id)
{
    int answered = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (ReportAt(GetNext(pos))->OnDeleteObject(kind, id))
            ++answered;
    return answered;
}

int VReportList::OnDeleteRecords(int kind, const CWordArray& ids)
{
    int answered = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VReport* report = ReportAt(GetNext(pos));
        // Each id goes to each report separately, so one report can be counted once per id.
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
            if (report->OnDeleteRecords(kind, ids[i]))
                ++answered;
    }
    return answered;
}

void VReportList::ClearObjectRefs()
{
    for (POSITION pos = GetHeadPosition(); pos;)
        ReportAt(GetNext(pos))->ClearObjectRefs();
}

WORD* VReportList::SportGroupsOf(VReport& report, int& count, LPCTSTR routine)
{
    // On a missing hook the count stays 0 and null is returned, so callers' loops run zero times.
    count = 0;
    const VReportListHooks* hooks = VReportFactory::GetListHooks(report);
    if (hooks && hooks->getSportSelectGroups)
        return hooks->getSportSelectGroups(report, count);
    ReportInvalidData(routine, reportlist_detail::kDetailShortTraining);
    return nullptr;
}

WORD* VReportList::GetSportSelectGroups(VReport& report, int& count)
{
    count = 0;
    // Other types give null without any message.
    if (report.GetReportType() != VReport::typeShortTraining)
        return nullptr;
    return SportGroupsOf(report, count, "VReportList::GetSportSelectGroups()");
}

int VReportList::IsSelectGroupInUse(WORD groupId, int kind) const
{
    int uses = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VReport* report = ReportAt(GetNext(pos));
        const int type = report->GetReportType();
        // Sub-reports are skipped, since their group word is a reference count.
        if (type >= VReport::typeFirstSubreport)
            continue;
        if (report->GetSelectGroup() == groupId && reportlist_detail::GroupWordCounts(kind, type))
            ++uses;
        // Group references the report keeps beyond its group word are counted by the report
        // itself.
        uses += report->CountGroupRefs(kind, groupId);
        // Sport select groups are training-entry groups, so they are counted only for groupAny.
        if (type != VReport::typeShortTraining || kind != groupAny)
            continue;
        int count;
        const WORD* groups = SportGroupsOf(*report, count, "VReportList::IsSelectGroupInUse()");
        for (int i = 0; i < count; ++i)
            if (groups[i] == groupId)
                ++uses;
    }
    return uses;
}

int VReportList::OnDeleteSelectGroup(WORD groupId)
{
    int cleared = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VReport* report = ReportAt(GetNext(pos));
        const int type = report->GetReportType();
        if (type >= VReport::typeFirstSubreport)
            continue;
        // The group word of a diary-group type is left alone, since an equal id there names a
        // different group.
        if (report->GetSelectGroup() == groupId && !reportlist_detail::NamesDiaryGroup(type)) {
            report->SetSelectGroup(0);
            ++cleared;
        }
        if (type != VReport::typeShortTraining)
            continue;
        int count;
        WORD* groups = SportGroupsOf(*report, count, "VReportList::OnDeleteSelectGroup()");
        for (int i = 0; i < count; ++i) {
            if (groups[i] == groupId) {
                // The write goes through the pointer the hook returned, into the report's own
                // sport-group storage.
                groups[i] = 0;
                ++cleared;
            }
        }
    }
    return cleared;
}

int VReportList::OnDeleteDiaryGroup(int kind, WORD groupId)
{
    int cleared = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VReport* report = ReportAt(GetNext(pos));
        const int type = report->GetReportType();
        if (type >= VReport::typeFirstSubreport)
            continue;
        // For groupAny no group word is cleared here; only the report's own handler runs.
        if (kind != groupAny && report->GetSelectGroup() == groupId && reportlist_detail::GroupWordCounts(kind, type)) {
            report->SetSelectGroup(0);
            ++cleared;
        }
        if (report->OnDeleteDiaryGroup(kind, groupId))
            ++cleared;
    }
    return cleared;
}

// ---- storage

void VReportList::Serialize(CArchive& ar)
{
    VBaseNameList::Serialize(ar);
    if (ar.IsLoading())
        CheckTemplateClasses(ar);
    SerializeCounters(ar);
    SerializeRecent(ar);
    // Files older than revision 101 end after the recent list.
    if (VRevisionLevel::GetRevision(ar) >= reportlist_detail::kRevisionTreeState)
        m_treeState.Serialize(ar);
}

void VReportList::CheckTemplateClasses(CArchive& ar) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const CRuntimeClass* cls = GetNext(pos)->GetRuntimeClass();
        if (cls != RUNTIME_CLASS(VReport) && !VReportFactory::IsRegisteredClass(cls))
            ar.ThrowException(CArchiveException::badClass);
    }
}

void VReportList::SerializeCounters(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << GetCounterCount();
        if (GetCounterCount() > 0)
            ar.WriteArray(m_createdCounters.GetData(), (size_t)GetCounterCount());
        return;
    }
    int count;
    ar >> count;
    // Counts outside 0 to 0x10000 throw badIndex; EnsureAvailable then checks that the file holds
    // count * 4 bytes before the array is sized, e.g. 262144 bytes for 0x10000.
    if (count < 0 || count > reportlist_detail::kMaxCounters)
        ar.ThrowException(CArchiveException::badIndex);
    ar.EnsureAvailable((ULONGLONG)count * sizeof(DWORD));
    m_createdCounters.SetSize(count);
    if (count > 0)
        ar.ReadArray(m_createdCounters.GetData(), (size_t)count);
}

void VReportList::SerializeRecent(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_nRecentSize;
    else
        ar >> m_nRecentSize;
    // The size is read before the ids, and both are checked only once both are in.
    m_recentIds.Serialize(ar);
    if (ar.IsLoading() &&
        (m_nRecentSize < 1 || m_nRecentSize > kMaxRecentSize || m_recentIds.GetSize() > kMaxRecentSize))
        ar.ThrowException(CArchiveException::badIndex);
}
