/*
 * The pages of the general options sheet all edit one VSetup through m_pSetup. The shared base
 * ticks each page's option boxes from its XOptionCheck table when the page opens and writes them
 * back when it loses focus. Pages with more fields set them up after the base's OnInitDialog and
 * store them before returning the base's OnKillActive. Numeric fields are range edits tied to a
 * spin control; a value below the minimum leaves the stored one. Wizardable pages set the sheet's
 * wizard buttons when shown in wizard mode, and the Notes page keeps a three-state warning per
 * editor instead of option boxes.
 */
#include "app/DlgPageGenopt.h"

#include "app/CKiroApp.h"
#include "app/OptionsIds.h"
#include "core/KiroServices.h"
#include "gui/afxsheet.h"
#include "report/edit/DlgDirBrowser.h"
#include "report/edit/DlgReportFileExtensions.h"

namespace genopt_detail {

// Each pair is {minimum, maximum}, passed to SetUpRange and checked by RangeValue.
constexpr int kBackupLevels[] = {1, 40};
constexpr int kAutosaveMinutes[] = {1, 60};
constexpr int kScheduleDays[] = {1, 365};
constexpr int kTemplateStack[] = {4, 40};
constexpr int kReportMenuSize[] = {4, 20};

// Each entry ties a check box to a VSetup option bit; the base class reads and writes every entry
// of the page's table.
const XOptionCheck kSecurityChecks[] = {
    {IDC_SEC_BACKUP, VSetup::OptBackup},
    {IDC_SEC_AUTOSAVE, VSetup::OptAutosave},
    {IDC_SEC_INTEGRITY, VSetup::OptEnforceIntegrity},
    {IDC_SEC_CONFIRM_DELETE, VSetup::OptConfirmDeleteEntries},
};
// Enabled only while the backup box is ticked.
const UINT kBackupFields[] = {IDC_SEC_LEVEL_LABEL, IDC_SEC_LEVEL, IDC_SEC_LEVEL_SPIN};
// Enabled only while the autosave box is ticked.
const UINT kAutosaveFields[] = {IDC_SEC_MINUTES, IDC_SEC_MINUTES_SPIN, IDC_SEC_MINUTES_LABEL};

const XOptionCheck kMaintChecks[] = {
    {IDC_MAINT_CHECK_LOAD, VSetup::OptCheckScheduleOnLoad},
    {IDC_MAINT_CHECK_ADD, VSetup::OptCheckScheduleOnAdd},
    {IDC_MAINT_CHECK_SAVE, VSetup::OptCheckScheduleOnSave},
    {IDC_MAINT_DELETE_OLD, VSetup::OptDeleteOldSchedules},
};
// Enabled only while the delete-old-schedules box is ticked.
const UINT kScheduleFields[] = {IDC_MAINT_AFTER_LABEL, IDC_MAINT_DAYS, IDC_MAINT_DAYS_SPIN, IDC_MAINT_DAYS_LABEL};

const XOptionCheck kDateChecks[] = {
    {IDC_DATE_LEADING_ZERO, VSetup::OptDayLeadingZero},
    {IDC_DATE_CENTURY, VSetup::OptCentury},
    {IDC_DATE_24_HOURS, VSetup::Opt24HourClock},
};
// The separators the date style offers: the character and its name.
struct XSeparator {
    char character;
    const char* name;
};
// The list order is the order of rows in both separator boxes.
const XSeparator kSeparators[] = {
    {' ', "Space"}, {'.', "Dot"},   {',', "Comma"},     {';', "Semicolon"},
    {':', "Colon"}, {'/', "Slash"}, {'\\', "Backslash"}, {'-', "Hyphen"},
};
// Widths of the character column and the name column.
constexpr int kSeparatorColumnWidths[] = {30, 90};
// The letters before, between and after the separators, by date order.
const char* const kOrderLetters[] = {"MDY", "DMY", "YMD"};
// The three labels that show the letters of the chosen order.
const UINT kOrderLabels[] = {IDC_DATE_PART1, IDC_DATE_PART2, IDC_DATE_PART3};

const XOptionCheck kReportChecks[] = {
    {IDC_REPORT_STACK_MODIFIES, VSetup::OptFileStackModifies},
    {IDC_REPORT_UNIQUE, VSetup::OptUniqueTemplates},
    {IDC_REPORT_EXTENSION, VSetup::OptAddDefaultExtension},
    {IDC_REPORT_USE_MRU, VSetup::OptMruInPopupMenu},
};
const UINT kMruFields[] = {IDC_REPORT_MRU_LABEL, IDC_REPORT_MRU_SIZE, IDC_REPORT_MRU_SPIN};

const XOptionCheck kMiscChecks[] = {
    {IDC_MISC_DUPLICATE_FITNESS, VSetup::OptCheckDuplicateFitness},
    {IDC_MISC_REFERENCE_COUNT, VSetup::OptShowReferenceCount},
    {IDC_MISC_ACCOUNTING, VSetup::OptAutoAccounting},
    {IDC_MISC_ASSOCIATIONS, VSetup::OptTypeAssociations},
    {IDC_MISC_NOVICE, VSetup::OptNoviceUser},
    {IDC_MISC_GENERATE_MAINT, VSetup::OptGenerateMaintenance},
    {IDC_MISC_BOOKMARKS, VSetup::OptBookmarksModify},
    {IDC_MISC_OLD_EVENTS, VSetup::OptRenounceOldEvents},
    {IDC_MISC_SELECT_RULES, VSetup::OptRunSelectRules},
    {IDC_MISC_DELAY_HRM, VSetup::OptDelayHrmFiles},
};

const XOptionCheck kApplyDateChecks[] = {
    {IDC_APPLY_NOTES, VSetup::OptDateGeneralNotes},     {IDC_APPLY_FITNESS, VSetup::OptDateFitness},
    {IDC_APPLY_EVENTS, VSetup::OptDateEvents},          {IDC_APPLY_MAINTENANCE, VSetup::OptDateMaintenance},
    {IDC_APPLY_SCHEDULES, VSetup::OptDateSchedules},    {IDC_APPLY_ACCOUNTS, VSetup::OptDateAccounts},
};

// The editors whose empty-text warnings the Notes page sets: dialog number and name.
struct XWarningEditor {
    int dialog;
    const char* name;
};
// The dialog number is the key of the warning in the setup and the item data of the list row.
const XWarningEditor kWarningEditors[] = {
    {302, "Account"},     {241, "Cyclo-computer"},   {258, "Equipment"},        {284, "Events"},
    {298, "Fitness"},     {247, "Heart rate monitor"}, {287, "Maintenance entry"}, {267, "Maintenance type"},
    {256, "Tire"},        {360, "Tire type"},        {249, "Wheel"},            {341, "User-defined object"},
};

} // namespace genopt_detail

using namespace genopt_detail;

// ---- the shared part

BOOL DlgPageGenopt::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    // The help button is tied to this page's template id.
    m_helpButton.Attach(this, GetTemplateId());
    for (const XOptionCheck& check : m_checks)
        CheckDlgButton((int)check.id, m_pSetup->IsOption(check.bit) ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

BOOL DlgPageGenopt::OnKillActive()
{
    // Option boxes are stored every time the page is left, not only on OK.
    for (const XOptionCheck& check : m_checks)
        m_pSetup->SetOption(check.bit, IsChecked(check.id));
    return TRUE;
}

void DlgPageGenopt::SetUpRange(CRangeEdit& edit, UINT spinId, int minimum, int maximum, int value)
{
    // The spin and the edit get the same bounds.
    static_cast<CSpinButtonCtrl*>(GetDlgItem((int)spinId))->SetRange32(minimum, maximum);
    edit.SetRange(minimum, maximum, TRUE);
    edit.SetValue(value);
}

int DlgPageGenopt::RangeValue(const CRangeEdit& edit, int stored)
{
    // For example, with a range of 1 to 40 an entry of 0 keeps the stored value.
    return edit.GetValue() >= edit.GetMinimum() ? edit.GetValue() : stored;
}

void DlgPageGenopt::EnableControls(std::span<const UINT> ids, BOOL enable)
{
    for (UINT id : ids)
        GetDlgItem((int)id)->EnableWindow(enable);
}

BOOL DlgPageGenoptWizardable::OnSetActive()
{
    // Only in wizard mode does the page set the sheet's buttons, using m_nWizardButtons.
    if (m_bWizard)
        static_cast<CPropertySheet*>(GetParent())->SetWizardButtons((DWORD)m_nWizardButtons);
    return DlgPageGenopt::OnSetActive();
}

// ---- Security

BEGIN_MESSAGE_MAP(DlgPageGenoptSecurity, DlgPageGenopt)
    ON_BN_CLICKED(IDC_SEC_BACKUP, OnClickMode)
    ON_BN_CLICKED(IDC_SEC_AUTOSAVE, OnClickMode)
END_MESSAGE_MAP()

DlgPageGenoptSecurity::DlgPageGenoptSecurity() : DlgPageGenopt(IDD_GENOPT_SECURITY, kSecurityChecks) {}

BOOL DlgPageGenoptSecurity::OnInitDialog()
{
    DlgPageGenopt::OnInitDialog();
    m_levelEdit.SubclassDlgItem(IDC_SEC_LEVEL, this);
    m_minutesEdit.SubclassDlgItem(IDC_SEC_MINUTES, this);
    // The edits are subclassed first, since SetUpRange works on them.
    SetUpRange(m_levelEdit, IDC_SEC_LEVEL_SPIN, kBackupLevels[0], kBackupLevels[1], m_pSetup->GetBackupLevel());
    SetUpRange(m_minutesEdit, IDC_SEC_MINUTES_SPIN, kAutosaveMinutes[0], kAutosaveMinutes[1],
               m_pSetup->GetAutosaveInterval());
    // Runs after the base ticked the boxes, so the fields match the stored options.
    EnableFields();
    return TRUE;
}

void DlgPageGenoptSecurity::EnableFields()
{
    // Each group of fields follows its own box.
    EnableControls(kBackupFields, IsChecked(IDC_SEC_BACKUP));
    EnableControls(kAutosaveFields, IsChecked(IDC_SEC_AUTOSAVE));
}

void DlgPageGenoptSecurity::OnClickMode() { EnableFields(); }

BOOL DlgPageGenoptSecurity::OnKillActive()
{
    // Kept whether their fields are enabled or not.
    m_pSetup->SetBackupLevel(RangeValue(m_levelEdit, m_pSetup->GetBackupLevel()));
    // The autosave interval is kept the same way as the backup level.
    m_pSetup->SetAutosaveInterval(RangeValue(m_minutesEdit, m_pSetup->GetAutosaveInterval()));
    return DlgPageGenopt::OnKillActive();
}

// ---- Maintenance scheduling

BEGIN_MESSAGE_MAP(DlgPageGenoptMaint, DlgPageGenopt)
    ON_BN_CLICKED(IDC_MAINT_DELETE_OLD, OnClickDeleteOld)
END_MESSAGE_MAP()

DlgPageGenoptMaint::DlgPageGenoptMaint() : DlgPageGenopt(IDD_GENOPT_MAINT, kMaintChecks) {}

BOOL DlgPageGenoptMaint::OnInitDialog()
{
    DlgPageGenopt::OnInitDialog();
    m_daysEdit.SubclassDlgItem(IDC_MAINT_DAYS, this);
    // Keeps between 1 and 365 days.
    SetUpRange(m_daysEdit, IDC_MAINT_DAYS_SPIN, kScheduleDays[0], kScheduleDays[1], m_pSetup->GetScheduleDeleteDays());
    EnableFields();
    return TRUE;
}

void DlgPageGenoptMaint::EnableFields() { EnableControls(kScheduleFields, IsChecked(IDC_MAINT_DELETE_OLD)); }

void DlgPageGenoptMaint::OnClickDeleteOld() { EnableFields(); }

BOOL DlgPageGenoptMaint::OnKillActive()
{
    // A value below 1 keeps the stored number of days.
    m_pSetup->SetScheduleDeleteDays(RangeValue(m_daysEdit, m_pSetup->GetScheduleDeleteDays()));
    return DlgPageGenopt::OnKillActive();
}

// ---- Date/time

BEGIN_MESSAGE_MAP(DlgPageGenoptDate, DlgPageGenoptWizardable)
    ON_BN_CLICKED(IDC_DATE_MDY, OnClickOrder)
    ON_BN_CLICKED(IDC_DATE_DMY, OnClickOrder)
    ON_BN_CLICKED(IDC_DATE_YMD, OnClickOrder)
END_MESSAGE_MAP()

DlgPageGenoptDate::DlgPageGenoptDate() : DlgPageGenoptWizardable(IDD_GENOPT_DATE, kDateChecks) {}

BOOL DlgPageGenoptDate::OnInitDialog()
{
    DlgPageGenoptWizardable::OnInitDialog();
    m_separator1.SubclassDlgItem(IDC_DATE_SEPARATOR1, this);
    m_separator2.SubclassDlgItem(IDC_DATE_SEPARATOR2, this);
    int order = m_pSetup->GetDateFormat();
    // The order is the offset from IDC_DATE_MDY, for example 1 checks DMY. A stored value outside
    // 0 to 2 shows MDY.
    CheckRadioButton(IDC_DATE_MDY, IDC_DATE_YMD, IDC_DATE_MDY + (order >= 0 && order <= 2 ? order : 0));
    int month = m_pSetup->GetMonthFormat();
    CheckRadioButton(IDC_DATE_MONTH_FULL, IDC_DATE_MONTH_NUMBER,
                     IDC_DATE_MONTH_FULL + (month >= 0 && month <= 2 ? month : 0));
    // A week start of 1 checks Monday; any other value checks Sunday.
    CheckRadioButton(IDC_DATE_MONDAY, IDC_DATE_SUNDAY,
                     m_pSetup->GetWeekStartAt() == 1 ? IDC_DATE_MONDAY : IDC_DATE_SUNDAY);
    // Index 0 is the first separator and index 1 the second.
    FillSeparators(m_separator1, m_pSetup->GetDateSeparator(0));
    FillSeparators(m_separator2, m_pSetup->GetDateSeparator(1));
    ShowOrderLetters();
    return TRUE;
}

void DlgPageGenoptDate::FillSeparators(CMultiColumnComboBox& box, int separator)
{
    // Two columns: the character and its name.
    box.InitColumns(2, 0);
    box.SetColumnWidths(kSeparatorColumnWidths[0], kSeparatorColumnWidths[1]);
    for (const XSeparator& s : kSeparators) {
        char text[2] = {s.character, '\0'};
        int row = box.AddRow(text, s.name);
        // The item data holds the character as an unsigned byte, so it compares with the stored
        // int. A stored separator that is not in the list leaves the box with no selection.
        box.SetItemData(row, (DWORD_PTR)(BYTE)s.character);
        if ((BYTE)s.character == separator)
            box.SetCurSel(row);
    }
}

void DlgPageGenoptDate::ShowOrderLetters()
{
    // With no order button checked the offset falls outside 0 to 2 and the labels are left as they
    // are.
    int order = GetCheckedRadioButton(IDC_DATE_MDY, IDC_DATE_YMD) - IDC_DATE_MDY;
    if (order < 0 || order > 2)
        return;
    for (int part = 0; part < 3; ++part) {
        // For example, DMY puts D, M and Y into the three labels.
        char letter[2] = {kOrderLetters[order][part], '\0'};
        SetDlgItemText(kOrderLabels[part], letter);
    }
}

void DlgPageGenoptDate::OnClickOrder() { ShowOrderLetters(); }

void DlgPageGenoptDate::StoreSeparator(const CMultiColumnComboBox& box, VSetup& setup, int index)
{
    // A stored separator the list does not offer stays.
    int row = box.GetCurSel();
    // No selection means the box was never matched or chosen.
    if (row >= 0)
        setup.SetDateSeparator(index, (int)box.GetItemData(row));
}

BOOL DlgPageGenoptDate::OnKillActive()
{
    // The month style first: the order's setter builds the date formats from both.
    m_pSetup->SetMonthFormat(GetCheckedRadioButton(IDC_DATE_MONTH_FULL, IDC_DATE_MONTH_NUMBER) - IDC_DATE_MONTH_FULL);
    // The order is the offset from IDC_DATE_MDY, the same mapping OnInitDialog used.
    m_pSetup->SetDateFormat(GetCheckedRadioButton(IDC_DATE_MDY, IDC_DATE_YMD) - IDC_DATE_MDY);
    // Monday is stored as 1 and Sunday as 7.
    m_pSetup->SetWeekStartAt(IsChecked(IDC_DATE_MONDAY) ? 1 : 7);
    StoreSeparator(m_separator1, *m_pSetup, 0);
    StoreSeparator(m_separator2, *m_pSetup, 1);
    return DlgPageGenoptWizardable::OnKillActive();
}

// ---- Reports

BEGIN_MESSAGE_MAP(DlgPageGenoptReport, DlgPageGenoptWizardable)
    ON_BN_CLICKED(IDC_REPORT_USE_MRU, OnClickUseMru)
    ON_BN_CLICKED(IDC_REPORT_BROWSE, OnBrowse)
    ON_BN_CLICKED(IDC_REPORT_EXTENSIONS, OnExtensions)
END_MESSAGE_MAP()

DlgPageGenoptReport::DlgPageGenoptReport() : DlgPageGenoptWizardable(IDD_GENOPT_REPORT, kReportChecks) {}

BOOL DlgPageGenoptReport::OnInitDialog()
{
    DlgPageGenoptWizardable::OnInitDialog();
    m_stackEdit.SubclassDlgItem(IDC_REPORT_STACK, this);
    m_mruEdit.SubclassDlgItem(IDC_REPORT_MRU_SIZE, this);
    const CString& folder = m_pSetup->GetReportDirectory();
    SetDlgItemText(IDC_REPORT_FOLDER, folder);
    // A missing folder only brings a warning here; the page still opens with it.
    if (!CKiroApp::IsDirectory(folder))
        KiroApp().MessageBox1(IDS_PATH_MISSING, folder, MB_ICONWARNING);
    SetUpRange(m_stackEdit, IDC_REPORT_STACK_SPIN, kTemplateStack[0], kTemplateStack[1],
               m_pSetup->GetTemplateStackSize());
    SetUpRange(m_mruEdit, IDC_REPORT_MRU_SPIN, kReportMenuSize[0], kReportMenuSize[1],
               m_pReportMenuSize ? *m_pReportMenuSize : kReportMenuSize[0]);
    EnableMruSize();
    return TRUE;
}

void DlgPageGenoptReport::EnableMruSize() { EnableControls(kMruFields, IsChecked(IDC_REPORT_USE_MRU)); }

void DlgPageGenoptReport::OnClickUseMru() { EnableMruSize(); }

void DlgPageGenoptReport::OnBrowse()
{
    // The browser opens at the stored folder, not at a half-typed one.
    DlgDirBrowser browser;
    browser.m_strDirectory = m_pSetup->GetReportDirectory();
    if (browser.DoModal() != IDOK)
        return;
    // The chosen folder appears only in the field; the setup gets it when the page is left.
    SetDlgItemText(IDC_REPORT_FOLDER, browser.m_strDirectory);
    m_bDirectoryChanged = TRUE;
}

void DlgPageGenoptReport::OnExtensions()
{
    // The extensions dialog edits the setup directly, outside this page's OnKillActive.
    DlgReportFileExtensions extensions;
    extensions.m_pSetup = m_pSetup;
    extensions.DoModal();
}

BOOL DlgPageGenoptReport::OnKillActive()
{
    CString folder;
    GetDlgItemText(IDC_REPORT_FOLDER, folder);
    // For example, "/home/reports" becomes "/home/reports/" and is shown back in the field.
    if (!folder.IsEmpty() && folder.Right(1) != "/") {
        folder += "/";
        SetDlgItemText(IDC_REPORT_FOLDER, folder);
    }
    // An empty or missing folder keeps the user on the page with the focus on the folder.
    if (folder.IsEmpty() || !CKiroApp::IsDirectory(folder)) {
        KiroApp().MessageBox1(IDS_PATH_MISSING, folder, MB_ICONWARNING);
        FocusItem(IDC_REPORT_FOLDER);
        return FALSE;
    }
    // A reference into the setup, so the assignment below writes the folder straight into it.
    CString& stored = m_pSetup->GetReportDirectory();
    // Set by the browse button or by a typed change; nothing on this page clears it.
    if (!m_bDirectoryChanged && folder != stored)
        m_bDirectoryChanged = TRUE;
    stored = folder;
    m_pSetup->SetTemplateStackSize(RangeValue(m_stackEdit, m_pSetup->GetTemplateStackSize()));
    if (m_pReportMenuSize)
        *m_pReportMenuSize = RangeValue(m_mruEdit, *m_pReportMenuSize);
    return DlgPageGenoptWizardable::OnKillActive();
}

// ---- Miscellaneous and Apply dates

DlgPageGenoptMisc::DlgPageGenoptMisc() : DlgPageGenopt(IDD_GENOPT_MISC, kMiscChecks) {}

// The apply-dates page has only option boxes, so the base class does all its work.
DlgPageGenoptMisc2::DlgPageGenoptMisc2() : DlgPageGenopt(IDD_GENOPT_APPLY_DATES, kApplyDateChecks) {}

// ---- Notes

DlgPageGenoptNotes::DlgPageGenoptNotes() : DlgPageGenopt(IDD_GENOPT_NOTES, {}) {}

// kAlwaysWarn shows checked, kNeverWarn unchecked and any other value indeterminate.
int DlgPageGenoptNotes::StateOfWarning(int value)
{
    if (value == kAlwaysWarn)
        return BST_CHECKED;
    return value == kNeverWarn ? BST_UNCHECKED : BST_INDETERMINATE;
}

int DlgPageGenoptNotes::WarningOfState(int state)
{
    // The reverse of StateOfWarning: indeterminate stores 0.
    if (state == BST_CHECKED)
        return kAlwaysWarn;
    return state == BST_UNCHECKED ? kNeverWarn : 0;
}

BOOL DlgPageGenoptNotes::OnInitDialog()
{
    DlgPageGenopt::OnInitDialog();
    m_editors.SubclassDlgItem(IDC_NOTES_EDITORS, this);
    // Three states let each editor keep its warning setting undecided.
    m_editors.SetCheckStyle(BS_AUTO3STATE);
    for (const XWarningEditor& editor : kWarningEditors) {
        CString text;
        text.Format("  %s dialog", editor.name);
        int item = m_editors.AddString(text);
        // The dialog number rides on the row, so OnKillActive needs no table lookup.
        m_editors.SetItemData(item, (DWORD_PTR)editor.dialog);
        m_editors.SetCheck(item, StateOfWarning(m_pSetup->GetWarning(editor.dialog)));
    }
    return TRUE;
}

BOOL DlgPageGenoptNotes::OnKillActive()
{
    // Returns TRUE without the base class, since this page has no option boxes.
    for (int item = 0; item < m_editors.GetCount(); ++item)
        m_pSetup->SetWarning((int)m_editors.GetItemData(item), WarningOfState(m_editors.GetCheck(item)));
    return TRUE;
}
