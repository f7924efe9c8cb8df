/*
 * Fills the heart-rate monitor manager from the document and adds the default-monitor handling to
 * DlgMonitorList: the row pictures, the underlined label and the two default buttons with their
 * enabling. The record hooks keep the default consistent. The first inserted monitor becomes the
 * default, an edit cannot disable it, and deleting it clears the default and detaches any computer
 * that points at it. SetDocument must run before the dialog so the list pointers are set. Most
 * steps do nothing when their list is null.
 */
#include "manage/equipment/DlgCtrlHeartRateMonitor.h"

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "equipment/VComputer.h"
#include "equipment/VMaintenance.h"
#include "equipment/VMonitor.h"
#include "equipment/VTraining.h"
#include "log/HrmStringIds.h"
#include "manage/equipment/DlgEditUsage.h"
#include "manage/equipment/MonitorIds.h"
#include "ui/UiStringIds.h"

namespace ctrl_monitor_detail {

// The name, brand and creation date columns, ended by the row with a null title.
const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 150, "The heart rate monitors name"},
    {"Brand", LVCFMT_LEFT, 150, "The heart rate monitors brand name"},
    {"Created", LVCFMT_LEFT, 75, "The creation date for the heart rate monitor"},
    {nullptr, 0, -1, nullptr},
};

// The key under which the base keeps this manager's list settings in the value store; the
// maintenance entries manager uses 1013.
constexpr WORD kStoreKey = 1002;
// Pictures of the strip: the default monitor (its maintenance object kind), a monitor, a
// disabled one.
constexpr int kImageDefault = MaintKindMonitor;
constexpr int kImageMonitor = 9;
constexpr int kImageDisabled = 10;
constexpr COLORREF kNoDefaultColor = RGB(128, 128, 128);

// Built on the first call and shared by every instance; with editCopy set, edits work on a copy
// that TakeEdited writes back.
const ManageSetup& MonitorSetup()
{
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_MONITORS_LIST;
        s.columns = kColumns;
        s.storeKey = kStoreKey;
        s.imageBitmap = IDB_MAINTENANCE_KINDS;
        s.countFormat = "%d monitor%s";
        s.countNamesSelection = TRUE;
        s.editCopy = TRUE;
        s.touchEdited = FALSE;
        s.maintObjectKind = MaintKindMonitor;
        return s;
    }();
    return setup;
}

} // namespace ctrl_monitor_detail

BEGIN_MESSAGE_MAP(DlgCtrlHeartRateMonitor, DlgMonitorList)
    ON_BN_CLICKED(IDC_MONITORS_USAGE, OnEditUsage)
    ON_BN_CLICKED(IDC_MONITORS_USE_DEFAULT, OnUseDefault)
    ON_BN_CLICKED(IDC_MONITORS_CLEAR_DEFAULT, OnClearDefault)
END_MESSAGE_MAP()

DlgCtrlHeartRateMonitor::DlgCtrlHeartRateMonitor(CWnd* parent)
    : DlgMonitorList(IDD_HEART_RATE_MONITORS, ctrl_monitor_detail::MonitorSetup(), parent)
{
}

void DlgCtrlHeartRateMonitor::SetDocument(CKiroDoc* doc)
{
    m_pBikes = &doc->GetBikeList();
    m_pTrails = &doc->GetTrailList();
    // Slot 0 stays null; sports 1 to 14 each get their entry list.
    for (int sport = 1; sport < kSportSlots; ++sport)
        m_pEntryLists[sport] = doc->GetEntryList(sport);
    m_pMonitors = &doc->GetMonitorList();
    m_pComputers = &doc->GetComputerList();
    m_pTrainings = &doc->GetTrainingList();
    m_pMaintTypes = &doc->GetMaintTypeList();
    m_pValues = &doc->GetValueList();
    m_pSetup = &doc->GetSetup();
    // Stored here and passed on, with m_pDocument, to the usage editor in OnEditUsage.
    m_pfnSelectEntries = &CKiroDoc::SelectEntries;
    m_pDocument = doc;
}

void DlgCtrlHeartRateMonitor::DoDataExchange(CDataExchange* pDX)
{
    DlgMonitorList::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MONITORS_DEFAULT, m_defaultLabel);
}

BOOL DlgCtrlHeartRateMonitor::OnInitDialog()
{
    // The base runs first so DoDataExchange has attached m_defaultLabel before its font and text
    // are set.
    DlgMonitorList::OnInitDialog();
    m_defaultLabel.SetFontUnderline(TRUE);
    UpdateDefaultLabel();
    return TRUE;
}

int DlgCtrlHeartRateMonitor::RowImage(const VBase& record) const
{
    // The default monitor's picture takes precedence over the enabled test.
    if (m_pMonitors && record.GetID() == m_pMonitors->GetDefaultMonitor())
        return ctrl_monitor_detail::kImageDefault;
    return IsRecordEnabled(record) ? ctrl_monitor_detail::kImageMonitor : ctrl_monitor_detail::kImageDisabled;
}

void DlgCtrlHeartRateMonitor::UpdateDefaultLabel()
{
    // A default id of 0 means none. The label shows the name only when the id is set and names a
    // monitor in the list; otherwise it shows a grey placeholder.
    const VMonitor* monitor = m_pMonitors ? m_pMonitors->GetByID(m_pMonitors->GetDefaultMonitor()) : nullptr;
    if (monitor && m_pMonitors->GetDefaultMonitor())
        m_defaultLabel.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT)).SetText(monitor->GetName());
    else
        m_defaultLabel.SetTextColor(ctrl_monitor_detail::kNoDefaultColor).SetText("(none defined)");
}

void DlgCtrlHeartRateMonitor::UpdateButtons()
{
    DlgMonitorList::UpdateButtons();
    const VBase* selected = GetSelected();
    const WORD defaultId = m_pMonitors ? m_pMonitors->GetDefaultMonitor() : 0;
    GetDlgItem(IDC_MONITORS_USAGE)->EnableWindow(selected != nullptr);
    // Making the selection the default is offered only for an enabled monitor that is not already
    // the default; clearing is offered only while a default exists.
    GetDlgItem(IDC_MONITORS_USE_DEFAULT)
        ->EnableWindow(selected && selected->GetID() != defaultId && IsRecordEnabled(*selected));
    GetDlgItem(IDC_MONITORS_CLEAR_DEFAULT)->EnableWindow(defaultId != 0);
}

// ---- the base's record steps

void DlgCtrlHeartRateMonitor::TakeEdited(VBase& record, const VBase& copy)
{
    // Writes the working copy's values back into the listed monitor once the editor is accepted.
    static_cast<VMonitor&>(record).CopyValues(static_cast<const VMonitor&>(copy));
}

// The database's first monitor becomes its default; the training types then need zone values
// to compare the monitor's recordings with.
void DlgCtrlHeartRateMonitor::OnInserted(VBase& record)
{
    // A count of 1 means the list held no monitor before this insert.
    if (!m_pMonitors || m_pMonitors->GetCount() != 1)
        return;
    m_pMonitors->SetDefaultMonitor(record.GetID());
    UpdateDefaultLabel();
    BOOL lacking = FALSE;
    // The loop stops at the first training type without zone values, so the notice appears at most
    // once.
    if (m_pTrainings)
        for (POSITION pos = m_pTrainings->GetHeadPosition(); pos && !lacking;)
            lacking = !static_cast<const VTraining*>(VBaseList::RecordAt(m_pTrainings->GetNext(pos)))->HasZoneValues();
    if (lacking)
        KiroApp().MessageBox1(IDS_TRAINING_TYPES_WITHOUT_ZONES, "", MB_OK | MB_ICONINFORMATION);
}

// The default monitor stays enabled.
void DlgCtrlHeartRateMonitor::OnEdited(VBase& record)
{
    auto& monitor = static_cast<VMonitor&>(record);
    // If an edit sets disabled on the default, the flag is undone with a warning; UpdateButtons
    // likewise never offers a disabled monitor as the default.
    if (m_pMonitors && monitor.GetID() == m_pMonitors->GetDefaultMonitor() && monitor.TestFlag(VMonitor::flagDisabled)) {
        monitor.SetFlag(VMonitor::flagDisabled, FALSE);
        KiroApp().MessageBox1(IDS_MONITOR_DEFAULT_DISABLED, "", MB_OK | MB_ICONWARNING);
    }
}

BOOL DlgCtrlHeartRateMonitor::ConfirmDelete(VBase& record)
{
    // With integrity enforced, a monitor that any computer refers to cannot be deleted; otherwise
    // the user confirms, and No is the default button.
    if (m_pSetup && m_pSetup->IsOption(VSetup::OptEnforceIntegrity) && m_pComputers &&
        m_pComputers->FindByMonitor(record.GetID())) {
        KiroApp().MessageBox2(IDS_DELETE_OBJECT_INTEGRITY, DeleteNoun(), RecordName(record), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    return KiroApp().MessageBox1(IDS_DELETE_SELECTED, DeleteNoun(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void DlgCtrlHeartRateMonitor::DeleteRecord(VBase& record)
{
    const WORD id = record.GetID();
    // References are removed first: the default is cleared and every computer pointing at the
    // monitor is set to 0 before the base removes the record. The loop ends once FindByMonitor
    // finds none left.
    if (m_pMonitors && m_pMonitors->GetDefaultMonitor() == id)
        m_pMonitors->SetDefaultMonitor(0);
    if (m_pComputers)
        while (VComputer* computer = m_pComputers->FindByMonitor(id))
            computer->SetMonitorID(0);
    DlgMonitorList::DeleteRecord(record);
    UpdateDefaultLabel();
}

// ---- the manager's own buttons

void DlgCtrlHeartRateMonitor::OnEditUsage()
{
    auto* monitor = static_cast<VMonitor*>(GetSelected());
    if (!monitor)
        return;
    DlgEditUsage usage(this);
    usage.m_pSetup = m_pSetup;
    usage.m_strCaption = "Edit heart rate monitor usage";
    usage.m_pfnSelectEntries = m_pfnSelectEntries;
    usage.m_pDocument = m_pDocument;
    usage.SetMonitor(monitor, m_pEntryLists);
    usage.DoModal();
    // Stored changes mark the manager modified; a used selection also sets the entries-changed
    // flag that the opener reads.
    if (usage.IsStored())
        SetModified();
    if (usage.IsSelectionUsed())
        SetEntriesChanged();
}

void DlgCtrlHeartRateMonitor::UseAsDefault()
{
    const VBase* selected = GetSelected();
    if (!selected || !m_pMonitors)
        return;
    m_pMonitors->SetDefaultMonitor(selected->GetID());
    SetModified();
    // The list is refilled so the old and new default rows swap pictures.
    FillList();
    UpdateDefaultLabel();
    UpdateButtons();
}

void DlgCtrlHeartRateMonitor::ClearDefault()
{
    if (!m_pMonitors)
        return;
    m_pMonitors->SetDefaultMonitor(0);
    SetModified();
    FillList();
    UpdateButtons();
    UpdateDefaultLabel();
}
