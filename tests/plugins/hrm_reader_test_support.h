// Helpers of the monitor reader tests: fixture files in LF and CR LF, a recording prepared as a
// plug-in prepares its own, a data-options prompt that answers as scripted, the readers run on a
// text, and a recording written out as text so that a table of cases can say what it must hold.
#pragma once

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "log/VHrMonitorData.h"
#include "plugins/frame/MonitorDataOptions.h"
#include "plugins/frame/MonitorFileLines.h"
#include "plugins/hrxgeneric/VGenericReader.h"
#include "plugins/hrxpolar/VPolarReader.h"

namespace hrm_reader_test {

inline std::string FixturePath(const std::string& name)
{
    return std::string(KIRO_FIXTURES) + "/hrm/" + name;
}

inline std::string ReadFixture(const std::string& name)
{
    std::ifstream in(FixturePath(name), std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// The line ends a fixture is tried with.
enum class LineEnds { lf, crlf };
inline std::string WithLineEnds(const std::string& text, LineEnds ends)
{
    return ends == LineEnds::crlf ? WithCrLf(text) : text;
}
inline const char* NameOf(LineEnds ends)
{
    return ends == LineEnds::crlf ? "CR LF" : "LF";
}

// A file's text and its lines, as a plug-in reads them.
struct XFileLines {
    XFileLines(const std::string& bytes, int maxChars) : text(bytes.data(), bytes.size())
    {
        monitor_lines::SplitMonitorLines(text.View(), maxChars, lines);
    }
    const monitor_lines::VMonitorText text;
    std::vector<std::string_view> lines;
};

// The recording as a plug-in's InitDll leaves it: laps and the other initial bits, zone limits
// and timers sized; the channel bits given stand for those stored with the caller's recording.
inline void PrepareRecording(VHrMonitorData& data, int zones, int timers, std::initializer_list<int> flags = {})
{
    for (int bit : {32, 33, 34, 36, 38, 39})
        data.SetFlag(bit, TRUE);
    for (int bit : flags)
        data.SetFlag(bit, TRUE);
    data.SetListSize(VHrMonitorData::listZoneLimits, zones);
    if (timers > 0)
        data.SetListSize(VHrMonitorData::listTimers, timers);
}

// Answers the data-options dialog: keeps what the file holds and the samples in the database,
// unless told otherwise; records what it was asked.
class ScriptedPrompt : public VDataOptionsPrompt {
public:
    explicit ScriptedPrompt(bool accept = true, std::function<void(VDataOptions&)> change = nullptr)
        : m_accept(accept), m_change(std::move(change))
    {
    }
    BOOL AskDataOptions(VDataOptions& options) override
    {
        asked.push_back(options);
        if (!m_accept)
            return FALSE;
        options.saveInDatabase = 1;
        if (m_change)
            m_change(options);
        return TRUE;
    }
    std::vector<VDataOptions> asked;

private:
    bool m_accept;
    std::function<void(VDataOptions&)> m_change;
};

// How a read ended: the reader's result, the number it threw (-1 none) and the one it kept.
struct ReadOutcome {
    int result = 0;
    int thrown = -1;
    int stored = 0;
};

inline ReadOutcome ReadGeneric(const std::string& text, VHrMonitorData& data, VDataOptionsPrompt* prompt = nullptr)
{
    const monitor_lines::VMonitorText file(text.data(), text.size());
    ReadOutcome outcome;
    try {
        VGenericReader reader(file.View(), data);
        outcome.result = reader.ParseFile(prompt);
    } catch (int code) {
        outcome.thrown = code;
    }
    return outcome;
}

inline ReadOutcome ReadPolar(const std::string& text, const VPolarModel& model, VHrMonitorData& data,
                             VDataOptionsPrompt* prompt = nullptr)
{
    const XFileLines file(text, monitor_lines::kPolarLineLength);
    ReadOutcome outcome;
    try {
        VPolarReader reader(file.lines, data, model);
        outcome.result = reader.ParseFile(prompt);
        outcome.stored = reader.GetStoredError();
    } catch (int code) {
        outcome.thrown = code;
    }
    return outcome;
}

// ---- the recording as text

inline std::string Number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

template <class Get>
std::string SampleLine(const char* name, int count, Get get)
{
    std::string line = name;
    for (int i = 0; i < count; ++i)
        line += " " + Number(get(i));
    return line + "\n";
}

// Start, timing, zones, timers, swaps, laps, every kept channel, the cyclo summary and the flags.
inline std::string RecordingText(const VHrMonitorData& data)
{
    std::string text;
    int day = 0, month = 0, year = 0;
    data.GetStart().GetDMY(day, month, year);
    text += "start " + std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year) + " " +
            Number(data.GetStart().GetTime()) + "\n";
    text += "interval " + Number(data.GetSampleInterval()) + " duration " + Number(data.GetDuration()) + " samples " +
            std::to_string(data.GetSampleCount()) + "\n";
    text += "zones";
    for (int i = 0; i < data.GetZoneCount(); ++i)
        text += " " + std::to_string(data.GetZoneLimit(i, FALSE)) + "-" + std::to_string(data.GetZoneLimit(i, TRUE));
    text += "\ntimers";
    for (int i = 0; i < data.GetTimerCount(); ++i)
        text += " " + std::to_string(data.GetTimer(i));
    text += "\nswaps";
    for (int i = 0; i < data.GetSwapCount(); ++i)
        text += " " + Number(data.GetSwap(i).GetTime()) + ":" + std::to_string(data.GetSwap(i).GetZone());
    text += "\n";
    for (int i = 0; i < data.GetLapCount(); ++i) {
        const VHrmLapData& lap = data.GetLap(i);
        text += "lap " + Number(lap.GetTime()) + " hr " + std::to_string(lap.GetHeartRate()) + " " +
                std::to_string(lap.GetMinHeartRate()) + "/" + std::to_string(lap.GetAverageHeartRate()) + "/" +
                std::to_string(lap.GetMaxHeartRate()) + " cadence " + std::to_string(lap.GetCadence()) + " distance " +
                Number(lap.GetDistance()) + " altitude " + std::to_string(lap.GetAltitude()) + " temperature " +
                Number(lap.GetTemperature()) + "\n";
    }
    const int count = data.GetSampleCount();
    text += SampleLine("hr", count, [&](int i) { return data.GetHeartRate(i); });
    if (data.TestFlag(VHrMonitorData::flagDistance))
        text += SampleLine("distance", count, [&](int i) { return data.GetDistance(i); });
    if (data.TestFlag(VHrMonitorData::flagCadence))
        text += SampleLine("cadence", count, [&](int i) { return data.GetCadence(i); });
    if (data.TestFlag(VHrMonitorData::flagAltitude))
        text += SampleLine("altitude", count, [&](int i) { return data.GetAltitude(i); });
    if (data.TestFlag(VHrMonitorData::flagPower))
        text += SampleLine("power", count, [&](int i) { return data.GetPower(i); });
    if (data.TestFlag(VHrMonitorData::flagTemperature))
        text += SampleLine("temperature", count, [&](int i) { return data.GetTemperature(i); });
    if (data.TestFlag(VHrMonitorData::flagCycloData)) {
        const VHrmCycloData& cyclo = data.GetCycloData();
        int bits = 0;
        for (int bit = 0; bit < 16; ++bit)
            bits |= cyclo.TestFlag(bit) ? 1 << bit : 0;
        text += "cyclo bike " + std::to_string(cyclo.GetBike()) + " bits " + std::to_string(bits) + " trip " +
                Number(cyclo.GetTripDistance()) + " odometer " + Number(cyclo.GetOdometerStart()) + "-" +
                Number(cyclo.GetOdometerEnd()) + " speed " + Number(cyclo.GetMaxSpeed()) + " cadence " +
                std::to_string(cyclo.GetAverageCadence()) + "/" + std::to_string(cyclo.GetMaxCadence()) + "\n";
    }
    text += "flags";
    for (int bit = 0; bit < 64; ++bit)
        if (data.TestFlag(bit))
            text += " " + std::to_string(bit);
    return text + "\n";
}

} // namespace hrm_reader_test
