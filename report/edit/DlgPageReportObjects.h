// The template editor's object pages. The user ticks the records a report covers; the records'
// selection flags are the working state, set from the template's id array when the page starts
// and read back into it when the page (or a tab) is left, so an id whose record is gone drops
// out. The sheet keeps the flags of the lists that other code relies on.
//
// DlgPageReportObjects: the records of one list (trails, bikes, goals, templates ...).
// DlgPageReportXObjects: the catalogue objects of the object types 0 to 7, one tab each.
// DlgPageReportMObjects: the equipment of the categories 1 to 7 of the maintenance reports.
#pragma once

#include "gui/afxsheet.h"
#include "ui/CKiroTickListCtrl.h"
#include "ui/CLabel.h"

class VBaseList;
class VSetup;

class DlgPageReportObjects : public CPropertyPage {
    DECLARE_DYNCREATE(DlgPageReportObjects)
public:
    // The object kinds of the folder-name table whose lists show a third column.
    enum Kind : int {
        kindTrainingTypes = 5,
        kindTrails = 6,
        kindGoals = 10,
        kindReports = 14,
        kindUserInformation = 15,
        kindNone = 16,
    };

    DlgPageReportObjects();

    // ---- in, set by the sheet before it opens (borrowed)
    CWordArray* m_pIds = nullptr;
    VBaseList* m_pList = nullptr;
    int m_nObjectKind = kindNone;
    VSetup* m_pSetup = nullptr;
    int m_nSportFilter = 0;             // 0 all; else only the objects of that sport
    CString m_astrUserSports[9];        // the names of the sports 6 to 14

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    // The text of a record's cell as the list shows it.
    CString CellText(VBase& record, int column) const;
    // Whether the page lists the record under the sport filter (0: every record).
    static BOOL IsListed(const VBase& record, int sportFilter);
    // How many records of the list the page lists under the sport filter.
    static int CountListed(const VBaseList& list, int sportFilter);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnTicked(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnSelectAll();
    afx_msg void OnClear();
    DECLARE_MESSAGE_MAP()

private:
    struct SortInfo : ListSortInfo {
        const DlgPageReportObjects* page = nullptr;
    };
    static int CALLBACK Compare(LPARAM left, LPARAM right, LPARAM info);

    CString KindText() const;
    CString SportText(int sport) const;
    void Fill();
    void UpdateCount();

    SortInfo m_sort;
    CKiroTickListCtrl m_list;
    CLabel m_count;
};

// The pages with one tab per category of lists: the records of the current tab's list are ticked
// from its array, and the array is rebuilt at every tab change and when the page is left.
class DlgPageReportTabObjects : public CPropertyPage {
    DECLARE_DYNAMIC(DlgPageReportTabObjects)
public:
    static constexpr int kCategories = 8;

    // ---- in, set by the sheet before it opens (borrowed); a category without a list has no tab
    VBaseList* m_pLists[kCategories] = {};
    CWordArray* m_pIds[kCategories] = {};
    VSetup* m_pSetup = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    int GetCurrentCategory() const { return m_nCurrent; }
    // The list comparison of the pages (name, creation date, status, sport), shared with the
    // object rule editor.
    static int CALLBACK SortCompare(LPARAM left, LPARAM right, LPARAM info);

protected:
    DlgPageReportTabObjects(UINT templateId, UINT categoryTable, int firstCategory);

    void DoDataExchange(CDataExchange* pDX) override;
    // Whether the record is listed on its tab.
    virtual BOOL IsListed(VBase& record) const { return TRUE; }
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnTicked(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnSelectAll();
    afx_msg void OnDeselectAll();
    DECLARE_MESSAGE_MAP()

    const ListColumnInfo* m_pColumns = nullptr;

private:
    void StoreCurrent();
    void MakeCurrent(int category);
    void Fill();
    void UpdateCount();
    void MarkAll(BYTE value);

    UINT m_nCategoryTable;
    int m_nFirstCategory;
    int m_nCurrent = -1;
    ListSortInfo m_sort;
    CTabCtrl m_tabs;
    CKiroTickListCtrl m_list;
    CLabel m_count;
};

class DlgPageReportXObjects : public DlgPageReportTabObjects {
    DECLARE_DYNCREATE(DlgPageReportXObjects)
public:
    DlgPageReportXObjects();

    // 0 all; else the objects of that sport and those of no sport.
    int m_nSportFilter = 0;

protected:
    BOOL IsListed(VBase& record) const override;
};

class DlgPageReportMObjects : public DlgPageReportTabObjects {
    DECLARE_DYNCREATE(DlgPageReportMObjects)
public:
    DlgPageReportMObjects();
};
