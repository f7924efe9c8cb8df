// A new database: the database wizard's choice of an empty database, one set up step by step with
// the default records of the program's data files, or an import of a 3.x database.
#include <memory>

#include "afx/CArchive.h"
#include "afx/CFile.h"
#include "afx/afx_msgbox.h"
#include "document/CKiroDoc.h"
#include "app/DlgPageGenopt.h"
#include "app/DlgSheetDatabaseWizard.h"
#include "document/DocFileIds.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "gui/afxdlg.h"
#include "report/engine/VReportList.h"
#include "ui/KiroGallerySheet.h"
#include "win/win_folders.h"

namespace kirodocnew_detail {

// The archive buffer of the default data files; it changes how often the file is touched,
// never the bytes.
constexpr int kDefaultDataBuffer = 512;

// The wizard's sheet and pages on the answers; TRUE when it ended with "Finish".
BOOL RunWizardSheet(CKiroDoc::XWizardAnswers& answers)
{
    // The pages hold pointers into answers and write their choices straight into it, so answers
    // must outlive DoModal.
    DlgSheetDatabaseWizard sheet("Database Wizard");
    DlgPageDocwizNew choicePage;
    DlgPageGenoptDate datePage;
    DlgPageGenoptReport reportPage;
    DlgPageDocwizSetting integrityPage;
    DlgPageDocwizSetting backupPage;
    DlgPageDocwizGeneral generalPage;

    choicePage.m_pChoice = &answers.nChoice;
    // The date and report pages edit the same setup copy.
    datePage.m_pSetup = reportPage.m_pSetup = &answers.setup;
    datePage.m_bWizard = reportPage.m_bWizard = TRUE;
    reportPage.m_pReportMenuSize = &answers.nRecentSize;
    integrityPage.m_nTextId = IDS_WIZARD_ENFORCEMENT;
    integrityPage.m_pAnswer = &answers.bEnforcement;
    backupPage.m_nTextId = IDS_WIZARD_BACKUP;
    backupPage.m_pAnswer = &answers.bBackup;
    generalPage.m_pMetric = &answers.bMetric;
    generalPage.m_pRatings = &answers.bRatings;
    generalPage.m_pMaintTypes = &answers.bMaintTypes;
    generalPage.m_pAccountClasses = &answers.bAccountClasses;
    generalPage.m_pStdReports = &answers.bStdReports;
    generalPage.m_pKiro3Reports = &answers.bKiro3Reports;
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&choicePage, &datePage, &reportPage, &integrityPage,
                                                                     &backupPage, &generalPage})
        sheet.AddPage(page);
    sheet.SetWizardMode();
    // Anything but Finish returns FALSE, and bReportDirChanged is then left unset.
    if (sheet.DoModal() != ID_WIZFINISH)
        return FALSE;
    answers.bReportDirChanged = reportPage.m_bDirectoryChanged;
    return TRUE;
}

// The dialog gallery's sample: the first page of the wizard of a new database.
void RunGallerySample()
{
    // The sample shows the sheet only; its answers are discarded.
    CKiroDoc::XWizardAnswers answers(VReportList::kDefaultRecentSize);
    RunWizardSheet(answers);
}

// This object is built during static initialization from the sample's name and function.
const KiroGallerySheet g_gallerySample("Database-Wizard", &RunGallerySample);

} // namespace kirodocnew_detail

using namespace kirodocnew_detail;

CKiroDoc::XWizardAnswers::XWizardAnswers(int recentSize) : nRecentSize(recentSize) {}

BOOL CKiroDoc::OnNewDocument()
{
    // The wizard starts from the report list's current recent size.
    XWizardAnswers answers(m_reports.GetRecentSize());
    if (!CDocument::OnNewDocument())
        return FALSE;
    // These defaults exist before the wizard runs, so a cancelled wizard still leaves view
    // options, the two built-in maintenance types and entry options.
    CreateDefaultViewOptions();
    CreateBuiltInMaintTypes();
    m_entryOptions.CreateOptions(0);

    BOOL result = FALSE;
    // A cancelled wizard still builds the sport names but returns FALSE; a failed import returns
    // before that.
    if (RunDatabaseWizard(answers)) {
        // A failed import leaves no database to show.
        if (!ApplyWizardAnswers(answers))
            return FALSE;
        result = TRUE;
    }
    BuildSportNames();
    return result;
}

BOOL CKiroDoc::RunDatabaseWizard(XWizardAnswers& answers) { return RunWizardSheet(answers); }

BOOL CKiroDoc::ApplyWizardAnswers(const XWizardAnswers& answers)
{
    // The report page results are applied for every choice, the import included.
    ApplyReportPageResults(answers.bReportDirChanged, answers.nRecentSize);
    switch (answers.nChoice) {
    case XWizardAnswers::ChoiceImport:
        if (!Import3xDatabase())
            return FALSE;
        // Imported entries may carry checkpoints, so the flags are rebuilt.
        UpdateCheckpointFlags();
        return TRUE;
    case XWizardAnswers::ChoiceWizard:
        SetUpFromWizard(answers);
        SetModified();
        return TRUE;
    // The empty-database choice adds nothing more.
    default:
        return TRUE;
    }
}

void CKiroDoc::SetUpFromWizard(const XWizardAnswers& answers)
{
    // The data folder comes from the profile, falling back to the program's data folder.
    CString folder = KiroApp().GetProfileString("Kiro", "DataDirectory", AfxGetDataFolder());
    m_setup = answers.setup;
    // A non-metric answer sets every unit kind to 0.
    if (!answers.bMetric)
        for (int kind = 0; kind < VSetup::UnitKinds; ++kind)
            m_setup.SetUnit(kind, 0);
    m_setup.SetOption(VSetup::OptEnforceIntegrity, answers.bEnforcement);
    m_setup.SetOption(VSetup::OptBackup, answers.bBackup);

    if (answers.bRatings)
        LoadDefaultData(DataRatings, AfxPathJoin(folder, "Ratings.dat"), TRUE);
    if (answers.bMaintTypes)
        LoadDefaultData(DataMaintTypes, AfxPathJoin(folder, "Maint.dat"), TRUE);
    if (answers.bAccountClasses)
        LoadDefaultData(DataAccountClasses, AfxPathJoin(folder, "Aclass.dat"), TRUE);
    if (answers.bStdReports)
        LoadDefaultData(DataReports, AfxPathJoin(folder, "StdReports.ktp"), TRUE);
    if (answers.bKiro3Reports)
        AddDefaultTemplates(AfxPathJoin(folder, "Kiro3.ktp"));
}

void CKiroDoc::CreateDefaultViewOptions()
{
    // Insert returns the new record's id, which becomes both the default and the current option.
    WORD defaultId = m_viewOptions.Insert(new VViewOption("default"));
    m_viewOptions.SetDefaultId(defaultId);
    m_viewOptions.SetCurrentId(defaultId);
    m_viewOptions.SetPrinterId(m_viewOptions.Insert(new VViewOption("printer")));
}

void CKiroDoc::CreateBuiltInMaintTypes()
{
    m_wComputerMaintType = m_maintTypes.Insert(new VMaintType("Computer-data changes", TRUE, MaintKindComputer));
    m_wGearingMaintType = m_maintTypes.Insert(new VMaintType("Gearing-data changes", TRUE, MaintKindGeneral));
    // IsEmpty treats this many maintenance types as no data.
    m_nBuiltInMaintTypes = 2;
}

VBaseList* CKiroDoc::GetDefaultDataList(int kind)
{
    switch (kind) {
    case DataRatings: return &m_ratings;
    case DataMaintTypes: return &m_maintTypes;
    case DataAccountClasses: return &m_accountClasses;
    case DataReports: return &m_reports;
    default: return nullptr;
    }
}

BOOL CKiroDoc::LoadDefaultData(int kind, LPCTSTR path, BOOL reportOpenError, VBaseList* target)
{
    // An explicit target overrides the kind; an unknown kind without a target returns FALSE.
    VBaseList* list = target ? target : GetDefaultDataList(kind);
    if (!list || !ReadListFile(path, *list, reportOpenError))
        return FALSE;
    // The records are new to this database.
    for (POSITION pos = list->GetHeadPosition(); pos;)
        static_cast<VRevision&>(*VBaseList::RecordAt(list->GetNext(pos))) = VRevision();
    return TRUE;
}

BOOL CKiroDoc::ReadListFile(LPCTSTR path, VBaseList& list, BOOL reportOpenError)
{
    CWaitCursor wait;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        if (reportOpenError)
            KiroApp().MessageBox1(IDS_FAILED_TO_OPEN_FILE, path, MB_OK);
        return FALSE;
    }
    XFileArchive ar(file, CArchive::load, kDefaultDataBuffer);
    try {
        WORD revision;
        ar >> revision;
        // An unreadable revision aborts before DeleteAll, so the list keeps its records.
        if (!IsReadableRevision(revision)) {
            ar.Abort();
            ShowUnreadableRevision(revision, AfxPathFileName(path));
            return FALSE;
        }
        // The revision goes onto the carrier before the list is read.
        ar.GetCarrier().SetRevision(revision);
        // The file replaces the list's contents rather than adding to them.
        list.DeleteAll();
        list.Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        // The archive is aborted on every exception; only file errors are shown and swallowed, the
        // rest propagate.
        ar.Abort();
        if (!IsFileError(e))
            throw;
        ShowFileError(e);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CKiroDoc::AddDefaultTemplates(LPCTSTR path)
{
    VReportList templates;
    // The result is ignored: a failed load leaves templates empty, so the loop adds nothing.
    LoadDefaultData(DataReports, path, TRUE, &templates);
    while (!templates.IsEmpty()) {
        std::unique_ptr<VReport> report(VReportList::ReportAt(templates.RemoveHead()));
        // A template whose id is already taken is logged, shown and then freed by the unique_ptr.
        if (m_reports.ContainsID(report->GetID())) {
            CString text = KiroApp().LogResource(LOG_ERROR, IDS_INVALID_DATA, report->GetName(), (int)report->GetID());
            AfxShowMessageBox(text, KiroApp().GetAppTitle(), MB_ICONERROR, 0);
            continue;
        }
        m_reports.Insert(report.release());
    }
}
