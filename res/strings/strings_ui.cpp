// The texts of the program's own controls and dialog bases.
#include "res/strings/KiroStrings.h"
#include "ui/UiResourceIds.h"

namespace {

const AfxStringEntry kUiStrings[] = {
    {IDS_PROGRAM_VERSION, "Kirovane 4.10.5"},
};

const KiroStringArea g_uiStringArea(kUiStrings);

} // namespace
