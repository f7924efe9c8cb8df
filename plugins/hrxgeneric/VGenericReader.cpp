/*
 * Reads a generic monitor file in a fixed order. Header keys are checked first, before anything is
 * written to the recording. With a prompt, the user's channel choice is applied next; then zones,
 * swaps, laps, samples and the bike summary are written. Each value is looked up through the key
 * index by key number and optional index. A missing or malformed required value throws its error
 * number as a plain int at once, and samples are marked present only when every step has passed.
 */
#include "plugins/hrxgeneric/VGenericReader.h"

#include <span>

#include "afx/afx_text.h"
#include "core/KiroMath.h"
#include "log/VHrMonitorData.h"
#include "plugins/frame/MonitorFileLines.h"
#include "plugins/frame/MonitorText.h"
#include "plugins/frame/PluginErrors.h"

using namespace monitor_text;

namespace generic_reader_detail {

// Key names by key number; indexed keys get the index appended.
const std::string_view kKeyNames[] = {
    "",
    "version", "sample_interval", "metric", "start_time", "start_date", "exercise_time",
    "bike", "bike_flags", "trip_dst", "odo_before", "odo_after", "max_speed", "avg_cadence", "max_cadence",
    "target_zone_count", "low_limit", "high_limit", "swap_count", "swap", "lap_times", "lap",
    "recovery_time", "recovery_value", "sample_fields", "sample_data_count", "sample",
};

// One character per channel (heart rate, distance, altitude, cadence, power, temperature), the
// same order as the six fields of a sample row.
constexpr int kSampleFieldsLength = 6;
// One character per optional summary value of ReadCycloData: trip distance, both odometers, max
// speed, average cadence, max cadence.
constexpr int kBikeFlagsLength = 5;
constexpr int kRowFields = 6;
// Larger numbers in a date are damage; the cap keeps the arithmetic in range.
constexpr int kDateNumberCap = 100000000;

// Error numbers by the step that raises them.
enum Error {
    // Numbers run on within a group: errVersion is 101, errSampleFieldsLength 103, errCount 111.
    errVersionEmpty = 100, errVersion, errMetricEmpty, errSampleFieldsLength, errDateEmpty, errDate,
    errTimeEmpty, errIntervalEmpty, errInterval, errExerciseTimeEmpty, errCountEmpty, errCount,
    errZoneCountEmpty = 120, errLowLimitEmpty, errHighLimitEmpty, errLimitsCrossed,
    errSwapCountEmpty = 130, errSwapEmpty,
    // SplitRow adds the field's position to errLapField, so an empty lap field throws 143 to 148,
    // still below the sample group at 150.
    errLapCountEmpty = 140, errLapEmpty, errLapFields, errLapField,
    // Empty sample fields throw 153 to 158, just below the bike group at 160.
    errSamplesCountEmpty = 150, errSampleEmpty, errSampleRowFields, errSampleField,
    errBikeEmpty = 160, errBikeFlags, errTripDistance, errOdometerBefore, errOdometerAfter,
    errMaxSpeed, errAverageCadence, errMaxCadence,
};

} // namespace generic_reader_detail

using namespace generic_reader_detail;

// The whole text is indexed once here; name n of the index is key n + 1.
VGenericReader::VGenericReader(std::string_view text, VHrMonitorData& data)
    // The index knows the names without the empty one of key 0.
    : m_index(text, monitor_lines::kGenericLineLength, std::span<const std::string_view>(kKeyNames).subspan(1)),
      m_data(data)
{
}

std::string_view VGenericReader::FindValue(int key, int index) const
{
    // Key 0 and numbers past keySample have no name in the index, so they find nothing.
    if (key < keyVersion || key > keySample)
        return std::string_view();
    // key - 1 undoes the shift of the index's names; "sample" with index 12 asks for the first
    // line beginning "sample12".
    const std::string_view line = m_index.FindLine(key - 1, index);
    const size_t equals = line.find('=');
    // A line with no '=' answers like a missing line, so its key counts as absent.
    return equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
}

CString VGenericReader::GetKeyValue(int key, int index) const { return CString(FindValue(key, index)); }

std::string_view VGenericReader::RequireView(int code, int key, int index) const
{
    const std::string_view value = FindValue(key, index);
    // "metric=" and a missing metric line both throw the same code.
    if (value.empty())
        throw code;
    return value;
}

CString VGenericReader::RequireValue(int code, int key, int index) const { return CString(RequireView(code, key, index)); }

BOOL VGenericReader::ParseDateText(const CString& text, VDate& date)
{
    // Parts the text never reaches stay 0 and are refused below: "5.3" leaves the year 0 and gives
    // FALSE.
    int numbers[3] = {0, 0, 0};
    int current = 0;
    for (char c : text.str()) {
        if (c == '.') {
            // Whatever follows a third '.' does not matter.
            if (++current == 3)
                break;
        } else if (AfxIsDigit((unsigned char)c)) {
            int& number = numbers[current];
            // Once a number reaches the cap it stops growing; the largest it can become is
            // 99,999,999 * 10 + 9 = 999,999,999, which still fits an int.
            if (number < kDateNumberCap)
                number = number * 10 + (c - '0');
        } else if (c != ' ') {
            // Only digits, '.' and blanks may appear; any other character makes the text no date.
            return FALSE;
        }
    }
    const int day = numbers[0], month = numbers[1], year = numbers[2];
    if (day <= 0 || month <= 0 || month > 12 || year <= 0)
        return FALSE;
    date = VDate(day, month, year);
    return TRUE;
}

int VGenericReader::ParseFile(VDataOptionsPrompt* prompt)
{
    if (ReadInt(RequireValue(errVersionEmpty, keyVersion)) != 1)
        throw (int)errVersion;
    // Any value other than 1, including a missing number read as 0, counts as not metric.
    const int metric = ReadInt(RequireValue(errMetricEmpty, keyMetric)) == 1 ? 1 : 0;

    // The key is not required here; a missing value has zero characters and fails the length check
    // with errSampleFieldsLength.
    const CString fields = GetKeyValue(keySampleFields);
    if (CharCount(fields.str()) != kSampleFieldsLength)
        throw (int)errSampleFieldsLength;
    VDataOptions options;
    // Character 0 is the heart rate, which is always read.
    options.distance = CharIs(fields.str(), 1, '1');
    options.altitude = CharIs(fields.str(), 2, '1');
    options.cadence = CharIs(fields.str(), 3, '1');
    options.power = CharIs(fields.str(), 4, '1');
    options.temperature = CharIs(fields.str(), 5, '1');

    const CString dateText = RequireValue(errDateEmpty, keyStartDate);
    VDate date;
    if (!ParseDateText(dateText, date))
        throw (int)errDate;
    const CString timeText = RequireValue(errTimeEmpty, keyStartTime);
    const float startTime = ParseTimeText(timeText.str());
    const double interval = ReadDecimal(RequireValue(errIntervalEmpty, keySampleInterval));
    // Written as !(interval > 0) so that a NaN, which compares false with everything, is refused
    // along with 0 and negatives.
    if (!(interval > 0))
        throw (int)errInterval;
    const float exerciseTime = ParseTimeText(RequireValue(errExerciseTimeEmpty, keyExerciseTime).str());
    const int sampleCount = ReadInt(RequireValue(errCountEmpty, keySampleCount));
    if (sampleCount < 1)
        throw (int)errCount;
    // A count beyond the frame's limit throws the frame's number 1003, not the reader's own 111.
    if (sampleCount > plugin_errors::kMaxSampleCount)
        throw plugin_errors::kNoSampleCount;

    m_data.SetStart(VDateTime(date, startTime));
    m_data.SetSampleInterval(KiroTruncToInt(interval));
    m_data.SetDuration(exerciseTime);

    // Without a prompt the options gathered above go unused and ApplyDataOptions is not called.
    if (prompt) {
        options.intervalSeconds = KiroTruncToInt(interval);
        options.sampleCount = sampleCount;
        options.startDate = dateText;
        options.startTime = timeText;
        // The cancel number 0 ends the import without an error.
        if (!prompt->AskDataOptions(options))
            throw plugin_errors::kCancelled;
        ApplyDataOptions(m_data, options, metric, true);
    }
    // The channel choice is applied before the count is set and before any sample is written.
    m_data.SetSampleCount(sampleCount);

    // Each step throws at its first bad value, leaving what earlier steps wrote in the recording.
    ReadZones();
    ReadSwaps();
    ReadLaps();
    ReadSamples();
    ReadCycloData();
    m_data.SetSamplesPresent(TRUE);
    return 1;
}

void VGenericReader::ReadZones()
{
    // A count of 0 or less reads no zone; zone keys start at index 0 ("low_limit0"), unlike laps
    // and samples.
    const int count = ReadInt(RequireValue(errZoneCountEmpty, keyZoneCount));
    for (int zone = 0; zone < count; ++zone) {
        const int lower = ReadInt(RequireValue(errLowLimitEmpty, keyLowLimit, zone));
        const int upper = ReadInt(RequireValue(errHighLimitEmpty, keyHighLimit, zone));
        // Equal limits pass; only an upper limit below the lower one is refused.
        if (upper < lower)
            throw (int)errLimitsCrossed;
        // The recording holds ten zones; it drops the limits of any further zone.
        m_data.SetZoneLimit(zone, lower, FALSE);
        m_data.SetZoneLimit(zone, upper, TRUE);
    }
}

void VGenericReader::ReadSwaps()
{
    // Swap keys also start at index 0 ("swap0").
    const int count = ReadInt(RequireValue(errSwapCountEmpty, keySwapCount));
    for (int swap = 0; swap < count; ++swap) {
        const float seconds = ParseTimeText(RequireValue(errSwapEmpty, keySwap, swap).str());
        // This library keeps no timer list, so the recording takes none of these values.
        m_data.SetTimer(swap, KiroTruncToInt(seconds));
    }
}

void VGenericReader::SplitRow(std::string_view row, int rowCode, int fieldCode, std::string_view (&fields)[kRowFields])
{
    // The row lives in the text as long as the reader, so the fields need no copy: a four-hour
    // file has 14,400 rows of them. The rows are short, and one pass over the bytes splits them
    // faster than a search per field.
    int count = 0;
    const char* start = row.data();
    const char* const end = start + row.size();
    // Each ',' or the end of the row closes a field: "1,,3,4,5,6" gives six fields and throws
    // fieldCode + 1 for the empty second one.
    for (const char* at = start;; ++at) {
        if (at != end && *at != ',')
            continue;
        // A seventh field throws before it is stored, so the array of six is never written past.
        if (count == kRowFields)
            throw rowCode;
        fields[count++] = std::string_view(start, (size_t)(at - start));
        if (at == end)
            break;
        start = at + 1;
    }
    // A short row such as "1,2,3" ends with three fields and throws rowCode.
    if (count != kRowFields)
        throw rowCode;
    for (int n = 0; n < kRowFields; ++n) {
        // An empty field is as good as a missing one: it holds no value to read.
        if (fields[n].empty())
            throw fieldCode + n;
    }
}

// Laps run from "lap1" to "lapN", each a required six-field row.
void VGenericReader::ReadLaps()
{
    const int count = ReadInt(RequireValue(errLapCountEmpty, keyLapCount));
    for (int i = 1; i <= count; ++i) {
        std::string_view fields[kRowFields];
        SplitRow(RequireView(errLapEmpty, keyLap, i), errLapFields, errLapField, fields);
        VHrmLapData lap;
        lap.SetTime(ClampToFloat(ReadDecimal(fields[0])));
        lap.SetDistance(ClampToFloat(ReadDecimal(fields[1])));
        lap.SetHeartRate(ReadInt(fields[2]));
        // Lap rows hold cadence before altitude, the reverse of sample rows.
        lap.SetCadence(ReadInt(fields[3]));
        lap.SetAltitude(ReadInt(fields[4]));
        lap.SetTemperature(ClampToFloat(ReadDecimal(fields[5])));
        // The recording refuses a lap before the start.
        m_data.AddLap(lap);
    }
}

void VGenericReader::ReadSamples()
{
    // The same key as the header's sample count, already checked to lie between 1 and the frame's
    // limit.
    const int count = ReadInt(RequireValue(errSamplesCountEmpty, keySampleCount));
    for (int i = 1; i <= count; ++i) {
        std::string_view fields[kRowFields];
        SplitRow(RequireView(errSampleEmpty, keySample, i), errSampleRowFields, errSampleField, fields);
        // Channels the recording does not keep take nothing.
        const int sample = i - 1;
        m_data.SetHeartRate(sample, (WORD)ReadInt(fields[0]));
        m_data.SetDistance(sample, ClampToFloat(ReadDecimal(fields[1])));
        m_data.SetAltitude(sample, ReadInt(fields[2]));
        m_data.SetCadence(sample, (WORD)ReadInt(fields[3]));
        m_data.SetPower(sample, ClampToFloat(ReadDecimal(fields[4])));
        m_data.SetTemperature(sample, ClampToFloat(ReadDecimal(fields[5])));
    }
}

void VGenericReader::ReadCycloData()
{
    const int bike = ReadInt(RequireValue(errBikeEmpty, keyBike));
    // With no bike (0 or less, or a missing number) bike_flags is not read at all and the summary
    // flag is cleared.
    if (bike <= 0) {
        m_data.SetFlag(VHrMonitorData::flagCycloData, FALSE);
        return;
    }
    VHrmCycloData cyclo;
    cyclo.SetBike(bike);
    cyclo.SetFlag(VHrmCycloData::bitBike, TRUE);
    const CString flags = GetKeyValue(keyBikeFlags);
    // A missing bike_flags value has zero characters and fails here with errBikeFlags.
    if (CharCount(flags.str()) != kBikeFlagsLength)
        throw (int)errBikeFlags;
    const std::string_view chosen = flags.str();
    // Only '1' turns a value on; each value turned on becomes required and throws its own code
    // when empty.
    if (CharIs(chosen, 0, '1')) {
        cyclo.SetTripDistance(ClampToFloat(ReadDecimal(RequireValue(errTripDistance, keyTripDistance))));
        cyclo.SetFlag(VHrmCycloData::bitTripDistance, TRUE);
    }
    // One flag character covers both odometer readings, and both must be present.
    if (CharIs(chosen, 1, '1')) {
        cyclo.SetOdometerStart(ClampToFloat(ReadDecimal(RequireValue(errOdometerBefore, keyOdometerBefore))));
        cyclo.SetFlag(VHrmCycloData::bitOdometerStart, TRUE);
        cyclo.SetOdometerEnd(ClampToFloat(ReadDecimal(RequireValue(errOdometerAfter, keyOdometerAfter))));
        cyclo.SetFlag(VHrmCycloData::bitOdometerEnd, TRUE);
    }
    if (CharIs(chosen, 2, '1')) {
        cyclo.SetMaxSpeed(ClampToFloat(ReadDecimal(RequireValue(errMaxSpeed, keyMaxSpeed))));
        cyclo.SetFlag(VHrmCycloData::bitMaxSpeed, TRUE);
    }
    if (CharIs(chosen, 3, '1')) {
        cyclo.SetAverageCadence(ReadInt(RequireValue(errAverageCadence, keyAverageCadence)));
        cyclo.SetFlag(VHrmCycloData::bitAverageCadence, TRUE);
    }
    if (CharIs(chosen, 4, '1')) {
        cyclo.SetMaxCadence(ReadInt(RequireValue(errMaxCadence, keyMaxCadence)));
        cyclo.SetFlag(VHrmCycloData::bitMaxCadence, TRUE);
    }
    // The summary is built apart and assigned whole, so a throw above leaves the recording's bike
    // summary untouched.
    m_data.GetCycloData() = cyclo;
    // Without its flag the summary would not reach the caller's recording.
    m_data.SetFlag(VHrMonitorData::flagCycloData, TRUE);
}
