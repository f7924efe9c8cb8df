// The Attachments page of the entry sheet (430).
#include "entryedit/EntryAttachmentsIds.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_entrypages_attachments {

// The list and the count label each span two columns, and the folder caption and its value share
// row 2. SS_NOPREFIX shows an ampersand in the count or folder text as a literal character, not as
// an underlined mnemonic. The four buttons stack at button-column indices 0 to 3, with the
// mnemonics A, E, D and V.
const AfxDlgItem kAttachmentItems[] = {
    {IDC_ATTACHMENTS_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(0, 0, 2)},
    {IDC_ATTACHMENTS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0, 2)},
    {IDC_ATTACHMENTS_FOLDER_CAPTION, AfxCtl::Label, "Relative path:", 0, AfxAt(2, 0)},
    {IDC_ATTACHMENTS_FOLDER, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 1)},
    {IDC_ATTACHMENTS_ABSOLUTE, AfxCtl::CheckBox, "Use absolute path", 0, AfxAt(3, 0, 2)},
    {IDC_ATTACHMENTS_ADD, AfxCtl::Button, "&Add...", 0, AfxButtonColumn(0)},
    {IDC_ATTACHMENTS_EDIT_NOTE, AfxCtl::Button, "&Edit note...", 0, AfxButtonColumn(1)},
    {IDC_ATTACHMENTS_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(2)},
    {IDC_ATTACHMENTS_VIEW, AfxCtl::Button, "&View...", 0, AfxButtonColumn(3)},
    kHelpButtonItem,
};

// The single entry is a Page rather than a Modal and passes no width or height, unlike the sized
// modal dialogs in other files.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_ENTRY_ATTACHMENTS, AfxDlgKind::Page, "Attachments", kAttachmentItems),
};

// This area registers only dialogs, with no menus or images.
const KiroUiArea g_entryAttachmentsArea({.dialogs = kDialogs});

} // namespace kiro_ui_entrypages_attachments
