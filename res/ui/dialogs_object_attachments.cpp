// The attachments manager of catalogue objects and trail sections, "attachment" (319).
#include "gui/afxcmn.h"
#include "gui/afxwin.h"
#include "manage/objects/ObjectAttachmentIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_object_attachments {

// The list takes one row at a time and keeps it highlighted while a button has focus, so Edit
// note, Delete and View have one visible attachment to act on. The count and folder labels start
// empty and are filled at run time. SS_NOPREFIX makes an "&" in a path show as it is.
const AfxDlgItem kAttachmentItems[] = {
    {IDC_STATIC, AfxCtl::Label, "A&ttachments:", 0, AfxAt(0, 0, 2)},
    {IDC_OBJECT_ATTACHMENTS_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(1, 0, 2)},
    {IDC_OBJECT_ATTACHMENTS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0, 2)},
    {IDC_OBJECT_ATTACHMENTS_FOLDER_CAPTION, AfxCtl::Label, "Relative path:", 0, AfxAt(3, 0)},
    {IDC_OBJECT_ATTACHMENTS_FOLDER, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(3, 1)},
    {IDC_OBJECT_ATTACHMENTS_ABSOLUTE, AfxCtl::CheckBox, "Use absolute path", 0, AfxAt(4, 0, 2)},
    {IDC_OBJECT_ATTACHMENTS_ADD, AfxCtl::Button, "&Add...", 0, AfxButtonColumn(0)},
    {IDC_OBJECT_ATTACHMENTS_EDIT_NOTE, AfxCtl::Button, "&Edit note...", 0, AfxButtonColumn(1)},
    {IDC_OBJECT_ATTACHMENTS_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(2)},
    {IDC_OBJECT_ATTACHMENTS_VIEW, AfxCtl::Button, "&View...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// Registers the one modal dialog of this file, captioned "attachment", built from
// kAttachmentItems.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_OBJECT_ATTACHMENTS, AfxDlgKind::Modal, "attachment", kAttachmentItems),
};

// Gathers this file's dialog table into a KiroUiArea, using a designated initializer for its
// dialogs member.
const KiroUiArea g_objectAttachmentsArea({.dialogs = kDialogs});

} // namespace kiro_ui_object_attachments
