// The texts of the maintenance log and its entry editor.
#include "manage/equipment/MaintEntryIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kMaintEntryStrings[] = {
    {IDS_MAINT_TYPE_REQUIRED, "You must select at least one maintenance type from the list."},
    {IDS_ACCOUNT_RECORD_ADDED, "A new accounting record has been added."},
    {IDS_UPDATE_ACCOUNT_RECORD, "Do you want to update the associated account record?"},
};

const KiroStringArea g_maintEntryStringArea(kMaintEntryStrings);

} // namespace
