#include "plugins/hrxpolar/VPolarReader.h"

#include <climits>

#include "afx/afx_text.h"
#include "core/KiroMath.h"
#include "log/VHrMonitorData.h"
#include "plugins/frame/MonitorText.h"
#include "plugins/frame/PluginErrors.h"
#include "plugins/frame/VFieldTokenizer.h"

using namespace monitor_text;

namespace polar_reader_detail {

enum Error {
    errNoMonitor = 101, errMonitorValue, errOtherMonitor,
    errNoParams = 1200, errSMode,
    errNoHrData = 2000, errTooManyRows,
    errNoIntTimes = 3000, errLapRow1Fields, errLapHeartRate, errLapMinimum, errLapAverage, errLapMaximum,
    errLapRow2Fields, errLapCadence, errLapAltitude, errLapRow4Fields, errLapDistance, errLapTemperature,
    errLapTime = 3100, errLapNegativeDistance,
    errNoSwapTimes = 4000, errSwapZone, errSwapNoTab,
};

// A lap takes five rows; rows 1, 2 and 4 hold what the recording keeps.
constexpr int kRowsPerLap = 5;
constexpr int kZoneCount = 3;
constexpr int kMaxZone = 2;
// Speeds are tenths of a distance unit per hour: speed x seconds / 36000 is the distance.
constexpr double kSpeedSecondsToDistance = 0.000027777778;
constexpr double kLapDistanceScale = 0.001;
constexpr double kLapTemperatureScale = 0.1;

// The text after the first '=' of a line, empty when it has none.
std::string_view ValueOf(std::string_view line)
{
    const size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
}

// The field as a number source; an empty field counts as missing, as a field beyond the row does.
CString RequireField(const VFieldTokenizer& row, int n, int code)
{
    LPCTSTR field = row.GetField(n);
    if (!field || !*field)
        throw code;
    return CString(field);
}

// The next run of digits from pos on, its value kept inside the int range; FALSE when none is left.
BOOL NextNumber(std::string_view text, size_t& pos, int& value)
{
    while (pos < text.size() && !AfxIsDigit((unsigned char)text[pos]))
        ++pos;
    if (pos == text.size())
        return FALSE;
    long long number = 0;
    for (; pos < text.size() && AfxIsDigit((unsigned char)text[pos]); ++pos)
        if (number <= INT_MAX)
            number = number * 10 + (text[pos] - '0');
    value = number > INT_MAX ? INT_MAX : (int)number;
    return TRUE;
}

} // namespace polar_reader_detail

using namespace polar_reader_detail;

VPolarReader::VPolarReader(std::span<const std::string_view> lines, VHrMonitorData& data, const VPolarModel& model)
    : m_lines(lines), m_data(data), m_model(model)
{
}

int VPolarReader::FindLine(const char* text) const
{
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].starts_with(text))
            return (int)i;
    return -1;
}

bool VPolarReader::EndsSection(int index) const
{
    return index >= (int)m_lines.size() || m_lines[(size_t)index].empty();
}

int VPolarReader::Fail(int storedError)
{
    m_nStoredError = storedError;
    return 0;
}

int VPolarReader::ParseFile(VDataOptionsPrompt* prompt)
{
    ReadParams();
    if (!CheckMonitor())
        return 0;
    m_nSampleCount = ComputeSampleCount();

    if (prompt) {
        VDataOptions options;
        options.distance = m_channels.speed;
        options.altitude = m_channels.altitude;
        options.cadence = m_channels.cadence;
        options.power = m_channels.power;
        options.intervalSeconds = KiroTruncToInt(m_fInterval);
        options.sampleCount = m_nSampleCount;
        options.startDate = m_strDate;
        options.startTime = m_strStartTime;
        if (!prompt->AskDataOptions(options))
            throw plugin_errors::kCancelled;
        ApplyDataOptions(m_data, options, m_nMetric, false);
    }
    m_data.SetSampleCount(m_nSampleCount);

    if (!ReadIntTimes() || !ReadSwapTimes() || !ReadHrData())
        return 0;
    m_data.SetSamplesPresent(TRUE);
    return 1;
}

// ---- [Params]

void VPolarReader::ReadParams()
{
    const int section = FindLine("[Params]");
    if (section < 0)
        throw (int)errNoParams;
    for (int i = section + 1; !EndsSection(i); ++i)
        ReadParam(m_lines[(size_t)i]);
    // A part that the file does not give stays as a new date and time has it.
    m_data.SetStart(m_start);
}

void VPolarReader::ReadParam(std::string_view text)
{
    static const char* const kZoneKeys[] = {"Upper1", "Lower1", "Upper2", "Lower2", "Upper3", "Lower3"};
    static const char* const kTimerKeys[] = {"Timer1", "Timer2", "Timer3"};
    const std::string_view chars = ValueOf(text);

    if (text.starts_with("Version"))
        return;
    if (text.starts_with("SMode")) {
        const int length = CharCount(chars);
        if (length != 8 && length != 9)
            throw (int)errSMode;
        m_channels.speed = CharIs(chars, 0, '1');
        m_channels.cadence = CharIs(chars, 1, '1');
        m_channels.altitude = CharIs(chars, 2, '1');
        m_channels.power = m_model.readsPower && CharIs(chars, 3, '1');
        m_nMetric = CharIs(chars, 7, '0') ? 1 : 0;
        return;
    }
    if (text.starts_with("Date")) {
        if (CharCount(chars) < 8)
            throw m_model.shortDateError;
        m_strDate = CString(chars);
        const int year = ReadInt(CharSlice(chars, 0, 4));
        const int month = ReadInt(CharSlice(chars, 4, 2));
        const int day = ReadInt(CharSlice(chars, 6, 2));
        m_start.SetDate(VDate(day, month, year));
        return;
    }
    if (text.starts_with("StartTime")) {
        m_strStartTime = CString(chars);
        m_start.SetTime(ParseTimeText(chars));
        return;
    }
    if (text.starts_with("Length")) {
        m_fLength = ParseTimeText(chars);
        m_data.SetDuration(m_fLength);
        return;
    }
    if (text.starts_with("Interval")) {
        m_fInterval = ClampToFloat(ReadDecimal(chars));
        m_bHasInterval = true;
        m_data.SetSampleInterval(KiroTruncToInt(m_fInterval));
        return;
    }
    for (int i = 0; i < 2 * kZoneCount; ++i)
        if (text.starts_with(kZoneKeys[i])) {
            m_data.SetZoneLimit(i / 2, ReadInt(chars), i % 2 == 0);
            return;
        }
    for (int i = 0; i < kZoneCount; ++i)
        if (text.starts_with(kTimerKeys[i])) {
            m_data.SetTimer(i, KiroTruncToInt(ParseTimeText(chars)));
            return;
        }
}

BOOL VPolarReader::CheckMonitor()
{
    const int line = FindLine("Monitor");
    if (line < 0)
        return Fail(errNoMonitor);
    const std::string_view monitor = m_lines[(size_t)line];
    if (monitor.find('=') == std::string_view::npos)
        return Fail(errMonitorValue);
    if (ReadInt(ValueOf(monitor)) != m_model.monitorCode)
        return Fail(errOtherMonitor);
    return TRUE;
}

// A Polar length has two digits of hours ("99:59:59.9" at most) and its shortest interval is one
// second, so no recording holds more samples than this. A damaged Length line would otherwise size
// every channel to the readers' general cap: some hundred megabytes zeroed for a few rows.
constexpr double kMaxPolarSampleCount = 100.0 * 3600.0;

int VPolarReader::ComputeSampleCount() const
{
    // Without a positive interval and a length the samples cannot be placed in time.
    if (!m_bHasInterval || !(m_fInterval > 0) || m_fLength < 0)
        throw plugin_errors::kNoSampleCount;
    const double samples = (double)m_fLength / m_fInterval;
    if (!(samples < kMaxPolarSampleCount))
        throw plugin_errors::kNoSampleCount;
    int count = (int)samples + 1;
    // The last sample covers the end of the recording.
    while ((double)count * m_fInterval < m_fLength) {
        ++count;
        if (!m_model.repeatsCountRaise)
            break;
    }
    return count;
}

// ---- [IntTimes]

int VPolarReader::ReadIntTimes()
{
    const int section = FindLine("[IntTimes]");
    if (section < 0)
        throw (int)errNoIntTimes;
    int laps = 0;
    int row = section + 1;
    int reached = row;
    while (!EndsSection(row)) {
        VHrmLapData lap;
        ReadLapRow1(m_lines[(size_t)row], lap);
        // A lap cut short by the end of the section is not kept.
        reached = row + 1;
        if (EndsSection(reached))
            break;
        ReadLapRow2(m_lines[(size_t)reached], lap);
        reached = row + 3;
        if (EndsSection(reached))
            break;
        ReadLapRow4(m_lines[(size_t)reached], lap);
        m_data.AddLap(lap);
        ++laps;
        row += kRowsPerLap;
        reached = row;
    }
    if (laps == 0)
        m_data.SetFlag(VHrMonitorData::flagLaps, FALSE);
    // A file that ends inside the section is cut off.
    return reached < (int)m_lines.size() ? 1 : 0;
}

void VPolarReader::ReadLapRow1(std::string_view text, VHrmLapData& lap) const
{
    VFieldTokenizer row;
    row.SetText(text, '\t');
    if (row.GetSeparatorCount() > 4)
        throw (int)errLapRow1Fields;
    const float time = ParseTimeText(row.GetField(0));
    if (time < 0 || (m_model.refusesZeroLapTime && time == 0))
        throw (int)errLapTime;
    lap.SetTime(time);
    lap.SetHeartRate(ReadInt(RequireField(row, 1, errLapHeartRate)));
    lap.SetMinHeartRate(ReadInt(RequireField(row, 2, errLapMinimum)));
    lap.SetAverageHeartRate(ReadInt(RequireField(row, 3, errLapAverage)));
    lap.SetMaxHeartRate(ReadInt(RequireField(row, 4, errLapMaximum)));
}

void VPolarReader::ReadLapRow2(std::string_view text, VHrmLapData& lap) const
{
    VFieldTokenizer row;
    row.SetText(text, '\t');
    if (row.GetSeparatorCount() > 5)
        throw (int)errLapRow2Fields;
    lap.SetCadence(ReadInt(RequireField(row, 4, errLapCadence)));
    lap.SetAltitude(ReadInt(RequireField(row, 5, errLapAltitude)));
}

void VPolarReader::ReadLapRow4(std::string_view text, VHrmLapData& lap) const
{
    VFieldTokenizer row;
    row.SetText(text, '\t');
    if (row.GetSeparatorCount() < 3)
        throw (int)errLapRow4Fields;
    const double distance = ReadDecimal(RequireField(row, 1, errLapDistance)) * kLapDistanceScale;
    if (distance < 0)
        throw (int)errLapNegativeDistance;
    lap.SetDistance(ClampToFloat(distance));
    lap.SetTemperature(ClampToFloat(ReadDecimal(RequireField(row, 3, errLapTemperature)) * kLapTemperatureScale));
}

// ---- [SwapTimes]

int VPolarReader::ReadSwapTimes()
{
    const int section = FindLine("[SwapTimes]");
    if (section < 0)
        throw (int)errNoSwapTimes;
    for (int i = section + 1; !EndsSection(i); ++i) {
        const std::string_view line = m_lines[(size_t)i];
        const char last = line.back();
        const int zone = AfxIsDigit((unsigned char)last) ? last - '0' : 0;
        if (zone > kMaxZone)
            throw (int)errSwapZone;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            throw (int)errSwapNoTab;
        m_data.AddSwap(VHrmSwapData(ParseTimeText(line.substr(0, tab)), (WORD)zone));
    }
    return 1;
}

// ---- [HRData]

int VPolarReader::ReadHrData()
{
    const int section = FindLine("[HRData]");
    if (section < 0)
        throw (int)errNoHrData;
    int sample = 0;
    for (int i = section + 1; !EndsSection(i); ++i, ++sample) {
        int values[5] = {0, 0, 0, 0, 0};
        if (!ScanSampleRow(m_lines[(size_t)i], values))
            break;
        if (sample >= m_nSampleCount)
            return Fail(errTooManyRows);
        StoreSample(sample, values);
    }
    TurnSpeedsIntoDistance();
    return 1;
}

BOOL VPolarReader::ScanSampleRow(std::string_view text, int (&values)[5]) const
{
    size_t pos = 0;
    // A row that does not begin with a digit has no heart rate; its first number is the next value.
    if (AfxIsDigit((unsigned char)text[0]))
        NextNumber(text, pos, values[0]);
    const int flagged[4] = {m_channels.speed, m_channels.cadence, m_channels.altitude, m_channels.power};
    for (int channel = 0; channel < 4; ++channel)
        if (flagged[channel] && !NextNumber(text, pos, values[channel + 1]))
            return FALSE;
    return TRUE;
}

void VPolarReader::StoreSample(int sample, const int (&values)[5])
{
    // Channels the recording does not keep take nothing.
    m_data.SetHeartRate(sample, (WORD)values[0]);
    m_data.SetDistance(sample, (float)values[1]);
    m_data.SetCadence(sample, (WORD)values[2]);
    m_data.SetAltitude(sample, values[3]);
    m_data.SetPower(sample, (float)values[4]);
}

void VPolarReader::TurnSpeedsIntoDistance()
{
    double sum = 0;
    for (int i = 0; i < m_nSampleCount; ++i) {
        sum += m_data.GetDistance(i) * (double)m_fInterval * kSpeedSecondsToDistance;
        m_data.SetDistance(i, ClampToFloat(sum));
    }
}
