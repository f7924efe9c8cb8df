/*
 * Asks for a text pattern in one edit field, exchanged with m_strText, and has a help button that
 * opens the regular-expression help topic.
 */
#include "select/DlgSelectOnText.h"

#include "select/SelectOnListIds.h"

BEGIN_MESSAGE_MAP(DlgSelectOnText, CDialog)
    ON_BN_CLICKED(IDC_TEXT_HELP, OnHelpOnExpressions)
END_MESSAGE_MAP()

DlgSelectOnText::DlgSelectOnText(CWnd* parent) : CDialog(IDD_SELECT_ON_TEXT, parent) {}

void DlgSelectOnText::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TEXT_PATTERN, m_strText);
}

void DlgSelectOnText::OnHelpOnExpressions() { WinHelp(HELP_CONTEXT_REGEXP, HELP_CONTEXT); }
