/*
 * Shared behaviour of the diary record managers: a manage dialog for one record kind that marks
 * records in selection groups, runs the record selector and imports CSV files. The record kind and
 * the setup option for the calendar date come from the constructor. RunImport leaves the reading
 * of the chosen file to ImportFile, and ReportImport then refreshes the list and reports the
 * outcome.
 */
#include "manage/diary/CDiaryRecordManager.h"

#include "app/CKiroApp.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VSetup.h"
#include "log/VDiaryImport.h"
#include "log/VSelectList.h"
#include "select/DlgAddToSelectGroups.h"
#include "select/DlgSelectRecords.h"
#include "ui/DlgViewTextStrings.h"

namespace diary_manager_detail {

// Pairs of description and pattern, closed by the double bar that CFileDialog expects.
const char kImportFilter[] = "Excel CSV (*.csv)|*.csv|All files (*.*)|*.*||";
constexpr DWORD kImportPathLength = 512;
// The file dialog's window goes before the import starts.
constexpr DWORD kRepaintMs = 500;

} // namespace diary_manager_detail

CDiaryRecordManager::CDiaryRecordManager(UINT templateId, const ManageSetup& setup, int recordKind, int calendarOption,
                                         CWnd* parent)
    : CKiroManageDialog(templateId, setup, parent), m_nRecordKind(recordKind), m_nCalendarOption(calendarOption)
{
}

// FALSE when no setup is attached.
BOOL CDiaryRecordManager::TakesCalendarDate() const { return m_pSetup && m_pSetup->IsOption(m_nCalendarOption); }

void CDiaryRecordManager::MarkGroups(const VBase& record)
{
    if (m_pGroups)
        DlgAddToSelectGroups::MarkGroups(*m_pGroups, record.GetID(), m_nRecordKind);
}

void CDiaryRecordManager::EditorDone(BOOL groupsChanged)
{
    if (groupsChanged)
        SetModified();
}

void CDiaryRecordManager::ApplyGroupMarks(const VBase& record)
{
    if (m_pGroups)
        m_pGroups->UpdateMembership(record.GetID(), m_nRecordKind, TRUE);
}

void CDiaryRecordManager::RunSelector(DlgSelectRecords& selector)
{
    // Without groups, values or a managed list, the selector is not shown and SelectorDone is not
    // called.
    if (!m_pGroups || !m_pValues || !GetManagedList())
        return;
    BOOL groupsChanged = FALSE;
    const BOOL ok = selector.RunForManager(m_pGroups, m_pReports, m_pValues, m_pSetup, &groupsChanged);
    SelectorDone(ok, groupsChanged);
}

void CDiaryRecordManager::RunImport(LPCTSTR title)
{
    using namespace diary_manager_detail;
    CFileDialog dialog(TRUE, "csv", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kImportFilter, this);
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.nMaxFile = kImportPathLength;
    if (dialog.DoModal() != IDOK)
        return;
    CKiroApp::Wait(kRepaintMs, TRUE);
    ImportFile(dialog.GetPathName());
}

void CDiaryRecordManager::ReportImport(const VDelimitedImport& file, LPCTSTR title, int imported, LPCTSTR kindWord,
                                       int unknownBikes)
{
    // The list and buttons are refreshed before any message box, so the dialogs appear over the
    // updated list.
    if (imported > 0)
        SetModified();
    FillList();
    UpdateButtons();
    // A refusal is reported alone; neither the lines that were not imported nor the count follow
    // it.
    if (!file.GetRefusal().IsEmpty()) {
        KiroApp().MessageBoxCaptioned(file.GetRefusal(), MB_OK | MB_ICONWARNING);
        return;
    }
    if (file.GetMessages().GetSize() > 0) {
        DlgViewTextStrings viewer(this);
        viewer.m_strCaption = title;
        viewer.m_strLabel = "Not imported:";
        viewer.m_lines.Copy(file.GetMessages());
        viewer.DoModal();
    }
    // With nothing imported, only the lines that were not imported are shown, if there are any.
    if (imported == 0)
        return;
    KiroApp().MessageBoxCaptioned(KiroApp().LogResource(LOG_INFORMATION, IDS_ENTRIES_IMPORTED, imported, kindWord),
                                  MB_OK | MB_ICONINFORMATION);
    if (unknownBikes > 0)
        KiroApp().MessageBoxCaptioned(
            KiroApp().LogResource(LOG_WARNING, IDS_WARNING_TEXT, "One or more records contain references to unknown bikes"),
            MB_OK | MB_ICONWARNING);
}
