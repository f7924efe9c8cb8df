// "Where used": the training entries that carry a user-defined value, with the value each holds.
// The user can have them selected once the dialog closes (the caller does it) and keep them as a
// new select group.
#pragma once

#include "core/VTimeParser.h"
#include "select/SelectEntriesIds.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class VEntry;
class VSelectList;
class VSetup;
class VUserValue;
class VValueList;

class DlgWhereUsed : public CDialog {
    DECLARE_DYNAMIC(DlgWhereUsed)
public:
    static constexpr int kUserSports = 9;

    explicit DlgWhereUsed(CWnd* parent = nullptr);

    CObList* m_pEntries = nullptr;   // of VEntry, the caller's
    VValueList* m_pValues = nullptr;
    VSelectList* m_pGroups = nullptr;
    const VSetup* m_pSetup = nullptr;
    const VUserValue* m_pValue = nullptr;
    // The image of each user sport (6 to 14) in the sport images.
    int m_aSportImages[kUserSports] = {6, 7, 8, 9, 10, 11, 12, 13, 14};
    BOOL m_bSelectedOnly = FALSE;
    CString m_strTitle;

    // Results.
    BOOL m_bGroupCreated = FALSE;
    BOOL m_bSelectRequested = FALSE;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnSelect();
    afx_msg void OnCreateGroup();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    BOOL IsShown(const VEntry& entry) const;
    CString CellText(const VEntry& entry, int column) const;
    CString ValueText(const VEntry& entry) const;
    static int CALLBACK CompareEntries(LPARAM left, LPARAM right, LPARAM info);

    CKiroListCtrl m_list;
    CLabel m_status;
    CImageList m_images;
    ListSortInfo m_sort;
    VClockParser m_clock{"hh:mm"};
    int m_nSport = 0;          // the one sport of all shown entries; 0 for none or several
    WORD m_wHighestId = 0;
};
