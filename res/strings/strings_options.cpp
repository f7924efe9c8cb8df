// The texts of the option sheets, the measuring units and the information dialogs, and the log
// line of a menu command.
#include "app/OptionsIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kOptionStrings[] = {
    {IDS_PATH_MISSING, "Path does not exist.\n(%1)"},
    {IDS_UPDATE_REPORT_TEMPLATES, "The default report directory has changed.\nDo you want to update the report templates?"},
    {IDS_COMMAND_USED, "Command: \"%s\""},
};

const KiroStringArea g_optionStringArea(kOptionStrings);

} // namespace
