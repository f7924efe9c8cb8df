/*
 * Subclasses a dialog's help control into a bitmap button whose click opens WinHelp for a set
 * context or for the template's topic.
 */
#include "ui/CKiroHelpButton.h"

IMPLEMENT_DYNAMIC(CKiroHelpButton, CBitmapButton)

BEGIN_MESSAGE_MAP(CKiroHelpButton, CBitmapButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

BOOL CKiroHelpButton::Attach(CWnd* dialog, UINT templateId)
{
    m_nTemplateId = templateId;
    if (!dialog->GetDlgItem(IDC_HELP_BUTTON) || !SubclassDlgItem(IDC_HELP_BUTTON, dialog))
        return FALSE;
    LoadBitmaps(IDB_HELP_UP, IDB_HELP_DOWN, IDB_HELP_FOCUS);
    SizeToContent();
    return TRUE;
}

void CKiroHelpButton::OnClicked()
{
    // A context of 0 means none was set.
    WinHelp(m_nContext ? m_nContext : HID_BASE_RESOURCE + m_nTemplateId, HELP_CONTEXT);
}
