// The dialog that lists the database's backups for going back to one.
#include "document/DocFileIds.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_backup_dialogs {

// OK starts disabled, and the list allows a single selection. The label starts empty and uses
// SS_NOPREFIX, so any '&' in text put there shows as written.
const AfxDlgItem kRestoreItems[] = {
    {IDC_RESTORE_LABEL, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 0)},
    {IDC_RESTORE_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0)},
    {IDOK, AfxCtl::DefButton, "OK", WS_DISABLED, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgResource kBackupDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_RESTORE_BACKUP, AfxDlgKind::Modal, "Restore to database backup", kRestoreItems, 280, 160),
};

// Registers only this one dialog.
const KiroUiArea g_backupDialogArea({.dialogs = kBackupDialogs});

} // namespace kiro_ui_backup_dialogs
