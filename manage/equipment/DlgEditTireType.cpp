/*
 * Edits one tire type in place, with no working copy. OnInitDialog fills the controls straight
 * from m_pType, and OnOK, after its checks, writes name, width, class and description into it and
 * calls Touch. Without m_pType the dialog still runs and checks the input but writes nothing.
 */
#include "manage/equipment/DlgEditTireType.h"

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core/VStringTblIds.h"
#include "equipment/VTire.h"
#include "manage/equipment/TireIds.h"
#include "ui/StringTableItems.h"
#include "ui/UiStringIds.h"

namespace edit_tire_type_detail {

constexpr int kWholeDigits = 9;
constexpr int kDecimals = 1;
constexpr UINT kNumericFlags = 0xE000;

} // namespace edit_tire_type_detail

DlgEditTireType::DlgEditTireType(CWnd* parent) : CKiroDialog(IDD_EDIT_TIRE_TYPE, parent) {}

void DlgEditTireType::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIRE_TYPE_CLASS, m_class);
    DDX_Control(pDX, IDC_TIRE_TYPE_WIDTH, m_width);
    DDX_Control(pDX, IDC_TIRE_TYPE_DESCRIPTION, m_description);
}

BOOL DlgEditTireType::OnInitDialog()
{
    // The width edit's digit limits and flags are set on the object before the base OnInitDialog
    // runs the data exchange that attaches it to its control.
    m_width.SetMaxWholeDigits(edit_tire_type_detail::kWholeDigits);
    m_width.SetMaxDecimalPlaces(edit_tire_type_detail::kDecimals);
    m_width.ModifyFlags(edit_tire_type_detail::kNumericFlags, 0);
    CKiroDialog::OnInitDialog();
    m_description.SetNoteFont();
    // The class box is filled from a string table, so a class is its item index.
    // SetCurSel(GetClass()) on load and SetClass(GetCurSel()) on OK both depend on the table's
    // order.
    FillFromStringTable(m_class, IDS_TBL_WHEEL_CLASSES);
    if (m_pType) {
        SetDlgItemText(IDC_TIRE_TYPE_NAME, m_pType->GetName());
        m_width.SetDouble(m_pType->GetWidth());
        // The unit label comes from the type's own width unit, not from the settings. It is only
        // shown, and the width is kept in that unit as typed.
        SetDlgItemText(IDC_TIRE_TYPE_UNIT, VSetup::GetUnitNameFor(VSetup::UnitWidth, m_pType->GetWidthUnit()));
        m_class.SetCurSel(m_pType->GetClass());
        m_description.SetWindowText(m_pType->GetDescription());
    }
    return TRUE;
}

// Nothing reaches the type before every question is answered: a Cancel after a No to the empty
// description leaves the type as it was, as the types dialog then reports no change.
void DlgEditTireType::OnOK()
{
    CString name;
    GetDlgItemText(IDC_TIRE_TYPE_NAME, name);
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "tire type", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_TIRE_TYPE_NAME);
        return;
    }
    // A type with no record is checked under ID 0.
    const WORD ownId = m_pType ? m_pType->GetID() : 0;
    if (m_pTireTypes && m_pTireTypes->IsNameUsed(ownId, name, FALSE)) {
        KiroApp().MessageBox1(IDS_NAME_NOT_UNIQUE, name, MB_OK | MB_ICONWARNING);
        FocusItem(IDC_TIRE_TYPE_NAME);
        return;
    }
    CString description;
    m_description.GetWindowText(description);
    if (description.IsEmpty() &&
        (KiroApp().ConfirmNoText(IDD_EDIT_TIRE_TYPE, "description", FALSE) & ~(int)MB_DONT_TELL_AGAIN) == IDNO) {
        m_description.SetFocus();
        return;
    }
    if (m_pType) {
        m_pType->SetName(name);
        // The width is read as a double and narrowed to float; the edit allows at most one decimal
        // place.
        m_pType->SetWidth((float)m_width.GetDouble());
        // With no class selected, the type keeps the class it had.
        if (m_class.GetCurSel() >= 0)
            m_pType->SetClass(m_class.GetCurSel());
        m_pType->SetDescription(description);
        m_pType->Touch();
    }
    CKiroDialog::OnOK();
}
