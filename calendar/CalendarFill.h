// Filling the calendar's month page from a database: the days and their states, bookmarks, the
// counted training entries, the marks of dated records, goal markers, daily feelings, Easter and
// the owner's birthday, each as the view option asks.
#pragma once

class CCalendarMonth;
class CKiroDoc;
class VDate;
class VViewOption;

// The page shows the month of the date; the option remembers the date as its view date.
void FillCalendarMonth(CCalendarMonth& page, CKiroDoc& doc, VViewOption& option, const VDate& date);
// The markers of the goals shown in the calendar on the day each weekly goal is reached.
void MarkCalendarGoals(CCalendarMonth& page, CKiroDoc& doc);
