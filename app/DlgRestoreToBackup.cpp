/*
 * Builds the backup list once, in OnInitDialog. ScanBackups tries the numbered backup names beside
 * the document and reads only the head of each existing file. It keeps each file whose identity
 * words match the document, storing its path and header at the same index of m_paths and
 * m_backups. The list stores each header pointer as item data and fetches its text through
 * LVN_GETDISPINFO. A click records the focused row, and OnOK maps that row back to its path and
 * asks for confirmation. SetDocument must be called before DoModal.
 */
#include "app/DlgRestoreToBackup.h"

#include <memory>

#include "afx/CFile.h"
#include "afx/afx_msgbox.h"
#include "document/CKiroDoc.h"
#include "document/DocFileIds.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VFormat.h"

namespace restore_detail {

// Only the head of each backup is read.
constexpr int kScanBuffer = 1024;

// Widths are not stored.
const ListColumnInfo kColumns[] = {
    {"#", LVCFMT_LEFT, 20, "File number"},
    {"Saved", LVCFMT_LEFT, 120, "Saving date"},
    {"Version", LVCFMT_RIGHT, 60, "Database version number"},
    {"Level", LVCFMT_RIGHT, 60, "Database reversion level"},
    {nullptr, 0, -1, nullptr},
};

// Every one of the kIdentityWords words must match; a single difference rejects the backup.
bool HasSameIdentity(const CKiroDoc& a, const CKiroDoc& b)
{
    for (int i = 0; i < CKiroDoc::kIdentityWords; ++i)
        if (a.GetIdentity()[i] != b.GetIdentity()[i])
            return false;
    return true;
}

} // namespace restore_detail

BEGIN_MESSAGE_MAP(DlgRestoreToBackup, CDialog)
    ON_NOTIFY(NM_CLICK, IDC_RESTORE_LIST, OnClickList)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_RESTORE_LIST, OnGetDispInfo)
END_MESSAGE_MAP()

DlgRestoreToBackup::DlgRestoreToBackup(CWnd* parent) : CDialog(IDD_RESTORE_BACKUP, parent) {}

DlgRestoreToBackup::~DlgRestoreToBackup()
{
    // The array holds raw pointers released from unique_ptr as backups are added, so the dialog
    // deletes them itself.
    for (INT_PTR i = 0; i < m_backups.GetSize(); ++i)
        delete m_backups[i];
}

void DlgRestoreToBackup::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RESTORE_LABEL, m_label);
    DDX_Control(pDX, IDC_RESTORE_LIST, m_list);
}

BOOL DlgRestoreToBackup::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_label.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    // When the scan fails, the list stays empty and OnOK finds no path to return.
    if (ScanBackups())
        FillList();
    return TRUE;
}

BOOL DlgRestoreToBackup::ScanBackups()
{
    CString base = m_pDocument->GetBackupBase();
    // Without a backup base the scan succeeds with nothing found, and the label shows 0 backup
    // files.
    if (base.IsEmpty())
        return TRUE;
    for (int n = 1; n <= CKiroDoc::kMaxBackups; ++n) {
        CString path = CKiroDoc::GetBackupName(base, n);
        // Gaps in the numbering are skipped, so a row's position differs from its backup number:
        // backups 2 and 5 become rows #1 and #2.
        if (!CKiroDoc::IsExistingFile(path))
            continue;
        std::unique_ptr<CKiroDoc> backup = ReadBackupHeader(path);
        // A single unreadable file ends the whole scan. The headers collected so far stay in the
        // array until the destructor deletes them.
        if (!backup) {
            CString text = KiroApp().LogResource(LOG_ERROR, IDS_FAILED_TO, "scan for backup files");
            AfxShowMessageBox(text, KiroApp().GetAppTitle(), MB_ICONERROR, 0);
            return FALSE;
        }
        // A backup copied here from another database has another identity.
        if (!restore_detail::HasSameIdentity(*backup, *m_pDocument))
            continue;
        m_paths.Add(path);
        // Ownership passes to the array only after the path is added, keeping both arrays the same
        // length.
        m_backups.Add(backup.release());
    }
    return TRUE;
}

std::unique_ptr<CKiroDoc> DlgRestoreToBackup::ReadBackupHeader(const CString& path)
{
    CFile file;
    // Other processes may read the backup but cannot write it while its head is read.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return nullptr;
    auto backup = std::make_unique<CKiroDoc>();
    backup->SetHeaderOnly(TRUE);
    CKiroDoc::XFileArchive ar(file, CArchive::load, restore_detail::kScanBuffer);
    try {
        backup->Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        ar.Abort();
        return nullptr;
    }
    return backup;
}

void DlgRestoreToBackup::FillList()
{
    m_list.SetupColumns(restore_detail::kColumns, nullptr, 0, LIST_WIDTH_KEY);
    // LPSTR_TEXTCALLBACK defers the text to OnGetDispInfo, which finds the header through the
    // item's lParam.
    for (int row = 0; row < (int)m_backups.GetSize(); ++row)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, row, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)m_backups[row]);
    CString label;
    label.Format("%d backup files", (int)m_backups.GetSize());
    m_label.SetText(label);
}

void DlgRestoreToBackup::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    using namespace restore_detail;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    *result = 0;
    auto* backup = reinterpret_cast<CKiroDoc*>(info->item.lParam);
    if (!(info->item.mask & LVIF_TEXT) || !backup)
        return;
    VRevision& stamp = backup->GetRevisionStamp();
    CString text;
    switch (info->item.iSubItem) {
    // The first column numbers rows by list position, starting at 1.
    case 0: text = IntegerText(info->item.iItem + 1); break;
    case 1: text = stamp.GetUpdated().Format(KiroApp().GetSetup()->GetDateFormatString()); break;
    case 2: text = IntegerText(stamp.GetRevisionCount()); break;
    case 3: text = IntegerText(backup->GetFileRevision()); break;
    default: return;
    }
    // The text is a local CString that ends with this call, so the pointer the list receives must
    // come from storage the list keeps.
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgRestoreToBackup::OnClickList(NMHDR*, LRESULT* result)
{
    // A click on no item yields -1, which disables OK.
    m_nChosen = m_list.GetNextItem(-1, LVNI_FOCUSED);
    GetDlgItem(IDOK)->EnableWindow(m_nChosen >= 0);
    *result = 0;
}

void DlgRestoreToBackup::OnOK()
{
    m_strChosenPath = m_nChosen >= 0 && m_nChosen < m_paths.GetSize() ? m_paths[m_nChosen] : CString();
    if (m_strChosenPath.IsEmpty())
        return;
    if (KiroApp().MessageBox1(IDS_CONFIRM_RESTORE, "", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
        CDialog::OnOK();
        return;
    }
    // After "No", the path is cleared and OK stays disabled until another row is clicked.
    m_strChosenPath.Empty();
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    GotoDlgCtrl(&m_list);
}
