// The generic key=value reader: hand-made files and the recordings they give, each error number
// from a file that provokes it, and what the user's choices change.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "hrm_reader_test_support.h"
#include "plugins/frame/PluginErrors.h"
#include "plugins/frame/MonitorFileLines.h"
#include "plugins/hrxgeneric/VGenericKeyIndex.h"
#include "plugins/hrxgeneric/VLinePrefixIndex.h"

namespace {

using namespace hrm_reader_test;

// Every recording here is prepared with ten zone-limit slots; the expected texts list ten zone
// pairs, and a file's twelve zones are cut to ten below.
constexpr int kGenericZones = 10;

// Reads the text interactively, keeping what the file holds.
std::string RecordingOf(const std::string& text)
{
    VHrMonitorData data;
    PrepareRecording(data, kGenericZones, 0);
    // The default prompt accepts and sets only saveInDatabase, so the dialog's channel choices are
    // left as the reader offered them.
    ScriptedPrompt prompt;
    const ReadOutcome outcome = ReadGeneric(text, data, &prompt);
    EXPECT_EQ(outcome.thrown, -1);
    EXPECT_EQ(outcome.result, 1);
    return RecordingText(data);
}

// Eight empty pairs; with the two written before each use they fill the ten slots of
// kGenericZones.
const char kEmptyZones[] = " 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0";

// A fixture file and the exact RecordingText it must give when read through RecordingOf.
struct GenericFile {
    const char* fixture;
    std::string recording;
};

// The timers lines stay empty because PrepareRecording gets 0 timers, and flags 32 to 39 come from
// PrepareRecording itself. Bits 9, 10 and 11 appear for the minimal file but not for the imperial
// one, matching the metric test below.
const GenericFile kGenericFiles[] = {
    {"generic_minimal.hrm",
     "start 2.6.2005 37800\n"
     "interval 5 duration 10 samples 3\n"
     "zones 0-0 0-0" + std::string(kEmptyZones) + "\n"
     "timers\n"
     "swaps\n"
     "hr 120 125 130\n"
     "distance 0.01 0.02 0.03\n"
     "flags 0 5 9 10 11 32 33 34 36 38 39\n"},
    // Imperial, every channel, keys after the samples, an ignored Latin-1 comment, a date with
    // blanks, a fractional interval, zones, swaps (not kept by this library), laps, cyclo data,
    // recovery keys that are not read, and blank lines at the end.
    {"generic_full.hrm",
     "start 24.12.2006 29130\n"
     "interval 2 duration 10 samples 4\n"
     "zones 110-130 130-150" + std::string(kEmptyZones) + "\n"
     "timers\n"
     "swaps\n"
     "lap 5 hr 120 0/0/0 cadence 82 distance 0.1 altitude 305 temperature 21\n"
     "lap 10 hr 125 0/0/0 cadence 84 distance 0.11 altitude 312 temperature 20\n"
     "hr 110 120 130 125\n"
     "distance 0.05 0.1 0.16 0.21\n"
     "cadence 80 82 85 84\n"
     "altitude 300 305 310 312\n"
     "power 150.5 160 170.25 165\n"
     "temperature 21.5 21 20.5 20\n"
     "cyclo bike 3 bits 127 trip 0.21 odometer 1200.5-1200.71 speed 15.5 cadence 83/85\n"
     "flags 0 1 2 3 4 5 13 32 33 34 36 38 39\n"},
};

TEST(GenericReader, HandMadeFilesGiveTheirRecordings)
{
    // Both line ends must give the same text, so a CR left at a line end must not reach any value.
    for (const GenericFile& file : kGenericFiles)
        for (LineEnds ends : {LineEnds::lf, LineEnds::crlf})
            EXPECT_EQ(RecordingOf(WithLineEnds(ReadFixture(file.fixture), ends)), file.recording)
                << file.fixture << " " << NameOf(ends);
}

// ---- error numbers

// The minimal file with lines replaced (a key's line by a new text, "" removes it) or added.
std::string MinimalWith(std::initializer_list<std::pair<std::string, std::string>> replaced,
                        std::initializer_list<std::string> added = {})
{
    std::istringstream in(ReadFixture("generic_minimal.hrm"));
    std::string out, line;
    while (std::getline(in, line)) {
        // The match needs '=' right after the key, so replacing sample1 leaves sample10 alone; the
        // break applies only the first pair whose key matches.
        for (const auto& [key, replacement] : replaced)
            if (line.rfind(key + "=", 0) == 0) {
                line = replacement;
                break;
            }
        // Dropping empty lines is how a "" replacement removes the key's line; blank lines of the
        // fixture itself are dropped too.
        if (!line.empty())
            out += line + "\n";
    }
    // Added lines go after every line of the fixture, including the samples, so the reader must
    // find keys wherever they stand.
    for (const std::string& extra : added)
        out += extra + "\n";
    return out;
}

// The number the read must throw, and the whole file text that provokes it.
struct GenericError {
    int code;
    std::string text;
};

// gtest prints a failing parameter through PrintTo; printing only the number keeps the file text
// out of the message.
void PrintTo(const GenericError& error, std::ostream* os) { *os << error.code; }

class GenericErrors : public testing::TestWithParam<GenericError> {};

TEST_P(GenericErrors, AreThrownWithTheirNumber)
{
    for (LineEnds ends : {LineEnds::lf, LineEnds::crlf}) {
        VHrMonitorData data;
        // No prompt is passed, so the stored flags pick the channels; the distance bit stands for
        // a recording stored with distance.
        PrepareRecording(data, kGenericZones, 0, {VHrMonitorData::flagDistance});
        EXPECT_EQ(ReadGeneric(WithLineEnds(GetParam().text, ends), data).thrown, GetParam().code) << NameOf(ends);
    }
}

// A lap line with all six fields; one of the 142 cases appends a seventh field to it.
const char kLap[] = "lap1=60,0.5,140,80,100,20";
const char kSample[] = "sample1=120,0.01,0,0,0,0";

// Each case takes the minimal file and removes, empties or spoils one key. A missing or empty
// version gives 100, and version=2 gives 101. A month of 13, slashes or day 0 all give 105. Laps
// with one empty field give 143 to 148 by its position, and five or seven fields give 142. A
// sample count of 4 against the file's three samples gives 151. Adding odo_before to the 01000
// bike flags moves the number from 163 to 164.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, GenericErrors,
    testing::Values(
        GenericError{100, MinimalWith({{"version", ""}})}, GenericError{100, MinimalWith({{"version", "version="}})},
        GenericError{101, MinimalWith({{"version", "version=2"}})},
        GenericError{102, MinimalWith({{"metric", "metric="}})},
        GenericError{103, MinimalWith({{"sample_fields", "sample_fields=11000"}})},
        GenericError{104, MinimalWith({{"start_date", "start_date="}})},
        GenericError{105, MinimalWith({{"start_date", "start_date=2.13.2005"}})},
        GenericError{105, MinimalWith({{"start_date", "start_date=2/6/2005"}})},
        GenericError{105, MinimalWith({{"start_date", "start_date=0.6.2005"}})},
        GenericError{106, MinimalWith({{"start_time", "start_time="}})},
        GenericError{107, MinimalWith({{"sample_interval", "sample_interval="}})},
        GenericError{108, MinimalWith({{"sample_interval", "sample_interval=0"}})},
        GenericError{108, MinimalWith({{"sample_interval", "sample_interval=-5"}})},
        GenericError{109, MinimalWith({{"exercise_time", "exercise_time="}})},
        GenericError{110, MinimalWith({{"sample_data_count", "sample_data_count="}})},
        GenericError{111, MinimalWith({{"sample_data_count", "sample_data_count=0"}})},
        GenericError{plugin_errors::kNoSampleCount, MinimalWith({{"sample_data_count", "sample_data_count=2000000000"}})},
        GenericError{120, MinimalWith({{"target_zone_count", "target_zone_count="}})},
        GenericError{121, MinimalWith({{"target_zone_count", "target_zone_count=1"}})},
        GenericError{122, MinimalWith({{"target_zone_count", "target_zone_count=1"}}, {"low_limit0=100"})},
        GenericError{123, MinimalWith({{"target_zone_count", "target_zone_count=1"}}, {"low_limit0=150", "high_limit0=140"})},
        GenericError{130, MinimalWith({{"swap_count", "swap_count="}})},
        GenericError{131, MinimalWith({{"swap_count", "swap_count=1"}})},
        GenericError{140, MinimalWith({{"lap_times", "lap_times="}})},
        GenericError{141, MinimalWith({{"lap_times", "lap_times=1"}})},
        GenericError{142, MinimalWith({{"lap_times", "lap_times=1"}}, {"lap1=60,0.5,140,80,100"})},
        GenericError{142, MinimalWith({{"lap_times", "lap_times=1"}}, {std::string(kLap) + ",1"})},
        GenericError{143, MinimalWith({{"lap_times", "lap_times=1"}}, {"lap1=,0.5,140,80,100,20"})},
        GenericError{144, MinimalWith({{"lap_times", "lap_times=1"}}, {"lap1=60,,140,80,100,20"})},
        GenericError{145, MinimalWith({{"lap_times", "lap_times=1"}}, {"lap1=60,0.5,,80,100,20"})},
        GenericError{146, MinimalWith({{"lap_times", "lap_times=1"}}, {"lap1=60,0.5,140,,100,20"})},
        GenericError{147, MinimalWith({{"lap_times", "lap_times=1"}}, {"lap1=60,0.5,140,80,,20"})},
        GenericError{148, MinimalWith({{"lap_times", "lap_times=1"}}, {"lap1=60,0.5,140,80,100,"})},
        GenericError{151, MinimalWith({{"sample_data_count", "sample_data_count=4"}})},
        GenericError{152, MinimalWith({{"sample2", "sample2=125,0.02,0,0,0"}})},
        GenericError{153, MinimalWith({{"sample1", "sample1=,0.01,0,0,0,0"}})},
        GenericError{154, MinimalWith({{"sample1", "sample1=120,,0,0,0,0"}})},
        GenericError{155, MinimalWith({{"sample1", "sample1=120,0.01,,0,0,0"}})},
        GenericError{156, MinimalWith({{"sample1", "sample1=120,0.01,0,,0,0"}})},
        GenericError{157, MinimalWith({{"sample1", "sample1=120,0.01,0,0,,0"}})},
        GenericError{158, MinimalWith({{"sample1", "sample1=120,0.01,0,0,0,"}})},
        GenericError{160, MinimalWith({{"bike", "bike="}})},
        GenericError{161, MinimalWith({{"bike", "bike=3"}}, {"bike_flags=1000"})},
        GenericError{162, MinimalWith({{"bike", "bike=3"}}, {"bike_flags=10000"})},
        GenericError{163, MinimalWith({{"bike", "bike=3"}}, {"bike_flags=01000"})},
        GenericError{164, MinimalWith({{"bike", "bike=3"}}, {"bike_flags=01000", "odo_before=100"})},
        GenericError{165, MinimalWith({{"bike", "bike=3"}}, {"bike_flags=00100"})},
        GenericError{166, MinimalWith({{"bike", "bike=3"}}, {"bike_flags=00010"})},
        GenericError{167, MinimalWith({{"bike", "bike=3"}}, {"bike_flags=00001"})}),
    // The number, and the case's place where several cases end with the same number.
    [](const testing::TestParamInfo<GenericError>& info) {
        // For example, the three bad dates are named Error105_6, Error105_7 and Error105_8.
        return "Error" + std::to_string(info.param.code) + "_" + std::to_string(info.index);
    });

TEST(GenericReader, EmptyFileHasNoVersion)
{
    VHrMonitorData data;
    // An empty text throws the same number as a file without a version line.
    EXPECT_EQ(ReadGeneric("", data).thrown, 100);
}

// ---- edge cases

TEST(GenericReader, KeysAnswerAsPrefixesInFileOrder)
{
    // A bike_flags line above the bike line answers the bike lookup.
    VHrMonitorData data;
    // 45 is the literal's length: 17 + 7 + 11 + 10 bytes for its four lines.
    const monitor_lines::VMonitorText text("bike_flags=10000\nbike=3\nsample10=1\nsample1=2\n", 45);
    VGenericReader reader(text.View(), data);
    // Lookups match by prefix and the topmost line wins, so "bike" is answered by the bike_flags
    // line above the bike line.
    EXPECT_EQ(reader.GetKeyValue(VGenericReader::keyBike), CString("10000"));
    // Sample 1 looks for the prefix "sample1", which the sample10 line above matches first, so the
    // answer is "1" and not "2".
    EXPECT_EQ(reader.GetKeyValue(VGenericReader::keySample, 1), CString("1"));
    EXPECT_EQ(reader.GetKeyValue(VGenericReader::keySample, 10), CString("1"));
    // A key with no line gives an empty CString.
    EXPECT_EQ(reader.GetKeyValue(VGenericReader::keyVersion), CString());
    EXPECT_EQ(reader.GetKeyValue(VGenericReader::keyBikeFlags), CString("10000"));
}

TEST(GenericReader, ThePrefixIndexFindsTheTopmostLineAsAScanDoes)
{
    // Lines over a few letters, bytes above 0x7F and long shared beginnings (the index compares
    // the first sixteen bytes as numbers), asked in an order that moves the search back and forth.
    std::mt19937 random(7);
    const std::string letters = "ab=1\xE9";
    std::vector<std::string> texts;
    for (int i = 0; i < 400; ++i) {
        // Every third line starts with a 22-byte key, longer than the sixteen bytes the index
        // compares as numbers, so ties beyond them must be settled.
        std::string text = i % 3 == 0 ? "sample_with_a_long_key" : "";
        const int length = (int)(random() % 20);
        for (int n = 0; n < length; ++n)
            text += letters[random() % letters.size()];
        texts.push_back(text);
    }
    const std::vector<std::string_view> lines(texts.begin(), texts.end());
    const VLinePrefixIndex index(lines);
    std::vector<std::string> prefixes = {"", "zzz", "sample_with_a_long_keyz", "\xE9\xE9\xE9\xE9"};
    for (const std::string& text : texts)
        for (size_t n = 0; n <= text.size(); n += 1 + random() % 4)
            prefixes.push_back(text.substr(0, n));
    for (const std::string& prefix : prefixes) {
        int expected = -1;
        // The reference is a plain top-to-bottom scan that stops at the first line starting with
        // the prefix.
        for (int line = 0; line < (int)texts.size() && expected < 0; ++line)
            if (texts[(size_t)line].starts_with(prefix))
                expected = line;
        // ASSERT stops at the first wrong answer and prints the prefix that caused it.
        ASSERT_EQ(index.FindFirst(prefix), expected) << prefix;
    }
}

TEST(GenericReader, TheKeyIndexFindsTheTopmostLineAsAScanDoes)
{
    // Files of keys as writers write them, in any order, with odd keys among them (leading zeros,
    // text after the digits, indexes too large for a slot, names that go on in letters, lines cut
    // at 255 characters); the files with many odd keys are indexed by their sorted lines.
    const std::vector<std::string_view> names = {"sample", "sample_fields", "lap", "lap_times", "bike", "bike_flags"};
    std::mt19937 random(11);
    const auto pick = [&random](auto const& choices) { return choices[random() % choices.size()]; };
    const std::vector<std::string> tails = {"", "", "", "", "0", "00", "x", " ", "_more", "99999999999"};
    for (int file = 0; file < 60; ++file) {
        // Every third file has 40 percent odd keys and the rest 3 percent.
        const int oddPercent = file % 3 == 0 ? 40 : 3;
        std::string text;
        for (int line = 0; line < 300; ++line) {
            std::string key(pick(names));
            if (random() % 5 != 0)
                key += std::to_string(random() % (file % 2 ? 150 : 1500));
            if ((int)(random() % 100) < oddPercent)
                key = random() % 2 ? key + pick(tails) : std::string(pick(names)) + "0" + std::to_string(random() % 20);
            if (random() % 40 == 0)
                key = pick(std::vector<std::string>{"", "#note", "=5", "bikes", "\xC3\xA9t\xC3\xA9"});
            // One line in ten has no "=value" at all.
            text += key + (random() % 10 ? "=" + std::to_string(line) : "");
            if (random() % 100 == 0)
                text += std::string(300, 'v') + "sample" + std::to_string(random() % 20) + "=cut";
            // LF and CR LF are mixed within one file.
            text += random() % 2 ? "\n" : "\r\n";
        }
        std::vector<std::string_view> lines;
        // The reference lines come from the same splitter with the same 255 limit the index is
        // given.
        monitor_lines::SplitMonitorLines(text, 255, lines);
        const VGenericKeyIndex index(text, 255, names);
        for (int name = 0; name < (int)names.size(); ++name) {
            // asked -1 stands for the bare name; then every index up to 160, and from there steps
            // of 97 (257, 354, …) up to 1600, beyond both index ranges.
            for (int asked = -1; asked < 1600; asked += asked < 160 ? 1 : 97) {
                const std::string prefix = std::string(names[(size_t)name]) + (asked < 0 ? "" : std::to_string(asked));
                const auto scan = std::find_if(lines.begin(), lines.end(),
                                               [&prefix](std::string_view line) { return line.starts_with(prefix); });
                const std::string_view found = index.FindLine(name, asked);
                // The data pointers must be equal, so the index returns a view into the same text
                // at the same line; a null data pointer means no line matched.
                ASSERT_EQ(found.data(), scan == lines.end() ? nullptr : scan->data()) << file << ": " << prefix;
                if (scan != lines.end()) {
                    // The length must match too, so the line end and the 255 cut are handled as
                    // the splitter handles them.
                    ASSERT_EQ(found.size(), scan->size()) << file << ": " << prefix;
                }
            }
        }
    }
}

TEST(GenericReader, ZonesBeyondTenAreDroppedAndANegativeLapIsRefused)
{
    std::string text = MinimalWith({{"target_zone_count", "target_zone_count=12"}, {"lap_times", "lap_times=1"}},
                                   {"lap1=-5,0.5,140,80,100,20"});
    // Zone i gets limits 100+i and 110+i, so the tenth zone (index 9) reads 109 to 119.
    for (int i = 0; i < 12; ++i)
        text += "low_limit" + std::to_string(i) + "=" + std::to_string(100 + i) + "\nhigh_limit" + std::to_string(i) +
                "=" + std::to_string(110 + i) + "\n";

    VHrMonitorData data;
    PrepareRecording(data, kGenericZones, 0);
    // A lap with a negative time is dropped without an error; the read still returns 1.
    ASSERT_EQ(ReadGeneric(text, data).result, 1);
    // The file's count of 12 is cut to the ten slots the recording was prepared with.
    ASSERT_EQ(data.GetZoneCount(), 10);
    EXPECT_EQ(data.GetZoneLimit(9, FALSE), 109);
    EXPECT_EQ(data.GetZoneLimit(9, TRUE), 119);
    EXPECT_EQ(data.GetLapCount(), 0);
}

TEST(GenericReader, MetricOtherThanOneIsImperialAndBikeFlagsChooseTheCycloValues)
{
    VHrMonitorData data;
    PrepareRecording(data, kGenericZones, 0);
    ScriptedPrompt prompt;
    const std::string text =
        MinimalWith({{"metric", "metric=yes"}, {"bike", "bike=3"}}, {"bike_flags=00001", "max_cadence=110"});
    ASSERT_EQ(ReadGeneric(text, data, &prompt).result, 1);
    // "yes" is not 1, so the file counts as imperial and these three bits stay clear.
    for (int bit : {9, 10, 11})
        EXPECT_FALSE(data.TestFlag(bit)) << bit;
    const VHrmCycloData& cyclo = data.GetCycloData();
    EXPECT_EQ(cyclo.GetBike(), 3);
    EXPECT_EQ(cyclo.GetMaxCadence(), 110);
    // Of the seven cyclo bits only 0 and 6 are expected here; the full fixture's summary shows all
    // seven set (127).
    for (int bit = 0; bit < 7; ++bit)
        EXPECT_EQ(cyclo.TestFlag(bit), bit == 0 || bit == 6) << bit;
}

TEST(GenericReader, TheDialogIsToldWhatTheFileHoldsAndItsChoicesSetTheFlags)
{
    VHrMonitorData data;
    PrepareRecording(data, kGenericZones, 0);
    // The prompt first sets saveInDatabase to 1, then this change clears it again along with the
    // altitude.
    ScriptedPrompt prompt(true, [](VDataOptions& options) {
        options.altitude = 0;
        options.saveInDatabase = 0;
    });
    ASSERT_EQ(ReadGeneric(WithCrLf(ReadFixture("generic_full.hrm")), data, &prompt).result, 1);
    ASSERT_EQ(prompt.asked.size(), 1u);
    const VDataOptions& asked = prompt.asked[0];
    // The full fixture has all five channels, so the dialog is told each one is present.
    EXPECT_EQ(std::vector<int>({asked.distance, asked.altitude, asked.cadence, asked.power, asked.temperature}),
              std::vector<int>({1, 1, 1, 1, 1}));
    EXPECT_EQ(asked.intervalSeconds, 2);
    EXPECT_EQ(asked.sampleCount, 4);
    // The blanks come from the fixture's date and reach the dialog unchanged.
    EXPECT_EQ(asked.startDate, CString("24 .12. 2006"));
    // The recording's start time is 29130 seconds, and 8 × 3600 + 5 × 60 + 30 = 29130.
    EXPECT_EQ(asked.startTime, CString("8:05:30"));
    // The altitude was not taken over; the samples live in the files only.
    EXPECT_FALSE(data.TestFlag(VHrMonitorData::flagAltitude));
    // The file's altitude of 300 was not copied, so the sample reads 0.
    EXPECT_EQ(data.GetAltitude(0), 0);
    EXPECT_TRUE(data.TestFlag(VHrMonitorData::flagSamplesInFilesOnly));
}

TEST(GenericReader, ACancelledDialogEndsTheReadWithoutAnError)
{
    VHrMonitorData data;
    PrepareRecording(data, kGenericZones, 0);
    // Passing false makes AskDataOptions record the question and return FALSE without touching the
    // options.
    ScriptedPrompt prompt(false);
    // A refusal ends the read with the kCancelled number thrown, not with a result.
    EXPECT_EQ(ReadGeneric(ReadFixture("generic_minimal.hrm"), data, &prompt).thrown, plugin_errors::kCancelled);
    // No sample count is kept when the dialog is refused.
    EXPECT_EQ(data.GetSampleCount(), 0);
}

TEST(GenericReader, WithoutDialogTheStoredFlagsChooseTheChannels)
{
    // A recording stored with cadence only: the file's distance is not kept.
    VHrMonitorData data;
    PrepareRecording(data, kGenericZones, 0, {VHrMonitorData::flagCadence});
    ASSERT_EQ(ReadGeneric(ReadFixture("generic_full.hrm"), data).result, 1);
    // The cadence line of generic_full.hrm is 80 82 85 84, so sample 2 is 85.
    EXPECT_EQ(data.GetCadence(2), 85);
    // Distance is not kept because it is not among the stored flags.
    EXPECT_FALSE(data.TestFlag(VHrMonitorData::flagDistance));
    EXPECT_TRUE(data.HasSamples());
}

} // namespace
