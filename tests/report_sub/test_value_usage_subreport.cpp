// The value usage sub-report inside a parent of the user-defined information report's type: the
// selected entries of the list it is given, with the value, its unit, the sport, the training type
// and the speed, in the units of the database's settings.
#include "equipment/VTraining.h"
#include "report/sub/VSubReportUserValEntries.h"
#include "tests/report_sub/report_sub_test_support.h"
#include "tests/report_sub/user_value_test_support.h"

using namespace report_sub_test;
using user_value_test::AddDefinition;
using user_value_test::AddValue;

namespace {

// Runs the value usage table of its 1027 fields over the entries of the test, as the user-defined
// information report does for each value; its other fields are the standard ones.
class UsageReport : public EntryReport {
public:
    // The type of the user-defined information report, which runs the sub-report.
    static constexpr int kParentType = 60;

    UsageReport(std::initializer_list<int> flags, VEntryList& entries, WORD valueId)
        : EntryReport(flags, "Values"), m_entries(entries), m_wValueId(valueId)
    {
        m_nType = kParentType;
    }

    BOOL Run(LPCTSTR fileName) override
    {
        if (!VFullReport::Run(fileName))
            return FALSE;
        const VBaseDate record;
        for (int i = 0; i < GetFieldCount(); ++i) {
            const VReportData& field = *GetField(i);
            if (WriteStandardField(record, i))
                continue;
            if (field.GetId() != 1027)
                throw VReportException(kWrongClass + 1, i);
            RunSubreport<VSubReportUserValEntries>(field, 4, kWrongClass, [&](VSubReportUserValEntries& usage) {
                usage.Run(*this, m_wValueId, m_entries);
            });
        }
        Close(FALSE);
        return TRUE;
    }

private:
    VEntryList& m_entries;
    WORD m_wValueId;
};

// Continuous text without the header, the entries in date order.
const std::initializer_list<int> kText = {VReport::flagContinuous, VReport::flagAppend, VReport::flagAscending};

// The entries a parent lends the sub-report, in date order; they stay in their sports' lists.
class XLentEntries : public VEntryList {
public:
    ~XLentEntries() override { RemoveAll(); }
};

class ValueUsageTest : public SubreportTest {
protected:
    void SetUp() override
    {
        SubreportTest::SetUp();
        m_intervals = new VTraining("Intervals");
        m_doc.GetTrainingList().Insert(m_intervals);
    }

    // A selected entry of the list on the day, with the distance (km) and exercise time, lent to
    // the sub-report.
    template <class Entry>
    Entry& Lend(VEntryList& list, int day, float km, float seconds)
    {
        auto* entry = docops_test::AddEntry<Entry>(list, VDate(day, 6, 2021), 0, km);
        entry->SetExerciseTime(seconds);
        m_lent.AddTail(entry);
        return *entry;
    }
    VEntryBiking& LendRide(int day, float km, float seconds)
    {
        return Lend<VEntryBiking>(m_doc.GetBikingEntryList(), day, km, seconds);
    }

    VSubReportUserValEntries& AddUsage(std::initializer_list<WORD> columnIds, const CString& leadingText = "")
    {
        return AddTemplate<VSubReportUserValEntries>(columnIds, leadingText);
    }

    // The lines of a continuous text run of the one sub-report field.
    std::vector<std::string> RunUsage(const VReport& usage, const VUserValue& definition)
    {
        UsageReport report(kText, m_lent, definition.GetID());
        report.SubreportField(1027, usage);
        return SplitLines(Run(report, "usage" + std::to_string(++m_runs) + ".txt"));
    }
    VReportException FailUsage(const VReport& usage, const VUserValue& definition)
    {
        UsageReport report(kText, m_lent, definition.GetID());
        report.SubreportField(1027, usage);
        VReportException failure;
        const std::string path = m_folder + "/failed" + std::to_string(++m_runs) + ".txt";
        EXPECT_EQ(report.RunToFile(&m_doc, path.c_str(), failure), VReport::runFailed);
        EXPECT_FALSE(usage.IsAttached());
        return failure;
    }

    VTraining* m_intervals = nullptr;
    XLentEntries m_lent;
};

TEST_F(ValueUsageTest, SelectedEntriesOfEverySportInTextAndHtml)
{
    VUserSport& rowing = m_doc.GetUserSportList(0).GetSport();
    rowing.SetName("Rowing");
    rowing.SetIcon(3);
    VUserValue& weight = AddDefinition(m_doc, "Weight", VUserTypedValue::typeFloat);
    weight.SetDecimals(1);
    weight.SetOption(VUserValue::optUnit, TRUE);
    weight.SetUnit("kg");

    VEntryBiking& ride = LendRide(12, 30, 3600);
    ride.SetObjectId(ObjectTypeTraining, m_intervals->GetID());
    AddValue(ride, weight, 71.5);
    AddValue(Lend<VEntryRunning>(m_doc.GetRunningEntryList(), 13, 10, 3000), weight, 70.4);
    // Neither listed nor counted in the accumulated distance.
    VEntryBiking& skipped = LendRide(14, 100, 3600);
    AddValue(skipped, weight, 72);
    skipped.SetSelected(FALSE);
    VEntryUser& row = Lend<VEntryUser>(m_doc.GetUserSportList(0), 15, 0, 1800);
    row.SetSportType(CKiroDoc::kFirstUserSport);
    AddValue(row, weight, 69.9);

    VSubReportUserValEntries& usage = AddUsage({23, 201, 162, 140, 145, 151, 803, 804}, "Where used:");
    usage.GetColumn(7)->SetWidth(4);
    for (const auto& [output, extension] :
         {std::pair{VReport::flagContinuous, ".txt"}, std::pair{VReport::flagHtml, ".htm"}}) {
        UsageReport report({output, VReport::flagAppend, VReport::flagAscending}, m_lent, weight.GetID());
        report.Field(VFullReport::idStaticText, "Weight");
        report.SubreportField(1027, usage);
        report.Field(VFullReport::idStaticText, "End of value");
        EXPECT_EQ(Run(report, "sub_value_usage" + std::string(extension)),
                  ExpectedReport("sub_value_usage" + std::string(extension)));
    }
}

TEST_F(ValueUsageTest, ValueByTheDefinitionsType)
{
    struct Case {
        WORD type;
        VUserTypedValue value;
        const char* text;
    };
    VUserTypedValue off, quarter, seven, stray;
    off.SetShort(0);
    quarter.SetFloat(0.25f);
    seven.SetInt(7);
    stray.SetFloat(1.5f);
    VSubReportUserValEntries& usage = AddUsage({803, 804});
    int day = 1;
    for (const Case& c : {Case{VUserTypedValue::typeBoolean, off, "Off   "},
                          Case{VUserTypedValue::typePercent, quarter, "25 %  "},
                          Case{VUserTypedValue::typeInteger, seven, "7     "},
                          Case{VUserTypedValue::typeNone, stray, "Err   "}}) {
        SCOPED_TRACE(c.text);
        VUserValue& definition = AddDefinition(m_doc, "Value " + VReport::FormatInt(day), c.type);
        m_lent.RemoveAll();
        AddValue(LendRide(day++, 10, 1800), definition, c.value);
        const std::vector<std::string> lines = RunUsage(usage, definition);
        ASSERT_EQ(lines.size(), 5u);
        // Without the unit option the unit cell is empty.
        EXPECT_EQ(lines[3], std::string("    ") + c.text + " " + "  ");
    }
}

TEST_F(ValueUsageTest, MilesAndNoSpeedWithoutExerciseTime)
{
    VUserValue& laps = AddDefinition(m_doc, "Laps", VUserTypedValue::typeInteger);
    AddValue(LendRide(12, 30, 3600), laps, 3);
    AddValue(LendRide(13, 20, 0), laps, 4);
    VSubReportUserValEntries& usage = AddUsage({140, 145, 803});
    const std::vector<std::string> metric = RunUsage(usage, laps);
    ASSERT_EQ(metric.size(), 6u);
    EXPECT_EQ(metric[3], "    30.00  30.0 3     ");
    EXPECT_EQ(metric[4], "    20.00       4     ") << "no exercise time: no speed";

    m_doc.GetSetup().SetUnit(VSetup::UnitDistance, 0);
    m_doc.GetSetup().SetUnit(VSetup::UnitSpeed, 0);
    const std::vector<std::string> miles = RunUsage(usage, laps);
    ASSERT_EQ(miles.size(), 6u);
    EXPECT_EQ(miles[3], "    18.64  18.6 3     ");
    EXPECT_EQ(miles[4], "    12.43       4     ");
}

TEST_F(ValueUsageTest, UnservedColumnsAndEntriesWithoutTheValueEndTheRun)
{
    VUserValue& laps = AddDefinition(m_doc, "Laps", VUserTypedValue::typeInteger);
    VEntryBiking& ride = LendRide(12, 30, 3600);
    AddValue(ride, laps, 3);
    VSubReportUserValEntries& usage = AddUsage({23, 803});
    usage.AddColumn(new VColumn(999, "Odd", 4));
    ExpectFailure(FailUsage(usage, laps), VSubReportUserValEntries::codeUnknownColumn, 2);

    usage.DeleteColumn(2);
    LendRide(13, 10, 600);
    ExpectFailure(FailUsage(usage, laps), VSubReportUserValEntries::codeMissingValue, 1, 1);

    // A definition that is gone.
    m_lent.RemoveAll();
    VUserValue gone;
    gone.SetID(77);
    ExpectFailure(FailUsage(usage, gone), VReportException::codeMissingObject,
                  VSubReportUserValEntries::missingDefinition);
}

} // namespace
