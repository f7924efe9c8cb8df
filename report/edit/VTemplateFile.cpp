#include "report/edit/VTemplateFile.h"

#include <algorithm>
#include <vector>

#include "afx/CFile.h"
#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VRevisionLevel.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportList.h"
#include "report/engine/VReportStatistics.h"
#include "report/other/VDiaryReport.h"
#include "report/other/VTrailReport.h"

namespace templatefile_detail {

// The archive buffer of a template file; it changes how often the file is touched, never the bytes.
constexpr int kArchiveBuffer = 256;

// The marked templates of a list that the user sees, in list order.
std::vector<VReport*> MarkedTemplates(const VReportList& list)
{
    std::vector<VReport*> marked;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(list.GetNext(pos));
        if (report->IsSelected() && VTemplateFile::IsListed(*report))
            marked.push_back(report);
    }
    return marked;
}

// The sub-report templates of the list that the templates' fields name, each once, in the
// templates' and their fields' order.
std::vector<VReport*> UsedSubreports(const std::vector<VReport*>& templates, const VReportList& list)
{
    std::vector<VReport*> used;
    CWordArray ids;
    for (const VReport* report : templates) {
        VReportList::SubreportFieldsOf(*report, ids);
        for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
            VReport* subreport = list.FindReportById(ids[i]);
            if (VReportList::IsCountedSubreport(subreport) &&
                std::find(used.begin(), used.end(), subreport) == used.end())
                used.push_back(subreport);
        }
    }
    return used;
}

// A template list that only lends its templates: it never deletes them.
class XBorrowedList : public VReportList {
public:
    ~XBorrowedList() override { RemoveAll(); }
};

// The select groups a report template names: its group word, the per-sport groups of the short
// training, statistics and trail compare reports and a diary report's group of each record kind.
// Their ids belong to one database.
std::vector<WORD> SelectGroupsOf(VReport& report)
{
    std::vector<WORD> groups{report.GetSelectGroup()};
    int count = 0;
    if (const WORD* sportGroups = VReportList::GetSportSelectGroups(report, count))
        groups.insert(groups.end(), sportGroups, sportGroups + count);
    if (const auto* statistics = dynamic_cast<const VReportStatistics*>(&report))
        for (int sport = 1; sport <= VReportStatistics::kSports; ++sport)
            groups.push_back(statistics->GetSportGroup(sport));
    if (const auto* compare = dynamic_cast<const VTrailCompareReport*>(&report))
        for (int sport = 1; sport <= VTrailCompareReport::kSportCount; ++sport)
            groups.push_back(compare->GetSelectGroup(sport));
    if (const auto* diary = dynamic_cast<const VDiaryReport*>(&report))
        for (int kind = 0; kind < VDiaryReport::kGroupCount; ++kind)
            groups.push_back(diary->GetGroup(kind));
    return groups;
}

// Takes the groups in the order SelectGroupsOf gives them.
void SetSelectGroups(VReport& report, const std::vector<WORD>& groups)
{
    auto next = groups.begin();
    report.SetSelectGroup(*next++);
    int count = 0;
    if (WORD* sportGroups = VReportList::GetSportSelectGroups(report, count))
        for (int i = 0; i < count; ++i)
            sportGroups[i] = *next++;
    if (auto* statistics = dynamic_cast<VReportStatistics*>(&report))
        for (int sport = 1; sport <= VReportStatistics::kSports; ++sport)
            statistics->SetSportGroup(sport, *next++);
    if (auto* compare = dynamic_cast<VTrailCompareReport*>(&report))
        for (int sport = 1; sport <= VTrailCompareReport::kSportCount; ++sport)
            compare->SetSelectGroup(sport, *next++);
    if (auto* diary = dynamic_cast<VDiaryReport*>(&report))
        for (int kind = 0; kind < VDiaryReport::kGroupCount; ++kind)
            diary->SetGroup(kind, *next++);
}

void ClearSelectGroups(VReport& report)
{
    SetSelectGroups(report, std::vector<WORD>(SelectGroupsOf(report).size(), 0));
}

// The select groups of the exported templates are none while they are written, whatever
// happens, and theirs again afterwards.
class XGroupWordsCleared {
public:
    explicit XGroupWordsCleared(const std::vector<VReport*>& templates) : m_templates(templates)
    {
        for (VReport* report : m_templates) {
            m_groups.push_back(SelectGroupsOf(*report));
            ClearSelectGroups(*report);
        }
    }
    ~XGroupWordsCleared()
    {
        for (size_t i = 0; i < m_templates.size(); ++i)
            SetSelectGroups(*m_templates[i], m_groups[i]);
    }
    XGroupWordsCleared(const XGroupWordsCleared&) = delete;
    XGroupWordsCleared& operator=(const XGroupWordsCleared&) = delete;

private:
    const std::vector<VReport*>& m_templates;
    std::vector<std::vector<WORD>> m_groups;
};

void ShowWriteFailure(LPCTSTR path)
{
    const CString text = KiroApp().LogResource(LOG_ERROR, IDS_FAILED_TO, CString("write the file ") + path);
    KiroApp().MessageBoxCaptioned(text, MB_ICONERROR);
}

} // namespace templatefile_detail

bool VTemplateFile::IsListed(const VReport& report)
{
    return report.GetReportType() < VReport::typeFirstSubreport && !report.IsFlagSet(VReport::flagSubFolder);
}

int VTemplateFile::Export(VReportList& list, LPCTSTR path)
{
    const std::vector<VReport*> marked = templatefile_detail::MarkedTemplates(list);
    templatefile_detail::XBorrowedList content;
    for (VReport* subreport : templatefile_detail::UsedSubreports(marked, list)) {
        subreport->SetSelected(0);
        content.AddTail(subreport);
    }
    for (VReport* report : marked)
        content.AddTail(report);

    CSafeFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) {
        KiroApp().MessageBox1(IDS_FAILED_TO_OPEN_FILE, path, MB_ICONERROR);
        return -1;
    }
    templatefile_detail::XGroupWordsCleared cleared(marked);
    CKiroDoc::XFileArchive ar(file, CArchive::store, templatefile_detail::kArchiveBuffer);
    try {
        WORD revision = VRevisionLevel::CurrentRevision;
        ar << revision;
        content.Serialize(ar);
        ar.Close();
        file.Close();
    } catch (CException* e) {
        ar.Abort();
        file.Abort();
        e->Delete();
        templatefile_detail::ShowWriteFailure(path);
        return -1;
    }
    return (int)marked.size();
}

int VTemplateFile::Import(LPCTSTR path, VReportList& list)
{
    if (!CKiroDoc::ReadListFile(path, list, TRUE))
        return -1;
    int count = 0;
    for (int type = 0; type < VReport::typeReportCount; ++type)
        count += list.GetTypeCount(type);
    list.ClearObjectRefs();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(list.GetNext(pos));
        // A sub-report template's word is its reference count, which the merge counts anew.
        templatefile_detail::ClearSelectGroups(*report);
        report->ClearOutputFiles();
        report->SetFolderId(0);
        report->SetSelected(0);
    }
    return count;
}

int VTemplateFile::Merge(VReportList& fileList, VReportList& database, SubreportIds& merged)
{
    const std::vector<VReport*> marked = templatefile_detail::MarkedTemplates(fileList);
    // Every sub-report template first, so that each field is rewritten once, from its file id.
    for (VReport* subreport : templatefile_detail::UsedSubreports(marked, fileList)) {
        const WORD fileId = subreport->GetID();
        if (merged.count(fileId))
            continue;
        fileList.Remove(subreport);
        subreport->SetID(0);
        merged[fileId] = database.Insert(subreport);
    }
    for (VReport* report : marked) {
        if (auto* full = dynamic_cast<VFullReport*>(report)) {
            for (int i = 0; i < full->GetFieldCount(); ++i) {
                VReportData* field = full->GetField(i);
                if (!field->IsSubreportField())
                    continue;
                const auto found = merged.find(field->GetSubreportId());
                field->SetSubreportId(found != merged.end() ? found->second : 0);
                if (VReport* subreport = found != merged.end() ? database.FindReportById(found->second) : nullptr)
                    subreport->AdjustRefCount(TRUE);
            }
        }
        fileList.Remove(report);
        report->SetID(0);
        report->SetSelected(0);
        database.Insert(report);
    }
    return (int)marked.size();
}
