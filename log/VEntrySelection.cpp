/*
 * Keeps the entry selection's working state across every sport's list: ShowSport finds the slot of
 * the list with the shown sport and hands that list to the record selection, TakeSnapshots copies
 * each list's selection into its own group, and ResetToSnapshot or RestoreSnapshots puts it back.
 * Selected counts are written into the caller's array by slot whenever a selection is counted or
 * restored.
 */
#include "log/VEntrySelection.h"

VEntrySelection::VEntrySelection(VEntryList* const* lists, VSelectList& groups, WORD* counts)
    : VRecordSelection(groups), m_pCounts(counts)
{
    // Slot 0 is never read, so the caller's arrays must still span kSlots entries.
    for (int slot = 1; slot < kSlots; ++slot)
        m_pLists[slot] = lists[slot];
}

VEntrySelection::~VEntrySelection() = default;

void VEntrySelection::TakeSnapshots()
{
    for (int slot = 1; slot < kSlots; ++slot) {
        if (!m_pLists[slot])
            continue;
        m_snapshots[slot] = std::make_unique<VSelectGroup>(m_pLists[slot]->GetLastID());
        m_snapshots[slot]->SetSportType(m_pLists[slot]->GetSportType());
        m_snapshots[slot]->TakeSelection(*m_pLists[slot]);
    }
}

void VEntrySelection::ShowSport(int sport, BOOL loadStoredGroup)
{
    m_nSport = sport;
    m_nSlot = 0;
    // The first slot whose list has the sport wins; none leaves slot 0 and a null list.
    for (int slot = 1; slot < kSlots && !m_nSlot; ++slot)
        if (m_pLists[slot] && m_pLists[slot]->GetSportType() == sport)
            m_nSlot = slot;
    SetRecords(GetList());
    // A stored id whose group is gone gives no current group.
    WORD stored = loadStoredGroup ? GetGroups().GetSportGroup(sport) : 0;
    SetCurrentGroup(stored ? GetGroups().GetByID(stored) : nullptr);
}

int VEntrySelection::RefreshCount()
{
    VEntryList* list = GetList();
    int count = list ? list->CountSelected(TRUE) : 0;
    // With no shown list (slot 0) the count is returned but stored nowhere.
    if (m_nSlot)
        m_pCounts[m_nSlot] = (WORD)count;
    return count;
}

void VEntrySelection::ResetToSnapshot()
{
    // Without a snapshot the selection stays as it is, yet the current group and the changed mark
    // are still cleared.
    if (VEntryList* list = GetList(); list && m_snapshots[m_nSlot])
        m_pCounts[m_nSlot] = m_snapshots[m_nSlot]->SelectMembers(*list, FALSE);
    SetCurrentGroup(nullptr);
    SetChanged(FALSE);
}

void VEntrySelection::CombineDirect(const Match& match) { CombineRecordsDirect(AsRecordMatch(match)); }

void VEntrySelection::CombineThroughGroups(const Match& match) { CombineRecordsThroughGroups(AsRecordMatch(match)); }

int VEntrySelection::RunRules(VSelectGroup& group, const XRuleContext& context)
{
    VEntryList* list = GetList();
    // No list or a group without the rule flag gives 0 and runs nothing.
    if (!list || !group.TestFlag(VSelectGroup::flagRuleBased))
        return 0;
    return group.RunRules(*list, context);
}

void VEntrySelection::RestoreSnapshots()
{
    for (int slot = 1; slot < kSlots; ++slot)
        if (m_pLists[slot] && m_snapshots[slot])
            m_pCounts[slot] = m_snapshots[slot]->SelectMembers(*m_pLists[slot], FALSE);
}
