// Sub-report templates in the database file and in the template editor's view: a database that
// holds a full report and a template of each class reads back to the same bytes with the
// references counted, and each type's column catalogue is found by its type.
#include "report/sub/VSubReportAttachments.h"
#include "report/sub/VSubReportCheckpoints.h"
#include "report/sub/VSubReportExternalRefs.h"
#include "report/sub/VSubReportTrailSection.h"
#include "tests/report_sub/report_sub_test_support.h"

using namespace report_sub_test;

namespace {

// Adds nothing to SubreportTest; the tests use its m_doc and AddTemplate.
class SubreportStorageTest : public SubreportTest {};

TEST_F(SubreportStorageTest, DatabaseWithAFullReportAndATemplateOfEachClassRoundTrips)
{
    // Eleven templates, one of each class; index 4 is the heart-rate zone template and index 6 the
    // samples template, both used again below.
    std::vector<VReport*> templates{
        &AddTemplate<VSubReportEntryValues>({355, 801, 803}, "Values"),
        &AddTemplate<VSubReportSelectGroup>({300, 203}, "Groups"),
        &AddTemplate<VSubReportEquipment>({300, 275}, "Equipment"),
        &AddTemplate<VSubReportWeightlifts>({162, 212}, "Lifts"),
        &AddTemplate<VSubReportHrmZones>({115, 116, 107}, "Zones"),
        &AddTemplate<VSubReportCurHrmZones>({115, 116, 355}, "Target zones"),
        &AddTemplate<VSubReportHrmSamples>({355, 380, 381}, "Samples"),
        &AddTemplate<VSubReportCheckpoints>({300, 205, 340}, "Checkpoints"),
        &AddTemplate<VSubReportAttachments>({300, 203}, "Attachments"),
        &AddTemplate<VSubReportExternalRefs>({900, 271}, "Connections"),
        &AddTemplate<VSubReportTrailSection>({140, 326}, "Profile"),
    };
    // Sets a report flag on the zones template, so report-level flags are part of the bytes
    // compared after reloading.
    templates[4]->SetFlag(VReport::flagPageNumbers, TRUE);
    VReportSubdata& placement = *templates[6]->GetSubdata();
    placement.SetIndent(2);
    placement.SetAlignment(VReport::alignRight);
    placement.SetFlag(VReportSubdata::flagBlankBefore, TRUE);
    // Sets a raw bit 12 alongside the named flag, so the whole flag word must survive, not just
    // the named bits.
    placement.SetFlag(12, TRUE);

    auto* report = new EntryReport({VReport::flagHtml}, "Everything");
    report->Field(VFullReport::idShortDate, "Date");
    // Parallel to templates: template i goes into the field with id fieldIds[i].
    const WORD fieldIds[] = {1026, 1009, 1005, 1003, 1001, 1016, 1020, 1000, 1002, 1021, 1015};
    for (size_t i = 0; i < templates.size(); ++i)
        report->SubreportField(fieldIds[i], *templates[i]).SetFlag(VReportData::flagBold, TRUE);
    // A second field refers to templates[4], giving it two references: 11 + 1 = 12 in all.
    report->SubreportField(1001, *templates[4]);
    VReportList& list = m_doc.GetReportTemplateList();
    list.Insert(report);
    EXPECT_EQ(list.RecountSubreportRefs(), 12);

    const std::vector<BYTE> saved = doc_test::SaveToBytes(m_doc);
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, saved);
    VReportList& rereadList = reread.GetReportTemplateList();
    // Twelve entries: the eleven templates plus the full report.
    ASSERT_EQ(rereadList.GetCount(), 12);
    for (VReport* subreport : templates) {
        const VReport* loaded = rereadList.FindReportById(subreport->GetID());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetRuntimeClass(), subreport->GetRuntimeClass());
        // Only the zones template is referenced twice; every other template is referenced once.
        EXPECT_EQ(loaded->GetRefCount(), subreport == templates[4] ? 2 : 1) << loaded->GetName().GetString();
    }
    // Recounting after the load gives the same 12, so the stored counts agree with the fields that
    // are actually read back.
    EXPECT_EQ(rereadList.RecountSubreportRefs(), 12);
    EXPECT_EQ(doc_test::SaveToBytes(reread), saved);

    const auto* samples = dynamic_cast<const VSubReportHrmSamples*>(rereadList.FindReportById(templates[6]->GetID()));
    ASSERT_NE(samples, nullptr);
    // The whole flag word, including bit 12, comes back equal to what was set before saving.
    EXPECT_EQ(samples->GetPlacement().GetFlags(), placement.GetFlags());
    // The text passed to AddTemplate for this template comes back as the leading text.
    EXPECT_EQ(samples->GetPlacement().GetLeadingText(), "Samples");
}

TEST_F(SubreportStorageTest, CatalogueOfEachTypeFoundByItsType)
{
    // rows is the catalogue length before its terminating row, and lastId is the id of the final
    // real row.
    struct Case {
        int type;
        int rows;
        WORD lastId;
    };
    // Eleven types, one for each template class above.
    for (const Case& c : {Case{526, 6, 200}, Case{509, 8, 304}, Case{505, 5, 355}, Case{502, 6, 355},
                          Case{501, 10, 355}, Case{516, 10, 355}, Case{520, 11, 317},
                          Case{500, 16, 346}, Case{503, 7, 355}, Case{521, 8, 304}, Case{515, 7, 326}}) {
        const VCatalogueColumn* catalogue = VReportFactory::GetColumnCatalogue(c.type);
        ASSERT_NE(catalogue, nullptr) << c.type;
        int rows = 0;
        // A catalogue ends with a row whose id is 0; the rows before it are counted.
        while (catalogue[rows].id != 0)
            ++rows;
        EXPECT_EQ(rows, c.rows) << c.type;
        EXPECT_EQ(catalogue[rows - 1].id, c.lastId) << c.type;
        std::unique_ptr<VReport> created(VReportFactory::CreateReport(c.type));
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->GetReportType(), c.type);
        const VReportSubdata* placement = created->GetSubdata();
        ASSERT_NE(placement, nullptr);
        // A newly created report must start with the default placement flags and an indent of 4.
        EXPECT_EQ(placement->GetFlags(), VReportSubdata::kDefaultFlags);
        EXPECT_EQ(placement->GetIndent(), 4);
    }

    // The short heading heads the column, left aligned.
    const VCatalogueColumn* zones = VReportFactory::GetColumnCatalogue(501);
    // Row 5 of catalogue 501 gives column 119 with the short heading as its title, a width of 6
    // and left alignment.
    std::unique_ptr<VColumn> share(CreateCatalogueColumn(zones[5]));
    EXPECT_EQ(share->GetId(), 119);
    EXPECT_EQ(share->GetTitle(), "% UTZ");
    EXPECT_EQ(share->GetWidth(), 6);
    EXPECT_EQ(share->GetAlignment(), VColumn::alignLeft);
    std::unique_ptr<VColumn> limit(CreateCatalogueColumn(zones[0]));
    EXPECT_EQ(limit->GetTitle(), "Low TZ");
    // The target-zone editor offers the rows of mask bit 2.
    std::vector<WORD> offered;
    // Bit 0x04 picks out exactly rows 115, 116 and 355 of the zones catalogue.
    for (const VCatalogueColumn* row = zones; row->id != 0; ++row)
        if (row->mask & 0x04)
            offered.push_back(row->id);
    EXPECT_EQ(offered, (std::vector<WORD>{115, 116, 355}));
}

} // namespace
