#include "log/VEntrySelection.h"

VEntrySelection::VEntrySelection(VEntryList* const* lists, VSelectList& groups, WORD* counts)
    : m_groups(groups), m_pCounts(counts)
{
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
    for (int slot = 1; slot < kSlots && !m_nSlot; ++slot)
        if (m_pLists[slot] && m_pLists[slot]->GetSportType() == sport)
            m_nSlot = slot;
    // A stored id whose group is gone gives no current group.
    WORD stored = loadStoredGroup ? m_groups.GetSportGroup(sport) : 0;
    m_pCurrent = stored ? m_groups.GetByID(stored) : nullptr;
}

int VEntrySelection::RefreshCount()
{
    VEntryList* list = GetList();
    int count = list ? list->CountSelected(TRUE) : 0;
    if (m_nSlot)
        m_pCounts[m_nSlot] = (WORD)count;
    return count;
}

BOOL VEntrySelection::IsRuleDriven() const
{
    return m_pCurrent && m_pCurrent->TestFlag(VSelectGroup::flagRuleBased);
}

// ---- the whole list

void VEntrySelection::SelectAll(BOOL select)
{
    if (VEntryList* list = GetList())
        list->SelectAll(select ? 1 : 0);
    Changed();
}

void VEntrySelection::Invert()
{
    if (VEntryList* list = GetList())
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            VEntry* entry = VEntryList::EntryAt(list->GetNext(pos));
            entry->SetSelected(!entry->IsSelected());
        }
    Changed();
}

void VEntrySelection::SelectYear(int year)
{
    CombineThroughGroups([year](VEntry& entry) { return entry.GetDateTime().GetYear() == year; });
}

void VEntrySelection::ResetToSnapshot()
{
    if (VEntryList* list = GetList(); list && m_snapshots[m_nSlot])
        m_pCounts[m_nSlot] = m_snapshots[m_nSlot]->SelectMembers(*list, FALSE);
    m_pCurrent = nullptr;
    m_bChanged = FALSE;
}

BOOL VEntrySelection::GetYearRange(int& first, int& last) const
{
    VEntryList* list = GetList();
    if (!list || list->IsEmpty())
        return FALSE;
    first = list->GetFirstDate().GetYear();
    last = list->GetLastDate().GetYear();
    return TRUE;
}

// ---- combining

void VEntrySelection::CombineDirect(const Match& match)
{
    if (VEntryList* list = GetList())
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            VEntry* entry = VEntryList::EntryAt(list->GetNext(pos));
            if (m_bAndMode && !entry->IsSelected())
                continue;
            if (match(*entry))
                entry->SetSelected(1);
            else if (m_bAndMode)
                entry->SetSelected(0);
        }
    Changed();
}

void VEntrySelection::CombineThroughGroups(const Match& match)
{
    if (VEntryList* list = GetList()) {
        VSelectGroup selection(list->GetLastID());
        selection.TakeSelection(*list);
        VSelectGroup matches(list->GetLastID());
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            VEntry* entry = VEntryList::EntryAt(list->GetNext(pos));
            if (match(*entry))
                matches.SetMember(TRUE, entry->GetID());
        }
        if (m_bAndMode)
            selection.And(matches);
        else
            selection.Or(matches);
        selection.SelectMembers(*list, FALSE);
    }
    Changed();
}

// ---- the select group commands

BOOL VEntrySelection::ShouldAskBeforeLoading() const
{
    return m_pCurrent && m_pCurrent != m_pListGroup && m_bChanged;
}

void VEntrySelection::FillCurrentGroup()
{
    VEntryList* list = GetList();
    if (!m_pCurrent || !list)
        return;
    if (!m_pCurrent->TestFlag(VSelectGroup::flagRuleBased))
        m_pCurrent->TakeSelection(*list);
    m_pCurrent->Touch();
    SetModified();
}

void VEntrySelection::SelectFrom(VSelectGroup& group, BOOL keep)
{
    if (VEntryList* list = GetList())
        group.SelectMembers(*list, keep);
}

void VEntrySelection::LoadListGroup()
{
    if (!m_pListGroup)
        return;
    m_pCurrent = m_pListGroup;
    m_bChanged = FALSE;
    SelectFrom(*m_pCurrent, FALSE);
}

void VEntrySelection::AppendListGroup()
{
    if (m_pListGroup)
        SelectFrom(*m_pListGroup, TRUE);
    Changed();
}

void VEntrySelection::ChangeToListGroup()
{
    m_pCurrent = m_pListGroup;
    Changed();
}

void VEntrySelection::RestoreToCurrentGroup()
{
    if (m_pCurrent)
        SelectFrom(*m_pCurrent, FALSE);
    m_bChanged = FALSE;
}

void VEntrySelection::UpdateCurrentGroup()
{
    FillCurrentGroup();
    m_bChanged = FALSE;
}

// ---- ending

void VEntrySelection::StoreSportGroup()
{
    if (m_bChanged)
        m_groups.SetSportGroup(m_nSport, 0);
    else if (m_pCurrent)
        m_groups.SetSportGroup(m_nSport, m_pCurrent->GetID());
}

void VEntrySelection::RestoreSnapshots()
{
    for (int slot = 1; slot < kSlots; ++slot)
        if (m_pLists[slot] && m_snapshots[slot])
            m_pCounts[slot] = m_snapshots[slot]->SelectMembers(*m_pLists[slot], FALSE);
}
