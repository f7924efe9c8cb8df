// The equipment usage sub-report (type 505): the equipment items one ride used, in the order of
// the document's equipment list.
#pragma once

#include "equipment/VEquipment.h"
#include "report/engine/VSubreport.h"

class VSubReportEquipment : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportEquipment)
public:
    static constexpr int kType = 505;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for a column it does not
    // serve.
    enum Failure : int {
        codeUnknownColumn = 10100,
        codeNameCell = 10101,
        codeTypeCell = 10102,
        codeStatusCell = 10103,
        codeDescriptionCell = 10104,
        codeCounterCell = 10105,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int { missingItem = 10100, missingDocument = 10102 };

    VSubReportEquipment();
    VSubReportEquipment(const VSubReportEquipment& other) : VSubreport(other) {}
    ~VSubReportEquipment() override = default;

    void Run(VReport& parent, WORD entryId);

private:
    void WriteBody(WORD entryId);
    VSubreportCell CellOf(int id, const VEquipment& item) const;

    // Borrowed from the document for a run.
    const VEquipmentList* m_pEquipment = nullptr;
    const VEquipmentTypeList* m_pTypes = nullptr;
};
