// The template pages that build a template from a definition table: the rows the type is offered
// in the "available" list box, the template's items in order in the "included" list, and the
// buttons that add, remove, move and format them. A page keeps only what its items are, its own
// format dialog and its own controls.
#pragma once

#include "gui/afxcmn.h"
#include "gui/afxsheet.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"
#include "ui/CToolTipWnd.h"

class VValueList;

class DlgPageReportItems : public CPropertyPage {
public:
    ~DlgPageReportItems() override;

    // Set by the sheet: the list's column widths (none from the sub-report sheet), and the
    // sheet's flag that the user accepted a template without items.
    VValueList* m_pValueList = nullptr;
    int* m_pEmptyAccepted = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // What tells the pages apart besides their items.
    struct XItemsSetup {
        UINT countLabel;                   // the label of the count of items
        const ListColumnInfo* columns;     // of the included list
        WORD widthKey;                     // the value store's key of their widths
        LPCTSTR addTip;
        LPCTSTR removeTip;
    };
    DlgPageReportItems(UINT templateId, const XItemsSetup& setup);

    // ---- the template's items
    virtual int GetItemCount() const = 0;
    virtual void* GetItemAt(int index) const = 0;
    // Items the page does not show are kept in their place.
    virtual BOOL IsListed(int index) const { return TRUE; }
    virtual BOOL MoveItem(int from, int to) = 0;
    // Adds an item of the chosen definition row; FALSE when the user gave it up.
    virtual BOOL AddItem(const void* definition) = 0;
    // Removes the selected item; FALSE when the user kept it.
    virtual BOOL RemoveSelected() = 0;
    virtual CString ItemText(const void* item, int row, int column) const = 0;
    virtual BOOL CanFormat() const { return HasSelection(); }
    virtual void UpdateLabels() = 0;
    // The page's own buttons follow the items.
    virtual void UpdateOwnButtons() {}
    virtual void OnIncludedDoubleClick() = 0;

    // Offers a definition row in the available list.
    void Offer(LPCTSTR caption, const void* definition);
    // The included list from the template again, keeping the selected item selected.
    void FillList();
    void UpdateButtons();
    // After a change of the items: buttons and labels.
    void Refresh();
    // Asks before the page is left without items when asked to; FALSE keeps the page.
    BOOL ConfirmNotEmpty(BOOL ask, LPCTSTR kind);

    BOOL HasSelection() const { return m_pSelItem != nullptr; }

    afx_msg void OnAvailableChange();
    afx_msg void OnAvailableDoubleClick();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg virtual void OnFormat() = 0;
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListKey(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    // The selected item and its index among the template's items (-1 none).
    void* m_pSelItem = nullptr;
    int m_nSelItem = -1;
    // The chosen row of the available list.
    const void* m_pSelDef = nullptr;
    CKiroListCtrl m_list;
    CListBox m_available;
    CLabel m_count;
    CToolTipWnd m_tips;
    CKiroHelpButton m_help;

private:
    void Move(int step);
    int IndexOf(const void* item) const;

    UINT m_nTemplateId;
    XItemsSetup m_setup;
};
