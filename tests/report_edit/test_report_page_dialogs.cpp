// The dialogs behind the Report page: the sort criteria, the page escape bytes, the HTML page
// setup with the template's formatting rules, the default template and its application to the
// marked templates, and the template information.
#include <fstream>

#include "core/VValueList.h"
#include "log/VRuleSet.h"
#include "report/edit/DlgDefaultReport.h"
#include "report/edit/DlgHtmlSetup.h"
#include "report/edit/DlgPageReportFile.h"
#include "report/edit/DlgReportPageEscSequence.h"
#include "report/edit/DlgSortCriteria.h"
#include "report/edit/ReportPageIds.h"
#include "report/engine/VReportList.h"
#include "report/entry/VShortBikingReport.h"
#include "select/RuleEditorIds.h"
#include "tests/report_edit/report_pages_test_support.h"

using namespace report_pages_test;

namespace {

class ReportDialogsTest : public ReportPageTest {
protected:
    // The "Sorting..." button of a Report page on the template.
    void RunSorting(VShortBikingReport& report)
    {
        // The page gets the document, the template, and the document's template and select lists.
        // It is set to sport 1 with m_bSortOrder on. The caller must queue the IDD_SORT_CRITERIA
        // script before calling, because the Sorting button opens that dialog while RunPage runs.
        DlgPageReportFile page;
        page.m_pDoc = &m_doc;
        page.m_pReport = &report;
        page.m_pReportList = &m_doc.GetReportTemplateList();
        page.m_pSelectList = &m_doc.GetSelectList();
        page.m_nSport = 1;
        page.m_bSortOrder = TRUE;
        // Custom is checked before Sorting is clicked. The page's own OK then carries what the
        // sort criteria dialog returned into the template.
        RunPage(page, [](AfxDialogScript& s) { s.Check(IDC_TEMPLATE_CUSTOM).Click(IDC_TEMPLATE_SORTING).Click(IDOK); });
    }
    // The "&Html setup..." button of a Report page on an HTML template.
    void RunHtmlSetup(VReport& report)
    {
        // Unlike RunSorting, no select list or sport is set. The caller queues the IDD_HTML_SETUP
        // script, and any box or rule policy dialog it raises, before calling.
        DlgPageReportFile page;
        page.m_pDoc = &m_doc;
        page.m_pReport = &report;
        page.m_pReportList = &m_doc.GetReportTemplateList();
        RunPage(page, [](AfxDialogScript& s) { s.Click(IDC_TEMPLATE_HTML_SETUP).Click(IDOK); });
    }
    // Returns a heap template, not continuous, with the HTML flag on. The caller takes it over,
    // either in a unique_ptr or by inserting it into a report list.
    static VShortBikingReport* HtmlTemplate()
    {
        auto* report = new VShortBikingReport;
        report->SetName("Rides");
        report->SetFlag(VReport::flagContinuous, FALSE);
        report->SetFlag(VReport::flagHtml, TRUE);
        return report;
    }
    // Reads one column of every row, top to bottom, so a whole column is compared in one
    // EXPECT_EQ. An empty list gives an empty vector.
    static std::vector<CString> Rows(AfxDialogView& v, UINT list, int column)
    {
        std::vector<CString> texts;
        for (int row = 0; row < v.RowCount(list); ++row)
            texts.push_back(v.RowText(list, row, column));
        return texts;
    }
};

// ---- sort criteria

TEST_F(ReportDialogsTest, SortCriteriaAreAddedEditedAndRefusedAsATable)
{
    // name tags failures, and a null steps stands for pressing Add with no key. boxes holds the
    // message texts in the order they must appear.
    struct Case {
        const char* name;
        std::function<void(AfxDialogScript&)> steps;
        std::vector<std::string> boxes;
        std::vector<CString> keys;   // the list's "Sort on" column afterwards
    };
    // Adds without editing, so the new criterion takes the default priority.
    const auto addDate = [](AfxDialogScript& s) { s.Select(IDC_SORT_KEY, "Date").Click(IDC_SORT_ADD); };
    const Case cases[] = {
        {"keeping the edited criterion's key",
         [](AfxDialogScript& s) {
             // Only the descending box changes and the key stays Distance, so no duplicate is
             // reported and the order is kept.
             s.ClickRow(IDC_SORT_LIST, 0).Click(IDC_SORT_EDIT).Check(IDC_SORT_DESCENDING).Click(IDC_SORT_ADD);
         },
         {},
         {"Distance", "Exercise time"}},
        {"another criterion's key",
         [](AfxDialogScript& s) {
             // Row 0 (Distance) is given the key row 1 already holds. The update is refused with a
             // box, and both rows keep their keys.
             s.ClickRow(IDC_SORT_LIST, 0).Click(IDC_SORT_EDIT).Select(IDC_SORT_KEY, "Exercise time").Click(IDC_SORT_ADD);
         },
         {"Duplicate sorting defined."},
         {"Distance", "Exercise time"}},
        // The update replaces the criterion in edit, whichever row was clicked meanwhile.
        {"another row clicked while editing",
         [](AfxDialogScript& s) {
             // Row 0 is in edit when Date is chosen. After row 1 is clicked and the update is
             // made, row 0 reads Date while row 1 keeps Exercise time.
             s.ClickRow(IDC_SORT_LIST, 0).Click(IDC_SORT_EDIT).Select(IDC_SORT_KEY, "Date").ClickRow(IDC_SORT_LIST, 1)
                 .Click(IDC_SORT_ADD);
         },
         {},
         {"Date", "Exercise time"}},
        // The list shows the criteria by priority: the new one has the default, 1.
        {"a new key", addDate, {}, {"Distance", "Date", "Exercise time"}},
        {"no key", nullptr, {"No \"sort on\" selected, please select one from the list."}, {"Distance", "Exercise time"}},
    };
    // Every case starts from a fresh dialog holding Distance at priority 1 and Exercise time at
    // priority 2. A new Date at priority 1 therefore lands between them, after Distance.
    for (const Case& c : cases) {
        DlgSortCriteria dialog;
        dialog.m_aCriteria.Add(VSortCriteria(VSortCriteria::keyDistance, 1, 1));
        dialog.m_aCriteria.Add(VSortCriteria(VSortCriteria::keyExerciseTime, 2, 1));
        // Boxes are queued before DoModal, in the order they are to appear.
        for (size_t i = 0; i < c.boxes.size(); ++i)
            m_driver.OnMessageBox(c.boxes[i].c_str());
        // The script is only recorded here. It plays when DoModal opens IDD_SORT_CRITERIA, so
        // every step and check must be queued before that call.
        AfxDialogScript& script = m_driver.OnDialog(IDD_SORT_CRITERIA);
        // "&Add" stays disabled without a key: its command is sent as the button would.
        if (!c.steps)
            script.Do([](AfxDialogView& v) {
                EXPECT_FALSE(v.IsEnabled(IDC_SORT_ADD));
                // The disabled button cannot be clicked, so the BN_CLICKED command goes straight
                // to the dialog. This reaches the Add handler's own check and its box. MAKEWPARAM
                // puts the control id in the low word and the notification in the high word.
                v.Window()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SORT_ADD, BN_CLICKED), 0);
            });
        else
            c.steps(script);
        script.Do([&](AfxDialogView& v) { EXPECT_EQ(Rows(v, IDC_SORT_LIST, 0), c.keys) << c.name; }).Click(IDOK);
        // Every case, including the refused ones, ends with OK. A refusal only shows a box and
        // leaves the dialog open.
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.name;
    }
}

// There are three Cancels. The first, while editing, only ends the edit. The second, after the
// only row is deleted, asks and is answered No, so the dialog stays. The third is answered Yes and
// closes the dialog.
TEST_F(ReportDialogsTest, CancelEndsAnEditFirstAndAsksBeforeLosingChanges)
{
    DlgSortCriteria dialog;
    dialog.m_aCriteria.Add(VSortCriteria(VSortCriteria::keyDistance, 1, 1));
    // Answers are used in queue order: No for the first question, Yes for the second.
    m_driver.OnMessageBox().Answer(IDNO);
    m_driver.OnMessageBox().Answer(IDYES);
    m_driver.OnDialog(IDD_SORT_CRITERIA)
        .ClickRow(IDC_SORT_LIST, 0)
        .Click(IDC_SORT_EDIT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SORT_ADD), "&Update"); })
        .Click(IDCANCEL)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_SORT_ADD), "&Add");
            EXPECT_FALSE(v.IsEnabled(IDC_SORT_ADD));
        })
        .ClickRow(IDC_SORT_LIST, 0)
        .Click(IDC_SORT_DELETE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_SORT_LIST), 0);
            // With the list empty there is no row to edit.
            EXPECT_FALSE(v.IsEnabled(IDC_SORT_EDIT));
        })
        .Click(IDCANCEL)
        .Click(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Only two boxes appear: the Cancel that ended the edit asked nothing.
    ASSERT_EQ(m_driver.MessageBoxes().size(), 2u);
    EXPECT_EQ(Boxes()[0], "Note: The sort criteria has been changed. If you cancel this operation\nthe changes will "
                          "be lost. Do you want to cancel this operation?");
}

TEST_F(ReportDialogsTest, APriorityAboveThirtyIsRefusedAndTheListStateIsKept)
{
    DlgSortCriteria dialog;
    // Without a value list the header click's state would have nowhere to go, and the checks at
    // the end would read the defaults -1 and FALSE.
    dialog.m_pValueList = &m_doc.GetValueList();
    m_driver.OnDialog(IDD_SORT_CRITERIA)
        .Type(IDC_SORT_PRIORITY, "\b5")
        .Type(IDC_SORT_PRIORITY, "0")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SORT_PRIORITY), "5"); })
        .Select(IDC_SORT_KEY, "Distance")
        .Click(IDC_SORT_ADD)
        .HeaderClick(IDC_SORT_LIST, 0)
        .Click(IDOK);
    // After "0" is typed after the "5", the text would read 50. It stays "5", so the single
    // criterion keeps priority 5.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.m_aCriteria.GetSize(), 1);
    EXPECT_EQ(dialog.m_aCriteria[0].GetPriority(), 5);
    // The header click on column 0 leaves entry 2 under kValueKey at 0 and entry 1 TRUE. The
    // defaults -1 and FALSE make a missing entry fail.
    EXPECT_EQ(m_doc.GetValueList().GetInt(DlgSortCriteria::kValueKey, 2, -1), 0);
    EXPECT_TRUE(m_doc.GetValueList().GetBool(DlgSortCriteria::kValueKey, 1, FALSE));
}

TEST_F(ReportDialogsTest, OnlyTheInformationBoxChangedLeavesTheCriteriaAlone)
{
    VShortBikingReport report;
    report.SetName("Rides");
    report.GetSortCriteria()->Add(VSortCriteria(VSortCriteria::keyDate, 3, 0));
    // Only the information box is checked, so the template's single Date criterion must come back
    // as it was.
    m_driver.OnDialog(IDD_SORT_CRITERIA).Check(IDC_SORT_SHOW_INFO).Click(IDOK);
    RunSorting(report);
    EXPECT_TRUE(report.IsFlagSet(VReport::flagSortInfo));
    // Both flags are set after the page's OK, even though the criteria were not touched.
    EXPECT_TRUE(report.IsFlagSet(VReport::flagSortCriteria));
    ASSERT_EQ(report.GetSortCriteria()->GetSize(), 1);
    EXPECT_EQ((*report.GetSortCriteria())[0].GetKey(), VSortCriteria::keyDate);

    // The second run edits the one criterion. Its key becomes Distance in place of Date.
    m_driver.OnDialog(IDD_SORT_CRITERIA)
        .ClickRow(IDC_SORT_LIST, 0)
        .Click(IDC_SORT_EDIT)
        .Select(IDC_SORT_KEY, "Distance")
        .Click(IDC_SORT_ADD)
        .Click(IDOK);
    RunSorting(report);
    EXPECT_EQ((*report.GetSortCriteria())[0].GetKey(), VSortCriteria::keyDistance);
}

// ---- page escape

TEST_F(ReportDialogsTest, PageEscapeBytesRoundTripAndAnEmptySequenceStaysEmpty)
{
    CByteArray bytes;
    bytes.Add(0x1B);
    bytes.Add(0x45);
    DlgReportPageEscSequence kept;
    kept.m_pEscape = &bytes;
    // OK with nothing typed returns the two bytes unchanged.
    m_driver.OnDialog(IDD_REPORT_PAGE_ESCAPE).Click(IDOK);
    EXPECT_EQ(kept.DoModal(), IDOK);
    ASSERT_EQ(bytes.GetSize(), 2);
    EXPECT_EQ(bytes[0], 0x1B);
    EXPECT_EQ(bytes[1], 0x45);

    DlgReportPageEscSequence typed;
    typed.m_pEscape = &bytes;
    // After "0c" is typed, the sequence still has two bytes and the first one reads 0x0C. The
    // DoModal result is not checked here.
    m_driver.OnDialog(IDD_REPORT_PAGE_ESCAPE).Type(IDC_ESCAPE_BYTES, "0c").Click(IDOK);
    typed.DoModal();
    ASSERT_EQ(bytes.GetSize(), 2);
    EXPECT_EQ(bytes[0], 0x0C);

    // An empty sequence comes back empty: OK adds no byte of its own.
    CByteArray none;
    DlgReportPageEscSequence empty;
    empty.m_pEscape = &none;
    m_driver.OnDialog(IDD_REPORT_PAGE_ESCAPE).Click(IDOK);
    EXPECT_EQ(empty.DoModal(), IDOK);
    EXPECT_EQ(none.GetSize(), 0);
}

// ---- HTML page setup

TEST_F(ReportDialogsTest, OneFixedFontAsksOnlyForAVariableOneAndNoKeepsTheDialog)
{
    DlgHtmlSetup dialog;
    dialog.m_body.GetFonts().Add(VFont("Liberation Mono", VFont::kindFixed));
    // The script runs in this order. OK warns and No keeps the dialog open. The first font dialog
    // picks the font already listed and gets the duplicate note. The second picks the variable
    // font. The final OK then passes without a warning, since no further box is queued.
    m_driver.OnMessageBox("Warning: No variable pitched font is present in the font list.\nDo you want to continue?")
        .Answer(IDNO);
    m_driver.OnFontDialog().Face("Liberation Mono");
    m_driver.OnMessageBox("Font Liberation Mono is already present in the font list.");
    m_driver.OnFontDialog().Face("Liberation Sans");
    m_driver.OnDialog(IDD_HTML_SETUP)
        .Click(IDOK)
        .Click(IDC_HTML_ADD_FONT)
        .Click(IDC_HTML_ADD_FONT)
        .Do([](AfxDialogView& v) {
            // Column 1 holds the face and column 2 its kind. The duplicate was not added a second
            // time.
            EXPECT_EQ(Rows(v, IDC_HTML_FONTS, 1), (std::vector<CString>{"Liberation Mono", "Liberation Sans"}));
            EXPECT_EQ(Rows(v, IDC_HTML_FONTS, 2), (std::vector<CString>{"Fixed", "Variable"}));
        })
        .Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_body.GetFonts().GetSize(), 2);
}

TEST_F(ReportDialogsTest, ABackgroundImageNeedsAFileThatExists)
{
    const std::string picture = m_folder + "/back.jpg";
    // The one-byte file is enough for the dialog to accept the path.
    std::ofstream(picture) << "x";
    DlgHtmlSetup dialog;
    // One fixed and one variable font are present, so the variable-font warning does not come up.
    dialog.m_body.GetFonts().Add(VFont("Liberation Mono", VFont::kindFixed));
    dialog.m_body.GetFonts().Add(VFont("Liberation Sans", VFont::kindVariable));
    m_driver.OnMessageBox("Argument is missing\nPlease specify a file");
    // The missing path is shown inside parentheses after "File not found".
    m_driver.OnMessageBox((std::string("File not found\n(") + m_folder + "/gone.jpg)").c_str());
    m_driver.OnDialog(IDD_HTML_SETUP)
        .Check(IDC_HTML_BACK_IMAGE)
        .Click(IDOK)
        .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_HTML_PICTURE); })
        .SetText(IDC_HTML_PICTURE, (m_folder + "/gone.jpg").c_str())
        .Click(IDOK)
        .SetText(IDC_HTML_PICTURE, picture.c_str())
        .Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_body.GetBackgroundColor(), VHtmlBody::backgroundIsPicture);
    EXPECT_EQ(dialog.m_body.GetBackgroundPicture(), picture.c_str());
}

TEST_F(ReportDialogsTest, FormattingRulesChangeTheTemplateOnlyAfterOk)
{
    std::unique_ptr<VShortBikingReport> report(HtmlTemplate());
    report->GetHtmlBody().GetFonts().Add(VFont("Liberation Mono", VFont::kindFixed));
    report->GetHtmlBody().GetFonts().Add(VFont("Liberation Sans", VFont::kindVariable));

    // The rule editor cancelled: a template without rules stays without.
    m_driver.OnDialog(IDD_HTML_SETUP).Click(IDC_HTML_RULES).Click(IDOK);
    m_driver.OnDialog(IDD_RULE_POLICY).Click(IDCANCEL);
    RunHtmlSetup(*report);
    EXPECT_EQ(report->GetRuleSets(), nullptr);
    EXPECT_FALSE(report->IsFlagSet(VReport::flagColorRules));

    // The new list is set together with both flags. rules keeps the pointer so the check after
    // Cancel can tell the same list survived.
    report->SetRuleSets(new VRuleSetList(VRuleSetList::kindValue));
    report->SetFlag(VReport::flagColorRules, TRUE);
    report->SetFlag(VReport::flagHtmlInfo, TRUE);
    VRuleSetList* rules = report->GetRuleSets();
    // Deleted, then cancelled: the template keeps its list.
    m_driver.OnMessageBox("Do you want to delete the rules?").Answer(IDYES);
    // Delete asks first, and after Yes its button is disabled. Cancel must still undo the
    // deletion.
    m_driver.OnDialog(IDD_HTML_SETUP)
        .Click(IDC_HTML_DELETE_RULES)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_HTML_DELETE_RULES)); })
        .Click(IDCANCEL);
    RunHtmlSetup(*report);
    EXPECT_EQ(report->GetRuleSets(), rules);
    EXPECT_TRUE(report->IsFlagSet(VReport::flagColorRules));

    // Deleted, then OK: the list goes with both flags.
    m_driver.OnMessageBox("Do you want to delete the rules?").Answer(IDYES);
    // This time OK follows the deletion. The list is removed and flagColorRules and flagHtmlInfo
    // are both cleared.
    m_driver.OnDialog(IDD_HTML_SETUP).Click(IDC_HTML_DELETE_RULES).Click(IDOK);
    RunHtmlSetup(*report);
    EXPECT_EQ(report->GetRuleSets(), nullptr);
    EXPECT_FALSE(report->IsFlagSet(VReport::flagColorRules));
    EXPECT_FALSE(report->IsFlagSet(VReport::flagHtmlInfo));
}

// ---- defaults and information

TEST_F(ReportDialogsTest, AnHtmlDefaultAppliesOnlyToMarkedHtmlTemplates)
{
    VReportList& list = m_doc.GetReportTemplateList();
    auto* defaults = new VReport(VReport::typeDefault);
    defaults->SetFlag(VReport::flagContinuous, FALSE);
    defaults->SetFlag(VReport::flagHtml, TRUE);
    defaults->SetFlag(VReport::flagAuthor, TRUE);
    defaults->GetHtmlBody().SetTextColor(4);
    list.Insert(defaults);
    VReport* html = HtmlTemplate();
    list.Insert(html);
    auto* paged = new VShortBikingReport;
    paged->SetName("Paged");
    paged->SetFlag(VReport::flagContinuous, FALSE);
    list.Insert(paged);
    auto* unmarked = HtmlTemplate();
    unmarked->SetName("Unmarked");
    list.Insert(unmarked);
    // SelectAll(0) clears every mark first, so only html, paged and defaults are marked.
    list.SelectAll(0);
    html->SetSelected(TRUE);
    paged->SetSelected(TRUE);
    defaults->SetSelected(TRUE);

    // With header and html chosen, both the author flag and text color 4 reach html.
    ReportDefaultChoice choice;
    choice.header = TRUE;
    choice.html = TRUE;
    // The count is 1. Paged is not HTML and unmarked has no mark. Defaults is marked and HTML but
    // is not counted.
    EXPECT_EQ(ApplyReportDefaults(*defaults, choice, list), 1);
    EXPECT_TRUE(html->IsFlagSet(VReport::flagAuthor));
    EXPECT_EQ(html->GetHtmlBody().GetTextColor(), 4);
    EXPECT_FALSE(paged->IsFlagSet(VReport::flagAuthor));
    EXPECT_FALSE(unmarked->IsFlagSet(VReport::flagAuthor));

    html->SetSelected(FALSE);
    // With html unmarked, no template qualifies and nothing is changed.
    EXPECT_EQ(ApplyReportDefaults(*defaults, choice, list), 0);
}

TEST_F(ReportDialogsTest, ApplyDefaultOffersWhatTheDefaultsStyleHas)
{
    VReport defaults(VReport::typeDefault);
    defaults.SetFlag(VReport::flagContinuous, FALSE);
    defaults.SetFlag(VReport::flagHtml, TRUE);
    DlgApplyReportDefaults dialog;
    dialog.m_pDefault = &defaults;
    m_driver.OnDialog(IDD_APPLY_REPORT_DEFAULTS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_APPLY_STYLE), "HTML");
            EXPECT_FALSE(v.IsEnabled(IDC_APPLY_LAYOUT));
            EXPECT_TRUE(v.IsEnabled(IDC_APPLY_HTML));
            // With an HTML default, layout is not offered. OK starts disabled, and checking Sort
            // enables it, as the IDOK result shows.
            EXPECT_FALSE(v.IsEnabled(IDOK));
        })
        .Check(IDC_APPLY_SORT)
        .Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.m_choice.sortOrder);
    // Only the checked part is chosen, so header stays off.
    EXPECT_FALSE(dialog.m_choice.header);
}

TEST_F(ReportDialogsTest, TheDefaultTemplateInHtmlStyleKeepsItsPageLayout)
{
    VReport defaults(VReport::typeDefault);
    defaults.SetFlag(VReport::flagContinuous, FALSE);
    defaults.SetLinesPerPage(66);
    defaults.SetTopMargin(2);
    DlgDefaultReport dialog;
    dialog.m_pReport = &defaults;
    m_driver.OnDialog(IDD_REPORT_DEFAULTS)
        .SetText(IDC_TEMPLATE_LINES, "70")
        .Select(IDC_TEMPLATE_STYLE, "HTML")
        .Do([](AfxDialogView& v) {
            // Switching to HTML disables the lines field. The 70 typed before the switch never
            // reaches the template, which keeps 66 lines and margin 2.
            EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATE_LINES));
            EXPECT_TRUE(v.IsVisible(IDC_TEMPLATE_HTML_SETUP));
        })
        .Check(IDC_TEMPLATE_AUTHOR)
        .Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(defaults.IsFlagSet(VReport::flagHtml));
    EXPECT_TRUE(defaults.IsFlagSet(VReport::flagAuthor));
    EXPECT_EQ(defaults.GetLinesPerPage(), 66);
    EXPECT_EQ(defaults.GetTopMargin(), 2);
}

TEST_F(ReportDialogsTest, ATemplateNeverUsedShowsNeverUsedAndNoUse)
{
    VShortBikingReport report;
    report.SetName("Rides");
    report.SetAuthor("Ann");
    DlgReportInfo dialog;
    dialog.m_pReport = &report;
    // The setup is given along with the template. The DoModal result is not checked; only the
    // shown texts are.
    dialog.m_pSetup = &m_doc.GetSetup();
    m_driver.OnDialog(IDD_REPORT_INFO)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Report template info: Rides");
            EXPECT_EQ(v.Text(IDC_INFO_AUTHOR), "Ann");
            EXPECT_EQ(v.Text(IDC_INFO_LAST_USED), "Never used");
            EXPECT_EQ(v.Text(IDC_INFO_USE_COUNT), "0");
        })
        .Click(IDOK);
    dialog.DoModal();
}

} // namespace
