/*
 * Runs a group of stored report templates one after another, each into its own file, and can write
 * an HTML index with one row per template. Run selects the templates by their stored ids on the
 * document's template list, keeping the user's selection, and builds each file name from the
 * pattern or the template's last output file. RunByType then hands each template to a runner
 * chosen by its report type; the runners save and restore the document's entry or sport selections
 * around the document's WriteReport. m_bRunning blocks a nested run, and m_pKiroDoc is set for the
 * length of a run.
 */
#include "report/other/VGroupReport.h"

#include <memory>

#include "app/CKiroApp.h"
#include "document/CKiroDoc.h"
#include "app/DlgWait.h"
#include "core/KiroServices.h"
#include "core/VRevisionLevel.h"
#include "report/engine/VReportException.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "report/engine/report_scope.h"
#include "report/other/GroupReportFiles.h"
#include "report/engine/report_ids.h"

IMPLEMENT_SERIAL(VGroupReport, VReport, 1)

namespace group_report_detail {

// Adapts RemoveTemplate to the list's hook signature; the report passed in is taken to be a group
// report without a check.
int RemoveTemplateHook(VReport& report, WORD templateId)
{
    return static_cast<VGroupReport&>(report).RemoveTemplate(templateId);
}
const VReportListHooks kHooks = {RemoveTemplateHook, nullptr};
const VReportTypeRegistration g_registration(VGroupReport::kType, RUNTIME_CLASS(VGroupReport), &kHooks);

// Files before this revision end after the stop-on-error option.
constexpr WORD kRevisionLinkOptions = 141;
// Pause before the first template and before each one that follows.
constexpr DWORD kPauseMs = 500;

enum class Runner { entries, bikeUsage, monitorUsage, plain, none };

// Maps a report type to its runner, for example 4 to entries, 27 to bikeUsage and 30 to plain; a
// type outside every range that is not typeGroup gets none, and RunByType reports it as failed.
Runner RunnerOf(int type)
{
    if ((type >= 0 && type <= 13) || (type >= 32 && type <= 46) || (type >= 49 && type <= 51))
        return Runner::entries;
    if (type >= 25 && type <= 28)
        return Runner::bikeUsage;
    if (type == 29)
        return Runner::monitorUsage;
    if ((type >= 14 && type <= 24) || type == 30 || type == 31 || type == 47 || type == 48 ||
        (type >= 52 && type <= 54) || type == 56 || (type >= 59 && type <= 61) || type == VReport::typeGroup)
        return Runner::plain;
    return Runner::none;
}

CString Color(int color)
{
    CString text;
    // Six lowercase hex digits, zero-padded: 255 becomes "#0000ff".
    text.Format("#%06x", color);
    return text;
}

int ProfileListColor(LPCTSTR key, int index, int defaultValue)
{
    // The program's application object reads the list; without it (a bare run) the defaults hold.
    if (auto* app = dynamic_cast<CKiroApp*>(&KiroApp()))
        return app->GetProfileListInt("Options", key, index, defaultValue);
    return defaultValue;
}

} // namespace group_report_detail

using namespace group_report_detail;

VGroupReport::VGroupReport() : VReport(kType) {}

VGroupReport::VGroupReport(const VGroupReport& other)
    : VReport(other),
      m_bUseLastFilename(other.m_bUseLastFilename),
      m_strFilePattern(other.m_strFilePattern),
      m_bStopOnError(other.m_bStopOnError),
      m_bRelativeLinks(other.m_bRelativeLinks),
      m_bMasterDirectory(other.m_bMasterDirectory)
{
    m_templateIds.Copy(other.m_templateIds);
}

void VGroupReport::CopyFrom(const VReport& other)
{
    VReport::CopyFrom(other);
    // Only another group report passes its template ids and file options; copying from itself is
    // skipped.
    if (const auto* group = dynamic_cast<const VGroupReport*>(&other); group && group != this) {
        m_templateIds.Copy(group->m_templateIds);
        m_bUseLastFilename = group->m_bUseLastFilename;
        m_strFilePattern = group->m_strFilePattern;
        m_bStopOnError = group->m_bStopOnError;
        m_bRelativeLinks = group->m_bRelativeLinks;
        m_bMasterDirectory = group->m_bMasterDirectory;
    }
}

void VGroupReport::Serialize(CArchive& ar)
{
    VReport::Serialize(ar);
    m_templateIds.Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_bUseLastFilename << m_strFilePattern << m_bStopOnError << m_bRelativeLinks << m_bMasterDirectory;
        return;
    }
    ar >> m_bUseLastFilename >> m_strFilePattern >> m_bStopOnError;
    // Older files end after the stop-on-error option, so the two link options keep the values they
    // had.
    if (VRevisionLevel::GetRevision(ar) >= kRevisionLinkOptions)
        ar >> m_bRelativeLinks >> m_bMasterDirectory;
}

BOOL VGroupReport::RemoveTemplate(WORD templateId)
{
    return RemoveFirstId(m_templateIds, templateId);
}

int VGroupReport::CountTemplates() const
{
    int count = 0;
    // Zero ids are not counted.
    for (INT_PTR i = 0; i < m_templateIds.GetSize(); ++i)
        count += m_templateIds[i] != 0;
    return count;
}

CString VGroupReport::MakeLink(const CString& target) const
{
    return group_report_files::MakeLink(m_strIndexPath, target, IsRelativeLinks());
}

// ---- the run

BOOL VGroupReport::Run(LPCTSTR fileName)
{
    // A group that is already running refuses to start again and writes nothing.
    if (m_bRunning)
        return FALSE;
    // The pattern is template data: a bad one ends the run before anything is written.
    if (!IsUseLastFilename() && !group_report_files::IsValidPattern(m_strFilePattern))
        throw VReportException(codeGroup, badPattern);
    m_pKiroDoc = dynamic_cast<CKiroDoc*>(GetDocument());
    if (!m_pKiroDoc)
        throw VReportException(VReportException::codeMissingObject, missingDocument);
    CKiroDoc& document = *m_pKiroDoc;
    // m_bRunning stays TRUE for the rest of this scope.
    VReportScopedValue<BOOL> running(m_bRunning, TRUE);

    VReportList& templates = document.GetReportTemplateList();
    VKeptSelection kept(templates);
    templates.SelectByIDs(m_templateIds);

    std::unique_ptr<DlgWait> wait = DlgWait::Open("Creating report", "Creating file");
    CKiroApp::Wait(kPauseMs, TRUE);

    CString directory = GetRunSetup().GetReportDirectory();
    m_strIndexPath.Empty();
    BOOL index = FALSE;
    // An index is written only with the view flag set and a non-empty file name, and only when the
    // base's run of that file succeeds.
    if (IsFlagSet(flagViewFile) && fileName && *fileName) {
        // The index is HTML whatever kind the template was saved with.
        SetFlag(flagContinuous, FALSE);
        SetFlag(flagDelimited, FALSE);
        SetFlag(flagHtml, TRUE);
        index = VReport::Run(fileName);
    }
    if (index) {
        m_strIndexPath = fileName;
        WriteIndexHead();
        // With the master directory option the files go to the index's folder instead of the
        // setup's report directory.
        if (IsMasterDirectory())
            directory = group_report_files::FolderOf(m_strIndexPath);
    }
    // A separator is added unless the directory is empty or already ends in one: "reports" becomes
    // "reports/".
    if (!directory.IsEmpty() && directory.Right(1) != "/" && directory.Right(1) != "\\")
        directory += "/";

    BOOL result = TRUE;
    BOOL anySucceeded = FALSE;
    int number = 0;
    for (POSITION pos = templates.GetHeadPosition(); pos;) {
        auto* report = dynamic_cast<VReport*>(templates.GetNext(pos));
        if (!report)
            throw VReportException(VReportException::codeMissingObject, notATemplate);
        if (!report->IsSelected())
            continue;
        // The number counts every selected template, including those later skipped for an empty
        // file name, so the numbering has gaps there.
        ++number;
        const CString file = FileNameOf(*report, number, directory);
        if (file.IsEmpty())
            continue;
        if (wait)
            wait->SetText(file, 1);
        CKiroApp::Wait(kPauseMs, TRUE);
        const BOOL ok = RunByType(*report, file);
        // With stop-on-error the first failure ends the loop with FALSE, and that template gets no
        // index row.
        if (!ok && IsStopOnError()) {
            result = FALSE;
            break;
        }
        if (index)
            WriteIndexRow(*report, number, file, ok);
        anySucceeded = anySucceeded || ok;
        // As anySucceeded was already updated, result is TRUE once any template has succeeded; it
        // stays TRUE when no template is selected at all.
        result = ok || anySucceeded;
    }
    if (index) {
        Write("</TABLE>\n");
        Close(FALSE);
    }
    m_pKiroDoc = nullptr;
    return result;
}

CString VGroupReport::FileNameOf(const VReport& report, int number, const CString& directory)
{
    CString file;
    if (IsUseLastFilename()) {
        // The template's last output file is used as it is, without the directory; an empty one
        // makes the loop skip the template.
        report.GetOutputFile(0, file);
        return file;
    }
    CString name;
    group_report_files::FormatName(m_strFilePattern, number, name);
    // The extension follows the template's output kind.
    return directory + name + "." + GetRunSetup().GetFileExtension(report.GetOutputKind());
}

BOOL VGroupReport::RunByType(VReport& report, const CString& file)
{
    switch (RunnerOf(report.GetReportType())) {
    case Runner::entries: return RunEntryTemplate(report, file);
    case Runner::bikeUsage: return RunUsageTemplate(report, file, 0x0001);
    case Runner::monitorUsage: return RunUsageTemplate(report, file, 0xFFFF);
    case Runner::plain: return RunTemplate(report, file, report.IsFlagSet(flagViewFile));
    case Runner::none: break;
    }
    return FALSE;
}

BOOL VGroupReport::RunTemplate(VReport& report, const CString& file, BOOL view)
{
    // The document's run shows what failed (20033, 20156), opens the file and logs 26004; the
    // index, when there is one, is the group's view of its files.
    return m_pKiroDoc->WriteReport(&report, file, view && !IsFlagSet(flagViewFile));
}

// Entry reports need a sport, because the saved entry selection is given back per sport.
BOOL VGroupReport::RunEntryTemplate(VReport& report, const CString& file)
{
    const int sport = report.GetSportType();
    if (sport == 0)
        throw VReportException(codeGroup, noSport);
    CWordArray saved;
    m_pKiroDoc->MarkReportEntries(report, &saved);
    BOOL result = FALSE;
    try {
        // When the document does not confirm the entries the template is not run and FALSE is
        // returned.
        if (m_pKiroDoc->ConfirmReportEntries(report))
            result = RunTemplate(report, file, report.IsFlagSet(flagViewFile));
    } catch (...) {
        // The sport's selection is restored on both paths, and the exception is rethrown.
        m_pKiroDoc->RestoreSportSelection(sport, saved);
        throw;
    }
    m_pKiroDoc->RestoreSportSelection(sport, saved);
    return result;
}

BOOL VGroupReport::RunUsageTemplate(VReport& report, const CString& file, WORD sportMask)
{
    // The selections saved here are restored on both paths below.
    m_pKiroDoc->SaveSelections(sportMask, TRUE);
    BOOL result = FALSE;
    try {
        result = RunTemplate(report, file, report.IsFlagSet(flagViewFile));
    } catch (...) {
        m_pKiroDoc->RestoreSelections();
        throw;
    }
    m_pKiroDoc->RestoreSelections();
    return result;
}

// ---- the index

void VGroupReport::WriteIndexHead()
{
    // The header colour comes from the profile, with kHeaderColor as the default.
    const CString color = Color((int)KiroApp().GetProfileInt("Options", "GroupReportHdrColor", kHeaderColor));
    const CString cell = "<TH BGCOLOR=\"" + color + "\" ";
    Write("<TABLE COLS=4 BORDER=0 WIDTH=100%>\n");
    Write("<TR>" + cell + "WIDTH=15%>Report #</TH>" + cell + ">Report name</TH>" + cell + "WIDTH=10%>Status</TH>" +
          cell + ">Notes</TH></TR>\n");
}

void VGroupReport::WriteIndexRow(const VReport& report, int number, const CString& file, BOOL ok)
{
    // Each row's colour comes from the profile list by number, with the default alternating
    // between odd and even rows.
    const CString color =
        Color(ProfileListColor("GroupReportRowColor", number, number % 2 ? kOddRowColor : kEvenRowColor));
    const CString open = "<TD BGCOLOR=\"" + color + "\"";
    CString text;
    text.Format("%s ALIGN=CENTER>%d</TD>", (LPCTSTR)open, number);
    Write("<TR>\n" + text);
    // A successful row links its name to the file through MakeLink, relative or absolute, while a
    // failed row shows the escaped file name without a link.
    if (ok)
        Write(open + "><A HREF=\"" + HtmlAttributeText(MakeLink(file)) + "\">" + HtmlEscape(report.GetName()) + "</A>");
    else
        Write(open + ">" + HtmlEscape(file));
    Write("</TD>\n" + open + " ALIGN=CENTER>" + (ok ? "OK" : "Failed") + "</TD>\n");
    // Notes come with imported templates too: their markup is text, only plain links stay.
    Write(open + " ALIGN=RIGHT>" + HtmlEscape(report.GetNotes()) + "</TD>\n</TR>\n");
}
