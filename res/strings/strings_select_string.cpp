// The texts of the string chooser "Select on".
#include "res/strings/KiroStrings.h"
#include "select/SelectOnStringIds.h"

namespace {

const AfxStringEntry kSelectStringStrings[] = {
    {IDS_SELECT_AT_LEAST_ONE, "You must select at least one item in the list."},
};

const KiroStringArea g_selectOnStringArea(kSelectStringStrings);

} // namespace
