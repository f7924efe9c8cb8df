// The messages of the user-defined sports and values.
#include "manage/objects/UserDefinedIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// Numbered placeholders may repeat: IDS_USER_SPORT_FIELD_UNUSED and IDS_USER_SPORT_DATA_UNUSED use
// %2 twice, and one argument fills both places. IDS_USER_VALUE_CUTS_RECORDED instead has four
// printf-style %s, and each one consumes its own argument in order.
const AfxStringEntry kUserDefinedStrings[] = {
    {IDS_USER_SPORT_NO_ICON, "Error: Missing icon. You must select one icon from the list of icons."},
    {IDS_USER_SPORT_NO_TYPE, "You must select one user-defined object type to be\nassociated with this sport type."},
    {IDS_USER_SPORT_FIELD_UNUSED,
     "%1 no longer in use for sport %2.\nDo you want to delete all references in all %2 training entries?"},
    {IDS_USER_SPORT_TYPE_FIXED, "Error: You cannot change the user-defined object from\n'%1' to '%2'."},
    {IDS_USER_SPORT_DELETE,
     "Warning: This operation will cause all %1 training entries\nto be deleted from the database.\nDo you want to do this?"},
    {IDS_USER_SPORT_DATA_UNUSED,
     "%1 data is no longer in use by sport %2.\nDo you want to delete the data\nfrom existing %2 training entries?"},
    {IDS_USER_VALUE_CUTS_RECORDED, "Warning: The new %s value is too %s compared to the %s value\nused in the database, "
                                   "which is %s.\nOK to continue?"},
};

// Built from the user-defined table above. It has internal linkage, so only its construction
// matters.
const KiroStringArea g_userDefinedStringArea(kUserDefinedStrings);

} // namespace
