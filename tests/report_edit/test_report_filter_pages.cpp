// The entry filter and the group report page of the template editor, each in a sheet of its own.
#include "report/edit/DlgPageReportFilter.h"
#include "report/edit/DlgPageReportGroup.h"
#include "report/edit/ReportChoicePageIds.h"
#include "report/edit/ReportPageIds.h"
#include "report/engine/VReportEntryFilter.h"
#include "report/engine/VReportList.h"
#include "report/other/VGroupReport.h"
#include "tests/report_edit/report_pages_test_support.h"

using namespace report_pages_test;

namespace {

// Fixture for the filter and group pages. Each group built here is named but not inserted, so each
// test decides whether it goes in the template list or stays its own.
class FilterPagesTest : public ReportPageTest {
protected:
    VGroupReport* NewGroup(const char* name)
    {
        auto* group = new VGroupReport;
        group->SetName(name);
        return group;
    }
};

TEST_F(FilterPagesTest, EquipmentIsARideConditionAndSamplesFollowTheHeartRateBox)
{
    // Sport 1 and sport 2 run the same script. Only the equipment box's enabled state is expected
    // to differ.
    for (int sport : {1, 2}) {
        VReportEntryFilter filter;
        // A notes condition of 1 shows as a checked notes box.
        filter.SetNotes(1);
        DlgPageReportFilter page;
        page.m_pFilter = &filter;
        page.m_nSport = sport;
        RunPage(page, [&](AfxDialogScript& s) {
            s.Do([&](AfxDialogView& v) {
                 EXPECT_EQ(v.IsEnabled(IDC_FILTER_EQUIPMENT), sport == 1);
                 EXPECT_EQ(v.Checked(IDC_FILTER_NOTES), BST_CHECKED);
                 // The samples box stays disabled until the HRM box is checked. This is why the
                 // script checks HRM first.
                 EXPECT_FALSE(v.IsEnabled(IDC_FILTER_SAMPLES));
             })
                .Check(IDC_FILTER_HRM)
                .Check(IDC_FILTER_SAMPLES)
                .Check(IDC_FILTER_NOTES, BST_UNCHECKED)
                .Click(IDOK);
        });
        // Each box is written back as condition 1 when checked and 0 when unchecked.
        EXPECT_EQ(filter.GetCondition(VReportEntryFilter::condHrmData), 1);
        EXPECT_EQ(filter.GetCondition(VReportEntryFilter::condHrmSamples), 1);
        EXPECT_EQ(filter.GetCondition(VReportEntryFilter::condNotes), 0);
    }
}

TEST_F(FilterPagesTest, GroupPatternsAreCheckedAsTheRunWouldUseThem)
{
    const struct {
        const char* pattern;
        int rule;
    } cases[] = {{"report-%d", 0}, {"r%03d.htm", 0}, {"r%.2d", 0},  {"%d-%d", 1}, {"report", 10},
                 {"%s%d", 5},      {"/r%d", 6},      {"\\r%d", 6},  {"r%d/", 7},  {"C:r%d", 8},
                 {"a/r%d", 10},    {"r%x", 9},       {"100%%-%d", 0}};
    // In the table, one integer conversion, with or without width, and a doubled '%%' all give 0.
    // Each other pattern gives the nonzero code listed with it, and a leading '/' or '\' share the
    // same code.
    for (const auto& c : cases)
        EXPECT_EQ(DlgPageReportGroup::CheckPattern(c.pattern), c.rule) << c.pattern;
}

TEST_F(FilterPagesTest, TheGroupPageRefusesNameAndPatternInTurn)
{
    VReportList& list = m_doc.GetReportTemplateList();
    list.Insert(NewGroup("Weekly"));
    std::unique_ptr<VGroupReport> group(NewGroup("Mine"));
    DlgPageReportGroup page;
    page.m_pReport = group.get();
    page.m_pReportList = &list;
    // Five boxes are expected in order. The duplicate-name box is given no text, so only its count
    // is checked.
    m_driver.OnMessageBox("The report template must have a name.");
    m_driver.OnMessageBox();
    m_driver.OnMessageBox("Argument is missing\nPlease specify a pattern");
    m_driver.OnMessageBox("Error: Invalid data in pattern (1)");
    m_driver.OnMessageBox("Error: Invalid data in pattern (8)");
    RunPage(page, [](AfxDialogScript& s) {
        // The pattern field is disabled until generate is checked.
        s.Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_GROUP_PATTERN)); })
            .SetText(IDC_GROUP_NAME, "")
            .Click(IDOK)
            .SetText(IDC_GROUP_NAME, "Weekly")
            .Click(IDOK)
            .SetText(IDC_GROUP_NAME, "Monthly")
            .Check(IDC_GROUP_GENERATE)
            .Click(IDOK)
            .SetText(IDC_GROUP_PATTERN, "%d-%d")
            .Click(IDOK)
            .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_GROUP_PATTERN); })
            .SetText(IDC_GROUP_PATTERN, "C:r%d")
            .Click(IDOK)
            .SetText(IDC_GROUP_PATTERN, "month-%d")
            .Click(IDOK);
    });
    // Five boxes means "month-%d" on the last OK was accepted.
    EXPECT_EQ(m_driver.MessageBoxes().size(), 5u);
    EXPECT_EQ(group->GetName(), "Monthly");
    // The group ends with use-last-filename off.
    EXPECT_FALSE(group->IsUseLastFilename());
    EXPECT_EQ(group->GetFilePattern(), "month-%d");
}

TEST_F(FilterPagesTest, WithoutAnIndexFileTheIndexChoicesAreOffAndTheRelativeLinksKept)
{
    std::unique_ptr<VGroupReport> group(NewGroup("Mine"));
    // An index file with relative links and a pattern, so that both index-dependent controls start
    // enabled.
    group->SetFlag(VReport::flagViewFile, TRUE);
    group->SetRelativeLinks(TRUE);
    group->SetUseLastFilename(FALSE);
    group->SetFilePattern("r%d");
    DlgPageReportGroup page;
    page.m_pReport = group.get();
    RunPage(page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_TRUE(v.IsEnabled(IDC_GROUP_RELATIVE));
             EXPECT_TRUE(v.IsEnabled(IDC_GROUP_MASTER));
             EXPECT_EQ(v.Checked(IDC_GROUP_RELATIVE), BST_CHECKED);
         })
            .Check(IDC_GROUP_RELATIVE, BST_UNCHECKED)
            .Check(IDC_GROUP_INDEX, BST_UNCHECKED)
            .Do([](AfxDialogView& v) {
                // Unchecking the index disables relative links and master together.
                EXPECT_FALSE(v.IsEnabled(IDC_GROUP_RELATIVE));
                EXPECT_FALSE(v.IsEnabled(IDC_GROUP_MASTER));
            })
            .Click(IDOK);
    });
    EXPECT_FALSE(group->IsFlagSet(VReport::flagViewFile));
    // The relative-links flag stays TRUE although its box was unchecked before being disabled. The
    // disabled box's value is not stored.
    EXPECT_TRUE(group->IsRelativeLinks());
}

} // namespace
