// The texts of the entry sheet's "Cyclo-computer" page.
#include "entryedit/ComputerPageIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// IDS_CIRCUMFERENCE_NOT_SET and IDS_CORRECTION_TOO_HIGH each take two positional inserts, %1 and
// %2, in the order their sentences name them.
const AfxStringEntry kComputerPageStrings[] = {
    {IDS_ODO_BEFORE_HIGHER,
     "ODO value before training is higher than the\nODO value after training.\nDo you want to continue?"},
    {IDS_CIRCUMFERENCE_NOT_SET,
     "Note: Circumference for wheel %1 attached to bike %2\nis not set. The correction factor 1.0 is used."},
    {IDS_CORRECTION_TOO_HIGH,
     "Note: The correction value calculated from the circumference of the wheel\nand the setting defined for the "
     "cyclo-computer is very high.\nCheck the circumference of wheel %1 and the settings of cyclo-computer %2."},
    {IDS_ALTITUDE_DIFFERS,
     "Warning: Specified gained altitude is different from calculated\ngained altitude (from trail topographic "
     "data).\nDo you want to continue?"},
};

// The area is added to the shared list at static setup.
const KiroStringArea g_computerPageStringArea(kComputerPageStrings);

} // namespace
