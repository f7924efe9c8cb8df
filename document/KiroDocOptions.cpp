// The document's commands of the option sheets, the measuring units and the information
// dialogs: each runs its dialog on the document's records through the command pattern and
// brings the document up to date after OK.
#include <array>
#include <memory>

#include "document/CKiroDoc.h"
#include "app/DlgInfo.h"
#include "app/DlgMeasuring.h"
#include "app/DlgSheetEntryOptions.h"
#include "app/DlgSheetGeneralOptions.h"
#include "app/OptionsIds.h"
#include "core/KiroServices.h"
#include "res/ui/KiroResourceIds.h"

namespace kirodocoptions_detail {

// The value store remembers under this key that the user changed the default report directory.
constexpr WORD kReportDirKey1 = 2, kReportDirKey2 = 1;

// Runs a dialog on a record the database may not have yet: one made for the dialog goes again
// unless OK ends it. TRUE after OK.
template <class Record, class Run>
bool EditOptionalRecord(std::unique_ptr<Record>& record, Run run)
{
    // An empty pointer means the database has no such record yet, so one is made only for this
    // dialog and `made` remembers that. For example, with `m_pPersonal` empty, a Cancel leaves it
    // empty again, while OK keeps the new record.
    const bool made = !record;
    if (made)
        record = std::make_unique<Record>();
    // The runner returns the dialog's result, and only IDOK counts as an edit. A record that
    // existed before is kept on any other result.
    if (run(record.get()) == IDOK)
        return true;
    if (made)
        record.reset();
    return false;
}

// A stored unit flag against a unit of the settings (any value but 0 is metric).
bool SameUnit(int stored, int unit) { return (stored != 0) == (unit != 0); }

} // namespace kirodocoptions_detail

using namespace kirodocoptions_detail;

// The report-folder flag is only ever set here, never cleared. The recent-list size is written
// only when it differs from the current one.
void CKiroDoc::ApplyReportPageResults(BOOL directoryChanged, int recentSize)
{
    if (directoryChanged)
        m_values.SetBool(kReportDirKey1, kReportDirKey2, TRUE);
    if (recentSize != m_reports.GetRecentSize())
        m_reports.SetRecentSize(recentSize);
}

// The stack size, the menu size and the report folder are taken before the sheet runs, so that
// they can be compared after OK. The sheet writes the menu size through `m_pReportMenuSize`.
void CKiroDoc::OnOptionsGeneral()
{
    DlgSheetGeneralOptions sheet("General options");
    const int stackSize = m_setup.GetTemplateStackSize();
    int menuSize = m_reports.GetRecentSize();
    // This is a copy and not a reference, because `GetReportDirectory` hands out the setup's own
    // string, which `ApplyChanges` may overwrite.
    const CString oldFolder = m_setup.GetReportDirectory();
    XCommandRun run;
    RunCommand(ID_OPTIONS_GENERAL, run, [&] {
        sheet.m_pDocSetup = &m_setup;
        sheet.m_pReportMenuSize = &menuSize;
        run.result = sheet.DoModal();
        if (run.result != IDOK)
            return;
        // Nothing from the sheet reaches the setup before this call, and a Cancel skips it
        // entirely.
        sheet.ApplyChanges();
        ApplyReportPageResults(sheet.m_bReportDirectoryChanged, menuSize);
        if (m_setup.GetTemplateStackSize() != stackSize)
            m_reports.SetOutputFileCount(m_setup.GetTemplateStackSize());
        const CString& newFolder = m_setup.GetReportDirectory();
        // Template output paths move to the new folder only when the folder changed, at least one
        // template exists and the user answers Yes. No is the default button.
        if (newFolder != oldFolder && !m_reports.IsEmpty() &&
            KiroApp().MessageBox1(IDS_UPDATE_REPORT_TEMPLATES, "", MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2) == IDYES)
            m_reports.ReplaceOutputFolder(oldFolder, newFolder);
        // Any OK marks the document modified, even if no value actually changed.
        run.bModified = TRUE;
    });
    // A Cancel leaves the settings untouched, so there is no Touch and no republishing of the
    // sport names.
    if (run.result != IDOK)
        return;
    m_setup.Touch();
    PublishSportNames();
}

void CKiroDoc::OnOptionsEntry()
{
    DlgSheetEntryOptions sheet("Training entry options");
    // The sheet edits copies; a sport without options gets no page.
    std::array<std::unique_ptr<VEntryOptions>, kSportTypes> copies;
    for (int sport = 1; sport < kSportTypes; ++sport)
        if (const VEntryOptions* options = m_entryOptions.GetByID((WORD)sport))
            copies[sport] = std::make_unique<VEntryOptions>(*options);

    DlgPageEntOptBicycling bikingPage;
    // The pages must outlive `DoModal`, so they live in this scope. Sports 2 to kSportTypes-1 need
    // at most kSportTypes-2 pages, and `used` never passes that count.
    std::array<DlgPageEntOptGeneral, kSportTypes - 2> sportPages;
    if (copies[1]) {
        bikingPage.m_pOptions = copies[1].get();
        sheet.AddPage(&bikingPage);
    }
    size_t used = 0;
    for (int sport = 2; sport < kSportTypes; ++sport) {
        if (!copies[sport])
            continue;
        DlgPageEntOptGeneral& page = sportPages[used++];
        page.m_pOptions = copies[sport].get();
        // Sports above kBuiltInSports are user sports, so their page gets the sport of
        // `m_userEntries[sport - kFirstUserSport]`.
        if (sport <= kBuiltInSports)
            page.m_bBuiltInSport = TRUE;
        else
            page.m_pUserSport = &m_userEntries[sport - kFirstUserSport].GetSport();
        sheet.AddPage(&page);
    }
    XCommandRun run;
    RunCommand(ID_OPTIONS_ENTRY, run, [&] {
        run.result = sheet.DoModal();
        if (run.result != IDOK)
            return;
        // The copies replace the stored options only after OK, and only for the sports that had a
        // record when the sheet was built.
        for (int sport = 1; sport < kSportTypes; ++sport)
            if (copies[sport])
                *m_entryOptions.GetByID((WORD)sport) = *copies[sport];
        run.bModified = TRUE;
    });
}

// Each of the four flags becomes TRUE when at least one record of its list is stored in the unit
// the settings hold now. For example, with a metric distance unit, a goal with `flagMetric` 0
// gives SameUnit(0, 1), which is false.
void CKiroDoc::FindRecordsInCurrentUnits(BOOL exists[4]) const
{
    const int distance = m_setup.GetUnit(VSetup::UnitDistance);
    const int height = m_setup.GetUnit(VSetup::UnitHeight);
    const int weight = m_setup.GetUnit(VSetup::UnitWeight);
    const int width = m_setup.GetUnit(VSetup::UnitWidth);
    // The search stops at the first record that matches, and an empty list gives FALSE.
    auto any = [](const VBaseList& list, auto test) {
        for (POSITION pos = list.GetHeadPosition(); pos;)
            if (test(VBaseList::RecordAt(list.GetNext(pos))))
                return TRUE;
        return FALSE;
    };
    exists[DlgMeasuring::ConvertGoals] = any(m_goals, [&](const VBase* record) {
        return SameUnit(static_cast<const VGoal*>(record)->TestFlag(VGoal::flagMetric), distance);
    });
    exists[DlgMeasuring::ConvertTrails] = any(m_trails, [&](const VBase* record) {
        auto* trail = static_cast<const VTrail*>(record);
        // A trail counts if either its length or its altitude is in the current unit.
        return SameUnit(trail->IsMetricLength(), distance) || SameUnit(trail->IsAltitudeMetric(), height);
    });
    exists[DlgMeasuring::ConvertFitness] = any(m_fitness, [&](const VBase* record) {
        auto* fitness = static_cast<const VFitness*>(record);
        return SameUnit(fitness->GetUnitFlag(VSetup::UnitWeight), weight) ||
               SameUnit(fitness->GetUnitFlag(VSetup::UnitWidth), width);
    });
    exists[DlgMeasuring::ConvertWeightTypes] = any(m_trainings, [&](const VBase* record) {
        // The training list holds other kinds of records as well, and the cast lets only weight
        // trainings take part.
        auto* type = dynamic_cast<const VWeightTraining*>(record);
        return type && SameUnit(type->IsMetric(), weight);
    });
}

void CKiroDoc::OnOptionsMeasuring()
{
    DlgMeasuring dialog;
    XCommandRun run;
    RunCommand(ID_OPTIONS_MEASURING, run, [&] {
        // The flags are filled before `DoModal`, because the dialog reads them while it is shown.
        FindRecordsInCurrentUnits(dialog.m_bDataExists);
        dialog.m_pSetup = &m_setup;
        // The dialog writes the units into the settings on OK only.
        run.result = dialog.DoModal();
        if (run.result != IDOK)
            return;
        m_setup.Touch();
        // These values are read after `DoModal`, so they are the new units. Each list is converted
        // only when its box was ticked.
        const BYTE distance = (BYTE)m_setup.GetUnit(VSetup::UnitDistance);
        const BYTE weight = (BYTE)m_setup.GetUnit(VSetup::UnitWeight);
        if (dialog.m_bConvert[DlgMeasuring::ConvertGoals])
            m_goals.ConvertUnits(distance);
        // Trails take both the distance unit and the height unit.
        if (dialog.m_bConvert[DlgMeasuring::ConvertTrails])
            m_trails.SetUnitsAll(distance, m_setup.GetUnit(VSetup::UnitHeight));
        if (dialog.m_bConvert[DlgMeasuring::ConvertFitness])
            m_fitness.ConvertUnits(weight, (BYTE)m_setup.GetUnit(VSetup::UnitWidth));
        if (dialog.m_bConvert[DlgMeasuring::ConvertWeightTypes])
            m_trainings.SetWeightUnits(weight);
        run.bModified = TRUE;
    });
}

void CKiroDoc::OnDatabaseInfo()
{
    DlgDocumentInfo dialog;
    XCommandRun run;
    RunCommand(ID_FILE_DATABASE_INFO, run, [&] {
        dialog.m_pRevision = &m_revision;
        dialog.m_wFileRevision = m_wRevision;
        dialog.m_strPath = GetPathName();
        // The database info may be missing. EditOptionalRecord then makes one that is kept only
        // after OK, and the result is stored in `run.result` as it is returned.
        run.bModified = EditOptionalRecord(m_pDocInfo, [&](VDocInfo* info) {
            dialog.m_pDocInfo = info;
            return run.result = dialog.DoModal();
        });
    });
}

void CKiroDoc::OnPersonalInfo()
{
    DlgPersonalInfo dialog;
    XCommandRun run;
    RunCommand(ID_FILE_PERSONAL_INFO, run, [&] {
        // The personal record follows the same rule: a record made here is dropped on Cancel, and
        // `bModified` is TRUE only after OK.
        run.bModified = EditOptionalRecord(m_pPersonal, [&](VPersonal* personal) {
            dialog.m_pPersonal = personal;
            return run.result = dialog.DoModal();
        });
    });
}
