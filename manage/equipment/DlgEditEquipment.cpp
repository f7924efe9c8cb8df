/*
 * Edits one equipment item through member copies. LoadRecord takes the item's fields and a copy of
 * its rule sets. OnOK checks the name, the chosen type, an empty description and a change of
 * object kind. StoreRecord then writes back, detaching the item's objects when the user agreed and
 * replacing or dropping its rules according to two flags. Editing and deleting rules each clear
 * the other's flag, so only the last action reaches the item.
 */
#include "manage/equipment/DlgEditEquipment.h"

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "equipment/VEquipment.h"
#include "manage/equipment/EquipmentIds.h"
#include "manage/equipment/EquipmentRows.h"
#include "select/DlgCtrlEntryRules.h"
#include "ui/UiStringIds.h"

namespace edit_equipment_detail {

// The sport passed to the rule editor with the override rules.
constexpr int kCyclingSport = 1;

} // namespace edit_equipment_detail

BEGIN_MESSAGE_MAP(DlgEditEquipment, CKiroDialog)
    ON_BN_CLICKED(IDC_EQUIPMENT_EDIT_RULES, OnEditRules)
    ON_BN_CLICKED(IDC_EQUIPMENT_DELETE_RULES, OnDeleteRules)
END_MESSAGE_MAP()

DlgEditEquipment::DlgEditEquipment(CWnd* parent) : CKiroDialog(IDD_EDIT_EQUIPMENT, parent) {}

void DlgEditEquipment::LoadRecord(VEquipment* item)
{
    m_pItem = item;
    if (!item)
        return;
    m_strName = item->GetName();
    m_strDescription = item->GetDescription();
    m_wTypeId = item->GetType();
    // The item keeps an enabled state; the check box shows the opposite, disabled.
    m_bDisabled = !item->IsEnabled();
    m_bSingleAttach = item->IsSingleAttach() != 0;
    // An item without rules leaves the working list empty, and the delete button disabled.
    if (const VRuleSetList* rules = item->GetRuleSetList())
        m_rules.Copy(*rules);
}

void DlgEditEquipment::StoreRecord()
{
    if (!m_pItem)
        return;
    m_pItem->SetName(m_strName);
    m_pItem->SetDescription(m_strDescription);
    m_pItem->SetType(m_wTypeId);
    // Set only when ConfirmKindChange saw attachments and the user agreed to lose them.
    if (m_bDetach)
        m_pItem->DetachAllObjects();
    m_pItem->SetEnabled(m_bDisabled ? 0 : 1);
    m_pItem->SetSingleAttach(m_bSingleAttach ? 1 : 0);
    // With neither flag set, the item's own rules are left untouched.
    if (m_bRulesDeleted)
        m_pItem->SetRuleSetList(nullptr);
    else if (m_bRulesChanged)
        m_pItem->SetRuleSetList(&m_rules);
}

void DlgEditEquipment::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EQUIPMENT_TYPE, m_type);
    DDX_Control(pDX, IDC_EQUIPMENT_DESCRIPTION, m_description);
    DDX_Text(pDX, IDC_EQUIPMENT_NAME, m_strName);
    DDX_Check(pDX, IDC_EQUIPMENT_DISABLED, m_bDisabled);
    DDX_Check(pDX, IDC_EQUIPMENT_SINGLE, m_bSingleAttach);
}

BOOL DlgEditEquipment::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_description.SetNoteFont();
    m_description.SetWindowText(m_strDescription);
    equipment_rows::FillNameBox(m_type, m_pTypes);
    if (m_pTypes)
        equipment_rows::SelectBoxData(m_type, m_pTypes->FindByID(m_wTypeId));
    // Attached to several objects already, the item cannot be held to one.
    GetDlgItem(IDC_EQUIPMENT_SINGLE)->EnableWindow(!m_pItem || m_pItem->GetObjectCount() < 2);
    // The rule editor needs the document, so without one the button stays disabled.
    GetDlgItem(IDC_EQUIPMENT_EDIT_RULES)->EnableWindow(m_pDocument != nullptr);
    UpdateRuleButtons();
    return TRUE;
}

void DlgEditEquipment::UpdateRuleButtons()
{
    GetDlgItem(IDC_EQUIPMENT_DELETE_RULES)->EnableWindow(m_rules.GetCount() > 0);
}

// The policy editor works on a copy of the working list and gives it back only after its OK.
void DlgEditEquipment::OnEditRules()
{
    if (!m_pDocument)
        return;
    if (DlgCtrlEntryRules::EditCopy(*m_pDocument, m_rules, VRuleSetList::kindOverride,
                                    edit_equipment_detail::kCyclingSport, "Override rules")) {
        m_bRulesChanged = TRUE;
        m_bRulesDeleted = FALSE;
    }
    UpdateRuleButtons();
}

void DlgEditEquipment::OnDeleteRules()
{
    // Removes index 0 until the list is empty.
    while (m_rules.GetCount() > 0)
        m_rules.DeleteRuleSet(0);
    m_bRulesDeleted = TRUE;
    m_bRulesChanged = FALSE;
    UpdateRuleButtons();
}

void DlgEditEquipment::OnOK()
{
    CString name;
    GetDlgItemText(IDC_EQUIPMENT_NAME, name);
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "equipment", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_EQUIPMENT_NAME);
        return;
    }
    // ChosenBoxData gives null when no type is selected.
    const auto* type = static_cast<const VEquipmentType*>(equipment_rows::ChosenBoxData(m_type));
    if (!type) {
        KiroApp().MessageBox1(IDS_NO_EQUIPMENT_TYPE, "", MB_OK | MB_ICONWARNING);
        m_type.SetFocus();
        return;
    }
    m_wTypeId = type->GetID();
    CString description;
    m_description.GetWindowText(description);
    if (description.IsEmpty() &&
        (KiroApp().ConfirmNoText(IDD_EDIT_EQUIPMENT, "description", FALSE) & ~(int)MB_DONT_TELL_AGAIN) == IDNO) {
        m_description.SetFocus();
        return;
    }
    // The kind check comes after the other checks, so the detach question is asked only for an
    // otherwise valid entry.
    if (!ConfirmKindChange(*type)) {
        m_type.SetFocus();
        return;
    }
    // The DDX pass fills the name and both check boxes; if it fails, the dialog stays open.
    if (!UpdateData(TRUE))
        return;
    m_strDescription = description;
    CKiroDialog::OnOK();
}

// An item whose old type is unknown has ids of no known kind; they go as well.
BOOL DlgEditEquipment::ConfirmKindChange(const VEquipmentType& chosen)
{
    // Reset on each OK, so a choice made on an earlier, declined OK does not carry over.
    m_bDetach = FALSE;
    // An item with no attachments has nothing to lose, so any type is accepted.
    if (!m_pItem || m_pItem->GetObjectCount() == 0)
        return TRUE;
    const VEquipmentType* old = m_pTypes ? m_pTypes->GetByID(m_pItem->GetType()) : nullptr;
    if (old && old->GetObjectKind() == chosen.GetObjectKind())
        return TRUE;
    if (KiroApp().MessageBox1(IDS_EQUIPMENT_TYPE_KIND_CHANGED, "", MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2) !=
        IDYES)
        return FALSE;
    m_bDetach = TRUE;
    return TRUE;
}
