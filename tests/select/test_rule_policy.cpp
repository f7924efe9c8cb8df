// The rule policy editor with its rule type chooser and sport selector: creating, copying,
// editing, moving, enabling and deleting rules and rule sets, the consistency check, and what
// the opener gets back after OK and after Cancel.
#include <functional>

#include "core/VValueList.h"
#include "log/VRuleSet.h"
#include "log/VUserSport.h"
#include "select/DlgCtrlEntryRules.h"
#include "select/DlgRuleType.h"
#include "select/DlgSelectSport.h"
#include "select/RuleEditorIds.h"
#include "tests/select/rules_test_support.h"
#include "ui/CKiroListCtrl.h"

using namespace rules_test;

namespace {

// Collects one column's text from every row of a list, so a whole column can be compared in a
// single expectation. A list with no rows gives an empty vector.
std::vector<CString> Rows(AfxDialogView& v, UINT list, int column)
{
    std::vector<CString> texts;
    for (int row = 0; row < v.RowCount(list); ++row)
        texts.push_back(v.RowText(list, row, column));
    return texts;
}

// ---- the rule type chooser

TEST_F(RuleDialogTest, TheRuleTypeChooserOffersTheCriteriaOfTheModeAndSport)
{
    // One chooser scenario: the mode and sport put into the dialog, the criterion preselected
    // before it opens, the rows expected in the list and the row expected to be selected, where -1
    // means no row is selected.
    struct Case {
        int mode;
        int sport;
        int preselected;
        std::vector<CString> items;
        int selection;
    };
    // The full list for reference mode. The cases with sport 1 and sport 0 both expect every entry
    // of it.
    const std::vector<CString> references = {
        "List of front tires",  "List of back tires",      "List of wheels",
        "List of heart rate monitors", "List of cyclo-computers", "List of equipment",
        "List of select groups", "List of bike wheel classes", "List of wheel classes",
        "List of tire wheel classes"};
    const std::vector<CString> weightRanges = {
        "Range of dates",          "Range of start times",       "Range of exercise times",
        "Range of total times",    "Range of HRM times",         "Range of HRM times above TZ",
        "Range of HRM times in TZ", "Range of HRM times below TZ", "Range of average heart rates",
        "Range of sleep times",    "Range of consumed calories", "Range of rating values",
        "Range of Recovery rate",  "Range of Recovery time"};
    // A preselected criterion that the list does not offer ends with row 0 selected (999 in
    // several cases). An offered one selects its own row: 16 with sport 0 selects row 6, and 3
    // with sport 6 selects row 1. The state-mode case leaves items empty, so only its selection
    // and OK state are checked.
    const Case cases[] = {
        {DlgRuleType::modeReference, 1, 999, references, 0},
        {DlgRuleType::modeReference, 0, 16, references, 6},
        {DlgRuleType::modeReference, 2, 999, {"List of heart rate monitors", "List of select groups"}, 0},
        {DlgRuleType::modeObject, 5, 999, {"List of training types", "List of ratings"}, 0},
        {DlgRuleType::modeObject, 6, 3, {"List of training types", "List of ratings", "List of user-objects"}, 1},
        {DlgRuleType::modeRange, 5, 999, weightRanges, 0},
        // Bikes are no criterion of running: nothing is chosen and OK waits.
        {DlgRuleType::modeObject, 2, 0,
         {"List of trails", "List of training types", "List of ratings", "List of weather types",
          "List of road conditions", "List of shoes"},
         -1},
        {DlgRuleType::modeState, 0, 999, {}, 0},
    };
    // Each case uses a fresh dialog, so no case can see a selection left by the one before.
    // SCOPED_TRACE marks any failure with the mode and sport.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", sport " << c.sport);
        DlgRuleType dialog;
        dialog.m_nMode = c.mode;
        dialog.m_nSport = c.sport;
        dialog.m_nCriterion = c.preselected;
        // The script is registered before DoModal so the driver can act while the modal loop runs.
        // Clicking Cancel ends it, which is why DoModal must return IDCANCEL.
        m_driver.OnDialog(IDD_RULE_TYPE)
            .Do([&c](AfxDialogView& v) {
                EXPECT_EQ(v.Caption(), "Select rule type");
                // With no expected items the row comparison is skipped, and only the selection and
                // the OK state are checked.
                if (!c.items.empty())
                    EXPECT_EQ(v.Items(IDC_RULE_TYPE_LIST), c.items);
                EXPECT_EQ(v.Selection(IDC_RULE_TYPE_LIST), c.selection);
                // OK is expected to be enabled exactly when some row is selected. The -1 case
                // therefore requires OK to be disabled.
                EXPECT_EQ(v.IsEnabled(IDOK), c.selection >= 0);
            })
            .Click(IDCANCEL);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

// Only the mode is set here, so the dialog keeps its default sport and criterion. The twelve state
// entries appear, and the code of the chosen row is written back.
TEST_F(RuleDialogTest, TheStateCriteriaOfNoSportAreAllOfferedAndTheChoiceIsTheCode)
{
    DlgRuleType dialog;
    dialog.m_nMode = DlgRuleType::modeState;
    m_driver.OnDialog(IDD_RULE_TYPE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Items(IDC_RULE_TYPE_LIST).size(), 12u);
            EXPECT_EQ(v.Items(IDC_RULE_TYPE_LIST)[0], "State: Reverse trail direction");
        })
        .Select(IDC_RULE_TYPE_LIST, "State: HRM used")
        .Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // After OK, m_nCriterion holds the criterion constant of the chosen text, not the index of the
    // selected row.
    EXPECT_EQ(dialog.m_nCriterion, VRule::critHrmUsed);
}

// ---- the sport selector

class PolicyTest : public RuleDialogTest {
protected:
    // Renames the sport of entry list 7 to Kayak with icon 9 and adds a bike and two trails. The
    // sport selector and the rule dialogs below all read these.
    void SetUp() override
    {
        RuleDialogTest::SetUp();
        // The static_cast is unchecked, so entry list 7 must really be a VEntryUserList. The sport
        // selector later reports 7 when Kayak is chosen.
        VUserSport& kayak = static_cast<VEntryUserList*>(m_doc.GetEntryList(7))->GetSport();
        kayak.SetName("Kayak");
        kayak.SetIcon(9);
        // Sport names are rebuilt after the rename so that the selector and the set rows show
        // "Kayak" rather than the old name.
        m_doc.BuildSportNames();
        m_bike = AddBike("Fixie");
        // The two trails get different second arguments. With Running as the sport, the rule
        // object dialog lists only one of them.
        AddTrail("Alp", 2);
        AddTrail("Beach", 1);
    }
    // Reads only the image index of a list row by setting the LVIF_IMAGE mask. It is used for
    // sport icons and for the picture of a disabled rule.
    static int ImageOf(AfxDialogView& v, UINT id, int row)
    {
        LVITEM item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        static_cast<CListCtrl*>(v.Control(id))->GetItem(&item);
        return item.iImage;
    }
    // Hands the list itself to the editor, not a copy, so edits show in rules whatever the dialog
    // returns. A preset sport of 0 makes the editor ask for a sport first.
    INT_PTR Run(DlgCtrlEntryRules& dialog, VRuleSetList& rules, int sport = 0)
    {
        dialog.m_pDocument = &m_doc;
        dialog.m_pRuleSets = &rules;
        dialog.m_nRuleKind = rules.GetKind();
        dialog.m_nPresetSport = sport;
        return dialog.DoModal();
    }
    // Must be called before Run, because the script has to be queued before the modal loop starts.
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_RULE_POLICY); }
    // A set of the sport with rules on trails (criterion, action, enabled).
    static VRuleSet* AddSet(VRuleSetList& rules, int sport, int defaultAction,
                            std::initializer_list<std::tuple<int, int, BOOL>> list, WORD id = 0)
    {
        // The set and its rules are created with new and handed to the list through InsertRule and
        // AddRuleSet. Inserting at -1 keeps the rules in initializer order, so rule 1-2 is the
        // second tuple.
        auto* set = new VRuleSet(rules.GetKind(), sport);
        set->SetDefaultAction(defaultAction);
        for (const auto& [criterion, action, enabled] : list) {
            auto* rule = new VRuleEntry(rules.GetKind(), criterion);
            rule->SetAction(action);
            rule->SetEnabled(enabled);
            // An id of 0 adds no object id. A nonzero id is added to every rule of the set.
            if (id)
                rule->AddId(id);
            set->InsertRule(-1, rule);
        }
        rules.AddRuleSet(set);
        return set;
    }

    // Fixie. Its id becomes the object of bike rules, and its selected flag is watched by the
    // consistency check test.
    VBike* m_bike = nullptr;
};

// Rows follow the entry list order, and the renamed list 7 appears last as Kayak with image 9. OK
// stays disabled until a row is chosen, and a double-click on row 5 closes with IDOK and sport 7.
TEST_F(PolicyTest, TheSportSelectorListsTheSportsInUseWithTheirPictures)
{
    DlgSelectSport dialog;
    dialog.m_pEntryLists = m_doc.GetEntryListTable();
    dialog.m_pSetup = &m_doc.GetSetup();
    m_driver.OnDialog(IDD_SELECT_SPORT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select a sport");
            EXPECT_EQ(Rows(v, IDC_SPORT_LIST, 0),
                      (std::vector<CString>{"Bicycling", "Running", "Skiing", "Swimming", "Weightlifting", "Kayak"}));
            EXPECT_EQ(v.RowText(IDC_SPORT_LIST, 0, 2), "Pre-defined");
            EXPECT_EQ(v.RowText(IDC_SPORT_LIST, 1, 1), "0");
            EXPECT_EQ(ImageOf(v, IDC_SPORT_LIST, 1), 2);
            EXPECT_EQ(ImageOf(v, IDC_SPORT_LIST, 5), 9);
            EXPECT_FALSE(v.IsEnabled(IDOK));
        })
        .DoubleClickRow(IDC_SPORT_LIST, 5);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nSport, 7);
}

// ---- the policy editor

TEST_F(PolicyTest, WithoutASportTheEditorAsksForOneAndEndsWhenNoneIsChosen)
{
    VRuleSetList rules(VRuleSetList::kindSelection);
    DlgCtrlEntryRules dialog;
    // Handlers are queued in the order the editor raises them. Cancelling the sport selector leads
    // to the error box and ends the editor without adding a set.
    m_driver.OnDialog(IDD_SELECT_SPORT).Click(IDCANCEL);
    m_driver.OnMessageBox("Error: No sport selected. Operation aborted.");
    EXPECT_EQ(Run(dialog, rules), IDCANCEL);
    EXPECT_EQ(rules.GetCount(), 0);
}

TEST_F(PolicyTest, RulesAreCreatedCopiedEditedMovedDisabledAndDeleted)
{
    VRuleSetList rules(VRuleSetList::kindSelection);
    DlgCtrlEntryRules dialog;
    const UINT list = IDC_RULES_LIST;
    // The handlers below come in the order of the clicks in the editor script. Create on a set row
    // asks the popup menu for the rule kind, then the chooser and the object dialog. Copy and Edit
    // each reopen the object dialog. Both delete prompts are declined, and a later Create asks for
    // a new set and then a text rule.
    m_driver.OnDialog(IDD_SELECT_SPORT).Select(IDC_SPORT_LIST, "Running").Click(IDOK);
    m_driver.OnPopupMenu(ID_RULE_NEW_OBJECT);
    m_driver.OnDialog(IDD_RULE_TYPE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Items(IDC_RULE_TYPE_LIST)[0], "List of trails"); })
        .Click(IDOK);
    m_driver.OnDialog(IDD_RULE_OBJECT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_RULE_OBJECT_LIST), 1); })   // the running trail
        .ClickRow(IDC_RULE_OBJECT_LIST, 0)
        .Check(IDC_RULE_RADIO_2)
        .Click(IDOK);
    m_driver.OnDialog(IDD_RULE_OBJECT).Click(IDOK);                                     // the copy
    m_driver.OnDialog(IDD_RULE_OBJECT).Check(IDC_RULE_RADIO_1).Click(IDOK);             // the edit
    m_driver.OnMessageBox("Do you want to delete\nthe selected rule?").Answer(IDNO);
    m_driver.OnMessageBox("Do you want to delete\nthe selected ruleset?").Answer(IDNO);
    m_driver.OnPopupMenu(ID_RULE_NEW_SET);
    m_driver.OnDialog(IDD_SELECT_SPORT).Select(IDC_SPORT_LIST, "Kayak").Click(IDOK);
    m_driver.OnPopupMenu(ID_RULE_NEW_TEXT);
    m_driver.OnDialog(IDD_RULE_RANGE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Rule ranges - In range of text expressions"); })
        .Click(IDCANCEL);
    Editor()
        .Do([list](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Rule policy editor");
            // A set row shows its name and sport and leaves the last three columns empty. With
            // only a set selected, Edit is off and the set's default action starts as Drop.
            EXPECT_EQ(v.Row(list, 0), (std::vector<CString>{"Set 1", "Sport: Running", "", "", ""}));
            EXPECT_EQ(v.SelectedRows(list), std::vector<int>{0});
            EXPECT_EQ(v.Text(IDC_RULE_STATUS), "1 rulesets, 0 rules");
            EXPECT_FALSE(v.IsEnabled(IDC_RULE_EDIT));
            EXPECT_EQ(v.Checked(IDC_RULES_DEFAULT_DROP), BST_CHECKED);
        })
        .Click(IDC_RULE_CREATE)
        .Do([list](AfxDialogView& v) {
            // Rules are numbered as set and rule, so the first rule of set 1 shows as "1-1".
            EXPECT_EQ(v.Row(list, 1), (std::vector<CString>{"1-1", "In list of trails", "Accept", "Enabled", ""}));
        })
        .ClickRow(list, 1)
        .Do([](AfxDialogView& v) {
            // The only rule in its set cannot move, so both move buttons are off.
            EXPECT_FALSE(v.IsEnabled(IDC_RULES_MOVE_UP));
            EXPECT_FALSE(v.IsEnabled(IDC_RULES_MOVE_DOWN));
        })
        .Click(IDC_RULE_COPY)
        .Do([list](AfxDialogView& v) {
            // The copy is inserted after its original as 1-2, which lets 1-1 move down.
            EXPECT_EQ(Rows(v, list, 0), (std::vector<CString>{"Set 1", "1-1", "1-2"}));
            EXPECT_TRUE(v.IsEnabled(IDC_RULES_MOVE_DOWN));
        })
        .ClickRow(list, 2)
        .Click(IDC_RULE_EDIT)
        .Do([list](AfxDialogView& v) {
            EXPECT_EQ(v.RowText(list, 2, 2), "Drop");
            EXPECT_TRUE(v.IsEnabled(IDC_RULES_MOVE_UP));
            EXPECT_FALSE(v.IsEnabled(IDC_RULES_MOVE_DOWN));
        })
        .Click(IDC_RULES_MOVE_UP)
        .Do([list](AfxDialogView& v) {
            // Moving up swaps the two rules and the selection follows the moved rule to row 1.
            EXPECT_EQ(Rows(v, list, 2), (std::vector<CString>{"", "Drop", "Accept"}));
            EXPECT_EQ(v.SelectedRows(list), std::vector<int>{1});
        })
        .Key(list, VK_SPACE)
        .Do([list](AfxDialogView& v) {
            // Space toggles the selected rule. The disabled state appears both as text in column 3
            // and as image 4.
            EXPECT_EQ(v.RowText(list, 1, 3), "Disabled");
            EXPECT_EQ(ImageOf(v, list, 1), 4);
        })
        .ClickRow(list, 2)
        .Key(list, VK_DELETE)
        .Do([list](AfxDialogView& v) {
            // The delete was declined, so both rules remain. The status line also names the
            // selected rule.
            EXPECT_EQ(v.Text(IDC_RULE_STATUS), "1 rulesets, 2 rules, #1-2 selected");
        })
        .ClickRow(list, 0)
        .Key(list, VK_SPACE)   // nothing on a rule set
        .Click(IDC_RULE_DELETE)
        .Check(IDC_RULES_DEFAULT_ACCEPT)
        .Click(IDC_RULE_CREATE)
        .Do([list](AfxDialogView& v) {
            EXPECT_EQ(v.Row(list, 3), (std::vector<CString>{"Set 2", "Sport: Kayak", "", "", ""}));
        })
        .Click(IDC_RULE_CREATE)
        .Click(IDCANCEL)
        .Answer(IDCANCEL);
    m_driver.OnMessageBox("Note: The ruleset has been changed. If you cancel this operation\nthe changes will be lost. "
                          "Do you want to cancel this operation?")
        .Answer(IDNO);
    // Although the editor returns IDCANCEL, the list was edited in place, so every change made
    // above is visible here.
    EXPECT_EQ(Run(dialog, rules), IDCANCEL);
    ASSERT_EQ(rules.GetCount(), 2);
    const VRuleSet& first = *rules.GetRuleSet(0);
    EXPECT_EQ(first.GetDefaultAction(), VRule::actionAccept);
    ASSERT_EQ(first.GetCount(), 2);
    EXPECT_EQ(first.GetRule(0)->GetAction(), VRule::actionDrop);
    EXPECT_FALSE(first.GetRule(0)->IsEnabled());
    EXPECT_EQ(first.GetRule(1)->GetAction(), VRule::actionAccept);
    // The second set belongs to sport 7, the entry list renamed to Kayak.
    EXPECT_EQ(rules.GetRuleSet(1)->GetSportType(), 7);
}

// ---- the consistency check

TEST_F(PolicyTest, TheCheckFindsRulesThatCannotWork)
{
    using Rule = std::tuple<int, int, BOOL>;
    // Fixie's id becomes the object of every bike rule in the cases. Tandem is added to some rules
    // so that both bikes are covered.
    const WORD bike = m_bike->GetID();
    VBike* tandem = AddBike("Tandem");
    const VRule::Action drop = VRule::actionDrop, accept = VRule::actionAccept, go = VRule::actionContinue;
    // One check scenario: a label for the trace, the list kind, a builder for the sets, and the
    // finding texts expected in order. An empty vector means no findings.
    struct Case {
        const char* what;
        int kind;
        std::function<void(VRuleSetList&)> build;
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        {"every bike blocked", 1,
         [&](VRuleSetList& r) {
             // The second rule drops both bikes, so no entry can get past it, and the finding
             // names rule 1-2.
             VRuleSet* set =
                 AddSet(r, 1, accept, {Rule{VRule::critTrails, accept, TRUE}, Rule{VRule::critBikes, drop, TRUE}}, bike);
             set->GetRule(1)->AddId(tandem->GetID());
         },
         {"Ruleset 1 cannot select any training entries since selecting on \"bikes\" is blocked\nCheck rule 1-2."}},
        {"no active rule", 1, [&](VRuleSetList& r) { AddSet(r, 1, accept, {Rule{VRule::critTrails, accept, FALSE}}); },
         {"Warning: The ruleset does not contain any active rules."}},
        {"a set that selects nothing", 1,
         [&](VRuleSetList& r) {
             // Set 2 defaults to Drop. Its accepting rule is disabled, and its only active rule
             // continues on ratings, so nothing reaches an Accept. Only set 2 is reported.
             AddSet(r, 1, accept, {Rule{VRule::critTrails, drop, TRUE}});
             AddSet(r, 1, drop, {Rule{VRule::critTrails, accept, FALSE}, Rule{VRule::critRatings, go, TRUE}});
         },
         {"Ruleset 2 will not select any entries."}},
        {"a last rule like the default", 1,
         [&](VRuleSetList& r) { AddSet(r, 1, accept, {Rule{VRule::critTrails, accept, TRUE}}); },
         {"Note (ruleset 1): Last active rule action equals the default ruleset action."}},
        {"a last set that passes on", 1,
         [&](VRuleSetList& r) { AddSet(r, 1, go, {Rule{VRule::critTrails, accept, TRUE}}); },
         {"Warning: Last ruleset have default action set to \"Continue\"."}},
        // Formatting rules: blocked bikes, a last rule like the default and a last set that
        // passes on are no concern, a set that accepts nothing is.
        {"formatting rules", 3,
         [&](VRuleSetList& r) {
             // In kind 3 the dropped bikes and the Continue default of the last set bring no
             // finding. The first set, which drops everything, still does.
             AddSet(r, 1, drop, {Rule{VRule::critBikes, drop, TRUE}}, bike)->GetRule(0)->AddId(tandem->GetID());
             AddSet(r, 1, go, {Rule{VRule::critTrails, accept, TRUE}});
         },
         {"Ruleset 1 will not select any entries."}},
        {"a sound list", 1,
         [&](VRuleSetList& r) { AddSet(r, 1, drop, {Rule{VRule::critBikes, accept, TRUE}}, bike); }, {}},
    };
    // These flags are set before the loop and checked after every case, so Check must leave each
    // object's selected flag as it found it.
    m_bike->SetSelected(0);
    tandem->SetSelected(1);
    // One catalogue per checked object type, indexed from 0 to CheckedObjectTypes - 1 and taken
    // from the document's object lists.
    VBaseList* catalogues[VRuleSetList::CheckedObjectTypes] = {};
    for (int t = 0; t < VRuleSetList::CheckedObjectTypes; ++t)
        catalogues[t] = m_doc.GetObjectList(t);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VRuleSetList rules(c.kind);
        c.build(rules);
        std::vector<std::string> texts;
        for (const XRuleFinding& finding : rules.Check(catalogues, TRUE))
            texts.push_back(finding.text.GetString());
        EXPECT_EQ(texts, c.findings);
        EXPECT_FALSE(m_bike->IsSelected());
        EXPECT_TRUE(tandem->IsSelected());
    }
}

TEST_F(PolicyTest, FindingsKeepOkFromClosingAndTheCheckButtonStopsAtTheFirst)
{
    VRuleSetList rules(VRuleSetList::kindSelection);
    // A single set whose last rule equals its default action produces the note finding, which is
    // enough to keep OK from closing the editor.
    AddSet(rules, 1, VRule::actionAccept, {{VRule::critTrails, VRule::actionAccept, TRUE}});
    DlgCtrlEntryRules dialog;
    Editor()
        .Click(IDOK)   // the note blocks too
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Rule policy editor"); })
        .ClickRow(IDC_RULES_LIST, 0)
        .Check(IDC_RULES_DEFAULT_DROP)
        .Click(IDC_RULES_CHECK)
        .Click(IDOK);
    // The first box comes from the blocked OK. The second comes from the Check button once the
    // default is Drop. The test expects the first to carry the information icon.
    m_driver.OnMessageBox("Note (ruleset 1): Last active rule action equals the default ruleset action.");
    m_driver.OnMessageBox("Ruleset checked, no error detected.");
    // A preset sport of 1 skips the sport selector. After the final OK no problems remain and the
    // dialog reports that it was modified.
    EXPECT_EQ(Run(dialog, rules, 1), IDOK);
    EXPECT_EQ(dialog.GetProblemCount(), 0);
    EXPECT_TRUE(dialog.m_bModified);
    EXPECT_EQ(m_driver.MessageBoxes()[0].type & MB_ICONMASK, (UINT)MB_ICONINFORMATION);
}

// ---- what the opener gets back

TEST_F(PolicyTest, TheOpenerKeepsItsRulesAfterCancelAndTakesTheCopyAfterOk)
{
    VRuleSetList rules(VRuleSetList::kindOverride);
    // An override list with one bike rule that carries a distance override. Touch is expected to
    // record the single revision and the update time shown in the editor.
    VRuleSet* set = AddSet(rules, 1, VRule::actionDrop, {{VRule::critBikes, VRule::actionAccept, TRUE}}, m_bike->GetID());
    VOverride distance;
    distance.SetValueId(VOverride::valueDistance);
    static_cast<VRuleEntry*>(set->GetRule(0))->GetOverrides().Add(distance);
    rules.Touch();
    // Queued first because this box appears when the first editor session is cancelled after its
    // rule was toggled.
    m_driver.OnMessageBox().Answer(IDYES);   // the changes will be lost
    // Computed before the editor opens, using the same display date format, so it must equal the
    // updated field.
    const CString updated = rules.GetUpdated().Format(m_doc.GetSetup().GetDisplayDateFormat());
    Editor()
        .Do([&updated](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Rule policy editor: Override rules");
            EXPECT_FALSE(v.IsEnabled(IDC_RULES_DEFAULT_DROP));
            EXPECT_EQ(v.Text(IDC_RULES_REVISIONS), "1");
            EXPECT_EQ(v.Text(IDC_RULES_UPDATED), updated);
        })
        .ClickRow(IDC_RULES_LIST, 1)
        .Key(IDC_RULES_LIST, VK_SPACE)
        .Click(IDCANCEL);
    // Cancel returns 0 and the opener's rule is still enabled, so the toggle never reached the
    // list passed to EditRules.
    EXPECT_EQ(CKiroDoc::EditRules(&m_doc, &rules, VRuleSetList::kindOverride, 1, "Override rules"), 0);
    EXPECT_TRUE(rules.GetRuleSet(0)->GetRule(0)->IsEnabled());

    Editor()
        .ResizeColumn(IDC_RULES_LIST, 4, 120)
        .ClickRow(IDC_RULES_LIST, 1)
        .Click(IDC_RULE_COPY)
        .Click(IDOK);
    m_driver.OnDialog(IDD_RULE_OBJECT).Click(IDOK);
    // OK returns 1 and the copied rule arrives in the opener's set. The revision count rises to 2,
    // and the column width of 120 is read back from the document's value list.
    EXPECT_EQ(CKiroDoc::EditRules(&m_doc, &rules, VRuleSetList::kindOverride, 1, "Override rules"), 1);
    EXPECT_EQ(rules.GetRuleSet(0)->GetCount(), 2);
    EXPECT_EQ(rules.GetRevisionCount(), 2);
    EXPECT_EQ(m_doc.GetValueList().GetInt(1033, 32004, 0), 120);
}

}   // namespace
