// The texts of the template editor's shared pages and their dialogs.
#include "report/edit/ReportChoicePageIds.h"
#include "report/edit/ReportPageIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// Ids come from ReportChoicePageIds.h and ReportPageIds.h. Only numbered placeholders are used.
// IDS_FILE_NOT_FOUND, IDS_FONT_PRESENT, IDS_NO_PITCH_FONT and IDS_TEMPLATES_UPDATED take one
// argument each, and the remaining six texts take none, so they are shown exactly as written.
const AfxStringEntry kReportPageStrings[] = {
    {IDS_FILE_NOT_FOUND, "File not found\n(%1)"},
    {IDS_FONT_PRESENT, "Font %1 is already present in the font list."},
    {IDS_TEMPLATE_NAME_TAKEN,
     "Error: A report template of the same type with the same name already exist.\nPlease specify an unique name "
     "for this report template."},
    {IDS_FONT_LIST_EMPTY,
     "Warning: The font list is empty.\nIt is recommended that you specify one or more fonts to be used in the HTML "
     "report.\nDo you want to exit this dialog box?"},
    {IDS_NO_PITCH_FONT, "Warning: No %1 pitched font is present in the font list.\nDo you want to continue?"},
    {IDS_TEMPLATES_UPDATED, "%1 report templates has been updated."},
    {IDS_NO_CUSTOM_SORT, "Error: No custom sort data defined.\nPlease defined custom sort data."},
    {IDS_DUPLICATE_SORT, "Duplicate sorting defined."},
    {IDS_MAXIMUM_BELOW_MINIMUM, "\"Maximum\" is lower than \"Minimum\".\nPlease correct."},
    {IDS_OVERLAPPING_RANGE,
     "Overlapping date range. Please check the specified dates with\nthe dates already present in the list."},
};

// Private to this file. The page texts reach the program only through the construction of this
// object at start-up.
const KiroStringArea g_reportPageStringArea(kReportPageStrings);

} // namespace
