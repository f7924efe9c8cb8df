/*
 * Writes two field-based maintenance reports: one line group per maintenance entry, and one per
 * maintenance type. It also keeps the per-kind object id lists that the entry report filters by.
 * Each Run checks the document, runs the base VFullReport Run, binds the document's object names,
 * walks the list in the order flagAscending sets, and closes. Each field is first offered to
 * WriteStandardField, then to the report's own switch, and an id neither handles throws
 * codeUnknownField. The id lists serialize as a count followed by that many lists, so files with
 * fewer kinds still load.
 */
#include "report/other/VMaintenanceReports.h"

#include <algorithm>

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VAccount.h"
#include "log/VSelectGroup.h"
#include "report/engine/VEntryColumnReport.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

// Registers both report classes for MFC serialization at schema 1 under VFullReport.
IMPLEMENT_SERIAL(VGeneralMaintenanceReport, VFullReport, 1)
IMPLEMENT_SERIAL(VMaintenanceTypeReport, VFullReport, 1)

namespace maintenance_report_detail {

// Namespace-scope registrations that pair each report's kType with its runtime class.
const VReportTypeRegistration g_general(VGeneralMaintenanceReport::kType, RUNTIME_CLASS(VGeneralMaintenanceReport));
const VReportTypeRegistration g_types(VMaintenanceTypeReport::kType, RUNTIME_CLASS(VMaintenanceTypeReport));

const CString kNotAvailable = "n/a";


// The record the standard fields see for a record that is not dated: its id, its revision and
// its creation day.
VBaseDate StandardRecordOf(const VBaseName& object)
{
    // Types have no date of their own, so the creation day is set as the record's date.
    VBaseDate record;
    record.CopyRevision(object);
    record.SetID(object.GetID());
    record.SetDate(object.GetCreated());
    return record;
}

// The name of the account class, "n/a" for none or a class that no longer exists.
CString ClassName(const VAccountClassList& classes, WORD classId)
{
    // Class id 0 gives "n/a" without a lookup. A found object is cast straight to VAccountClass.
    const VBase* found = classId ? classes.FindByID(classId) : nullptr;
    return found ? static_cast<const VAccountClass*>(found)->GetName() : kNotAvailable;
}

// The value through the report's field writer; the code with the field index when refused.
void WriteValue(VFullReport& report, const VReportData& field, const CString& text, int code, int index)
{
    // Throws the caller's cell code with the field index, so a failure names the field that was
    // refused.
    if (!report.WriteField(field, text))
        throw VReportException(code, index);
}

// Free text after the field's leading text; the code with the index when the text is refused.
void WriteNote(VFullReport& report, const VReportData& field, const CString& text, int code, int index)
{
    // The leading text must be accepted before the free text is written. Only that first step can
    // throw.
    if (!report.WriteLeadingText(field))
        throw VReportException(code, index);
    report.WriteTextField(field, text);
}

} // namespace maintenance_report_detail

namespace mrd = maintenance_report_detail;

// ---- the object-id lists

void XMaintObjectIds::Copy(const XMaintObjectIds& other)
{
    for (int kind = 0; kind < kCount; ++kind)
        m_lists[kind].Copy(other.m_lists[kind]);
}

void XMaintObjectIds::RemoveAll()
{
    for (CWordArray& list : m_lists)
        list.RemoveAll();
}

// Kinds below MaintKindBike are skipped, and zero ids are ignored. For example, lists holding only
// {0} give FALSE, and the entry report then applies no object filter.
BOOL XMaintObjectIds::HasObjectFilter() const
{
    for (int kind = MaintKindBike; kind < kCount; ++kind)
        for (INT_PTR i = 0; i < m_lists[kind].GetSize(); ++i)
            if (m_lists[kind][i] != 0)
                return TRUE;
    return FALSE;
}

// Stores a DWORD count, then that many lists. Loading reads the count and rejects a negative one
// or one above kCount with badIndex.
void XMaintObjectIds::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreCount(ar);
        SerializeLists(ar, kCount);
    } else {
        SerializeLists(ar, LoadCount(ar));
    }
}

void XMaintObjectIds::StoreCount(CArchive& ar) { ar << (DWORD)kCount; }

int XMaintObjectIds::LoadCount(CArchive& ar)
{
    LONG count;
    ar >> count;
    if (count < 0 || count > kCount)
        ar.ThrowException(CArchiveException::badIndex);
    return (int)count;
}

void XMaintObjectIds::SerializeLists(CArchive& ar, int count)
{
    // Clearing first leaves every kind past the loaded count empty. For example, 2 stored lists
    // with a larger kCount leave the higher kinds with no ids.
    if (ar.IsLoading())
        RemoveAll();
    for (int kind = 0; kind < count; ++kind)
        m_lists[kind].Serialize(ar);
}

// ---- general maintenance

VGeneralMaintenanceReport::VGeneralMaintenanceReport() : VFullReport(kType) {}

VGeneralMaintenanceReport::VGeneralMaintenanceReport(const VGeneralMaintenanceReport& other) : VFullReport(other)
{
    m_ranges.Copy(other.m_ranges);
    m_ids.Copy(other.m_ids);
}

void VGeneralMaintenanceReport::CopyFrom(const VReport& other)
{
    VFullReport::CopyFrom(other);
    if (const auto* general = dynamic_cast<const VGeneralMaintenanceReport*>(&other); general && general != this) {
        m_ranges.Copy(general->m_ranges);
        m_ids.Copy(general->m_ids);
    }
}

void VGeneralMaintenanceReport::Serialize(CArchive& ar)
{
    VFullReport::Serialize(ar);
    // The count of the id lists stands before the date ranges, the lists after them.
    int count = XMaintObjectIds::kCount;
    if (ar.IsStoring())
        XMaintObjectIds::StoreCount(ar);
    else
        count = XMaintObjectIds::LoadCount(ar);
    m_ranges.Serialize(ar);
    m_ids.SerializeLists(ar, count);
}

BOOL VGeneralMaintenanceReport::OnDeleteObject(int kind, WORD id)
{
    if (kind == ObjectTypeBike)
        return RemoveFirstId(m_ids[MaintKindBike], id);
    // A deleted maintenance type is removed from the type filter list kept inside m_ids.
    if (kind == kDeletedMaintTypes)
        return RemoveFirstId(m_ids[kTypeList], id);
    return FALSE;
}

void VGeneralMaintenanceReport::ClearObjectRefs() { m_ids.RemoveAll(); }

BOOL VGeneralMaintenanceReport::Run(LPCTSTR fileName)
{
    m_pDoc = dynamic_cast<CKiroDoc*>(m_pDocument);
    if (!m_pDoc)
        throw VReportException(VReportException::codeMissingObject, missingDocument);
    if (!VFullReport::Run(fileName))
        return FALSE;
    m_objects.Bind(*m_pDoc);
    m_nDistanceUnit = m_setup.GetUnit(VSetup::UnitDistance);
    // Worked out once per run, so IsChosen does not rescan every list for each entry.
    m_bObjectFilter = m_ids.HasObjectFilter();
    WriteBody();
    Close(FALSE);
    return TRUE;
}

void VGeneralMaintenanceReport::WriteBody()
{
    if (!m_pDoc)
        throw VReportException(VReportException::codeMissingObject, missingBodyDocument);
    const VSelectGroup* group = nullptr;
    // A group an older file still names after its deletion restricts nothing, as in the other
    // record reports.
    const VBase* named = GetSelectGroup() != 0 ? m_pDoc->GetSelectDataList().FindByID(GetSelectGroup()) : nullptr;
    if (named) {
        group = dynamic_cast<const VSelectData*>(named);
        // A found object of another class throws missingGroup, while an id not found at all leaves
        // group null.
        if (!group)
            throw VReportException(VReportException::codeMissingObject, missingGroup);
    }
    VMaintEntryList& entries = m_pDoc->GetMaintEntryList();
    const BOOL ascending = IsFlagSet(flagAscending);
    for (POSITION pos = ascending ? entries.GetHeadPosition() : entries.GetTailPosition(); pos;) {
        auto* entry = dynamic_cast<VMaintEntry*>(ascending ? entries.GetNext(pos) : entries.GetPrev(pos));
        if (!entry)
            throw VReportException(VReportException::codeMissingObject, notAnEntry);
        if (IsChosen(*entry, group))
            WriteEntry(*entry);
    }
}

BOOL VGeneralMaintenanceReport::IsChosen(const VMaintEntry& entry, const VSelectGroup* group) const
{
    // Filters apply in order: group membership, then date ranges, where empty ranges mean any
    // date, then types, where the entry needs any one of the listed types.
    if (group && !group->IsMember(entry.GetID()))
        return FALSE;
    if (!m_ranges.IsEmpty() && !m_ranges.Contains(entry.GetDateTime()))
        return FALSE;
    const CWordArray& types = m_ids[kTypeList];
    if (types.GetSize() > 0) {
        BOOL named = FALSE;
        for (INT_PTR i = 0; i < types.GetSize() && !named; ++i)
            named = entry.HasType(types[i]);
        if (!named)
            return FALSE;
    }
    // With any object filter on, general entries and out-of-range kinds are dropped, and so is an
    // entry whose kind has an empty list. For example, a filter of bike ids {3} drops an entry for
    // bike 5 and every general entry.
    if (m_bObjectFilter) {
        const int kind = entry.GetObjectKind();
        if (kind <= MaintKindGeneral || kind >= XMaintObjectIds::kCount)
            return FALSE;
        const CWordArray& objects = m_ids[kind];
        const WORD id = entry.GetObjectID();
        return std::find(objects.GetData(), objects.GetData() + objects.GetSize(), id) !=
               objects.GetData() + objects.GetSize();
    }
    return TRUE;
}

void VGeneralMaintenanceReport::WriteEntry(VMaintEntry& entry)
{
    for (int i = 0; i < GetFieldCount(); ++i)
        if (!WriteEntryField(entry, i))
            throw VReportException(codeUnknownField, i);
    NewLine(2);
}

BOOL VGeneralMaintenanceReport::WriteEntryField(VMaintEntry& entry, int index)
{
    // Fields the standard writer does not handle fall to the switch. An unknown id returns FALSE,
    // and WriteEntry turns that into codeUnknownField.
    if (WriteStandardField(entry, index))
        return TRUE;
    const VReportData& field = *GetField(index);
    switch (field.GetId()) {
    case idTime: {
        // Only a time of day above zero is shown. An entry at exactly midnight therefore reads
        // "n/a".
        const float seconds = entry.GetDateTime().GetTime();
        mrd::WriteValue(*this, field,
                        seconds > 0 ? VEntryColumnReport::ClockText(seconds, m_setup.IsOption(VSetup::Opt24HourClock))
                                    : mrd::kNotAvailable,
                        codeTimeField, index);
        return TRUE;
    }
    case idOdo: {
        CString text = mrd::kNotAvailable;
        // Odometer values exist only for bike entries. Other kinds write "n/a".
        if (entry.GetObjectKind() == MaintKindBike) {
            text = FormatNumber(entry.GetOdo(m_nDistanceUnit), -1, FALSE);
            if (field.IsFlagSet(VReportData::flagUnit))
                AppendUnitName(text, VSetup::UnitDistance);
        }
        mrd::WriteValue(*this, field, text, codeOdoField, index);
        return TRUE;
    }
    case idNote:
        mrd::WriteNote(*this, field, entry.GetDescription(), codeNoteField, index);
        return TRUE;
    case idUsedTime:
        mrd::WriteValue(*this, field, FormatTime(entry.GetTime(), TRUE, TRUE), codeUsedTimeField, index);
        return TRUE;
    case idAccountClass: {
        // Account id 0 skips the lookup and an unknown account gives null; both write "n/a". A
        // found account gives its class name through ClassName.
        const VBase* found = entry.GetAccountID() ? m_pDoc->GetAccountList().FindByID(entry.GetAccountID()) : nullptr;
        const auto* record = static_cast<const VAccount*>(found);
        mrd::WriteValue(*this, field,
                        record ? mrd::ClassName(m_pDoc->GetAccountClassList(), record->GetClassID())
                               : mrd::kNotAvailable,
                        codeClassField, index);
        return TRUE;
    }
    case idCost: {
        const VBase* found = entry.GetAccountID() ? m_pDoc->GetAccountList().FindByID(entry.GetAccountID()) : nullptr;
        CString text = mrd::kNotAvailable;
        if (const auto* record = static_cast<const VAccount*>(found))
            text.Format("%s %s", (LPCTSTR)entry_report::AccountAmountText(*record), (LPCTSTR)record->GetCurrency());
        mrd::WriteValue(*this, field, text, codeCostField, index);
        return TRUE;
    }
    case idObject:
        mrd::WriteValue(*this, field, m_objects.NameOf(entry.GetObjectKind(), entry.GetObjectID()), codeObjectField,
                        index);
        return TRUE;
    case idObjectKind:
        mrd::WriteValue(*this, field,
                        VStringTbl::ItemText(IDS_TBL_MAINT_OBJECT_KINDS, entry.GetObjectKind(), mrd::kNotAvailable),
                        codeKindField, index);
        return TRUE;
    case idTypes:
        WriteTypesSubreport(field, entry);
        return TRUE;
    default:
        return FALSE;
    }
}

void VGeneralMaintenanceReport::WriteTypesSubreport(const VReportData& field, const VMaintEntry& entry)
{
    // Asks for the type count plus 3 lines, capped at 7. For example, 2 types give 5 lines and 6
    // types give 7.
    RunSubreport<VSubReportMaintenances>(field, std::min(entry.GetTypeCount() + 3, 7), notASubreport,
                                         [&](VSubReportMaintenances& sub) { sub.Run(*this, entry); });
}

// ---- maintenance types

VMaintenanceTypeReport::VMaintenanceTypeReport() : VFullReport(kType)
{
    // A new report includes every object kind.
    m_kinds.SetSize(XMaintObjectIds::kCount);
    for (int kind = 0; kind < XMaintObjectIds::kCount; ++kind)
        m_kinds[kind] = 1;
}

VMaintenanceTypeReport::VMaintenanceTypeReport(const VMaintenanceTypeReport& other) : VFullReport(other)
{
    m_kinds.Copy(other.m_kinds);
}

void VMaintenanceTypeReport::CopyFrom(const VReport& other)
{
    VFullReport::CopyFrom(other);
    if (const auto* types = dynamic_cast<const VMaintenanceTypeReport*>(&other); types && types != this)
        m_kinds.Copy(types->m_kinds);
}

void VMaintenanceTypeReport::Serialize(CArchive& ar)
{
    VFullReport::Serialize(ar);
    // Older files may hold fewer kinds. The array is resized to kCount and the added kinds default
    // to included; for example, 2 stored flags leave kinds from 2 upward set to 1.
    m_kinds.Serialize(ar);
    if (ar.IsLoading()) {
        const INT_PTR stored = m_kinds.GetSize();
        m_kinds.SetSize(XMaintObjectIds::kCount);
        for (INT_PTR kind = stored; kind < XMaintObjectIds::kCount; ++kind)
            m_kinds[kind] = 1;
    }
}

BOOL VMaintenanceTypeReport::Run(LPCTSTR fileName)
{
    m_pDoc = dynamic_cast<CKiroDoc*>(m_pDocument);
    if (!m_pDoc)
        throw VReportException(VReportException::codeMissingObject, missingDocument);
    if (!VFullReport::Run(fileName))
        return FALSE;
    m_objects.Bind(*m_pDoc);
    WriteBody();
    Close(FALSE);
    return TRUE;
}

void VMaintenanceTypeReport::WriteBody()
{
    VMaintTypeList& types = m_pDoc->GetMaintTypeList();
    const BOOL ascending = IsFlagSet(flagAscending);
    for (POSITION pos = ascending ? types.GetHeadPosition() : types.GetTailPosition(); pos;) {
        auto* type = dynamic_cast<VMaintType*>(ascending ? types.GetNext(pos) : types.GetPrev(pos));
        if (!type)
            throw VReportException(VReportException::codeMissingObject, notAType);
        const int kind = type->GetObjectKind();
        // The range check comes before IsKindIncluded, so a type with an unknown kind is skipped.
        if (kind >= 0 && kind < XMaintObjectIds::kCount && IsKindIncluded(kind))
            WriteType(*type);
    }
}

void VMaintenanceTypeReport::WriteType(VMaintType& type)
{
    for (int i = 0; i < GetFieldCount(); ++i)
        if (!WriteTypeField(type, i))
            throw VReportException(codeUnknownField, i);
    NewLine(2);
}

CString VMaintenanceTypeReport::Associations(const VMaintType& type) const
{
    // A kind with no bound object list gives "n/a". Otherwise the names of the objects the type
    // covers are joined with ", ", and none gives an empty text.
    const VBaseList* objects = m_objects.ListOf(type.GetObjectKind());
    if (!objects)
        return mrd::kNotAvailable;
    CString names;
    for (POSITION pos = objects->GetHeadPosition(); pos;) {
        const auto* object = dynamic_cast<const VBaseName*>(objects->GetNext(pos));
        if (!object || !type.HasObject(object->GetID()))
            continue;
        if (!names.IsEmpty())
            names += ", ";
        names += object->GetName();
    }
    return names;
}

BOOL VMaintenanceTypeReport::WriteTypeField(VMaintType& type, int index)
{
    if (WriteStandardField(mrd::StandardRecordOf(type), index))
        return TRUE;
    const VReportData& field = *GetField(index);
    switch (field.GetId()) {
    case idNotes:
        mrd::WriteNote(*this, field, type.GetDescription(), codeNotesField, index);
        return TRUE;
    case idUsageCount:
        mrd::WriteValue(*this, field, FormatInt(m_pDoc->GetMaintEntryList().CountByType(type)), codeUsageField, index);
        return TRUE;
    case idAccountClass:
        mrd::WriteValue(*this, field, mrd::ClassName(m_pDoc->GetAccountClassList(), type.GetAccountClassID()),
                        codeClassField, index);
        return TRUE;
    case idObjectKind:
        mrd::WriteValue(*this, field,
                        VStringTbl::ItemText(IDS_TBL_MAINT_OBJECT_KINDS, type.GetObjectKind(), mrd::kNotAvailable),
                        codeKindField, index);
        return TRUE;
    case idName:
        mrd::WriteValue(*this, field, type.GetName(), codeNameField, index);
        return TRUE;
    case idAssociations:
        mrd::WriteValue(*this, field, Associations(type), codeAssociationsField, index);
        return TRUE;
    case idEntries:
        // A type with no entries writes nothing for this field but still counts as handled.
        if (m_pDoc->GetMaintEntryList().CountByType(type) > 0)
            WriteEntriesSubreport(field, type);
        return TRUE;
    default:
        return FALSE;
    }
}

void VMaintenanceTypeReport::WriteEntriesSubreport(const VReportData& field, const VMaintType& type)
{
    // The entries subreport always asks for 7 lines.
    RunSubreport<VSubReportMaintEntries>(field, 7, notASubreport,
                                         [&](VSubReportMaintEntries& sub) { sub.Run(*this, type); });
}
