/*
 * Lets the user pick a folder from a tree, showing the chosen path in a label above it. Each
 * selection change updates m_strSelected and that label, and OK copies m_strSelected into
 * m_strDirectory for the caller.
 */
#include "report/edit/DlgDirBrowser.h"

#include "report/edit/ReportFileIds.h"

BEGIN_MESSAGE_MAP(DlgDirBrowser, CDialog)
    ON_NOTIFY(TVN_SELCHANGED, IDC_DIR_BROWSER_TREE, OnSelChanged)
END_MESSAGE_MAP()

DlgDirBrowser::DlgDirBrowser() : CDialog(IDD_DIR_BROWSER) {}

BOOL DlgDirBrowser::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_path.SubclassDlgItem(IDC_DIR_BROWSER_PATH, this);
    m_path.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    m_tree.SubclassDlgItem(IDC_DIR_BROWSER_TREE, this);
    m_tree.ShowTree(nullptr, FALSE);
    if (!m_strDirectory.IsEmpty()) {
        // Seeding the selection with the start folder means OK without touching the tree hands
        // that folder back unchanged.
        m_strSelected = m_strDirectory;
        m_tree.SelectPath(m_strDirectory);
        m_path.SetText(m_strDirectory);
    }
    return TRUE;
}

void DlgDirBrowser::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    if (!item)
        return;
    m_strSelected = m_tree.GetItemPath(item);
    m_path.SetText(m_strSelected);
}

void DlgDirBrowser::OnOK()
{
    // Only OK copies the selection over, so Cancel leaves m_strDirectory as the caller set it.
    m_strDirectory = m_strSelected;
    CDialog::OnOK();
}
