// The messages of the criterion dialogs of the entry selection.
#include "res/strings/KiroStrings.h"
#include "select/SelectCriteriaIds.h"

namespace {

const AfxStringEntry kSelectCriteriaStrings[] = {
    {IDS_TIME_UNREADABLE, "Error reading %1 time."},
};

const KiroStringArea g_selectCriteriaStringArea(kSelectCriteriaStrings);

} // namespace
