// The texts of the template editor's column, field and sub-report dialogs.
#include "report/edit/ReportTemplateIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// Most texts take one numbered %1. IDS_UNKNOWN_OBJECT_TYPE (%d) and IDS_DYNAMIC_CAST_ERROR (%s)
// use printf style and must be formatted that way. In IDS_HTML_WIDTH_NOT_100, %1 fills a
// comparative word: with "less" the line reads "...of the columns are less than 100%.", where the
// 100% is literal. IDS_NO_REPORT_DIRECTORY quotes the menu path 'Options > General options...', so
// that text has to follow the menu's wording.
const AfxStringEntry kReportTemplateStrings[] = {
    {IDS_NOTHING_INCLUDED, "Note: No %1 included in the report.\nDo you want to continue?"},
    {IDS_HTML_WIDTH_NOT_100, "Note: This is a HTML based report template. The total width\nof the columns are %1 than "
                             "100%.\nDo you want Kirovane to adjust the width of each column\nso that the total width "
                             "is 100%?"},
    {IDS_LINE_SHORTER_THAN_COLUMNS, "Warning: The line length for this report template is less than the total column "
                                    "width."},
    {IDS_HEADING_LONGER_THAN_WIDTH, "The header text is longer than the width of the column.\nThe text will be "
                                    "truncated in the report.\nDo you want to continue?"},
    {IDS_REMOVE_SUBREPORT, "Do you want to remove the subreport '%1' from the report?"},
    {IDS_SUBREPORT_UNUSED, "Note: The subreport '%1' is no longer in use in the database.\nDo you want to delete it "
                           "permanently?"},
    {IDS_LEADING_TEXT_LONGER, "The leading text is longer than the width of the field.\nThe text will be truncated in "
                              "the report.\nDo you want to continue?"},
    {IDS_WIDER_THAN_REPORT, "The specified width of the %1 is wider than the total width of the report.\nPlease "
                            "reduce the text field width."},
    {IDS_USER_SPORT_NEEDED, "Error: You must first create a user-defined sport before you can\ncreate a %1 report."},
    {IDS_NO_DATA_FIELDS, "Note: The report template cannot be used to create a report.\nNo data fields are included in "
                         "the report template."},
    {IDS_FOLDER_NOT_EMPTY, "Error: Cannot delete sub-folder %1. The folder is not empty."},
    {IDS_NO_REPORT_DIRECTORY, "Note: No default report directory has been set.\nUse the command 'Options > General "
                              "options...' to set the directory."},
    {IDS_UNKNOWN_OBJECT_TYPE, "Unknown object type (%d)."},
    {IDS_DYNAMIC_CAST_ERROR, "Dynamic cast error (%s)"},
};

// Constructed during static initialization from the template-editor table. Because the object has
// internal linkage, its constructor is the only way the table is used.
const KiroStringArea g_reportTemplateStringArea(kReportTemplateStrings);

} // namespace
