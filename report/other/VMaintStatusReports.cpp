// The last maintenance report and the scheduled maintenance report.
#include <algorithm>

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VKiroObject.h"
#include "core/VRevisionLevel.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "equipment/TrailUnits.h"
#include "equipment/VMaintSchedule.h"
#include "log/VEntryBiking.h"
#include "log/VEntrySummary.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/report_scope.h"
#include "report/other/VMaintenanceReports.h"

// Registers both classes for MFC serialization at schema 1: the last maintenance report on
// VColumnReport, the scheduled report on VFullReport.
IMPLEMENT_SERIAL(VLastMaintenanceReport, VColumnReport, 1)
IMPLEMENT_SERIAL(VScheduleMaintenanceReport, VFullReport, 1)

namespace maintenance_status_detail {

// Namespace-scope objects built at start-up. Each pairs a report's kType with its runtime class
// through VReportTypeRegistration.
const VReportTypeRegistration g_last(VLastMaintenanceReport::kType, RUNTIME_CLASS(VLastMaintenanceReport));
const VReportTypeRegistration g_schedules(VScheduleMaintenanceReport::kType,
                                          RUNTIME_CLASS(VScheduleMaintenanceReport));

// The text written where no value can be given: no rides summed, a missing maintenance type, or a
// kind or interval code the string table has no item for.
const CString kNotAvailable = "n/a";
// The date of a type never done on a bike: before 1900, so its date cells stay blank.
const VDate kNeverDone(1, 1, 1800);

// Selects the types the template names, or all of them when it names none that exists. Returns
// whether all were selected.
BOOL SelectTypes(VMaintTypeList& types, const CWordArray& ids)
{
    // A positive count means at least one named type exists, and only those stay selected. For
    // example, with ids {4, 9} where only 9 exists, one type is selected and FALSE comes back.
    // With ids naming no existing type, the count is 0, every type is selected, and TRUE comes
    // back.
    if (types.SelectByIDs(ids) > 0)
        return FALSE;
    types.SelectAll(1);
    return TRUE;
}

} // namespace maintenance_status_detail

namespace msrd = maintenance_status_detail;

// ---- last maintenance

VLastMaintenanceReport::VLastMaintenanceReport() { m_nType = kType; }

// CWordArray cannot be copy-constructed, so the two id lists are copied with Copy in the body. The
// block size and unit are copied in the initializer list.
VLastMaintenanceReport::VLastMaintenanceReport(const VLastMaintenanceReport& other)
    : VColumnReport(other), m_nBlockLines(other.m_nBlockLines), m_nDistanceUnit(other.m_nDistanceUnit)
{
    m_bikeIds.Copy(other.m_bikeIds);
    m_typeIds.Copy(other.m_typeIds);
}

void VLastMaintenanceReport::CopyFrom(const VReport& other)
{
    VColumnReport::CopyFrom(other);
    // Only the same report class has id lists to take. The self check keeps Copy from being given
    // its own array.
    if (const auto* last = dynamic_cast<const VLastMaintenanceReport*>(&other); last && last != this) {
        m_bikeIds.Copy(last->m_bikeIds);
        m_typeIds.Copy(last->m_typeIds);
    }
}

// Loading must read the base part, then the bike ids, then the type ids, in the same order as
// storing.
void VLastMaintenanceReport::Serialize(CArchive& ar)
{
    VColumnReport::Serialize(ar);
    m_bikeIds.Serialize(ar);
    m_typeIds.Serialize(ar);
}

// Only a deleted bike changes this report. A deleted type's id may stay in m_typeIds, where
// SelectTypes never matches it.
BOOL VLastMaintenanceReport::OnDeleteObject(int kind, WORD id)
{
    return kind == ObjectTypeBike && RemoveFirstId(m_bikeIds, id);
}

void VLastMaintenanceReport::ClearObjectRefs()
{
    m_bikeIds.RemoveAll();
    m_typeIds.RemoveAll();
}

// A missing document throws before the base Run is reached. When the base Run returns FALSE,
// nothing here is bound or written.
BOOL VLastMaintenanceReport::Run(LPCTSTR fileName)
{
    auto* document = dynamic_cast<CKiroDoc*>(m_pDocument);
    if (!document)
        throw VReportException(VReportException::codeMissingObject, missingDocument);
    if (!VColumnReport::Run(fileName))
        return FALSE;
    m_pBikes = &document->GetBikeList();
    m_pRides = &document->GetBikingEntryList();
    m_pEntries = &document->GetMaintEntryList();
    m_pTypes = &document->GetMaintTypeList();
    {
        // The selection marks that SelectTypes changes are set inside this block, together with
        // the writing that reads them. The block ends before Close.
        VKeptSelection kept(*m_pTypes);
        msrd::SelectTypes(*m_pTypes, m_typeIds);
        m_nDistanceUnit = m_setup.GetUnit(VSetup::UnitDistance);
        // The lines one bike needs: one row per type plus two, capped at kMaxBlockLines. For
        // example, 5 types give 7 when the cap is higher. The count includes types that WriteBike
        // later skips.
        m_nBlockLines = std::min((int)m_pTypes->GetCount() + 2, kMaxBlockLines);
        WriteBody();
    }
    Close(FALSE);
    return TRUE;
}

void VLastMaintenanceReport::WriteBody()
{
    // The flag only sets the walking direction: head to tail when ascending, tail to head
    // otherwise.
    const BOOL ascending = IsFlagSet(flagAscending);
    for (POSITION pos = ascending ? m_pBikes->GetHeadPosition() : m_pBikes->GetTailPosition(); pos;) {
        auto* bike = dynamic_cast<VBaseName*>(ascending ? m_pBikes->GetNext(pos) : m_pBikes->GetPrev(pos));
        if (!bike)
            throw VReportException(VReportException::codeMissingObject, notABike);
        // An empty m_bikeIds means every bike. Otherwise a bike is written only when a linear
        // search finds its id.
        if (m_bikeIds.GetSize() > 0 &&
            std::find(m_bikeIds.GetData(), m_bikeIds.GetData() + m_bikeIds.GetSize(), bike->GetID()) ==
                m_bikeIds.GetData() + m_bikeIds.GetSize())
            continue;
        WriteBike(*bike);
    }
}

void VLastMaintenanceReport::WriteBike(VBaseName& bike)
{
    // Asks for the whole block of lines before the bike line, so the heading and its rows are
    // requested together.
    NeedLines(m_nBlockLines);
    WriteTextString("Bike: " + bike.GetName(), 0, FALSE);
    NewLine(1);
    WriteHeadings(nullptr);
    for (POSITION pos = m_pTypes->GetHeadPosition(); pos;) {
        auto* type = dynamic_cast<VMaintType*>(m_pTypes->GetNext(pos));
        if (!type)
            throw VReportException(VReportException::codeMissingObject, notAType);
        // Only bike types that are selected are rows. A type with its own object list covers just
        // the bikes in that list, while an empty list covers every bike.
        if (type->GetObjectKind() != MaintKindBike || !type->IsSelected())
            continue;
        if (type->GetObjectIDs().GetSize() > 0 && !type->HasObject(bike.GetID()))
            continue;
        // With no last entry, the summary stays empty. The date cells then take the never-done
        // date, the count is 0, and distance and time are "n/a".
        VEntrySummary summary;
        summary.Clear();
        const VMaintEntry* last = m_pEntries->FindLast(MaintKindBike, bike.GetID(), type->GetID());
        if (last)
            SumRidesSince(*last, bike.GetID(), summary);
        WriteRow(*type, last, summary);
    }
    // In HTML output the table is closed before the separator line.
    if (IsHtmlOutput())
        Write("</TABLE>\n");
    WriteSeparatorLine(0, TRUE, TRUE);
    NewLine(1);
}

void VLastMaintenanceReport::SumRidesSince(const VMaintEntry& last, WORD bikeId, VEntrySummary& summary)
{
    // The walk starts at the position FindPositionByDate gives and runs to the end of the list.
    // Each ride is still checked: it counts when its time is not before the entry's time, so a
    // ride at the same moment is included, and when its bike is this bike.
    for (POSITION pos = m_pRides->FindPositionByDate(last.GetDateTime(), TRUE); pos;) {
        auto* ride = dynamic_cast<VEntryBiking*>(m_pRides->GetNext(pos));
        if (!ride)
            throw VReportException(VReportException::codeMissingObject, notARideSince);
        if (!(last.GetDateTime() > ride->GetDateTime()) && ride->GetObjectId(ObjectTypeBike) == bikeId)
            summary.Add(*ride);
    }
}

void VLastMaintenanceReport::WriteRow(const VMaintType& type, const VMaintEntry* last, const VEntrySummary& summary)
{
    if (IsHtmlOutput())
        Write("<TR>");
    // Every column must be written. A column id neither WriteCell branch knows throws
    // codeUnknownColumn with the column index.
    for (int i = 0; i < GetColumnCount(); ++i)
        if (!WriteCell(type, last, summary, i))
            throw VReportException(codeUnknownColumn, i);
    if (IsHtmlOutput())
        Write("</TR>");
    NewLine(1);
}

BOOL VLastMaintenanceReport::WriteCell(const VMaintType& type, const VMaintEntry* last, const VEntrySummary& summary,
                                       int index)
{
    // The base class writes the date columns first. With no last entry it is given 1800-01-01,
    // whose cells stay blank.
    if (VColumnReport::WriteDateCell(last ? VDate(last->GetDateTime()) : msrd::kNeverDone, index))
        return TRUE;
    const VColumn& column = *GetColumn(index);
    // At least one ride makes distance and time meaningful. Without rides both read "n/a", while
    // the count column still writes 0.
    const BOOL summed = summary.GetCount() > 0;
    CString text;
    int code;
    switch (column.GetId()) {
    case idDistance:
        text = summed ? CString(FormatNumber(summary.GetDistance(m_nDistanceUnit), -1, FALSE)) : msrd::kNotAvailable;
        code = codeDistanceCell;
        break;
    case idCount:
        text = FormatInt(summary.GetCount());
        code = codeCountCell;
        break;
    case idTime:
        text = summed ? CString(FormatTime(summary.GetExerciseTime(), TRUE, TRUE)) : msrd::kNotAvailable;
        code = codeTimeCell;
        break;
    case idType:
        text = type.GetName();
        code = codeTypeCell;
        break;
    case idCounter:
        // The row count goes up only while writing the counter column, once per row that has this
        // column.
        CountRow();
        text = FormatInt(GetRowCount());
        code = codeCounterCell;
        break;
    default:
        return FALSE;
    }
    // The code chosen in the switch tells which kind of cell the writer refused.
    if (!VColumnReport::WriteCell(column, text))
        throw VReportException(code, index);
    return TRUE;
}

// ---- scheduled maintenance

VScheduleMaintenanceReport::VScheduleMaintenanceReport() : VFullReport(kType) {}

// Copies the base part, then the type ids and the per-kind object id lists.
VScheduleMaintenanceReport::VScheduleMaintenanceReport(const VScheduleMaintenanceReport& other)
    : VFullReport(other)
{
    m_typeIds.Copy(other.m_typeIds);
    m_ids.Copy(other.m_ids);
}

// The same class check and self check as in the last maintenance report guard both Copy calls.
void VScheduleMaintenanceReport::CopyFrom(const VReport& other)
{
    VFullReport::CopyFrom(other);
    if (const auto* schedules = dynamic_cast<const VScheduleMaintenanceReport*>(&other);
        schedules && schedules != this) {
        m_typeIds.Copy(schedules->m_typeIds);
        m_ids.Copy(schedules->m_ids);
    }
}

// The type ids follow the base part. The per-kind lists come next, stored in one of two shapes
// depending on revision.
void VScheduleMaintenanceReport::Serialize(CArchive& ar)
{
    VFullReport::Serialize(ar);
    m_typeIds.Serialize(ar);
    // Files at or below kSingleListRevision held one bike id list. It is loaded into the bike
    // kind, with every other kind left empty, and the early return keeps the newer form from being
    // read.
    if (ar.IsLoading() && VRevisionLevel::GetRevision(ar) <= kSingleListRevision) {
        m_ids.RemoveAll();
        m_ids[MaintKindBike].Serialize(ar);
        return;
    }
    m_ids.Serialize(ar);
}

// A deleted bike leaves the bike kind list, and a deleted maintenance type leaves the type ids.
// Any other kind changes nothing.
BOOL VScheduleMaintenanceReport::OnDeleteObject(int kind, WORD id)
{
    if (kind == ObjectTypeBike)
        return RemoveFirstId(m_ids[MaintKindBike], id);
    if (kind == kDeletedMaintTypes)
        return RemoveFirstId(m_typeIds, id);
    return FALSE;
}

void VScheduleMaintenanceReport::ClearObjectRefs()
{
    m_typeIds.RemoveAll();
    m_ids.RemoveAll();
}

// Same order as the last maintenance report: the document is checked before the base Run, and the
// lists are bound only after it succeeds.
BOOL VScheduleMaintenanceReport::Run(LPCTSTR fileName)
{
    auto* document = dynamic_cast<CKiroDoc*>(m_pDocument);
    if (!document)
        throw VReportException(VReportException::codeMissingObject, missingDocument);
    if (!VFullReport::Run(fileName))
        return FALSE;
    m_objects.Bind(*document);
    m_pSchedules = &document->GetMaintScheduleList();
    m_pTypes = &document->GetMaintTypeList();
    m_nDistanceUnit = m_setup.GetUnit(VSetup::UnitDistance);
    // Every run computes afresh, so that two runs in a row give the same figures.
    m_pSchedules->ResetAll();
    // ComputeScheduleDue runs on schedules just reset by ResetAll, so the due state and totals the
    // fields read come from this computation alone.
    document->ComputeScheduleDue();
    {
        VKeptSelection kept(*m_pTypes);
        // Keeps whether the type selection fell back to all. IsChosen needs this for schedules
        // whose type no longer exists.
        m_bAllTypes = msrd::SelectTypes(*m_pTypes, m_typeIds);
        WriteBody();
    }
    Close(FALSE);
    return TRUE;
}

BOOL VScheduleMaintenanceReport::IsChosen(const VMaintSchedule& schedule) const
{
    const VMaintType* type = m_pTypes->GetByID(schedule.GetMaintTypeID());
    // A schedule whose type is gone has only its own object kind to go by; it stands among the
    // schedules of every type.
    if (type ? !type->IsSelected() : !m_bAllTypes)
        return FALSE;
    const int kind = type ? type->GetObjectKind() : schedule.GetObjectKind();
    // A kind outside the id lists' range is never reported, which also keeps the m_ids lookup in
    // bounds.
    if (kind < 0 || kind >= XMaintObjectIds::kCount)
        return FALSE;
    const CWordArray& objects = m_ids[kind];
    // An empty list for the kind means every object of that kind. Otherwise the schedule's object
    // id must be in it.
    if (objects.GetSize() == 0)
        return TRUE;
    return std::find(objects.GetData(), objects.GetData() + objects.GetSize(), schedule.GetObjectID()) !=
           objects.GetData() + objects.GetSize();
}

void VScheduleMaintenanceReport::WriteBody()
{
    const BOOL ascending = IsFlagSet(flagAscending);
    for (POSITION pos = ascending ? m_pSchedules->GetHeadPosition() : m_pSchedules->GetTailPosition(); pos;) {
        auto* schedule =
            dynamic_cast<VMaintSchedule*>(ascending ? m_pSchedules->GetNext(pos) : m_pSchedules->GetPrev(pos));
        if (!schedule)
            throw VReportException(VReportException::codeMissingObject, notASchedule);
        if (IsChosen(*schedule))
            WriteSchedule(*schedule);
    }
}

void VScheduleMaintenanceReport::WriteSchedule(VMaintSchedule& schedule)
{
    for (int i = 0; i < GetFieldCount(); ++i)
        if (!WriteScheduleField(schedule, i))
            throw VReportException(codeUnknownField, i);
    NewLine(2);
}

// The value is narrowed to float for FormatNumber. Decimals -1 is used for intervals and 1 for
// running totals; the unit name is added only when the field asks for it.
CString VScheduleMaintenanceReport::DistanceText(double distance, int decimals, const VReportData& field) const
{
    CString text = FormatNumber((float)distance, decimals, FALSE);
    if (field.IsFlagSet(VReportData::flagUnit))
        AppendUnitName(text, VSetup::UnitDistance);
    return text;
}

BOOL VScheduleMaintenanceReport::WriteScheduleField(VMaintSchedule& schedule, int index)
{
    // The standard fields read a dated record made from the schedule's revision, id and start
    // time.
    VBaseDate record;
    record.CopyRevision(schedule);
    record.SetID(schedule.GetID());
    record.SetDateTime(schedule.GetStart());
    if (WriteStandardField(record, index))
        return TRUE;
    const VReportData& field = *GetField(index);
    const int type = schedule.GetType();
    CString text;
    int code;
    switch (field.GetId()) {
    case idObject:
        text = m_objects.NameOf(schedule.GetObjectKind(), schedule.GetObjectID());
        code = codeObjectField;
        break;
    case idObjectKind:
        text = VStringTbl::ItemText(IDS_TBL_MAINT_OBJECT_KINDS, schedule.GetObjectKind(), msrd::kNotAvailable);
        code = codeKindField;
        break;
    case idStatus:
        text = schedule.IsDue() || schedule.IsWarningRaised() ? "Note done" : "OK";
        code = codeStatusField;
        break;
    case idName:
        text = schedule.GetName();
        code = codeNameField;
        break;
    case idSchedulingData:
        // Only distance and time schedules have interval data. Any other type writes "n/a".
        if (type == VMaintSchedule::typeAtDistance || type == VMaintSchedule::typeAtDistanceRepeat)
            text = DistanceText(schedule.GetIntervalDistance(m_nDistanceUnit), -1, field);
        else if (type == VMaintSchedule::typeAtTime || type == VMaintSchedule::typeAtTimeRepeat)
            text = FormatTime(schedule.GetIntervalTime(), TRUE, TRUE);
        else
            text = msrd::kNotAvailable;
        code = codeSchedulingDataField;
        break;
    case idStatusData:
        if (type == VMaintSchedule::typeAtDistance || type == VMaintSchedule::typeAtDistanceRepeat) {
            // The running total is scaled by the factor between the schedule's own km flag and the
            // display unit, then shown with one decimal.
            const double factor =
                trail_units::DistanceFactor(schedule.TestFlag(VMaintSchedule::flagKm), m_nDistanceUnit != 0);
            text = DistanceText(schedule.GetRunningTotal() * factor, 1, field);
            if (schedule.IsDue())
                text += " passed distance.";
        } else if (type == VMaintSchedule::typeAtTime || type == VMaintSchedule::typeAtTimeRepeat) {
            text = FormatTime(schedule.GetRunningTotal(), TRUE, TRUE);
            if (schedule.IsDue())
                text += " passed time.";
        } else if (type == VMaintSchedule::typeAtDate || type == VMaintSchedule::typeAtDateRepeat) {
            text = FormatInt(schedule.GetCount());
            if (schedule.IsDue())
                text += " days passed date.";
        }
        code = codeStatusDataField;
        break;
    case idType: {
        const VMaintType* maintType = m_pTypes->GetByID(schedule.GetMaintTypeID());
        // A schedule whose type was deleted shows "n/a" as its type.
        text = maintType ? maintType->GetName() : msrd::kNotAvailable;
        code = codeTypeField;
        break;
    }
    case idSchedulingType:
        text = VStringTbl::ItemText(IDS_TBL_MAINT_INTERVAL_KINDS, type, msrd::kNotAvailable);
        code = codeSchedulingTypeField;
        break;
    default:
        return FALSE;
    }
    if (!WriteField(field, text))
        throw VReportException(code, index);
    return TRUE;
}
