// "Select training entries": the entries of one list with their date and two describing objects;
// the user picks some (or one) of them.
#pragma once

#include "gui/afxwin.h"
#include "select/SelectEntriesIds.h"

class VEntry;
class VEntryList;
class VKiroObjectList;
class VSetup;

class DlgSelectIndividualEntries : public CDialog {
    DECLARE_DYNAMIC(DlgSelectIndividualEntries)
public:
    static constexpr int kNoKind = 999;
    enum Show : int { showSelected = 0, showNotSelected = 1, showAll = 2 };

    explicit DlgSelectIndividualEntries(CWnd* parent = nullptr);

    VEntryList* m_pEntries = nullptr;
    int m_nSport = 1;
    const VSetup* m_pSetup = nullptr;   // the date format; null: the default one
    VKiroObjectList* m_pList1 = nullptr;
    VKiroObjectList* m_pList2 = nullptr;
    int m_nKind1 = kNoKind;
    int m_nKind2 = kNoKind;
    int m_nShow = showSelected;
    BOOL m_bAscending = TRUE;
    BOOL m_bSingle = FALSE;

    // Results on OK: the first picked entry and the ids of all picked ones in list order.
    VEntry* m_pFirst = nullptr;
    int m_nCount = 0;
    CWordArray m_pIds;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    afx_msg void OnSelectionChange();
    afx_msg void OnDoubleClick();
    afx_msg void OnAscending();
    afx_msg void OnDescending();
    DECLARE_MESSAGE_MAP()

private:
    CListBox& List() { return *static_cast<CListBox*>(GetDlgItem(IDC_INDIVIDUAL_LIST)); }
    void Fill();
    void UpdateCount();
    void SetOrder(BOOL ascending);
    // The row's text for an entry.
    CString RowText(VEntry& entry) const;
};
