// The texts of the training entries and their lists.
#include "log/EntryStringIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kEntryStrings[] = {
    {IDS_COULD_NOT_LOAD_HRM_FILE, "Error: Could not load %s"},
};

const KiroStringArea g_entryStringArea(kEntryStrings);

} // namespace
