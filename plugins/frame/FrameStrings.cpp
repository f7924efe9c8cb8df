// The frame's texts, registered as part of each plug-in's own string table.
#include "afx/afx_resource.h"
#include "plugins/frame/PluginResource.h"

namespace {

const AfxStringEntry kFrameStrings[] = {
    {IDS_CANCEL_QUESTION, "Do you really want to cancel the operation?"},
    {IDS_DATA_INFO, "Samling interval = %d seconds\r\nSample count = %d\r\nStart time = %s %s"},
};

const AfxStringTableRegistrar g_frameStrings(AfxThisModule(), kFrameStrings);

} // namespace
