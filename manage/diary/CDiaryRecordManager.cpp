#include "manage/diary/CDiaryRecordManager.h"

#include "core/VSetup.h"
#include "log/VSelectList.h"
#include "select/DlgAddToSelectGroups.h"
#include "select/DlgSelectRecords.h"

CDiaryRecordManager::CDiaryRecordManager(UINT templateId, const ManageSetup& setup, int recordKind, int calendarOption,
                                         CWnd* parent)
    : CKiroManageDialog(templateId, setup, parent), m_nRecordKind(recordKind), m_nCalendarOption(calendarOption)
{
}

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
    if (!m_pGroups || !m_pValues || !GetManagedList())
        return;
    BOOL groupsChanged = FALSE;
    const BOOL ok = selector.RunForManager(m_pGroups, m_pReports, m_pValues, m_pSetup, &groupsChanged);
    SelectorDone(ok, groupsChanged);
}
