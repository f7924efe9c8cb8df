// "Add to select groups": the ordinary select groups of the entry's sport, each ticked when it is
// to hold the entry. The page only changes the groups' selection marks (which the sheet set up
// before the run) and the manager's apply flag; the manager applies them after OK.
#pragma once

#include "entryedit/DlgSheetEntry.h"
#include "entryedit/EntryPageIds.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroTickListCtrl.h"
#include "ui/CLabel.h"

class VEntry;
class VSelectGroup;
class VSelectList;
class VSetup;
class VValueList;

class DlgPageEntrySelectGroup : public CEntryPropertyPage {
    DECLARE_DYNAMIC(DlgPageEntrySelectGroup)
public:
    DlgPageEntrySelectGroup();

    // Set by the sheet before the run (not owned).
    VSelectList* m_pGroups = nullptr;
    VValueList* m_pValues = nullptr;
    VSetup* m_pSetup = nullptr;
    VEntry* m_pEntry = nullptr;
    BOOL* m_pApply = nullptr;      // the manager's "clear old setting" flag
    BOOL* m_pModified = nullptr;   // the manager's modified flag

    // The list's order: by name (plain character codes), member count or creation date.
    static int CALLBACK CompareSelectGroups(LPARAM left, LPARAM right, LPARAM info);
    // A row's text in a column: name, member count, creation date in the settings' format.
    static CString SelectGroupText(const VSelectGroup& group, int column, const VSetup* setup);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnTicked(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnCreateGroup();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsStored() const;
    void FillList();
    void UpdateLabel();

    ListSortInfo m_sort;
    CKiroTickListCtrl m_list;
    CLabel m_label;
    CKiroHelpButton m_helpButton;
};
