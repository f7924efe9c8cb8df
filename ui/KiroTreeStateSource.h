// A tree control as the tree-state lists read it. Every item's data must be the address of a
// VTreeItemData (or of a record whose first base it is).
#pragma once

#include "core/VTreeState.h"
#include "gui/afxcmn.h"

class CKiroTreeStateSource : public VTreeStateSource {
public:
    explicit CKiroTreeStateSource(const CTreeCtrl& tree) : m_tree(tree) {}
    Item GetRootItem() const override { return m_tree.GetRootItem(); }
    Item GetChildItem(Item item) const override { return m_tree.GetChildItem(Handle(item)); }
    Item GetNextSiblingItem(Item item) const override { return m_tree.GetNextSiblingItem(Handle(item)); }
    BOOL ItemHasChildren(Item item) const override { return m_tree.ItemHasChildren(Handle(item)); }
    int GetItemState(Item item, int mask) const override { return (int)m_tree.GetItemState(Handle(item), mask); }
    const VTreeItemData* GetItemData(Item item) const override
    {
        return reinterpret_cast<const VTreeItemData*>(m_tree.GetItemData(Handle(item)));
    }

private:
    static HTREEITEM Handle(Item item) { return (HTREEITEM)const_cast<void*>(item); }
    const CTreeCtrl& m_tree;
};
