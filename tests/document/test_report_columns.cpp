// A column report over the document's rides: the files of a delimited and of an HTML run with
// colouring rules, whose lookups go to the document's lists, compared with the expected ones.
#include "core/VFormat.h"
#include "log/VRuleSet.h"
#include "log/VSelectGroup.h"
#include "report/engine/VColumnReport.h"
#include "tests/support/docops_test_support.h"
#include "tests/report_engine/report_run_test_support.h"

using namespace doc_test;
using namespace report_run_test;

namespace {

// One row per ride: its date, weekday and distance; in HTML coloured by the rules.
class RideTable : public VColumnReport {
public:
    // Starts from no flags at all, so the report has exactly the bits the test passes in. The
    // three columns are added in order date, weekday, distance, which fixes their indices 0, 1 and
    // 2 for the loops in Run and the width calls in the tests.
    RideTable(std::initializer_list<int> flags)
    {
        m_nType = kReportType;
        m_dwFlags = 0;
        for (int bit : flags)
            SetFlag(bit, TRUE);
        SetName("Rides");
        AddColumn(new VColumn(idShortDate, "Date", 10));
        AddColumn(new VColumn(idWeekday, "Weekday", 10));
        AddColumn(new VColumn(kDistance, "Distance", 8));
        // Index 2 is the distance column, the third one added, so the distance numbers line up on
        // the right.
        GetColumn(2)->SetAlignment(VColumn::alignRight);
    }

    // The base Run must succeed first; a FALSE from it is passed on before anything is written.
    // The report then needs a CKiroDoc, because the rides come from its biking list. Any other
    // document throws codeMissingObject with id 3000.
    BOOL Run(LPCTSTR fileName) override
    {
        if (!VColumnReport::Run(fileName))
            return FALSE;
        auto* doc = dynamic_cast<CKiroDoc*>(GetDocument());
        if (!doc)
            throw VReportException(VReportException::codeMissingObject, 3000);
        const BOOL html = IsHtmlOutput();
        // Rules colour rows only in HTML, only with flagColorRules set, and only when rule sets
        // were given. In delimited output no style is ever set.
        const BOOL rules = html && IsFlagSet(flagColorRules) && GetRuleSets();
        WriteHeadings(nullptr);
        VEntryList& rides = doc->GetBikingEntryList();
        for (POSITION pos = rides.GetHeadPosition(); pos;) {
            VEntry& ride = *static_cast<VEntry*>(VBaseList::RecordAt(rides.GetNext(pos)));
            if (html)
                Write("<TR>");
            // The rule value for this ride becomes the style word for every cell of the row. In
            // the HTML test, the 101.5 km ride is a member of the group and gets styleBold|9. The
            // 12.5 km ride lies in the 0–20 range and gets styleTextColor|styleItalic|12. The 30
            // km ride matches neither rule.
            if (rules)
                SetCellStyle((DWORD)GetRuleSets()->GetRuleValue(ride, GetRuleContext(), (int)styleNone));
            // The distance is read in the setup's distance unit, so the numbers follow the
            // document's setup rather than a fixed unit.
            const float distance = ride.GetDistance(m_setup.GetUnit(VSetup::UnitDistance));
            // A column is taken as a date cell first. Only when WriteDateCell does not write it
            // does the formatted distance go out, so the date and weekday columns never receive
            // the number. If both writes fail, the error 3001 carries the column index.
            for (int i = 0; i < GetColumnCount(); ++i)
                if (!WriteDateCell(ride.GetDateTime(), i) && !WriteCell(*GetColumn(i), FormatNumber(distance, -2, FALSE)))
                    throw VReportException(3001, i);
            if (html) {
                // The style is reset after each row so that an unmatched ride, such as the 30 km
                // one, is written plain rather than in the previous row's style.
                Write("</TR>");
                SetCellStyle(styleNone);
            }
            NewLine(1);
        }
        if (html)
            Write("</TABLE>\n");
        else
            WriteSeparatorLine('=', TRUE, TRUE);
        Close(FALSE);
        return TRUE;
    }

    // Column id of the distance column, as passed to its VColumn.
    static constexpr WORD kDistance = 140;
};

class ReportColumnsTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_folder = core_test::TempFolder("report_columns");
        // Numeric dates in day-month-year order with '.' make the date cells match the stored
        // expected files.
        UseNumericDates(m_doc.GetSetup(), VSetup::OrderDayMonthYear, '.');
        VEntryList& rides = m_doc.GetBikingEntryList();
        docops_test::AddEntry<VEntryBiking>(rides, VDate(4, 6, 2018), 0, 12.5f);
        // The July ride of 101.5 km is kept so that the HTML test can make it the only member of
        // its select group.
        m_longRide = docops_test::AddEntry<VEntryBiking>(rides, VDate(14, 7, 2018), 0, 101.5f);
        docops_test::AddEntry<VEntryBiking>(rides, VDate(2, 8, 2018), 0, 30);
    }

    // Writes the report into the test's temp folder and returns the text that RunReport gives
    // back, for comparison with an expected file.
    std::string Run(VReport& report, const std::string& name)
    {
        return RunReport(report, m_doc, m_folder + "/" + name);
    }

    std::string m_folder;
    CKiroDoc m_doc;
    VEntryBiking* m_longRide = nullptr;
};

TEST_F(ReportColumnsTest, DelimitedRides)
{
    RideTable report({VReport::flagDelimited});
    EXPECT_EQ(Run(report, "rides.csv"), ExpectedReport("columns_rides.csv"));
}

// The rides of a select group take the first rule's style; a rule of the distances the second.
// The select group is found in the document's list, which the run borrows for the rules.
TEST_F(ReportColumnsTest, HtmlRidesColouredByRules)
{
    // The group is inserted into the document's select list below. The rule looks it up there by
    // its ID, not through this pointer.
    auto* group = new VSelectGroup((WORD)16);
    group->SetName("Long rides");
    group->SetSportType(1);
    group->SetMember(TRUE, m_longRide->GetID());
    m_doc.GetSelectList().Insert(group);

    auto* rules = new VRuleSetList(VRuleSetList::kindValue);
    auto* set = new VRuleSet(VRuleSetList::kindValue, 1);
    auto* inGroup = new VRuleEntry(VRule::kindValue, VRule::critSelectGroups);
    inGroup->AddId(group->GetID());
    inGroup->SetAction(VRule::actionAccept);
    inGroup->SetValueWord((int)(VColumnReport::styleBold | 9));
    inGroup->SetNotes("Long rides");
    set->InsertRule(-1, inGroup);
    auto* shortRides = new VRuleEntry(VRule::kindValue, VRule::critDistances);
    // The 0–20 range takes in only the 12.5 km ride of the fixture.
    shortRides->AddValueRange(0, 20);
    shortRides->SetAction(VRule::actionAccept);
    shortRides->SetValueWord((int)(VColumnReport::styleTextColor | VColumnReport::styleItalic | 12));
    shortRides->SetNotes("Short rides");
    set->InsertRule(-1, shortRides);
    rules->AddRuleSet(set);

    RideTable report({VReport::flagHtml, VReport::flagColorRules, VReport::flagHtmlInfo, VReport::flagUnitsRow});
    report.SetRuleSets(rules);
    report.SetBorder(1);
    // The widths are set after construction and override the 10, 10 and 8 given in the
    // constructor.
    report.GetColumn(0)->SetWidth(30);
    report.GetColumn(1)->SetWidth(30);
    report.GetColumn(2)->SetWidth(40);
    EXPECT_EQ(Run(report, "rides.htm"), ExpectedReport("columns_rides.htm"));
}

} // namespace
