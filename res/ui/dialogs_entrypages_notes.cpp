// The Notes page of the entry sheet (273).
#include "entryedit/EntryNotesIds.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_entrypages_notes {

// ES_WANTRETURN makes Enter insert a line break instead of pressing a default button. The
// character count label starts as six zeros, and SS_NOPREFIX shows its text literally.
const AfxDlgItem kNotesItems[] = {
    {IDC_NOTES_TEXT, AfxCtl::Edit, "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL, AfxAt(0, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Characters:", 0, AfxAt(1, 0)},
    {IDC_NOTES_COUNT, AfxCtl::Label, "000000", SS_NOPREFIX, AfxAt(1, 1)},
    kHelpButtonItem,
};

// A single Page entry with no explicit size.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_ENTRY_NOTES, AfxDlgKind::Page, "Notes", kNotesItems),
};

// This area registers only dialogs.
const KiroUiArea g_entryNotesArea({.dialogs = kDialogs});

} // namespace kiro_ui_entrypages_notes
