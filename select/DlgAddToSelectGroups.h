// "Add to select groups": the active select groups of one kind of diary record, each ticked when
// the record being edited is to belong to it, and "&Create new..." for a new group. The ticks are
// the groups' selection flags, which the record editor's caller set before (MarkGroups) and turns
// into membership after the editor's OK (VSelectList::UpdateMembership); this dialog only moves
// them, and they stay as left whether it ends with OK or Cancel.
#pragma once

#include "select/DiaryEditIds.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroTickListCtrl.h"
#include "ui/CLabel.h"

class VSelectList;

class DlgAddToSelectGroups : public CKiroDialog {
    DECLARE_DYNAMIC(DlgAddToSelectGroups)
public:
    explicit DlgAddToSelectGroups(CWnd* parent = nullptr);

    // ---- inputs: the document's diary-record groups (borrowed) and the kind of the record
    VSelectList* m_pGroups = nullptr;
    int m_nRecordKind = 0;

    // A group was made here; it stays whatever the record editor does.
    BOOL IsGroupCreated() const { return m_bCreated; }

    // What a record editor's caller does first: the groups of the kind that hold the record
    // (one with an id), else the default groups, are marked; the others of the kind are not.
    // Returns the number marked.
    static int MarkGroups(VSelectList& groups, WORD recordId, int recordKind);
    // What a record editor's "Add to select groups..." does: runs the dialog over the groups of
    // the kind; TRUE when a group was made in it.
    static BOOL Run(CWnd* parent, VSelectList* groups, int recordKind);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnCreateNew();
    afx_msg void OnDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnTicked(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void UpdateCountLabel();

    CKiroTickListCtrl m_list;
    CLabel m_count;
    ListSortInfo m_sort;
    BOOL m_bCreated = FALSE;
};
