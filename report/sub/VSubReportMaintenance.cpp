/*
 * Builds three maintenance column reports and registers each type number with its class and column
 * catalogue. For one maintenance entry, Run stores the document's lists and the distance unit, and
 * WriteBody writes a row per type slot: it finds the earlier maintenance of that slot's type, sums
 * the entries the maintained object took part in from then through this entry, and CellOf turns
 * the sum into cells. The entries report walks the whole maintenance list and writes each entry
 * that has the given type. The weekly report hands a list binder and a cell function to RunPeriod.
 * For these last two, XMaintObjects is bound to the document at the start of a run and turns an
 * entry's object kind and id into a name.
 */
#include "report/sub/VSubReportMaintenance.h"

#include "afx/afx_text.h"
#include "core/VFormat.h"
#include "core/VKiroObject.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "equipment/VUsageObject.h"
#include "log/VEntryBiking.h"
#include "report/engine/VEntryColumnReport.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VSubReportMaintenances, VColumnReport, 1)
IMPLEMENT_SERIAL(VSubReportMaintEntries, VColumnReport, 1)
IMPLEMENT_SERIAL(VSubReportWeeklyMaintenance, VColumnReport, 1)

namespace maintenance_subreport_detail {

// The columns the one-entry report can show; their ids are the Column values below that
// VSubReportMaintenances::CellOf answers.
const VCatalogueColumn kMaintenanceCatalogue[] = {
    {310, "Maintenance type", "Maint. type", 12, 0x01},
    {200, "Maintenance desc.", "Description", 15, 0x01},
    {140, "Distance", nullptr, 8, 0x01},
    {143, "ODO distance", "ODO dst.", 8, 0x01},
    {102, "Exercise time", "Exec. time", 10, 0x01},
    {103, "Total time", nullptr, 10, 0x01},
    {203, "No. of entries", "Cnt.", 4, 0x01},
    {23, "Last done", nullptr, 10, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VCatalogueColumn kEntryCatalogue[] = {
    {23, "Date", nullptr, 10, 0x01},
    {100, "Time", nullptr, 5, 0x01},
    {205, "Used time", nullptr, 5, 0x01},
    {271, "Object", nullptr, 15, 0x01},
    {355, "# Counter", "#", 4, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VCatalogueColumn kWeeklyCatalogue[] = {
    {23, "Date", nullptr, 10, 0x01},
    {100, "Time", nullptr, 7, 0x01},
    {271, "Object", nullptr, 10, 0x01},
    {272, "Object type", nullptr, 10, 0x01},
    {205, "Used time", nullptr, 8, 0x01},
    {310, "Maintenance type", "Maint. type", 12, 0x01},
    {200, "Notes", nullptr, 20, 0x01},
    {355, "# Counter", "#", 2, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

// Each registration ties a type number to its class and catalogue while the statics are built,
// before any report runs.
const VReportTypeRegistration g_maintenances(VSubReportMaintenances::kType, RUNTIME_CLASS(VSubReportMaintenances),
                                             kMaintenanceCatalogue);
const VReportTypeRegistration g_entries(VSubReportMaintEntries::kType, RUNTIME_CLASS(VSubReportMaintEntries),
                                        kEntryCatalogue);
const VReportTypeRegistration g_weekly(VSubReportWeeklyMaintenance::kType,
                                       RUNTIME_CLASS(VSubReportWeeklyMaintenance), kWeeklyCatalogue);

// Column ids shared by every CellOf here; one id can mean a different cell in each report, e.g.
// 200 is the type's description in the one-entry report but the entry's notes in the weekly one.
enum Column : int {
    idRecordId = 15,
    idDate = 23,
    idTime = 100,
    idExerciseTime = 102,
    idTotalTime = 103,
    idDistance = 140,
    idOdoDistance = 143,
    idDescription = 200,
    idCount = 203,
    idUsedTime = 205,
    idObject = 271,
    idObjectKind = 272,
    idTypes = 310,
    idCounter = 355,
};

// "n/a" fills a cell that has no value; "---" fills a distance cell of a type that does not show a
// distance interval.
const CString kNotAvailable = "n/a";
const CString kNoInterval = "---";

// A time of day as "hh:mm" on the settings' clock; "n/a" for midnight, which stands for no time.
CString ClockText(const VMaintEntry& entry, const VSetup& setup)
{
    // A time of zero seconds is read as no time, so an entry stamped exactly at midnight also
    // shows n/a.
    const float seconds = entry.GetDateTime().GetTime();
    if (seconds == 0)
        return kNotAvailable;
    return VEntryColumnReport::ClockText(seconds, setup.IsOption(VSetup::Opt24HourClock));
}

CString UsedTime(const VMaintEntry& entry) { return FormatTime(entry.GetTime(), TRUE, TRUE); }

} // namespace maintenance_subreport_detail

namespace msd = maintenance_subreport_detail;

// ---- the objects by kind

void XMaintObjects::Bind(CKiroDoc& document)
{
    // Kind 0 gets no list, so NameOf answers n/a for a general maintenance; each Bind replaces
    // every pointer, so a run sees the current document.
    m_lists[MaintKindGeneral] = nullptr;
    m_lists[MaintKindBike] = &document.GetBikeList();
    m_lists[MaintKindWheel] = &document.GetWheelList();
    m_lists[MaintKindTire] = &document.GetTireList();
    m_lists[MaintKindComputer] = &document.GetComputerList();
    m_lists[MaintKindMonitor] = &document.GetMonitorList();
    m_lists[MaintKindSki] = &document.GetSkiList();
    m_lists[MaintKindEquipment] = &document.GetEquipmentList();
}

CString XMaintObjects::NameOf(int kind, WORD id) const
{
    // An unknown kind, an id not found in the list and an object that is not a VBaseName all end
    // in n/a.
    const VBaseList* list = ListOf(kind);
    const auto* object = list ? dynamic_cast<const VBaseName*>(list->FindByID(id)) : nullptr;
    return object ? object->GetName() : msd::kNotAvailable;
}

// ---- one maintenance entry

VSubReportMaintenances::VSubReportMaintenances() : VSubreport(kType) {}

void VSubReportMaintenances::Run(VReport& parent, const VMaintEntry& entry)
{
    // The pointers and the unit are set inside the parent's run and before WriteBody, which with
    // the Sum methods reads them.
    RunInParent(parent, [&] {
        m_pEntry = &entry;
        CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingDocument);
        m_pEntries = &document.GetMaintEntryList();
        m_pTypes = &document.GetMaintTypeList();
        m_pRides = &document.GetBikingEntryList();
        m_nDistanceUnit = m_setup.GetUnit(VSetup::UnitDistance);
        WriteBody();
    });
}

void VSubReportMaintenances::WriteBody()
{
    WriteTable([&] {
        // Every slot, so that an empty one among them hides no type after it.
        for (int i = 0; i < m_pEntry->GetTypeCount(); ++i) {
            // A slot whose type id is not in the type list writes no row.
            const VMaintType* type = m_pTypes->GetByID(m_pEntry->GetTypeID(i));
            if (!type)
                continue;
            VEntrySummary summary;
            summary.Clear();
            // When FindPrevious gives no earlier maintenance for slot i, the summary stays empty:
            // the time cells and Last done show n/a and the count shows 0.
            const VMaintEntry* previous = m_pEntries->FindPrevious(*m_pEntry, i);
            if (previous)
                SumEntries(summary, *previous);
            WriteRow(summary, *type, previous);
        }
    });
}

void VSubReportMaintenances::SumEntries(VEntrySummary& summary, const VMaintEntry& previous)
{
    // Which entries count depends on the object kind: a bike's own rides, the rides a wheel or
    // computer lists as using it, or every sport's entries for a monitor; any other kind, general
    // included, sums nothing.
    switch (m_pEntry->GetObjectKind()) {
    case MaintKindBike:
        SumBikeEntries(summary, previous);
        break;
    case MaintKindWheel:
    case MaintKindComputer: {
        CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingSumDocument);
        const VUsageObjectList& objects = m_pEntry->GetObjectKind() == MaintKindWheel
                                              ? static_cast<VUsageObjectList&>(document.GetWheelList())
                                              : static_cast<VUsageObjectList&>(document.GetComputerList());
        // A wheel or computer id missing from its list leaves the summary empty.
        if (const VUsageObject* object = objects.GetByID(m_pEntry->GetObjectID()))
            SumUsageEntries(summary, previous, object);
        break;
    }
    case MaintKindMonitor:
        SumMonitorEntries(summary, previous);
        break;
    default:
        break;
    }
}

template <class Entry, class Take>
void VSubReportMaintenances::WalkSince(VEntryList& entries, const VMaintEntry& previous, int notAnEntryId, Take&& take)
{
    // The walk starts where the list places the previous maintenance's date and stops at the first
    // entry dated after this maintenance, so an entry at exactly this date still counts; stopping
    // there only works on a list kept in date order.
    for (POSITION pos = entries.FindPositionByDate(previous.GetDateTime(), TRUE); pos;) {
        auto* entry = dynamic_cast<Entry*>(entries.GetNext(pos));
        // An object of another class aborts the whole report with the caller's id rather than
        // being skipped.
        if (!entry)
            throw VReportException(VReportException::codeMissingObject, notAnEntryId);
        if (entry->GetDateTime() > m_pEntry->GetDateTime())
            break;
        take(*entry);
    }
}

void VSubReportMaintenances::SumBikeEntries(VEntrySummary& summary, const VMaintEntry& previous)
{
    WalkSince<VEntryBiking>(*m_pRides, previous, notARide, [&](VEntryBiking& ride) {
        // Only the ride's bike object is compared with the maintained object's id.
        if (ride.GetObjectId(ObjectTypeBike) == m_pEntry->GetObjectID())
            summary.Add(ride);
    });
}

void VSubReportMaintenances::SumUsageEntries(VEntrySummary& summary, const VMaintEntry& previous,
                                             const VUsageObject* object)
{
    WalkSince<VEntryBiking>(*m_pRides, previous, notARideOfTheObject, [&](VEntryBiking& ride) {
        if (object->IsUsedBy(ride.GetID()))
            summary.Add(ride);
    });
}

void VSubReportMaintenances::SumMonitorEntries(VEntrySummary& summary, const VMaintEntry& previous)
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingMonitorDocument);
    // Every sport from biking through the last user sport is walked, and a sport the document has
    // no list for is skipped.
    for (int sport = VEntry::SportBiking; sport <= VEntry::SportLastUser; ++sport) {
        VEntryList* entries = document.GetEntryList(sport);
        if (!entries)
            continue;
        WalkSince<VEntry>(*entries, previous, notAnEntry, [&](VEntry& entry) {
            if (entry.GetMonitorId() == m_pEntry->GetObjectID())
                summary.Add(entry);
        });
    }
}

void VSubReportMaintenances::WriteRow(const VEntrySummary& summary, const VMaintType& type,
                                      const VMaintEntry* previous)
{
    WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, summary, type, previous); });
}

VSubreportCell VSubReportMaintenances::CellOf(int id, const VEntrySummary& summary, const VMaintType& type,
                                              const VMaintEntry* previous) const
{
    // A type without the distance-interval flag shows --- in both distance columns, whatever the
    // sum holds.
    const BOOL interval = type.TestFlag(VMaintType::flagShowDistanceInterval);
    const BOOL none = summary.GetCount() == 0;
    switch (id) {
    case msd::idTypes:
        return {type.GetName(), codeTypeCell};
    case msd::idDescription:
        return {type.GetDescription(), codeDescriptionCell};
    case msd::idDistance:
        return {!interval ? msd::kNoInterval
                : none    ? msd::kNotAvailable
                          : FormatNumber(summary.GetDistance(m_nDistanceUnit), -1, FALSE),
                codeDistanceCell};
    case msd::idOdoDistance:
        // A monitor measures no distance.
        return {!interval                                                ? msd::kNoInterval
                : none || m_pEntry->GetObjectKind() == MaintKindMonitor ? msd::kNotAvailable
                    : FormatNumber(summary.GetOdoDistance(m_nDistanceUnit), -1, FALSE),
                codeOdoCell};
    case msd::idExerciseTime:
        return {none ? msd::kNotAvailable : FormatTime(summary.GetExerciseTime(), TRUE, TRUE), codeExerciseTimeCell};
    case msd::idTotalTime:
        return {none ? msd::kNotAvailable : FormatTime(summary.GetTotalTime(), TRUE, TRUE), codeTotalTimeCell};
    case msd::idCount:
        return {FormatInt(summary.GetCount()), codeCountCell};
    // The Date id is the Last done column: the previous maintenance's date, or n/a without one.
    case msd::idDate:
        return {previous ? previous->GetDateTime().Format(m_setup.GetDateFormatString()) : msd::kNotAvailable,
                codeLastDoneCell};
    default:
        return {};
    }
}

// ---- the entries of one type

VSubReportMaintEntries::VSubReportMaintEntries() : VSubreport(kType) {}

void VSubReportMaintEntries::Run(VReport& parent, const VMaintType& type)
{
    // The object lists are bound anew on each run, before WriteBody needs names.
    RunInParent(parent, [&] {
        CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingDocument);
        m_objects.Bind(document);
        m_pEntries = &document.GetMaintEntryList();
        WriteBody(type);
    });
}

void VSubReportMaintEntries::WriteBody(const VMaintType& type)
{
    WriteTable([&] {
        // Every entry is checked in list order; one that is not a VMaintEntry aborts the report.
        for (POSITION pos = m_pEntries->GetHeadPosition(); pos;) {
            const auto* entry = dynamic_cast<const VMaintEntry*>(m_pEntries->GetNext(pos));
            if (!entry)
                throw VReportException(VReportException::codeMissingObject, notAMaintEntry);
            if (!entry->HasType(type.GetID()))
                continue;
            // The row is counted before its cells are made, so the counter cell's GetRowCount
            // already includes this row.
            CountRow();
            WriteRow(*entry);
        }
    });
}

void VSubReportMaintEntries::WriteRow(const VMaintEntry& entry)
{
    WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, entry); });
}

VSubreportCell VSubReportMaintEntries::CellOf(int id, const VMaintEntry& entry) const
{
    switch (id) {
    case msd::idDate:
        return {entry.GetDateTime().Format(m_setup.GetDateFormatString()), codeDateCell};
    case msd::idTime:
        return {msd::ClockText(entry, m_setup), codeTimeCell};
    case msd::idUsedTime:
        return {msd::UsedTime(entry), codeUsedTimeCell};
    case msd::idObject:
        return {m_objects.NameOf(entry.GetObjectKind(), entry.GetObjectID()), codeObjectCell};
    case msd::idCounter:
        return {FormatInt(GetRowCount()), codeCounterCell};
    default:
        return {};
    }
}

// ---- the entries of a week or day

VSubReportWeeklyMaintenance::VSubReportWeeklyMaintenance() : VDiarySubreport(kType) {}

void VSubReportWeeklyMaintenance::Run(VReport& parent, const VDate& start, WORD groupId)
{
    static const XFailures failures{missingDocument,    notAMaintEntry, notAMaintEntry,
                                    notAColumn,         codeUnknownColumn, "maintenance"};
    RunPeriod<VMaintEntry>(
        parent, start, groupId, failures,
        [&](CKiroDoc& document) -> VBaseDateList& {
            m_objects.Bind(document);
            m_pTypes = &document.GetMaintTypeList();
            return document.GetMaintEntryList();
        },
        [&](const VMaintEntry& entry, int id) { return CellOf(entry, id); });
}

VSubreportCell VSubReportWeeklyMaintenance::CellOf(const VMaintEntry& entry, int id) const
{
    switch (id) {
    case msd::idTime:
        return {msd::ClockText(entry, m_setup), codeTimeCell};
    case msd::idObject:
        return {m_objects.NameOf(entry.GetObjectKind(), entry.GetObjectID()), codeObjectCell};
    case msd::idObjectKind: {
        // The kind's name is taken from a string table by the kind number; a number with no item
        // there shows n/a.
        VStringTbl kinds(IDS_TBL_MAINT_OBJECT_KINDS);
        LPCTSTR kind = kinds.GetItem(entry.GetObjectKind());
        return {kind ? CString(kind) : msd::kNotAvailable, codeKindCell};
    }
    case msd::idUsedTime:
        return {msd::UsedTime(entry), codeUsedTimeCell};
    case msd::idTypes:
        return {TypeNames(entry, GetColumn(FindById(id))->GetWidth()), codeTypesCell};
    case msd::idDescription:
        return {OneLine(entry.GetDescription()), codeNotesCell};
    case msd::idCounter:
        return {FormatInt(GetRowCount()), codeCounterCell};
    case msd::idRecordId:
        return {FormatInt(entry.GetID()), codeIdCell};
    default:
        return {};
    }
}

CString VSubReportWeeklyMaintenance::TypeNames(const VMaintEntry& entry, int width) const
{
    // HTML output keeps every name whole; other output is cut to the column's width.
    const BOOL whole = IsHtmlOutput();
    CString text;
    // The width is in characters, so multibyte names are measured with AfxCharCount and cut with
    // AfxCharToByte.
    int length = 0;   // in characters
    for (POSITION pos = m_pTypes->GetHeadPosition(); pos;) {
        const auto* type = dynamic_cast<const VMaintType*>(m_pTypes->GetNext(pos));
        if (!type)
            throw VReportException(VReportException::codeMissingObject, notAMaintType);
        if (!entry.HasType(type->GetID()))
            continue;
        if (!text.IsEmpty()) {
            text += ", ";
            length += 2;
        }
        const CString& name = type->GetName();
        const int nameLength = AfxCharCount((LPCTSTR)name);
        // Example, width 12, types Chain and Brakes: Chain fits (length 5); the separator makes 7,
        // 7 + 6 is not below 12, so room is 12 - 7 - 3 = 2 and the text ends as "Chain, Br..." of
        // length 12.
        if (whole || length + nameLength < width) {
            text += name;
            length += nameLength;
        } else {
            // Three characters are kept for the ellipsis; at width 10 the example gives room 0, so
            // only "..." follows the separator.
            const int room = width - length - 3;
            if (room > 0) {
                text += name.Left(AfxCharToByte((LPCTSTR)name, room));
                length += room;
            }
            text += "...";
            length += 3;
        }
        // Once the width is reached no later type is added, not even its separator.
        if (!whole && length >= width)
            break;
    }
    return text;
}
