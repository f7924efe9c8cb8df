// The Polar HRM reader of the four Polar libraries: hand-made files and the recordings they
// give, each error number from a file that provokes it, and the models' differences.
#include <gtest/gtest.h>

#include <string>

#include "hrm_reader_test_support.h"
#include "plugins/frame/PluginErrors.h"

namespace {

using namespace hrm_reader_test;

// Each test passes these to PrepareRecording. Three zones and three timers match the three "zones"
// ranges and three "timers" values in every expected recording below.
constexpr int kPolarZones = 3;
constexpr int kPolarTimers = 3;

// Pairs a printable model name with its model pointer. The names appear in failure messages, and
// the parameter-name generator copies them with spaces turned into underscores.
struct NamedModel {
    const char* name;
    const VPolarModel* model;
};
const NamedModel kModels[] = {
    {"XTrainer Plus", &kPolarXTrainerPlus}, {"S710", &kPolarS710}, {"S810", &kPolarS810}, {"S725", &kPolarS725}};

// Holds the file that ReadFixture loads, the model to read it with, and the text that
// RecordingText must produce from the result.
struct PolarFixture {
    const char* fixture;
    const VPolarModel* model;
    const char* recording;
};

const PolarFixture kPolarFiles[] = {
    // Sections out of order, a Latin-1 note, unknown keys, two laps, blank lines at the end.
    {"polar_s710.hrm", &kPolarS710,
     "start 2.6.2004 36930\n"
     "interval 15 duration 60 samples 5\n"
     "zones 140-160 130-150 0-0\n"
     "timers 600 0 3600\n"
     "swaps 20:1 40:2\n"
     "lap 30 hr 140 120/130/150 cadence 82 distance 0.15 altitude 252 temperature 21.5\n"
     "lap 60 hr 126 118/127/135 cadence 80 distance 0.16 altitude 258 temperature 21\n"
     "hr 120 125 130 128 126\n"
     "distance 0.125 0.254167 0.3875 0.525 0.525\n"
     "cadence 80 82 84 85 0\n"
     "altitude 250 252 255 257 258\n"
     "flags 0 1 2 5 9 10 11 32 33 34 36 38 39\n"},
    // An eight-character SMode whose power character this model does not read, empty [IntTimes]
    // and [SwapTimes], a row without heart rate, and no line end at the end of the file.
    {"polar_xtrainer.hrm", &kPolarXTrainerPlus,
     "start 15.3.2005 64800\n"
     "interval 5 duration 20 samples 5\n"
     "zones 120-150 0-0 0-0\n"
     "timers 0 0 0\n"
     "swaps\n"
     "hr 100 105 0 115 120\n"
     "distance 0.0277778 0.0569444 0.0875 0.119444 0.152778\n"
     "cadence 70 72 74 76 78\n"
     "altitude 50 52 54 56 58\n"
     "flags 0 1 2 5 9 10 11 33 34 36 38 39\n"},
    // Power, imperial units, fewer rows than samples.
    {"polar_s725.hrm", &kPolarS725,
     "start 1.8.2006 27900\n"
     "interval 3 duration 10 samples 4\n"
     "zones 150-170 0-0 0-0\n"
     "timers 0 0 0\n"
     "swaps\n"
     "lap 6 hr 131 129/130/132 cadence 91 distance 0.02 altitude 102 temperature 68\n"
     "hr 128 130 132 0\n"
     "distance 0.0166667 0.0366667 0.0566667 0.0566667\n"
     "cadence 90 91 92 0\n"
     "altitude 100 101 102 0\n"
     "power 250 260 270 0\n"
     "flags 0 1 2 3 5 32 33 34 36 38 39\n"},
    // Heart rate only, [IntTimes] last with a lap at 0 seconds.
    {"polar_s810.hrm", &kPolarS810,
     "start 10.1.2007 43200\n"
     "interval 1 duration 4 samples 5\n"
     "zones 0-0 0-0 0-0\n"
     "timers 0 0 0\n"
     "swaps\n"
     "lap 0 hr 60 60/60/60 cadence 0 distance 0 altitude 0 temperature 0\n"
     "hr 60 61 62 63 64\n"
     "flags 5 9 10 11 32 33 34 36 38 39\n"},
};

// Each fixture is read twice, once with LF and once with CRLF line ends, and both reads must give
// the same recording text. A thrown value of -1 means nothing was thrown, and a result of 1 means
// the read succeeded.
TEST(PolarReader, HandMadeFilesGiveTheirRecordings)
{
    for (const PolarFixture& file : kPolarFiles)
        for (LineEnds ends : {LineEnds::lf, LineEnds::crlf}) {
            VHrMonitorData data;
            PrepareRecording(data, kPolarZones, kPolarTimers);
            ScriptedPrompt prompt;
            const ReadOutcome outcome = ReadPolar(WithLineEnds(ReadFixture(file.fixture), ends), *file.model, data, &prompt);
            EXPECT_EQ(outcome.thrown, -1) << file.fixture;
            EXPECT_EQ(outcome.result, 1) << file.fixture << " " << NameOf(ends);
            EXPECT_EQ(RecordingText(data), file.recording) << file.fixture << " " << NameOf(ends);
        }
}

// ---- error numbers

// A small valid file of a model in its sections; a case changes what it needs.
struct PolarParts {
    // Fills the "Monitor=" placeholder at params[1] with the model's code. Case 102 overwrites
    // that same slot, so the Monitor line must stay second in the defaults.
    explicit PolarParts(const VPolarModel& model)
    {
        params[1] = "Monitor=" + std::to_string(model.monitorCode);
    }
    // The defaults give Length 30 s at Interval 15, so the reader expects 30 / 15 + 1 = 3 samples.
    // That matches the three rows in samples, and the 2001 case adds a fourth row to break it.
    std::vector<std::string> params = {"Version=106", "Monitor=", "SMode=111000100", "Date=20040602",
                                       "StartTime=10:15:30.0", "Length=00:00:30.0", "Interval=15"};
    // These are the five rows of one lap. By the error cases, row 0 needs exactly five fields (six
    // gives 3001, one 3002, two 3003, three 3004, four 3005). Row 1 needs six fields (seven gives
    // 3006, four 3007, five 3008). Row 3 fails on three fields, an empty field, a trailing tab or
    // a negative value (3009 to 3011 and 3101).
    std::vector<std::string> lap = {"00:00:15.0\t140\t120\t135\t150", "0\t0\t0\t0\t80\t250", "0\t0\t0\t0\t0",
                                    "0\t150\t0\t215\t0\t0", "0\t0\t0\t0\t0\t0"};
    // A swap row is a time, a tab and a value. A value of 3 gives 4001, and a space in place of
    // the tab gives 4002.
    std::vector<std::string> swaps = {"0:00:10.0\t1"};
    // With the default SMode each row carries heart rate, speed, cadence and altitude, as the
    // SMode cases below show when they drop channels.
    std::vector<std::string> samples = {"120\t300\t80\t250", "125\t310\t82\t252", "130\t320\t84\t255"};
    // Text leaves out every section whose flag is false, and the 1200, 2000, 3000 and 4000 cases
    // use this to remove a whole section.
    bool withParams = true, withIntTimes = true, withSwapTimes = true, withHrData = true;

    // Removes every params line that begins with key. This is a prefix test, so the "=" is not
    // part of the match.
    void Erase(const std::string& key)
    {
        std::erase_if(params, [&](const std::string& line) { return line.rfind(key, 0) == 0; });
    }
    // Because the old line is erased and the new one is appended, a Set key moves to the end of
    // [Params], and a repeated Set never leaves a duplicate.
    void Set(const std::string& key, const std::string& value)
    {
        Erase(key);
        params.push_back(key + "=" + value);
    }
    // Writes the sections in the order Params, IntTimes, SwapTimes, HRData. Each has its header,
    // its rows and a blank line. Only LF is written, and the tests convert the text with
    // WithLineEnds.
    std::string Text() const
    {
        std::string text;
        auto section = [&](bool present, const char* name, const std::vector<std::string>& rows) {
            if (!present)
                return;
            text += std::string(name) + "\n";
            for (const std::string& row : rows)
                text += row + "\n";
            text += "\n";
        };
        section(withParams, "[Params]", params);
        section(withIntTimes, "[IntTimes]", lap);
        section(withSwapTimes, "[SwapTimes]", swaps);
        section(withHrData, "[HRData]", samples);
        return text;
    }
};

// One case of the error suite: the number expected, the model to read with, and the change made to
// the default parts.
struct PolarError {
    int code;
    bool stored;   // kept by the reader (result 0) rather than thrown
    const VPolarModel* model;
    // This runs once on a fresh PolarParts before the file text is built.
    std::function<void(PolarParts&)> change;
};

// Makes gtest print a failing parameter as its error number and not as the raw bytes of a struct
// that holds a std::function.
void PrintTo(const PolarError& error, std::ostream* os) { *os << error.code; }

class PolarErrors : public testing::TestWithParam<PolarError> {};

// The result is 0 in every case. Exactly one of thrown and stored carries the number: a stored
// case expects thrown -1, and a thrown case expects stored 0.
TEST_P(PolarErrors, EndTheReadWithTheirNumber)
{
    const PolarError& error = GetParam();
    PolarParts parts(*error.model);
    error.change(parts);
    for (LineEnds ends : {LineEnds::lf, LineEnds::crlf}) {
        VHrMonitorData data;
        // No prompt is passed here, so the distance and cadence flags set on the recording are
        // what the read starts from.
        PrepareRecording(data, kPolarZones, kPolarTimers, {VHrMonitorData::flagDistance, VHrMonitorData::flagCadence});
        const ReadOutcome outcome = ReadPolar(WithLineEnds(parts.Text(), ends), *error.model, data);
        EXPECT_EQ(outcome.result, 0) << NameOf(ends);
        EXPECT_EQ(outcome.thrown, error.stored ? -1 : error.code) << NameOf(ends);
        EXPECT_EQ(outcome.stored, error.stored ? error.code : 0) << NameOf(ends);
    }
}

// Builds a change that replaces one of the five lap rows. It holds text as a pointer, which is
// safe to keep only because every caller passes a string literal.
std::function<void(PolarParts&)> LapRow(int row, const char* text)
{
    return [row, text](PolarParts& parts) { parts.lap[(size_t)row] = text; };
}

// 103 comes from a Monitor number the chosen model refuses. 1201 comes from an SMode one character
// too short for the S710 or one too long for the S725. The same seven-digit Date gives 1202 on the
// XTrainer Plus and S725 but 1203 on the S710 and S810. The sample-count cases use an interval of
// zero, a negative interval, a missing interval or a count that is too large.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, PolarErrors,
    testing::Values(
        PolarError{101, true, &kPolarS710, [](PolarParts& p) { p.Erase("Monitor"); }},
        PolarError{102, true, &kPolarS710, [](PolarParts& p) { p.params[1] = "Monitor 12"; }},
        PolarError{103, true, &kPolarS710, [](PolarParts& p) { p.Set("Monitor", "23"); }},
        PolarError{103, true, &kPolarS725, [](PolarParts& p) { p.Set("Monitor", "12"); }},
        PolarError{1200, false, &kPolarS710, [](PolarParts& p) { p.withParams = false; }},
        PolarError{1201, false, &kPolarS710, [](PolarParts& p) { p.Set("SMode", "1110001"); }},
        PolarError{1201, false, &kPolarS725, [](PolarParts& p) { p.Set("SMode", "1110001001"); }},
        PolarError{1202, false, &kPolarXTrainerPlus, [](PolarParts& p) { p.Set("Date", "2004060"); }},
        PolarError{1203, false, &kPolarS710, [](PolarParts& p) { p.Set("Date", "2004060"); }},
        PolarError{1203, false, &kPolarS810, [](PolarParts& p) { p.Set("Date", "2004060"); }},
        PolarError{1202, false, &kPolarS725, [](PolarParts& p) { p.Set("Date", "2004060"); }},
        PolarError{2000, false, &kPolarS710, [](PolarParts& p) { p.withHrData = false; }},
        PolarError{2001, true, &kPolarS710, [](PolarParts& p) { p.samples.push_back("131\t330\t85\t256"); }},
        PolarError{3000, false, &kPolarS710, [](PolarParts& p) { p.withIntTimes = false; }},
        PolarError{3001, false, &kPolarS710, LapRow(0, "00:00:15.0\t140\t120\t135\t150\t1")},
        PolarError{3002, false, &kPolarS710, LapRow(0, "00:00:15.0")},
        PolarError{3003, false, &kPolarS710, LapRow(0, "00:00:15.0\t140")},
        PolarError{3003, false, &kPolarS710, LapRow(0, "00:00:15.0\t140\t\t135\t150")},
        PolarError{3004, false, &kPolarS710, LapRow(0, "00:00:15.0\t140\t120")},
        PolarError{3005, false, &kPolarS710, LapRow(0, "00:00:15.0\t140\t120\t135")},
        PolarError{3006, false, &kPolarS710, LapRow(1, "0\t0\t0\t0\t80\t250\t1")},
        PolarError{3007, false, &kPolarS710, LapRow(1, "0\t0\t0\t0")},
        PolarError{3008, false, &kPolarS710, LapRow(1, "0\t0\t0\t0\t80")},
        PolarError{3009, false, &kPolarS710, LapRow(3, "0\t150\t0")},
        PolarError{3010, false, &kPolarS710, LapRow(3, "0\t\t0\t215")},
        PolarError{3011, false, &kPolarS710, LapRow(3, "0\t150\t0\t")},
        PolarError{3100, false, &kPolarXTrainerPlus, LapRow(0, "00:00:00.0\t140\t120\t135\t150")},
        PolarError{3101, false, &kPolarS710, LapRow(3, "0\t-150\t0\t215")},
        PolarError{4000, false, &kPolarS710, [](PolarParts& p) { p.withSwapTimes = false; }},
        PolarError{4001, false, &kPolarS710, [](PolarParts& p) { p.swaps = {"0:00:10.0\t3"}; }},
        PolarError{4002, false, &kPolarS710, [](PolarParts& p) { p.swaps = {"0:00:10.0 1"}; }},
        PolarError{plugin_errors::kNoSampleCount, false, &kPolarS710, [](PolarParts& p) { p.Set("Interval", "0"); }},
        PolarError{plugin_errors::kNoSampleCount, false, &kPolarS710, [](PolarParts& p) { p.Set("Interval", "-15"); }},
        PolarError{plugin_errors::kNoSampleCount, false, &kPolarS725, [](PolarParts& p) { p.Erase("Interval"); }},
        PolarError{plugin_errors::kNoSampleCount, false, &kPolarS810, [](PolarParts& p) {
                       // The count would be 99999 × 3600 / 0.001 + 1, about 3.6 × 10^11, which is
                       // far beyond the range of a 32-bit int.
                       p.Set("Interval", "0.001");
                       p.Set("Length", "99999:00:00.0");
                   }},
        // Beyond what a two-digit hour field holds at one sample a second: a damaged Length line.
        PolarError{plugin_errors::kNoSampleCount, false, &kPolarS710, [](PolarParts& p) {
                       // This gives 100 × 3600 / 1 + 1 = 360001 samples, one more than the 360000
                       // that SampleCountCoversTheLength accepts for 99:59:59.
                       p.Set("Interval", "1");
                       p.Set("Length", "100:00:00.0");
                   }}),
    // The number and the model, and the case's place where several cases share both.
    [](const testing::TestParamInfo<PolarError>& info) {
        std::string model;
        for (const NamedModel& named : kModels)
            if (named.model == info.param.model)
                for (const char* c = named.name; *c; ++c)
                    model += *c == ' ' ? '_' : *c;
        return "Error" + std::to_string(info.param.code) + "_" + model + "_" + std::to_string(info.index);
    });

// An empty file throws the same 1200 as a file without [Params], for all four models. No recording
// preparation is needed to reach that check.
TEST(PolarReader, EmptyFileHasNoParams)
{
    for (const NamedModel& model : kModels) {
        VHrMonitorData data;
        EXPECT_EQ(ReadPolar("", *model.model, data).thrown, 1200) << model.name;
    }
}

// Here [IntTimes] comes last and stops after row 0 of its lap, with no line end. The read fails
// with result 0 but neither throws nor stores a number. The s810 fixture shows that a last
// [IntTimes] holding all five rows reads fine.
TEST(PolarReader, AFileThatEndsInsideIntTimesFailsWithoutANumber)
{
    PolarParts parts(kPolarS710);
    std::string text = "[Params]\n";
    for (const std::string& line : parts.params)
        text += line + "\n";
    text += "\n[SwapTimes]\n\n[HRData]\n120\t300\t80\t250\n\n[IntTimes]\n" + parts.lap[0];
    VHrMonitorData data;
    PrepareRecording(data, kPolarZones, kPolarTimers);
    const ReadOutcome outcome = ReadPolar(text, kPolarS710, data);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.thrown, -1);
    EXPECT_EQ(outcome.stored, 0);
}

// ---- the models' differences and the sample rows

TEST(PolarReader, SampleCountCoversTheLength)
{
    // The count is the length divided by the interval, rounded down, plus one. 3600 / 5 + 1 = 721.
    // 3601 / 5 also rounds to 720, so the count is 721 again. 359999 / 1 + 1 = 360000. The prompt
    // and the stored recording must agree on each count.
    for (const NamedModel& model : kModels)
        for (const auto& [length, interval, count] :
             {std::tuple{"1:00:00.0", "5", 721}, std::tuple{"1:00:01.0", "5", 721},
              std::tuple{"99:59:59.0", "1", 360000}}) {
            PolarParts parts(*model.model);
            parts.Set("Interval", interval);
            parts.Set("Length", length);
            VHrMonitorData data;
            PrepareRecording(data, kPolarZones, kPolarTimers);
            ScriptedPrompt prompt;
            ASSERT_EQ(ReadPolar(parts.Text(), *model.model, data, &prompt).result, 1) << model.name;
            EXPECT_EQ(prompt.asked[0].sampleCount, count) << model.name << " " << length;
            EXPECT_EQ(data.GetSampleCount(), count) << model.name << " " << length;
        }
}

TEST(PolarReader, SModeNamesTheChannelsAndTheUnits)
{
    const struct {
        const VPolarModel* model;
        const char* smode;
        // The first three entries are 1 or 0 and compare against the VDataOptions fields the
        // prompt was asked with. The last entry is 1 when SMode should turn on power.
        std::vector<int> channels;   // distance, altitude, cadence, power
        int metric;
    } cases[] = {
        {&kPolarS710, "111000100", {1, 1, 1, 0}, 1},
        {&kPolarS725, "111100110", {1, 1, 1, 1}, 0},
        {&kPolarXTrainerPlus, "11110000", {1, 1, 1, 0}, 1},
        {&kPolarS810, "00010001", {0, 0, 0, 1}, 0},
    };
    for (const auto& c : cases) {
        PolarParts parts(*c.model);
        parts.Set("SMode", c.smode);
        // One row with heart rate 120 and four more values, enough for any channel set that an
        // SMode here selects.
        parts.samples = {"120\t1\t2\t3\t4"};
        VHrMonitorData data;
        PrepareRecording(data, kPolarZones, kPolarTimers);
        ScriptedPrompt prompt;
        ASSERT_EQ(ReadPolar(parts.Text(), *c.model, data, &prompt).result, 1) << c.smode;
        const VDataOptions& asked = prompt.asked[0];
        EXPECT_EQ(std::vector<int>({asked.distance, asked.altitude, asked.cadence, asked.power}), c.channels) << c.smode;
        EXPECT_EQ(asked.temperature, 0);
        // Flags 9, 10 and 11 are all set for the metric cases and all clear for the others.
        // Temperature is neither offered in the dialog nor flagged, whatever the SMode.
        for (int bit : {9, 10, 11})
            EXPECT_EQ(data.TestFlag(bit), c.metric == 1) << c.smode;
        EXPECT_FALSE(data.TestFlag(VHrMonitorData::flagTemperature));
    }
}

TEST(PolarReader, RowsEndTheSectionWhenAFlaggedValueIsMissing)
{
    // Speed and cadence flagged: the three numbers are heart rate, speed and cadence.
    PolarParts parts(kPolarS710);
    // The stored distance is speed × interval / 36000. For speed 250 at 15 s that is 250 × 15 /
    // 36000 ≈ 0.1042 km.
    parts.Set("SMode", "110000000");
    parts.samples = {"120\t250\t85"};
    VHrMonitorData data;
    PrepareRecording(data, kPolarZones, kPolarTimers);
    ScriptedPrompt prompt;
    ASSERT_EQ(ReadPolar(parts.Text(), kPolarS710, data, &prompt).result, 1);
    EXPECT_EQ(data.GetHeartRate(0), 120);
    EXPECT_EQ(data.GetCadence(0), 85);
    EXPECT_FLOAT_EQ(data.GetDistance(0), 250 * 15 / 36000.0f);

    // With altitude flagged too the row is short: it is not stored and the section ends there.
    parts.Set("SMode", "111000000");
    // The first row lacks altitude, so neither row is stored, and both heart rates stay at their
    // prepared 0. The read still reports success.
    parts.samples = {"120\t250\t85", "121\t250\t85\t100"};
    VHrMonitorData shortRow;
    PrepareRecording(shortRow, kPolarZones, kPolarTimers);
    ASSERT_EQ(ReadPolar(parts.Text(), kPolarS710, shortRow, &prompt).result, 1);
    EXPECT_EQ(shortRow.GetHeartRate(0), 0);
    EXPECT_EQ(shortRow.GetHeartRate(1), 0);
}

TEST(PolarReader, SpeedsBecomeCumulativeDistance)
{
    // 36 km/h for 10 seconds is 0.1 km per sample.
    PolarParts parts(kPolarS710);
    // Speed 360 over a 10 s interval adds 360 × 10 / 36000 = 0.1 km per row, so the distances run
    // 0.1, 0.2, 0.3 and 0.4.
    parts.Set("SMode", "100000000");
    parts.Set("Interval", "10");
    parts.samples = {"120\t360", "120\t360", "120\t360", "120\t360"};
    VHrMonitorData data;
    PrepareRecording(data, kPolarZones, kPolarTimers);
    ScriptedPrompt prompt;
    ASSERT_EQ(ReadPolar(parts.Text(), kPolarS710, data, &prompt).result, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(data.GetDistance(i), 0.1 * (i + 1), 1e-6) << i;
}

TEST(PolarReader, ZeroLapTimeIsRefusedOnlyByTheXTrainerPlus)
{
    // Every model reads the same zero lap time, but only the XTrainer Plus throws 3100. The other
    // three throw nothing.
    for (const NamedModel& model : kModels) {
        PolarParts parts(*model.model);
        parts.lap[0] = "00:00:00.0\t140\t120\t135\t150";
        VHrMonitorData data;
        PrepareRecording(data, kPolarZones, kPolarTimers);
        const ReadOutcome outcome = ReadPolar(parts.Text(), *model.model, data);
        EXPECT_EQ(outcome.thrown, model.model == &kPolarXTrainerPlus ? 3100 : -1) << model.name;
    }
}

TEST(PolarReader, TheDialogIsToldTheFileAndACancelEndsTheRead)
{
    PolarParts parts(kPolarS710);
    // A 2.5 s interval over 30 s gives 30 / 2.5 + 1 = 13 samples, yet the dialog is shown an
    // interval of 2, so only the shown interval loses its fraction.
    parts.Set("Interval", "2.5");
    VHrMonitorData data;
    PrepareRecording(data, kPolarZones, kPolarTimers);
    // Built with false, this prompt refuses. The read then throws kCancelled after one question
    // and stores no samples.
    ScriptedPrompt cancel(false);
    EXPECT_EQ(ReadPolar(parts.Text(), kPolarS710, data, &cancel).thrown, plugin_errors::kCancelled);
    ASSERT_EQ(cancel.asked.size(), 1u);
    EXPECT_EQ(cancel.asked[0].intervalSeconds, 2);
    EXPECT_EQ(cancel.asked[0].sampleCount, 13);
    EXPECT_EQ(cancel.asked[0].startDate, CString("20040602"));
    EXPECT_EQ(cancel.asked[0].startTime, CString("10:15:30.0"));
    EXPECT_EQ(data.GetSampleCount(), 0);
}

TEST(PolarReader, WithoutDialogTheStoredFlagsChooseTheChannels)
{
    // Stored with cadence and in the files only: the file's speed and altitude are skipped over.
    VHrMonitorData data;
    // No prompt is passed, so these flags decide the channels. Cadence is kept, and so is the
    // files-only flag, while the fixture's distance is not flagged.
    PrepareRecording(data, kPolarZones, kPolarTimers, {VHrMonitorData::flagCadence, VHrMonitorData::flagSamplesInFilesOnly});
    ASSERT_EQ(ReadPolar(ReadFixture("polar_s710.hrm"), kPolarS710, data).result, 1);
    // Sample 3 of the fixture has heart rate 128 and cadence 85, as its expected recording shows.
    EXPECT_EQ(data.GetCadence(3), 85);
    EXPECT_EQ(data.GetHeartRate(3), 128);
    EXPECT_FALSE(data.TestFlag(VHrMonitorData::flagDistance));
    EXPECT_TRUE(data.TestFlag(VHrMonitorData::flagSamplesInFilesOnly));
}

} // namespace
