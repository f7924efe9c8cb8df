/*
 * Collects a select group's name and notes and, depending on whether the group is new or edited,
 * its rule-based or convert choice, leaving them in the public members for the caller.
 * OnInitDialog sets the caption and enables the two check boxes from m_bEdit, m_bAllowRules and
 * m_bHasRules. DoDataExchange moves the name and notes. OnOK refuses an empty name and reads each
 * check box only in the case where it was enabled.
 */
#include "select/DlgSelectGroup.h"

#include "core/KiroServices.h"
#include "core/VSetup.h"

IMPLEMENT_DYNAMIC(DlgSelectGroup, CKiroDialog)

BEGIN_MESSAGE_MAP(DlgSelectGroup, CKiroDialog)
    ON_BN_CLICKED(IDC_SELECT_GROUP_HELP, OnHelpButton)
END_MESSAGE_MAP()

DlgSelectGroup::DlgSelectGroup(CWnd* parent) : CKiroDialog(IDD_SELECT_GROUP, parent) {}

void DlgSelectGroup::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SELECT_GROUP_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, kNameLength);
    DDX_Text(pDX, IDC_SELECT_GROUP_NOTES, m_strNotes);
}

BOOL DlgSelectGroup::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    CString caption;
    GetWindowText(caption);
    SetWindowText((m_bEdit ? "Edit " : "Create new ") + caption);
    // Rule-based is a choice only for a new group; while editing, m_bRuleBased keeps the value the
    // caller set.
    GetDlgItem(IDC_SELECT_GROUP_RULE_BASED)->EnableWindow(m_bAllowRules && !m_bEdit);
    CheckDlgButton(IDC_SELECT_GROUP_RULE_BASED, m_bRuleBased ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_SELECT_GROUP_CONVERT)->EnableWindow(m_bHasRules);
    return TRUE;
}

void DlgSelectGroup::OnHelpButton() { WinHelp(HID_BASE_RESOURCE + IDD_SELECT_GROUP, HELP_CONTEXT); }

void DlgSelectGroup::OnOK()
{
    // Reads the control's text length itself instead of m_strName.
    if (GetDlgItem(IDC_SELECT_GROUP_NAME)->GetWindowTextLength() == 0) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "select group", MB_ICONWARNING);
        FocusItem(IDC_SELECT_GROUP_NAME);
        return;
    }
    if (m_bAllowRules && !m_bEdit)
        m_bRuleBased = IsDlgButtonChecked(IDC_SELECT_GROUP_RULE_BASED) == BST_CHECKED;
    if (m_bHasRules && m_bEdit) {
        m_bConvert = IsDlgButtonChecked(IDC_SELECT_GROUP_CONVERT) == BST_CHECKED;
        // Novice users must confirm the conversion; any answer but Yes keeps the dialog open, with
        // m_bConvert already set to TRUE.
        if (m_bConvert && KiroApp().GetSetup() && KiroApp().GetSetup()->IsOption(VSetup::OptNoviceUser) &&
            KiroApp().MessageBox1(IDS_CONVERT_RULE_GROUP, "", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    CKiroDialog::OnOK();
}
