/*
 * Asks whether changed values go to the relevant or to the selected entries and records the
 * checked radio button in m_nChoice when OK is pressed. The caller sets m_pstrText, m_nHelpId,
 * m_pfnSelect and m_pDoc before DoModal. The select button works only while "selected" is checked,
 * and cancelling needs a confirmation.
 */
#include "select/DlgUpdateEntries.h"

#include "core/KiroServices.h"
#include "log/VEntry.h"

IMPLEMENT_DYNAMIC(DlgUpdateEntries, CDialog)

BEGIN_MESSAGE_MAP(DlgUpdateEntries, CDialog)
    ON_BN_CLICKED(IDC_UPDATE_RELEVANT, OnRelevant)
    ON_BN_CLICKED(IDC_UPDATE_SELECTED, OnSelected)
    ON_BN_CLICKED(IDC_UPDATE_SELECT, OnSelect)
END_MESSAGE_MAP()

DlgUpdateEntries::DlgUpdateEntries(CWnd* parent) : CDialog(IDD_UPDATE_ENTRIES, parent) {}

BOOL DlgUpdateEntries::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpButton.Attach(this, IDD_UPDATE_ENTRIES);
    m_helpButton.SetContext(m_nHelpId);
    // A help id of 0 leaves the help button disabled.
    m_helpButton.EnableWindow(m_nHelpId != 0);
    if (m_pstrText)
        SetDlgItemText(IDC_UPDATE_TEXT, *m_pstrText);
    // "Relevant" starts checked, so the select button starts disabled to match OnRelevant.
    CheckRadioButton(IDC_UPDATE_RELEVANT, IDC_UPDATE_SELECTED, IDC_UPDATE_RELEVANT);
    GetDlgItem(IDC_UPDATE_SELECT)->EnableWindow(FALSE);
    return TRUE;
}

void DlgUpdateEntries::OnRelevant() { GetDlgItem(IDC_UPDATE_SELECT)->EnableWindow(FALSE); }

void DlgUpdateEntries::OnSelected() { GetDlgItem(IDC_UPDATE_SELECT)->EnableWindow(TRUE); }

// The biking entries only: the trails and wheels whose changes come here are biking objects.
void DlgUpdateEntries::OnSelect()
{
    if (m_pfnSelect)
        m_pfnSelect(m_pDoc, VEntry::SportBiking, TRUE);
}

void DlgUpdateEntries::OnOK()
{
    // The checked button is read before CDialog::OnOK ends the dialog.
    m_nChoice = GetCheckedRadioButton(IDC_UPDATE_RELEVANT, IDC_UPDATE_SELECTED);
    CDialog::OnOK();
}

void DlgUpdateEntries::OnCancel()
{
    // Answering no keeps the dialog open.
    if (KiroApp().MessageBox1(IDS_CANCEL_ENTRY_UPDATE, "", MB_YESNO | MB_ICONQUESTION) == IDYES)
        CDialog::OnCancel();
}
