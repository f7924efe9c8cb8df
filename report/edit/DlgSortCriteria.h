// "Sort criteria": the custom sort order of an entry report template, a short list of keys each
// with a direction and a priority, and whether the report shows its sort information. The caller
// copies the template's criteria in and takes them back after OK when the dialog says they
// changed.
#pragma once

#include "log/VEntrySortedList.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CRangeEdit.h"

class VValueList;

class DlgSortCriteria : public CDialog {
    DECLARE_DYNAMIC(DlgSortCriteria)
public:
    // The value store's key of the list's sort state and column widths.
    static constexpr WORD kValueKey = 2004;
    static constexpr int kMinPriority = 1;
    static constexpr int kMaxPriority = 30;

    explicit DlgSortCriteria(CWnd* parent = nullptr);

    // ---- in and out
    VSortCriteriaArray m_aCriteria;
    BOOL m_bShowSortInfo = FALSE;
    // ---- in (borrowed; may be null)
    VValueList* m_pValueList = nullptr;
    // ---- out: the criteria were added to, edited or deleted from
    BOOL m_bChanged = FALSE;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnAdd();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    afx_msg void OnKeyChanged();
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListKey(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    struct SortInfo : ListSortInfo {
        const VSortCriteriaArray* criteria = nullptr;
    };
    static int CALLBACK Compare(LPARAM left, LPARAM right, LPARAM info);

    void FillList();
    void UpdateButtons();
    void SaveListState();

    SortInfo m_sort;
    int m_nSelected = -1;
    int m_nEditing = -1;   // the criterion whose edit is open; the selection may move meanwhile
    BOOL m_bCanAdd = FALSE;
    CKiroListCtrl m_list;
    CComboBox m_keys;
    CRangeEdit m_priority;
};
