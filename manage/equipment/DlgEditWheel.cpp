/*
 * Edits one wheel through member copies of its values: LoadRecord fills them, OnInitDialog puts
 * them into the controls, OnOK checks the input and reads it back, and StoreRecord writes them
 * into the wheel. OnOK checks in turn for a non-empty name, an empty description (asks), a name
 * not used by the other wheels, a dropped user-made switch (asks) and a positive circumference
 * (asks), and stops at the first refusal. The bike's side change and the hub gearing are written
 * inside OnOK itself, not by StoreRecord. Until then the gearing dialog's result is held in
 * members.
 */
#include "manage/equipment/DlgEditWheel.h"

#include "core/KiroServices.h"
#include "core/VStringTblIds.h"
#include "equipment/VBike.h"
#include "equipment/VWheel.h"
#include "manage/equipment/DlgInternalGearing.h"
#include "manage/equipment/DlgSpokeLengthCalculator.h"
#include "manage/equipment/WheelIds.h"
#include "ui/StringTableItems.h"
#include "ui/UiStringIds.h"

namespace edit_wheel_detail {

constexpr int kWholeDigits = 9;
constexpr int kDecimals = 1;
constexpr UINT kNumericFlags = 0xE000;

} // namespace edit_wheel_detail


BEGIN_MESSAGE_MAP(DlgEditWheel, CKiroDialog)
    ON_BN_CLICKED(IDC_WHEEL_SIDE_FRONT, OnSide)
    ON_BN_CLICKED(IDC_WHEEL_SIDE_BACK, OnSide)
    ON_BN_CLICKED(IDC_WHEEL_USER_MADE, OnUserMade)
    ON_BN_CLICKED(IDC_WHEEL_HUB_GEARING, OnHubGearing)
    ON_BN_CLICKED(IDC_WHEEL_SPOKES, OnSpokes)
END_MESSAGE_MAP()

DlgEditWheel::DlgEditWheel(CWnd* parent) : CKiroDialog(IDD_EDIT_WHEEL, parent) {}

// With a null wheel only the pointers change and the members keep their defaults.
void DlgEditWheel::LoadRecord(VWheel* wheel, VBike* bike)
{
    m_pWheel = wheel;
    m_pBike = bike;
    if (!wheel)
        return;
    m_strName = wheel->GetName();
    m_strDescription = wheel->GetDescription();
    m_nPosition = wheel->GetPosition();
    m_nClass = wheel->GetClass();
    m_bDisabled = wheel->TestFlag(VWheel::flagDisabled);
    m_bUserMade = wheel->TestFlag(VWheel::flagUserMade);
    m_fCircumference = wheel->GetCircumference();
}

// Does nothing without a wheel; otherwise it writes every member and touches the wheel even when
// nothing changed.
void DlgEditWheel::StoreRecord()
{
    if (!m_pWheel)
        return;
    m_pWheel->SetName(m_strName);
    m_pWheel->SetCircumference(m_fCircumference);
    m_pWheel->SetClass(m_nClass);
    m_pWheel->SetPosition(m_nPosition);
    m_pWheel->SetFlag(VWheel::flagDisabled, m_bDisabled);
    m_pWheel->SetFlag(VWheel::flagUserMade, m_bUserMade);
    m_pWheel->SetDescription(m_strDescription);
    m_pWheel->Touch();
}

// Class, circumference and description are bound as controls only; their values are moved by hand
// in OnInitDialog and OnOK.
void DlgEditWheel::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WHEEL_CLASS, m_class);
    DDX_Control(pDX, IDC_WHEEL_CIRCUMFERENCE, m_circumference);
    DDX_Control(pDX, IDC_WHEEL_DESCRIPTION, m_description);
    DDX_Text(pDX, IDC_WHEEL_NAME, m_strName);
    DDX_Check(pDX, IDC_WHEEL_DISABLED, m_bDisabled);
    DDX_Check(pDX, IDC_WHEEL_USER_MADE, m_bUserMade);
}

BOOL DlgEditWheel::OnInitDialog()
{
    // The numeric limits are set on the control object before the base OnInitDialog runs
    // DoDataExchange, which attaches the control to its window.
    m_circumference.SetMaxWholeDigits(edit_wheel_detail::kWholeDigits);
    m_circumference.SetMaxDecimalPlaces(edit_wheel_detail::kDecimals);
    m_circumference.ModifyFlags(edit_wheel_detail::kNumericFlags, 0);
    CKiroDialog::OnInitDialog();
    m_description.SetNoteFont();
    m_description.SetWindowText(m_strDescription);
    FillFromStringTable(m_class, IDS_TBL_WHEEL_CLASSES);
    // m_nClass is the row index into the class list filled from the string table.
    m_class.SetCurSel(m_nClass);
    m_circumference.SetDouble(m_fCircumference);
    // Any position other than front checks the back button.
    CheckRadioButton(IDC_WHEEL_SIDE_FRONT, IDC_WHEEL_SIDE_BACK,
                     m_nPosition == VWheel::positionFront ? IDC_WHEEL_SIDE_FRONT : IDC_WHEEL_SIDE_BACK);
    UpdateEnabling();
    return TRUE;
}

void DlgEditWheel::UpdateEnabling()
{
    // Hub gearing is offered only for a back wheel and spoke data only for a user-made one; both
    // follow the buttons as they stand, not the stored wheel.
    GetDlgItem(IDC_WHEEL_HUB_GEARING)->EnableWindow(IsDlgButtonChecked(IDC_WHEEL_SIDE_BACK) == BST_CHECKED);
    GetDlgItem(IDC_WHEEL_SPOKES)->EnableWindow(IsDlgButtonChecked(IDC_WHEEL_USER_MADE) == BST_CHECKED);
}

void DlgEditWheel::OnSide() { UpdateEnabling(); }

void DlgEditWheel::OnUserMade() { UpdateEnabling(); }

// Edited again in the same run, the hub starts from what the last run of it gave.
void DlgEditWheel::OnHubGearing()
{
    DlgInternalGearing hub(this);
    if (m_bHubEdited) {
        hub.m_wHubId = m_wHubId;
        hub.m_ratios.Copy(m_hubRatios);
    } else if (m_pWheel) {
        hub.m_wHubId = m_pWheel->GetHubID();
        m_pWheel->GetHubRatios(hub.m_ratios);
    }
    // A cancelled run keeps any earlier edit from this run; only OK replaces it.
    if (hub.DoModal() != IDOK)
        return;
    m_wHubId = hub.m_wHubId;
    m_hubRatios.Copy(hub.m_ratios);
    m_bHubEdited = TRUE;
}

void DlgEditWheel::OnSpokes()
{
    DlgSpokeLengthCalculator calculator(this);
    // The calculator is given the wheel itself (null for none), not this dialog's edited values.
    calculator.m_pWheel = m_pWheel;
    calculator.DoModal();
}

float DlgEditWheel::ReadCircumference() const
{
    CString text;
    m_circumference.GetWindowText(text);
    // A decimal comma is accepted: "2,1" reads as 2.1. Text that is not a number reads as 0, which
    // OnOK treats as a zero circumference.
    text.Replace(",", ".");
    return (float)std::strtod(text.GetString(), nullptr);
}

void DlgEditWheel::OnOK()
{
    CString name;
    GetDlgItemText(IDC_WHEEL_NAME, name);
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "wheel", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_WHEEL_NAME);
        return;
    }
    CString description;
    m_description.GetWindowText(description);
    if (description.IsEmpty() &&
        (KiroApp().ConfirmNoText(IDD_EDIT_WHEEL, "description", FALSE) & ~(int)MB_DONT_TELL_AGAIN) == IDNO) {
        m_description.SetFocus();
        return;
    }
    // The wheel's own id is passed so its current name does not count as a clash; a new wheel
    // passes 0.
    const WORD ownId = m_pWheel ? m_pWheel->GetID() : 0;
    if (m_pWheels && m_pWheels->IsNameUsed(ownId, name, FALSE)) {
        KiroApp().MessageBox1(IDS_NAME_NOT_UNIQUE, name, MB_OK | MB_ICONWARNING);
        FocusItem(IDC_WHEEL_NAME);
        return;
    }
    // Unchecking user-made on a wheel stored as user-made asks first, with No as the default; any
    // answer but Yes cancels OK.
    if (m_pWheel && m_pWheel->TestFlag(VWheel::flagUserMade) && IsDlgButtonChecked(IDC_WHEEL_USER_MADE) != BST_CHECKED &&
        KiroApp().MessageBox1(IDS_WHEEL_SPOKES_LOST, "", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    if (ReadCircumference() <= 0 &&
        KiroApp().MessageBox1(IDS_WHEEL_ZERO_CIRCUMFERENCE, "", MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) {
        FocusItem(IDC_WHEEL_CIRCUMFERENCE);
        return;
    }
    // With no class chosen, class 0 is stored.
    m_nClass = m_class.GetCurSel() >= 0 ? m_class.GetCurSel() : 0;
    const int position = IsDlgButtonChecked(IDC_WHEEL_SIDE_BACK) == BST_CHECKED ? VWheel::positionBack : VWheel::positionFront;
    // Only with both a bike and a wheel and a changed side: after a Yes, the bike's old side is
    // cleared and the bike touched right here, before StoreRecord runs.
    if (m_pBike && m_pWheel && position != m_pWheel->GetPosition()) {
        if (KiroApp().MessageBox1(IDS_WHEEL_TYPE_CHANGED, m_pBike->GetName(), MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2) !=
            IDYES) {
            GetDlgItem(IDC_WHEEL_SIDE_FRONT)->SetFocus();
            return;
        }
        // The wheel leaves the side it had on the bike.
        if (m_pWheel->GetPosition() == VWheel::positionFront)
            m_pBike->SetFrontWheelID(0);
        else
            m_pBike->SetBackWheelID(0);
        m_pBike->Touch();
    }
    m_nPosition = position;
    if (m_pWheel) {
        // A front wheel has no gear hub.
        if (position == VWheel::positionFront) {
            m_pWheel->SetHubRatioCount(0);
            m_pWheel->SetHubID(0);
        } else if (m_bHubEdited) {
            m_pWheel->SetHubRatioCount((int)m_hubRatios.GetSize());
            for (INT_PTR i = 0; i < m_hubRatios.GetSize(); ++i)
                m_pWheel->SetHubRatio((int)i, m_hubRatios[i]);
            m_pWheel->SetHubID(m_hubRatios.IsEmpty() ? 0 : m_wHubId);
        }
    }
    // Read again after all the questions, so a zero circumference accepted with OK is stored as
    // read.
    m_fCircumference = ReadCircumference();
    m_strDescription = description;
    CKiroDialog::OnOK();
}
