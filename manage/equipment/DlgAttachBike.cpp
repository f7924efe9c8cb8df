/*
 * Lets the user mount wheels on the front or back of a bike and tires on wheels, through three
 * list boxes that follow each other. Choosing a bike selects the wheel mounted on the current side
 * and filters wheels and tires by the bike's wheel class. Choosing a wheel selects its tire. A
 * choice that differs from what is mounted stays pending until an update button writes it, or
 * until the choice moves on and a prompt offers to save it. The show-all flags, the side and the
 * last bike are read under one store key when the dialog opens and written on OK.
 */
#include "manage/equipment/DlgAttachBike.h"

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VValueList.h"
#include "equipment/VBike.h"
#include "equipment/VMonitor.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "manage/equipment/AttachBikeIds.h"
#include "manage/equipment/DlgCtrlTire.h"
#include "manage/equipment/DlgCtrlWheel.h"
#include "manage/equipment/EquipmentRows.h"

namespace attach_bike_detail {

// The items under this key carry the dialog's settings from OK to the next opening.
constexpr WORD kStoreKey = 1007;
enum StoreItem : WORD { itemAllBikes = 1, itemAllWheels = 2, itemAllTires = 3, itemFront = 4, itemBike = 10 };
// The help topic of the help button.
constexpr DWORD kHelpTopic = 3;

CString CountText(int count)
{
    CString text;
    text.Format("%d", count);
    return text;
}

} // namespace attach_bike_detail

BEGIN_MESSAGE_MAP(DlgAttachBike, CKiroDialog)
    ON_LBN_SELCHANGE(IDC_ATTACH_BIKES, OnBikeChosen)
    ON_LBN_SELCHANGE(IDC_ATTACH_WHEELS, OnWheelChosen)
    ON_LBN_SELCHANGE(IDC_ATTACH_TIRES, OnTireChosen)
    ON_BN_CLICKED(IDC_ATTACH_FRONT, OnFront)
    ON_BN_CLICKED(IDC_ATTACH_BACK, OnBack)
    ON_BN_CLICKED(IDC_ATTACH_ALL_BIKES, OnAllBikes)
    ON_BN_CLICKED(IDC_ATTACH_ALL_WHEELS, OnAllWheels)
    ON_BN_CLICKED(IDC_ATTACH_ALL_TIRES, OnAllTires)
    ON_BN_CLICKED(IDC_ATTACH_UPDATE_BIKE, OnUpdateBike)
    ON_BN_CLICKED(IDC_ATTACH_CLEAR_BIKE, OnClearBike)
    ON_BN_CLICKED(IDC_ATTACH_UPDATE_WHEEL, OnUpdateWheel)
    ON_BN_CLICKED(IDC_ATTACH_CLEAR_WHEEL, OnClearWheel)
    ON_BN_CLICKED(IDC_ATTACH_MANAGE_WHEELS, OnManageWheels)
    ON_BN_CLICKED(IDC_ATTACH_MANAGE_TIRES, OnManageTires)
END_MESSAGE_MAP()

DlgAttachBike::DlgAttachBike(CWnd* parent) : CKiroDialog(IDD_ATTACH_BIKE, parent) {}

// Only stores pointers; the lists remain the document's. The member-function pointers are handed
// on to the managers this dialog opens.
void DlgAttachBike::SetDocument(CKiroDoc* doc)
{
    m_pBikes = &doc->GetBikeList();
    m_pWheels = &doc->GetWheelList();
    m_pTires = &doc->GetTireList();
    m_pTireTypes = &doc->GetTireTypeList();
    m_pMonitors = &doc->GetMonitorList();
    m_pValues = &doc->GetValueList();
    m_pBikingEntries = &doc->GetBikingEntryList();
    m_pTrails = &doc->GetTrailList();
    m_pSetup = &doc->GetSetup();
    m_pComputers = &doc->GetComputerList();
    m_pMaintTypes = &doc->GetMaintTypeList();
    m_pEquipment = &doc->GetEquipmentList();
    m_pEquipmentTypes = &doc->GetEquipmentTypeList();
    m_pfnSelectEntries = &CKiroDoc::SelectEntries;
    m_pfnAutomaticEvents = &CKiroDoc::OnAutomaticEvents;
    m_pDocument = doc;
}

void DlgAttachBike::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ATTACH_BIKES, m_bikes);
    DDX_Control(pDX, IDC_ATTACH_WHEELS, m_wheels);
    DDX_Control(pDX, IDC_ATTACH_TIRES, m_tires);
    DDX_Control(pDX, IDC_ATTACH_BIKE_COUNT, m_bikeCount);
    DDX_Control(pDX, IDC_ATTACH_WHEEL_COUNT, m_wheelCount);
    DDX_Control(pDX, IDC_ATTACH_TIRE_COUNT, m_tireCount);
}

BOOL DlgAttachBike::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_help.Attach(this, IDD_ATTACH_BIKE);
    m_help.SetContext(attach_bike_detail::kHelpTopic);
    for (CLabel* label : {&m_bikeCount, &m_wheelCount, &m_tireCount})
        label->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    WORD bikeId = 0;
    // Without a value list the flags keep their member values. With one, a stored value overrides
    // them, and the side falls back to front when nothing is stored.
    if (m_pValues) {
        m_bAllBikes = m_pValues->GetBool(attach_bike_detail::kStoreKey, attach_bike_detail::itemAllBikes, m_bAllBikes);
        m_bAllWheels = m_pValues->GetBool(attach_bike_detail::kStoreKey, attach_bike_detail::itemAllWheels, m_bAllWheels);
        m_bAllTires = m_pValues->GetBool(attach_bike_detail::kStoreKey, attach_bike_detail::itemAllTires, m_bAllTires);
        m_bFront = m_pValues->GetBool(attach_bike_detail::kStoreKey, attach_bike_detail::itemFront, TRUE);
        bikeId = m_pValues->GetWord(attach_bike_detail::kStoreKey, attach_bike_detail::itemBike, 0);
    }
    // A stored id of 0 means no bike was remembered.
    VBike* bike = bikeId && m_pBikes ? m_pBikes->GetByID(bikeId) : nullptr;
    CheckRadioButton(IDC_ATTACH_FRONT, IDC_ATTACH_BACK, m_bFront ? IDC_ATTACH_FRONT : IDC_ATTACH_BACK);
    CheckDlgButton(IDC_ATTACH_ALL_BIKES, m_bAllBikes ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ATTACH_ALL_WHEELS, m_bAllWheels ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ATTACH_ALL_TIRES, m_bAllTires ? BST_CHECKED : BST_UNCHECKED);

    // The lists are filled before the remembered bike is chosen, so that SelectItem has rows to
    // mark. SetInfoKind clears the panel before the bike's type and description are written.
    FillBikes();
    FillWheels();
    FillTires();
    SetInfoKind(infoBike);
    if (bike) {
        SetDlgItemText(IDC_ATTACH_INFO_TYPE, VStringTbl::ItemText(IDS_TBL_BIKE_TYPES, bike->GetBikeType(), ""));
        SetDlgItemText(IDC_ATTACH_DESCRIPTION, bike->GetDescription());
        // SelectBike also picks the bike's wheel and that wheel's tire; the bike's own row is
        // marked after it.
        SelectBike(bike);
        SelectItem(m_bikes, bike);
    }
    // The wheel list needs a chosen bike, and the tire list needs a chosen wheel.
    m_wheels.EnableWindow(m_pBike != nullptr);
    m_tires.EnableWindow(m_pWheel != nullptr);
    UpdateButtons();
    return TRUE;
}

// ---- the three lists

void DlgAttachBike::SelectItem(CListBox& box, const void* record) { equipment_rows::SelectBoxData(box, record); }

void* DlgAttachBike::ChosenItem(const CListBox& box) { return equipment_rows::ChosenBoxData(box); }

void DlgAttachBike::FillBikes()
{
    // Inactive bikes show only with All bikes. The count covers the rows shown, and the chosen
    // bike's row is marked again after the refill.
    const int count = equipment_rows::FillNameBox(m_bikes, m_pBikes, [this](VBaseName& bike) {
        return m_bAllBikes || static_cast<VBike&>(bike).GetAttribute(VAttribute::kindActive);
    });
    SelectItem(m_bikes, m_pBike);
    m_bikeCount.SetWindowText(attach_bike_detail::CountText(count));
}

void DlgAttachBike::FillWheels()
{
    const int count = equipment_rows::FillNameBox(m_wheels, m_pWheels, [this](VBaseName& record) {
        const auto& wheel = static_cast<const VWheel&>(record);
        const BOOL front = wheel.GetPosition() == VWheel::positionFront;
        // Only wheels of the current side show, and inactive ones only with All wheels.
        if (front != m_bFront || (!m_bAllWheels && !wheel.IsActive()))
            return false;
        // Class 0 on either side matches everything. Example: with the filter at 2, wheels of
        // class 0 and 2 show and a class 3 wheel does not.
        return m_nClassFilter == 0 || wheel.GetClass() == 0 || wheel.GetClass() == m_nClassFilter;
    });
    SelectItem(m_wheels, m_pWheel);
    m_wheelCount.SetWindowText(attach_bike_detail::CountText(count));
}

void DlgAttachBike::FillTires()
{
    const int count = equipment_rows::FillNameBox(m_tires, m_pTires, [this](VBaseName& record) {
        const auto& tire = static_cast<const VTire&>(record);
        if (!m_bAllTires && !tire.IsEnabled())
            return false;
        // A tire's class is that of its type. Without a type list it counts as 0 and matches.
        const int tireClass = m_pTireTypes ? m_pTireTypes->GetByID(tire.GetTypeID())->GetClass() : 0;
        return m_nClassFilter == 0 || tireClass == 0 || tireClass == m_nClassFilter;
    });
    SelectItem(m_tires, m_pTire);
    m_tireCount.SetWindowText(attach_bike_detail::CountText(count));
}

// Resets the info panel for the kind; the callers write the type and description after it.
void DlgAttachBike::SetInfoKind(int kind)
{
    m_nInfoKind = kind;
    SetDlgItemText(IDC_ATTACH_INFO_GROUP, VStringTbl::ItemText(IDS_TBL_EQUIPMENT_INFO, kind, ""));
    SetDlgItemText(IDC_ATTACH_INFO_LABEL, "Type:");
    SetDlgItemText(IDC_ATTACH_INFO_TYPE, "");
    SetDlgItemText(IDC_ATTACH_DESCRIPTION, "");
}

WORD DlgAttachBike::SideWheelId(const VBike& bike) const
{
    return m_bFront ? bike.GetFrontWheelID() : bike.GetBackWheelID();
}

void DlgAttachBike::SetSideWheelId(VBike& bike, WORD id)
{
    if (m_bFront)
        bike.SetFrontWheelID(id);
    else
        bike.SetBackWheelID(id);
    bike.Touch();
}

// ---- choosing

void DlgAttachBike::SelectBike(VBike* bike)
{
    // Choosing the same bike again neither prompts nor refills.
    if (bike == m_pBike)
        return;
    if (m_pBike) {
        const WORD chosen = m_pWheel ? m_pWheel->GetID() : 0;
        // Leaving a bike whose chosen wheel is not the one mounted on this side asks whether to
        // save, with No as the default. Yes writes the chosen wheel's id, or 0 when none is
        // chosen, which takes the mounted wheel off.
        if (chosen != SideWheelId(*m_pBike) &&
            KiroApp().MessageBox1(IDS_BIKE_ATTACHMENT_CHANGED, m_pBike->GetName(),
                                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
            SetSideWheelId(*m_pBike, chosen);
            CheckMonitorCorrection();
            m_bModified = TRUE;
        }
    }
    // The pending choice is dropped whether it was saved or not.
    m_bBikePending = FALSE;
    m_pBike = bike;
    VWheel* wheel = nullptr;
    if (bike) {
        m_wheels.EnableWindow(TRUE);
        // A bike with another wheel class refills both lists under the new filter. The wheel is
        // cleared before FillWheels so no old row is marked again, and the tire list stays
        // disabled until a wheel is chosen.
        if (bike->GetWheelClass() != m_nClassFilter) {
            m_pWheel = nullptr;
            m_nClassFilter = bike->GetWheelClass();
            FillWheels();
            m_tires.EnableWindow(FALSE);
            m_tires.SetCurSel(-1);
            m_pTire = nullptr;
            FillTires();
        }
        const WORD id = SideWheelId(*bike);
        wheel = id && m_pWheels ? static_cast<VWheel*>(m_pWheels->FindByID(id)) : nullptr;
        SelectItem(m_wheels, wheel);
    } else {
        // With no bike the filter becomes 0, under which any class matches.
        m_nClassFilter = 0;
        m_wheels.EnableWindow(FALSE);
        m_wheels.SetCurSel(-1);
    }
    // The wheel is chosen last, so its tire prompt comes after the bike's and the tire list
    // follows the new wheel.
    SelectWheel(wheel);
}

void DlgAttachBike::SelectWheel(VWheel* wheel)
{
    if (wheel == m_pWheel)
        return;
    if (m_pWheel) {
        const WORD chosen = m_pTire ? m_pTire->GetID() : 0;
        if (chosen != m_pWheel->GetTireID() &&
            KiroApp().MessageBox1(IDS_WHEEL_ATTACHMENT_CHANGED, m_pWheel->GetName(),
                                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
            m_pWheel->SetTireID(chosen);
            m_bModified = TRUE;
        }
    }
    m_bWheelPending = FALSE;
    m_pWheel = wheel;
    if (wheel) {
        m_tires.EnableWindow(TRUE);
        const WORD id = wheel->GetTireID();
        // A wheel with no tire mounted leaves the tire unchosen.
        m_pTire = id && m_pTires ? static_cast<VTire*>(m_pTires->FindByID(id)) : nullptr;
        SelectItem(m_tires, m_pTire);
    } else {
        m_tires.EnableWindow(FALSE);
        m_tires.SetCurSel(-1);
        m_pTire = nullptr;
    }
}

void DlgAttachBike::OnBikeChosen()
{
    SetInfoKind(infoBike);
    auto* bike = static_cast<VBike*>(ChosenItem(m_bikes));
    if (bike) {
        SetDlgItemText(IDC_ATTACH_INFO_TYPE, VStringTbl::ItemText(IDS_TBL_BIKE_TYPES, bike->GetBikeType(), ""));
        SetDlgItemText(IDC_ATTACH_DESCRIPTION, bike->GetDescription());
    }
    SelectBike(bike);
    UpdateButtons();
}

void DlgAttachBike::OnWheelChosen()
{
    SetInfoKind(infoWheel);
    auto* wheel = static_cast<VWheel*>(ChosenItem(m_wheels));
    if (wheel) {
        SetDlgItemText(IDC_ATTACH_INFO_TYPE, "n/a");
        SetDlgItemText(IDC_ATTACH_DESCRIPTION, wheel->GetDescription());
    }
    // The bike becomes pending when the chosen wheel differs from the one mounted on this side,
    // and choosing no row while a wheel is mounted counts too. Example: wheel 7 chosen with 5
    // mounted is pending; no row with 0 mounted is not. Without a bike nothing is pending.
    const WORD mounted = m_pBike ? SideWheelId(*m_pBike) : 0;
    m_bBikePending = m_pBike && (wheel ? wheel->GetID() != mounted : mounted != 0);
    SelectWheel(wheel);
    UpdateButtons();
}

void DlgAttachBike::OnTireChosen()
{
    SetInfoKind(infoTire);
    auto* tire = static_cast<VTire*>(ChosenItem(m_tires));
    if (tire) {
        SetDlgItemText(IDC_ATTACH_INFO_TYPE, m_pTireTypes ? m_pTireTypes->GetByID(tire->GetTypeID())->GetName() : "");
        SetDlgItemText(IDC_ATTACH_DESCRIPTION, tire->GetDescription());
    }
    const WORD mounted = m_pWheel ? m_pWheel->GetTireID() : 0;
    m_bWheelPending = m_pWheel && (tire ? tire->GetID() != mounted : mounted != 0);
    // Tires have no list below them, so the choice is taken over without a prompt.
    m_pTire = tire;
    UpdateButtons();
}

// The bike is let go first, while m_bFront still names the old side, so its prompt saves to that
// side. Then the lists are refilled for the new side and the same bike is chosen again, which
// marks the wheel mounted on the new side.
void DlgAttachBike::SetSide(BOOL front)
{
    if (front == m_bFront)
        return;
    VBike* bike = m_pBike;
    SelectBike(nullptr);
    // A wheel or tire panel is cleared, since its record may no longer be chosen.
    if (m_nInfoKind != infoBike)
        SetInfoKind(m_nInfoKind);
    m_bFront = front;
    FillWheels();
    FillTires();
    SelectBike(bike);
    UpdateButtons();
}

void DlgAttachBike::OnAllBikes()
{
    // The refill marks the chosen bike again.
    m_bAllBikes = IsDlgButtonChecked(IDC_ATTACH_ALL_BIKES) == BST_CHECKED;
    FillBikes();
}

void DlgAttachBike::OnAllWheels()
{
    m_bAllWheels = IsDlgButtonChecked(IDC_ATTACH_ALL_WHEELS) == BST_CHECKED;
    FillWheels();
}

void DlgAttachBike::OnAllTires()
{
    m_bAllTires = IsDlgButtonChecked(IDC_ATTACH_ALL_TIRES) == BST_CHECKED;
    FillTires();
}

void DlgAttachBike::UpdateButtons()
{
    // Update needs a pending choice. Clear needs a chosen wheel or tire, not necessarily a mounted
    // one.
    GetDlgItem(IDC_ATTACH_UPDATE_BIKE)->EnableWindow(m_pBike && m_bBikePending);
    GetDlgItem(IDC_ATTACH_UPDATE_WHEEL)->EnableWindow(m_pWheel && m_bWheelPending);
    GetDlgItem(IDC_ATTACH_CLEAR_BIKE)->EnableWindow(m_pBike && m_pWheel);
    GetDlgItem(IDC_ATTACH_CLEAR_WHEEL)->EnableWindow(m_pWheel && m_pTire);
}

// ---- confirming

void DlgAttachBike::OnUpdateBike()
{
    if (!m_pBike)
        return;
    const WORD wheelId = m_pWheel ? m_pWheel->GetID() : 0;
    // A wheel that another bike carries is taken off that bike only after OK; Cancel leaves
    // everything as it was. A wheel id of 0 writes no wheel.
    if (wheelId != 0 && m_pBikes) {
        if (const VBike* holder = m_pBikes->FindByPart(VBikeList::partWheel, wheelId)) {
            if (KiroApp().MessageBox1(IDS_WHEEL_ON_OTHER_BIKE, holder->GetName(),
                                      MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2) != IDOK)
                return;
            m_pBikes->DetachPart(VBikeList::partWheel, wheelId);
        }
    }
    SetSideWheelId(*m_pBike, wheelId);
    // Writing a bike's wheel may call for the monitor correction notice.
    CheckMonitorCorrection();
    m_bBikePending = FALSE;
    m_bModified = TRUE;
    UpdateButtons();
}

void DlgAttachBike::OnUpdateWheel()
{
    if (!m_pWheel)
        return;
    const WORD tireId = m_pTire ? m_pTire->GetID() : 0;
    if (tireId != 0 && m_pWheels) {
        // The same holds for a tire on another wheel: after OK, that wheel's tire id becomes 0.
        if (VWheel* holder = m_pWheels->FindByTire(tireId)) {
            if (KiroApp().MessageBox1(IDS_TIRE_ON_OTHER_WHEEL, holder->GetName(),
                                      MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2) != IDOK)
                return;
            holder->SetTireID(0);
        }
    }
    m_pWheel->SetTireID(tireId);
    m_bWheelPending = FALSE;
    m_bModified = TRUE;
    UpdateButtons();
}

void DlgAttachBike::OnClearBike()
{
    if (!m_pBike)
        return;
    // Takes the wheel off the current side at once, without a prompt, and drops the wheel and tire
    // choice; the wheel keeps its own tire.
    SetSideWheelId(*m_pBike, 0);
    m_pWheel = nullptr;
    m_pTire = nullptr;
    m_wheels.SetCurSel(-1);
    m_tires.SetCurSel(-1);
    m_tires.EnableWindow(FALSE);
    m_bBikePending = FALSE;
    m_bModified = TRUE;
    UpdateButtons();
}

void DlgAttachBike::OnClearWheel()
{
    if (!m_pWheel)
        return;
    // Takes the tire off at once; the tire list stays enabled for a new choice.
    m_pWheel->SetTireID(0);
    m_pTire = nullptr;
    m_tires.SetCurSel(-1);
    m_bWheelPending = FALSE;
    m_bModified = TRUE;
    UpdateButtons();
}

void DlgAttachBike::CheckMonitorCorrection()
{
    // Shows the notice only when at least one monitor carries a correction for this bike on any
    // sensor.
    if (!m_pBike || !m_pMonitors ||
        m_pMonitors->CountWithCorrection(m_pBike->GetID(), VMonitorList::sensorAny, nullptr) == 0)
        return;
    KiroApp().MessageBoxCaptioned(KiroApp().LogResource(0, IDS_BIKE_MONITOR_CORRECTION, m_pBike->GetName().GetString()),
                                  MB_OK | MB_ICONINFORMATION);
}

// ---- the managers

// The records the choice pointed at may be gone: the choice keeps only those still there.
void DlgAttachBike::FindSelectionAgain(WORD wheelId, WORD tireId)
{
    // Looked up by id, so a deleted record leaves no pointer behind. A tire is kept only together
    // with a wheel.
    m_pWheel = wheelId && m_pWheels ? static_cast<VWheel*>(m_pWheels->FindByID(wheelId)) : nullptr;
    m_pTire = m_pWheel && tireId && m_pTires ? static_cast<VTire*>(m_pTires->FindByID(tireId)) : nullptr;
    m_tires.EnableWindow(m_pWheel != nullptr);
}

void DlgAttachBike::OnManageWheels()
{
    // The ids are taken before the manager runs, because it may delete or change the records the
    // pointers reach.
    const WORD wheelId = m_pWheel ? m_pWheel->GetID() : 0;
    const WORD tireId = m_pTire ? m_pTire->GetID() : 0;
    DlgCtrlWheel manager(this);
    manager.m_pBikes = m_pBikes;
    manager.m_pComputers = m_pComputers;
    manager.m_pTrails = m_pTrails;
    manager.m_pBikingEntries = m_pBikingEntries;
    manager.m_pTires = m_pTires;
    manager.m_pWheels = m_pWheels;
    manager.m_pMaintTypes = m_pMaintTypes;
    manager.m_pEquipment = m_pEquipment;
    manager.m_pEquipmentTypes = m_pEquipmentTypes;
    manager.m_pMonitors = m_pMonitors;
    manager.m_pValues = m_pValues;
    manager.m_pSetup = m_pSetup;
    manager.m_pDeletedIds = m_pDeletedWheels;
    manager.m_pfnSelectEntries = m_pfnSelectEntries;
    manager.m_pfnAutomaticEvents = m_pfnAutomaticEvents;
    manager.m_pDocument = m_pDocument;
    manager.DoModal();
    FindSelectionAgain(wheelId, tireId);
    // The lists refill only when the manager reports a change. A change to entries is recorded in
    // m_bEntriesChanged.
    if (manager.IsModified()) {
        FillWheels();
        FillTires();
        m_bModified = TRUE;
    }
    if (manager.AreEntriesChanged())
        m_bEntriesChanged = TRUE;
    UpdateButtons();
}

void DlgAttachBike::OnManageTires()
{
    const WORD wheelId = m_pWheel ? m_pWheel->GetID() : 0;
    const WORD tireId = m_pTire ? m_pTire->GetID() : 0;
    DlgCtrlTire manager(this);
    manager.m_pTireTypes = m_pTireTypes;
    manager.m_pTires = m_pTires;
    manager.m_pWheels = m_pWheels;
    manager.m_pBikes = m_pBikes;
    manager.m_pTrails = m_pTrails;
    manager.m_pBikingEntries = m_pBikingEntries;
    manager.m_pMaintTypes = m_pMaintTypes;
    manager.m_pEquipment = m_pEquipment;
    manager.m_pEquipmentTypes = m_pEquipmentTypes;
    manager.m_pValues = m_pValues;
    manager.m_pSetup = m_pSetup;
    manager.m_pDeletedIds = m_pDeletedTires;
    manager.m_pfnSelectEntries = m_pfnSelectEntries;
    manager.m_pDocument = m_pDocument;
    manager.DoModal();
    FindSelectionAgain(wheelId, tireId);
    if (manager.IsModified()) {
        FillTires();
        m_bModified = TRUE;
    }
    if (manager.AreEntriesChanged())
        m_bEntriesChanged = TRUE;
    UpdateButtons();
}

// Stores the show-all flags, the side and the bike id, which is 0 without a bike. Attachments are
// written by the buttons and prompts, not here.
void DlgAttachBike::OnOK()
{
    if (m_pValues) {
        m_pValues->SetBool(attach_bike_detail::kStoreKey, attach_bike_detail::itemAllBikes, m_bAllBikes);
        m_pValues->SetBool(attach_bike_detail::kStoreKey, attach_bike_detail::itemAllWheels, m_bAllWheels);
        m_pValues->SetBool(attach_bike_detail::kStoreKey, attach_bike_detail::itemAllTires, m_bAllTires);
        m_pValues->SetBool(attach_bike_detail::kStoreKey, attach_bike_detail::itemFront, m_bFront);
        m_pValues->SetWord(attach_bike_detail::kStoreKey, attach_bike_detail::itemBike, m_pBike ? m_pBike->GetID() : 0);
    }
    CKiroDialog::OnOK();
}
