// The working state of the training entry selection: the selection flags of every sport's entry
// list as they were when the choice began (so that it can be cancelled), the sport shown, the
// select group the selection came from (current group) and the one pointed at (list group), and
// the ways a result is combined with the selection of the shown sport. Window-free: the entry
// selection dialog keeps only its controls.
#pragma once

#include <functional>
#include <memory>

#include "log/VEntryList.h"
#include "log/VSelectList.h"

class VEntrySelection {
public:
    static constexpr int kSlots = 15;   // slot 0 is not used

    // The table of entry lists by slot (slot 0 not used, null lists allowed), the select list
    // and the selected counts by slot, which the selection keeps up to date.
    VEntrySelection(VEntryList* const* lists, VSelectList& groups, WORD* counts);
    ~VEntrySelection();
    VEntrySelection(const VEntrySelection&) = delete;
    VEntrySelection& operator=(const VEntrySelection&) = delete;

    // Remembers every list's selection, for Cancel.
    void TakeSnapshots();

    // ---- the shown sport
    // The sport shown and the slot of its list (0 when no list has the sport). The current group
    // becomes the sport's stored group, or none.
    void ShowSport(int sport, BOOL loadStoredGroup);
    int GetSport() const { return m_nSport; }
    int GetSlot() const { return m_nSlot; }
    // The list of the shown sport; null when there is none.
    VEntryList* GetList() const { return m_nSlot ? m_pLists[m_nSlot] : nullptr; }
    // Counts the selected entries of the shown sport into its slot's count and returns it.
    int RefreshCount();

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

    // ---- the whole list of the shown sport (each marks the selection changed)
    void SelectAll(BOOL select);
    void Invert();
    // The entries of the year, combined through temporary groups.
    void SelectYear(int year);
    // The selection as it was when the choice began; no current group.
    void ResetToSnapshot();
    // The years of the list's first and last entry; FALSE for a sport without entries.
    BOOL GetYearRange(int& first, int& last) const;

    // ---- combining a result with the selection of the shown sport, in the mode
    using Match = std::function<bool(VEntry&)>;
    // Entry by entry: in AND mode unselected entries are passed over and non-matches cleared;
    // matches are selected.
    void CombineDirect(const Match& match);
    // The matches gathered in a group, then ANDed or ORed with the selection.
    void CombineThroughGroups(const Match& match);

    // ---- the select group commands
    // Loading the list group replaces changes of a different current group: ask first.
    BOOL ShouldAskBeforeLoading() const;
    // The current group takes the selection of the shown sport (a rule-based one stays as it
    // is), and is stamped; the change is reported through the modified flag.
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
    // Only the shown sport's stored group changes: none after changes, else the current one.
    void StoreSportGroup();
    // Every list's selection as it was when the snapshots were taken; counts follow.
    void RestoreSnapshots();

private:
    void Changed() { m_bChanged = TRUE; }
    // The shown sport's selection and count from the group (keep: add to the selection).
    void SelectFrom(VSelectGroup& group, BOOL keep);

    VEntryList* m_pLists[kSlots] = {};
    VSelectList& m_groups;
    WORD* m_pCounts;
    std::unique_ptr<VSelectGroup> m_snapshots[kSlots];
    int m_nSport = 0;
    int m_nSlot = 0;
    VSelectGroup* m_pCurrent = nullptr;
    VSelectGroup* m_pListGroup = nullptr;
    BOOL m_bChanged = FALSE;
    BOOL m_bAndMode = FALSE;
    BOOL m_bModified = FALSE;
};
