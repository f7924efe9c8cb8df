// What the goal reports (the goal analysis and the weekly report) and the calendar's goal markers
// share when they analyse a goal: the collection over every sport's entries, and the message of a
// failed one.
#pragma once

#include "afx/CString.h"
#include "afx/afx_types.h"

class CKiroDoc;
class VGoal;
class VGoalCollect;

namespace goal_collection {

// Collects the goal over the entry lists of every sport at once, in date order. A goal that
// analyses only its select group sees, in its own sport, the group's members (when the group
// still exists); the user's selection is given back, failures included. FALSE when the collection
// failed (the collector's error tells why); the entries after the failing one are not collected.
BOOL CollectGoal(CKiroDoc& document, const VGoal& goal, VGoalCollect& collector);
// The same collection for the calendar, which has no run to select entries: every entry counts,
// and a goal that uses its select group in the calendar sees, in its own sport, the group's
// members. The user's selection is given back.
BOOL CollectGoalForCalendar(CKiroDoc& document, const VGoal& goal, VGoalCollect& collector);

// "Error analysing goal ..." for the failed collection, logged as an error.
CString LogFailure(const VGoal& goal, const VGoalCollect& collector);

} // namespace goal_collection
