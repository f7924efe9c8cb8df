// The trail section report: each chosen section's fields, its profile and attachments through
// their sub-reports, the order of the sections, the selection given back, and the section ids as
// sections are deleted, templates imported and files read.
#include "core/VObjectAttachment.h"
#include "equipment/VTrailSection.h"
#include "report/other/VTrailSectionReport.h"
#include "report/sub/VSubReportAttachments.h"
#include "report/sub/VSubReportTrailSection.h"
#include "tests/report_other/object_report_test_support.h"

using namespace object_report_test;

namespace {

using Texts = std::vector<std::string>;

class TrailSectionReportTest : public ObjectReportTest {
protected:
    void SetUp() override
    {
        ObjectReportTest::SetUp();
        // Climb runs from Valley to Pass and has three profile points; Flat continues from Pass to
        // Lake.
        m_climb = &AddSection("Climb", "Valley", "Pass");
        for (auto [km, metres] : {std::pair{0.0f, 300.0f}, {1.5f, 390.0f}, {2.0f, 420.0f}})
            m_climb->GetPoints().Add(VTrailPoint(km, metres));
        // Climb gets one use, which the Used field writes, while Flat has none.
        m_climb->AddUse(TRUE);
        auto* map = new VObjectAttachment;
        // The attachment's file lies in the test folder, so the attachments sub-report writes that
        // path together with the description.
        map->SetFileName((m_folder + "/climb.gpx").c_str());
        map->SetDescription("Track");
        m_climb->GetAttachments().AddTail(map);
        m_flat = &AddSection("Flat", "Pass", "Lake");   // no points, no attachments
    }
    VTrailSection& AddSection(const CString& name, const CString& start, const CString& end)
    {
        auto* section = new VTrailSection;
        section->SetName(name);
        section->SetStartLocation(start);
        section->SetEndLocation(end);
        // The section is owned by the document's section list once it is inserted, so the returned
        // reference stays valid.
        m_doc.GetTrailSectionList().Insert(section);
        return *section;
    }
    static void AddSubreportField(VFullReport& report, WORD fieldId, const VReport& subreport)
    {
        auto* field = new VReportData(fieldId, "");
        field->SetSubreportId(subreport.GetID());
        report.AddField(field);
    }
    VTrailSectionReport& AddSectionReport()
    {
        VTrailSectionReport& report = AddReport<VTrailSectionReport>(kText, "Sections");
        // The five plain fields come before the two sub-report fields, so the template has seven
        // fields in all.
        AddFields(report, {{204, "Section"}, {280, "Start"}, {281, "End"}, {203, "Points"}, {279, "Used"}});
        // The profile and the attachments are written through their own templates, which the
        // report's fields refer to by id.
        AddSubreportField(report, VTrailSectionReport::idSectionPoints,
                          AddTemplate<VSubReportTrailSection>({355, 140, 148, 326}, "Profile:"));
        AddSubreportField(report, VTrailSectionReport::idAttachments,
                          AddTemplate<VSubReportAttachments>({355, 200}, "Files:"));
        return report;
    }

    VTrailSection* m_climb = nullptr;
    VTrailSection* m_flat = nullptr;
};

TEST_F(TrailSectionReportTest, FieldsProfileAndAttachmentsInTextAndHtml)
{
    VTrailSectionReport& report = AddSectionReport();
    ExpectFixture(Write(report, "sections.txt"), "trail_section_report.txt");
    report.SetFlag(VReport::flagContinuous, FALSE);
    report.SetFlag(VReport::flagHtml, TRUE);
    ExpectFixture(Write(report, "sections.html"), "trail_section_report.html");
}

TEST_F(TrailSectionReportTest, ChosenSectionsInTheirOrderAndTheSelectionGoesBack)
{
    VTrailSectionReport& report = AddSectionReport();
    // Climb is unselected but still written, because with no section ids every section is written,
    // in ascending name order.
    m_climb->SetSelected(0);
    EXPECT_EQ(Values(report, "Section"), (Texts{"Climb", "Flat"}));
    report.SetFlag(VReport::flagAscending, FALSE);
    EXPECT_EQ(Values(report, "Section"), (Texts{"Flat", "Climb"}));
    // With an id set, only Flat is written; the selections of both sections are the same after the
    // run as before it.
    report.GetSectionIds().Add(m_flat->GetID());
    EXPECT_EQ(Values(report, "Section"), (Texts{"Flat"}));
    EXPECT_FALSE(m_climb->IsSelected());
    EXPECT_TRUE(m_flat->IsSelected());

    VReportList& templates = m_doc.GetReportTemplateList();
    CWordArray deleted;
    deleted.Add(m_flat->GetID());
    // Deleting records of another kind with Flat's id leaves the template unchanged, and it
    // reports 0 changed templates.
    EXPECT_EQ(templates.OnDeleteRecords(VTrailSectionReport::kSectionRecordKind - 1, deleted), 0);
    EXPECT_EQ(report.GetSectionIds().GetSize(), 1);
    // Only the section record kind removes the id, and one template counts as changed.
    EXPECT_EQ(templates.OnDeleteRecords(VTrailSectionReport::kSectionRecordKind, deleted), 1);
    EXPECT_EQ(report.GetSectionIds().GetSize(), 0);
    // A trail deletion with Climb's id doesn't touch section ids.
    EXPECT_EQ(templates.OnDeleteObject(ObjectTypeTrail, m_climb->GetID()), 0);

    report.GetSectionIds().Add(m_climb->GetID());
    // ClearObjectRefs empties the section ids as well.
    templates.ClearObjectRefs();
    EXPECT_EQ(report.GetSectionIds().GetSize(), 0);
}

TEST_F(TrailSectionReportTest, SectionIdsRoundTripThroughTheDatabaseFile)
{
    VTrailSectionReport& report = AddSectionReport();
    report.GetSectionIds().Add(m_flat->GetID());
    const std::vector<BYTE> saved = doc_test::SaveToBytes(m_doc);
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, saved);
    const auto* loaded =
        dynamic_cast<const VTrailSectionReport*>(reread.GetReportTemplateList().FindReportById(report.GetID()));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetSectionIds().GetSize(), 1);
    EXPECT_EQ(loaded->GetSectionIds()[0], m_flat->GetID());
    // The loaded template keeps all seven fields, five plain fields and two sub-report fields.
    EXPECT_EQ(loaded->GetFieldCount(), 7);
    EXPECT_EQ(doc_test::SaveToBytes(reread), saved);
    reread.DeleteContents();
}

} // namespace
