// The accounting report: the records chosen by class, date and amount, the cells of a record
// without bike or whose class is gone, the totals per currency, and its filter stored and kept
// when a select group of training entries is deleted.
#include "report/entry/VAccountColumnReport.h"
#include "tests/report_other/object_report_test_support.h"

using namespace object_report_test;

namespace {

// Fixture of six account records over five classes, two currencies and one bike; the last record
// carries a class id that none of the five classes has, and the reports show it as n/a.
class AccountReportTest : public ObjectReportTest {
protected:
    void SetUp() override
    {
        ObjectReportTest::SetUp();
        // The classes go in first because Add looks each one up by name and dereferences the
        // result, so a name missing from the list would fail there.
        for (const char* name : {"Fees", "Food", "Parts", "Tools", "Travel"})
            m_classes.push_back(m_doc.GetAccountClassList().Insert(new VAccountClass(name)));
        // Only Race entry and Tube get the bike; a bike id of 0 leaves a record without a bike.
        const WORD bikeId = AddBike("Racer").GetID();
        Add(3, "Fees", 5.25f, "EUR", 2, bikeId, "Race entry");
        Add(5, "Parts", 7.25f, "EUR", 2, 0, "Chain");
        Add(7, "Parts", 100, "SEK", 0, bikeId, "Tube");
        Add(8, "Food", 30, "SEK", 0, 0, "Bars");
        Add(9, "Tools", 12, "EUR", 2, 0, "Pump");
        // A class deleted since: the record names it still.
        VAccount& orphan = Add(10, "Fees", 1, "EUR", 2, 0, "Old fee");
        // The class id is set after Add, since Add accepts only names already in the class list.
        orphan.SetClassID(99);
    }
    VAccount& Add(int day, const char* className, float amount, const char* currency, int decimals, WORD bikeId,
                  const char* description)
    {
        auto* record = new VAccount;
        record->SetDateTime(VDateTime(VDate(day, 6, 2021), 0));
        record->SetClassID(m_doc.GetAccountClassList().FindByName(className)->GetID());
        record->SetAmount(amount);
        record->SetCurrency(currency);
        record->SetDecimals(decimals);
        record->SetBikeID(bikeId);
        record->SetDescription(description);
        m_doc.GetAccountList().Add(record);
        return *record;
    }
    VAccountColumnReport& AddAccountReport(std::initializer_list<int> flags = kText)
    {
        VAccountColumnReport& report = AddReport<VAccountColumnReport>(flags, "Accounting");
        AddCatalogueColumns(report, {23, 208, 209, 210, 160, 200});
        return report;
    }
    WORD ClassId(const char* name) { return m_doc.GetAccountClassList().FindByName(name)->GetID(); }
    // The descriptions of the rows.
    std::vector<std::string> Rows(VAccountColumnReport& report)
    {
        std::vector<std::string> rows;
        // A line counts as a row when positions 2 and 5 hold the dots of a date such as
        // 10.06.2021; the description runs from column 56 to the last non-blank character.
        for (const std::string& line : Lines(report))
            if (line.size() > 10 && line[2] == '.' && line[5] == '.')
                rows.push_back(line.substr(kDescriptionAt, line.find_last_not_of(' ') + 1 - kDescriptionAt));
        return rows;
    }

    // Where the description column starts: after date, class, amount, currency and bike.
    static constexpr size_t kDescriptionAt = 56;
    std::vector<WORD> m_classes;
};

using RowList = std::vector<std::string>;

TEST_F(AccountReportTest, TwoClassesTickedWithTotalsPerCurrencyInTextAndHtml)
{
    VAccountColumnReport& report = AddAccountReport();
    report.GetClassIds().Add(ClassId("Parts"));
    report.GetClassIds().Add(ClassId("Fees"));
    ExpectFixture(Write(report, "accounts.txt"), "account_report.txt");
    // Clearing continuous and setting HTML turns the same filter into the HTML fixture.
    report.SetFlag(VReport::flagContinuous, FALSE);
    report.SetFlag(VReport::flagHtml, TRUE);
    ExpectFixture(Write(report, "accounts.html"), "account_report.html");
}

TEST_F(AccountReportTest, FiltersChooseTheRecordsAndTheMarksGoBack)
{
    VAccountColumnReport& report = AddAccountReport();
    VAccount* first = VAccountList::AccountAt(m_doc.GetAccountList().GetHead());
    // The first record and every class are unmarked before the run, so the checks below show that
    // the run leaves those marks as it found them.
    first->SetSelected(0);
    m_doc.GetAccountClassList().SelectAll(0);
    // Without a filter the record of a deleted class is there, without a class.
    const std::vector<std::string> lines = Lines(report);
    ASSERT_GE(lines.size(), 8u);
    // Row 7 is the record of the missing class: n/a in place of a class, and 1 shown with its two
    // decimals.
    EXPECT_EQ(lines[7].substr(0, 30), "10.06.2021 n/a            1.00");
    EXPECT_FALSE(first->IsSelected());
    EXPECT_EQ(m_doc.GetAccountClassList().CountSelected(1), 0);

    report.GetClassIds().Add(ClassId("Parts"));
    report.GetClassIds().Add(ClassId("Fees"));
    report.SetAllDates(FALSE);
    // With Parts and Fees ticked, 4 to 7 June keeps Chain (day 5) and Tube (day 7), so day 7 is
    // inside the range; Race entry (day 3) and Old fee (day 10) drop out.
    report.SetDateRange(VDate(4, 6, 2021), VDate(7, 6, 2021));
    EXPECT_EQ(Rows(report), (RowList{"Chain", "Tube"}));
    report.SetAllAmounts(FALSE);
    // Amounts 0 to 50 drop Tube at 100 SEK and keep Chain at 7.25.
    report.SetAmountRange(0, 50);
    EXPECT_EQ(Rows(report), (RowList{"Chain"}));
    EXPECT_EQ(m_doc.GetAccountClassList().CountSelected(1), 0);
}

TEST_F(AccountReportTest, FilterRoundTripsAndSurvivesTheDeletionOfAnEntryGroup)
{
    VAccountColumnReport& report = AddAccountReport();
    report.GetClassIds().Add(ClassId("Tools"));
    report.SetAllDates(FALSE);
    report.SetDateRange(VDate(1, 5, 2021), VDate(30, 6, 2021));
    // All amounts stays on, so the range is stored but IsAllAmounts still reads true after the
    // reload.
    report.SetAmountRange(2.5f, 40);
    report.SetSelectGroup(3);
    // Training-entry group 3 is not diary group 3.
    EXPECT_EQ(m_doc.GetReportTemplateList().OnDeleteSelectGroup(3), 0);
    EXPECT_EQ(report.GetSelectGroup(), 3);

    const std::vector<BYTE> saved = doc_test::SaveToBytes(m_doc);
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, saved);
    const auto* loaded =
        dynamic_cast<const VAccountColumnReport*>(reread.GetReportTemplateList().FindReportById(report.GetID()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetClassIds()[0], ClassId("Tools"));
    EXPECT_EQ(loaded->GetFromDate(), VDate(1, 5, 2021));
    EXPECT_EQ(loaded->GetToDate(), VDate(30, 6, 2021));
    EXPECT_FLOAT_EQ(loaded->GetMinAmount(), 2.5f);
    EXPECT_FLOAT_EQ(loaded->GetMaxAmount(), 40);
    EXPECT_FALSE(loaded->IsAllDates());
    EXPECT_TRUE(loaded->IsAllAmounts());
    EXPECT_EQ(loaded->GetSelectGroup(), 3);
    EXPECT_EQ(loaded->GetColumnCount(), 6);
    EXPECT_EQ(doc_test::SaveToBytes(reread), saved);
    // Frees what the load created, as TearDown does for m_doc.
    reread.DeleteContents();
}

// A deleted class leaves the filter; a template of another database keeps no class of it.
TEST_F(AccountReportTest, ADeletedClassLeavesTheFilter)
{
    VAccountColumnReport& report = AddAccountReport();
    report.GetClassIds().Add(ClassId("Tools"));
    report.GetClassIds().Add(ClassId("Fees"));
    // The id is taken before the delete, because ClassId dereferences the lookup and would fail
    // once Tools is gone.
    const WORD tools = ClassId("Tools");
    VBaseList& classes = m_doc.GetAccountClassList();
    classes.Delete(classes.FindByID(tools));
    // One template lost the class from its filter.
    EXPECT_EQ(m_doc.GetReportTemplateList().OnDeleteObject(VReport::kDeletedAccountClasses, tools), 1);
    ASSERT_EQ(report.GetClassIds().GetSize(), 1);
    EXPECT_EQ(report.GetClassIds()[0], ClassId("Fees"));
    // Only Fees is left, so only Race entry shows; Old fee has class 99 and is not Fees.
    EXPECT_EQ(Rows(report), (RowList{"Race entry"}));

    // Clearing the object references empties the class ids, as for a template taken from another
    // database.
    m_doc.GetReportTemplateList().ClearObjectRefs();
    EXPECT_EQ(report.GetClassIds().GetSize(), 0);
}

} // namespace
