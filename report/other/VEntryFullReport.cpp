// The entry full report's record and run frame, the fields every training entry has and the
// entry sub-reports placed inside its output.
#include "report/other/VEntryFullReport.h"

#include <algorithm>

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VTimeParser.h"
#include "equipment/VCheckPointStat.h"
#include "equipment/VMonitor.h"
#include "equipment/VTrail.h"
#include "report/engine/VEntryColumnReport.h"
#include "report/engine/report_ostream.h"
#include "report/entry/EntryReportSupport.h"
#include "report/sub/VSubReportAttachments.h"
#include "report/sub/VSubReportCheckpoints.h"
#include "report/sub/VSubReportEntryValues.h"
#include "report/sub/VSubReportHrmSamples.h"
#include "report/sub/VSubReportHrmZones.h"
#include "report/sub/VSubReportSelectGroup.h"

// Serial registration with schema 1, under the full report.
IMPLEMENT_SERIAL(VEntryFullReport, VFullReport, 1)

namespace entry_full_detail {

// Data ids of the fields every entry has.
enum EntryField : int {
    idStartTime = 100,
    idSleepTime = 101,
    idExerciseTime = 102,
    idTotalTime = 103,
    idHrmTime = 106,
    idTimeOver = 107,
    idTimeIn = 108,
    idTimeUnder = 109,
    idAverageRate = 110,
    idRecovery = 111,
    idMaxRate = 112,
    idEndRate = 113,
    idIrregularHrm = 114,
    idMonitor = 123,
    idMaxTemperature = 154,
    idMinTemperature = 155,
    idReverseTrail = 157,
    idCompleted = 181,
    idDescription = 200,
    idCalories = 207,
    idCheckpoints = 1000,
    idZones = 1001,
    idAttachments = 1002,
    idSelectGroups = 1009,
    idSamples = 1020,
    idUserValues = 1026,
};

// The checkpoint sub-report's columns of the trail's statistics.
constexpr int kAverageTimeColumn = 340, kMaximumTimeColumn = 341, kMinimumTimeColumn = 342;
// A sub-report table takes at most this many lines of the page before it may break.
constexpr int kMaxLinesNeeded = 7;

// Written where a value is missing; kBlank, a single space, is written where a time or a yes is
// absent.
const CString kNotAvailable = "n/a";
const CString kBlank = " ";

// The duration text of single fields, with both FormatTime switches set.
CString Duration(float seconds) { return FormatTime(seconds, TRUE, TRUE); }

// "hh:mm:ss" of a duration, as the totals show it.
CString LongDuration(float seconds)
{
    // A fixed format, so totals always read as hours, minutes and seconds.
    VTimeParser parser;
    parser.SetFormat("hh:mm:ss");
    parser.SetSeconds(seconds);
    return parser.Format();
}

// The temporary last row of an entry's checkpoints while their sub-report runs: the end of the
// trail at the entry's distance and exercise time. It leaves the list on every path.
class XEndOfTrail {
public:
    // The row is named kEndOfTrail, has its distance in the unit that km picks and altitude -1,
    // and takes the exercise time; the position returned by AddTail is kept for removal.
    XEndOfTrail(VEntry& entry, BOOL km) : m_list(entry.GetCheckPoints())
    {
        auto* end = new VTrailCheckPoint;
        end->SetName(VEntryFullReport::kEndOfTrail);
        end->SetMetric(km, VTrailCheckPoint::whichDistance);
        end->SetDistance(entry.GetDistance(km));
        end->SetAltitude(-1.0f);
        end->SetTime(entry.GetExerciseTime());
        m_pos = m_list.AddTail(end);
    }
    ~XEndOfTrail()
    {
        // Removes the row by its stored position and deletes it. Copying is deleted so that only
        // one object ever removes the row.
        CObject* end = m_list.GetAt(m_pos);
        m_list.RemoveAt(m_pos);
        delete end;
    }
    XEndOfTrail(const XEndOfTrail&) = delete;
    XEndOfTrail& operator=(const XEndOfTrail&) = delete;

private:
    CObList& m_list;
    POSITION m_pos;
};

} // namespace entry_full_detail

namespace efd = entry_full_detail;

// ---- the record

VEntryFullReport::VEntryFullReport() = default;

// The statistics are not copied; Run builds them anew.
VEntryFullReport::VEntryFullReport(const VEntryFullReport& other)
    : VFullReport(other),
      m_filter(other.m_filter),
      m_nDistanceUnit(other.m_nDistanceUnit),
      m_nSpeedUnit(other.m_nSpeedUnit),
      m_nTemperatureUnit(other.m_nTemperatureUnit),
      m_nHeightUnit(other.m_nHeightUnit),
      m_nCaloriesUnit(other.m_nCaloriesUnit),
      m_nTrailSport(other.m_nTrailSport)
{
    // Tested on this object after the base copy, so the flag is the one the base copy set.
    if (IsFlagSet(flagSortCriteria))
        m_sort.GetCriteria().Copy(other.m_sort.GetCriteria());
}

VEntryFullReport::~VEntryFullReport() = default;

void VEntryFullReport::CopyFrom(const VReport& other)
{
    // Any other report gives only the full report's settings.
    if (const auto* entryReport = dynamic_cast<const VEntryFullReport*>(&other))
        CopySettings(*entryReport);
    else
        VFullReport::CopyFrom(other);
}

void VEntryFullReport::CopySettings(const VEntryFullReport& other)
{
    VFullReport::CopySettings(other);
    // The self check follows the base copy, so copying onto itself copies nothing further.
    if (&other == this)
        return;
    m_filter = other.m_filter;
    m_nDistanceUnit = other.m_nDistanceUnit;
    m_nSpeedUnit = other.m_nSpeedUnit;
    m_nTemperatureUnit = other.m_nTemperatureUnit;
    m_nHeightUnit = other.m_nHeightUnit;
    m_nCaloriesUnit = other.m_nCaloriesUnit;
    if (IsFlagSet(flagSortCriteria))
        m_sort.GetCriteria().Copy(other.m_sort.GetCriteria());
}

void VEntryFullReport::Serialize(CArchive& ar)
{
    VFullReport::Serialize(ar);
    // Only the filter is stored after the full report's data; units and statistics are rebuilt at
    // run time.
    m_filter.Serialize(ar);
}

// ---- the run

VEntryList& VEntryFullReport::SortEntries(VEntryList& entries)
{
    // A sort the sorter refuses fails with codeSortRefused.
    return m_sort.SortEntries(*this, entries, codeSortRefused);
}

void VEntryFullReport::WriteSortCriteria() { m_sort.WriteSortCriteria(*this); }

// missingId is the failure id used when no program document is attached.
CKiroDoc& VEntryFullReport::Document(int missingId) const { return entry_report::KiroDocumentOf(*this, missingId); }

BOOL VEntryFullReport::Run(LPCTSTR fileName)
{
    // Run only prepares; the entries are written elsewhere. The filter gets the document, and
    // statistics are dropped from any earlier run.
    if (!VFullReport::Run(fileName))
        return FALSE;
    CKiroDoc& document = Document(notTheProgramDocument);
    m_filter.SetDocument(&document);
    m_pStatistics.reset();
    // The statistics are built only for a set trail sport that has at least one trail, sized by
    // that trail count.
    if (m_nTrailSport != 0)
        if (const int trails = document.GetTrailList().CountBySport((WORD)m_nTrailSport))
            m_pStatistics = std::make_unique<VTrailTypeCheckPointStats>(trails);
    return TRUE;
}

BOOL VEntryFullReport::Open()
{
    const BOOL opened = VReport::Open();
    // Units are read only when the output opened with a document attached.
    if (opened && m_pDocument) {
        m_nDistanceUnit = m_setup.GetUnit(VSetup::UnitDistance);
        m_nSpeedUnit = m_setup.GetUnit(VSetup::UnitSpeed);
        m_nTemperatureUnit = m_setup.GetUnit(VSetup::UnitTemperature);
        m_nHeightUnit = m_setup.GetUnit(VSetup::UnitHeight);
        m_nCaloriesUnit = m_setup.GetUnit(VSetup::UnitCalories);
    }
    return opened;
}

BOOL VEntryFullReport::Close(BOOL abort)
{
    // A failed run writes no section after the failure.
    if (!abort && m_pStream && m_pStream->is_open())
        WriteSortCriteria();
    // The sorted list and the statistics are freed on every close, aborted or not, before the base
    // close.
    m_sort.DeleteSortedList();
    m_pStatistics.reset();
    return VFullReport::Close(abort);
}

// ---- the totals

void VEntryFullReport::AddSummaryLines(const VEntrySummary& totals)
{
    // The count line is always written; the calories line only when the total is above zero.
    CString line;
    line.Format("Total of %d %s entries written.", totals.GetCount(), "training");
    AddSummaryLine(line);
    AddSummaryLine("Total exercise time : " + FormatTime(totals.GetExerciseTime(), FALSE, TRUE));
    AddSummaryLine("Total training time : " + FormatTime(totals.GetTotalTime(), FALSE, TRUE));
    if (totals.GetCalories(m_nCaloriesUnit) > 0) {
        const CString calories = FormatNumber(totals.GetCalories(m_nCaloriesUnit), -1, FALSE);
        AddSummaryLine("Total burned calories : " + calories + " " + m_setup.GetUnitName(VSetup::UnitCalories));
    }
}

void VEntryFullReport::AddExerciseTimeLines(const VEntrySummary& totals)
{
    using S = VEntrySummary;
    // Over no entries the minimum is the empty statistic's mark, which is no time.
    const BOOL anyTime = totals.GetStatistic(S::statExerciseTime, S::kindCount) > 0;
    // With no timed entry, the minimum shows "n/a".
    AddSummaryLine("Minimum exercise time : " +
                   (anyTime ? efd::LongDuration(totals.GetStatistic(S::statExerciseTime, S::kindMinimum))
                            : efd::kNotAvailable));
    // The average and the maximum are written without that check.
    AddSummaryLine("Average exercise time : " + efd::LongDuration(totals.GetAverageExeTime()));
    AddSummaryLine("Maximum exercise time : " +
                   efd::LongDuration(totals.GetStatistic(S::statExerciseTime, S::kindMaximum)));
}

// ---- the fields every entry has

void VEntryFullReport::WriteValue(const VReportData& field, const CString& value, int code, int index)
{
    // A refused value throws the field's own code with the field index.
    if (!WriteField(field, value))
        throw VReportException(code, index);
}

int VEntryFullReport::WriteEntryField(VEntry& entry, int index)
{
    using namespace entry_full_detail;
    // The order is: standard fields, heart rate fields, sub-report fields, then this switch. It
    // returns 1 when the field was written and 0 for an id no writer knows.
    if (WriteStandardField(entry, index))
        return 1;
    const VReportData& field = *GetField(index);
    if (WriteHeartRateField(entry, field, index) || WriteSubreportField(entry, field))
        return 1;
    // "n/a" when the entry has no temperature; otherwise the number, with the unit name when the
    // field asks for it.
    const auto temperature = [&](float degrees) {
        if (entry.TestFlag(VEntry::FlagNoTemperature))
            return kNotAvailable;
        CString text = FormatNumber(degrees, -1, FALSE);
        if (field.IsFlagSet(VReportData::flagUnit))
            AppendUnitName(text, VSetup::UnitTemperature);
        return text;
    };
    CString text;
    // Each case sets the failure code that WriteValue throws if the field refuses the text.
    int code;
    switch (field.GetId()) {
    // The start time follows the 24-hour option; the sleep time below always uses the 24-hour
    // clock.
    case idStartTime:
        code = codeStartTime;
        text = entry.TestFlag(VEntry::FlagNoStartTime)
                   ? kBlank
                   : VEntryColumnReport::ClockText(entry.GetDateTime().GetTime(),
                                                   m_setup.IsOption(VSetup::Opt24HourClock));
        break;
    case idSleepTime:
        code = codeSleepTime;
        text = entry.TestFlag(VEntry::FlagNoSleepTime) ? kBlank : VEntryColumnReport::ClockText(entry.GetSleepTime(), TRUE);
        break;
    case idExerciseTime:
        code = codeExerciseTime;
        text = Duration(entry.GetExerciseTime());
        break;
    case idTotalTime:
        code = codeTotalTime;
        text = Duration(entry.GetTotalTime());
        break;
    case idMonitor: {
        code = codeMonitor;
        // The monitor's name needs the document; an unknown monitor id writes "n/a".
        if (!m_pDocument)
            throw VReportException(VReportException::codeMissingObject, missingMonitorDocument);
        const VMonitor* monitor = m_pDocument->GetMonitorList().GetByID(entry.GetMonitorId());
        text = monitor ? monitor->GetName() : kNotAvailable;
        break;
    }
    case idMaxTemperature:
        code = codeMaxTemperature;
        text = temperature(entry.GetMaxTemperature(m_nTemperatureUnit));
        break;
    case idMinTemperature:
        code = codeMinTemperature;
        text = temperature(entry.GetMinTemperature(m_nTemperatureUnit));
        break;
    case idReverseTrail:
        code = codeReverseTrail;
        text = entry.TestFlag(VEntry::FlagReverseTrail) ? CString("Yes") : kBlank;
        break;
    case idCompleted:
        code = codeCompleted;
        // "Yes" unless the entry is flagged as dropped out.
        text = entry.TestFlag(VEntry::FlagDroppedOut) ? "No" : "Yes";
        break;
    case idDescription:
        // The description is nothing without its label, so the label is written whatever the
        // field's "Don't print leading text" says.
        if (!WriteText(field.GetText(), field.GetTextWidth(), field.IsFlagSet(VReportData::flagColon)))
            throw VReportException(codeDescription, index);
        // The text follows its label, and the case returns here without going through WriteValue.
        WriteTextField(field, entry.GetDescription());
        return 1;
    case idCalories:
        code = codeCalories;
        // "n/a" when the entry is flagged with no calories.
        text = entry.TestFlag(VEntry::FlagNoCalories) ? kNotAvailable
                                                      : FormatNumber(entry.GetCalories(m_nCaloriesUnit), 1, FALSE);
        break;
    default:
        // 0 tells the caller that no writer knows the id.
        return 0;
    }
    WriteValue(field, text, code, index);
    return 1;
}

BOOL VEntryFullReport::WriteHeartRateField(const VEntry& entry, const VReportData& field, int index)
{
    using namespace entry_full_detail;
    // Every heart rate field shows "n/a" when the entry has no heart rate data.
    const BOOL missing = entry.TestFlag(VEntry::FlagNoHrmData);
    // The times over and under the zones are valid only with the switchable zones' flag.
    const BOOL noOverUnder = missing || !entry.TestFlag(VEntry::FlagSwitchableZones);
    CString text;
    int code;
    switch (field.GetId()) {
    case idHrmTime:
        code = codeHrmTime;
        text = missing ? kNotAvailable : Duration(entry.GetHrmTotalTime());
        break;
    case idTimeOver:
        code = codeTimeOver;
        text = noOverUnder ? kNotAvailable : Duration(entry.GetTimeOverZones());
        break;
    case idTimeIn:
        code = codeTimeIn;
        text = missing ? kNotAvailable : Duration(entry.GetTimeWithinZones());
        break;
    case idTimeUnder:
        code = codeTimeUnder;
        text = noOverUnder ? kNotAvailable : Duration(entry.GetTimeUnderZones());
        break;
    case idAverageRate:
        code = codeAverageRate;
        text = missing ? kNotAvailable : VEntryColumnReport::IntegerText(entry.GetHrmAverageRate());
        break;
    case idRecovery:
        code = codeRecovery;
        if (missing)
            text = kNotAvailable;
        else
            text.Format("%d/%d", entry.GetRecoveryRate(), (int)entry.GetHrmRecoveryTime());
        break;
    case idMaxRate:
        code = codeMaxRate;
        text = missing ? kNotAvailable : VEntryColumnReport::IntegerText(entry.GetHrmMax());
        break;
    case idEndRate:
        code = codeEndRate;
        text = missing ? kNotAvailable : VEntryColumnReport::IntegerText(entry.GetHrmEnd());
        break;
    case idIrregularHrm:
        code = codeIrregularHrm;
        text = missing ? kNotAvailable
                       : entry.TestFlag(VEntry::FlagHrmError) ? CString("Irregularities") : CString("No irregularities");
        break;
    default:
        // Any other id is left for the sub-report and entry field writers.
        return FALSE;
    }
    WriteValue(field, text, code, index);
    return TRUE;
}

// ---- the entry sub-reports

BOOL VEntryFullReport::WriteSubreportField(VEntry& entry, const VReportData& field)
{
    using namespace entry_full_detail;
    switch (field.GetId()) {
    case idCheckpoints:
        WriteCheckpoints(entry, field);
        return TRUE;
    case idZones: {
        const VHrmArray& zones = entry.GetZones();
        // An entry with no zones writes nothing, yet the field still counts as handled.
        if (zones.GetSize() == 0)
            return TRUE;
        if (!m_pDocument)
            throw VReportException(VReportException::codeMissingObject, missingZoneDocument);
        const VMonitor* monitor = m_pDocument->GetMonitorList().GetByID(entry.GetMonitorId());
        // Three lines over the zone count, capped at kMaxLinesNeeded: 2 zones need 5 lines, 6
        // zones need 7 rather than 9.
        const int lines = std::min((int)zones.GetSize() + 3, kMaxLinesNeeded);
        RunSubreport<VSubReportHrmZones>(field, lines, notAZoneSubreport, [&](VSubReportHrmZones& sub) {
            // The monitor's time format when the monitor is found, else the sub-report's default.
            sub.Run(*this, zones, monitor ? monitor->GetTimeFormat(FALSE) : VSubReportHrmZones::kDefaultTimeFormat);
        });
        return TRUE;
    }
    case idSelectGroups: {
        // The same id serves as the missing document failure and as the wrong template failure.
        CKiroDoc& document = Document(notASelectGroupSubreport);
        RunSubreport<VSubReportSelectGroup>(field, 4, notASelectGroupSubreport, [&](VSubReportSelectGroup& sub) {
            sub.Run(*this, document.GetSelectList(), entry.GetID(), entry.GetSportType());
        });
        return TRUE;
    }
    case idAttachments:
        RunSubreport<VSubReportAttachments>(field, 4, notAnAttachmentSubreport, [&](VSubReportAttachments& sub) {
            sub.Run(*this, entry.GetAttachments());
        });
        return TRUE;
    case idSamples:
        RunSubreport<VSubReportHrmSamples>(field, 4, notASampleSubreport,
                                           [&](VSubReportHrmSamples& sub) { sub.Run(*this, entry); });
        return TRUE;
    case idUserValues:
        // With no user values the field writes nothing, yet it still counts as handled.
        if (entry.GetUserValues().GetSize() == 0)
            return TRUE;
        RunSubreport<VSubReportEntryValues>(field, 4, notAValueSubreport, [&](VSubReportEntryValues& sub) {
            sub.Run(*this, entry.GetUserValues());
        });
        return TRUE;
    default:
        return FALSE;
    }
}

void VEntryFullReport::WriteCheckpoints(VEntry& entry, const VReportData& field)
{
    using namespace entry_full_detail;
    const int sport = entry.GetSportType();
    // Only biking, running and swimming entries that have checkpoints get the table; every other
    // entry writes nothing and still counts as handled.
    if (!entry.HasCheckPoints() ||
        (sport != VEntry::SportBiking && sport != VEntry::SportRunning && sport != VEntry::SportSwimming))
        return;
    // The end row counts among the lines.
    const int lines = std::min((int)entry.GetCheckPoints().GetCount() + 1 + 3, kMaxLinesNeeded);
    RunSubreport<VSubReportCheckpoints>(field, lines, notACheckpointSubreport, [&](VSubReportCheckpoints& sub) {
        const VCheckPointStatList* statistics = nullptr;
        const WORD trailId = entry.GetObjectId(ObjectTypeTrail);
        // Statistics are looked up only when they were built, the entry has a trail and the
        // sub-report shows a statistic column.
        if (m_pStatistics && trailId != 0 &&
            (sub.HasColumn(kAverageTimeColumn) || sub.HasColumn(kMaximumTimeColumn) ||
             sub.HasColumn(kMinimumTimeColumn))) {
            // A trail already collected is reused; otherwise it is collected from the list of the
            // report's sport type, and the statistics stay null when there is no such list.
            statistics = m_pStatistics->FindList(trailId);
            if (!statistics)
                if (const VEntryList* entries = Document(notTheProgramDocument).GetEntryList(GetSportType()))
                    statistics = m_pStatistics->Collect(*entries, trailId);
        }
        // The end row exists only for the sub-report's run and leaves the list when the lambda
        // returns or throws; the distance unit serves as the km switch.
        XEndOfTrail end(entry, m_nDistanceUnit);
        sub.Run(*this, entry.GetCheckPoints(), statistics);
    });
}
