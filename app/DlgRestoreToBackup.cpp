#include "app/DlgRestoreToBackup.h"

#include <memory>

#include "afx/CFile.h"
#include "afx/afx_msgbox.h"
#include "app/CKiroDoc.h"
#include "app/DocFileIds.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"

namespace restore_detail {

// Only the head of each backup is read.
constexpr int kScanBuffer = 1024;

struct Column {
    const char* title;
    int format;
    int width;
};
const Column kColumns[] = {
    {"#", LVCFMT_LEFT, 20},
    {"Saved", LVCFMT_LEFT, 120},
    {"Version", LVCFMT_RIGHT, 60},
    {"Level", LVCFMT_RIGHT, 60},
};

bool HasSameIdentity(const CKiroDoc& a, const CKiroDoc& b)
{
    for (int i = 0; i < CKiroDoc::kIdentityWords; ++i)
        if (a.GetIdentity()[i] != b.GetIdentity()[i])
            return false;
    return true;
}

CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace restore_detail

BEGIN_MESSAGE_MAP(DlgRestoreToBackup, CDialog)
    ON_NOTIFY(NM_CLICK, IDC_RESTORE_LIST, OnClickList)
END_MESSAGE_MAP()

DlgRestoreToBackup::DlgRestoreToBackup(CWnd* parent) : CDialog(IDD_RESTORE_BACKUP, parent) {}

DlgRestoreToBackup::~DlgRestoreToBackup()
{
    for (INT_PTR i = 0; i < m_backups.GetSize(); ++i)
        delete m_backups[i];
}

void DlgRestoreToBackup::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RESTORE_LIST, m_list);
}

BOOL DlgRestoreToBackup::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (ScanBackups())
        FillList();
    return TRUE;
}

BOOL DlgRestoreToBackup::ScanBackups()
{
    CString base = m_pDocument->GetBackupBase();
    if (base.IsEmpty())
        return TRUE;
    for (int n = 1; n <= CKiroDoc::kMaxBackups; ++n) {
        CString path = CKiroDoc::GetBackupName(base, n);
        if (!CKiroDoc::IsExistingFile(path))
            continue;
        std::unique_ptr<CKiroDoc> backup = ReadBackupHeader(path);
        if (!backup) {
            CString text = KiroApp().LogResource(LOG_ERROR, IDS_FAILED_TO, "scan for backup files");
            AfxShowMessageBox(text, KiroApp().GetAppTitle(), MB_ICONERROR, 0);
            return FALSE;
        }
        // A backup copied here from another database has another identity.
        if (!restore_detail::HasSameIdentity(*backup, *m_pDocument))
            continue;
        m_paths.Add(path);
        m_backups.Add(backup.release());
    }
    return TRUE;
}

std::unique_ptr<CKiroDoc> DlgRestoreToBackup::ReadBackupHeader(const CString& path)
{
    CFile file;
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
    using namespace restore_detail;
    for (int i = 0; i < (int)std::size(kColumns); ++i)
        m_list.InsertColumn(i, kColumns[i].title, kColumns[i].format, kColumns[i].width);
    const CString& dateFormat = KiroApp().GetSetup()->GetDateFormatString();
    for (int row = 0; row < (int)m_backups.GetSize(); ++row) {
        auto* backup = static_cast<CKiroDoc*>(m_backups[row]);
        VRevision& stamp = backup->GetRevisionStamp();
        m_list.InsertItem(row, Number(row + 1));
        m_list.SetItemText(row, 1, stamp.GetUpdated().Format(dateFormat));
        m_list.SetItemText(row, 2, Number(stamp.GetRevisionCount()));
        m_list.SetItemText(row, 3, Number(backup->GetFileRevision()));
    }
    CString label;
    label.Format("%d backup files", (int)m_backups.GetSize());
    SetDlgItemText(IDC_RESTORE_LABEL, label);
}

void DlgRestoreToBackup::OnClickList(NMHDR*, LRESULT* result)
{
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
    m_strChosenPath.Empty();
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    GotoDlgCtrl(&m_list);
}
