// "Select a sport": the sport of a new rule set, from the built-in sports and the user-defined
// sports in use, each with its picture, its number of training entries and when it was created.
// The caller sets the document's entry lists (indexed by sport) and the settings, and reads the
// chosen sport after IDOK.
#pragma once

#include "ui/CKiroListCtrl.h"

class VEntryList;
class VSetup;

class DlgSelectSport : public CDialog {
    DECLARE_DYNAMIC(DlgSelectSport)
public:
    explicit DlgSelectSport(CWnd* parent = nullptr);

    // The 15 entry lists by sport (index 0 unused), borrowed.
    VEntryList* const* m_pEntryLists = nullptr;
    VSetup* m_pSetup = nullptr;
    // Bit n - 1 for sport n; -1 offers every sport.
    int m_nSportMask = -1;
    // After IDOK the sport chosen; 0 while none is.
    int m_nSport = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CString CellText(int sport, int column) const;

    CKiroListCtrl m_list;
    CImageList m_images;
};
