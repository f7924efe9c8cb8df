/*
 * Tests of account records and their lists: counts and sums per class, totals per currency,
 * placeholder finders, clearing a bike, copying, the binary round trip with an older revision,
 * reading 3.x lists and XML export. Each test builds records on the heap with MakeAccount and
 * hands them to an Owned list, which deletes them when the test ends. 3.x input is written by hand
 * with the shared byte helpers and read back through a CMemFile.
 */
#include "log/VAccount.h"
#include "tests/core/values_test_support.h"
#include "tests/log/diary_test_support.h"

using namespace diary_test;

namespace {

class AccountTest : public CoreTest {
protected:
    // A heap record of the class, amount, currency and selected flag. The caller passes it to a
    // list, which then owns it.
    static VAccount* MakeAccount(WORD classId, float amount, const char* currency, BYTE selected = 1)
    {
        auto* record = new VAccount;
        record->SetClassID(classId);
        record->SetAmount(amount);
        record->SetCurrency(currency);
        record->SetSelected(selected);
        return record;
    }
};

// Class 1 holds 10.5 and 4 selected and 20 unselected. With FALSE all three count, giving 3 and
// 34.5; with TRUE only the selected ones count, giving 2 and 14.5.
TEST_F(AccountTest, TotalsPerClassAndPerCurrency)
{
    Owned<VAccountList> accounts;
    accounts.Add(MakeAccount(1, 10.5f, "EUR"));
    accounts.Add(MakeAccount(1, 20, "EUR", 0));
    accounts.Add(MakeAccount(1, 4, "eur"));
    accounts.Add(MakeAccount(2, 100, "USD"));

    EXPECT_EQ(accounts.CountByClass(1, FALSE), 3);
    EXPECT_EQ(accounts.CountByClass(1, TRUE), 2);
    EXPECT_FLOAT_EQ(accounts.SumByClass(1, FALSE), 34.5f);
    EXPECT_FLOAT_EQ(accounts.SumByClass(1, TRUE), 14.5f);
    EXPECT_EQ(accounts.CountByClass(3, FALSE), 0);

    // Currencies are told apart by their exact text.
    VAccountSummary summary;
    // The summary takes every record, the unselected one included, so EUR gets 10.5 + 20 = 30.5
    // from two records.
    for (POSITION pos = accounts.GetHeadPosition(); pos;)
        summary.Add(*VAccountList::AccountAt(accounts.GetNext(pos)));
    // GetCount is the four records added, and GetTotalCount is the three currency totals, in the
    // order each currency first appears.
    EXPECT_EQ(summary.GetCount(), 4);
    ASSERT_EQ(summary.GetTotalCount(), 3);
    const struct {
        const char* currency;
        float amount;
        int records;
    } expected[] = {{"EUR", 30.5f, 2}, {"eur", 4, 1}, {"USD", 100, 1}};
    for (int i = 0; i < 3; ++i) {
        const VAccount* total = summary.GetAt(i);
        EXPECT_EQ(total->GetCurrency(), expected[i].currency);
        EXPECT_FLOAT_EQ(total->GetAmount(), expected[i].amount);
        EXPECT_EQ(total->GetRecordCount(), expected[i].records);
    }
    // Indexes past either end give null rather than a total.
    EXPECT_EQ(summary.GetAt(3), nullptr);
    EXPECT_EQ(summary.GetAt(-1), nullptr);
    summary.RemoveAll();
    EXPECT_EQ(summary.GetCount(), 0);
    EXPECT_EQ(summary.GetTotalCount(), 0);
}

// Add gives the first record id 1. Unknown ids give a placeholder object, not null, so callers can
// read its text without a check.
TEST_F(AccountTest, FindersGivePlaceholdersAndBikesCanBeCleared)
{
    Owned<VAccountList> accounts;
    VAccount* tyre = MakeAccount(1, 30, "EUR");
    tyre->SetBikeID(4);
    accounts.Add(tyre);
    accounts.Add(MakeAccount(1, 5, "EUR"));
    EXPECT_EQ(accounts.GetByID(1), tyre);
    VAccount* unknown = accounts.GetByID(9);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->GetDescription(), "[unknown account]");

    Owned<VAccountClassList> classes;
    EXPECT_EQ(classes.GetByID(1)->GetName(), "[unknown account class]");

    // ClearBike returns how many records it changed: none for an unused bike and one for bike 4.
    EXPECT_EQ(accounts.ClearBike(7), 0);
    EXPECT_EQ(accounts.ClearBike(4), 1);
    EXPECT_EQ(tyre->GetBikeID(), 0);
}

// The copy takes no id (0) and stands for one record, whatever the source had.
TEST_F(AccountTest, CopyTakesEveryStoredFieldAndCountsOneRecord)
{
    VAccount record;
    record.SetID(3);
    record.SetClassID(2);
    record.SetBikeID(5);
    record.SetAmount(12.5f);
    record.SetDecimals(-4);
    record.SetCurrency("CHF");
    record.SetDescription("chain");
    VAccount copy(record);
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_EQ(copy.GetClassID(), 2);
    EXPECT_EQ(copy.GetBikeID(), 5);
    EXPECT_FLOAT_EQ(copy.GetAmount(), 12.5f);
    EXPECT_EQ(copy.GetDecimals(), -4);
    EXPECT_EQ(copy.GetCurrency(), "CHF");
    EXPECT_EQ(copy.GetDescription(), "chain");
    EXPECT_EQ(copy.GetRecordCount(), 1);
}

// Insert gives the single class id 1, which the loaded list keeps.
TEST_F(AccountTest, RoundTripAndFilesBeforeTheBike)
{
    Owned<VAccountClassList> classes;
    auto* parts = new VAccountClass("Parts");
    parts->SetDescription("spare parts");
    classes.Insert(parts);
    Owned<VAccountClassList> loadedClasses;
    LoadBytes(loadedClasses, StoreBytes(classes));
    EXPECT_EQ(loadedClasses.GetByID(1)->GetName(), "Parts");
    EXPECT_EQ(loadedClasses.GetByID(1)->GetDescription(), "spare parts");

    VAccount record;
    record.SetDateTime(VDateTime(3, 4, 2017, 3600));
    record.SetClassID(1);
    // The two bytes of 0x0102 differ, so the tail check below also shows that the bike word is
    // stored low byte first.
    record.SetBikeID(0x0102);
    record.SetAmount(99.5f);
    record.SetDecimals(7);
    record.SetCurrency("EUR");
    record.SetDescription("new tyres");
    std::vector<BYTE> bytes = StoreBytes(record);
    VAccount loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetDateTime(), record.GetDateTime());
    EXPECT_EQ(loaded.GetClassID(), 1);
    EXPECT_EQ(loaded.GetBikeID(), 0x0102);
    EXPECT_FLOAT_EQ(loaded.GetAmount(), 99.5f);
    EXPECT_EQ(loaded.GetDecimals(), 7);
    EXPECT_EQ(loaded.GetCurrency(), "EUR");
    EXPECT_EQ(loaded.GetDescription(), "new tyres");

    // Revision 152 ends after the description.
    ASSERT_EQ(std::vector<BYTE>(bytes.end() - 2, bytes.end()), (std::vector<BYTE>{0x02, 0x01}));
    // Dropping the bike word leaves the revision 152 layout. Loading it resets a bike id set
    // beforehand to 0 instead of keeping 9.
    bytes.resize(bytes.size() - 2);
    VAccount older;
    older.SetBikeID(9);
    LoadBytes(older, bytes, 152);
    EXPECT_EQ(older.GetBikeID(), 0);
    EXPECT_EQ(older.GetDescription(), "new tyres");
}

TEST_F(AccountTest, Reading3xLists)
{
    // A 3.x class list: header, a count of 2, then each named record followed by its description
    // text.
    ByteWriter classBytes;
    Put3xListHeader(classBytes);
    classBytes.Put<WORD>(2);
    Put3xNamedRecord(classBytes, 1, "Travel", 0);
    Put3xText(classBytes, "trips");
    Put3xNamedRecord(classBytes, 2, "Bike", 0);
    Put3xText(classBytes, "");
    CMemFile classFile(classBytes.Bytes());
    Owned<VAccountClassList> classes;
    classes.Import3x(classFile);
    // The import reads exactly to the end of the data.
    EXPECT_EQ(classFile.GetPosition(), classFile.GetLength());
    // Classes come out sorted by name, so "Bike" (id 2) comes before "Travel" (id 1).
    EXPECT_EQ(IdsOf(classes), (std::vector<WORD>{2, 1}));   // name order
    EXPECT_EQ(classes.GetByID(1)->GetDescription(), "trips");
    EXPECT_EQ(classes.CountSelected(1), 2);

    // Each 3.x account is the dated part, then the class word, the amount, the decimals as a
    // short, the currency and the description. Id 4 gives the amount 12.5 × 4 = 50.
    ByteWriter accountBytes;
    Put3xListHeader(accountBytes);
    accountBytes.Put<WORD>(3);   // a count beyond the data reads what is there
    for (WORD id : {4, 3}) {
        Put3xDated(accountBytes, id, VDate(id, 5, 1999));
        accountBytes.Put<WORD>(2).Put<float>(12.5f * id).Put<short>(-1);
        Put3xText(accountBytes, "DEM");
        Put3xText(accountBytes, "bell");
    }
    CMemFile accountFile(accountBytes.Bytes());
    Owned<VAccountList> accounts;
    accounts.Import3x(accountFile);
    // Accounts keep the order they were read in, not the order of their ids.
    EXPECT_EQ(IdsOf(accounts), (std::vector<WORD>{4, 3}));   // as read
    const VAccount* first = accounts.GetByID(4);
    EXPECT_EQ(first->GetDateTime().GetDate(), VDate(4, 5, 1999));
    EXPECT_EQ(first->GetClassID(), 2);
    EXPECT_FLOAT_EQ(first->GetAmount(), 50);
    EXPECT_EQ(first->GetDecimals(), -1);
    EXPECT_EQ(first->GetCurrency(), "DEM");
    EXPECT_EQ(first->GetDescription(), "bell");
    // 3.x accounts carry no bike, so the id stays 0.
    EXPECT_EQ(first->GetBikeID(), 0);
}

// The export escapes "&" as "&amp;", indents by two spaces and ends every line with CR LF.
TEST_F(AccountTest, Xml)
{
    Owned<VAccountClassList> classes;
    auto* parts = new VAccountClass("Parts & tools");
    parts->SetDescription("spare");
    classes.Insert(parts);
    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { classes.ExportXml(w, nullptr); }),
              "<account-classes>\r\n"
              "  <account-class>\r\n"
              "    <id>1</id>\r\n"
              "    <created>2018-06-21</created>\r\n"
              "    <updated>2018-06-21</updated>\r\n"
              "    <name>Parts &amp; tools</name>\r\n"
              "    <description>spare</description>\r\n"
              "  </account-class>\r\n"
              "</account-classes>\r\n");

    Owned<VAccountList> accounts;
    VAccount* record = MakeAccount(1, 12.5f, "EUR");
    // 3661 s into the day is written as 01:01:01, and the amount is written with six decimals.
    record->SetDateTime(VDateTime(2, 6, 2018, 3661));
    record->SetBikeID(3);
    record->SetDescription("bell");
    accounts.Add(record);
    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { accounts.ExportXml(w, nullptr); }),
              "<account-entries>\r\n"
              "  <account-entry>\r\n"
              "    <id>1</id>\r\n"
              "    <created>2018-06-21</created>\r\n"
              "    <updated>2018-06-21</updated>\r\n"
              "    <date>2018-06-02 01:01:01</date>\r\n"
              "    <class>1</class>\r\n"
              "    <bike>3</bike>\r\n"
              "    <amount>12.500000</amount>\r\n"
              "    <currency>EUR</currency>\r\n"
              "    <description>bell</description>\r\n"
              "  </account-entry>\r\n"
              "</account-entries>\r\n");
}

} // namespace
