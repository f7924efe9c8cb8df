/*
 * Implements two reports about the database. The database report writes each template field in
 * turn from the program document: title, comments, revision dates and count, file revision, path,
 * owner and identity. It also runs sub-reports for entries, templates, external references and
 * bookmarks; a field it cannot handle or write throws with the field index. The template report
 * resolves the document, picks the selected templates (all when its ids match none) and writes a
 * block per template in ascending or descending order. It ends with a total line and drops the
 * borrowed template pointers when Run leaves.
 */
#include "report/other/VDatabaseReport.h"

#include "document/CKiroDoc.h"
#include "log/VDocInfo.h"
#include "log/VPersonal.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "report/engine/VReportException.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "report/engine/report_scope.h"
#include "report/entry/EntryReportSupport.h"
#include "report/engine/report_ids.h"
#include "report/sub/VSubReportDatabase.h"
#include "report/sub/VSubReportExternalRefs.h"
#include "core/VFormat.h"

IMPLEMENT_SERIAL(VDatabaseReport, VFullReport, 1)
IMPLEMENT_SERIAL(VReportReport, VFullReport, 1)

namespace database_report_detail {

const CString kNotAvailable = "n/a";
// Sub-reports leave this many lines on the page before their leading text.
constexpr int kSubreportLines = 4;

// The unchecked cast relies on the hook being registered only for VReportReport's type, as
// g_templates does; it returns RemoveTemplate's result.
int RemoveTemplateHook(VReport& report, WORD templateId)
{
    return static_cast<VReportReport&>(report).RemoveTemplate(templateId);
}
const VReportListHooks kTemplateReportHooks = {RemoveTemplateHook, nullptr};
const VReportTypeRegistration g_database(VDatabaseReport::kType, RUNTIME_CLASS(VDatabaseReport));
const VReportTypeRegistration g_templates(VReportReport::kType, RUNTIME_CLASS(VReportReport), &kTemplateReportHooks);

} // namespace database_report_detail

namespace drd = database_report_detail;

// ---- the database report

BOOL VDatabaseReport::Run(LPCTSTR fileName)
{
    // A failed base run returns FALSE before any field is written.
    if (!VFullReport::Run(fileName))
        return FALSE;
    WriteFields();
    Close(FALSE);
    return TRUE;
}

void VDatabaseReport::WriteFields()
{
    // The first field that fails stops the run, with its index as the exception id.
    for (int i = 0; i < GetFieldCount(); ++i)
        if (!WriteDatabaseField(i))
            throw VReportException(codeFieldFailed, i);
}

BOOL VDatabaseReport::WriteDatabaseField(int index)
{
    // The date fields of the database's own record are those of today.
    if (WriteStandardField(VBaseDate(), index))
        return TRUE;
    // Fetched only for non-standard fields; a report without a program document throws
    // missingDocument here.
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingDocument);
    const VReportData& field = *GetField(index);
    const CString& dateFormat = m_setup.GetDisplayDateFormat();
    VRevision& stamp = document.GetRevisionStamp();
    const VDocInfo* info = document.GetDocInfo();
    CString text;
    int code;
    switch (field.GetId()) {
    case 300:
        // The title is expanded through the document's pattern; without doc info an empty text is
        // written rather than failing.
        text = info ? document.ExpandPattern(info->GetTitle()) : CString();
        code = 20002;
        break;
    case 200:
        text = info ? info->GetComments() : CString();
        code = 20003;
        break;
    case 21: text = stamp.GetCreated().Format(dateFormat); code = 20004; break;
    case 22: text = stamp.GetUpdated().Format(dateFormat); code = 20005; break;
    case 301: text = IntegerText(stamp.GetRevisionCount()); code = 20006; break;
    case 901: text = IntegerText(document.GetFileRevision()); code = 20007; break;
    case 900: text = document.GetDatabasePath(); code = 20008; break;
    case 902:
        text = document.GetPersonalInfo() ? document.GetPersonalInfo()->GetName() : drd::kNotAvailable;
        code = 20009;
        break;
    case 19: {
        // Each word prints as at least two lowercase hex digits, dash-separated: words 0x1a, 0x03,
        // 0x1f4 give "1a-03-1f4".
        const WORD* identity = document.GetIdentity();
        for (int i = 0; i < CKiroDoc::kIdentityWords; ++i) {
            CString word;
            word.Format(i ? "-%2.2x" : "%2.2x", identity[i]);
            text += word;
        }
        code = 20001;
        break;
    }
    // Sub-report fields return directly and skip the WriteField below.
    case 1017:
        RunSubreport<VSubReportDbEntries>(field, drd::kSubreportLines, wrongEntriesTemplate,
                                          [&](VSubReportDbEntries& sub) { sub.Run(*this); });
        return TRUE;
    case 1018:
        RunSubreport<VSubReportDbReports>(field, drd::kSubreportLines, wrongReportsTemplate,
                                          [&](VSubReportDbReports& sub) { sub.Run(*this); });
        return TRUE;
    case 1021:
        RunSubreport<VSubReportExternalRefs>(field, drd::kSubreportLines, wrongExternalRefsTemplate,
                                             [&](VSubReportExternalRefs& sub) { sub.Run(*this); });
        return TRUE;
    case 1022:
        RunSubreport<VSubReportBookmarks>(field, drd::kSubreportLines, wrongBookmarksTemplate,
                                          [&](VSubReportBookmarks& sub) { sub.Run(*this); });
        return TRUE;
    // FALSE makes WriteFields throw codeFieldFailed for this index.
    default: return FALSE;
    }
    // The code chosen in the switch names which field failed; the index is the id.
    if (!WriteField(field, text))
        throw VReportException(code, index);
    return TRUE;
}

// ---- the report template report

VReportReport::VReportReport(const VReportReport& other) : VFullReport(other)
{
    // Only the ids are copied; the run state starts empty in the copy.
    m_templateIds.Copy(other.m_templateIds);
}

void VReportReport::CopyFrom(const VReport& other)
{
    VFullReport::CopyFrom(other);
    // A report of another class, or the report itself, leaves the ids unchanged.
    if (const auto* templates = dynamic_cast<const VReportReport*>(&other); templates && templates != this)
        m_templateIds.Copy(templates->m_templateIds);
}

void VReportReport::Serialize(CArchive& ar)
{
    VFullReport::Serialize(ar);
    // The id list follows the base data; this order is the stored format.
    m_templateIds.Serialize(ar);
}

BOOL VReportReport::RemoveTemplate(WORD templateId)
{
    return RemoveFirstId(m_templateIds, templateId);
}

BOOL VReportReport::Run(LPCTSTR fileName)
{
    // Resolved before the base run so a missing document throws first; field 319 reads it later.
    m_pKiroDoc = &entry_report::KiroDocumentOf(*this, missingDocument);
    if (!VFullReport::Run(fileName))
        return FALSE;
    // The chosen templates are borrowed for the run only, failures included.
    struct Forget {
        std::vector<const VReport*>& chosen;
        // Clearing in the destructor empties the borrowed list even when writing throws.
        ~Forget() { chosen.clear(); }
    } forget{m_chosen};
    CollectTemplates(*m_pKiroDoc);
    WriteTemplates();
    Close(FALSE);
    return TRUE;
}

void VReportReport::CollectTemplates(CKiroDoc& document)
{
    m_chosen.clear();
    VReportList& templates = document.GetReportTemplateList();
    VKeptSelection kept(templates);
    // When no stored id is found, including an empty list, every template is selected.
    if (templates.SelectByIDs(m_templateIds) == 0)
        templates.SelectAll(1);
    for (POSITION pos = templates.GetHeadPosition(); pos;) {
        const auto* report = dynamic_cast<const VReport*>(templates.GetNext(pos));
        if (!report)
            throw VReportException(VReportException::codeMissingObject, notATemplate);
        // Sub-report templates, at or above typeFirstSubreport, are never described.
        if (report->IsSelected() && report->GetReportType() < typeFirstSubreport)
            m_chosen.push_back(report);
    }
}

void VReportReport::WriteTemplates()
{
    m_nWritten = 0;
    const BOOL ascending = IsFlagSet(flagAscending);
    const size_t count = m_chosen.size();
    for (size_t i = 0; i < count; ++i) {
        // Descending walks from the end: with three chosen, indexes 2, 1, 0.
        const VReport* report = m_chosen[ascending ? i : count - 1 - i];
        ++m_nWritten;
        WriteTemplate(*report);
    }
    CString total;
    total.Format("Total of %d report templates written.", m_nWritten);
    // Text output reserves four lines, leaves a blank line and draws a dash rule before the total;
    // HTML gets the total alone.
    if (!IsHtmlOutput()) {
        NeedLines(4);
        NewLine(1);
        FillLine('-');
    }
    WriteTextString(total, 0, TRUE);
}

void VReportReport::WriteTemplate(const VReport& report)
{
    for (int i = 0; i < GetFieldCount(); ++i)
        if (!WriteTemplateField(report, i))
            throw VReportException(codeFieldFailed, i);
    NewLine(2);
}

BOOL VReportReport::WriteTemplateField(const VReport& report, int index)
{
    // The record's revision is the template's, so "Mod. count", "Last modified" and "Created"
    // are the template's own.
    VBaseDate record;
    // Standard fields thus show the described template's revision data, not this report's.
    record.CopyRevision(report);
    if (WriteStandardField(record, index))
        return TRUE;
    const VReportData& field = *GetField(index);
    CString text;
    int code;
    switch (field.GetId()) {
    case 300: text = report.GetName(); code = 15902; break;
    case 304: text = report.GetTypeName(); code = 15903; break;
    case 918: text = VSubReportDbReports::OutputKindName(report.GetOutputKind()); code = 15904; break;
    case 919: text = report.GetAuthor(); code = 15905; break;
    case 917: {
        const VDate used = report.GetLastUsed();
        // A template never used shows "n/a".
        text = used.IsNoDate() ? drd::kNotAvailable : used.Format(m_setup.GetDisplayDateFormat());
        code = 15906;
        break;
    }
    case 900:
        // A missing or empty first output file shows "n/a".
        if (!report.GetOutputFile(0, text) || text.IsEmpty())
            text = drd::kNotAvailable;
        code = 15292;
        break;
    case 930:
        // Custom sort criteria win over the ascending flag.
        text = report.IsFlagSet(flagSortCriteria) ? "Custom" : report.IsFlagSet(flagAscending) ? "Ascending" : "Descending";
        code = 15907;
        break;
    case 319:
        // The all-entries flag wins over the select group; a group id not found in the document
        // shows "n/a".
        if (report.IsFlagSet(flagAllEntries)) {
            text = "Include all entries";
        } else {
            const VSelectGroup* group = m_pKiroDoc->GetSelectList().GetByID(report.GetSelectGroup());
            text = group ? group->GetName() : drd::kNotAvailable;
        }
        code = 15908;
        break;
    case 931: text = report.IsFlagSet(flagAppend) ? "Append" : "Create"; code = 15909; break;
    case 932:
        // Lines per page and top margin are shown only with page numbers on.
        text = report.IsFlagSet(flagPageNumbers) ? IntegerText(report.GetLinesPerPage()) : drd::kNotAvailable;
        code = 15910;
        break;
    case 933:
        text = report.IsFlagSet(flagPageNumbers) ? IntegerText(report.GetTopMargin()) : drd::kNotAvailable;
        code = 15911;
        break;
    case 934: text = IntegerText(report.GetLineLength()); code = 15912; break;
    case 935: text = IntegerText(report.GetLeftMargin()); code = 15913; break;
    case 200:
        // The leading text is written here because the notes go through WriteTextField, not
        // WriteField; its failure throws 15920.
        if (!WriteLeadingText(field))
            throw VReportException(15920, index);
        WriteTextField(field, report.GetNotes());
        return TRUE;
    case 920:
        // Gives "Notes printed before data", "Notes printed after data" or "Notes not printed".
        text = report.IsFlagSet(flagNotes)
                   ? CString("Notes printed ") + (report.IsFlagSet(flagNotesBefore) ? "before" : "after") + " data"
                   : CString("Notes not printed");
        code = 15921;
        break;
    case 1019: WriteFieldList(field, report); return TRUE;
    default: return FALSE;
    }
    if (!WriteField(field, text))
        throw VReportException(code, index);
    return TRUE;
}

void VReportReport::WriteFieldList(const VReportData& field, const VReport& report)
{
    // The sub-report gets both this report and the template whose fields it lists.
    RunSubreport<VSubReportFields>(field, drd::kSubreportLines, wrongFieldsTemplate,
                                   [&](VSubReportFields& sub) { sub.Run(*this, report); });
}
