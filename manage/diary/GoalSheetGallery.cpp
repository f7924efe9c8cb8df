// The goal sheet in the dialog gallery: a new biking distance goal limited to bikes, in a
// database with one bike.
#include "equipment/VBike.h"
#include "log/VSelectList.h"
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
    manager.EditGoal(goal);
}

const KiroGallerySheet g_gallerySample("Goal", &RunGallerySample);

} // namespace goal_sheet_gallery
