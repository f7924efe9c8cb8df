/*
 * Keeps the selection flags of one record list in step with the current and list select groups.
 * The selecting and combining steps and the append and change commands set m_bChanged, which
 * ShouldAskBeforeLoading and StoreGroupSlot read; loading, restoring and updating clear it, and
 * filling a group sets m_bModified. Without a record list the selecting and combining steps change
 * no flags but still set m_bChanged.
 */
#include "log/VRecordSelection.h"

VRecordSelection::VRecordSelection(VSelectList& groups) : m_groups(groups) {}

VRecordSelection::~VRecordSelection() = default;

BOOL VRecordSelection::IsRuleDriven() const
{
    return m_pCurrent && m_pCurrent->TestFlag(VSelectGroup::flagRuleBased);
}

void VRecordSelection::Forget(const VSelectGroup* group)
{
    // Both pointers are checked, since one group can be the current and the list group at once.
    if (m_pCurrent == group)
        m_pCurrent = nullptr;
    if (m_pListGroup == group)
        m_pListGroup = nullptr;
}

// ---- the whole list

void VRecordSelection::SelectAll(BOOL select)
{
    if (m_pRecords)
        m_pRecords->SelectAll(select ? 1 : 0);
    Changed();
}

void VRecordSelection::Invert()
{
    if (m_pRecords)
        for (POSITION pos = m_pRecords->GetHeadPosition(); pos;) {
            VBase* record = VBaseList::RecordAt(m_pRecords->GetNext(pos));
            record->SetSelected(!record->IsSelected());
        }
    Changed();
}

void VRecordSelection::SelectYear(int year)
{
    CombineRecordsThroughGroups(
        [year](VBase& record) { return static_cast<VBaseDate&>(record).GetDateTime().GetYear() == year; });
}

BOOL VRecordSelection::GetYearRange(int& first, int& last) const
{
    if (!m_pRecords || m_pRecords->IsEmpty())
        return FALSE;
    first = m_pRecords->GetLimitDate(TRUE, FALSE).GetYear();
    last = m_pRecords->GetLimitDate(FALSE, FALSE).GetYear();
    return TRUE;
}

// ---- combining

void VRecordSelection::CombineRecordsDirect(const RecordMatch& match)
{
    if (m_pRecords)
        for (POSITION pos = m_pRecords->GetHeadPosition(); pos;) {
            VBase* record = VBaseList::RecordAt(m_pRecords->GetNext(pos));
            // In AND mode only selected records can stay selected, so the others are not even
            // tested; in OR mode a non-match keeps its flag.
            if (m_bAndMode && !record->IsSelected())
                continue;
            if (match(*record))
                record->SetSelected(1);
            else if (m_bAndMode)
                record->SetSelected(0);
        }
    Changed();
}

void VRecordSelection::CombineRecordsThroughGroups(const RecordMatch& match)
{
    if (m_pRecords) {
        VSelectGroup selection(m_pRecords->GetLastID());
        selection.TakeSelection(*m_pRecords);
        VSelectGroup matches(m_pRecords->GetLastID());
        for (POSITION pos = m_pRecords->GetHeadPosition(); pos;) {
            VBase* record = VBaseList::RecordAt(m_pRecords->GetNext(pos));
            if (match(*record))
                matches.SetMember(TRUE, record->GetID());
        }
        if (m_bAndMode)
            selection.And(matches);
        else
            selection.Or(matches);
        // FALSE replaces the selection with the combined members rather than adding to it, which
        // is how AND can clear records.
        selection.SelectMembers(*m_pRecords, FALSE);
    }
    Changed();
}

// ---- the select group commands

BOOL VRecordSelection::ShouldAskBeforeLoading() const
{
    // Only changes made while a different group is current are at risk; with the list group itself
    // current, loading just reloads it.
    return m_pCurrent && m_pCurrent != m_pListGroup && m_bChanged;
}

void VRecordSelection::FillCurrentGroup()
{
    if (!m_pCurrent || !m_pRecords)
        return;
    if (!m_pCurrent->TestFlag(VSelectGroup::flagRuleBased))
        m_pCurrent->TakeSelection(*m_pRecords);
    m_pCurrent->Touch();
    SetModified();
}

void VRecordSelection::SelectFrom(VSelectGroup& group, BOOL keep)
{
    if (m_pRecords)
        group.SelectMembers(*m_pRecords, keep);
}

void VRecordSelection::LoadListGroup()
{
    if (!m_pListGroup)
        return;
    m_pCurrent = m_pListGroup;
    // Cleared before the members are selected: the new selection is the group's own, so nothing
    // counts as changed.
    m_bChanged = FALSE;
    SelectFrom(*m_pCurrent, FALSE);
}

void VRecordSelection::AppendListGroup()
{
    if (m_pListGroup)
        SelectFrom(*m_pListGroup, TRUE);
    Changed();
}

void VRecordSelection::ChangeToListGroup()
{
    m_pCurrent = m_pListGroup;
    Changed();
}

void VRecordSelection::RestoreToCurrentGroup()
{
    if (m_pCurrent)
        SelectFrom(*m_pCurrent, FALSE);
    m_bChanged = FALSE;
}

void VRecordSelection::UpdateCurrentGroup()
{
    FillCurrentGroup();
    m_bChanged = FALSE;
}

// ---- ending

void VRecordSelection::StoreGroupSlot(int slot)
{
    // 0 stands for no group: a changed selection stores none, and with no current group and no
    // changes the slot is left alone.
    if (m_bChanged)
        m_groups.SetSportGroup(slot, 0);
    else if (m_pCurrent)
        m_groups.SetSportGroup(slot, m_pCurrent->GetID());
}

void VRecordSelection::SaveSelection()
{
    m_saved.RemoveAll();
    if (m_pRecords)
        m_pRecords->GetSelectedIDs(m_saved, FALSE, 0);
}

void VRecordSelection::RestoreSavedSelection()
{
    // Does not mark the selection changed.
    if (m_pRecords)
        m_pRecords->SelectByIDs(m_saved);
}
