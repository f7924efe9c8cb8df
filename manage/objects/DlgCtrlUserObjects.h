// "User-defined object types": the defined user object types (8 to 11) with the number of their
// objects and references, renamed with "Edit...". A type comes into existence only through the
// user-sport editor; this manager only renames. Column widths live under key 10000.
#pragma once

#include "gui/afxwin.h"
#include "ui/CKiroListCtrl.h"

class VUserObjectList;
class VValueList;

class DlgCtrlUserObjects : public CDialog {
public:
    static constexpr WORD kStoreKey = 10000;

    explicit DlgCtrlUserObjects(CWnd* parent = nullptr);

    // ---- inputs, borrowed
    VUserObjectList* m_pUserObjects = nullptr;
    VValueList* m_pValues = nullptr;

    // A type was renamed.
    BOOL IsChanged() const { return m_bChanged; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnEdit();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void UpdateButtons();

    BOOL m_bChanged = FALSE;
    int m_nSelected = -1;   // 0 to 3 for types 8 to 11
    CKiroListCtrl m_list;
};
