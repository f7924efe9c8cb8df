/*
 * Three wizard pages write their answers through int pointers that the creator sets before the
 * sheet runs. Nothing is acted on until the creator reads those ints after Finish. Each page's
 * OnSetActive reloads its controls from the ints and sets the wizard buttons through the parent
 * sheet, so going back shows the stored answer. Button handlers write each answer at the click,
 * not when the page is left. The sheet itself adds a tab font outside wizard mode and sends Help
 * to the active page's context.
 */
#include "app/DlgSheetDatabaseWizard.h"

#include "app/OptionsIds.h"
#include "gui/afxsheet.h"

namespace database_wizard_detail {

// The first page's choices, in the order of their radios.
constexpr int kChoiceWizard = 1;

// A page's parent is its sheet once the page window exists, which holds in OnSetActive and in
// click handlers.
CPropertySheet* SheetOf(CWnd* page) { return static_cast<CPropertySheet*>(page->GetParent()); }

} // namespace database_wizard_detail

using namespace database_wizard_detail;

// ---- the sheet

BEGIN_MESSAGE_MAP(DlgSheetDatabaseWizard, CKiroPropertySheet)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

DlgSheetDatabaseWizard::DlgSheetDatabaseWizard(LPCTSTR caption, CWnd* parent, UINT firstPage)
    : CKiroPropertySheet(caption, parent, firstPage)
{
    // Help is off until SetHelp(TRUE) is called before DoModal, because the flag must be in m_psh
    // when the sheet is created.
    SetHelp(FALSE);
}

void DlgSheetDatabaseWizard::SetHelp(BOOL help)
{
    m_bHelp = help;
    if (help)
        m_psh.dwFlags |= PSH_HASHELP;
    else
        m_psh.dwFlags &= ~PSH_HASHELP;
}

BOOL DlgSheetDatabaseWizard::OnInitDialog()
{
    BOOL result = CKiroPropertySheet::OnInitDialog();
    // A wizard shows no tabs.
    if (!m_bInitialised && !IsWizard() && CreateTabFont(m_fontTab))
        GetTabControl()->SetFont(&m_fontTab);
    // The flag makes the tab font get created only on the first pass through OnInitDialog.
    m_bInitialised = TRUE;
    return result;
}

void DlgSheetDatabaseWizard::OnHelp()
{
    if (!m_bHelp)
        return;
    // The help context is HID_BASE_RESOURCE plus the page's template id; pages of other classes
    // get no help.
    if (auto* page = dynamic_cast<CKiroPropertyPage*>(GetActivePage()))
        WinHelp(HID_BASE_RESOURCE + page->GetTemplateId(), HELP_CONTEXT);
}

// ---- Create new database

BEGIN_MESSAGE_MAP(DlgPageDocwizNew, CKiroPropertyPage)
    ON_BN_CLICKED(IDC_DOCWIZ_EMPTY, OnChoose)
    ON_BN_CLICKED(IDC_DOCWIZ_WIZARD, OnChoose)
    ON_BN_CLICKED(IDC_DOCWIZ_IMPORT, OnChoose)
END_MESSAGE_MAP()

DlgPageDocwizNew::DlgPageDocwizNew() : CKiroPropertyPage(IDD_DOCWIZ_NEW) {}

BOOL DlgPageDocwizNew::OnSetActive()
{
    // The radio ids run consecutively in choice order, so adding the choice picks the radio; a
    // choice outside 0 to 2 shows the wizard radio.
    int choice = *m_pChoice >= 0 && *m_pChoice <= 2 ? *m_pChoice : kChoiceWizard;
    CheckRadioButton(IDC_DOCWIZ_EMPTY, IDC_DOCWIZ_IMPORT, IDC_DOCWIZ_EMPTY + choice);
    ShowButtons();
    return CKiroPropertyPage::OnSetActive();
}

void DlgPageDocwizNew::ShowButtons()
{
    // Only the step-by-step choice continues to further pages; empty and import end on Finish.
    SheetOf(this)->SetWizardButtons(*m_pChoice == kChoiceWizard ? PSWIZB_NEXT : PSWIZB_FINISH);
}

void DlgPageDocwizNew::OnChoose()
{
    *m_pChoice = GetCheckedRadioButton(IDC_DOCWIZ_EMPTY, IDC_DOCWIZ_IMPORT) - IDC_DOCWIZ_EMPTY;
    ShowButtons();
}

// ---- Database properties

BEGIN_MESSAGE_MAP(DlgPageDocwizSetting, CKiroPropertyPage)
    ON_BN_CLICKED(IDC_DOCWIZ_YES, OnYes)
    ON_BN_CLICKED(IDC_DOCWIZ_NO, OnNo)
END_MESSAGE_MAP()

DlgPageDocwizSetting::DlgPageDocwizSetting() : CKiroPropertyPage(IDD_DOCWIZ_SETTING) {}

BOOL DlgPageDocwizSetting::OnSetActive()
{
    CString text;
    // When the explanation cannot be loaded, returning FALSE keeps the page from being activated.
    if (!text.LoadString(m_nTextId))
        return FALSE;
    SetDlgItemText(IDC_DOCWIZ_TEXT, text);
    // Any answer other than 1 shows No.
    CheckRadioButton(IDC_DOCWIZ_YES, IDC_DOCWIZ_NO, *m_pAnswer == 1 ? IDC_DOCWIZ_YES : IDC_DOCWIZ_NO);
    // The buttons come from the creator, so a question page can also end the wizard.
    SheetOf(this)->SetWizardButtons((DWORD)m_nWizardButtons);
    return CKiroPropertyPage::OnSetActive();
}

void DlgPageDocwizSetting::OnYes() { *m_pAnswer = 1; }

void DlgPageDocwizSetting::OnNo() { *m_pAnswer = 0; }

// ---- General setup

BEGIN_MESSAGE_MAP(DlgPageDocwizGeneral, CKiroPropertyPage)
    ON_BN_CLICKED(IDC_DOCWIZ_METRIC, OnClickUnits)
    ON_BN_CLICKED(IDC_DOCWIZ_US, OnClickUnits)
    ON_BN_CLICKED(IDC_DOCWIZ_RATINGS, OnClickCheck)
    ON_BN_CLICKED(IDC_DOCWIZ_MAINT_TYPES, OnClickCheck)
    ON_BN_CLICKED(IDC_DOCWIZ_ACCOUNT_CLASSES, OnClickCheck)
    ON_BN_CLICKED(IDC_DOCWIZ_STD_REPORTS, OnClickCheck)
    ON_BN_CLICKED(IDC_DOCWIZ_KIRO3_REPORTS, OnClickCheck)
END_MESSAGE_MAP()

DlgPageDocwizGeneral::DlgPageDocwizGeneral() : CKiroPropertyPage(IDD_DOCWIZ_GENERAL) {}

// One table pairs each check box with its int, so loading and storing use the same pairs.
std::array<DlgPageDocwizGeneral::XCheck, 5> DlgPageDocwizGeneral::Checks() const
{
    return {{{IDC_DOCWIZ_RATINGS, m_pRatings},
             {IDC_DOCWIZ_MAINT_TYPES, m_pMaintTypes},
             {IDC_DOCWIZ_ACCOUNT_CLASSES, m_pAccountClasses},
             {IDC_DOCWIZ_STD_REPORTS, m_pStdReports},
             {IDC_DOCWIZ_KIRO3_REPORTS, m_pKiro3Reports}}};
}

BOOL DlgPageDocwizGeneral::OnSetActive()
{
    // This page is last, so it offers Back and Finish.
    SheetOf(this)->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    CheckRadioButton(IDC_DOCWIZ_METRIC, IDC_DOCWIZ_US, *m_pMetric == 1 ? IDC_DOCWIZ_METRIC : IDC_DOCWIZ_US);
    for (const XCheck& check : Checks())
        CheckDlgButton((int)check.id, *check.value == 1 ? BST_CHECKED : BST_UNCHECKED);
    return CKiroPropertyPage::OnSetActive();
}

void DlgPageDocwizGeneral::OnClickUnits() { *m_pMetric = IsDlgButtonChecked(IDC_DOCWIZ_METRIC) == BST_CHECKED; }

void DlgPageDocwizGeneral::OnClickCheck()
{
    // Any check click rewrites all five answers from their boxes, which keeps every int current.
    for (const XCheck& check : Checks())
        *check.value = IsDlgButtonChecked((int)check.id) == BST_CHECKED;
}
