// What the two usage editors share: the list of the entries a piece of equipment was used on
// (one row record per entry as item data, texts on demand, sorted by a header click), the status
// label (control 1000, underlined, in the highlight-text colour) and the buttons "&Add
// entries...", "&Delete" and "De&lete all".
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class DlgUsageList : public CKiroDialog {
protected:
    explicit DlgUsageList(UINT templateId, CWnd* parent);

    // ---- what each editor supplies
    virtual void FillList() = 0;
    virtual CString RowText(const void* row, int column) const = 0;
    // The focused row after the user chose rows: the entry to keep selected over refills.
    virtual void KeepRow(const void* row) = 0;
    // After the selection changed: the status label and the buttons.
    virtual void OnSelectionChanged() = 0;
    virtual void OnAdd() = 0;
    virtual void OnDelete() = 0;
    virtual void OnDeleteAll() = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

    CKiroListCtrl m_list;
    CLabel m_status;
    // Newest first until a header says otherwise.
    ListSortInfo m_sort{0, FALSE};
};
