/*
 * Tests how VUsageObjectList records which object an entry uses: moving a mark between objects,
 * counting and clearing holders, and keeping the usage set through storage, copying and XML. Each
 * test starts from the three objects SetUp inserts, whose IDs 1 to 3 are the values the tests pass
 * in.
 */
#include "equipment/VUsageObject.h"
#include "equipment_test_support.h"

using namespace equipment_test;

namespace {

class UsageObjectTest : public CoreTest {
protected:
    // Objects 1 to 3 in the list.
    void SetUp() override
    {
        CoreTest::SetUp();
        for (const char* name : {"A", "B", "C"})
            objects.Insert(new VUsageObject(name));
    }

    std::vector<WORD> Holders(WORD entryId) const
    {
        std::vector<WORD> ids;
        // FindUsedByEntry is asked for the n-th match, starting from 0, until it returns null, so
        // the IDs come back in list order.
        for (int n = 0; VUsageObject* object = objects.FindUsedByEntry(entryId, n); ++n)
            ids.push_back(object->GetID());
        return ids;
    }

    OwningList<VUsageObjectList> objects;
};

TEST_F(UsageObjectTest, MarkingOneEntryOnOneObject)
{
    EXPECT_TRUE(objects.SetUsedBy(7, 1));
    // SetUsedBy moves the mark: marking object 2 drops object 1, which leaves a single holder.
    EXPECT_TRUE(objects.SetUsedBy(7, 2));
    EXPECT_EQ(Holders(7), std::vector<WORD>{2});
    EXPECT_TRUE(objects.IsUsedBy(7, 2));
    EXPECT_FALSE(objects.IsUsedBy(7, 1));
    EXPECT_FALSE(objects.IsUsedBy(7, 9));

    // No such object: nothing changes.
    EXPECT_FALSE(objects.SetUsedBy(7, 0));
    EXPECT_FALSE(objects.SetUsedBy(7, 9));
    EXPECT_EQ(Holders(7), std::vector<WORD>{2});
}

TEST_F(UsageObjectTest, ClearingAndFindingHolders)
{
    EXPECT_EQ(objects.ClearUsage(5), 0);
    // Front and back wheel: two objects of one list.
    objects.GetByID(1)->SetUsage(5, TRUE);
    objects.GetByID(3)->SetUsage(5, TRUE);
    // The n argument counts matches, not list positions, so index 1 is the second holder, object
    // 3, and index 2 finds nothing.
    EXPECT_EQ(objects.FindUsedByEntry(5, 1)->GetID(), 3);
    EXPECT_EQ(objects.FindUsedByEntry(5, 2), nullptr);
    EXPECT_EQ(objects.ClearUsage(5), 2);
    EXPECT_TRUE(Holders(5).empty());

    // Entry ID 0 is never recorded, and clearing an entry that was never set leaves it unset.
    objects.GetByID(2)->SetUsage(0, TRUE);
    EXPECT_FALSE(objects.GetByID(2)->IsUsedBy(0));
    objects.GetByID(2)->SetUsage(900, FALSE);
    EXPECT_FALSE(objects.GetByID(2)->IsUsedBy(900));
}

TEST_F(UsageObjectTest, RoundTripCopyAndXml)
{
    VUsageObject* used = objects.GetByID(2);
    used->SetUsage(3, TRUE);
    used->SetUsage(19999, TRUE);
    used->SetUsage(20000, TRUE);
    OwningList<VUsageObjectList> loaded;
    LoadBytes(loaded, StoreBytes(objects));
    EXPECT_TRUE(loaded.GetByID(2)->IsUsedBy(3));
    // Storage keeps entry IDs of 20000 and above, even though the XML export below leaves them
    // out.
    EXPECT_TRUE(loaded.GetByID(2)->IsUsedBy(20000));
    EXPECT_FALSE(loaded.GetByID(1)->IsUsedBy(3));

    VUsageObject copy(*used);
    EXPECT_EQ(copy.GetName(), "B");
    // The copy constructor keeps the name but resets the ID to 0 and drops the usage marks.
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_FALSE(copy.IsUsedBy(3));

    std::string xml = XmlOf([&](VXmlWriter& writer) { used->ExportXml(writer); });
    EXPECT_NE(xml.find("<name>B</name>\r\n<usage>\r\n  <id>3</id>\r\n  <id>19999</id>\r\n</usage>\r\n"), std::string::npos)
        << xml;

    // Ids from 20000 up are not written.
    VUsageObject late("Late");
    late.SetUsage(20000, TRUE);
    xml = XmlOf([&](VXmlWriter& writer) { late.ExportXml(writer); });
    EXPECT_NE(xml.find("<usage>\r\n</usage>\r\n"), std::string::npos) << xml;
}

} // namespace
