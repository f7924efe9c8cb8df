/*
 * Writes the usage reports for cyclo-computers, equipment, tires and wheels. Each concrete class
 * picks its object list in BindObjects and writes one description block per object in
 * WriteObjects. VBikeUsageReport::Run supplies the fixed order around them: check, bind, select
 * the chosen objects, open the output, write, close. The shared frame holds the per-kind ids in
 * m_kind. The entry list's selection marks which rides belong to the object being written, so
 * every object re-selects the rides before its table is written.
 */
#include "report/entry/VBikeUsageReports.h"

#include "document/CKiroDoc.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VRuleSet.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

// The abstract frame is only dynamic, while the four concrete reports are serial with schema 1, so
// the archive can create them.
IMPLEMENT_DYNAMIC(VBikeUsageReport, VShortBikingReport)
IMPLEMENT_SERIAL(VComputerUsageReport, VBikeUsageReport, 1)
IMPLEMENT_SERIAL(VEquipmentUsageReport, VBikeUsageReport, 1)
IMPLEMENT_SERIAL(VTireUsageReport, VBikeUsageReport, 1)
IMPLEMENT_SERIAL(VWheelUsageReport, VBikeUsageReport, 1)

namespace bike_usage_detail {

// Record kinds of the template list's deletions.
enum RecordKind : int { recordComputers = 0, recordEquipment = 1, recordWheels = 3, recordTires = 4 };

using XUsageKind = VBikeUsageReport::XUsageKind;
// The fields, in XUsageKind order, are: report type, cannotRun code, wrongDocument id, wrongObject
// id and record kind.
const XUsageKind kComputer = {25, 904, 16050, 16051, recordComputers};
const XUsageKind kEquipment = {26, 905, 16003, 16004, recordEquipment};
const XUsageKind kTire = {27, 906, 3253, 3250, recordTires};
const XUsageKind kWheel = {28, 907, 16202, 16201, recordWheels};

// Ties each report type to the class that serves it; these objects are built during static
// initialisation.
const VReportTypeRegistration g_computerUsageType(kComputer.reportType, RUNTIME_CLASS(VComputerUsageReport));
const VReportTypeRegistration g_equipmentUsageType(kEquipment.reportType, RUNTIME_CLASS(VEquipmentUsageReport));
const VReportTypeRegistration g_tireUsageType(kTire.reportType, RUNTIME_CLASS(VTireUsageReport));
const VReportTypeRegistration g_wheelUsageType(kWheel.reportType, RUNTIME_CLASS(VWheelUsageReport));

// Ids of VReportException::codeMissingObject thrown by the equipment and tire reports.
enum MissingObject : int { notARideCopy = 16002, notARide = 3251, missingFlatColumn = 3252 };

// The one column id that VTireUsageReport::WriteSportCell writes itself; every other column goes
// to the short biking report.
constexpr WORD kFlatColumn = 278;
constexpr int codeFlatCell = 3251;

LPCTSTR EnabledText(BOOL enabled) { return enabled ? "Enabled" : "Disabled"; }

} // namespace bike_usage_detail

namespace bud = bike_usage_detail;

// ---- the frame

VBikeUsageReport::VBikeUsageReport(const XUsageKind& kind) : VUsageReportFrame(kind.recordKind), m_kind(kind)
{
    // The base reads the report type from m_nType, so it has to match the kind.
    m_nType = kind.reportType;
}

void VBikeUsageReport::CopyFrom(const VReport& other)
{
    // The base settings are copied first, then the chosen ids.
    VShortBikingReport::CopyFrom(other);
    CopyChosenIds(other);
}

void VBikeUsageReport::Serialize(CArchive& ar)
{
    // Loading reads the fields in the same order as storing, so the chosen ids must stay after the
    // base fields.
    VShortBikingReport::Serialize(ar);
    m_chosenIds.Serialize(ar);
}

BOOL VBikeUsageReport::Run(LPCTSTR fileName)
{
    // Fails before any output is opened when there is no column or no document.
    if (GetColumnCount() < 1 || !m_pDocument)
        throw VReportException(m_kind.cannotRun, 0);
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, m_kind.wrongDocument);
    VBaseList& objects = BindObjects(document);
    // The return value tells WriteObjects whether every object is covered or only the chosen ones.
    const BOOL all = SelectChosenObjects(objects);
    // Opens the output; on FALSE nothing is written and Close is not reached.
    if (!VShortBikingReport::Run(fileName))
        return FALSE;
    SetSportIndex(VEntry::SportBiking);
    WriteObjects(objects, all);
    // Closing only after all objects are written keeps every block and table in one output.
    Close(FALSE);
    return TRUE;
}

void VBikeUsageReport::WriteRidesUsedBy(const VUsageObject& object, LPCTSTR neverUsed)
{
    // SelectUsedBy returns how many rides it selected, so zero means the object was never ridden.
    if (m_pEntryList->SelectUsedBy(object) == 0)
        WriteNeverUsed(neverUsed);
    else
        WriteEntryTable();
}

// ---- cyclo-computers

VComputerUsageReport::VComputerUsageReport() : VBikeUsageReport(bud::kComputer) {}

VBaseList& VComputerUsageReport::BindObjects(CKiroDoc& document) { return document.GetComputerList(); }

void VComputerUsageReport::WriteObjects(VBaseList& objects, BOOL all)
{
    // Elements that are not VComputer fail with the kind's wrongObject id.
    ForEachObject<VComputer>(objects, all, m_kind.wrongObject, [this](VComputer& computer) {
        BeginBlock(16, 40, 5);
        AddBlockRow("Cyclo-computer", computer.GetName());
        AddBlockRow("Brand name", computer.GetBrand());
        AddBlockRow("Model name", computer.GetModel());
        // A computer counts as enabled unless its flagDisabled bit is set.
        AddBlockRow("Status", bud::EnabledText(!computer.TestFlag(VComputer::flagDisabled)));
        WriteBlock();
        WriteRidesUsedBy(computer, "The cyclo-computer has never been used.");
    });
}

// ---- equipment

VEquipmentUsageReport::VEquipmentUsageReport() : VBikeUsageReport(bud::kEquipment)
{
    // A new report starts with every option byte set to 1.
    m_options.SetSize(optionCount);
    for (int i = 0; i < optionCount; ++i)
        m_options[i] = 1;
}

VEquipmentUsageReport::VEquipmentUsageReport(const VEquipmentUsageReport& other) : VBikeUsageReport(other)
{
    // m_overrides is not copied, so the copy starts with no ride copies.
    m_options.Copy(other.m_options);
}

// Frees any ride copies still owned by m_overrides.
VEquipmentUsageReport::~VEquipmentUsageReport() { m_overrides.DeleteAll(); }

void VEquipmentUsageReport::SetOption(int option, BOOL on)
{
    // An option index outside the array is ignored.
    if (option >= 0 && option < m_options.GetSize())
        m_options[option] = on ? 1 : 0;
}

void VEquipmentUsageReport::CopyFrom(const VReport& other)
{
    VBikeUsageReport::CopyFrom(other);
    // Options are copied only from another equipment usage report, and never from itself.
    if (const auto* report = dynamic_cast<const VEquipmentUsageReport*>(&other); report && report != this)
        m_options.Copy(report->m_options);
}

void VEquipmentUsageReport::Serialize(CArchive& ar)
{
    VBikeUsageReport::Serialize(ar);
    m_options.Serialize(ar);
    // Pads a short array with set options: a stored array of 2 bytes gains indices 2 and 3, both
    // set to 1.
    if (ar.IsLoading())
        for (INT_PTR i = m_options.GetSize(); i < optionCount; ++i)
            m_options.Add(1);
}

VBaseList& VEquipmentUsageReport::BindObjects(CKiroDoc& document) { return document.GetEquipmentList(); }

BOOL VEquipmentUsageReport::UsesOverrides(const VEquipment& item) const
{
    const VRuleSetList* rules = item.GetRuleSetList();
    // Overrides apply only when optionNoOverrides is clear and the item has a non-empty rule set
    // list.
    return !IsOptionSet(optionNoOverrides) && rules && rules->GetCount() > 0;
}

void VEquipmentUsageReport::WriteObjects(VBaseList& objects, BOOL all)
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, m_kind.wrongDocument);
    ForEachObject<VEquipment>(objects, all, m_kind.wrongObject, [&](VEquipment& item) {
        WriteEquipmentHeader(document, item);
        // This selects exactly the rides the item used. PrepareEntries relies on that selection
        // when it decides which rides to copy.
        if (document.GetBikingEntryList().SelectUsedBy(item) == 0) {
            WriteNeverUsed(item.GetName() + " has never been used.");
            return;
        }
        // The copies the item's rules make of the rides go with its table, also when it fails.
        entry_report::XListEmptier copies(m_overrides, entry_report::XListEmptier::ownedEntries);
        // m_overrides is filled only after the emptier exists, so every copy made here falls under
        // it.
        PrepareEntries(document, item);
        WriteEntryTable();
    });
}

void VEquipmentUsageReport::WriteEquipmentHeader(CKiroDoc& document, const VEquipment& item)
{
    BeginBlock(12, 40, 4);
    AddBlockRow("Equipment", item.GetName());
    // An item whose type id is not found gets no Type row.
    const VEquipmentType* type = document.GetEquipmentTypeList().GetByID(item.GetType());
    if (IsOptionSet(optionType) && type)
        AddBlockRow("Type", type->GetName());
    if (IsOptionSet(optionStatus))
        AddBlockRow("Status", bud::EnabledText(item.IsActive()));
    if (IsOptionSet(optionAttachedTo))
        WriteAttachedTo(document, item);
    // Counts only whether a rule set list exists, not how many rules it holds.
    const CString overrides = item.GetRuleSetList() && !IsOptionSet(optionNoOverrides) ? "Defined" : "Not defined";
    AddBlockRow("Overrides   : ", "Overrides   : ", overrides);
    WriteBlock();
}

void VEquipmentUsageReport::WriteAttachedTo(CKiroDoc& document, const VEquipment& item)
{
    const VEquipmentType* type = document.GetEquipmentTypeList().GetByID(item.GetType());
    // Without a known type, the list to search cannot be chosen, so no row is written.
    if (!type)
        return;
    VBaseList* objects = nullptr;
    // The type's object kind selects the bike, wheel or tire list; any other kind writes no rows.
    switch (type->GetObjectKind()) {
    case VEquipmentType::kindBike: objects = &document.GetBikeList(); break;
    case VEquipmentType::kindWheel: objects = &document.GetWheelList(); break;
    case VEquipmentType::kindTire: objects = &document.GetTireList(); break;
    default: return;
    }
    // Attached ids that are missing from the list, or whose objects are not VBaseName, are
    // skipped.
    for (int i = 0; i < item.GetObjectCount(); ++i)
        if (const auto* object = dynamic_cast<const VBaseName*>(objects->FindByID(item.GetObjectID(i))))
            AddBlockRow("Attached to", object->GetName());
}

void VEquipmentUsageReport::PrepareEntries(CKiroDoc& document, const VEquipment& item)
{
    VEntryBikingList& rides = document.GetBikingEntryList();
    // Custom sort has no effect here: the rides are written in date order.
    m_pEntryList = &rides;
    // Without overrides, the table is written from the document's rides as selected.
    if (!UsesOverrides(item))
        return;
    const XRuleContext context = document.GetRuleContext();
    // Only selected rides are copied. Each copy is marked selected and handed to m_overrides,
    // which owns it from then on.
    const auto copyOverridden = [&](VEntryBiking& ride) {
        if (!ride.IsSelected())
            return;
        VEntry* copy = item.GetRuleSetList()->MakeOverriddenCopy(ride, context);
        copy->SetSelected(1);
        m_overrides.AddTail(copy);
    };
    // An element of the ride list that is not VEntryBiking fails with notARideCopy.
    entry_report::ForEachEntry<VEntryBiking>(rides, TRUE, RUNTIME_CLASS(VEntryBiking), bud::notARideCopy,
                                             copyOverridden);
    // Only after all copies are made does the table source switch to m_overrides.
    m_pEntryList = &m_overrides;
}

// ---- tires

VTireUsageReport::VTireUsageReport() : VBikeUsageReport(bud::kTire) {}

VBaseList& VTireUsageReport::BindObjects(CKiroDoc& document) { return document.GetTireList(); }

void VTireUsageReport::WriteObjects(VBaseList& objects, BOOL all)
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, m_kind.wrongDocument);
    VStringTbl wheelClasses(IDS_TBL_WHEEL_CLASSES);
    ForEachObject<VTire>(objects, all, m_kind.wrongObject, [&](VTire& tire) {
        const VTireType* type = document.GetTireTypeList().GetByID(tire.GetTypeID());
        // GetItem may return null; the row then shows an empty string.
        LPCTSTR wheelClass = wheelClasses.GetItem(type->GetClass());
        BeginBlock(12, 30, 5);
        AddBlockRow("Tire name", tire.GetName());
        AddBlockRow("Tire type", type->GetName());
        AddBlockRow("Wheel class", wheelClass ? wheelClass : "");
        AddBlockRow("Status", bud::EnabledText(tire.IsEnabled()));
        WriteBlock();

        // A ride on the tire at the front and at the back counts once, at the front.
        int used = 0;
        // The stored selection value is 1 for the front, 2 for the back and 0 for neither.
        // WriteSportCell later reads that front/back mark.
        const auto markPosition = [&](VEntryBiking& ride) {
            BYTE position = 0;
            if (ride.GetTireId(TRUE) == tire.GetID())
                position = 1;
            else if (ride.GetTireId(FALSE) == tire.GetID())
                position = 2;
            ride.SetSelected(position);
            used += position != 0;
        };
        // Every ride is visited, so rides of the previous tire lose their selection.
        entry_report::ForEachEntry<VEntryBiking>(*m_pEntryList, TRUE, RUNTIME_CLASS(VEntryBiking), bud::notARide,
                                                 markPosition);
        if (used == 0) {
            WriteNeverUsed("The tire has never been used.");
            return;
        }
        // Set before the table, for each tire in turn.
        m_wObjectId = tire.GetID();
        WriteEntryTable();
    });
}

BOOL VTireUsageReport::WriteSportCell(VEntry& entry, int index)
{
    const VColumn& column = ColumnForCell(index, bud::missingFlatColumn);
    // Only column 278 is written here; every other column keeps the short biking behaviour.
    if (column.GetId() != bud::kFlatColumn)
        return VShortBikingReport::WriteSportCell(entry, index);
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, m_kind.wrongDocument);
    const auto& ride = static_cast<const VEntryBiking&>(entry);
    // A flag value of 1 picks the ride's front tire id; any other value picks the back one.
    const VTire* tire = document.GetTireList().GetByID(ride.GetTireId(entry.GetFlagValue() == 1));
    const float odometer = tire->GetPunctureOdo(entry.GetID());
    // A puncture odometer of 0 or less writes "-"; a positive one is written with one decimal.
    WriteText(column, odometer > 0 ? entry_report::OneDecimal(odometer) : CString("-"), bud::codeFlatCell, index);
    return TRUE;
}

// ---- wheels

VWheelUsageReport::VWheelUsageReport() : VBikeUsageReport(bud::kWheel) {}

VBaseList& VWheelUsageReport::BindObjects(CKiroDoc& document) { return document.GetWheelList(); }

void VWheelUsageReport::WriteObjects(VBaseList& objects, BOOL all)
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, m_kind.wrongDocument);
    ForEachObject<VWheel>(objects, all, m_kind.wrongObject, [&](VWheel& wheel) {
        BeginBlock(12, 20, 4);
        AddBlockRow("Wheel", wheel.GetName());
        AddBlockRow("Type", wheel.IsFront() ? "Front" : "Back");
        AddBlockRow("Status", bud::EnabledText(!wheel.TestFlag(VWheel::flagDisabled)));
        // The Attached to row appears only when a bike holding this wheel is found.
        if (const VBike* bike = document.GetBikeList().FindByPart(VBikeList::partWheel, wheel.GetID()))
            AddBlockRow("Attached to", bike->GetName());
        WriteBlock();
        // Set before the rides are selected and written, for each wheel in turn.
        m_wObjectId = wheel.GetID();
        WriteRidesUsedBy(wheel, "The wheel has never been used.");
    });
}
