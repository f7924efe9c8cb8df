/*
 * Manages the document's cyclo-computers in a list dialog built on CKiroManageDialog. Each row
 * pairs a computer with one bike whose computer id matches it, or with no bike, and counts that
 * bike's biking entries the computer is used by. SetDocument wires the document's lists and
 * services. OnInitDialog restores the focused computer and bike from the value store, and
 * SaveState writes them back. The base calls the record hooks to create, copy, edit and delete;
 * TakeEdited reports circumference changes as an automatic event before taking the edit. The
 * Usage, Attach and Clear buttons change rides or attachments directly, mark the dialog modified
 * and refill the list.
 */
#include "manage/equipment/DlgCtrlCycloComputers.h"

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VMaintenance.h"
#include "equipment/VMonitor.h"
#include "equipment/VWheel.h"
#include "log/VEntry.h"
#include "manage/equipment/ComputerIds.h"
#include "manage/equipment/DlgEditCycloComputer.h"
#include "manage/equipment/DlgEditUsage.h"
#include "manage/equipment/EquipmentRows.h"
#include "select/DlgSelectOnObject.h"
#include "ui/UiStringIds.h"

namespace ctrl_computer_detail {

// The enumerators index kColumns in order, and the switches below rely on that. colCount is the
// reference-count column, not a count of columns.
enum Column : int { colName, colBike, colStatus, colCreated, colCount };

// Row order must follow the Column enum. The entry with a null name and a width of -1 closes the
// table.
const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 140, "The cyclo-computers name"},
    {"Attached to", LVCFMT_LEFT, 100, "The bike the cyclo-computer is attached to"},
    {"Status", LVCFMT_LEFT, 55, "Enable/disable status"},
    {"Created", LVCFMT_LEFT, 70, "The creation date for the cyclo-computer"},
    {"Ref. count", LVCFMT_LEFT, 70, "Reference count"},
    {nullptr, 0, -1, nullptr},
};

// Items 1 and 2 under this key belong to this class, so they must stay clear of the base's items
// 3, 10 and 11 set in ComputerSetup.
constexpr WORD kStoreKey = 1001;
// The computer and the bike of the focused row.
constexpr WORD kItemComputer = 1;
constexpr WORD kItemBike = 2;
// Every bike may be offered, whatever its attributes.
constexpr int kAnyAttribute = 99;

// The setup is built once in a function-local static, so the reference handed to each dialog's
// constructor outlives every dialog.
const ManageSetup& ComputerSetup()
{
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_COMPUTERS_LIST;
        s.columns = kColumns;
        s.storeKey = kStoreKey;
        // The focused row is a computer with its bike: the manager keeps both itself.
        s.items.selectedItem = 0;
        s.items.viewAllItem = 3;
        s.items.ascendingItem = 10;
        s.items.columnItem = 11;
        s.countFormat = "%d cyclo-computer%s";
        s.viewAllId = IDC_COMPUTERS_ACTIVE_ONLY;
        s.viewAllDefault = FALSE;
        // The view-all setting is tied to a box whose id names active-only, hence the inverted
        // flag; the default leaves view-all off.
        s.viewAllBoxInverted = TRUE;
        s.editCopy = TRUE;
        s.touchEdited = FALSE;
        s.maintObjectKind = MaintKindComputer;
        s.partRows = TRUE;
        return s;
    }();
    return setup;
}

// Formats a size with a field width of 5 and one decimal. For example, 26.0f gives " 26.0", and
// 2105.4f gives "2105.4", which is wider than the field and is not cut.
CString SizeText(float size)
{
    CString text;
    text.Format("%5.1f", size);
    return text;
}

} // namespace ctrl_computer_detail

BEGIN_MESSAGE_MAP(DlgCtrlCycloComputers, CKiroManageDialog)
    ON_BN_CLICKED(IDC_COMPUTERS_USAGE, OnEditUsage)
    ON_BN_CLICKED(IDC_COMPUTERS_ATTACH, OnAttach)
    ON_BN_CLICKED(IDC_COMPUTERS_CLEAR, OnClear)
END_MESSAGE_MAP()

DlgCtrlCycloComputers::DlgCtrlCycloComputers(CWnd* parent) : CKiroManageDialog(IDD_CYCLO_COMPUTERS, ctrl_computer_detail::ComputerSetup(), parent) {}

// Stores pointers into the document without checks, so doc must be non-null and must outlive the
// dialog. The automatic-events callback is set only here; without it, TakeEdited raises no event.
void DlgCtrlCycloComputers::SetDocument(CKiroDoc* doc)
{
    m_pBikes = &doc->GetBikeList();
    m_pTrails = &doc->GetTrailList();
    m_pWheels = &doc->GetWheelList();
    m_pBikingEntries = &doc->GetBikingEntryList();
    m_pComputers = &doc->GetComputerList();
    m_pMonitors = &doc->GetMonitorList();
    m_pMaintTypes = &doc->GetMaintTypeList();
    m_pValues = &doc->GetValueList();
    m_pSetup = &doc->GetSetup();
    m_pfnSelectEntries = &CKiroDoc::SelectEntries;
    m_pfnAutomaticEvents = &CKiroDoc::OnAutomaticEvents;
    m_pDocument = doc;
}

// The focused row is a computer and its bike, both from the store before the rows. Opening
// writes nothing: the store changes when "Close" saves the state.
BOOL DlgCtrlCycloComputers::OnInitDialog()
{
    // Skipped when the opener set no inputs. A stored id of 0, which is also the GetWord default,
    // means nothing was kept.
    if (m_pValues && m_pBikes && m_pComputers) {
        using namespace ctrl_computer_detail;
        const WORD computerId = m_pValues->GetWord(kStoreKey, kItemComputer, 0);
        const WORD bikeId = m_pValues->GetWord(kStoreKey, kItemBike, 0);
        // Id 0 skips the lookup; an id that no longer resolves gives null.
        VComputer* computer = computerId ? m_pComputers->GetByID(computerId) : nullptr;
        VBike* bike = bikeId ? m_pBikes->GetByID(bikeId) : nullptr;
        // A bike that is gone leaves the computer without a row to focus.
        if (computer && (bikeId == 0 || bike))
            SetSelected(computer, bike);
    }
    // The selection is set before the base's OnInitDialog runs. TRUE is returned whatever the base
    // returns.
    CKiroManageDialog::OnInitDialog();
    return TRUE;
}

void DlgCtrlCycloComputers::SaveState()
{
    // The base saves its own items first. The bike id is written only when a computer is selected,
    // so the stored pair never holds a bike without a computer.
    CKiroManageDialog::SaveState();
    if (m_pValues) {
        using namespace ctrl_computer_detail;
        const VBike* bike = SelectedBike();
        m_pValues->SetWord(kStoreKey, kItemComputer, GetSelected() ? GetSelected()->GetID() : 0);
        m_pValues->SetWord(kStoreKey, kItemBike, GetSelected() && bike ? bike->GetID() : 0);
    }
}

VBaseList* DlgCtrlCycloComputers::GetManagedList() const { return m_pComputers; }

// An unchecked cast; it relies on every managed record being a VComputer.
VComputer* DlgCtrlCycloComputers::SelectedComputer() const { return static_cast<VComputer*>(GetSelected()); }

// The part of the selected row is the bike that RowParts put there, or null for a bikeless row.
VBike* DlgCtrlCycloComputers::SelectedBike() const { return static_cast<VBike*>(GetSelectedPart()); }

BOOL DlgCtrlCycloComputers::IsRecordEnabled(const VBase& record) const
{
    // A computer counts as enabled exactly when its flagDisabled flag is clear.
    return !static_cast<const VComputer&>(record).TestFlag(VComputer::flagDisabled);
}

// ---- rows

void DlgCtrlCycloComputers::RowParts(VBase& record, std::vector<ManageRow>& rows) const
{
    // Builds one row per bike whose computer id equals this computer's id, scanning every biking
    // entry for each such bike. Example: bikes 3 and 5 carry computer 7, and bike 3 has four
    // entries, two of which the computer is used by. The rows are then (7, bike 3, 2) and (7, bike
    // 5, its own count).
    const auto& computer = static_cast<const VComputer&>(record);
    if (m_pBikes) {
        for (POSITION pos = m_pBikes->GetHeadPosition(); pos;) {
            auto* bike = static_cast<VBike*>(VBaseList::RecordAt(m_pBikes->GetNext(pos)));
            if (bike->GetComputerID() != computer.GetID())
                continue;
            int count = 0;
            if (m_pBikingEntries)
                for (POSITION at = m_pBikingEntries->GetHeadPosition(); at;) {
                    VEntry* entry = VEntryList::EntryAt(m_pBikingEntries->GetNext(at));
                    if (entry->GetObjectId(ObjectTypeBike) == bike->GetID() && computer.IsUsedBy(entry->GetID()))
                        ++count;
                }
            rows.push_back({&record, bike, count});
        }
    }
    // With no bike carrying the computer, or no bike list, one bikeless row with count 0 keeps the
    // computer visible.
    if (rows.empty())
        rows.push_back({&record, nullptr, 0});
}

CString DlgCtrlCycloComputers::RowText(const VBase& record, int column) const
{
    // Wraps the record in a row with only the record set, so the bike and count come from
    // ManageRow's defaults.
    return PartRowText(ManageRow{const_cast<VBase*>(&record)}, column);
}

CString DlgCtrlCycloComputers::PartRowText(const ManageRow& row, int column) const
{
    const auto& computer = static_cast<const VComputer&>(*row.record);
    CString text;
    switch (column) {
    case ctrl_computer_detail::colName: return computer.GetName();
    case ctrl_computer_detail::colBike: return row.part ? static_cast<const VBike*>(row.part)->GetName() : CString();
    case ctrl_computer_detail::colStatus: return IsRecordEnabled(computer) ? "Enabled" : "Disabled";
    case ctrl_computer_detail::colCreated: return computer.GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
    case ctrl_computer_detail::colCount: text.Format("%d", row.count); return text;
    default: return text;
    }
}

int DlgCtrlCycloComputers::CompareRows(const VBase& first, const VBase& second, int column) const
{
    // Compares plain records through the same switch, with rows that carry no bike and default
    // counts.
    return ComparePartRows(ManageRow{const_cast<VBase*>(&first)}, ManageRow{const_cast<VBase*>(&second)}, column);
}

int DlgCtrlCycloComputers::ComparePartRows(const ManageRow& first, const ManageRow& second, int column) const
{
    const auto& a = static_cast<const VComputer&>(*first.record);
    const auto& b = static_cast<const VComputer&>(*second.record);
    switch (column) {
    case ctrl_computer_detail::colName: return equipment_rows::CompareNames(a.GetName(), b.GetName());
    case ctrl_computer_detail::colBike:
        // A row without bike stays where it falls.
        if (!first.part || !second.part)
            return 0;
        return equipment_rows::CompareNames(static_cast<const VBike*>(first.part)->GetName(),
                                            static_cast<const VBike*>(second.part)->GetName());
    case ctrl_computer_detail::colStatus: return ListOrder(IsRecordEnabled(a), IsRecordEnabled(b), 1);
    case ctrl_computer_detail::colCreated: return ListOrder(a.GetCreated(), b.GetCreated(), 1);
    case ctrl_computer_detail::colCount: return ListOrder(first.count, second.count, 1);
    default: return 0;
    }
}

CString DlgCtrlCycloComputers::CountText() const
{
    // Counts the rows shown, not computers: a computer on two bikes gives two rows. Example: three
    // rows, with "Edge" selected on bike "Road", gives `3 cyclo-computers, "Edge @Road" selected`.
    const int rows = GetShownCount();
    CString text;
    text.Format("%d cyclo-computer%s", rows, rows == 1 ? "" : "s");
    if (const VComputer* computer = SelectedComputer()) {
        text += ", \"" + computer->GetName();
        if (const VBike* bike = SelectedBike())
            text += " @" + bike->GetName();
        text += "\" selected";
    }
    return text;
}

void DlgCtrlCycloComputers::UpdateButtons()
{
    CKiroManageDialog::UpdateButtons();
    const VComputer* computer = SelectedComputer();
    // Usage needs a computer and at least one biking entry. Attach needs an enabled computer.
    // Clear needs a selected row that has a bike.
    GetDlgItem(IDC_COMPUTERS_USAGE)->EnableWindow(computer && m_pBikingEntries && !m_pBikingEntries->IsEmpty());
    GetDlgItem(IDC_COMPUTERS_ATTACH)->EnableWindow(computer && IsRecordEnabled(*computer));
    GetDlgItem(IDC_COMPUTERS_CLEAR)->EnableWindow(computer && SelectedBike());
}

// ---- the base's record steps

VBase* DlgCtrlCycloComputers::NewRecord(const VBase* source)
{
    // With a source, this is the copy-constructed duplicate used for "copy"; otherwise it is a
    // fresh computer.
    return source ? new VComputer(static_cast<const VComputer&>(*source)) : new VComputer();
}

VBase* DlgCtrlCycloComputers::NewWorkingCopy(const VBase& record)
{
    const auto& computer = static_cast<const VComputer&>(record);
    // The working copy takes both the copy constructor's state and CopyValues, the same call
    // TakeEdited later uses to bring the edit back.
    auto* copy = new VComputer(computer);
    copy->CopyValues(computer);
    return copy;
}

BOOL DlgCtrlCycloComputers::RunEditor(VBase& record, BOOL)
{
    // The editor gets the computer, bike and monitor lists and edits the record in place.
    // StoreRecord runs only after OK, so a cancel leaves the record untouched.
    DlgEditCycloComputer editor(this);
    editor.m_pComputers = m_pComputers;
    editor.m_pBikes = m_pBikes;
    editor.m_pMonitors = m_pMonitors;
    editor.m_pSetup = m_pSetup;
    editor.LoadRecord(&static_cast<VComputer&>(record));
    const BOOL ok = editor.DoModal() == IDOK;
    if (ok)
        editor.StoreRecord();
    // Taken after every run, cancel included, so TakeEdited always sees the flag from the latest
    // editor run.
    m_bSizesChanged = editor.AreSizesChanged();
    // A monitor made in the chooser is in the database however the editor ended.
    if (editor.IsOtherDataChanged())
        SetModified();
    return ok;
}

// Wheel size 0 is the computer's default size; the other sizes are keyed by bike id. A bike is
// skipped when neither side has its own size, even if the default changed. Example: the default
// goes from 2100 to 2105, and bike Road goes from 2096 to 2099. The result is "Default size
// changed from 2100.0 to 2105.0", then CRLF, then "Size for bike Road changed from 2096.0 to
// 2099.0".
CString DlgCtrlCycloComputers::SizeChangeText(const VComputer& before, const VComputer& after, const VBikeList* bikes)
{
    CString text;
    if (before.GetWheelSize(0) != after.GetWheelSize(0))
        text = "Default size changed from " + ctrl_computer_detail::SizeText(before.GetWheelSize(0)) + " to " + ctrl_computer_detail::SizeText(after.GetWheelSize(0));
    if (!bikes)
        return text;
    for (POSITION pos = bikes->GetHeadPosition(); pos;) {
        const VBase* bike = VBaseList::RecordAt(bikes->GetNext(pos));
        const WORD id = bike->GetID();
        if (!before.HasWheelSize(id) && !after.HasWheelSize(id))
            continue;
        const float old = before.GetWheelSize(id);
        const float now = after.GetWheelSize(id);
        if (old == now)
            continue;
        // The separator goes only between lines, so there is never a leading or trailing CRLF.
        if (!text.IsEmpty())
            text += "\r\n";
        text += "Size for bike " + static_cast<const VBike*>(bike)->GetName() + " changed from " + ctrl_computer_detail::SizeText(old) + " to " +
                ctrl_computer_detail::SizeText(now);
    }
    return text;
}

void DlgCtrlCycloComputers::TakeEdited(VBase& record, const VBase& copy)
{
    auto& computer = static_cast<VComputer&>(record);
    const auto& edited = static_cast<const VComputer&>(copy);
    // The event is raised before CopyValues, while the computer still holds the old sizes that
    // SizeChangeText compares against the edited ones.
    if (m_bSizesChanged && m_pfnAutomaticEvents)
        m_pfnAutomaticEvents(m_pDocument, CKiroDoc::eventComputerData, &computer, MaintKindComputer,
                             SizeChangeText(computer, edited, m_pBikes));
    computer.CopyValues(edited);
}

BOOL DlgCtrlCycloComputers::ConfirmDelete(VBase& record)
{
    // When integrity is enforced and a bike still carries this computer, deletion is refused with
    // an error and no question is asked.
    if (m_pSetup && m_pSetup->IsOption(VSetup::OptEnforceIntegrity) && m_pBikes &&
        m_pBikes->FindByPart(VBikeList::partComputer, record.GetID())) {
        KiroApp().MessageBox2(IDS_DELETE_OBJECT_INTEGRITY, DeleteNoun(), RecordName(record), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    // Otherwise a yes/no question with No as the default; only Yes deletes.
    return KiroApp().MessageBox1(IDS_DELETE_SELECTED, DeleteNoun(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void DlgCtrlCycloComputers::DeleteRecord(VBase& record)
{
    // Every bike holding this computer is detached before the base deletes the record, so no bike
    // keeps the removed id.
    if (m_pBikes)
        m_pBikes->DetachPart(VBikeList::partComputer, record.GetID());
    CKiroManageDialog::DeleteRecord(record);
}

// ---- the manager's own buttons

void DlgCtrlCycloComputers::OnEditUsage()
{
    VComputer* computer = SelectedComputer();
    if (!computer)
        return;
    // The usage editor works on the computer's rides. A used entry selection is reported even when
    // nothing was stored.
    const DlgEditUsage::XObjectRun run = DlgEditUsage::RunOnObject(this, *computer, m_pSetup, m_pfnSelectEntries, m_pDocument,
                                                                   m_pBikingEntries, m_pBikes, m_pTrails);
    if (run.selectionUsed)
        SetEntriesChanged();
    // A store changes the ride counts shown in the rows, so the list is rebuilt.
    if (run.stored) {
        SetModified();
        FillList();
        UpdateButtons();
    }
}

void DlgCtrlCycloComputers::TellSizes(const VComputer& computer, const VBike& bike) const
{
    CString text;
    text.Format("Cyclo-computer %s circumference is %s\n", computer.GetName().GetString(),
                FormatNumber(computer.GetWheelSize(bike.GetID()), -1, FALSE).GetString());
    // The sensor's wheel is the front wheel when the bike has a front sensor, otherwise the back
    // wheel. A wheel id of 0, or one that no longer resolves, gives the "No wheel attached" line.
    const WORD wheelId = bike.HasFrontSensor() ? bike.GetFrontWheelID() : bike.GetBackWheelID();
    const VWheel* wheel = m_pWheels && wheelId ? m_pWheels->GetByID(wheelId) : nullptr;
    CString line;
    if (wheel)
        line.Format("Wheel %s circumference is %s", wheel->GetName().GetString(),
                    FormatNumber(wheel->GetCircumference(), -1, FALSE).GetString());
    else
        line.Format("No wheel attached to bike %s", bike.GetName().GetString());
    KiroApp().MessageBoxCaptioned(text + line, MB_OK | MB_ICONINFORMATION);
}

// The chooser offers the bikes in use; their marks are the user's again afterwards.
void DlgCtrlCycloComputers::AttachToBikes()
{
    // The user's bike marks are saved first, then every bike with a status other than 1 is marked,
    // so the chooser (selected-only) offers just those bikes.
    VComputer* computer = SelectedComputer();
    if (!computer || !m_pBikes)
        return;
    CWordArray marks;
    m_pBikes->GetSelectedIDs(marks, FALSE, 0);
    for (POSITION pos = m_pBikes->GetHeadPosition(); pos;) {
        auto* bike = static_cast<VBike*>(VBaseList::RecordAt(m_pBikes->GetNext(pos)));
        bike->SetSelected(bike->GetStatus() != 1);
    }
    DlgSelectOnObject chooser(this);
    chooser.m_pList = m_pBikes;
    chooser.m_strName = m_pBikes->GetListName();
    chooser.m_nAttribute = ctrl_computer_detail::kAnyAttribute;
    chooser.m_bSelectedOnly = TRUE;
    chooser.m_bAppendName = FALSE;
    chooser.m_pSetup = m_pSetup;
    chooser.m_pValueList = m_pValues;
    if (chooser.DoModal() == IDOK && chooser.m_nCount > 0) {
        for (int i = 0; i < chooser.m_nCount; ++i) {
            VBike* bike = m_pBikes->GetByID(chooser.m_pIds[i]);
            if (!bike)
                continue;
            // Taking a bike from another computer needs a Yes. A bike already on this computer is
            // reassigned without a question, and its sizes are shown again.
            if (bike->GetComputerID() != 0 && bike->GetComputerID() != computer->GetID() &&
                KiroApp().MessageBox1(IDS_COMPUTER_BIKE_TAKEN, bike->GetName(), MB_YESNO | MB_ICONQUESTION) != IDYES)
                continue;
            bike->SetComputerID(computer->GetID());
            // Each attachment moves the selection, so the last chosen bike ends up focused, and
            // each one shows its own size box.
            SetSelected(computer, bike);
            SetModified();
            TellSizes(*computer, *bike);
        }
        FillList();
        UpdateButtons();
    }
    // Runs on cancel too, so the bike list always gets the user's marks back.
    m_pBikes->SelectByIDs(marks);
}

void DlgCtrlCycloComputers::ClearAttachment()
{
    VBike* bike = SelectedBike();
    if (!SelectedComputer() || !bike)
        return;
    // Clearing the bike's computer id is the whole detachment; the computer keeps its own sizes
    // for that bike.
    bike->SetComputerID(0);
    // Focus moves to the computer alone. After FillList, a bikeless row for it exists only if no
    // other bike still carries it.
    SetSelected(SelectedComputer(), nullptr);
    SetModified();
    FillList();
    UpdateButtons();
}
