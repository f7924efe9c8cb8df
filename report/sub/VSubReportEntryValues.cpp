/*
 * Writes one row for each user-defined value of an entry, in the order of the caller's array. Each
 * value's definition is looked up by id in the document's user value list. CellOf fills the served
 * columns, and FormatValue turns the stored value into text by the definition's type. An empty
 * array returns before the parent is touched, so no table is written at all. During a run,
 * m_pValues points at the caller's array.
 */
#include "report/sub/VSubReportEntryValues.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VSubReportEntryValues, VColumnReport, 1)

namespace entry_values_detail {

// Ended by the row with id 0.
const VCatalogueColumn kCatalogue[] = {
    {355, "#", nullptr, 2, 0x01},
    {801, "Name", nullptr, 5, 0x01},
    {802, "Type", nullptr, 5, 0x01},
    {803, "Value", nullptr, 6, 0x01},
    {804, "Unit", nullptr, 5, 0x01},
    {200, "Description", nullptr, 10, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_registration(VSubReportEntryValues::kType, RUNTIME_CLASS(VSubReportEntryValues),
                                             kCatalogue);

} // namespace entry_values_detail

VSubReportEntryValues::VSubReportEntryValues() : VSubreport(kType) {}

void VSubReportEntryValues::Run(VReport& parent, const ValueArray& values)
{
    if (values.GetSize() == 0)
        return;
    RunInParent(parent, [&] {
        // The caller's array is only pointed at, and WriteBody reads it within this run.
        m_pValues = &values;
        CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingDocument);
        WriteBody(document.GetUserValueList());
    });
}

void VSubReportEntryValues::WriteBody(const VUserValueList& definitions)
{
    WriteTable([&] {
        for (INT_PTR i = 0; i < m_pValues->GetSize(); ++i) {
            const VUserValRef value = (*m_pValues)[i];
            const VUserValue* definition = definitions.GetByID(value.GetId());
            // A value whose definition is missing stops the whole report with missingDefinition;
            // its row is not skipped.
            if (!definition)
                throw VReportException(VReportException::codeMissingObject, missingDefinition);
            WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, (int)i, *definition, value); });
        }
    });
}

VSubreportCell VSubReportEntryValues::CellOf(int id, int index, const VUserValue& definition,
                                              const VUserValRef& value) const
{
    switch (id) {
    case 355:
        // The counter is the 1-based position in the array: index 0 shows "1".
        return {FormatInt(index + 1), codeCounterCell};
    case 801:
        return {definition.GetName(), codeNameCell};
    case 802:
        return {definition.GetTypeName(), codeTypeCell};
    case 803:
        return {FormatValue(definition, value), codeValueCell};
    case 804:
        // The unit is shown only when the definition has the unit option set.
        return {definition.TestOption(VUserValue::optUnit) ? definition.GetUnit() : CString("n/a"), codeUnitCell};
    case 200:
        return {definition.GetDescription(), codeDescriptionCell};
    default:
        return {};
    }
}

CString VSubReportEntryValues::FormatValue(const VUserValue& definition, const VUserValRef& value,
                                           LPCTSTR unknownType)
{
    const VUserTypedValue& stored = value.GetValue();
    switch (definition.GetValueType()) {
    case VUserTypedValue::typePercent:
        // A percentage is stored as a fraction: 0.25 becomes 25, written with no decimals as "25
        // %".
        return FormatNumber(stored.GetFloat() * 100, 0, FALSE) + " %";
    case VUserTypedValue::typeInteger:
        return FormatInt(stored.GetInt());
    case VUserTypedValue::typeFloat:
        return FormatNumber(stored.GetFloat(), -definition.GetDecimals(), FALSE);
    case VUserTypedValue::typeBoolean:
        // A boolean is read as a short, and any non-zero value shows "On".
        return stored.GetShort() != 0 ? "On" : "Off";
    default:
        return unknownType;
    }
}
