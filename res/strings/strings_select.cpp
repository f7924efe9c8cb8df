// The texts of the training entry selection, "Goto year" and the update of changed entries.
#include "res/strings/KiroStrings.h"
#include "select/SelectEntriesIds.h"
#include "ui/GotoYearIds.h"

namespace {

const AfxStringEntry kSelectStrings[] = {
    {IDS_GROUP_CHANGED, "Current select group has been changed.\nDo you want to update the current group first?"},
    {IDS_MUST_SELECT_YEAR, "You must select a year."},
    {IDS_CANCEL_ENTRY_UPDATE, "Note: If you cancel this operation, the trail will be updated,\nbut no training entries "
                              "will be updated.\nDo you really want to cancel this operation?"},
};

const KiroStringArea g_selectStringArea(kSelectStrings);

} // namespace
