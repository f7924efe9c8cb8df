/*
 * Checks VTreeStateList, which records the expanded and bold states of tree items under three
 * numbers taken from each item's data, and looks them up by those numbers. FakeTree implements
 * VTreeStateSource over FakeItem nodes, so SaveTree can walk first children and next siblings
 * without a real control. The key mode chooses which data numbers form the key. The tests cover
 * which items are recorded, reuse of state objects across saves, and archiving with the class
 * check.
 */
#include "core/VTreeState.h"

#include <algorithm>
#include <memory>

#include "values_test_support.h"

using namespace core_test;

namespace {

// A tree control stand-in: items with data, state bits and children.
struct FakeItem {
    // Holds the three numbers that the key modes pick from.
    VTreeItemData data;
    int state = 0;
    // Each child is owned by its parent, and every node's raw pointer stays valid while the tree
    // exists.
    std::vector<std::unique_ptr<FakeItem>> children;
    // Set by Add, so every item can reach its sibling list.
    FakeItem* parent = nullptr;

    // Appends a child with the given data and state, and returns a pointer it does not own.
    FakeItem* Add(int a, int b, int c, int itemState = 0)
    {
        auto child = std::make_unique<FakeItem>();
        child->data.m_nA = a;
        child->data.m_nB = b;
        child->data.m_nC = c;
        child->state = itemState;
        child->parent = this;
        children.push_back(std::move(child));
        return children.back().get();
    }
};

class FakeTree : public VTreeStateSource {
public:
    // A hidden node whose children are the top-level items; it is never handed out as an item.
    FakeItem root;   // holds the root items as its children

    Item GetRootItem() const override { return root.children.empty() ? nullptr : root.children.front().get(); }
    Item GetChildItem(Item item) const override
    {
        const FakeItem* i = Cast(item);
        return i->children.empty() ? nullptr : i->children.front().get();
    }
    // Searches the parent's children linearly. The last sibling gets null, and top-level items use
    // the hidden root as their parent.
    Item GetNextSiblingItem(Item item) const override
    {
        const auto& siblings = Cast(item)->parent->children;
        for (size_t k = 0; k + 1 < siblings.size(); ++k)
            if (siblings[k].get() == item)
                return siblings[k + 1].get();
        return nullptr;
    }
    BOOL ItemHasChildren(Item item) const override { return !Cast(item)->children.empty(); }
    // Only the bits asked for in the mask are returned.
    int GetItemState(Item item, int mask) const override { return Cast(item)->state & mask; }
    const VTreeItemData* GetItemData(Item item) const override { return &Cast(item)->data; }

private:
    // Items are FakeItem pointers passed through the opaque Item type.
    static const FakeItem* Cast(Item item) { return static_cast<const FakeItem*>(item); }
};

constexpr int kExpanded = VTreeState::stateExpanded;
constexpr int kBold = VTreeState::stateBold;
constexpr int kSelected = VTreeState::stateSelected;

// One root (A, B, C = 1, 2, 3) with two children, of which only the second has children.
void BuildTree(FakeTree& tree)
{
    FakeItem* root = tree.root.Add(1, 2, 3, kExpanded);
    root->Add(4, 5, 6, kExpanded);
    FakeItem* second = root->Add(7, 8, 9, kBold | kSelected);
    second->Add(10, 11, 12, kExpanded);
}

class TreeStateTest : public CoreTest {};

TEST_F(TreeStateTest, RecordsItemsWithChildrenUnderTheKeysOfTheMode)
{
    FakeTree tree;
    BuildTree(tree);

    VTreeStateList goals;
    goals.SetKeyMode(VTreeStateList::keyModeGoals);   // (B, C, A)
    goals.SaveTree(tree);
    EXPECT_EQ(goals.GetCount(), 2);
    EXPECT_EQ(goals.GetState(2, 3, 1), kExpanded);
    // Bold is kept but the selection is dropped.
    EXPECT_EQ(goals.GetState(8, 9, 7), kBold);   // the selection is not kept
    EXPECT_EQ(goals.GetState(5, 6, 4), 0);       // no children: never recorded

    VTreeStateList templates;
    // Key (C, B, 0): the first data number is not used.
    templates.SetKeyMode(VTreeStateList::keyModeTemplates);   // (C, B, 0)
    templates.SaveTree(tree);
    EXPECT_EQ(templates.GetState(3, 2, 0), kExpanded);
    EXPECT_EQ(templates.GetState(9, 8, 0), kBold);

    VTreeStateList noMode;
    noMode.SaveTree(tree);
    // With no key mode set, nothing is recorded.
    EXPECT_EQ(noMode.GetCount(), 0);
}

TEST_F(TreeStateTest, SavingAgainKeepsTheStateObjects)
{
    FakeTree tree;
    BuildTree(tree);
    VTreeStateList states;
    states.SetKeyMode(VTreeStateList::keyModeGoals);
    states.SaveTree(tree);
    CObject* first = states.GetHead();
    CObject* second = states.GetTail();

    tree.root.children.front()->state = 0;   // the root collapsed
    states.SaveTree(tree);
    EXPECT_EQ(states.GetCount(), 2);
    // The second save updates the same objects in place instead of making new ones.
    EXPECT_EQ(states.GetHead(), first);
    EXPECT_EQ(states.GetTail(), second);
    // The collapsed root stays recorded, with state 0.
    EXPECT_EQ(states.GetState(2, 3, 1), 0);
    // Nothing of the last save is left to take back.
    EXPECT_EQ(states.TakeOld(2, 3, 1), nullptr);

    // An item that lost its children is dropped.
    tree.root.children.front()->children.back()->children.clear();
    states.SaveTree(tree);
    // Item (7, 8, 9) lost its only child, so its state is removed.
    EXPECT_EQ(states.GetCount(), 1);
    EXPECT_EQ(states.GetState(8, 9, 7), 0);
}

TEST_F(TreeStateTest, StoredAsAPlainObjectList)
{
    VTreeState plain;
    // A fresh VTreeState stores four ints: three zeros, then 32.
    EXPECT_EQ(StoreBytes(plain), ByteWriter().Put<int>(0).Put<int>(0).Put<int>(0).Put<int>(32).Bytes());

    FakeTree tree;
    BuildTree(tree);
    VTreeStateList states;
    states.SetKeyMode(VTreeStateList::keyModeGoals);
    states.SaveTree(tree);
    std::vector<BYTE> bytes = StoreBytes(states);

    VTreeStateList loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(loaded.GetState(2, 3, 1), kExpanded);
    EXPECT_EQ(loaded.GetState(8, 9, 7), kBold);

    // Another class where a state belongs is refused.
    std::vector<BYTE> foreign = bytes;
    std::string name = "VTreeState";
    auto at = std::search(foreign.begin(), foreign.end(), name.begin(), name.end());
    ASSERT_NE(at, foreign.end());
    std::string other = "VBitArray";   // a stored class of another kind
    at = foreign.erase(at, at + (long)name.size());
    foreign.insert(at, other.begin(), other.end());
    foreign[6] = (BYTE)other.size();
    VTreeStateList refused;
    // The load fails with badClass rather than taking a state object of the wrong class.
    EXPECT_EQ(LoadFailureCause(refused, foreign), CArchiveException::badClass);
}

} // namespace
