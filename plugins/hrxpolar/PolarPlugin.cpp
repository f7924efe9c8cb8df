// The plug-ins for the Polar HRM file, one per monitor model: KIRO_POLAR_MODEL_ID chooses the
// model (10 XTrainer Plus, 1 S710, 3 S810, 2 S725) with its reader differences, texts and
// data-options dialog.
#include "afx/afx_resource.h"
#include "plugins/frame/CMonitorPluginApp.h"
#include "plugins/frame/DataOptionsResource.h"
#include "plugins/frame/MonitorFileLines.h"
#include "plugins/hrxpolar/VPolarReader.h"

#ifndef KIRO_POLAR_MODEL_ID
#error "KIRO_POLAR_MODEL_ID names the Polar model this library is built for"
#endif

namespace {

// Where the monitor maker's own software keeps its files; on this system the home folder.
constexpr const char* kPolarSoftwareFolder = "C:\\Program files\\Polar\\Polar Precision Performance\\";

// The per-build choices: the reader's file differences, the model record handed to the plug-in
// frame, and the texts and the dialog height that this library's resources are made from.
struct PolarVariant {
    VPolarModel reader;
    VMonitorPluginModel plugin;
    const char* revision;
    const char* fileFilter;
    const char* fileTitle;
    const char* dialogCaption;
    int dialogHeight;   // dialog units
};

constexpr int kLines = monitor_lines::kPolarLineLength;
constexpr int kZones = 3;
constexpr int kTimers = 3;
constexpr int kDialogWidth = 185;

// There is one entry per model; VariantOf takes the first entry whose plugin.modelId equals the
// requested id, so a repeated id would leave the later entry unreachable.
constexpr PolarVariant kVariants[] = {
    {kPolarXTrainerPlus, {10, 100, kLines, kZones, kTimers, 6000, 3, kPolarSoftwareFolder},
     "Polar Xtrainer+ file interface, rev 1.0.0", "Polar XTrainer+ HRM file (*.hrm)|*.hrm||",
     "Import Polar Xtrainer+ HRM file", "Polar Xtrainer Plus HRM file interface", 154},
    {kPolarS710, {1, 200, kLines, kZones, kTimers, 2000, 4, kPolarSoftwareFolder},
     "Polar S-710 file interface, rev 2.0.0", "Polar S-710 HRM file (*.hrm)|*.hrm||", "Import Polar S-710 HRM file",
     "Polar S 710 HRM file interface", 167},
    {kPolarS810, {3, 100, kLines, kZones, kTimers, 7000, 4, kPolarSoftwareFolder},
     "Polar S-810 file interface, rev 1.0.0", "Polar S-810 HRM file (*.hrm)|*.hrm||", "Import Polar S-810 HRM file",
     "Polar S 810 HRM file interface", 167},
    {kPolarS725, {2, 100, kLines, kZones, kTimers, 5000, 4, kPolarSoftwareFolder},
     "Polar S-725 file interface, rev 1.0.0", "Polar S-725 HRM file (*.hrm)|*.hrm||", "Import Polar S-725 HRM file",
     "Polar S 725 HRM file interface", 167},
};

// This runs at compile time for kVariant: an id without an entry reaches the throw, which cannot
// be part of a constant expression, so a wrong KIRO_POLAR_MODEL_ID fails the build instead of
// failing at load time.
constexpr const PolarVariant& VariantOf(int modelId)
{
    for (const PolarVariant& variant : kVariants)
        if (variant.plugin.modelId == modelId)
            return variant;
    throw "no Polar model with this id";
}

// Everything below reads this one variant, so a library holds the texts, dialog and reader
// settings of exactly one model.
constexpr const PolarVariant& kVariant = VariantOf(KIRO_POLAR_MODEL_ID);

const AfxStringEntry kPolarStrings[] = {
    {IDS_PLUGIN_REVISION, kVariant.revision},
    {IDS_PLUGIN_FILE_FILTER, kVariant.fileFilter},
    {IDS_PLUGIN_FILE_TITLE, kVariant.fileTitle},
};
// As a global, the registrar is constructed during this module's static initialization, which adds
// the revision, filter and title texts under the frame's string ids.
const AfxStringTableRegistrar g_polarStrings(AfxThisModule(), kPolarStrings);

// The dialog items are built at compile time from the model's channel boxes; kPolarDialogs keeps a
// pointer into this array, so the array must live as long as the table.
constexpr auto kOptionsItems = data_options_resource::MakeItems<kVariant.plugin.channelBoxes>();
const AfxDlgResource kPolarDialogs[] = {
    {kVariant.plugin.optionsDialogId, AfxDlgKind::Modal, kVariant.dialogCaption, kOptionsItems.data(),
     (int)kOptionsItems.size(), kDialogWidth, kVariant.dialogHeight},
};
const AfxDialogTable g_polarDialogs(kPolarDialogs, 1);

class CPolarPluginApp : public CMonitorPluginApp {
public:
    CPolarPluginApp() : CMonitorPluginApp(kVariant.plugin) {}

protected:
    // A new reader is made for each parse over the frame's lines and data set; the stored error is
    // copied out before the reader goes out of scope, and a number the reader throws passes on to
    // the caller unchanged.
    int ParseFile(VDataOptionsPrompt* prompt, int& storedError) override
    {
        VPolarReader reader(GetLines(), GetDataSet(), kVariant.reader);
        const int result = reader.ParseFile(prompt);
        storedError = reader.GetStoredError();
        return result;
    }
};

// The single app object; PluginApp hands the frame a reference to it.
CPolarPluginApp theApp;

} // namespace

CMonitorPluginApp& PluginApp()
{
    return theApp;
}
