/*
 * Edits one equipment type: its name, object kind, the maximum count from 1 to 100, and its
 * description. The kind box is filled from a string table, and the selected index is taken as the
 * kind. OnOK checks for a non-empty name unused by other types and for a chosen kind. When a
 * stored type's kind changes while items of it are attached, OnOK asks first and sets m_bDetach.
 * StoreRecord applies the fields and, if m_bDetach is set, detaches every item of this type from
 * its objects.
 */
#include "manage/equipment/DlgEditEquipmentType.h"

#include "core/KiroServices.h"
#include "core/VStringTblIds.h"
#include "equipment/VEquipment.h"
#include "manage/equipment/EquipmentIds.h"
#include "select/SelectOnStringIds.h"
#include "ui/StringTableItems.h"
#include "ui/UiStringIds.h"

namespace edit_equipment_type_detail {

constexpr int kMinCount = 1;
constexpr int kMaxCount = 100;

} // namespace edit_equipment_type_detail

DlgEditEquipmentType::DlgEditEquipmentType(CWnd* parent) : CKiroDialog(IDD_EDIT_EQUIPMENT_TYPE, parent) {}

void DlgEditEquipmentType::LoadRecord(VEquipmentType* type)
{
    m_pType = type;
    if (!type)
        return;
    m_strName = type->GetName();
    m_strDescription = type->GetDescription();
    m_nKind = type->GetObjectKind();
    m_nMaxCount = type->GetMaxCount();
}

void DlgEditEquipmentType::StoreRecord()
{
    if (!m_pType)
        return;
    m_pType->SetName(m_strName);
    m_pType->SetObjectKind(m_nKind);
    // Runs only when the user agreed in OnOK, and only with the equipment list present.
    if (m_bDetach && m_pEquipment)
        m_pEquipment->DetachAllOfType(m_pType->GetID());
    m_pType->SetMaxCount(m_nMaxCount);
    m_pType->SetDescription(m_strDescription);
}

void DlgEditEquipmentType::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EQUIPMENT_KIND, m_kind);
    DDX_Control(pDX, IDC_EQUIPMENT_MAX_COUNT, m_maxCount);
    DDX_Control(pDX, IDC_EQUIPMENT_DESCRIPTION, m_description);
    DDX_Text(pDX, IDC_EQUIPMENT_NAME, m_strName);
}

BOOL DlgEditEquipmentType::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_description.SetNoteFont();
    m_description.SetWindowText(m_strDescription);
    FillFromStringTable(m_kind, IDS_TBL_EQUIPMENT_TYPES);
    // A stored kind outside the list leaves nothing selected, so OnOK then asks for a choice.
    m_kind.SetCurSel(m_nKind >= 0 && m_nKind < m_kind.GetCount() ? m_nKind : -1);
    using namespace edit_equipment_type_detail;
    // The spin button and the edit share the 1 to 100 range.
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_EQUIPMENT_MAX_SPIN))->SetRange32(kMinCount, kMaxCount);
    m_maxCount.SetRange(kMinCount, kMaxCount, TRUE);
    m_maxCount.SetValue(m_nMaxCount);
    return TRUE;
}

void DlgEditEquipmentType::OnOK()
{
    CString name;
    GetDlgItemText(IDC_EQUIPMENT_NAME, name);
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "equipment type", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_EQUIPMENT_NAME);
        return;
    }
    // Passes the type's own id, or 0 for a type not yet stored, with the name to check.
    const WORD ownId = m_pType ? m_pType->GetID() : 0;
    if (m_pTypes && m_pTypes->IsNameUsed(ownId, name, FALSE)) {
        KiroApp().MessageBox1(IDS_NAME_NOT_UNIQUE, name, MB_OK | MB_ICONWARNING);
        FocusItem(IDC_EQUIPMENT_NAME);
        return;
    }
    if (m_kind.GetCurSel() < 0) {
        KiroApp().MessageBox1(IDS_SELECT_AT_LEAST_ONE, "", MB_OK | MB_ICONWARNING);
        m_kind.SetFocus();
        return;
    }
    const int kind = m_kind.GetCurSel();   // the items stand in kind order
    // A new type has no id yet, and no items.
    const int attached = m_pType && m_pType->GetID() != 0 && m_pEquipment && kind != m_pType->GetObjectKind()
                             ? m_pEquipment->CountAttachedOfType(m_pType->GetID())
                             : 0;
    // The number of attached items is put into the question. Declining keeps the dialog open with
    // the kind box focused.
    if (attached > 0) {
        CString count;
        count.Format("%d", attached);
        if (KiroApp().MessageBox1(IDS_EQUIPMENT_KIND_CHANGED, count, MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2) !=
            IDYES) {
            m_kind.SetFocus();
            return;
        }
    }
    // True only when items were attached and the user answered yes.
    m_bDetach = attached > 0;
    m_nKind = kind;
    // If the DDX pass fails, the dialog stays open, though the kind and detach choice are already
    // recorded.
    if (!UpdateData(TRUE))
        return;
    // An emptied field keeps the count the type had.
    if (m_maxCount.GetValue() >= edit_equipment_type_detail::kMinCount)
        m_nMaxCount = m_maxCount.GetValue();
    m_description.GetWindowText(m_strDescription);
    CKiroDialog::OnOK();
}
