// A short deterministic fuzz run of the readers: damaged copies of the hand-made files end in an
// error number or a recording, never in a crash, a hang or another exception. The libFuzzer
// target in tools/fuzz runs the same reads for as long as one likes.
#include <random>

#include <gtest/gtest.h>

#include "hrm_reader_test_support.h"
#include "plugins/frame/PluginErrors.h"

namespace {

using namespace hrm_reader_test;

// Makes damaged copies of a text from a seeded mt19937, so one seed gives the same copies on every
// run. All edits draw from the one generator, so the order of calls on a Mutator decides every
// later copy.
class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    // Takes the text by value and returns the edited copy, so the fixture string passed in stays
    // unchanged for the next round.
    std::string Mutate(std::string text)
    {
        // One to four edits are stacked on each copy, so damage can pile up, for example a bit
        // flip inside a line that is then repeated.
        const int steps = Pick(1, 4);
        for (int i = 0; i < steps; ++i)
            MutateOnce(text);
        return text;
    }

private:
    // Both bounds are included, so Pick(0, 6) gives seven kinds of edit. A fresh distribution is
    // built per call, and all state lives in m_random.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    // Gives an index from 0 to size-1. On an empty text it gives 0, which is a valid place to
    // insert or resize to but not a character to read, so the edits that index into the text check
    // for empty first.
    size_t Position(const std::string& text) { return text.empty() ? 0 : (size_t)Pick(0, (int)text.size() - 1); }

    void MutateOnce(std::string& text)
    {
        // Line ends, separators, digits, brackets and two bytes above 0x7F. sizeof also counts the
        // closing NUL.
        static const char kSpecial[] = "\n\r\t=,:.-0123456789[]\xFF\xC3";
        // Digit runs past int and 32-bit unsigned range, an exponent past double range, a
        // negative, a zero and a tiny fraction.
        static const char* const kNumbers[] = {"99999999999999999999", "-1", "0", "4294967296", "1e999", "0.0000001"};
        switch (Pick(0, 6)) {
        case 0:
            // 1 << Pick(0, 7) flips one of the eight bits of one character.
            if (!text.empty())
                text[Position(text)] ^= (char)(1 << Pick(0, 7));
            break;
        case 1:
            // The last usable index is sizeof - 2, because sizeof counts the closing NUL, which
            // must never be inserted.
            text.insert(Position(text), 1, kSpecial[Pick(0, (int)sizeof kSpecial - 2)]);
            break;
        case 2:
            if (!text.empty()) {
                const size_t at = Position(text);
                // erase clamps the count to the characters left, so a cut of 40 near the end just
                // removes the tail.
                text.erase(at, (size_t)Pick(1, 40));
            }
            break;
        case 3:
            text.insert(Position(text), kNumbers[Pick(0, 5)]);
            break;
        case 4: {
            // A line repeated: more rows, more laps, more keys.
            const size_t start = text.rfind('\n', Position(text));
            const size_t from = start == std::string::npos ? 0 : start + 1;
            const size_t end = text.find('\n', from);
            // The copy includes the line's '\n' when it has one. A last line without a line end is
            // copied without one, so its copies run together into one long line.
            const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
            // From 1 to 50 copies are inserted in front of the line, growing row, lap and key
            // counts.
            for (int copies = Pick(1, 50); copies > 0; --copies)
                text.insert(from, line);
            break;
        }
        case 5:
            // Cuts the file short at a random place. An empty text stays empty.
            text.resize(Position(text));
            break;
        default:
            text = WithCrLf(text);
            break;
        }
    }

    std::mt19937 m_random;
};

// Reads the text in both modes; only error numbers may come out.
template <class Read>
void ReadBothWays(const std::string& text, int zones, int timers, Read read)
{
    // Each damaged text is read once with no prompt (nullptr) and once with a scripted one. A
    // fresh recording is prepared per mode, so the first read cannot leave anything for the
    // second.
    for (bool interactive : {false, true}) {
        VHrMonitorData data;
        PrepareRecording(data, zones, timers,
                         {VHrMonitorData::flagDistance, VHrMonitorData::flagCadence, VHrMonitorData::flagAltitude,
                          VHrMonitorData::flagPower, VHrMonitorData::flagTemperature});
        ScriptedPrompt prompt;
        const ReadOutcome outcome = read(text, data, interactive ? &prompt : nullptr);
        // Only a read that returns 1 leaves a recording to check. Its sample count must stay
        // within the frame's limit.
        if (outcome.result == 1) {
            ASSERT_LE(data.GetSampleCount(), plugin_errors::kMaxSampleCount);
        }
    }
}

TEST(ReaderFuzz, DamagedFilesEndInAnErrorOrARecording)
{
    // The fixtures are read once, and every round mutates fresh copies of them.
    const std::string generic[] = {ReadFixture("generic_minimal.hrm"), ReadFixture("generic_full.hrm")};
    const std::string polar[] = {ReadFixture("polar_s710.hrm"), ReadFixture("polar_xtrainer.hrm"),
                                 ReadFixture("polar_s725.hrm"), ReadFixture("polar_s810.hrm")};
    // Indexed in step with polar, so polar[i] is read with models[i].
    const VPolarModel* const models[] = {&kPolarS710, &kPolarXTrainerPlus, &kPolarS725, &kPolarS810};
    constexpr int kRounds = 1500;

    // A fixed seed makes the 1500 rounds repeatable, so a failing copy comes back on the next run.
    // Each round makes 6 copies read 2 ways, 18000 reads in all.
    Mutator mutator(20240229);
    for (int round = 0; round < kRounds; ++round) {
        for (const std::string& file : generic)
            ReadBothWays(mutator.Mutate(file), 10, 0,
                         [](const std::string& text, VHrMonitorData& data, VDataOptionsPrompt* prompt) {
                             return ReadGeneric(text, data, prompt);
                         });
        for (size_t i = 0; i < std::size(polar); ++i)
            ReadBothWays(mutator.Mutate(polar[i]), 3, 3,
                         [&](const std::string& text, VHrMonitorData& data, VDataOptionsPrompt* prompt) {
                             return ReadPolar(text, *models[i], data, prompt);
                         });
        // ASSERT_LE in ReadBothWays only returns from that helper, so the loop checks here and
        // stops at the first failed recording.
        if (HasFatalFailure())
            return;
    }
}

} // namespace
