// The reader of the Polar HRM file: a [Params] section, lap rows in [IntTimes], target-zone swaps
// in [SwapTimes] and one row of samples per interval in [HRData]. The four Polar libraries share
// it; a VPolarModel says what their monitors' files differ in.
#pragma once

#include <span>
#include <string_view>

#include "afx/CString.h"
#include "core/VDate.h"
#include "plugins/frame/MonitorDataOptions.h"

class VHrMonitorData;
class VHrmLapData;

struct VPolarModel {
    int monitorCode;          // the "Monitor" value of its files
    int shortDateError;       // the error number of a Date shorter than yyyymmdd
    bool readsPower;          // the power channel (SMode character 4)
    bool repeatsCountRaise;   // the sample count is raised until it covers the length
    bool refusesZeroLapTime;  // a lap at 0 seconds is an error, as a negative one is
};

constexpr VPolarModel kPolarXTrainerPlus{4, 1202, false, false, true};
constexpr VPolarModel kPolarS710{12, 1203, true, true, false};
constexpr VPolarModel kPolarS810{13, 1203, true, true, false};
constexpr VPolarModel kPolarS725{23, 1202, true, false, false};

class VPolarReader {
public:
    // The lines are views into the file's text, which must outlive the reader.
    VPolarReader(std::span<const std::string_view> lines, VHrMonitorData& data, const VPolarModel& model);

    // Reads the whole file into the recording; with a prompt the user chooses the channels
    // first (a cancel throws 0). 1 on success; 0 on a failure, with GetStoredError telling the
    // error number when there is one. Damage that the sections find is thrown as its number.
    int ParseFile(VDataOptionsPrompt* prompt);
    int GetStoredError() const { return m_nStoredError; }

    // The first line that begins with text; -1 when none does.
    int FindLine(const char* text) const;

private:
    struct Channels {
        int speed = 0;
        int cadence = 0;
        int altitude = 0;
        int power = 0;
    };

    int Fail(int storedError);
    void ReadParams();
    void ReadParam(std::string_view line);
    BOOL CheckMonitor();
    int ComputeSampleCount() const;
    int ReadIntTimes();
    void ReadLapRow1(std::string_view row, VHrmLapData& lap) const;
    void ReadLapRow2(std::string_view row, VHrmLapData& lap) const;
    void ReadLapRow4(std::string_view row, VHrmLapData& lap) const;
    int ReadSwapTimes();
    int ReadHrData();
    // The row's values in file order, FALSE when it ends before every channel was read.
    BOOL ScanSampleRow(std::string_view row, int (&values)[5]) const;
    void StoreSample(int sample, const int (&values)[5]);
    void TurnSpeedsIntoDistance();
    // Whether the line at index ends a section (an empty line, or the end of the list).
    bool EndsSection(int index) const;

    std::span<const std::string_view> m_lines;
    VHrMonitorData& m_data;
    const VPolarModel& m_model;
    int m_nStoredError = 0;

    // What [Params] says.
    Channels m_channels;
    VDateTime m_start;
    int m_nMetric = 1;
    float m_fLength = 0;
    float m_fInterval = 0;
    bool m_bHasInterval = false;
    CString m_strDate;
    CString m_strStartTime;
    int m_nSampleCount = 0;
};
