// The messages of the view-style manager and its editors.
#include "res/strings/KiroStrings.h"
#include "views/ViewStyleIds.h"

namespace {

const AfxStringEntry kViewStyleStrings[] = {
    {IDS_RANGES_MUST_GO,
     "Warning: The current defined range must be deleted before you can change view.\nDo you want to continue?"},
};

const KiroStringArea g_viewStyleStringArea(kViewStyleStrings);

} // namespace
