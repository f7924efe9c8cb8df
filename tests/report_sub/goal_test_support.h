// Goals of the goal report tests.
#pragma once

#include "document/CKiroDoc.h"
#include "core/VKiroObject.h"
#include "log/VGoal.h"

namespace goal_test {

// The value of AddGoal's bike for a goal limited to no objects.
constexpr int kNoBike = -1;

// A goal of the kind over the period in the document's list. With a bike id (0: the rides
// without a bike) it counts only the rides of that bike; the weekly kinds count no other entries.
inline VGoal& AddGoal(CKiroDoc& doc, const CString& name, int kind, const VDate& from, const VDate& to, float value,
                      int bike = kNoBike)
{
    auto* goal = new VGoal;
    goal->SetName(name);
    goal->SetTagId(kind);
    goal->SetDateFrom(from);
    goal->SetDateTo(to);
    goal->SetValue(value);
    if (bike != kNoBike) {
        goal->SetRefType(ObjectTypeBike);
        goal->GetReferences().Add((WORD)bike);
    }
    doc.GetGoalList().Insert(goal);
    return *goal;
}

} // namespace goal_test
