// "User-defined object types": the defined user object types (8 to 11) with the number of their
// objects and of the user-defined sports that use each, renamed with "Edit...". A type comes into
// existence only through the user-sport editor; this manager only renames. Column widths live
// under key 10000.
#pragma once

#include "gui/afxwin.h"
#include "ui/CKiroListCtrl.h"

class VUserObjectList;
class VUserSport;
class VValueList;

class DlgCtrlUserObjects : public CDialog {
public:
    static constexpr WORD kStoreKey = 10000;
    static constexpr int kUserSports = 9;

    explicit DlgCtrlUserObjects(CWnd* parent = nullptr);

    // ---- inputs, borrowed
    VUserObjectList* m_pUserObjects = nullptr;
    VValueList* m_pValues = nullptr;
    // The definitions of the nine user-sport slots (free ones included); the "Ref." column counts
    // those that use each type as the list shows it.
    const VUserSport* m_pUserSports[kUserSports] = {};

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
    int CountSportsOfType(int objectType) const;
    void UpdateButtons();

    BOOL m_bChanged = FALSE;
    int m_nSelected = -1;   // 0 to 3 for types 8 to 11
    CKiroListCtrl m_list;
};
