// The texts of the event editor and the event reminder.
#include "manage/diary/EventIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// Ids come from EventIds.h. Only %1 placeholders are used, with one argument per message at most;
// \" puts the field names in quotes.
const AfxStringEntry kEventStrings[] = {
    {IDS_ADD_EVENTS, "Do you want to add %1 event record(s)?"},
    {IDS_TO_DATE_BEFORE, "\"To date\" must be after \"Date\""},
    {IDS_EVENTS_NOT_UPDATED, "Note %1 event(s) has been modified.\nIf you cancel this operation, non of the events "
                             "will be updated.\nDo you want to cancel this operation"},
    {IDS_INTERVAL_BELOW_NOTICE,
     "Note: The number of days between two events is less than the\nnotification time. OK to continue?"},
};

// Registers the event texts through a file-private object built at start-up.
const KiroStringArea g_eventStringArea(kEventStrings);

} // namespace
