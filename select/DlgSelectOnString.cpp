/*
 * Shows a multi-select list of texts, taken from a string table or a null-ended array, and returns
 * the indexes of the texts chosen. OnInitDialog fills the list, preselects one item, and sets the
 * label and caption from the name. OnOK refuses an empty choice.
 */
#include "select/DlgSelectOnString.h"

#include <cctype>

#include "core/KiroServices.h"
#include "core/VStringTbl.h"
#include "select/SelectOnStringIds.h"

BEGIN_MESSAGE_MAP(DlgSelectOnString, CDialog)
    ON_LBN_DBLCLK(IDC_SELECT_STRING_LIST, OnDoubleClick)
END_MESSAGE_MAP()

DlgSelectOnString::DlgSelectOnString(CWnd* parent) : CDialog(IDD_SELECT_ON_STRING, parent) {}

DlgSelectOnString::~DlgSelectOnString() { delete[] m_pIndexes; }

CListBox& DlgSelectOnString::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_SELECT_STRING_LIST)); }

BOOL DlgSelectOnString::OnInitDialog()
{
    CDialog::OnInitDialog();
    CListBox& list = List();
    auto add = [&](LPCTSTR text, int index) {
        const int item = list.AddString(text);
        // The item data holds the source index, which OnOK returns instead of the row number.
        list.SetItemData(item, (DWORD_PTR)index);
        if (index == m_nPreselect)
            list.SetSel(item, TRUE);
    };
    if (m_nStringTable != 0) {
        VStringTbl table;
        // A table that fails to load leaves the list empty and keeps the template's label and
        // caption.
        if (!table.Load(m_nStringTable))
            return TRUE;
        for (int i = 0; LPCTSTR item = table.GetItem(i); ++i)
            add(CString(item), i);
    } else if (m_ppStrings) {
        for (int i = 0; m_ppStrings[i]; ++i)
            add(m_ppStrings[i], i);
    }
    if (m_pszName && *m_pszName) {
        CString name = m_pszName;
        // Only the label gets a capital first letter; the caption uses the name as given.
        if (std::islower((unsigned char)name[0]))
            name.SetAt(0, (char)std::toupper((unsigned char)name[0]));
        CString label;
        label.Format("&%s:", name.GetString());
        SetDlgItemText(IDC_SELECT_STRING_LABEL, label);
        SetWindowText(m_bSelectOnPrefix ? CString("Select on ") + m_pszName : CString(m_pszName));
    }
    return TRUE;
}

void DlgSelectOnString::OnOK()
{
    CListBox& list = List();
    const int count = list.GetSelCount();
    // This also covers LB_ERR from GetSelCount; after the message the dialog stays open.
    if (count <= 0) {
        KiroApp().MessageBox1(IDS_SELECT_AT_LEAST_ONE, "", MB_OK);
        return;
    }
    std::vector<int> items(count);
    list.GetSelItems(count, items.data());
    delete[] m_pIndexes;
    m_pIndexes = new int[count];
    for (int i = 0; i < count; ++i)
        m_pIndexes[i] = (int)list.GetItemData(items[i]);
    m_nCount = count;
    CDialog::OnOK();
}

void DlgSelectOnString::OnDoubleClick() { OnOK(); }
