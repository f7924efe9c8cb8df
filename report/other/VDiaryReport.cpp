/*
 * Writes reports that walk the calendar one period at a time. Run lets the full report's run go
 * first, then WritePeriods steps through each stored date range, and WritePeriod writes every
 * template field for one period. Each field goes to the standard writer first, then to
 * WriteDiaryField, whose shared ids run sub-reports with the period's first day and the stored
 * group id of their kind. An XDiary block sets each variant apart: its period length, failure
 * codes, sub-report site ids and document check id. Ranges, groups and units copy between diary
 * reports, ranges and groups are serialized, and Open refreshes the units from the setup.
 */
#include "report/other/VDiaryReport.h"

#include "document/CKiroDoc.h"
#include "core/VRevisionLevel.h"
#include "log/VDailyFeeling.h"
#include "report/engine/VReportException.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"
#include "report/sub/VSubReportAccount.h"
#include "report/sub/VSubReportDiaryNotes.h"
#include "report/sub/VSubReportEntries.h"
#include "report/sub/VSubReportMaintenance.h"

IMPLEMENT_DYNAMIC(VDiaryReport, VFullReport)
IMPLEMENT_SERIAL(VDailyReport, VDiaryReport, 1)

namespace {

// The daily variant: one day per period, groupsRevision 0, and one site id per sub-report in Field
// order.
constexpr VDiaryReport::XDiary kDaily{
    VDailyReport::kType, 1, VDailyReport::codeUnknownField, 0,
    {16300, 16301, 16302, 16303, 16304, 16305}, VDailyReport::notTheProgramDocument,
};

// A namespace-scope registration that ties the daily report's type to its runtime class.
const VReportTypeRegistration g_dailyType(VDailyReport::kType, RUNTIME_CLASS(VDailyReport));

} // namespace

VDiaryReport::VDiaryReport(const XDiary& diary) : VFullReport(diary.reportType), m_diary(diary) {}

// Starts and ends are parallel arrays kept aligned by index; GetRangeCount counts the starts.
void VDiaryReport::AddRange(const VDate& from, const VDate& to)
{
    m_rangeStarts.Add(from);
    m_rangeEnds.Add(to);
}

// ---- settings

void VDiaryReport::CopyFrom(const VReport& other)
{
    // Only another diary report gives ranges, groups and units; any other report gives the full
    // report's settings.
    if (const auto* diary = dynamic_cast<const VDiaryReport*>(&other))
        CopySettings(*diary);
    else
        VFullReport::CopyFrom(other);
}

void VDiaryReport::CopySettings(const VDiaryReport& other)
{
    VFullReport::CopySettings(other);
    // The base settings are copied first; the self check then stops the arrays from being copied
    // onto themselves.
    if (&other == this)
        return;
    m_rangeStarts.Copy(other.m_rangeStarts);
    m_rangeEnds.Copy(other.m_rangeEnds);
    std::copy(std::begin(other.m_groups), std::end(other.m_groups), m_groups);
    m_nDistanceUnit = other.m_nDistanceUnit;
    m_nSpeedUnit = other.m_nSpeedUnit;
    m_nTemperatureUnit = other.m_nTemperatureUnit;
    m_nHeightUnit = other.m_nHeightUnit;
    m_nCaloriesUnit = other.m_nCaloriesUnit;
}

BOOL VDiaryReport::OnDeleteDiaryGroup(int kind, WORD id)
{
    // The slot is cleared only when it holds exactly this id; id 0 never matches, so an empty slot
    // is never reported as deleted.
    if (kind < 0 || kind >= kGroupCount || id == 0 || m_groups[kind] != id)
        return FALSE;
    m_groups[kind] = 0;
    return TRUE;
}

int VDiaryReport::CountGroupRefs(int kind, WORD id) const
{
    // Each kind has one slot, so the count is only ever 0 or 1.
    return kind >= 0 && kind < kGroupCount && id != 0 && m_groups[kind] == id ? 1 : 0;
}

void VDiaryReport::Serialize(CArchive& ar)
{
    VFullReport::Serialize(ar);
    m_rangeStarts.Serialize(ar);
    m_rangeEnds.Serialize(ar);
    // Storing always writes the count, kGroupCount, followed by every slot.
    if (ar.IsStoring()) {
        ar << (int)kGroupCount;
        for (WORD group : m_groups)
            ar << group;
        return;
    }
    // Cleared first, so an older archive or a shorter count leaves the remaining groups at 0.
    std::fill(std::begin(m_groups), std::end(m_groups), WORD(0));
    if (VRevisionLevel::GetRevision(ar) < m_diary.groupsRevision)
        return;
    int count = 0;
    ar >> count;
    // The report writes four; any other count is a damaged record, not ids to guess at.
    if (count < 0 || count > kGroupCount)
        ar.ThrowException(CArchiveException::badIndex);
    // A count below four fills the first slots in stored order.
    for (int i = 0; i < count; ++i)
        ar >> m_groups[i];
}

BOOL VDiaryReport::Open()
{
    const BOOL opened = VReport::Open();
    // The units are read only when the output opened with a document attached; otherwise the
    // previous values stay.
    if (opened && m_pDocument) {
        m_nDistanceUnit = m_setup.GetUnit(VSetup::UnitDistance);
        m_nSpeedUnit = m_setup.GetUnit(VSetup::UnitSpeed);
        m_nTemperatureUnit = m_setup.GetUnit(VSetup::UnitTemperature);
        m_nHeightUnit = m_setup.GetUnit(VSetup::UnitHeight);
        m_nCaloriesUnit = m_setup.GetUnit(VSetup::UnitCalories);
    }
    return opened;
}

// ---- the run

BOOL VDiaryReport::Run(LPCTSTR fileName)
{
    if (!VFullReport::Run(fileName))
        return FALSE;
    WritePeriods();
    // Reached only when no period writer threw.
    Close(FALSE);
    return TRUE;
}

void VDiaryReport::WritePeriods()
{
    // Today is read once, so every range of the run is bounded by the same day.
    const VDate today = VDate::Today();
    int written = 0;
    for (int j = 0; j < GetRangeCount(); ++j) {
        const VDate end = m_rangeEnds[j];
        // The first period is written even when it lies in the future; the later ones only up to
        // the one that starts today.
        for (VDate start = PeriodStart(m_rangeStarts[j]);;) {
            ++written;
            WritePeriod(start);
            // Steps by periodDays on the Julian day. Daily, range 10 to 13 with today later: 10,
            // 11 and 12 are written, then start becomes 13, and 13 < 13 fails, so the loop stops.
            start = VDate(start.GetJulianDay() + m_diary.periodDays);
            if (!(start < end) || today < start)
                break;
        }
    }
    // Each range writes at least one period, so this holds only when there are no ranges.
    if (written == 0) {
        const BOOL html = IsHtmlOutput();
        if (html)
            Write("<STRONG>");
        WriteTextString("No data written", kNoDataIndent, FALSE);
        if (html)
            Write("</STRONG>");
        NewLine(1);
    }
}

void VDiaryReport::WritePeriod(const VDate& start)
{
    // A field that WritePeriodField reports as unknown throws the report's fieldCode with the
    // field index.
    for (int i = 0; i < GetFieldCount(); ++i)
        if (!WritePeriodField(start, i))
            throw VReportException(m_diary.fieldCode, i);
    NewLine(2);
}

int VDiaryReport::WritePeriodField(const VDate& start, int index)
{
    // A blank dated record set to the period's first day at time 0 lets the standard fields write
    // for the period.
    VBaseDate record;
    record.SetDateTime(VDateTime(start, 0));
    if (WriteStandardField(record, index))
        return 1;
    // Called only for its effect; the returned document is not used here.
    if (m_diary.documentId != 0)
        entry_report::KiroDocumentOf(*this, m_diary.documentId);
    return WriteDiaryField(*GetField(index), index, start);
}

int VDiaryReport::WriteDiaryField(const VReportData& field, int /*index*/, const VDate& start)
{
    return RunDiarySubreport(field, start) ? 1 : 0;
}

BOOL VDiaryReport::RunDiarySubreport(const VReportData& field, const VDate& start)
{
    constexpr int kLines = 1;
    // siteIds are indexed in Field order: 0 entries, 1 notes, 2 maintenance, 3 fitness, 4 account,
    // 5 events.
    const int* site = m_diary.siteIds;
    switch (field.GetId()) {
    case idEntries:
        RunEntriesSubreport(field, start);
        return TRUE;
    case idGeneralNotes:
        // Each sub-report takes one line and the stored group of its kind; events take no group.
        RunSubreport<VSubReportGeneralNotes>(field, kLines, site[1], [&](VSubReportGeneralNotes& sub) {
            sub.Run(*this, start, m_groups[groupNotes]);
        });
        return TRUE;
    case idMaintenance:
        RunSubreport<VSubReportWeeklyMaintenance>(field, kLines, site[2], [&](VSubReportWeeklyMaintenance& sub) {
            sub.Run(*this, start, m_groups[groupMaintenance]);
        });
        return TRUE;
    case idFitness:
        RunSubreport<VSubReportFitness>(field, kLines, site[3],
                                        [&](VSubReportFitness& sub) { sub.Run(*this, start, m_groups[groupFitness]); });
        return TRUE;
    case idAccount:
        RunSubreport<VSubReportAccount>(field, kLines, site[4],
                                        [&](VSubReportAccount& sub) { sub.Run(*this, start, m_groups[groupAccount]); });
        return TRUE;
    case idEvents:
        RunSubreport<VSubReportWeeklyEvents>(field, kLines, site[5],
                                             [&](VSubReportWeeklyEvents& sub) { sub.Run(*this, start); });
        return TRUE;
    default:
        return FALSE;
    }
}

void VDiaryReport::RunEntriesSubreport(const VReportData& field, const VDate& start)
{
    // The entries use the coloured runner and the first site id.
    RunColouredSubreport<VSubReportEntries>(field, 1, m_diary.siteIds[0],
                                            [&](VSubReportEntries& sub) { sub.RunForPeriod(*this, start); });
}

// ---- the daily report

VDailyReport::VDailyReport() : VDiaryReport(kDaily) {}

int VDailyReport::WriteDiaryField(const VReportData& field, int index, const VDate& start)
{
    // Every other id goes to the shared sub-report fields.
    if (field.GetId() != idFeeling)
        return VDiaryReport::WriteDiaryField(field, index, start);
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, notTheProgramDocument);
    // A day with no feeling record writes "n/a"; otherwise it writes the feeling as an integer.
    const VDailyFeeling* feeling = document.GetDailyFeelingList().FindByDate(start);
    CString text = "n/a";
    if (feeling)
        text.Format("%d", feeling->GetFeeling());
    // A refused value throws codeFeeling with the field index.
    if (!WriteField(field, text))
        throw VReportException(codeFeeling, index);
    return 1;
}
