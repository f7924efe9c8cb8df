/*
 * Lists each year from m_nFirstYear to m_nLastYear and returns the selected one in m_nYear; a
 * double click acts as OK.
 */
#include "ui/DlgGotoYear.h"

#include "core/KiroServices.h"

IMPLEMENT_DYNAMIC(DlgGotoYear, CDialog)

BEGIN_MESSAGE_MAP(DlgGotoYear, CDialog)
    ON_LBN_DBLCLK(IDC_GOTO_YEAR_LIST, OnDoubleClick)
END_MESSAGE_MAP()

DlgGotoYear::DlgGotoYear(CWnd* parent) : CDialog(IDD_GOTO_YEAR, parent) {}

BOOL DlgGotoYear::OnInitDialog()
{
    CDialog::OnInitDialog();
    CListBox& list = List();
    // When the first year is greater than the last, the list stays empty. Each item carries its
    // year as data, and the item equal to m_nYear is preselected.
    for (int year = m_nFirstYear; year <= m_nLastYear; ++year) {
        CString text;
        text.Format("%d", year);
        int item = list.AddString(text);
        list.SetItemData(item, (DWORD_PTR)year);
        if (year == m_nYear)
            list.SetCurSel(item);
    }
    return TRUE;
}

void DlgGotoYear::OnDoubleClick() { OnOK(); }

void DlgGotoYear::OnOK()
{
    CListBox& list = List();
    int item = list.GetCurSel();
    // Without a selection, for example when m_nYear lay outside the range, a message is shown and
    // the dialog stays open.
    if (item == LB_ERR) {
        KiroApp().MessageBox1(IDS_MUST_SELECT_YEAR, "", MB_OK);
        list.SetFocus();
        return;
    }
    m_nYear = (int)list.GetItemData(item);
    CDialog::OnOK();
}
