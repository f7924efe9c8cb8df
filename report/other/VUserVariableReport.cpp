/*
 * Writes the user variable report. For each user value definition, in the template's order, it
 * writes the definitions whose id is in the stored list, or every definition when that list is
 * empty. Each one gets the standard fields, its settings, the number of references from training
 * entries and a where-used table. The entries come from ForEachEntry. The where-used table reads
 * them through XBorrowedEntries, a temporary list sorted by date that empties itself in its
 * destructor. The stored ids follow deletions of user value records and are copied along with the
 * template.
 */
#include "report/other/VUserVariableReport.h"

#include <algorithm>
#include <vector>

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "report/engine/VReportFactory.h"
#include "report/sub/VSubReportUserValEntries.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VUserVariableReport, VFullReport, 1)

namespace user_variable_detail {

const VReportTypeRegistration g_registration(VUserVariableReport::kType, RUNTIME_CLASS(VUserVariableReport));

enum Field : int {
    idName = 300,
    idSports = 201,
    idType = 802,
    idUnit = 804,
    idOptions = 805,
    idDecimals = 808,
    idMaximum = 806,
    idMinimum = 807,
    idDefault = 803,
    idDescription = 813,
    idRefCount = 279,
    idWhereUsed = 1027,
};

// The option bits that have a name, in bit order.
const LPCTSTR kOptionNames[] = {"Required", "Check limit", "Use unit", "Default value", "Disabled"};

// Written for a setting that does not apply to the definition, such as a unit that is switched off
// or limits that are not checked.
const CString kNotAvailable = "n/a";

// The sports and the options are lists joined by ", ".
void AppendName(CString& names, LPCTSTR name)
{
    // The separator goes only between names: appending "Required" and then "Check limit" gives
    // "Required, Check limit".
    if (!names.IsEmpty())
        names += ", ";
    names += name;
}

// Every training entry of the 14 sports, selected or not.
template <class Visit>
void ForEachEntry(CKiroDoc& document, Visit&& visit)
{
    // Sports run from 1 up to kSportTypes - 1; a sport without a list throws missingEntryList with
    // the sport number.
    for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport) {
        VEntryList* entries = document.GetEntryList(sport);
        if (!entries)
            throw VReportException(VReportException::codeMissingObject, VUserVariableReport::missingEntryList, sport);
        for (POSITION pos = entries->GetHeadPosition(); pos;) {
            // DYNAMIC_DOWNCAST gives null for an element that is not an entry, and that throws
            // notAnEntry with the sport.
            auto* entry = DYNAMIC_DOWNCAST(VEntry, entries->GetNext(pos));
            if (!entry)
                throw VReportException(VReportException::codeMissingObject, VUserVariableReport::notAnEntry, sport);
            visit(*entry);
        }
    }
}

int CountReferences(const VEntry& entry, WORD valueId)
{
    const CArray<VUserValRef, const VUserValRef&>& references = entry.GetUserValues();
    int count = 0;
    // Each matching reference counts, so an entry holding the same value twice adds 2.
    for (INT_PTR i = 0; i < references.GetSize(); ++i)
        if (references[i].GetId() == valueId)
            ++count;
    return count;
}

// Lends the entries of the sports' lists to the usage sub-report in date order. The entries keep
// their ids: ids are unique only within a sport's list, so the list must not hand out its own.
class XBorrowedEntries : public VEntryList {
public:
    explicit XBorrowedEntries(std::vector<VEntry*>& entries)
    {
        // The stable sort keeps the gathering order (sport, then list order) among entries with
        // equal date times.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const VEntry* a, const VEntry* b) { return a->GetDateTime() < b->GetDateTime(); });
        for (VEntry* entry : entries)
            AddTail(entry);
    }
    // The list is emptied before the base list is destroyed, so the base destructor finds none of
    // the sports' entries.
    ~XBorrowedEntries() override { RemoveAll(); }
};

} // namespace user_variable_detail

namespace uvd = user_variable_detail;

VUserVariableReport::VUserVariableReport() : VFullReport(kType) {}

VUserVariableReport::VUserVariableReport(const VUserVariableReport& other) : VFullReport(other)
{
    m_valueIds.Copy(other.m_valueIds);
}

void VUserVariableReport::CopyFrom(const VReport& other)
{
    VFullReport::CopyFrom(other);
    const auto* values = dynamic_cast<const VUserVariableReport*>(&other);
    // The value ids come over only from another user variable report, and never from itself.
    if (values && values != this)
        m_valueIds.Copy(values->m_valueIds);
}

BOOL VUserVariableReport::OnDeleteRecords(int kind, WORD id)
{
    // Only user value records concern the report; any other kind returns FALSE.
    if (kind != kUserValueKind)
        return FALSE;
    // The search runs from the end and removes a single occurrence: deleting 3 from {3, 7, 3}
    // leaves {3, 7}.
    for (INT_PTR i = m_valueIds.GetSize() - 1; i >= 0; --i) {
        if (m_valueIds[i] == id) {
            m_valueIds.RemoveAt(i);
            return TRUE;
        }
    }
    return FALSE;
}

// Emptying the ids makes the next run write every definition.
void VUserVariableReport::ClearObjectRefs() { m_valueIds.RemoveAll(); }

void VUserVariableReport::Serialize(CArchive& ar)
{
    VFullReport::Serialize(ar);
    // The ids follow the full report's data; reading must keep this order.
    m_valueIds.Serialize(ar);
}

// ---- the run

BOOL VUserVariableReport::Run(LPCTSTR fileName)
{
    // The document is fetched later, in WriteValues, after the output is open.
    if (!VFullReport::Run(fileName))
        return FALSE;
    WriteValues();
    Close(FALSE);
    return TRUE;
}

void VUserVariableReport::WriteValues()
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingDocument);
    const VUserValueList& definitions = document.GetUserValueList();
    const BOOL ascending = IsFlagSet(flagAscending);
    // place counts every definition walked, written or not, and goes into the exceptions to locate
    // the failure.
    int place = 0;
    for (POSITION pos = ascending ? definitions.GetHeadPosition() : definitions.GetTailPosition(); pos; ++place) {
        const CObject* element = ascending ? definitions.GetNext(pos) : definitions.GetPrev(pos);
        const auto* definition = dynamic_cast<const VUserValue*>(element);
        if (!definition)
            throw VReportException(VReportException::codeMissingObject, notAValue, place);
        const WORD id = definition->GetID();
        const WORD* first = m_valueIds.GetData();
        const WORD* last = first + m_valueIds.GetSize();
        // An empty list writes every definition; otherwise only the listed ids are written, e.g.
        // {4} writes only definition 4. Unlike the selection fallback of other reports, stale ids
        // alone write nothing.
        if (first == last || std::find(first, last, id) != last)
            WriteValue(document, *definition, place);
    }
}

void VUserVariableReport::WriteValue(CKiroDoc& document, const VUserValue& definition, int place)
{
    // The standard fields see the definition's id and today.
    VBaseDate record;
    record.SetID(definition.GetID());
    for (int i = 0; i < GetFieldCount(); ++i)
        if (!WriteStandardField(record, i) && !WriteValueField(document, definition, i))
            throw VReportException(codeUnknownField, i, place);
}

BOOL VUserVariableReport::WriteValueField(CKiroDoc& document, const VUserValue& definition, int index)
{
    using namespace user_variable_detail;
    const VReportData& field = *GetField(index);
    // One option governs both limits: without it, maximum and minimum both read "n/a".
    const BOOL limits = definition.TestOption(VUserValue::optLimits);
    CString text;
    int code;
    switch (field.GetId()) {
    case idName:
        code = codeNameField;
        text = definition.GetName();
        break;
    case idSports:
        code = codeSportsField;
        text = SportNames(document, definition);
        break;
    case idType:
        code = codeTypeField;
        text = definition.GetTypeName();
        break;
    case idUnit:
        code = codeUnitField;
        // The unit is shown only while its use option is set.
        text = definition.TestOption(VUserValue::optUnit) ? definition.GetUnit() : kNotAvailable;
        break;
    case idOptions:
        code = codeFlagsField;
        text = OptionNames(definition);
        break;
    case idDecimals:
        code = codeDecimalsField;
        // Decimals apply only to float values.
        text = definition.GetValueType() == VUserTypedValue::typeFloat ? FormatInt(definition.GetDecimals())
                                                                       : kNotAvailable;
        break;
    case idMaximum:
        code = codeMaximumField;
        text = limits ? FormatLimit(definition, definition.GetMaximum()) : kNotAvailable;
        break;
    case idMinimum:
        code = codeMinimumField;
        text = limits ? FormatLimit(definition, definition.GetMinimum()) : kNotAvailable;
        break;
    case idDefault:
        code = codeDefaultField;
        text = definition.TestOption(VUserValue::optDefault) ? FormatLimit(definition, definition.GetDefaultValue())
                                                              : kNotAvailable;
        break;
    case idDescription:
        code = codeDescriptionField;
        text = definition.GetDescription();
        break;
    case idRefCount: {
        code = codeRefCountField;
        int uses = 0;
        // References are summed over every entry of every sport, selected or not.
        ForEachEntry(document, [&](const VEntry& entry) { uses += CountReferences(entry, definition.GetID()); });
        text = FormatInt(uses);
        break;
    }
    case idWhereUsed:
        WriteWhereUsed(document, field, definition);
        return TRUE;
    default:
        return FALSE;
    }
    if (!WriteField(field, text))
        throw VReportException(code, index);
    return TRUE;
}

CString VUserVariableReport::SportNames(CKiroDoc& document, const VUserValue& definition) const
{
    CString names;
    // The sport range is inclusive at both ends; the names of the sports that use the value are
    // joined with ", ".
    for (int sport = VUserValue::FirstSport; sport <= VUserValue::LastSport; ++sport)
        if (definition.IsUsedBySport(sport))
            uvd::AppendName(names, document.GetSportName(sport));
    return names;
}

void VUserVariableReport::WriteWhereUsed(CKiroDoc& document, const VReportData& field, const VUserValue& definition)
{
    const WORD id = definition.GetID();
    std::vector<VEntry*> holders;
    uvd::ForEachEntry(document, [&](VEntry& entry) {
        if (uvd::CountReferences(entry, id) > 0)
            holders.push_back(&entry);
    });
    // A value nobody uses gets no table, nor its leading text.
    if (holders.empty())
        return;
    uvd::XBorrowedEntries entries(holders);
    // The sub-report is asked for 4 lines and gets the value id and the borrowed entries, which
    // stay alive until the call returns.
    RunSubreport<VSubReportUserValEntries>(field, 4, notAUsageSubreport,
                                           [&](VSubReportUserValEntries& usage) { usage.Run(*this, id, entries); });
}

CString VUserVariableReport::FormatLimit(const VUserValue& definition, double number)
{
    switch (definition.GetValueType()) {
    case VUserTypedValue::typePercent:
        // A percent value is scaled by 100: a stored 0.25 is written as 25 followed by " %".
        return FormatNumber((float)(number * 100), 0, FALSE) + " %";
    case VUserTypedValue::typeFloat:
        // A float value is written with the definition's decimal count, passed negated.
        return FormatNumber((float)number, -definition.GetDecimals(), FALSE);
    default:
        // Any other type is cast to int, which truncates: 7.9 is written as 7.
        return FormatInt((int)number);
    }
}

CString VUserVariableReport::OptionNames(const VUserValue& definition)
{
    CString names;
    // Only bits 0 to 4 have names; any higher option bit is never listed.
    for (int bit = 0; bit < (int)std::size(uvd::kOptionNames); ++bit)
        if (definition.TestOption(bit))
            uvd::AppendName(names, uvd::kOptionNames[bit]);
    return names;
}
