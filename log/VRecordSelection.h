// The working state of a selection over one list of dated records (training entries of a sport,
// or one kind of diary record): the selection flags of the records are the selection; the select
// group the selection came from (current group) and the one pointed at (list group); whether the
// selection changed since; the OR/AND mode criteria combine in; and the group commands that load,
// append, restore and update. Window-free: the selection dialogs keep only their controls.
#pragma once

#include <functional>

#include "afx/afx_coll.h"
#include "core/VBaseList.h"
#include "log/VSelectList.h"

class VRecordSelection {
public:
    using RecordMatch = std::function<bool(VBase&)>;

    explicit VRecordSelection(VSelectList& groups);
    virtual ~VRecordSelection();
    VRecordSelection(const VRecordSelection&) = delete;
    VRecordSelection& operator=(const VRecordSelection&) = delete;

    // The list worked on; null when there is none.
    VBaseDateList* GetRecords() const { return m_pRecords; }
    void SetRecords(VBaseDateList* records) { m_pRecords = records; }
    VSelectList& GetGroups() const { return m_groups; }

    // ---- state
    VSelectGroup* GetCurrentGroup() const { return m_pCurrent; }
    void SetCurrentGroup(VSelectGroup* group) { m_pCurrent = group; }
    VSelectGroup* GetListGroup() const { return m_pListGroup; }
    void SetListGroup(VSelectGroup* group) { m_pListGroup = group; }
    BOOL IsChanged() const { return m_bChanged; }
    void SetChanged(BOOL changed) { m_bChanged = changed; }
    BOOL IsAndMode() const { return m_bAndMode; }
    void SetAndMode(BOOL andMode) { m_bAndMode = andMode; }
    // Select groups were added, changed or deleted.
    BOOL IsModified() const { return m_bModified; }
    void SetModified() { m_bModified = TRUE; }
    // The current group is rule-based.
    BOOL IsRuleDriven() const;
    // A group that is going away stops being the current or the list group.
    void Forget(const VSelectGroup* group);

    // ---- the whole list (each marks the selection changed)
    void SelectAll(BOOL select);
    void Invert();
    // The records of the year, combined through temporary groups.
    void SelectYear(int year);
    // The years of the list's first and last record; FALSE for an empty list.
    BOOL GetYearRange(int& first, int& last) const;

    // ---- combining a result with the selection, in the mode (each marks the selection changed)
    // Record by record: in AND mode unselected records are passed over and non-matches cleared;
    // matches are selected.
    void CombineRecordsDirect(const RecordMatch& match);
    // The matches gathered in a group, then ANDed or ORed with the selection. Both ways give the
    // same result.
    void CombineRecordsThroughGroups(const RecordMatch& match);

    // ---- the select group commands
    // Loading the list group replaces changes of a different current group: ask first.
    BOOL ShouldAskBeforeLoading() const;
    // The current group takes the selection (a rule-based one stays as it is), and is stamped;
    // the change is reported through the modified flag.
    void FillCurrentGroup();
    // The selection becomes the list group's members, which becomes the current group.
    void LoadListGroup();
    // The list group's members are added to the selection.
    void AppendListGroup();
    // The list group becomes the current group; the selection stays.
    void ChangeToListGroup();
    // The selection becomes the current group's members.
    void RestoreToCurrentGroup();
    // The current group takes the selection.
    void UpdateCurrentGroup();

    // ---- ending
    // The group stored for the slot: none after changes, else the current one (if any).
    void StoreGroupSlot(int slot);
    // The selection of the list as it is now, and back to it (for Cancel).
    void SaveSelection();
    void RestoreSavedSelection();

private:
    void Changed() { m_bChanged = TRUE; }
    // The selection from the group's members (keep: add to the selection).
    void SelectFrom(VSelectGroup& group, BOOL keep);

    VSelectList& m_groups;
    VBaseDateList* m_pRecords = nullptr;
    CWordArray m_saved;
    VSelectGroup* m_pCurrent = nullptr;
    VSelectGroup* m_pListGroup = nullptr;
    BOOL m_bChanged = FALSE;
    BOOL m_bAndMode = FALSE;
    BOOL m_bModified = FALSE;
};
