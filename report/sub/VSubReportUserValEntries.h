// The user-defined value usage sub-report (type 527): the training entries that carry one
// user-defined value, one row per selected entry of the list the parent hands over, in the entry
// columns and the value's own columns: the value, its unit, the sport, the training type and the
// average speed.
#pragma once

#include "log/VUserValue.h"
#include "report/sub/VEntryListSubreport.h"

class VSubReportUserValEntries : public VEntryListSubreport {
    DECLARE_SERIAL(VSubReportUserValEntries)
public:
    static constexpr int kType = 527;
    // Codes of a refused cell (id: the column index).
    enum Failure : int {
        codeMissingValue = 21600,    // id 1, extra the column index: the entry lacks the value
        codeSportCell = 21601,
        codeTrainingCell = 21602,
        codeSpeedCell = 21603,
        codeValueCell = 21604,
        codeUnitCell = 21605,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int {
        missingDocument = 21600,
        missingDefinition = 21602,
        missingEntry = 21603,        // an element of the list is no training entry
        missingColumn = 21604,       // extra: the column index
        missingCellDocument = 21605,
        missingUserSportList = 21606,
    };
    // The rows of the entry catalogue that this sub-report offers.
    static constexpr WORD kCatalogueMask = 0x10;

    VSubReportUserValEntries();
    VSubReportUserValEntries(const VSubReportUserValEntries& other) : VEntryListSubreport(other) {}
    ~VSubReportUserValEntries() override = default;

    // The selected entries of the list, with the value of the definition; the list only lends
    // them for the run.
    void Run(VReport& parent, WORD valueId, VEntryList& entries);

    int WriteEntryCell(VEntry& entry, int index) override;

private:
    CString SportText(const VEntry& entry) const;
    CString SpeedText(const VEntry& entry) const;

    WORD m_wValueId = 0;
    const VUserValue* m_pValue = nullptr;
};
