// The nine functions every monitor plug-in exports, and nothing else: each runs with the
// library's own resources first, and no exception leaves it. The readers fail by throwing error
// numbers, which the application object turns into results; anything else (out of memory, a
// class-library exception) ends the call with the frame's own error number.
#include "afx/afx_exceptions.h"
#include "afx/afx_resource.h"
#include "log/HrmPluginInterface.h"
#include "plugins/frame/CMonitorPluginApp.h"

namespace plugin_boundary {

// The result of a call refused for a missing argument.
constexpr int kRefused = 0;

template <class Body>
int Call(int failure, Body body)
{
    AfxResourceScope resources(AfxThisModule());
    try {
        return body(PluginApp());
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    PluginApp().SetUnexpectedFailure();
    return failure;
}

} // namespace plugin_boundary

extern "C" int GetRevision(CString* text)
{
    return plugin_boundary::Call(plugin_boundary::kRefused, [&](CMonitorPluginApp& app) {
        return text ? app.GetRevision(*text) : plugin_boundary::kRefused;
    });
}

extern "C" int GetDllVersion()
{
    return plugin_boundary::Call(plugin_boundary::kRefused, [](CMonitorPluginApp& app) { return app.GetDllVersion(); });
}

extern "C" int SetDefaultPath(CString* folder)
{
    return plugin_boundary::Call(plugin_boundary::kRefused, [&](CMonitorPluginApp& app) {
        return folder ? app.SetDefaultPath(*folder) : plugin_boundary::kRefused;
    });
}

extern "C" int SetFlags(int which, int value)
{
    return plugin_boundary::Call(plugin_boundary::kRefused, [&](CMonitorPluginApp& app) { return app.SetFlags(which, value); });
}

extern "C" int InitDll(int modelId)
{
    return plugin_boundary::Call(plugin_boundary::kRefused, [&](CMonitorPluginApp& app) { return app.InitDll(modelId); });
}

extern "C" int GetMonitorData(VHrMonitorData* out)
{
    return plugin_boundary::Call(hrm_plugin::kFailedWithError, [&](CMonitorPluginApp& app) {
        return out ? app.GetMonitorData(*out) : plugin_boundary::kRefused;
    });
}

extern "C" int GetDatapathName(CString* path)
{
    return plugin_boundary::Call(plugin_boundary::kRefused, [&](CMonitorPluginApp& app) {
        return path ? app.GetDatapathName(*path) : plugin_boundary::kRefused;
    });
}

extern "C" int LoadDataFromFile(CString* path, VHrMonitorData* io)
{
    return plugin_boundary::Call(hrm_plugin::kFailedWithError, [&](CMonitorPluginApp& app) {
        return path && io ? app.LoadDataFromFile(*path, *io) : plugin_boundary::kRefused;
    });
}

extern "C" int GetDllError()
{
    return plugin_boundary::Call(plugin_boundary::kRefused, [](CMonitorPluginApp& app) { return app.GetDllError(); });
}
