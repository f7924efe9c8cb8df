// The expanded branches of the goal tree and of the report-template tree, kept with their owner
// in the database so that the trees reopen as they were closed. One state per item that has
// children, found again by three integer keys taken from the item's data.
#pragma once

#include "afx/afx_coll.h"

class VTreeState : public CObject {
    DECLARE_SERIAL(VTreeState)
public:
    // The item state bits that are kept (those of the tree control).
    enum : int { stateSelected = 0x02, stateBold = 0x10, stateExpanded = 0x20 };

    VTreeState() = default;
    VTreeState(int key1, int key2, int key3, int state) : m_nKey1(key1), m_nKey2(key2), m_nKey3(key3), m_nState(state) {}
    ~VTreeState() override = default;

    int GetKey1() const { return m_nKey1; }
    int GetKey2() const { return m_nKey2; }
    int GetKey3() const { return m_nKey3; }
    int GetState() const { return m_nState; }
    void SetState(int state) { m_nState = state; }
    BOOL HasKeys(int key1, int key2, int key3) const { return m_nKey1 == key1 && m_nKey2 == key2 && m_nKey3 == key3; }

    void Serialize(CArchive& ar) override;

private:
    int m_nKey1 = 0;
    int m_nKey2 = 0;
    int m_nKey3 = 0;
    int m_nState = stateExpanded;
};

// The record an owner hangs on each of its tree items as the item data: its type information
// and three numbers A, B and C from which the keys are formed.
struct VTreeItemData {
    virtual ~VTreeItemData() = default;
    int m_nA = 0;
    int m_nB = 0;
    int m_nC = 0;
};

// What the state list reads of a tree control; the window side adapts its tree control to it.
class VTreeStateSource {
public:
    typedef const void* Item;   // null: no item

    virtual ~VTreeStateSource() = default;
    virtual Item GetRootItem() const = 0;
    virtual Item GetChildItem(Item item) const = 0;
    virtual Item GetNextSiblingItem(Item item) const = 0;
    virtual BOOL ItemHasChildren(Item item) const = 0;
    virtual int GetItemState(Item item, int mask) const = 0;
    virtual const VTreeItemData* GetItemData(Item item) const = 0;
};

class VTreeStateList : public CObList {
public:
    // How the keys are formed from an item's data: (C, B, 0) for report templates, (B, C, A)
    // for goals.
    enum KeyMode { keyModeNone = 0, keyModeTemplates = 1, keyModeGoals = 2 };

    VTreeStateList() : CObList(10), m_previous(10) {}
    VTreeStateList(const VTreeStateList&) = delete;
    VTreeStateList& operator=(const VTreeStateList&) = delete;
    ~VTreeStateList() override;

    void SetKeyMode(int mode) { m_nKeyMode = mode; }

    // Records every item with children of the tree, keeping the state objects of items that
    // were recorded before.
    void SaveTree(const VTreeStateSource& tree);
    // Records one item and its subtree.
    void SaveItem(const VTreeStateSource& tree, VTreeStateSource::Item item);
    // Unlinks and returns the first previous state with these keys; null when none.
    VTreeState* TakeOld(int key1, int key2, int key3);
    // The item state recorded for these keys; 0 (collapsed) when none.
    int GetState(int key1, int key2, int key3) const;
    // Destroys every recorded state.
    void DeleteAll();

    // The plain object-list form.
    void Serialize(CArchive& ar) override;

private:
    static void DeleteStates(CObList& states);
    static VTreeState* StateAt(CObject* element) { return static_cast<VTreeState*>(element); }

    CObList m_previous;   // the states of the last save, only while a save runs
    int m_nKeyMode = keyModeNone;
};
