// "Directory browser": picks a folder from the tree of the machine's folders. The caller sets the
// start folder in m_strDirectory; after OK it holds the chosen folder (ending in '/'), or stays
// empty when the user chose nothing and no start folder was given.
#pragma once

#include "gui/afxwin.h"
#include "ui/CLabel.h"
#include "ui/DirTreeCtrl.h"

class DlgDirBrowser : public CDialog {
public:
    DlgDirBrowser();

    CString m_strDirectory;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    afx_msg void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CDirTreeCtrl m_tree;
    CLabel m_path;
    CString m_strSelected;
};
