/*
 * Edits one maintenance type through a working copy. LoadType copies the name, description, two
 * flags and account class out of the type; the dialog shows and checks them; StoreType writes them
 * back. The type therefore stays as it was until the caller calls StoreType after IDOK. The
 * associations sub-dialog is the one path that sets the flag the caller reads through
 * AreAssociationsChanged.
 */
#include "manage/equipment/DlgEditMaintenanceType.h"

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "equipment/VMaintenance.h"
#include "log/VAccount.h"
#include "manage/equipment/DlgMaintenanceTypeAssosiations.h"
#include "manage/equipment/MaintTypeIds.h"
#include "ui/UiStringIds.h"

BEGIN_MESSAGE_MAP(DlgEditMaintenanceType, CKiroDialog)
    ON_BN_CLICKED(IDC_MAINT_TYPE_ASSOCIATIONS, OnAssociations)
END_MESSAGE_MAP()

DlgEditMaintenanceType::DlgEditMaintenanceType(CWnd* parent) : CKiroDialog(IDD_EDIT_MAINT_TYPE, parent) {}

void DlgEditMaintenanceType::LoadType(VMaintType* type)
{
    // The pointer is kept even when null. With no type the fields keep their defaults, StoreType
    // does nothing, and the associations dialog is given null.
    m_pType = type;
    if (!type)
        return;
    m_strName = type->GetName();
    m_strDescription = type->GetDescription();
    m_bShowDistance = type->TestFlag(VMaintType::flagShowDistanceInterval);
    m_bDisabled = type->TestFlag(VMaintType::flagDisabled);
    m_wAccountClass = type->GetAccountClassID();
}

// The protected bit is the program's, never the editor's.
void DlgEditMaintenanceType::StoreType()
{
    if (!m_pType)
        return;
    m_pType->SetName(m_strName);
    m_pType->SetFlag(VMaintType::flagShowDistanceInterval, m_bShowDistance);
    m_pType->SetFlag(VMaintType::flagDisabled, m_bDisabled);
    m_pType->SetAccountClassID(m_wAccountClass);
    m_pType->SetDescription(m_strDescription);
}

void DlgEditMaintenanceType::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAINT_TYPE_ACCOUNT_CLASS, m_classes);
    DDX_Control(pDX, IDC_MAINT_TYPE_DESCRIPTION, m_description);
    DDX_Text(pDX, IDC_MAINT_TYPE_NAME, m_strName);
    DDX_Check(pDX, IDC_MAINT_TYPE_SHOW_DISTANCE, m_bShowDistance);
    DDX_Check(pDX, IDC_MAINT_TYPE_DISABLED, m_bDisabled);
}

BOOL DlgEditMaintenanceType::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_description.SetNoteFont();
    m_description.SetWindowText(m_strDescription);
    GetDlgItem(IDC_MAINT_TYPE_ASSOCIATIONS)->EnableWindow(m_pObjects != nullptr);
    CString caption;
    GetWindowText(caption);
    // The prefix depends only on the loaded name, so a type with an empty name is captioned as
    // new.
    SetWindowText((m_strName.IsEmpty() ? "New " : "Edit ") + caption);
    // Item data 0 stands for "no class", and this entry stays selected unless a listed class
    // matches. The extra test on m_wAccountClass keeps a listed class whose ID is 0 from taking
    // the selection from it.
    const int none = m_classes.AddString("(no account class)");
    m_classes.SetItemData(none, 0);
    m_classes.SetCurSel(none);
    if (m_pAccountClasses)
        for (POSITION pos = m_pAccountClasses->GetHeadPosition(); pos;) {
            const VAccountClass* accountClass = VAccountClassList::ClassAt(m_pAccountClasses->GetNext(pos));
            const int item = m_classes.AddString(accountClass->GetName());
            m_classes.SetItemData(item, accountClass->GetID());
            if (accountClass->GetID() == m_wAccountClass && m_wAccountClass)
                m_classes.SetCurSel(item);
        }
    // The show-distance switch can only be changed for bike types. For other kinds, or with no
    // type, it keeps its loaded value.
    GetDlgItem(IDC_MAINT_TYPE_SHOW_DISTANCE)->EnableWindow(m_pType && m_pType->GetObjectKind() == MaintKindBike);
    return TRUE;
}

void DlgEditMaintenanceType::OnAssociations()
{
    DlgMaintenanceTypeAssosiations associations(this);
    associations.m_pObjects = m_pObjects;
    associations.m_pType = m_pType;
    // The flag is only ever raised, so one accepted run of the associations dialog marks the edit
    // as changed even if this dialog is later cancelled.
    if (associations.DoModal() == IDOK)
        m_bAssociationsChanged = TRUE;
    // The note appears after every run of the associations dialog, OK or not, but only for novice
    // users who have type associations switched off.
    if (m_pSetup && m_pSetup->IsOption(VSetup::OptNoviceUser) && !m_pSetup->IsOption(VSetup::OptTypeAssociations))
        KiroApp().MessageBox1(IDS_MAINT_ASSOCIATIONS_OFF, "", MB_OK | MB_ICONINFORMATION);
}

void DlgEditMaintenanceType::OnOK()
{
    CString name;
    GetDlgItemText(IDC_MAINT_TYPE_NAME, name);
    // The checks run in order: name, uniqueness, then description. Each failure returns without
    // closing and puts the focus on the field at fault.
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "maintenance type", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_MAINT_TYPE_NAME);
        return;
    }
    // The uniqueness check needs both the list and the type; without either, any non-empty name
    // passes.
    if (m_pTypes && m_pType && m_pTypes->IsNameTaken(*m_pType, name)) {
        KiroApp().MessageBox1(IDS_NAME_NOT_UNIQUE, name, MB_OK | MB_ICONWARNING);
        FocusItem(IDC_MAINT_TYPE_NAME);
        return;
    }
    CString description;
    m_description.GetWindowText(description);
    // Masking off MB_DONT_TELL_AGAIN lets the answer be compared with IDNO even when the user also
    // ticked not to be asked again. Any answer other than No goes on.
    if (description.IsEmpty() &&
        (KiroApp().ConfirmNoText(IDD_EDIT_MAINT_TYPE, "description", FALSE) & ~(int)MB_DONT_TELL_AGAIN) == IDNO) {
        m_description.SetFocus();
        return;
    }
    const int item = m_classes.GetCurSel();
    // With no selection the class becomes 0, the same value as the "(no account class)" entry.
    m_wAccountClass = item >= 0 ? (WORD)m_classes.GetItemData(item) : 0;
    m_strDescription = description;
    // The description and class are copied by hand because DoDataExchange binds those two only as
    // controls. The name and the switches come through the value exchange.
    CKiroDialog::OnOK();
}
