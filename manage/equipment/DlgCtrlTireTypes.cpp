/*
 * Edits the document's tire type list through a combo box whose text decides which buttons apply.
 * Typing an unknown name enables Add, while a name already in the box or a chosen item enables
 * Edit and Delete, and an empty box disables all three. Every change goes straight into the type
 * list, after which the box is refilled and the buttons are reset.
 */
#include "manage/equipment/DlgCtrlTireTypes.h"

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "equipment/VTire.h"
#include "manage/equipment/DlgEditTireType.h"
#include "manage/equipment/EquipmentRows.h"
#include "manage/equipment/TireIds.h"
#include "ui/UiStringIds.h"

BEGIN_MESSAGE_MAP(DlgCtrlTireTypes, CKiroDialog)
    ON_CBN_EDITCHANGE(IDC_TIRE_TYPES_NAMES, OnEditChange)
    ON_CBN_SELCHANGE(IDC_TIRE_TYPES_NAMES, OnSelChange)
    ON_BN_CLICKED(IDC_TIRE_TYPES_ADD, OnAdd)
    ON_BN_CLICKED(IDC_TIRE_TYPES_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_TIRE_TYPES_DELETE, OnDelete)
END_MESSAGE_MAP()

DlgCtrlTireTypes::DlgCtrlTireTypes(CWnd* parent) : CKiroDialog(IDD_TIRE_TYPES, parent) {}

void DlgCtrlTireTypes::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIRE_TYPES_NAMES, m_names);
}

BOOL DlgCtrlTireTypes::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    Refill();
    EnableButtons(FALSE, FALSE);
    return TRUE;
}

void DlgCtrlTireTypes::Refill() { equipment_rows::FillNameBox(m_names, m_pTireTypes); }

void DlgCtrlTireTypes::EnableButtons(BOOL add, BOOL editDelete)
{
    GetDlgItem(IDC_TIRE_TYPES_ADD)->EnableWindow(add);
    GetDlgItem(IDC_TIRE_TYPES_EDIT)->EnableWindow(editDelete);
    GetDlgItem(IDC_TIRE_TYPES_DELETE)->EnableWindow(editDelete);
}

// The chosen item, or else the one whose name the text is (the box's exact search ignores case).
VTireType* DlgCtrlTireTypes::NamedType() const
{
    CString text;
    m_names.GetWindowText(text);
    // An empty text skips the search and falls back to the current selection, so a chosen item
    // counts even with no text.
    int item = text.IsEmpty() ? CB_ERR : m_names.FindStringExact(-1, text);
    if (item == CB_ERR)
        item = m_names.GetCurSel();
    return item == CB_ERR ? nullptr : static_cast<VTireType*>(m_names.GetItemDataPtr(item));
}

void DlgCtrlTireTypes::OnEditChange()
{
    CString text;
    m_names.GetWindowText(text);
    // For example, with a type named Slick, typing "slick" matches it and enables Edit and Delete,
    // while "Slicks" enables only Add.
    if (text.IsEmpty())
        EnableButtons(FALSE, FALSE);
    else if (m_names.FindStringExact(-1, text) != CB_ERR)
        EnableButtons(FALSE, TRUE);
    else
        EnableButtons(TRUE, FALSE);
}

void DlgCtrlTireTypes::OnSelChange() { EnableButtons(FALSE, TRUE); }

void DlgCtrlTireTypes::OnAdd()
{
    CString name;
    m_names.GetWindowText(name);
    if (name.IsEmpty() || !m_pTireTypes)
        return;
    // The new type takes the width unit from the settings when settings are given.
    auto* type = new VTireType(name);
    if (m_pSetup)
        type->SetWidthUnit(m_pSetup->GetUnit(VSetup::UnitWidth));
    m_pTireTypes->Insert(type);
    EnableButtons(FALSE, FALSE);
    Refill();
    m_bModified = TRUE;
    m_names.SetFocus();
}

void DlgCtrlTireTypes::OnEdit()
{
    VTireType* type = NamedType();
    if (!type)
        return;
    DlgEditTireType editor(this);
    editor.m_pType = type;
    editor.m_pTireTypes = m_pTireTypes;
    if (editor.DoModal() != IDOK)
        return;
    EnableButtons(FALSE, FALSE);
    Refill();
    m_bModified = TRUE;
}

void DlgCtrlTireTypes::OnDelete()
{
    VTireType* type = NamedType();
    if (!type || !m_pTireTypes)
        return;
    // Under enforced integrity, a type still used by any tire is refused with an error and no
    // question is asked.
    if (m_pSetup && m_pSetup->IsOption(VSetup::OptEnforceIntegrity) && m_pTires &&
        m_pTires->CountOfType(type->GetID()) > 0) {
        KiroApp().MessageBox2(IDS_DELETE_OBJECT_INTEGRITY, "tire type", type->GetName(), MB_OK | MB_ICONERROR);
        return;
    }
    if (KiroApp().MessageBox1(IDS_DELETE_SELECTED, "tire type", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_pTireTypes->Delete(type);
    EnableButtons(FALSE, FALSE);
    Refill();
    m_bModified = TRUE;
}

void DlgCtrlTireTypes::OnOK()
{
    CString text;
    m_names.GetWindowText(text);
    // A typed name that matches no type asks first; No keeps the dialog open, and the second
    // button is the default.
    if (!text.IsEmpty() && m_names.FindStringExact(-1, text) == CB_ERR &&
        KiroApp().MessageBox1(IDS_TIRE_TYPE_NOT_FOUND, "", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDNO)
        return;
    CKiroDialog::OnOK();
}
