// The sports a view offers and their names: the built-in sports whose entry options do not hide
// them, then the user sports in use (options there and not hidden, an icon of 0 or more), in
// sport order. The entry views' tabs, the training time view's include list and the checkpoint
// view's tabs show them. And the span of years the entries of all sports cover.
#pragma once

#include <vector>

#include "afx/CString.h"

class VEntryList;
class VEntryOptionList;

struct XViewSport {
    int sport;
    CString name;   // at most 31 characters
};

// The name of a sport number: the string table's for 1 to 5, the user sport's own for 6 to 14.
CString ViewSportName(VEntryList* const* entryLists, int sport);
// The sports shown, of the lists indexed by sport number 1 to 14; without userOptions a user
// sport's tab asks only for its icon.
std::vector<XViewSport> ViewSportsShown(VEntryList* const* entryLists, const VEntryOptionList* options,
                                        BOOL userOptions = TRUE);
// The years of the earliest and the latest entry of the fourteen lists (but the one of
// skipSport); 9999 and 0 without any.
void ViewYearBounds(VEntryList* const* entryLists, int& first, int& last, int skipSport = 0);
