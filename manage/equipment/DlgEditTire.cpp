/*
 * Edits one tire through fields copied in by LoadRecord. OnOK checks and collects them, and
 * StoreRecord writes name, type and description back and stamps the tire with Touch. The disabled
 * state takes another path: OnOK sets it on the tire directly once every check has passed, so it
 * changes even if StoreRecord is never called.
 */
#include "manage/equipment/DlgEditTire.h"

#include "core/KiroServices.h"
#include "equipment/VTire.h"
#include "manage/equipment/EquipmentRows.h"
#include "manage/equipment/TireIds.h"
#include "ui/UiStringIds.h"

DlgEditTire::DlgEditTire(CWnd* parent) : CKiroDialog(IDD_EDIT_TIRE, parent) {}

void DlgEditTire::LoadRecord(VTire* tire)
{
    m_pTire = tire;
    if (!tire)
        return;
    m_strName = tire->GetName();
    m_strDescription = tire->GetDescription();
    m_wTypeId = tire->GetTypeID();
    // IsDisabled may return any nonzero value; the comparison turns it into the TRUE or FALSE that
    // the check-box exchange expects.
    m_bDisabled = tire->IsDisabled() != 0;
}

void DlgEditTire::StoreRecord()
{
    if (!m_pTire)
        return;
    m_pTire->SetName(m_strName);
    m_pTire->SetTypeID(m_wTypeId);
    m_pTire->SetDescription(m_strDescription);
    m_pTire->Touch();
}

void DlgEditTire::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIRE_TYPE, m_type);
    DDX_Control(pDX, IDC_TIRE_DESCRIPTION, m_description);
    DDX_Text(pDX, IDC_TIRE_NAME, m_strName);
    DDX_Check(pDX, IDC_TIRE_DISABLED, m_bDisabled);
}

BOOL DlgEditTire::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_description.SetNoteFont();
    m_description.SetWindowText(m_strDescription);
    equipment_rows::FillNameBox(m_type, m_pTireTypes);
    if (m_pTireTypes)
        equipment_rows::SelectBoxData(m_type, m_pTireTypes->FindByID(m_wTypeId));
    return TRUE;
}

void DlgEditTire::OnOK()
{
    CString name;
    GetDlgItemText(IDC_TIRE_NAME, name);
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "tire", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_TIRE_NAME);
        return;
    }
    const WORD ownId = m_pTire ? m_pTire->GetID() : 0;
    if (m_pTires && m_pTires->IsNameUsed(ownId, name, FALSE)) {
        KiroApp().MessageBox1(IDS_NAME_NOT_UNIQUE, name, MB_OK | MB_ICONWARNING);
        FocusItem(IDC_TIRE_NAME);
        return;
    }
    CString description;
    m_description.GetWindowText(description);
    if (description.IsEmpty() &&
        (KiroApp().ConfirmNoText(IDD_EDIT_TIRE, "description", FALSE) & ~(int)MB_DONT_TELL_AGAIN) == IDNO) {
        m_description.SetFocus();
        return;
    }
    // A tire must have a type, so with no selection the dialog refuses to close. The cast relies
    // on each item's data pointing to a VTireType.
    const int item = m_type.GetCurSel();
    if (item < 0) {
        KiroApp().MessageBox1(IDS_SELECT_TIRE_TYPE, "", MB_OK | MB_ICONWARNING);
        m_type.SetFocus();
        return;
    }
    m_wTypeId = static_cast<const VTireType*>(m_type.GetItemDataPtr(item))->GetID();
    // UpdateData reads the name and the disabled check into the fields. If it fails, the dialog
    // stays open and nothing has been written.
    if (!UpdateData(TRUE))
        return;
    // This is the only change made to the tire itself before the dialog closes.
    if (m_pTire)
        m_pTire->SetDisabled(m_bDisabled ? 1 : 0);
    // The description is taken from the control here because DoDataExchange does not exchange it
    // as text.
    m_strDescription = description;
    CKiroDialog::OnOK();
}
