// Heart-rate import through each monitor plug-in: a four-hour ride at 1 s (14,400 samples with
// heart rate, speed, cadence, altitude and power, laps every ten minutes), in the generic form
// and in the Polar S725 form with each Polar model's monitor code, against reading the file's
// bytes, in MB/s. Each file is read twice: as the program reads a recording's monitor files (the
// program's binding, the plug-in's LoadDataFromFile, the joined recording), and through the
// plug-in's exported LoadDataFromFile alone, from the file on disk to the recording in memory,
// by a library loaded afresh for every read, so that no line list of an earlier read serves
// again (as in a process that imports one file).
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <fstream>
#include <string>

#include "bench/BenchSupport.h"
#include "core/VFileDataList.h"
#include "core/KiroServices.h"
#include "log/HrmPluginInterface.h"
#include "log/VHrExtMonitorData.h"
#include "win/win_folders.h"
#include "win/win_library.h"

using namespace kiro_bench;

namespace {

constexpr int kSamples = 4 * 3600;
constexpr int kLapSeconds = 600;

// The ride both forms write: deterministic, smooth enough to look like one.
struct XRide {
    int heartRate[kSamples];
    int speedTenths[kSamples];   // 0.1 km/h
    int cadence[kSamples];
    int altitude[kSamples];
    int power[kSamples];

    XRide()
    {
        unsigned state = 12345;
        auto next = [&state](int range) {
            state = state * 1103515245u + 12345u;
            return (int)((state >> 16) % (unsigned)range);
        };
        int rate = 135, speed = 280, height = 320;
        for (int i = 0; i < kSamples; ++i) {
            rate = std::clamp(rate + next(5) - 2, 95, 185);
            speed = std::clamp(speed + next(21) - 10, 0, 620);
            height = std::clamp(height + next(3) - 1, 0, 2400);
            heartRate[i] = rate;
            speedTenths[i] = speed;
            cadence[i] = 80 + next(20);
            altitude[i] = height;
            power[i] = 150 + next(120);
        }
    }
};

const XRide& Ride()
{
    static const XRide ride;
    return ride;
}

void WriteGenericFile(const std::string& path)
{
    const XRide& ride = Ride();
    std::ofstream out(path, std::ios::binary);
    out << "version=1\r\nmetric=1\r\nsample_fields=111111\r\nstart_date=12.7.2025\r\nstart_time=8:00:00\r\n"
           "sample_interval=1\r\nexercise_time=4:00:00\r\nsample_data_count="
        << kSamples << "\r\ntarget_zone_count=3\r\n";
    for (int zone = 0; zone < 3; ++zone)
        out << "low_limit" << zone << "=" << 120 + 20 * zone << "\r\nhigh_limit" << zone << "=" << 140 + 20 * zone << "\r\n";
    out << "swap_count=0\r\nlap_times=" << kSamples / kLapSeconds << "\r\n";
    char line[128];
    double km = 0;
    for (int lap = 1; lap <= kSamples / kLapSeconds; ++lap) {
        const int i = lap * kLapSeconds - 1;
        std::snprintf(line, sizeof line, "lap%d=%d,%.2f,%d,%d,%d,21.5\r\n", lap, lap * kLapSeconds, lap * 4.6,
                      ride.heartRate[i], ride.cadence[i], ride.altitude[i]);
        out << line;
    }
    for (int i = 0; i < kSamples; ++i) {
        km += ride.speedTenths[i] / 36000.0;
        std::snprintf(line, sizeof line, "sample%d=%d,%.3f,%d,%d,%d,21.5\r\n", i + 1, ride.heartRate[i], km,
                      ride.altitude[i], ride.cadence[i], ride.power[i]);
        out << line;
    }
    out << "bike=1\r\nbike_flags=11111\r\ntrip_dst=110.4\r\nodo_before=12000.0\r\nodo_after=12110.4\r\n"
           "max_speed=58.2\r\navg_cadence=89\r\nmax_cadence=118\r\nrecovery_time=60\r\nrecovery_value=22\r\n";
}

void WritePolarFile(const std::string& path, int monitorCode)
{
    const XRide& ride = Ride();
    std::ofstream out(path, std::ios::binary);
    out << "[Params]\r\nVersion=106\r\nMonitor=" << monitorCode
        << "\r\nSMode=111110100\r\nDate=20250712\r\nStartTime=08:00:00.0\r\nLength=04:00:00.0\r\nInterval=1\r\n"
           "Upper1=140\r\nLower1=120\r\nUpper2=160\r\nLower2=140\r\nUpper3=180\r\nLower3=160\r\n"
           "Timer1=0:00:00.0\r\nTimer2=0:00:00.0\r\nTimer3=0:00:00.0\r\n\r\n[IntTimes]\r\n";
    char line[128];
    for (int lap = 1; lap <= kSamples / kLapSeconds; ++lap) {
        const int i = lap * kLapSeconds - 1;
        std::snprintf(line, sizeof line, "%02d:%02d:00.0\t%d\t%d\t%d\t%d\r\n", lap / 6, lap % 6 * 10, ride.heartRate[i],
                      ride.heartRate[i] - 20, ride.heartRate[i] - 3, ride.heartRate[i] + 12);
        out << line << "0\t0\t0\t0\t" << ride.cadence[i] << "\t" << ride.altitude[i] << "\r\n0\t0\t0\t0\t0\r\n"
            << "0\t" << lap * 4600 << "\t250\t215\t0\t0\r\n0\t0\t0\t0\t0\t0\r\n";
    }
    out << "\r\n[SwapTimes]\r\n\r\n[HRData]\r\n";
    for (int i = 0; i < kSamples; ++i) {
        std::snprintf(line, sizeof line, "%d\t%d\t%d\t%d\t%d\r\n", ride.heartRate[i], ride.speedTenths[i], ride.cadence[i],
                      ride.altitude[i], ride.power[i]);
        out << line;
    }
}

struct XImportCase {
    const char* figure;
    int model;
    const char* library;
    int monitorCode;   // Polar files only
};

const XImportCase kCases[] = {
    {"Import a generic file", 999, "hrxgeneric.dll", 0},
    {"Import a Polar S725 file", 2, "hrxs725.dll", 23},
    {"Import a Polar S710 file", 1, "hrxs710.dll", 12},
    {"Import a Polar S810 file", 3, "hrxs810.dll", 13},
    {"Import a Polar XTrainer Plus file", 10, "hrxsXtrPlus.dll", 4},
};

// The monitor model list of the program's data folder, and the files of the cases.
struct XImportFiles {
    explicit XImportFiles(XBench& bench) : bench(bench) {}

    const std::string& PathOf(const XImportCase& c)
    {
        if (!modelsLoaded) {
            models.Load(AfxPathJoin(AfxGetDataFolder(), "hrms.dat"));
            KiroSetMonitorModelList(&models);
            modelsLoaded = true;
        }
        std::string& path = paths[c.model];
        if (path.empty()) {
            path = bench.GetWorkFolder() + "/ride-" + std::to_string(c.model) + ".hrm";
            if (c.monitorCode)
                WritePolarFile(path, c.monitorCode);
            else
                WriteGenericFile(path);
        }
        return path;
    }
    ~XImportFiles() { KiroSetMonitorModelList(nullptr); }

    XBench& bench;
    VFileDataList models;
    bool modelsLoaded = false;
    std::map<int, std::string> paths;
};

// The flags a recording of the program asks the plug-in for: every channel, metric units, laps.
void AskForEverything(VHrMonitorData& recording)
{
    for (int bit : {VHrMonitorData::flagDistance, VHrMonitorData::flagCadence, VHrMonitorData::flagAltitude,
                    VHrMonitorData::flagPower, VHrMonitorData::flagTemperature, VHrMonitorData::flagZones,
                    VHrMonitorData::flagDistanceMetric, VHrMonitorData::flagAltitudeMetric,
                    VHrMonitorData::flagTemperatureMetric, VHrMonitorData::flagSamplesInFilesOnly,
                    VHrMonitorData::flagLaps})
        recording.SetFlag(bit, TRUE);
}

void MeasureImport(benchmark::State& state, XImportFiles& files, const XImportCase& c)
{
    const std::string& path = files.PathOf(c);
    // Held for the whole benchmark, so that each read does not load the library again.
    HMODULE library = LoadLibraryA(c.library);
    if (!Check(state, library != nullptr, std::string("the plug-in does not load: ") + c.library))
        return;
    for (auto _ : state) {
        auto recording = std::make_unique<VHrExtMonitorData>();
        recording->SetModelID(c.model);
        AskForEverything(*recording);
        recording->AddFileName(path.c_str());
        int dontTell = 0;   // a failure is told, and fails the run
        const int result = recording->ReloadFromFiles(&dontTell);
        state.PauseTiming();
        const int samples = recording->GetSampleCount();
        const int laps = recording->GetLapCount();
        recording.reset();
        state.ResumeTiming();
        if (!Check(state, result == 1 && samples >= kSamples && laps == kSamples / kLapSeconds,
                   std::string(c.library) + " read " + std::to_string(samples) + " samples and " +
                       std::to_string(laps) + " laps (result " + std::to_string(result) + ")"))
            break;
    }
    FreeLibrary(library);
    state.SetBytesProcessed(state.iterations() * FileSize(path));
}

void MeasureExportedCall(benchmark::State& state, XImportFiles& files, const XImportCase& c)
{
    const std::string& path = files.PathOf(c);
    for (auto _ : state) {
        // Loading the library is no part of the import; its state of an earlier read goes with it.
        state.PauseTiming();
        HMODULE library = LoadLibraryA(c.library);
        auto initDll = library ? reinterpret_cast<hrm_plugin::InitDllFn>(GetProcAddress(library, "InitDll")) : nullptr;
        auto loadFile = library ? reinterpret_cast<hrm_plugin::LoadDataFromFileFn>(
                                      GetProcAddress(library, "LoadDataFromFile"))
                                : nullptr;
        if (!Check(state, initDll && loadFile, std::string("the plug-in does not load: ") + c.library))
            break;
        auto recording = std::make_unique<VHrExtMonitorData>();
        recording->SetModelID(c.model);
        AskForEverything(*recording);
        CString file(path.c_str());
        state.ResumeTiming();
        const int result = initDll(c.model) == 1 ? loadFile(&file, recording.get()) : -1;
        state.PauseTiming();
        const int samples = recording->GetSampleCount();
        const int laps = recording->GetLapCount();
        recording.reset();
        FreeLibrary(library);
        state.ResumeTiming();
        if (!Check(state, result == hrm_plugin::kSuccess && samples >= kSamples && laps == kSamples / kLapSeconds,
                   std::string(c.library) + " read " + std::to_string(samples) + " samples and " +
                       std::to_string(laps) + " laps through its export (result " + std::to_string(result) + ")"))
            break;
    }
    state.SetBytesProcessed(state.iterations() * FileSize(path));
}

void ReadFloor(benchmark::State& state, XImportFiles& files, const XImportCase& c)
{
    const std::string& path = files.PathOf(c);
    std::vector<char> buffer((size_t)FileSize(path));
    for (auto _ : state)
        Check(state, ReadWholeFile(path, buffer) == buffer.size(), "the file could not be read");
    state.SetBytesProcessed(state.iterations() * FileSize(path));
}

void RegisterImportBenchmarks(XBench& bench)
{
    auto files = std::make_shared<XImportFiles>(bench);
    for (const XImportCase& c : kCases)
        bench.Register({c.figure, "read its bytes", [files, &c](benchmark::State& s) { MeasureImport(s, *files, c); },
                        [files, &c](benchmark::State& s) { ReadFloor(s, *files, c); }, {XGoal::throughput, 0, 0, 200}});
    for (const XImportCase& c : kCases)
        bench.Register({std::string(c.figure) + " through the exported call", "read its bytes",
                        [files, &c](benchmark::State& s) { MeasureExportedCall(s, *files, c); },
                        [files, &c](benchmark::State& s) { ReadFloor(s, *files, c); }, {XGoal::throughput, 0, 0, 250}});
}

} // namespace

KIRO_BENCH_MAIN(RegisterImportBenchmarks)
