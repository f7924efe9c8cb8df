/*
 * Writes the short table for one user-defined sport, chosen by m_nUserSport, on top of the shared
 * short sport report, whose XSport table has no object cells. Run finds the sport's user list and
 * collects totals over its selected entries before the output opens. The totals supply the
 * statistics for averages and a mask of the fields those entries use. Cells then read that mask:
 * an object or distance figure that none of the written entries uses is shown as "n/a". The user
 * sport number is stored after the base report's data and copied by the copy constructor and
 * CopyFrom.
 */
#include "report/entry/VShortUserReport.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "log/VUserSport.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VShortUserReport, VShortSportReport, 1)

namespace short_user_detail {

const VShortSportReport::XSport kSport = {
    32, 0, 911, 4800, 4804, 4800, RUNTIME_CLASS(VEntryUser), FALSE, FALSE, FALSE, nullptr, 0, 0,
};

const VReportTypeRegistration g_shortUserType(kSport.reportType, RUNTIME_CLASS(VShortUserReport));

// The cells of the catalogue objects: the object kind and the field flag that enables it.
struct XUserObjectCell {
    WORD id;
    int objectType;
    int field;
    int code;
};
const XUserObjectCell kObjectCells[] = {
    {161, ObjectTypeTrail, VUserSport::fieldTrail, 4802},
    {162, ObjectTypeTraining, VUserSport::fieldTraining, 4803},
    {163, ObjectTypeRating, VUserSport::fieldRating, 4804},
    {164, ObjectTypeRoadCondition, VUserSport::fieldRoadCondition, 4805},
    {165, ObjectTypeWeather, VUserSport::fieldWeather, 4806},
};

enum UserColumn : int { idObject = 168, idDistance = 140, idAccumDistance = 151, idDistanceDiff = 317 };

enum MissingObject : int { notAUserEntry = 4803, notAUserList = 4805 };

// Shown for any figure whose field none of the written entries uses.
const CString kNotAvailable = "n/a";

} // namespace short_user_detail

namespace sud = short_user_detail;

VShortUserReport::VShortUserReport() : VShortSportReport(sud::kSport) {}

VShortUserReport::VShortUserReport(const VShortUserReport& other)
    : VShortSportReport(other), m_nUserSport(other.m_nUserSport)
{
}

void VShortUserReport::CopyFrom(const VReport& other)
{
    VShortSportReport::CopyFrom(other);
    if (const auto* report = dynamic_cast<const VShortUserReport*>(&other))
        m_nUserSport = report->m_nUserSport;
}

void VShortUserReport::Serialize(CArchive& ar)
{
    VShortSportReport::Serialize(ar);
    if (ar.IsStoring()) {
        // The user sport number is stored as a WORD, so only values up to 65535 survive a save and
        // load.
        ar << (WORD)m_nUserSport;
    } else {
        WORD sport;
        ar >> sport;
        m_nUserSport = sport;
    }
}

// ---- the run

BOOL VShortUserReport::Run(LPCTSTR fileName)
{
    // A template without a user sport cannot run, just like one without columns or a document.
    if (GetColumnCount() < 1 || !m_pDocument || m_nUserSport == 0)
        throw VReportException(m_sport.cannotRun, 0);
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, m_sport.wrongDocument);
    auto* entries = dynamic_cast<VEntryUserList*>(document.GetEntryList(m_nUserSport));
    if (!entries)
        throw VReportException(VReportException::codeMissingObject, sud::notAUserList);
    m_pEntryList = entries;
    // m_pSport is kept for the object type of the idObject cell while the rows are written.
    m_pSport = &entries->GetSport();
    // The statistics are kept in the units of the run.
    TakeUnitsFromSettings();
    // Totals are collected before the output opens because the distance difference and the "n/a"
    // decisions need all selected entries first.
    CollectTotals();
    // Opened without the column report's run: no leading header line in delimited output.
    if (!VReport::Run(fileName))
        return FALSE;
    SetSportIndex(m_nUserSport);
    WriteEntryTable();
    Close(FALSE);
    return TRUE;
}

void VShortUserReport::CollectTotals()
{
    // Each run starts clean: a field that an earlier run's entries used says nothing now.
    m_wFieldUse = 0;
    ResetSummary(m_statistics);
    m_statistics.EnableStatistics(TRUE);
    m_statistics.SetSportType(m_nUserSport);
    const auto collect = [this](VEntryUser& entry) {
        if (!entry.IsSelected())
            return;
        // The mask is the union of the flags of all selected entries; for example, one entry using
        // trail and another using distance enables both columns.
        m_wFieldUse |= entry.GetFieldFlags();
        m_statistics.Add(entry);
    };
    entry_report::ForEachEntry<VEntryUser>(*m_pEntryList, TRUE, RUNTIME_CLASS(VEntryUser), sud::notAUserEntry, collect);
}

void VShortUserReport::WriteEntryTable()
{
    SetRepeatHeadings(TRUE);
    // Headings are written here instead of by BeginEntryTable, so the reference value is left
    // untouched.
    WriteHeadings(nullptr);
    // Running totals start at zero for each table, so the accumulated distance counts only the
    // rows written so far.
    ResetSummary(m_runningTotals);
    WriteRows();
    EndEntryTable();
}

void VShortUserReport::WriteEntryRow(VEntry& entry)
{
    entry_report::WriteEntryCells(*this, nullptr, m_sport.rowFailure, [&](int i) { return WriteSportCell(entry, i); });
}

// ---- cells

BOOL VShortUserReport::WriteSportCell(VEntry& entry, int index)
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, m_sport.failureBase + 1);
    const VColumn& column = ColumnForCell(index, m_sport.failureBase + 2);
    // The user cells come first, so their ids take precedence over the common cell writers; the
    // document and column lookups run even when a common cell ends up writing.
    return WriteUserCell(document, entry, column, index) || WriteEntryCell(entry, index);
}

BOOL VShortUserReport::WriteUserCell(CKiroDoc& document, VEntry& entry, const VColumn& column, int index)
{
    using namespace short_user_detail;
    const int id = column.GetId();
    // An object the entry names shows only when the written entries use that kind of object.
    const auto objectText = [&](int objectType, int field) {
        const WORD objectId = entry.GetObjectId(objectType);
        // An object id of 0 is never looked up; it shows as a blank cell, the same as an object
        // that cannot be found.
        const VKiroObject* object = objectId ? document.FindObject(objectType, objectId) : nullptr;
        if (!object)
            return CString(" ");
        // A found object shows its name only when some written entry uses that kind of object;
        // otherwise it shows "n/a".
        return Uses(field) ? object->GetName() : kNotAvailable;
    };
    if (id == idObject) {
        WriteText(column, objectText(m_pSport->GetObjectType(), VUserSport::fieldObject), 4801, index);
        return TRUE;
    }
    for (const XUserObjectCell& cell : kObjectCells) {
        if (cell.id == id) {
            WriteText(column, objectText(cell.objectType, cell.field), cell.code, index);
            return TRUE;
        }
    }
    // Without distances in the written entries every distance figure is "n/a".
    const BOOL distance = Uses(VUserSport::fieldDistance);
    CString text = kNotAvailable;
    int code;
    switch (id) {
    case idDistance:
        code = 4807;
        if (distance)
            text = entry_report::TwoDecimals(entry.GetDistance(m_nDistanceUnit));
        break;
    case idDistanceDiff:
        code = 4808;
        if (distance)
            text = DistanceDiffText(entry);
        break;
    case idAccumDistance:
        code = 4809;
        // The running totals already include the current row, because WriteRows adds each entry
        // before writing it.
        if (distance)
            text = entry_report::TwoDecimals(m_runningTotals.GetDistance(m_nDistanceUnit));
        break;
    case kAverageSpeedColumn:
        code = 4810;
        if (distance)
            text = entry_report::SpeedText(entry.GetDistance(m_nSpeedUnit), entry.GetExerciseTime());
        break;
    default:
        return FALSE;
    }
    WriteText(column, text, code, index);
    return TRUE;
}

CString VShortUserReport::DistanceDiffText(const VEntry& entry) const
{
    // The count is the number of selected entries of this user sport, so the average matches
    // CollectTotals.
    const int count = m_statistics.GetSportCount(m_nUserSport);
    if (count <= 0)
        return sud::kNotAvailable;
    // The average minus the entry: a shorter entry shows "+".
    float difference = m_statistics.GetDistance(m_nDistanceUnit) / (float)count - entry.GetDistance(m_nDistanceUnit);
    if (difference == 0)
        difference = 0;   // no "-0.00"
    return FormatNumber(difference, -2, TRUE);
}

void VShortUserReport::WriteSportTotals()
{
    WriteTotals(m_statistics, totalCount | totalExerciseTime | totalTrainingTime);
    // The distance line appears only when some selected entry uses distance, which matches the
    // "n/a" cells.
    if (Uses(VUserSport::fieldDistance))
        AddDistanceTotalLine();
}
