// "Restore to database backup": lists the backup files beside the database that belong to it (the
// same identity) with their saving date, change count and file revision, and returns the path
// of the one the user confirms.
#pragma once

#include <memory>

#include "afx/afx_coll.h"
#include "gui/afxwin.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class CKiroDoc;

class DlgRestoreToBackup : public CDialog {
public:
    explicit DlgRestoreToBackup(CWnd* parent = nullptr);
    ~DlgRestoreToBackup() override;

    void SetDocument(CKiroDoc* document) { m_pDocument = document; }
    // After OK: the backup to read.
    const CString& GetChosenPath() const { return m_strChosenPath; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnClickList(NMHDR* header, LRESULT* result);
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // The backups of the document's identity, in number order. FALSE (after the error box) when
    // a backup file cannot be read.
    BOOL ScanBackups();
    // A header-only read of the backup; null when it cannot be read.
    static std::unique_ptr<CKiroDoc> ReadBackupHeader(const CString& path);
    void FillList();

    CKiroDoc* m_pDocument = nullptr;
    CString m_strChosenPath;
    CStringArray m_paths;
    // The headers of the listed backups: documents owned by the dialog.
    CObArray m_backups;
    int m_nChosen = -1;
    CLabel m_label;
    CKiroListCtrl m_list;
};
