// Shared set-up of the goals tests: the diary fixture with the goal list, the object lists a goal
// may be limited to (two bikes, a trail), the training-entry select groups, and the manager's
// and the goal sheet's controls read through the driver.
#pragma once

#include <functional>

#include "equipment/VBike.h"
#include "equipment/VShoe.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "log/VGoal.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "manage/diary/DlgCtrlGoals.h"
#include "manage/diary/GoalIds.h"
#include "report/edit/ReportChoicePageIds.h"
#include "tests/manage_diary/diary_test_support.h"

namespace goal_test {

constexpr const char* kBikeDistance = "Bicycling goals/Minimum distance/bikes/period";

class GoalsTest : public diary_test::DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        m_setup.SetWeekStartAt(1);
        m_setup.SetUnit(VSetup::UnitDistance, 1);
        m_racer = new VBike("Racer");
        m_tourer = new VBike("Tourer");
        m_bikes.Insert(m_racer);
        m_bikes.Insert(m_tourer);
        m_trails.Insert(new VTrail("Lakeside"));
        m_hills = new VSelectGroup;
        m_hills->SetName("Hills");
        m_hills->SetSportType(1);
        m_groups.Insert(m_hills);
    }
    void TearDown() override
    {
        // Lists do not delete their records (the document empties its lists); the fixture does.
        VBaseList* lists[] = {&m_goals, &m_bikes, &m_shoes, &m_skis, &m_trainings, &m_trails, &m_groups};
        for (VBaseList* list : lists)
            list->DeleteAll();
        DiaryTest::TearDown();
    }

    // The manager over the fixture's lists, run once.
    INT_PTR Run(DlgCtrlGoals& dialog)
    {
        dialog.m_pGoals = &m_goals;
        dialog.m_pValues = &m_values;
        dialog.m_pBikes = &m_bikes;
        dialog.m_pShoes = &m_shoes;
        dialog.m_pSkis = &m_skis;
        dialog.m_pTrainings = &m_trainings;
        dialog.m_pTrails = &m_trails;
        dialog.m_pSelectList = &m_groups;
        dialog.m_pSetup = &m_setup;
        dialog.m_pDeletedIds = &m_deleted;
        return dialog.DoModal();
    }
    INT_PTR Run()
    {
        DlgCtrlGoals dialog;
        const INT_PTR result = Run(dialog);
        m_bModified = dialog.IsModified();
        m_bViews = dialog.AreViewsChanged();
        return result;
    }
    AfxDialogScript& Manager() { return m_driver.OnDialog(IDD_GOALS); }
    AfxDialogScript& Sheet() { return m_driver.OnSheet(); }

    // A goal of the list with its period around the clock's day unless given.
    VGoal* AddGoal(const char* name, int kind, int sport = 1, int referenceKind = 0, float value = 100,
                   const VDate& from = VDate(1, 11, 2018), const VDate& to = VDate(31, 12, 2018))
    {
        auto* goal = new VGoal;
        goal->SetName(name);
        goal->SetTagId(kind);
        goal->SetSport(sport);
        goal->SetRefType(referenceKind);
        goal->SetValue(value);
        goal->SetDateFrom(from);
        goal->SetDateTo(to);
        goal->SetDescription("Notes");
        m_goals.Insert(goal);
        return goal;
    }

    static CTreeCtrl& Tree(AfxDialogView& v) { return *static_cast<CTreeCtrl*>(v.Control(IDC_GOALS_TREE)); }
    // The item whose text is the given one, depth first; null when none.
    static HTREEITEM FindItem(CTreeCtrl& tree, const CString& text, HTREEITEM item = nullptr)
    {
        for (item = item ? item : tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item)) {
            if (tree.GetItemText(item) == text)
                return item;
            if (HTREEITEM child = tree.GetChildItem(item))
                if (HTREEITEM found = FindItem(tree, text, child))
                    return found;
        }
        return nullptr;
    }
    static CString ParentText(CTreeCtrl& tree, HTREEITEM item)
    {
        HTREEITEM parent = item ? tree.GetParentItem(item) : nullptr;
        return parent ? tree.GetItemText(parent) : CString();
    }

    VGoalList m_goals;
    VBikeList m_bikes;
    VShoeList m_shoes;
    VSkiList m_skis;
    VTrainingList m_trainings;
    VTrailList m_trails;
    VSelectList m_groups;
    CWordArray m_deleted;
    VBike* m_racer = nullptr;
    VBike* m_tourer = nullptr;
    VSelectGroup* m_hills = nullptr;
    BOOL m_bModified = FALSE;
    BOOL m_bViews = FALSE;
};

} // namespace goal_test
