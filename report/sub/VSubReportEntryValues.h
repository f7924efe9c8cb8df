// The entry user-defined information sub-report (type 526): the user-defined values of one
// training entry, one row each, with the definition's name, type, unit and description.
#pragma once

#include "log/VUserValue.h"
#include "report/engine/VSubreport.h"

class VSubReportEntryValues : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportEntryValues)
public:
    static constexpr int kType = 526;
    using ValueArray = CArray<VUserValRef, const VUserValRef&>;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for a column it does not
    // serve.
    enum Failure : int {
        codeUnknownColumn = 21550,
        codeCounterCell = 21551,
        codeNameCell = 21552,
        codeTypeCell = 21553,
        codeValueCell = 21554,
        codeUnitCell = 21555,
        codeDescriptionCell = 21556,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int { missingDocument = 21550, missingDefinition = 21552 };

    VSubReportEntryValues();
    VSubReportEntryValues(const VSubReportEntryValues& other) : VSubreport(other) {}
    ~VSubReportEntryValues() override = default;

    // The entry's values; nothing at all when it has none.
    void Run(VReport& parent, const ValueArray& values);

    // The value as the definition's type shows it: a percentage, an integer, a float with the
    // definition's decimals, "On"/"Off"; the unknown-type text for any other type.
    static CString FormatValue(const VUserValue& definition, const VUserValRef& value,
                               LPCTSTR unknownType = "*Err*");

private:
    void WriteBody(const VUserValueList& definitions);
    VSubreportCell CellOf(int id, int index, const VUserValue& definition, const VUserValRef& value) const;

    const ValueArray* m_pValues = nullptr;
};
