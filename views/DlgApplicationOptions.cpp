/*
 * Shows and stores the per-user options. OnInitDialog copies the profile values named by
 * kGroupFields and kSwitches into their controls, and OnOK writes them back. OnOK first reads
 * every group name and asks about each empty one in table order; it writes nothing until all of
 * them are accepted.
 */
#include "views/DlgApplicationOptions.h"

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "views/AppOptionsIds.h"

namespace app_options_detail {

constexpr LPCTSTR kSection = "Kiro";

struct GroupField {
    LPCTSTR key;
    UINT edit;
    UINT label;
};

// In the order the empty fields are asked about.
constexpr GroupField kGroupFields[] = {
    {"DefaultEntryGroup", IDC_APPOPT_ENTRY, IDC_APPOPT_ENTRY_LABEL},
    {"DefaultAccountGroup", IDC_APPOPT_ACCOUNT, IDC_APPOPT_ACCOUNT_LABEL},
    {"DefaultFitnessGroup", IDC_APPOPT_FITNESS, IDC_APPOPT_FITNESS_LABEL},
    {"DefaultGeneralNoteGroup", IDC_APPOPT_NOTE, IDC_APPOPT_NOTE_LABEL},
    {"DefaultMaintenanceGroup", IDC_APPOPT_MAINT, IDC_APPOPT_MAINT_LABEL},
};

struct SwitchField {
    LPCTSTR key;
    UINT check;
    int fallback;
};

// These fallbacks apply until the user saves: the last database is not loaded, and the window
// position is saved.
constexpr SwitchField kSwitches[] = {
    {"LoadLastDatabased", IDC_APPOPT_LOAD_LAST, 0},
    {"SavePosition", IDC_APPOPT_SAVE_POSITION, 1},
};

} // namespace app_options_detail

using namespace app_options_detail;

DlgApplicationOptions::DlgApplicationOptions(CWnd* parent) : CKiroDialog(IDD_APP_OPTIONS, parent) {}

BOOL DlgApplicationOptions::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_help.Attach(this, IDD_APP_OPTIONS);
    // A key never written shows the group name the document falls back to when it opens a
    // database, so OK without a change keeps what the program already does.
    for (const GroupField& field : kGroupFields)
        SetDlgItemText(field.edit, AfxGetApp()->GetProfileString(kSection, field.key, CKiroDoc::kDefaultGroupName));
    for (const SwitchField& field : kSwitches)
        CheckDlgButton(field.check, AfxGetApp()->GetProfileInt(kSection, field.key, field.fallback) == 1 ? BST_CHECKED
                                                                                                     : BST_UNCHECKED);
    return TRUE;
}

void DlgApplicationOptions::OnOK()
{
    CString texts[std::size(kGroupFields)];
    for (size_t i = 0; i < std::size(kGroupFields); ++i) {
        GetDlgItemText(kGroupFields[i].edit, texts[i]);
        if (!texts[i].IsEmpty())
            continue;
        CString label;
        GetDlgItemText(kGroupFields[i].label, label);
        // Strips the mnemonic and the colon, so a label "&Entry group:" reads "Entry group" in the
        // question.
        label.Remove('&');
        label.Remove(':');
        // Answering No puts the focus on the empty field and leaves the dialog open with nothing
        // written. Yes lets an empty name be stored.
        if (KiroApp().MessageBox1(IDS_FIELD_EMPTY_CONTINUE, label, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            FocusItem(kGroupFields[i].edit);
            return;
        }
    }
    for (size_t i = 0; i < std::size(kGroupFields); ++i)
        AfxGetApp()->WriteProfileString(kSection, kGroupFields[i].key, texts[i]);
    for (const SwitchField& field : kSwitches)
        AfxGetApp()->WriteProfileInt(kSection, field.key, IsDlgButtonChecked(field.check) == BST_CHECKED ? 1 : 0);
    CKiroDialog::OnOK();
}
