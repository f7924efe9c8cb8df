// The plug-in for the generic monitor file (model 999): its application object, string table and
// data-options dialog with all five channels.
#include "afx/afx_resource.h"
#include "plugins/frame/CMonitorPluginApp.h"
#include "plugins/frame/DataOptionsResource.h"
#include "plugins/frame/MonitorFileLines.h"
#include "plugins/hrxgeneric/VGenericReader.h"

namespace {

constexpr UINT IDD_GENERIC_DATA_OPTIONS = 8000;

constexpr VMonitorPluginModel kGenericModel{
    999, 100, monitor_lines::kGenericLineLength, 10, 0, IDD_GENERIC_DATA_OPTIONS, 5, "",
};

const AfxStringEntry kGenericStrings[] = {
    {IDS_PLUGIN_REVISION, "Generic file interface, rev 1.0.0"},
    {IDS_PLUGIN_FILE_FILTER, "Generic HRM file (*.hrm)|*.hrm||"},
    {IDS_PLUGIN_FILE_TITLE, "Import generic HRM file"},
};
const AfxStringTableRegistrar g_genericStrings(AfxThisModule(), kGenericStrings);

constexpr auto kOptionsItems = data_options_resource::MakeItems<kGenericModel.channelBoxes>();
const AfxDlgResource kGenericDialogs[] = {
    {IDD_GENERIC_DATA_OPTIONS, AfxDlgKind::Modal, "Generic HRM file interface", kOptionsItems.data(),
     (int)kOptionsItems.size(), 185, 188},
};
const AfxDialogTable g_genericDialogs(kGenericDialogs, 1);

class CGenericPluginApp : public CMonitorPluginApp {
public:
    CGenericPluginApp() : CMonitorPluginApp(kGenericModel) {}

protected:
    // The reader gathers its keys from the text in one pass; a line list would be made for nothing.
    bool ReadsText() const override { return true; }

    int ParseFile(VDataOptionsPrompt* prompt, int&) override
    {
        VGenericReader reader(GetText(), GetDataSet());
        return reader.ParseFile(prompt);
    }
};

CGenericPluginApp theApp;

} // namespace

CMonitorPluginApp& PluginApp()
{
    return theApp;
}
