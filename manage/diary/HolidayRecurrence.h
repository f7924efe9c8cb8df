// The holiday editor's and manager's words for a holiday's recurrence, and the value a kind
// keeps. Window-free: the manager's list and the editor's choices share them.
#pragma once

#include "afx/CString.h"

class VDate;
class VHoliday;

// The text of a recurrence kind for a holiday on the date: "No", "Every year at 17. May" (the
// month first unless the date order puts the day before the month), "Every 2 Monday in May",
// "2 days before Easter".
CString HolidayRecurrenceText(const VDate& date, int kind, int dateOrder);

// The value the holiday's kind takes from its date: the occurrence of the weekday in the month,
// or the days from Easter Sunday (negative before it). Other kinds, and a year without an Easter
// date, keep the value they have.
void ComputeHolidayValue(VHoliday& holiday);

// Where a kind sorts in the manager's "Type" column: single dates, then days from Easter, then
// weekdays of a month, then yearly dates.
int HolidayKindRank(int kind);
