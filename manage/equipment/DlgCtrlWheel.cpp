/*
 * Manages the document's wheels on the manage-dialog base, which drives the list and the create,
 * copy, edit and delete steps through the overrides here. RunEditor records the wheel's
 * circumference and enabled state before the editor runs, and OnEdited compares against them
 * afterwards. A changed circumference warns about monitor corrections and offers to rescale the
 * rides, and a wheel newly disabled with a tire may lose its tire. The wheel's own buttons edit
 * the rides it was used on, run the spoke calculator and edit a back wheel's gearing.
 */
#include "manage/equipment/DlgCtrlWheel.h"

#include <algorithm>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VEquipment.h"
#include "equipment/VMaintenance.h"
#include "equipment/VMonitor.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "manage/equipment/DlgEditUsage.h"
#include "manage/equipment/DlgEditWheel.h"
#include "manage/equipment/DlgGearingWheel.h"
#include "manage/equipment/DlgSpokeLengthCalculator.h"
#include "manage/equipment/EquipmentRows.h"
#include "manage/equipment/WheelIds.h"
#include "select/DlgUpdateEntries.h"

namespace ctrl_wheel_detail {

const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 190, "The name of the wheel"},
    {"Type", LVCFMT_LEFT, 40, "Type of wheel"},
    {"Attached to", LVCFMT_LEFT, 80, "The bike the wheel is attached to"},
    {"Attached tire", LVCFMT_LEFT, 100, "The tire attached to the wheel"},
    {"Created", LVCFMT_LEFT, 70, "The creation date for the wheel"},
    {"Status", LVCFMT_LEFT, 55, "Enable status"},
    {"Count", LVCFMT_LEFT, 40, "Reference count"},
    {nullptr, 0, -1, nullptr},
};

constexpr WORD kStoreKey = 1003;
// The index of the "Status" column in kColumns, counting from 0.
constexpr int kStatusColumn = 5;
// The help topic of the entry update's help button.
constexpr UINT kHelpCircumferenceUpdate = 274;
// A relative change of the circumference above this asks for the rides.
constexpr float kCircumferenceTolerance = 0.0001f;

const char kCircumferenceQuestion[] = "The wheel circumference has been changed.\nDo you want to update old training "
                                      "entries\nwith a new correction value?";

// Built once on first use and shared by every dialog of this kind; the constructor hands it to the
// base.
const ManageSetup& WheelSetup()
{
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_WHEELS_LIST;
        s.columns = kColumns;
        s.storeKey = kStoreKey;
        s.imageBitmap = IDB_WHEEL_CLASSES;
        s.countFormat = "%d wheel%s";
        s.countNamesSelection = TRUE;
        s.viewAllId = IDC_WHEELS_VIEW_ALL;
        s.statusColumn = kStatusColumn;
        s.attachable = TRUE;
        s.maintObjectKind = MaintKindWheel;
        s.equipmentKind = VEquipmentType::kindWheel;
        return s;
    }();
    return setup;
}

// Any position other than front shows as "Back".
const char* TypeText(const VWheel& wheel) { return wheel.GetPosition() == VWheel::positionFront ? "Front" : "Back"; }

} // namespace ctrl_wheel_detail


BEGIN_MESSAGE_MAP(DlgCtrlWheel, CKiroManageDialog)
    ON_BN_CLICKED(IDC_WHEELS_USAGE, OnEditUsage)
    ON_BN_CLICKED(IDC_WHEELS_SPOKES, OnSpokes)
    ON_BN_CLICKED(IDC_WHEELS_GEARING, OnGearing)
END_MESSAGE_MAP()

DlgCtrlWheel::DlgCtrlWheel(CWnd* parent) : CKiroManageDialog(IDD_WHEELS, ctrl_wheel_detail::WheelSetup(), parent) {}

void DlgCtrlWheel::SetDocument(CKiroDoc* doc)
{
    // Every pointer refers into doc, so doc must stay alive for the whole run.
    m_pBikes = &doc->GetBikeList();
    m_pComputers = &doc->GetComputerList();
    m_pTrails = &doc->GetTrailList();
    m_pBikingEntries = &doc->GetBikingEntryList();
    m_pTires = &doc->GetTireList();
    m_pWheels = &doc->GetWheelList();
    m_pMonitors = &doc->GetMonitorList();
    m_pMaintTypes = &doc->GetMaintTypeList();
    m_pEquipment = &doc->GetEquipmentList();
    m_pEquipmentTypes = &doc->GetEquipmentTypeList();
    m_pValues = &doc->GetValueList();
    m_pSetup = &doc->GetSetup();
    m_pfnSelectEntries = &CKiroDoc::SelectEntries;
    // Of the buttons here, only the gearing step uses this hook.
    m_pfnAutomaticEvents = &CKiroDoc::OnAutomaticEvents;
    m_pDocument = doc;
}

BOOL DlgCtrlWheel::OnInitDialog()
{
    CKiroManageDialog::OnInitDialog();
    return TRUE;
}

VBaseList* DlgCtrlWheel::GetManagedList() const { return m_pWheels; }

VWheel* DlgCtrlWheel::SelectedWheel() const { return static_cast<VWheel*>(GetSelected()); }

VBike* DlgCtrlWheel::BikeOf(const VWheel& wheel) const
{
    return m_pBikes ? m_pBikes->FindByPart(VBikeList::partWheel, wheel.GetID()) : nullptr;
}

CString DlgCtrlWheel::TireName(const VWheel& wheel) const
{
    // No tire id, or no tire list, gives an empty name.
    if (wheel.GetTireID() == 0 || !m_pTires)
        return CString();
    return m_pTires->GetByID(wheel.GetTireID())->GetName();
}

// ---- rows

VBase* DlgCtrlWheel::NewRecord(const VBase* source)
{
    // A copy starts from the source wheel's values; otherwise an empty wheel is made.
    return source ? new VWheel(static_cast<const VWheel&>(*source)) : new VWheel();
}

int DlgCtrlWheel::RowImage(const VBase& record) const { return static_cast<const VWheel&>(record).GetClass(); }

CString DlgCtrlWheel::RowText(const VBase& record, int column) const
{
    const auto& wheel = static_cast<const VWheel&>(record);
    CString text;
    switch (column) {
    case colName: return wheel.GetName();
    case colType: return ctrl_wheel_detail::TypeText(wheel);
    case colBike: {
        const VBike* bike = BikeOf(wheel);
        return bike ? bike->GetName() : CString();
    }
    case colTire: return TireName(wheel);
    case colCreated: return wheel.GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
    case colStatus: return wheel.IsActive() ? "Enabled" : "Disabled";
    case colCount: text.Format("%d", (int)wheel.GetUsage().GetCount()); return text;
    default: return text;
    }
}

// Returns -1 when only the first row has a bike (or a tire), 1 when only the second has one, and 0
// when both or neither do or for any other column.
int DlgCtrlWheel::CompareFixedOrder(const VBase& first, const VBase& second, int column) const
{
    const auto& a = static_cast<const VWheel&>(first);
    const auto& b = static_cast<const VWheel&>(second);
    BOOL hasA = FALSE;
    BOOL hasB = FALSE;
    if (column == colBike) {
        hasA = BikeOf(a) != nullptr;
        hasB = BikeOf(b) != nullptr;
    } else if (column == colTire) {
        hasA = a.GetTireID() != 0;
        hasB = b.GetTireID() != 0;
    } else {
        return 0;
    }
    return hasA == hasB ? 0 : (hasA ? -1 : 1);
}

int DlgCtrlWheel::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const auto& a = static_cast<const VWheel&>(first);
    const auto& b = static_cast<const VWheel&>(second);
    switch (column) {
    case colName: return equipment_rows::CompareNames(a.GetName(), b.GetName());
    case colType: return equipment_rows::CompareNames(ctrl_wheel_detail::TypeText(a), ctrl_wheel_detail::TypeText(b));
    case colBike: {
        const VBike* bikeA = BikeOf(a);
        const VBike* bikeB = BikeOf(b);
        // Two rows without a bike compare equal; the mixed case is the one CompareFixedOrder
        // decides.
        return bikeA && bikeB ? equipment_rows::CompareNames(bikeA->GetName(), bikeB->GetName()) : 0;
    }
    case colTire: return equipment_rows::CompareNames(TireName(a), TireName(b));
    case colCreated: return ListOrder(a.GetCreated(), b.GetCreated(), 1);
    case colStatus: return ListOrder(a.IsActive(), b.IsActive(), 1);
    case colCount: return ListOrder(a.GetUsage().GetCount(), b.GetUsage().GetCount(), 1);
    default: return 0;
    }
}

// ---- the base's record steps

BOOL DlgCtrlWheel::RunEditor(VBase& record, BOOL)
{
    auto& wheel = static_cast<VWheel&>(record);
    // Kept in members for OnEdited, which needs the values from before the editor changed the
    // wheel.
    m_fOldCircumference = wheel.GetCircumference();
    m_bWasEnabled = wheel.IsActive();
    DlgEditWheel editor(this);
    editor.m_pWheels = m_pWheels;
    editor.LoadRecord(&wheel, BikeOf(wheel));
    if (editor.DoModal() != IDOK)
        return FALSE;
    // StoreRecord is called only after OK, so a cancel leaves the wheel as it was.
    editor.StoreRecord();
    return TRUE;
}

void DlgCtrlWheel::OnEdited(VBase& record)
{
    auto& wheel = static_cast<VWheel&>(record);
    // A circumference within the tolerance of the old one triggers neither the monitor note nor
    // the ride update.
    if (DiffersByMore(m_fOldCircumference, wheel.GetCircumference(), ctrl_wheel_detail::kCircumferenceTolerance)) {
        NoteMonitorCorrection(wheel);
        UpdateEntriesForCircumference(wheel);
    }
    // Only a change from enabled to disabled with a mounted tire asks; Yes unmounts the tire by
    // clearing its id.
    if (m_bWasEnabled && !wheel.IsActive() && wheel.GetTireID() != 0) {
        CString question = KiroApp().LogResource(0, IDS_WHEEL_DISABLED_WITH_TIRE, TireName(wheel).GetString());
        if (KiroApp().MessageBoxCaptioned(question, MB_YESNO | MB_ICONQUESTION) == IDYES)
            wheel.SetTireID(0);
    }
}

void DlgCtrlWheel::SetRecordEnabled(VBase& record, BOOL enabled)
{
    // The wheel keeps a disabled flag, so enabling clears it and disabling sets it.
    static_cast<VWheel&>(record).SetFlag(VWheel::flagDisabled, !enabled);
}

CString DlgCtrlWheel::AttachedTo(const VBase& record) const
{
    const VBike* bike = BikeOf(static_cast<const VWheel&>(record));
    return bike ? bike->GetName() : CString();
}

UINT DlgCtrlWheel::DetachQuestion() const { return IDS_WHEEL_ATTACHED; }

void DlgCtrlWheel::Detach(VBase& record)
{
    // Removes the wheel from whichever bike holds it.
    if (m_pBikes)
        m_pBikes->DetachPart(VBikeList::partWheel, record.GetID());
}

void DlgCtrlWheel::UpdateButtons()
{
    CKiroManageDialog::UpdateButtons();
    const VWheel* wheel = SelectedWheel();
    GetDlgItem(IDC_WHEELS_SPOKES)->EnableWindow(wheel != nullptr);
    // Usage needs a chosen wheel and at least one biking entry; gearing needs a back wheel.
    GetDlgItem(IDC_WHEELS_USAGE)->EnableWindow(wheel && m_pBikingEntries && !m_pBikingEntries->IsEmpty());
    GetDlgItem(IDC_WHEELS_GEARING)->EnableWindow(wheel && wheel->GetPosition() == VWheel::positionBack);
}

// ---- the wheel's own buttons

void DlgCtrlWheel::OnEditUsage()
{
    VWheel* wheel = SelectedWheel();
    if (!wheel)
        return;
    const DlgEditUsage::XObjectRun run = DlgEditUsage::RunOnObject(this, *wheel, m_pSetup, m_pfnSelectEntries, m_pDocument,
                                                                   m_pBikingEntries, m_pBikes, m_pTrails);
    // The selection and the wheel are reported separately: a used selection marks the entries
    // changed even when nothing was stored.
    if (run.selectionUsed)
        SetEntriesChanged();
    if (run.stored) {
        SetModified();
        FillList();
        UpdateButtons();
    }
}

void DlgCtrlWheel::OnSpokes()
{
    VWheel* wheel = SelectedWheel();
    if (!wheel)
        return;
    DlgSpokeLengthCalculator calculator(this);
    calculator.m_pWheel = wheel;
    calculator.DoModal();
    // Only a change reported by the calculator touches the wheel and marks the dialog modified.
    if (calculator.IsChanged()) {
        wheel->Touch();
        SetModified();
    }
}

// Only a changed gearing is stored and logged: an OK that changed nothing leaves no maintenance
// entry behind.
void DlgCtrlWheel::OnGearing()
{
    VWheel* wheel = SelectedWheel();
    if (!wheel)
        return;
    DlgGearingWheel gearing(this);
    gearing.LoadRecord(wheel);
    if (gearing.DoModal() != IDOK)
        return;
    // The cog loop runs only when the counts already match, so i stays within both cog lists.
    BOOL changed = gearing.GetCogCount() != wheel->GetCogCount() || gearing.GetWheelSize() != wheel->GetGearingWheelSize();
    for (int i = 0; i < gearing.GetCogCount() && !changed; ++i)
        changed = gearing.GetCog(i) != wheel->GetCog(i);
    if (!changed)
        return;
    wheel->Touch();
    // The gearing event is raised after the wheel is touched and before StoreRecord.
    if (m_pfnAutomaticEvents)
        m_pfnAutomaticEvents(m_pDocument, CKiroDoc::eventGearingData, wheel, MaintKindWheel, nullptr);
    gearing.StoreRecord();
    SetModified();
}

// ---- after a circumference change

void DlgCtrlWheel::NoteMonitorCorrection(const VWheel& wheel)
{
    const VBike* bike = BikeOf(wheel);
    if (!bike || !m_pMonitors)
        return;
    // Front wheels check the front sensors, back wheels every sensor not on the front, and any
    // other position every sensor.
    int sensor = VMonitorList::sensorAny;
    if (wheel.GetPosition() == VWheel::positionFront)
        sensor = VMonitorList::sensorFront;
    else if (wheel.GetPosition() == VWheel::positionBack)
        sensor = VMonitorList::sensorNotFront;
    // Only an information message; nothing is changed here.
    if (m_pMonitors->CountWithCorrection(bike->GetID(), sensor, nullptr) > 0)
        KiroApp().MessageBoxCaptioned(KiroApp().LogResource(0, IDS_WHEEL_MONITOR_CORRECTION, wheel.GetName().GetString(),
                                                            bike->GetName().GetString()),
                                      MB_OK | MB_ICONINFORMATION);
}

void DlgCtrlWheel::UpdateEntriesForCircumference(VWheel& wheel)
{
    const VBike* bike = BikeOf(wheel);
    // Without a bike, its computer or the entry list, there is nothing to correct.
    const VComputer* computer = bike && m_pComputers ? m_pComputers->GetByID(bike->GetComputerID()) : nullptr;
    if (!computer || !m_pBikingEntries)
        return;
    const float size = computer->GetWheelSize(bike->GetID());
    const BOOL correctDistance = computer->TestFlag(VComputer::flagCorrectDistance);
    const BOOL correctOdometer = computer->TestFlag(VComputer::flagCorrectOdometer);
    // Also stops when the computer corrects neither distance nor odometer, or has no positive
    // wheel size for this bike.
    if (size <= 0 || (!correctDistance && !correctOdometer))
        return;
    // The ratio of the new circumference to the computer's setting; for example, 2100 over 2090
    // gives about 1.0048.
    const float factor = wheel.GetCircumference() / size;

    // The rides of both wheel and computer are marked while the user chooses; the user's own
    // selection comes back whatever is answered.
    CWordArray userSelection;
    m_pBikingEntries->GetSelectedIDs(userSelection, TRUE, 0);
    const auto usedByBoth = [&](const VEntry& entry) {
        return wheel.IsUsedBy(entry.GetID()) && computer->IsUsedBy(entry.GetID());
    };
    int marked = 0;
    // The marks go on top of whatever is already selected; the relevant-only choice below narrows
    // back to rides of both.
    for (POSITION pos = m_pBikingEntries->GetHeadPosition(); pos;) {
        VEntry* entry = VEntryList::EntryAt(m_pBikingEntries->GetNext(pos));
        if (usedByBoth(*entry)) {
            entry->SetSelected(TRUE);
            ++marked;
        }
    }
    // When no ride used both the wheel and the computer, the question is skipped.
    if (marked > 0) {
        const CString question = ctrl_wheel_detail::kCircumferenceQuestion;
        DlgUpdateEntries update(this);
        update.m_pstrText = &question;
        update.m_nHelpId = ctrl_wheel_detail::kHelpCircumferenceUpdate;
        update.m_pfnSelect = m_pfnSelectEntries;
        update.m_pDoc = m_pDocument;
        if (update.DoModal() == IDOK) {
            // Unless the user picked the selected-entries choice, only rides used by both the
            // wheel and the computer change; with it, every selected biking entry does.
            const BOOL relevantOnly = update.m_nChoice != IDC_UPDATE_SELECTED;
            int updated = 0;
            for (POSITION pos = m_pBikingEntries->GetHeadPosition(); pos;) {
                auto* entry = dynamic_cast<VEntryBiking*>(VEntryList::EntryAt(m_pBikingEntries->GetNext(pos)));
                if (!entry || !entry->IsSelected() || (relevantOnly && !usedByBoth(*entry)))
                    continue;
                // Each correction the computer asks for gets the same factor.
                if (correctDistance)
                    entry->SetCorrectionFactor(factor, VEntryBiking::correctDistance);
                if (correctOdometer)
                    entry->SetCorrectionFactor(factor, VEntryBiking::correctOdometer);
                entry->Touch();
                ++updated;
            }
            // The document is flagged modified only when at least one ride changed.
            if (updated > 0) {
                CKiroDoc::ShowUpdateCount(updated);
                if (m_pDocument)
                    m_pDocument->SetModifiedFlag(TRUE);
            }
        }
    }
    // The saved ids are selected again on every path that got past the early returns.
    m_pBikingEntries->SelectByIDs(userSelection);
}
