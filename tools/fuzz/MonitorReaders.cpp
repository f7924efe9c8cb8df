// The monitor file readers of the plug-ins as the fuzz target and the regression test feed them:
// any bytes read by the generic reader or one of the Polar models, with and without the
// data-options answer, end in a recording or an error number, never in a crash, a hang or an
// allocation sized from a damaged count. The first byte picks the reader.
#include "tools/fuzz/FileReaders.h"

#include <cstdlib>

#include "log/VHrMonitorData.h"
#include "plugins/frame/MonitorFileLines.h"
#include "plugins/frame/PluginErrors.h"
#include "plugins/hrxgeneric/VGenericReader.h"
#include "plugins/hrxpolar/VPolarReader.h"

namespace kiro_fuzz {

namespace {

// Keeps whatever the file holds, as OK in the dialog would.
class AcceptingPrompt : public VDataOptionsPrompt {
public:
    BOOL AskDataOptions(VDataOptions& options) override
    {
        options.saveInDatabase = 1;
        return TRUE;
    }
};

const VPolarModel* const kFuzzPolarModels[] = {&kPolarXTrainerPlus, &kPolarS710, &kPolarS810, &kPolarS725};

// The recording as the library's InitDll and a stored recording with every channel leave it.
void PrepareFuzzRecording(VHrMonitorData& data, int zones, int timers)
{
    for (int bit : {0, 1, 2, 3, 4, 32, 33, 34, 36, 38, 39})
        data.SetFlag(bit, TRUE);
    data.SetListSize(VHrMonitorData::listZoneLimits, zones);
    if (timers > 0)
        data.SetListSize(VHrMonitorData::listTimers, timers);
}

// The generic reader works on the text, the Polar readers on its lines.
bool ReadOnce(int reader, std::string_view text, const std::vector<std::string_view>& lines, VDataOptionsPrompt* prompt)
{
    VHrMonitorData data;
    int read = 0;
    try {
        if (reader == 0) {
            PrepareFuzzRecording(data, 10, 0);
            read = VGenericReader(text, data).ParseFile(prompt);
        } else {
            PrepareFuzzRecording(data, 3, 3);
            read = VPolarReader(lines, data, *kFuzzPolarModels[reader - 1]).ParseFile(prompt);
        }
    } catch (int) {
        // An error number: the file was refused.
    }
    if (data.GetSampleCount() > plugin_errors::kMaxSampleCount)
        std::abort();
    return read != 0;
}

} // namespace

bool ReadMonitorFile(const uint8_t* bytes, size_t size)
{
    if (size == 0)
        return false;
    const int reader = bytes[0] % 5;
    const monitor_lines::VMonitorText text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    std::vector<std::string_view> lines;
    if (reader != 0)
        monitor_lines::SplitMonitorLines(text.View(), monitor_lines::kPolarLineLength, lines);
    AcceptingPrompt prompt;
    bool read = ReadOnce(reader, text.View(), lines, nullptr);
    return ReadOnce(reader, text.View(), lines, &prompt) && read;
}

} // namespace kiro_fuzz
