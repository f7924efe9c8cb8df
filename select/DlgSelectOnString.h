// "Select on": the user chooses one or more texts of a list, given as a string table or as an
// array of texts. The dialog touches no record: the caller reads the indexes chosen.
#pragma once

#include <vector>

#include "gui/afxwin.h"

class DlgSelectOnString : public CDialog {
public:
    explicit DlgSelectOnString(CWnd* parent = nullptr);
    ~DlgSelectOnString() override;

    // Inputs: the string table to offer, or (without one) the texts up to a null entry; the item
    // selected at the start (-1 none); the name of an item (may be null), which names the caption
    // ("Select on <name>", or the name alone without the prefix) and the list's label.
    UINT m_nStringTable = 0;
    const char* const* m_ppStrings = nullptr;
    int m_nPreselect = -1;
    LPCTSTR m_pszName = nullptr;
    BOOL m_bSelectOnPrefix = TRUE;

    // Results after IDOK: the indexes of the items chosen, in list order (owned by the dialog).
    int m_nCount = 0;
    int* m_pIndexes = nullptr;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    afx_msg void OnDoubleClick();
    DECLARE_MESSAGE_MAP()

private:
    CListBox& List();
};
