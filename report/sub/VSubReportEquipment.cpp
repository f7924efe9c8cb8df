/*
 * Lists the document's equipment items that one entry used, one row each, in the order of the
 * document's equipment list. Run borrows the equipment list and the equipment type list into
 * members. WriteBody then filters the items by IsUsedBy and counts each row it writes, and CellOf
 * reads the type list and the row count while filling the cells. Both pointers are set at the
 * start of every run, before WriteBody reads them.
 */
#include "report/sub/VSubReportEquipment.h"

#include "document/CKiroDoc.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VSubReportEquipment, VColumnReport, 1)

namespace equipment_subreport_detail {

const VCatalogueColumn kCatalogue[] = {
    {300, "Name", nullptr, 10, 0x01},
    {208, "Type", nullptr, 10, 0x01},
    {275, "Status", nullptr, 8, 0x01},
    {200, "Description", "Descr.", 10, 0x01},
    {355, "# Counter", "#", 2, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_registration(VSubReportEquipment::kType, RUNTIME_CLASS(VSubReportEquipment),
                                             kCatalogue);

} // namespace equipment_subreport_detail

VSubReportEquipment::VSubReportEquipment() : VSubreport(kType) {}

void VSubReportEquipment::Run(VReport& parent, WORD entryId)
{
    RunInParent(parent, [&] {
        CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingDocument);
        m_pEquipment = &document.GetEquipmentList();
        m_pTypes = &document.GetEquipmentTypeList();
        WriteBody(entryId);
    });
}

void VSubReportEquipment::WriteBody(WORD entryId)
{
    WriteTable([&] {
        for (POSITION pos = m_pEquipment->GetHeadPosition(); pos;) {
            const auto* item = DYNAMIC_DOWNCAST(VEquipment, m_pEquipment->GetNext(pos));
            // An object in the list that is not equipment stops the whole report with missingItem.
            if (!item)
                throw VReportException(VReportException::codeMissingObject, missingItem);
            if (!item->IsUsedBy(entryId))
                continue;
            // Counted before the cells, so the counter column shows the row's own number. Skipped
            // items are not counted: with an unused item A followed by a used item B, B shows 1.
            CountRow();
            WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, *item); });
        }
    });
}

VSubreportCell VSubReportEquipment::CellOf(int id, const VEquipment& item) const
{
    switch (id) {
    case 300:
        return {item.GetName(), codeNameCell};
    case 208: {
        const VEquipmentType* type = m_pTypes->GetByID(item.GetType());
        // A type id missing from the type list shows "n/a".
        return {type ? type->GetName() : CString("n/a"), codeTypeCell};
    }
    case 275:
        return {item.IsActive() ? "Enabled" : "Disabled", codeStatusCell};
    case 200:
        return {item.GetDescription(), codeDescriptionCell};
    case 355:
        return {FormatInt(GetRowCount()), codeCounterCell};
    default:
        return {};
    }
}
