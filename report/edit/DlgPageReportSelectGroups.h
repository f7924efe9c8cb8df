// "Select groups": which select group a report over several sports (or several kinds of diary
// record) uses for each of them. In sport mode each sport's tab chooses all its entries, none,
// or the members of one of its groups; in record mode each record kind's tab chooses a group or
// every record.
#pragma once

#include "gui/afxsheet.h"
#include "report/edit/DlgPageReportFile.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class VEntryOptionList;
class VSelectGroup;
class VSelectList;
class VSetup;
class VUserSport;
class VValueList;

class DlgPageReportSelectGroups : public CPropertyPage {
    DECLARE_DYNCREATE(DlgPageReportSelectGroups)
public:
    // The value store's key of the list's column widths.
    static constexpr WORD kValueKey = 2002;
    static constexpr int kSports = 14;
    static constexpr int kRecordKinds = 4;
    // What a sport's tab takes of its entries.
    enum Mode : int { modeAll = 0, modeNone = 1, modeGroup = 2 };
    // Every sport offered; bit s - 1 is the built-in sport s (1 to 5), bit s + 3 the user sport s
    // (6 to 14).
    static constexpr DWORD kAllSports = 0xFFFFFFFF;
    static constexpr DWORD SportBit(int sport) { return 1u << (sport <= 5 ? sport - 1 : sport + 3); }

    DlgPageReportSelectGroups();

    // ---- in, set by the sheet before it opens (borrowed)
    BOOL m_bSportMode = TRUE;
    BOOL m_bTrailSportsOnly = TRUE;
    DWORD m_dwSportSet = kAllSports;
    VEntryOptionList* m_pEntryOptions = nullptr;
    VSelectList* m_pSelectList = nullptr;
    VSetup* m_pSetup = nullptr;
    VValueList* m_pValueList = nullptr;
    const VUserSport* m_pUserSports[9] = {};     // the sports 6 to 14
    // The template's modes (sport mode, by sport - 1) and group ids (by sport - 1, or by record
    // kind 0 to 3); 0 is no group.
    int* m_pModes = nullptr;
    WORD* m_pGroupIds = nullptr;
    int* m_pSelectListChanged = nullptr;
    CDocument* m_pDoc = nullptr;
    DlgPageReportFile::NewSelectGroupCallback m_pNewSelectGroup;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    // The tab's sport (sport mode) or record kind.
    int GetCurrent() const { return m_bSportMode ? m_nCurSport : m_nCurKind; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnMode(UINT id);
    afx_msg void OnNewGroup();
    afx_msg void OnIncludeAll();
    DECLARE_MESSAGE_MAP()

private:
    static int CALLBACK Compare(LPARAM left, LPARAM right, LPARAM info);
    BOOL OffersSport(int sport) const;
    CString SportName(int sport) const;
    void AddTabs();
    void Fill();
    void UpdateCount();
    void ShowMode();
    WORD& CurrentGroupId();
    int TabIndexOf(int value) const;

    VSelectGroup* m_pSelGroup = nullptr;
    int m_nCurSport = 1;
    int m_nCurKind = 0;
    ListSortInfo m_sort;
    CImageList m_images;
    CTabCtrl m_tabs;
    CKiroListCtrl m_list;
    CLabel m_count;
};
