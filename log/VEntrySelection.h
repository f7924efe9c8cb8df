// The working state of the training entry selection: the record selection over the entries of
// the sport shown, the selection flags of every sport's entry list as they were when the choice
// began (so that it can be cancelled) and the select group each sport was last left with.
// Window-free: the entry selection dialog keeps only its controls.
#pragma once

#include <functional>
#include <memory>

#include "log/VEntryList.h"
#include "log/VRecordSelection.h"

class VEntrySelection : public VRecordSelection {
public:
    static constexpr int kSlots = 15;   // slot 0 is not used

    // The table of entry lists by slot (slot 0 not used, null lists allowed), the select list
    // and the selected counts by slot, which the selection keeps up to date.
    VEntrySelection(VEntryList* const* lists, VSelectList& groups, WORD* counts);
    ~VEntrySelection() override;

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

    // ---- the whole list of the shown sport
    // The selection as it was when the choice began; no current group.
    void ResetToSnapshot();

    // ---- combining a result with the selection of the shown sport, in the mode
    using Match = std::function<bool(VEntry&)>;
    void CombineDirect(const Match& match);
    void CombineThroughGroups(const Match& match);

    // ---- rule-based groups
    // The group's members become the entries of the shown sport its rules accept (they are
    // marked as run); returns their number. Nothing for a group without rules.
    int RunRules(VSelectGroup& group, const XRuleContext& context);

    // ---- ending
    // Only the shown sport's stored group changes: none after changes, else the current one.
    void StoreSportGroup() { StoreGroupSlot(m_nSport); }
    // Every list's selection as it was when the snapshots were taken; counts follow.
    void RestoreSnapshots();

private:
    static RecordMatch AsRecordMatch(const Match& match)
    {
        return [match](VBase& record) { return match(static_cast<VEntry&>(record)); };
    }

    VEntryList* m_pLists[kSlots] = {};
    WORD* m_pCounts;
    std::unique_ptr<VSelectGroup> m_snapshots[kSlots];
    int m_nSport = 0;
    int m_nSlot = 0;
};
