/*
 * Describes the goals manager's tree without touching a window. Branches gives the fixed (kind,
 * reference kind) rows under each sport and at the root. BelongsTo matches a goal to a kind row by
 * sport, kind and reference kind, and ImageOf, TextOf and IsBold give each XGoalRef item its look.
 * The tables are built once on first use and handed out by reference.
 */
#include "manage/diary/GoalTree.h"

#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"

namespace goal_tree_detail {

constexpr int kBikes = 0;
constexpr int kTrails = 1;
constexpr int kTrainings = 2;
constexpr int kShoes = 6;
constexpr int kSkis = 7;
constexpr int kNone = VGoal::NoReferenceKind;

// Running and skiing differ only in their equipment.
std::vector<XGoalBranch> FootBranches(int gear)
{
    // Pairs of kind and reference kind in tree order. Unlike biking, kind 8 has only a trainings
    // row here.
    return {{1, gear}, {1, kTrails}, {1, kTrainings}, {2, gear}, {2, kTrails}, {2, kTrainings},
            {3, gear}, {4, gear},    {4, kTrails},    {4, kTrainings}, {5, gear}, {5, kTrails},
            {5, kTrainings}, {6, gear}, {6, kTrails}, {6, kTrainings}, {8, kTrainings}};
}

} // namespace goal_tree_detail

namespace gtd = goal_tree_detail;

const std::vector<XGoalBranch>& GoalTree::Branches(int sport)
{
    static const std::vector<XGoalBranch> biking = {
        {1, gtd::kBikes}, {1, gtd::kTrails}, {1, gtd::kTrainings}, {2, gtd::kBikes}, {2, gtd::kTrails},
        {2, gtd::kTrainings}, {3, gtd::kBikes}, {4, gtd::kBikes}, {4, gtd::kTrails}, {4, gtd::kTrainings},
        {5, gtd::kBikes}, {5, gtd::kTrails}, {5, gtd::kTrainings}, {6, gtd::kBikes}, {6, gtd::kTrails},
        {6, gtd::kTrainings}, {8, gtd::kBikes}, {8, gtd::kTrainings}};
    // Built once on the first call, so the returned references stay valid for the rest of the
    // program.
    static const std::vector<XGoalBranch> running = gtd::FootBranches(gtd::kShoes);
    static const std::vector<XGoalBranch> skiing = gtd::FootBranches(gtd::kSkis);
    static const std::vector<XGoalBranch> swimming = {
        {1, gtd::kTrainings}, {2, gtd::kTrainings}, {4, gtd::kTrainings}, {5, gtd::kTrainings}, {6, gtd::kTrainings}};
    static const std::vector<XGoalBranch> root = {{7, gtd::kNone}, {9, gtd::kNone}};
    switch (sport) {
    case 1: return biking;
    case 2: return running;
    case 3: return skiing;
    case 4: return swimming;
    // Any other number, 0 included, gives the root's two kinds, which have no reference kind.
    default: return root;
    }
}

BOOL GoalTree::BelongsTo(const VGoal& goal, const XGoalRef& branch)
{
    return goal.GetSport() == branch.GetSport() && goal.GetTagId() == branch.GetKind() &&
           goal.GetRefType() == branch.GetRefType();
}

int GoalTree::ImageOf(const XGoalRef& ref)
{
    // A kind-0 record is a sport item whatever else it holds. Of the rest, only goal items reach
    // the switch.
    if (ref.IsSportItem())
        return imageSport;
    if (!ref.pGoal)
        return imageKind;
    switch (ref.pGoal->GetTagId()) {
    case VGoal::kindExerciseTime:
    case VGoal::kindWeeklyExerciseTime: return imageTime;
    case VGoal::kindAltitude:
    case VGoal::kindBigClimbs: return imageAltitude;
    case VGoal::kindWeeklyCalories: return imageCalories;
    default: return imageDistance;
    }
}

BOOL GoalTree::IsBold(const XGoalRef& ref, const VDate& today)
{
    // Sport and kind items carry no goal, so they are never bold.
    return ref.pGoal && ref.pGoal->GetStateAt(today, FALSE) == VGoal::stateCurrent;
}

CString GoalTree::TextOf(const XGoalRef& ref, const VDate& today)
{
    if (ref.pGoal)
        return ref.pGoal->GetName() + (IsBold(ref, today) ? " (active)" : "");
    if (ref.IsSportItem())
        return VStringTbl::ItemText(IDS_TBL_SPORTS, ref.GetSport() - 1, "") + " goals";
    return VGoal::FormatKindText(ref.GetKind(), ref.GetRefType());
}
