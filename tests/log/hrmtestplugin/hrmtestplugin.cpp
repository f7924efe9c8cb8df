// A monitor plug-in for the binding tests. It reads a small text file: one "hr distance" pair
// per sample (5 s apart) and "lap <seconds> <distance>" lines; a line "bad" fails the reader.
// Like the real plug-ins it keeps one recording of its own, whose file list grows with every
// file read until the next InitDll. HRM_TEST_EXPORTS says which exports it has: 0 only
// GetDllVersion, 1 also InitDll, 2 all nine; HRM_TEST_MODEL is the model it serves.
#include <fstream>
#include <sstream>
#include <string>

#include "hrm_test_control.h"
#include "log/HrmPluginInterface.h"
#include "log/VHrMonitorData.h"

namespace {

constexpr int kModelPolarFlags[] = {32, 33, 34, 36, 38, 39};
constexpr int kInterval = 5;
constexpr int kZones = 2;
constexpr int kErrorNoSuchFile = 1001;

struct PluginState {
    HrmTestControl control;
    VHrMonitorData data;
    bool initialised = false;
    int lastError = 0;
    CString lastPath;
};

PluginState& State()
{
    static PluginState state = [] {
        PluginState fresh;
        fresh.control.modelId = HRM_TEST_MODEL;
        return fresh;
    }();
    return state;
}

#if HRM_TEST_EXPORTS >= 2
enum class ReadResult { ok, missing, bad };

// Fills the plug-in's recording from the file.
ReadResult ReadRecording(const CString& path)
{
    std::ifstream in(path.GetString());
    if (!in)
        return ReadResult::missing;
    // Samples and laps are the file's own; the file list carries over, as in the real plug-ins.
    VHrMonitorData& data = State().data;
    CStringArray names;
    for (int i = 0; i < data.GetFileCount(); ++i)
        names.Add(data.GetFileName(i));
    data.ClearData();
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        data.AddFileName(names[i]);
    data.SetListSize(VHrMonitorData::listZoneLimits, kZones);
    int samples = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "bad")
            return ReadResult::bad;
        if (first == "lap") {
            VHrmLapData lap;
            float time = 0, distance = 0;
            fields >> time >> distance;
            lap.SetTime(time);
            lap.SetDistance(distance);
            data.AddLap(lap);
        } else if (!first.empty()) {
            float distance = 0;
            fields >> distance;
            data.SetHeartRate(samples, (WORD)std::stoi(first));
            data.SetDistance(samples, distance);
            ++samples;
        }
    }
    data.SetStart(VDateTime(1, 6, 2018, 36000));
    data.SetSampleInterval(kInterval);
    data.SetDuration((float)(samples * kInterval));
    data.SetSamplesPresent(TRUE);
    return ReadResult::ok;
}
#endif

} // namespace

extern "C" KIRO_PLUGIN_EXPORT HrmTestControl* HrmTestControlBlock()
{
    return &State().control;
}

extern "C" int GetDllVersion()
{
    return State().control.version;
}

#if HRM_TEST_EXPORTS >= 1
extern "C" int InitDll(int modelId)
{
    PluginState& state = State();
    if (modelId != state.control.modelId)
        return 0;
    state.data.ClearData();
    state.data.SetModelID(modelId);
    for (int bit : kModelPolarFlags)
        state.data.SetFlag(bit, TRUE);
    state.data.SetListSize(VHrMonitorData::listZoneLimits, kZones);
    state.initialised = true;
    ++state.control.initCalls;
    return 1;
}
#endif

#if HRM_TEST_EXPORTS >= 2
extern "C" int GetRevision(CString* text)
{
    *text = "Test file interface, rev 1.0.0";
    return 1;
}

extern "C" int SetFlags(int which, int value)
{
    if (which == 0)
        State().control.saveInDatabase = value;
    return 1;
}

extern "C" int SetDefaultPath(CString* folder)
{
    State().control.defaultPath = *folder;
    return 1;
}

extern "C" int GetMonitorData(VHrMonitorData* out)
{
    PluginState& state = State();
    if (!state.initialised)
        return -10;
    const int result = state.control.interactiveResult;
    if (result == 0)
        return 0;
    if (result < 0) {
        state.lastError = state.control.errorNumber;
        return result;
    }
    // The options dialog: distance in km, zones, and the database box as the caller set it.
    state.data.SetFlag(VHrMonitorData::flagDistance, TRUE);
    state.data.SetFlag(VHrMonitorData::flagDistanceMetric, TRUE);
    state.data.SetFlag(VHrMonitorData::flagZones, TRUE);
    state.data.SetFlag(VHrMonitorData::flagSamplesInFilesOnly, state.control.saveInDatabase == 0);
    state.lastPath = state.control.chosenFile;
    state.data.AddFileName(state.lastPath);
    if (ReadRecording(state.lastPath) != ReadResult::ok) {
        state.lastError = kErrorNoSuchFile;
        return -1;
    }
    state.data.SetCorrectionFactor(out->GetCorrectionFactor());
    *out = state.data;
    return 1;
}

extern "C" int GetDatapathName(CString* path)
{
    *path = State().lastPath;
    return 1;
}

extern "C" int LoadDataFromFile(CString* path, VHrMonitorData* io)
{
    PluginState& state = State();
    if (!state.initialised)
        return -10;
    state.lastPath = *path;
    state.data.AddFileName(*path);
    state.data.CopyFlags(*io);
    switch (ReadRecording(*path)) {
    case ReadResult::missing:
        state.lastError = kErrorNoSuchFile;
        return -1;
    case ReadResult::bad:
        return -4;
    case ReadResult::ok:
        break;
    }
    *io = state.data;
    return 1;
}

extern "C" int GetDllError()
{
    return State().lastError;
}
#endif
