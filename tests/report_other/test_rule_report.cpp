// The select rule report: the rules of rule-driven select groups numbered by set, their criterion
// values, the default action of each set, and the groups it is told to report.
#include "tests/core/core_test_support.h"
#include "log/VRule.h"
#include "log/VRuleSet.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "report/other/VShortRuleReport.h"
#include "tests/report_other/full_report_test_support.h"

using namespace full_report_test;

namespace {

class RuleReportTest : public FullReportTest {
protected:
    // A rule-driven group with one set of three rules: a negated list rule, a range rule with two
    // ranges and a text rule; the set drops what no rule takes.
    VSelectGroup& RuleGroup(const CString& name)
    {
        auto* group = new VSelectGroup(VRuleSetList::kindSelection);
        group->SetName(name);
        auto* set = new VRuleSet(VRuleSetList::kindSelection, 1);
        set->SetDefaultAction(VRule::actionDrop);
        auto* list = new VRule(VRule::critSelectGroups);
        list->SetNegated(TRUE);
        list->SetAction(VRule::actionAccept);
        set->InsertRule(-1, list);
        auto* range = new VRule(VRule::critDistances);
        range->AddValueRange(10, 20);
        range->AddValueRange(30, 40);
        range->SetEnabled(FALSE);
        set->InsertRule(-1, range);
        auto* text = new VRule(VRule::critTexts);
        text->AddText("hill.*");
        text->SetNotes("climbs");
        set->InsertRule(-1, text);
        group->GetRuleList()->AddRuleSet(set);
        m_doc.GetSelectList().Insert(group);
        m_listed = group->GetID();
        return *group;
    }
    VShortRuleReport& Report()
    {
        auto* report = new VShortRuleReport;
        report->SetName("Rules");
        SetFlags(*report, kText);
        report->AddColumn(new VColumn(355, "No", 5));
        report->AddColumn(new VColumn(300, "Type", 30));
        report->AddColumn(new VColumn(356, "Action", 16));
        report->AddColumn(new VColumn(275, "Status", 9));
        report->AddColumn(new VColumn(200, "Notes", 12));
        m_doc.GetReportTemplateList().Insert(report);
        return *report;
    }
    static std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& part)
    {
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos)
                found.push_back(line);
        return found;
    }
    WORD m_listed = 0;
};

TEST_F(RuleReportTest, RulesAreNumberedWithTheirDetailsAndDefaultAction)
{
    VSelectGroup& group = RuleGroup("Hills");
    auto& report = Report();
    const std::vector<std::string> lines = Lines(report);
    EXPECT_EQ(Matching(lines, "Select group   : Hills").size(), 1u);
    for (const char* number : {"1.1", "1.2", "1.3"})
        EXPECT_EQ(Matching(lines, number).size(), 1u) << number;
    EXPECT_EQ(Matching(lines, "Default action: Drop").size(), 1u);
    const std::string listType = std::string("Not in list of ") + VRule::GetCriterionName(VRule::critSelectGroups);
    EXPECT_EQ(Matching(lines, listType).size(), 1u);
    // The list rule names no group, so it has no detail rows; the range rule has two.
    EXPECT_EQ(Matching(lines, "10.0 - 20.0").size(), 1u);
    EXPECT_EQ(Matching(lines, "30.0 - 40.0").size(), 1u);
    EXPECT_EQ(Matching(lines, "In range of").size(), 1u);
    EXPECT_EQ(Matching(lines, "Disabled").size(), 1u);
    EXPECT_EQ(Matching(lines, "hill.*").size(), 1u);

    // Without details only the rule rows and the default-action row stay.
    report.SetCriterionDetails(FALSE);
    const std::vector<std::string> plain = Lines(report);
    EXPECT_TRUE(Matching(plain, " - ").empty());
    EXPECT_TRUE(Matching(plain, "hill.*").empty());
    EXPECT_EQ(Matching(plain, "Default action: Drop").size(), 1u);

    // HTML: the default action bold, colour 15 on 9.
    SetFlags(report, kHtml);
    const std::string html = Write(report, ".htm");
    const size_t at = html.find("Default action: Drop");
    ASSERT_NE(at, std::string::npos);
    const std::string row = html.substr(html.rfind("<TR>", at), at - html.rfind("<TR>", at));
    EXPECT_NE(row.find("COLSPAN=5"), std::string::npos) << row;
    EXPECT_NE(row.find("<B>"), std::string::npos) << row;

    EXPECT_NE(row.find("BGCOLOR="), std::string::npos) << row;
    EXPECT_NE(row.find("<FONT COLOR=\"#FFFFFF\">"), std::string::npos) << row;
    (void)group;
}

TEST_F(RuleReportTest, TheGroupsReported)
{
    auto* plain = new VSelectGroup;
    plain->SetName("Plain");
    m_doc.GetSelectList().Insert(plain);
    RuleGroup("Hills");
    auto& report = Report();
    // Without ids the plain group is left out silently.
    EXPECT_EQ(Matching(Lines(report), "Select group   :").size(), 1u);
    // Naming it fails with its id.
    report.GetGroupIds().Add(plain->GetID());
    ExpectFailure(Failure(report), VShortRuleReport::codeNoRules, plain->GetID());

    // A deleted group leaves the ids; the ids and the option round-trip.
    report.GetGroupIds().Add(m_listed);
    report.SetCriterionDetails(FALSE);
    EXPECT_TRUE(report.OnDeleteObject(VShortRuleReport::kSelectGroupKind, plain->GetID()));
    EXPECT_FALSE(report.OnDeleteObject(VShortRuleReport::kSelectGroupKind + 1, m_listed));
    VShortRuleReport copy;
    core_test::LoadBytes(copy, core_test::StoreBytes(report));
    ASSERT_EQ(copy.GetGroupIds().GetSize(), 1);
    EXPECT_EQ(copy.GetGroupIds()[0], m_listed);
    EXPECT_FALSE(copy.IsCriterionDetails());
    EXPECT_EQ(copy.GetColumnCount(), 5);
}

} // namespace
