// The select-group sub-report (type 509): the select groups of the entry's sport that hold one
// training entry, in the order of the document's select list.
#pragma once

#include <vector>

#include "log/VSelectList.h"
#include "report/engine/VSubreport.h"

class VSubReportSelectGroup : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportSelectGroup)
public:
    static constexpr int kType = 509;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for a column it does not
    // serve.
    enum Failure : int {
        codeUnknownColumn = 10500,
        codeNameCell = 10501,
        codeMembersCell = 10502,
        codeFlagsCell = 10503,
        codeCreatedCell = 10504,
        codeUpdatedCell = 10505,
        codeRevisionCell = 10506,
        codeDescriptionCell = 10507,
        codeKindCell = 10508,
        codeIdCell = 10509,
    };
    // Id of VReportException::codeMissingObject: the list holds something else than a group.
    enum MissingObject : int { missingGroup = 10502 };

    VSubReportSelectGroup();
    VSubReportSelectGroup(const VSubReportSelectGroup& other) : VSubreport(other) {}
    ~VSubReportSelectGroup() override = default;

    // The groups of the list whose sport is the run's and that hold the record.
    void Run(VReport& parent, const VSelectList& groups, WORD recordId, int sportType);

private:
    VSubreportCell CellOf(int id, const VSelectGroup& group) const;

    // Borrowed from the list for one run.
    std::vector<const VSelectGroup*> m_groups;
};
