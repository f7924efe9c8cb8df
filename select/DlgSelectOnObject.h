// "Select on": the user chooses catalogue objects (bikes, trails, weather types ...) of a list,
// optionally with a row that stands for "no object". The dialog touches no record: the caller
// reads the ids chosen.
#pragma once

#include <memory>

#include "core/VKiroObject.h"
#include "gui/afxcmn.h"
#include "ui/CKiroListCtrl.h"

class VKiroObjectList;
class VSetup;
class VValueList;

class DlgSelectOnObject : public CDialog {
    DECLARE_DYNAMIC(DlgSelectOnObject)
public:
    explicit DlgSelectOnObject(CWnd* parent = nullptr);
    ~DlgSelectOnObject() override;

    // Inputs: the objects to offer; the object name (caption and label); the sport whose objects
    // are listed (0: every sport); the attribute an object must have (99: any); only selected
    // objects; a first row for id 0; the "&Filter" box (hides objects not active today) and its
    // state, which is also a result; the name appended to the template caption, or "Select "
    // and the name.
    VKiroObjectList* m_pList = nullptr;
    CString m_strName;
    int m_nSport = 1;
    int m_nAttribute = VAttribute::kindAlways;
    BOOL m_bSelectedOnly = FALSE;
    BOOL m_bUndefinedRow = FALSE;
    BOOL m_bShowFilter = FALSE;
    BOOL m_bFilter = FALSE;
    BOOL m_bAppendName = TRUE;
    VSetup* m_pSetup = nullptr;
    VValueList* m_pValueList = nullptr;

    // Results after IDOK: the ids chosen in list order (0 for the undefined row); owned here.
    int m_nCount = 0;
    WORD* m_pIds = nullptr;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnFilter();
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    BOOL IsListed(VKiroObject& object) const;
    CString CellText(VKiroObject& object, int column) const;

    CKiroObjectListCtrl m_list;
    CImageList m_images;
    ListSortInfo m_sort;
    VKiroObject m_undefined;
};
