// The rows of the goals manager's tree, without the tree: the branches under each sport and at
// the root, the record each item carries (its numbers are also the keys under which the goal
// list keeps the item's expand state), and each item's text and picture.
#pragma once

#include <vector>

#include "afx/afx_coll.h"
#include "core/VTreeState.h"
#include "log/VGoal.h"

// One tree item's record: a sport item fills only the sport, a kind item the sport, kind and
// reference kind, a goal item all four. The tree-state keys are (kind, reference kind, sport).
struct XGoalRef : VTreeItemData {
    XGoalRef(int sport, int kind, int referenceKind, VGoal* goal = nullptr) : pGoal(goal)
    {
        m_nA = sport;
        m_nB = kind;
        m_nC = referenceKind;
    }
    int GetSport() const { return m_nA; }
    int GetKind() const { return m_nB; }
    int GetRefType() const { return m_nC; }
    bool IsSportItem() const { return m_nB == 0; }
    bool IsKindItem() const { return m_nB != 0 && !pGoal; }

    VGoal* pGoal = nullptr;
};

struct XGoalBranch {
    int kind;
    int referenceKind;
};

namespace GoalTree {

// Sports 1 to 4 have branches, then the root's kinds of no sport.
constexpr int kSports = 4;
// Pictures of bitmap 329.
enum Image : int { imageSport = 1, imageKind = 2, imageDistance = 4, imageTime = 5, imageAltitude = 6, imageCalories = 7 };

// The kind branches under the sport, in tree order; sport 0 gives the root's.
const std::vector<XGoalBranch>& Branches(int sport);
// Whether the goal hangs under the kind branch.
BOOL BelongsTo(const VGoal& goal, const XGoalRef& branch);
int ImageOf(const XGoalRef& ref);
// A sport's name and " goals", a kind branch's kind text, a goal's name with " (active)" while
// the day lies in its period.
CString TextOf(const XGoalRef& ref, const VDate& today);
// Goals whose period holds the day are drawn bold.
BOOL IsBold(const XGoalRef& ref, const VDate& today);

} // namespace GoalTree
