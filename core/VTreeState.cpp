/*
 * Records the expand and bold state of each tree item that has children, keyed by numbers from its
 * item data, and serializes that list. A save first moves the existing states aside into
 * m_previous, then walks the tree depth first. For each item it reuses a previous object whose
 * keys match, or else creates one; whatever is left unmatched is destroyed at the end. The list
 * owns its VTreeState objects and deletes them when it is cleared, reloaded or destroyed.
 */
#include "core/VTreeState.h"

#include "core/KiroOwnedObjects.h"

IMPLEMENT_SERIAL(VTreeState, CObject, 1)

void VTreeState::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nKey1 << m_nKey2 << m_nKey3 << m_nState;
    else
        ar >> m_nKey1 >> m_nKey2 >> m_nKey3 >> m_nState;
}

VTreeStateList::~VTreeStateList()
{
    DeleteAll();
    DeleteStates(m_previous);
}

void VTreeStateList::DeleteStates(CObList& states)
{
    while (!states.IsEmpty())
        delete states.RemoveHead();
}

void VTreeStateList::DeleteAll() { DeleteStates(*this); }

void VTreeStateList::SaveTree(const VTreeStateSource& tree)
{
    // Moving the states rather than deleting them lets TakeOld hand back the same objects for
    // items still in the tree.
    while (!IsEmpty())
        m_previous.AddTail(RemoveHead());
    for (VTreeStateSource::Item item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
        SaveItem(tree, item);
    DeleteStates(m_previous);
}

void VTreeStateList::SaveItem(const VTreeStateSource& tree, VTreeStateSource::Item item)
{
    // An item without children is not recorded, and there is nothing below it to visit.
    if (!tree.ItemHasChildren(item))
        return;
    const VTreeItemData* data = tree.GetItemData(item);
    // In keyModeNone, or for an item without data, nothing is recorded but the children are still
    // visited.
    if (data && (m_nKeyMode == keyModeTemplates || m_nKeyMode == keyModeGoals)) {
        // The mask leaves out the selected bit: a selection is not a state to restore.
        int state = tree.GetItemState(item, VTreeState::stateExpanded | VTreeState::stateBold);
        int key1 = m_nKeyMode == keyModeTemplates ? data->m_nC : data->m_nB;
        int key2 = m_nKeyMode == keyModeTemplates ? data->m_nB : data->m_nC;
        int key3 = m_nKeyMode == keyModeTemplates ? 0 : data->m_nA;
        VTreeState* recorded = TakeOld(key1, key2, key3);
        if (recorded)
            recorded->SetState(state & ~VTreeState::stateSelected);
        else
            recorded = new VTreeState(key1, key2, key3, state);
        // States are appended in depth-first tree order, whether reused or new.
        AddTail(recorded);
    }
    for (VTreeStateSource::Item child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        SaveItem(tree, child);
}

VTreeState* VTreeStateList::TakeOld(int key1, int key2, int key3)
{
    for (POSITION pos = m_previous.GetHeadPosition(); pos; m_previous.GetNext(pos)) {
        VTreeState* state = StateAt(m_previous.GetAt(pos));
        if (state->HasKeys(key1, key2, key3)) {
            m_previous.RemoveAt(pos);
            return state;
        }
    }
    return nullptr;
}

int VTreeStateList::GetState(int key1, int key2, int key3) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VTreeState* state = StateAt(GetNext(pos));
        // With duplicate keys, the first recorded state wins.
        if (state->HasKeys(key1, key2, key3))
            return state->GetState();
    }
    return 0;
}

void VTreeStateList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CObList::Serialize(ar);
        return;
    }
    // Loading replaces the current states, destroying them first.
    DeleteAll();
    KiroReadOwnedObjects(ar, *this, RUNTIME_CLASS(VTreeState));
}
