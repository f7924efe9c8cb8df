// The object report: every kind of the catalogue or the chosen objects, the order of the flag,
// the type names of user kinds, the time fields it never fills, and the id lists as objects are
// deleted, stored and read back.
#include "equipment/VTrail.h"
#include "report/other/VObjectReport.h"
#include "tests/report_engine/report_test_support.h"
#include "tests/report_other/object_report_test_support.h"

using namespace object_report_test;

namespace {

class ObjectReportFamilyTest : public ObjectReportTest {
protected:
    void SetUp() override
    {
        ObjectReportTest::SetUp();
        m_roadster = &AddBike("Roadster");
        m_tourer = &AddBike("Tourer");
        AddObject<VTrail>(m_doc.GetTrailList(), "Lakeside", ObjectTypeTrail).SetDescription("Flat & fast");
        m_doc.GetUserObjectList().SetTypeName(9, "Paddles");
        m_doc.GetUserObjectList().SetTypeName(10, "Ropes");
        m_blade = &AddUserObject("Blade", 9);
        m_rope = &AddUserObject("Rope", 10);
        AddUserObject("Anchor", 11);   // a kind without a name
    }
    VObjectReport& AddObjectReport(std::initializer_list<int> flags = kText)
    {
        VObjectReport& report = AddReport<VObjectReport>(flags, "Objects");
        AddFields(report, {{271, "Type"}, {300, "Name"}});
        return report;
    }
    // The names the report wrote, in order.
    std::vector<std::string> Names(VObjectReport& report)
    {
        std::vector<std::string> names;
        for (const std::string& line : Lines(report))
            if (line.rfind("Name", 0) == 0)
                names.push_back(line.substr(12));
        return names;
    }

    VBike* m_roadster = nullptr;
    VBike* m_tourer = nullptr;
    VUserObject* m_blade = nullptr;
    VUserObject* m_rope = nullptr;
};

using NameList = std::vector<std::string>;

TEST_F(ObjectReportFamilyTest, EmptyListsWriteEveryObjectOfEveryNamedKindInTextAndHtml)
{
    VObjectReport& report = AddObjectReport();
    AddFields(report, {{200, "Description"}, {360, "Min. exec."}, {365, "Max. total"}});
    ExpectFixture(Write(report, "objects.txt"), "object_report.txt");
    report.SetFlag(VReport::flagContinuous, FALSE);
    report.SetFlag(VReport::flagHtml, TRUE);
    ExpectFixture(Write(report, "objects.html"), "object_report.html");
}

TEST_F(ObjectReportFamilyTest, WithoutFlag7TheObjectsComeInReverseListOrder)
{
    VObjectReport& report = AddObjectReport({VReport::flagContinuous, VReport::flagAppend});
    EXPECT_EQ(Names(report), (NameList{"Tourer", "Roadster", "Lakeside", "Blade", "Rope"}));
}

TEST_F(ObjectReportFamilyTest, ChosenObjectsUntilTheyAreDeletedOrGone)
{
    VObjectReport& report = AddObjectReport();
    report.GetObjectIds(ObjectTypeBike).Add(m_tourer->GetID());
    report.GetObjectIds(VObjectReport::kUserKind).Add(m_rope->GetID());
    report.GetObjectIds(ObjectTypeTrail).Add(77);   // no such trail: every trail
    EXPECT_EQ(Names(report), (NameList{"Tourer", "Lakeside", "Rope"}));

    // The user kinds share one list, whatever kind the deleted object had.
    VReportList& templates = m_doc.GetReportTemplateList();
    EXPECT_EQ(templates.OnDeleteObject(10, m_rope->GetID()), 1);
    EXPECT_EQ(templates.OnDeleteObject(ObjectTypeBike, m_tourer->GetID()), 1);
    EXPECT_EQ(templates.OnDeleteObject(ObjectTypeBike, m_tourer->GetID()), 0);
    EXPECT_EQ(templates.OnDeleteObject(101, 77), 0);   // an account class: not the report's business
    EXPECT_EQ(Names(report), (NameList{"Roadster", "Tourer", "Lakeside", "Blade", "Rope"}));

    report.GetObjectIds(ObjectTypeTrail).Add(5);
    templates.ClearObjectRefs();
    for (int kind = 0; kind < VObjectReport::kKindCount; ++kind)
        EXPECT_EQ(report.GetObjectIds(kind).GetSize(), 0) << kind;
}

TEST_F(ObjectReportFamilyTest, TheRunGivesBackTheSelectionItBorrowed)
{
    VObjectReport& report = AddObjectReport();
    report.GetObjectIds(ObjectTypeBike).Add(m_tourer->GetID());
    m_doc.GetBikeList().SelectAll(0);
    m_roadster->SetSelected(1);
    m_blade->SetSelected(0);
    m_rope->SetSelected(1);
    Lines(report);
    EXPECT_TRUE(m_roadster->IsSelected());
    EXPECT_FALSE(m_tourer->IsSelected());
    EXPECT_FALSE(m_blade->IsSelected());
    EXPECT_TRUE(m_rope->IsSelected());

    // A field no writer knows ends the run with the selection as it was.
    AddFields(report, {{999, "Unknown"}});
    EXPECT_NE(Fails(report).find("Error code =  2500, Error ID = 2"), std::string::npos);
    EXPECT_TRUE(m_roadster->IsSelected());
    EXPECT_FALSE(m_tourer->IsSelected());
    EXPECT_TRUE(m_rope->IsSelected());
}

TEST_F(ObjectReportFamilyTest, IdListsRoundTripAndADamagedCountIsRefused)
{
    VObjectReport& report = AddObjectReport();
    report.GetObjectIds(ObjectTypeBike).Add(m_tourer->GetID());
    report.GetObjectIds(VObjectReport::kUserKind).Add(m_blade->GetID());
    const std::vector<BYTE> saved = doc_test::SaveToBytes(m_doc);
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, saved);
    const auto* loaded =
        dynamic_cast<const VObjectReport*>(reread.GetReportTemplateList().FindReportById(report.GetID()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetObjectIds(ObjectTypeBike)[0], m_tourer->GetID());
    EXPECT_EQ(loaded->GetObjectIds(VObjectReport::kUserKind)[0], m_blade->GetID());
    EXPECT_EQ(loaded->GetFieldCount(), 2);
    EXPECT_EQ(doc_test::SaveToBytes(reread), saved);
    reread.DeleteContents();

    // The count of id lists follows the full report: 9 lists of 2 bytes each when empty.
    VObjectReport empty;
    std::vector<BYTE> bytes = core_test::StoreBytes(empty);
    const size_t countAt = bytes.size() - 9 * 2 - 4;
    for (int count : {10, -1}) {
        std::memcpy(&bytes[countAt], &count, 4);
        VObjectReport damaged;
        EXPECT_EQ(report_test::RefusalCause(damaged, bytes), CArchiveException::badIndex) << count;
    }
    // Fewer lists leave the others empty.
    const int two = 2;
    std::memcpy(&bytes[countAt], &two, 4);
    bytes.resize(countAt + 4 + 2 * 2);
    VObjectReport shorter;
    shorter.GetObjectIds(5).Add(3);
    report_test::LoadAll(shorter, bytes, VRevisionLevel::CurrentRevision);
    EXPECT_EQ(shorter.GetObjectIds(5).GetSize(), 0);
}

} // namespace
