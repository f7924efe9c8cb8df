// The goal sheet in the dialog gallery: a new biking distance goal limited to bikes, in a
// database with one bike; and the goals manager with goals of three kinds, since its tree's
// pictures come from code.
#include <utility>

#include "equipment/VBike.h"
#include "log/VSelectList.h"
#include "manage/diary/GoalIds.h"
#include "manage/diary/DlgCtrlGoals.h"
#include "ui/KiroGallerySheet.h"

namespace goal_sheet_gallery {

void RunGallerySample()
{
    VBikeList bikes;
    bikes.Insert(new VBike("Tourer"));
    VSelectList groups;
    DlgCtrlGoals manager;
    manager.m_pBikes = &bikes;
    manager.m_pSelectList = &groups;
    VGoal goal;
    goal.SetTagId(VGoal::kindDistance);
    goal.SetSport(1);
    goal.SetRefType(0);
    goal.SetName("Summer rides");
    goal.SetValue(2000);
    manager.EditGoal(goal);
    // Lists leave their records to whoever fills them.
    bikes.DeleteAll();
}

const KiroGallerySheet g_gallerySample("Goal", &RunGallerySample);

VGoal* SampleGoal(VGoalList& goals, const char* name, int kind, int sport, int referenceKind)
{
    auto* goal = new VGoal;
    goal->SetName(name);
    goal->SetTagId(kind);
    goal->SetSport(sport);
    goal->SetRefType(referenceKind);
    goals.Insert(goal);
    return goal;
}

void RunManagerSample()
{
    VGoalList goals;
    SampleGoal(goals, "Summer rides", VGoal::kindDistance, 1, 0);
    SampleGoal(goals, "Hill repeats", VGoal::kindBigClimbs, 1, 0);
    SampleGoal(goals, "Hours on the bike", VGoal::kindExerciseTime, 1, 0);
    SampleGoal(goals, "Winter burn", VGoal::kindWeeklyCalories, 0, VGoal::NoReferenceKind);
    // Keys (kind, reference kind, sport): the biking branch and its first three kinds are open.
    for (const auto& [kind, reference] : {std::pair<int, int>{0, VGoal::NoReferenceKind}, {1, 0}, {2, 0}, {8, 0}})
        goals.GetTreeState().AddTail(new VTreeState(kind, reference, 1, VTreeState::stateExpanded));
    goals.GetTreeState().AddTail(new VTreeState(9, VGoal::NoReferenceKind, 0, VTreeState::stateExpanded));
    DlgCtrlGoals manager;
    manager.m_pGoals = &goals;
    manager.DoModal();
    goals.DeleteAll();
}

const KiroGallerySheet g_galleryManager("Goals", &RunManagerSample, IDD_GOALS);

} // namespace goal_sheet_gallery
