// The messages of the application options and the view options.
#include "res/strings/KiroStrings.h"
#include "views/AppOptionsIds.h"
#include "views/ViewOptionIds.h"

namespace {

const AfxStringEntry kCalendarToolStrings[] = {
    {IDS_FIELD_EMPTY_CONTINUE, "Warning: Field '%1' is empty.\nDo you want to continue?"},
    {IDS_VIEWOPT_IN_USE, "The selected view option cannot be deleted since it is in use as\nthe default option or the "
                         "printer option. You must change this\\before you can delete it."},
};

const KiroStringArea g_calendarToolStringArea(kCalendarToolStrings);

} // namespace
