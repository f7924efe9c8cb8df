// The sub-reports that describe the database, inside parents of the database report's and the
// template report's types: the record lists, the report templates, the bookmarked days and the
// columns or fields of a template.
#include "core/KiroServices.h"
#include "log/VEvent.h"
#include "report/engine/VReportStatistics.h"
#include "report/sub/VSubReportDatabase.h"
#include "report/sub/VSubReportUserValEntries.h"
#include "tests/report_sub/report_sub_test_support.h"

using namespace report_sub_test;

namespace {

// Runs the database sub-reports of its fields as the database report does (type 54) or, over the
// templates it describes, the report-fields sub-report as the template report does (type 56).
class DatabaseReport : public EntryReport {
public:
    // Type 54 writes its fields once, with no template described; type 56 writes them once for
    // each template in described.
    static constexpr int kDatabaseType = 54;
    static constexpr int kTemplateType = 56;

    // m_nType is set after the base constructor, which built the report with EntryReport::kType.
    DatabaseReport(int type, std::initializer_list<int> flags) : EntryReport(flags, "Database") { m_nType = type; }

    BOOL Run(LPCTSTR fileName) override
    {
        if (!VFullReport::Run(fileName))
            return FALSE;
        // Only the database type writes the fields a single time, with a null template.
        if (m_nType == kDatabaseType) {
            WriteFields(nullptr);
        } else {
            // Each described template gets the whole field list, in the order of the vector.
            for (const VReport* report : described)
                WriteFields(report);
        }
        Close(FALSE);
        // Closing after the last field, as EntryReport::Run does.
        return TRUE;
    }

    std::vector<const VReport*> described;

private:
    void WriteFields(const VReport* report)
    {
        // Standard fields are written against a default-constructed record, since these runs have
        // no entry.
        const VBaseDate record;
        for (int i = 0; i < GetFieldCount(); ++i) {
            const VReportData& field = *GetField(i);
            if (WriteStandardField(record, i))
                continue;
            switch (field.GetId()) {
            // Every case passes four lines and kWrongClass, as EntryReport does for its own
            // sub-report fields.
            case 1017:
                RunSubreport<VSubReportDbEntries>(field, 4, kWrongClass,
                                                  [&](VSubReportDbEntries& sub) { sub.Run(*this); });
                break;
            case 1018:
                RunSubreport<VSubReportDbReports>(field, 4, kWrongClass,
                                                  [&](VSubReportDbReports& sub) { sub.Run(*this); });
                break;
            case 1019:
                // Describes the template of the current pass; in a run of the database type the
                // pointer is null.
                RunSubreport<VSubReportFields>(field, 4, kWrongClass,
                                               [&](VSubReportFields& sub) { sub.Run(*this, *report); });
                break;
            case 1022:
                RunSubreport<VSubReportBookmarks>(field, 4, kWrongClass,
                                                  [&](VSubReportBookmarks& sub) { sub.Run(*this); });
                break;
            default:
                // Other ids fail with kWrongClass + 2 and the field id.
                throw VReportException(kWrongClass + 2, field.GetId());
            }
        }
    }
};

class DatabaseSubreportTest : public SubreportTest {
protected:
    void SetUp() override
    {
        SubreportTest::SetUp();
        // Week numbers follow the settings of the database in use.
        KiroApp().SetSetup(&m_doc.GetSetup());
    }
    void TearDown() override
    {
        // Cleared before the base tear-down, so the app keeps no pointer to the fixture's settings
        // after the test.
        KiroApp().SetSetup(nullptr);
        SubreportTest::TearDown();
    }

    // The continuous text of a database report with the one sub-report field.
    std::vector<std::string> RunDatabaseField(WORD fieldId, const VReport& subreport)
    {
        // One field, continuous and appended; each run writes a new numbered file.
        DatabaseReport report(DatabaseReport::kDatabaseType, {VReport::flagContinuous, VReport::flagAppend});
        report.SubreportField(fieldId, subreport);
        return SplitLines(Run(report, "database" + std::to_string(++m_runs) + ".txt"));
    }

    // In continuous text and in HTML, compared with the expected files <name>.txt and <name>.htm.
    void ExpectFiles(const std::string& name, DatabaseReport& report)
    {
        for (const auto& [output, extension] : {std::pair{VReport::flagContinuous, ".txt"},
                                                std::pair{VReport::flagHtml, ".htm"}}) {
            // Both flags are set on every pass, so the HTML pass also turns continuous text off on
            // the same report object.
            report.SetFlag(VReport::flagContinuous, output == VReport::flagContinuous);
            report.SetFlag(VReport::flagHtml, output == VReport::flagHtml);
            // The text and the HTML output are each compared with the expected file of the same
            // name.
            EXPECT_EQ(Run(report, name + extension), ExpectedReport(name + extension));
        }
    }
};

TEST_F(DatabaseSubreportTest, RecordListsInTextAndHtml)
{
    // Two rides and one event give the record lists counts to show.
    AddRide(12);
    AddRide(3);
    auto* event = new VEvent;
    event->SetDateTime(VDateTime(24, 12, 2020));
    m_doc.GetEventList().Insert(event);
    VSubReportDbEntries& entries = AddTemplate<VSubReportDbEntries>({300, 203, 915, 916, 22, 301}, "Records");
    // The first column is widened to 21 characters.
    entries.GetColumn(0)->SetWidth(21);
    DatabaseReport report(DatabaseReport::kDatabaseType, {VReport::flagAppend});
    report.SetLineLength(90);
    report.SubreportField(1017, entries);
    report.Field(VFullReport::idStaticText, "End of database");
    ExpectFiles("sub_database_entries", report);
}

TEST_F(DatabaseSubreportTest, UserSportsInUseHaveTheirRowAfterTheBuiltInSports)
{
    VSubReportDbEntries& entries = AddTemplate<VSubReportDbEntries>({300});
    entries.GetColumn(0)->SetWidth(16);
    entries.AddColumn(new VColumn(15, "Id", 3));
    // With no user sport in use there are fourteen lines.
    EXPECT_EQ(RunDatabaseField(1017, entries).size(), 14u) << "ten lists: headings, rows and the closing line";

    // Naming user sport list 2, giving it an icon and updating its list name makes it count as in
    // use, which adds one row.
    VEntryUserList& rowing = m_doc.GetUserSportList(2);
    rowing.GetSport().SetName("Rowing");
    rowing.GetSport().SetIcon(4);
    rowing.UpdateListName();
    const std::vector<std::string> lines = RunDatabaseField(1017, entries);
    ASSERT_EQ(lines.size(), 15u);
    // The 16-wide name column cuts "Weightlifting entries" after 16 characters: 13 letters, a
    // blank and "en".
    EXPECT_EQ(lines[7], "    Weightlifting en 0  ");
    EXPECT_EQ(lines[8], "    Rowing entries   0  ");
    // Account records come after the sports, as the last row before the closing line.
    EXPECT_EQ(lines[13], "    Account records  0  ");
}

TEST_F(DatabaseSubreportTest, TemplatesButSubreportsFoldersAndTheDefault)
{
    // The second column is widened to 20 for the type names.
    VSubReportDbReports& reports = AddTemplate<VSubReportDbReports>({300, 304, 918, 203, 917});
    reports.GetColumn(1)->SetWidth(20);
    VReportList& templates = m_doc.GetReportTemplateList();
    auto* used = new EntryReport({VReport::flagHtml}, "Used");
    used->Field(VFullReport::idShortDate, "Date");
    used->Field(VFullReport::idNewLine, "");
    templates.Insert(used);
    auto* group = new VReport(VReport::typeGroup);
    group->SetName("Group");
    templates.Insert(group);
    auto* defaults = new VReport(VReport::typeDefault);
    defaults->SetName("Defaults");
    templates.Insert(defaults);
    auto* folder = new VReport(4);
    folder->SetName("Folder");
    folder->SetFlag(VReport::flagSubFolder, TRUE);
    templates.Insert(folder);
    auto* never = new EntryReport({VReport::flagDelimited}, "Never run");
    templates.Insert(never);
    VReportException failure;
    // Running "Used" once gives it a last-used date; the reports that were never run show n/a.
    ASSERT_EQ(used->RunToFile(&m_doc, (m_folder + "/used.htm").c_str(), failure), VReport::runDone);

    // Defaults, Folder and the sub-report template itself have no row. Used, inserted first, is
    // listed last. The test's own type 499 prints as "Unknown report type", and Fields counts the
    // 2 fields of Used.
    const std::vector<std::string> expected{
        "",
        "    Report name          Report type          Style Fields Last used ",
        "    " + std::string(65, '-'),
        "    Group                Group report         Conti 0      n/a       ",
        "    Never run            Unknown report type  CSV   0      n/a       ",
        "    Used                 Unknown report type  HTML  2      21.06.2018",
        "    " + std::string(65, '='),
    };
    EXPECT_EQ(RunDatabaseField(1018, reports), expected);
}

TEST_F(DatabaseSubreportTest, FieldsOfAFullReportAndColumnsOfATable)
{
    VSubReportFields& fields = AddTemplate<VSubReportFields>({355, 300, 936, 937, 938});
    EntryReport full({}, "Full");
    VReportData& date = full.Field(VFullReport::idShortDate, "Date");
    date.SetValueWidth(10);
    // Colour 4 is expected to print as Navy, and the column's colour 12 as Blue.
    date.SetColor(4);
    // The colour word of a sub-report field names its template.
    full.SubreportField(1001, fields).SetValueWidth(30);
    VSubReportBookmarks& table = AddTemplate<VSubReportBookmarks>({355, 29});
    table.GetColumn(1)->SetColor(12);
    table.GetColumn(1)->SetAlignment(VReport::alignRight);

    DatabaseReport report(DatabaseReport::kTemplateType, {VReport::flagContinuous, VReport::flagAppend});
    report.SubreportField(1019, fields);
    // Each described template gets its own table: first the full report's fields, then the table's
    // columns.
    report.described = {&full, &table};
    // The rules are 40 characters wide, as wide as the header line.
    const std::string rule(40, '-'), end(40, '=');
    const std::vector<std::string> expected{
        "",
        "    #    Name       Width Text co Alignment ",
        "    " + rule,
        "    1    Date       10    Navy    n/a       ",
        "    2               n/a   n/a     n/a       ",
        "    " + end,
        "",
        "    #    Name       Width Text co Alignment ",
        "    " + rule,
        "    1    #          5     Black   Left      ",
        "    2    Day        10    Blue    Right     ",
        "    " + end,
    };
    EXPECT_EQ(SplitLines(Run(report, "fields.txt")), expected);
}

TEST_F(DatabaseSubreportTest, BookmarksInStoredOrderAndNothingWithoutThem)
{
    VSubReportBookmarks& bookmarks = AddTemplate<VSubReportBookmarks>({355, 23, 24, 25, 29});
    // The third column, the long date, is widened to 20.
    bookmarks.GetColumn(2)->SetWidth(20);
    EXPECT_EQ(RunDatabaseField(1022, bookmarks), (std::vector<std::string>{"", "    "}))
        << "the parent's placement, not even headings";

    // Week start 1 gives week 9 for 01.03.2006 and week 51 for 25.12.2005 in the expected rows.
    m_doc.GetSetup().SetWeekStartAt(1);
    // Added later date first, and listed in that order, not by date.
    m_doc.GetBookmarks().Add(VDate(1, 3, 2006));
    m_doc.GetBookmarks().Add(VDate(25, 12, 2005));
    const std::vector<std::string> expected{
        "",
        "    #     Short date Long date            Week Day       ",
        "    " + std::string(53, '-'),
        "    1     01.03.2006 01. Mar.2006         9    Wednesday ",
        "    2     25.12.2005 25. Dec.2005         51   Sunday    ",
        "    " + std::string(53, '='),
    };
    EXPECT_EQ(RunDatabaseField(1022, bookmarks), expected);
}

} // namespace
