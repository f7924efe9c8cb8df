// The base of the selection dialogs that keep select groups: the training entry selection and the
// diary record selectors. It owns the group list (its rows, their order and the stored sort) and
// the commands that move between the selection and the groups (load, append, change to,
// restore, update, the Active and Default flags) and the whole year, over the window-free
// working state the dialog hands it. The dialog says which groups it lists and how it refreshes.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"

class VRecordSelection;
class VSelectGroup;
class VSelectList;
class VSetup;
class VValueList;

class CSelectGroupsDialog : public CKiroDialog {
    DECLARE_DYNAMIC(CSelectGroupsDialog)
protected:
    CSelectGroupsDialog(UINT templateId, CWnd* parent) : CKiroDialog(templateId, parent) {}

    // ---- what the dialog gives
    virtual VRecordSelection& Working() = 0;
    virtual VSelectList& GroupList() = 0;
    virtual const VSetup& Settings() const = 0;
    // Whether the group list shows the group, and its picture there.
    virtual bool Lists(const VSelectGroup& group) const = 0;
    virtual int GroupImage(const VSelectGroup&) const { return 0; }
    // After the selection changed (counts, dates, buttons), and after only which group is
    // current or pointed at, or a group's state, changed (buttons, labels; the focus moves on
    // to the next useful button when asked).
    virtual void SelectionChanged() = 0;
    virtual void GroupsChanged(BOOL focus) = 0;

    // ---- the group list
    // Its columns, with their widths under (key, 32000 + column), and the sort pair from the
    // store's items (written back on every header click).
    void SetupGroups(const ListColumnInfo* columns, VValueList& store, WORD key, WORD ascendingItem, WORD columnItem,
                     BOOL ascendingDefault);
    // The groups the dialog lists, in the sort order; the list group is selected again, or
    // becomes none when it is no longer listed. Returns how many are listed.
    int FillGroups();
    void RedrawGroup(const VSelectGroup& group);
    // "Active" and "Default" show the list group's flags (unchecked without one).
    void ShowGroupFlags();
    // A changed current group may take the selection before another is loaded or the dialog is
    // left (20008).
    void AskToUpdateCurrent();

    afx_msg void OnGroupDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnGroupChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnGroupDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnDestroy();
    afx_msg void OnSelectYear();
    afx_msg void OnLoadGroup();
    afx_msg void OnAppendGroup();
    afx_msg void OnChangeToGroup();
    afx_msg void OnRestoreGroup();
    afx_msg void OnUpdateGroup();
    afx_msg void OnToggleActive();
    afx_msg void OnToggleDefault();
    DECLARE_MESSAGE_MAP()

    CKiroListCtrl m_groups;

private:
    void ToggleFlag(int bit);

    ListSortInfo m_sort;
    VValueList* m_pStore = nullptr;
    WORD m_wKey = 0;
    WORD m_wAscendingItem = 0;
    WORD m_wColumnItem = 0;
};
