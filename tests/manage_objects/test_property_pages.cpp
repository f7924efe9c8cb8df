// The two last pages of every object: "Properties" (the entry-field switches and their priority)
// and "Active periods", and the sheet of the default-property records that shows both.
#include <vector>

#include "afx/afx_clock.h"
#include "core/VAttribute.h"
#include "core/VKiroProperty.h"
#include "equipment/VBike.h"
#include "manage/objects/DlgPageAttributes.h"
#include "manage/objects/DlgPageProperty.h"
#include "manage/objects/DlgSheetProperty.h"
#include "manage/objects/ObjectPageIds.h"
#include "tests/manage_objects/objects_test_support.h"
#include "ui/CKiroHelpButton.h"

using namespace objects_test;

namespace {

// Drives the object "Properties" page, the "Active periods" page and the default-property sheet
// through scripted dialog runs, then checks both what the view showed during the run and what was
// written back afterwards. Each test builds the model object, points the page at it through
// m_pObject or m_pAttribute, and runs a script of clicks and typing through RunPages or DoModal.
// Message boxes a case expects are registered on m_driver before the run. kStateBoxes lists the
// check boxes in switch index order, so box n shows and stores state n of the object.
constexpr UINT kStateBoxes[] = {IDC_PROP_ALTITUDE,   IDC_PROP_TEMPERATURE, IDC_PROP_HRM,
                                IDC_PROP_START_TIME, IDC_PROP_SLEEP,       IDC_PROP_MAX_SPEED,
                                IDC_PROP_CALORIES,   IDC_PROP_BEST_TRAIL_TIME};

// Both texts must match the shown message box exactly, since they are registered with
// m_driver.OnMessageBox before a case that expects a rejection.
const char kMismatch[] = "From/To date mismatch.";
const char kInvalidDate[] = "Invalid date given.";

// The periods as the list shows them, "from - to".
std::vector<std::string> Periods(const AfxDialogView& v)
{
    // Column 0 holds the from date and column 1 the to date; rows are read in display order, so
    // the result also checks how the list is sorted.
    std::vector<std::string> rows;
    for (int row = 0; row < v.RowCount(IDC_PERIOD_LIST); ++row)
        rows.push_back(std::string(v.RowText(IDC_PERIOD_LIST, row, 0).GetString()) + " - " +
                       v.RowText(IDC_PERIOD_LIST, row, 1).GetString());
    return rows;
}

// The attribute's periods by day and month, "d.m-d.m".
std::vector<std::string> Stored(const VAttribute& attribute)
{
    std::vector<std::string> periods;
    // GetNextPeriod advances pos and the loop ends when it becomes null; only day and month are
    // printed, so periods added with a year (VDate(1, 4, 2024)) compare equal to periods typed
    // without one.
    for (POSITION pos = attribute.GetFirstPeriodPosition(); pos;) {
        const VAttributeDates* period = attribute.GetNextPeriod(pos);
        CString text;
        text.Format("%d.%d-%d.%d", period->GetFrom().GetDay(), period->GetFrom().GetMonth(), period->GetTo().GetDay(),
                    period->GetTo().GetMonth());
        periods.push_back(text.GetString());
    }
    return periods;
}

class PropertyPageTest : public ObjectPageTest {};

TEST_F(PropertyPageTest, ThreeStateBoxesShowAndStoreEveryStateAndTheLastBoxIsHidden)
{
    VBike bike;
    // The values are compared directly with v.Checked, so 0, 1 and 2 are the box states
    // BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE; every one of them appears, including on
    // the hidden last box.
    const int states[] = {0, 1, 2, 2, 1, 0, 2, 1};
    for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
        bike.SetPropertyState(n, states[n]);
    bike.GetProperty().SetPriority(40);
    DlgPageProperty page;
    page.m_pObject = &bike;
    RunPages({&page}, [&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) {
             for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
                 EXPECT_EQ(v.Checked(kStateBoxes[n]), states[n]) << "state " << n;
             EXPECT_FALSE(v.IsVisible(IDC_PROP_BEST_TRAIL_TIME));
             EXPECT_EQ(v.Text(IDC_PROP_PRIORITY), "40");
         })
            .Check(IDC_PROP_ALTITUDE, BST_INDETERMINATE)
            .Check(IDC_PROP_HRM, BST_UNCHECKED)
            .SetText(IDC_PROP_PRIORITY, "7")
            .Click(IDOK);
    });
    // Only the two boxes the script changed differ from states: index 0 (altitude) becomes
    // indeterminate, 2, and index 2 (HRM) becomes unchecked, 0. The hidden last box keeps its 1.
    const int stored[] = {2, 1, 0, 2, 1, 0, 2, 1};
    for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
        EXPECT_EQ(bike.GetPropertyState(n), stored[n]) << "state " << n;
    EXPECT_EQ(bike.GetProperty().GetPriority(), 7);
}

TEST_F(PropertyPageTest, APriorityOutsideTheRangeShowsAndIsStoredAsOne)
{
    // Both 0 and 100 are taken as outside the range, while 40 and 7 in the test above are inside
    // it. Each one must show "1" and be stored as 1 even though OK is pressed without typing
    // anything.
    for (WORD priority : {WORD(0), WORD(100)}) {
        VBike bike;
        bike.GetProperty().SetPriority(priority);
        DlgPageProperty page;
        page.m_pObject = &bike;
        RunPages({&page}, [](AfxDialogScript& s) {
            s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_PROP_PRIORITY), "1"); }).Click(IDOK);
        });
        EXPECT_EQ(bike.GetProperty().GetPriority(), 1) << priority;
    }
}

TEST_F(PropertyPageTest, TheHelpButtonAndF1OpenThePagesTopic)
{
    DlgPageProperty page;
    // The help button and then F1 (Help()) must each make one help call with the same topic.
    RunPages({&page}, [](AfxDialogScript& s) { s.Click(IDC_HELP_BUTTON).Help().Click(IDCANCEL); });
    // ASSERT rather than EXPECT, so the two index reads below never run past the end.
    ASSERT_EQ(m_driver.HelpCalls().size(), 2u);
    EXPECT_EQ(m_driver.HelpCalls()[0].first, 0x200E4u);
    EXPECT_EQ(m_driver.HelpCalls()[1].first, 0x200E4u);
}

// ---- active periods

class ActivePeriodsTest : public ObjectPageTest {
protected:
    // Links the shared page to m_attribute on every run; a test fills m_attribute or sets page
    // members before calling Run.
    void Run(const std::function<void(AfxDialogScript&)>& script)
    {
        m_page.m_pAttribute = &m_attribute;
        RunPages({&m_page}, script);
    }
    // Types a period into the fields and presses Add.
    static AfxDialogScript& Add(AfxDialogScript& s, const char* from, const char* to)
    {
        // Returns the script, so a caller can chain a Do check right after the Add.
        return s.SetText(IDC_PERIOD_FROM, from).SetText(IDC_PERIOD_TO, to).Click(IDC_PERIOD_ADD);
    }

    VAttribute m_attribute;
    DlgPageAttributes m_page;
};

TEST_F(ActivePeriodsTest, AddedPeriodsAreCheckedByDayAndMonth)
{
    struct Case {
        const char* from;
        const char* to;
        const char* message;   // null: added
        // The control that must hold the focus after Add; a rejected To date puts it on the To
        // field, every other case on the From field.
        UINT focus;
        // The single list row expected after an accepted Add; null for a rejected one. A period
        // cannot run over the year's end: "1.11" to "28.2" is a mismatch, while "5.5" to "5.5" is
        // accepted and "6.5" to "5.5" is not.
        const char* shown;
    };
    const Case cases[] = {
        {"1.11", "28.2", kMismatch, IDC_PERIOD_FROM, nullptr},
        {"1.11", "31.12", nullptr, IDC_PERIOD_FROM, "1. November - 31. December"},
        {"1.1", "28.2", nullptr, IDC_PERIOD_FROM, "1. January - 28. February"},
        {"5.5", "5.5", nullptr, IDC_PERIOD_FROM, "5. May - 5. May"},
        {"6.5", "5.5", kMismatch, IDC_PERIOD_FROM, nullptr},
        {"1 march", "4 april", nullptr, IDC_PERIOD_FROM, "1. March - 4. April"},
        {"Easter", "28.2", kInvalidDate, IDC_PERIOD_FROM, nullptr},
        {"1.1", "31.2", kInvalidDate, IDC_PERIOD_TO, nullptr},
        {"", "1.2", kInvalidDate, IDC_PERIOD_FROM, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        // A fresh attribute and page for each case, so no period accepted in an earlier case shows
        // up in the row count or in GetPeriodCount.
        VAttribute attribute;
        DlgPageAttributes page;
        page.m_pAttribute = &attribute;
        if (c.message)
            m_driver.OnMessageBox(c.message);
        CString typedFrom, typedTo;
        RunPages({&page}, [&](AfxDialogScript& s) {
            // Moving the focus to Add first lets the fields reformat on leaving, so typedFrom and
            // typedTo hold the text as it stands just before Add. A rejected case must leave
            // exactly that text.
            s.SetText(IDC_PERIOD_FROM, c.from)
                .SetText(IDC_PERIOD_TO, c.to)
                .Focus(IDC_PERIOD_ADD)
                .Do([&](AfxDialogView& v) {
                    typedFrom = v.Text(IDC_PERIOD_FROM);
                    typedTo = v.Text(IDC_PERIOD_TO);
                })
                .Click(IDC_PERIOD_ADD)
                .Do([&](AfxDialogView& v) {
                    EXPECT_EQ(FocusedId(), c.focus);
                    if (c.shown) {
                        EXPECT_EQ(Periods(v), std::vector<std::string>{c.shown});
                        EXPECT_EQ(v.Text(IDC_PERIOD_FROM), "");
                        EXPECT_EQ(v.Text(IDC_PERIOD_TO), "");
                    } else {
                        // Nothing typed is lost.
                        EXPECT_EQ(v.RowCount(IDC_PERIOD_LIST), 0);
                        EXPECT_EQ(v.Text(IDC_PERIOD_FROM), typedFrom);
                        EXPECT_EQ(v.Text(IDC_PERIOD_TO), typedTo);
                    }
                })
                .Click(IDCANCEL);
        });
        // The page is closed with Cancel, yet an accepted period is still counted: Add writes to
        // the attribute at once, not on OK.
        EXPECT_EQ(attribute.GetPeriodCount(), c.message ? 0 : 1);
    }
}

TEST_F(ActivePeriodsTest, AWinterIsTwoPeriodsListedInTheirOrderAndCounted)
{
    Run([](AfxDialogScript& s) {
        // The counter uses the singular for one period: "0 dates", "1 date", "2 dates".
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_PERIOD_COUNT), "0 dates"); });
        Add(s, "1.11", "31.12").Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_PERIOD_COUNT), "1 date"); });
        // The January period is added second but is listed first, because the list is ordered by
        // from date. The stored order below follows the same rule.
        Add(s, "1.1", "28.2").Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_PERIOD_COUNT), "2 dates");
            EXPECT_EQ(Periods(v),
                      (std::vector<std::string>{"1. January - 28. February", "1. November - 31. December"}));
        });
        s.Click(IDOK);
    });
    EXPECT_EQ(Stored(m_attribute), (std::vector<std::string>{"1.1-28.2", "1.11-31.12"}));
}

TEST_F(ActivePeriodsTest, ATypedDateIsShownWithTheMonthsNameOnLeavingTheField)
{
    Run([](AfxDialogScript& s) {
        // Leaving From with "3.4" turns it into "3. April", while the unreadable To text is left
        // exactly as typed.
        s.SetText(IDC_PERIOD_FROM, "3.4")
            .Focus(IDC_PERIOD_TO)
            .SetText(IDC_PERIOD_TO, "nonsense")
            .Focus(IDC_PERIOD_FROM)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_PERIOD_FROM), "3. April");
                EXPECT_EQ(v.Text(IDC_PERIOD_TO), "nonsense");
            })
            .Click(IDCANCEL);
    });
}

TEST_F(ActivePeriodsTest, TheTwentyNinthOfFebruaryIsADateInAnyYear)
{
    // Fixes "now" in a year with no 29 February, so an accepted "29.2" shows that the date is
    // checked by day and month only.
    AfxClockSetFake(1748779200);   // 1 June 2025, not a leap year
    Run([](AfxDialogScript& s) {
        Add(s, "29.2", "29.2").Do([](AfxDialogView& v) {
            EXPECT_EQ(Periods(v), std::vector<std::string>{"29. February - 29. February"});
        });
        s.Click(IDOK);
    });
    EXPECT_EQ(Stored(m_attribute), std::vector<std::string>{"29.2-29.2"});
}

TEST_F(ActivePeriodsTest, APeriodIsEditedAfterADoubleClickAndTheButtonsFollowTheMode)
{
    // Two stored periods; row 1 is the June one.
    m_attribute.AddPeriod(VDate(1, 1, 2024), VDate(31, 1, 2024));
    m_attribute.AddPeriod(VDate(1, 6, 2024), VDate(30, 6, 2024));
    auto buttons = [](AfxDialogView& v) {
        // The order is Add enabled, Update enabled, Delete enabled, Clear visible. Selecting a row
        // enables Delete, and a double click enters edit mode: Add off, Update on, Clear shown,
        // both fields filled and the focus on From.
        return std::vector<bool>{v.IsEnabled(IDC_PERIOD_ADD), v.IsEnabled(IDC_PERIOD_UPDATE),
                                 v.IsEnabled(IDC_PERIOD_DELETE), v.IsVisible(IDC_PERIOD_CLEAR)};
    };
    Run([&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) { EXPECT_EQ(buttons(v), (std::vector<bool>{true, false, false, false})); })
            .ClickRow(IDC_PERIOD_LIST, 1)
            .Do([&](AfxDialogView& v) { EXPECT_EQ(buttons(v), (std::vector<bool>{true, false, true, false})); })
            .DoubleClickRow(IDC_PERIOD_LIST, 1)
            .Do([&](AfxDialogView& v) {
                EXPECT_EQ(buttons(v), (std::vector<bool>{false, true, true, true}));
                EXPECT_EQ(v.Text(IDC_PERIOD_FROM), "1. June");
                EXPECT_EQ(v.Text(IDC_PERIOD_TO), "30. June");
                EXPECT_EQ(FocusedId(), (UINT)IDC_PERIOD_FROM);
            })
            // An update moves the period to its place by its new from date.
            .SetText(IDC_PERIOD_FROM, "1.12")
            .SetText(IDC_PERIOD_TO, "24.12")
            .Click(IDC_PERIOD_UPDATE)
            .Do([&](AfxDialogView& v) {
                // The June period, edited to December, stays after January in the list because it
                // is ordered by the new from date. Leaving edit mode turns Add back on, Update off
                // and hides Clear.
                EXPECT_EQ(Periods(v), (std::vector<std::string>{"1. January - 31. January", "1. December - 24. December"}));
                EXPECT_EQ(buttons(v)[0], true);
                EXPECT_EQ(buttons(v)[1], false);
                EXPECT_FALSE(v.IsVisible(IDC_PERIOD_CLEAR));
            })
            .ClickRow(IDC_PERIOD_LIST, 0)
            .DoubleClickRow(IDC_PERIOD_LIST, 0)
            .Click(IDC_PERIOD_CLEAR)
            .Do([&](AfxDialogView& v) {
                // Clear leaves edit mode without storing anything: the fields are emptied, the
                // selection is dropped and only Add stays enabled.
                EXPECT_EQ(buttons(v), (std::vector<bool>{true, false, false, false}));
                EXPECT_EQ(v.Text(IDC_PERIOD_FROM), "");
                EXPECT_TRUE(v.SelectedRows(IDC_PERIOD_LIST).empty());
                EXPECT_EQ(FocusedId(), (UINT)IDC_PERIOD_FROM);
            })
            .ClickRow(IDC_PERIOD_LIST, 0)
            .Click(IDC_PERIOD_DELETE)
            .Do([&](AfxDialogView& v) {
                EXPECT_EQ(Periods(v), std::vector<std::string>{"1. December - 24. December"});
                EXPECT_EQ(buttons(v), (std::vector<bool>{true, false, false, false}));
            })
            .Click(IDOK);
    });
    EXPECT_EQ(Stored(m_attribute), std::vector<std::string>{"1.12-24.12"});
    // None of the steps, Delete included, may show a message box.
    EXPECT_TRUE(m_driver.MessageBoxes().empty());
}

TEST_F(ActivePeriodsTest, DisabledLocksThePeriodsButNotSelectable)
{
    // Every control of the period list and entry; Update and Delete are checked on their own
    // because they stay off even after unlocking, with no row selected and no edit mode.
    const UINT locked[] = {IDC_PERIOD_COUNT, IDC_PERIOD_LIST_LABEL, IDC_PERIOD_LIST, IDC_PERIOD_FROM_LABEL,
                           IDC_PERIOD_FROM,  IDC_PERIOD_TO_LABEL,   IDC_PERIOD_TO,   IDC_PERIOD_ADD};
    // Both flags are set before the page opens, so the first check sees the locked state as
    // loaded.
    m_page.m_nDisabled = 1;
    m_page.m_nSelectable = 1;
    Run([&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) {
             for (UINT id : locked)
                 EXPECT_FALSE(v.IsEnabled(id)) << id;
             EXPECT_FALSE(v.IsEnabled(IDC_PERIOD_UPDATE));
             EXPECT_FALSE(v.IsEnabled(IDC_PERIOD_DELETE));
         })
            .Check(IDC_PERIOD_SELECTABLE, BST_UNCHECKED)
            .Check(IDC_PERIOD_DISABLED, BST_UNCHECKED)
            .Do([&](AfxDialogView& v) {
                for (UINT id : locked)
                    EXPECT_TRUE(v.IsEnabled(id)) << id;
                // Unlocked, the buttons follow the mode again.
                EXPECT_FALSE(v.IsEnabled(IDC_PERIOD_UPDATE));
                EXPECT_FALSE(v.IsEnabled(IDC_PERIOD_DELETE));
            })
            .Check(IDC_PERIOD_DISABLED)
            .Click(IDOK);
    });
    // OK writes both box states back to the page members: Selectable, unchecked, becomes 0, and
    // Disabled, checked again, becomes 1.
    EXPECT_EQ(m_page.m_nSelectable, 0);
    EXPECT_EQ(m_page.m_nDisabled, 1);
}

TEST_F(ActivePeriodsTest, BalloonsExplainTheTwoBoxes)
{
    Run([this](AfxDialogScript& s) {
        // Resting the mouse on a box for 1000 ms of fake clock shows its balloon; moving it to the
        // From field, which has no text of its own, hides the balloon.
        s.MoveMouse(IDC_PERIOD_DISABLED, 5, 5)
            .AdvanceClock(1000)
            .Do([this](AfxDialogView&) {
                EXPECT_TRUE(m_page.GetBalloon().IsWindowVisible());
                EXPECT_EQ(m_page.GetBalloon().GetText(), "The object cannot be used when adding a new training");
            })
            .MoveMouse(IDC_PERIOD_SELECTABLE, 5, 5)
            .AdvanceClock(1000)
            .Do([this](AfxDialogView&) {
                EXPECT_TRUE(m_page.GetBalloon().IsWindowVisible());
                EXPECT_EQ(m_page.GetBalloon().GetText(), "Training entries can be selected on this object");
            })
            .MoveMouse(IDC_PERIOD_FROM, 5, 5)
            .AdvanceClock(1000)
            .Do([this](AfxDialogView&) { EXPECT_FALSE(m_page.GetBalloon().IsWindowVisible()); })
            .Click(IDCANCEL);
    });
}

// ---- the default-properties sheet

class DefaultPropertySheetTest : public ObjectPageTest {
protected:
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        // The record starts with one April to September period, the selectable flag at 0, states n
        // % 3 so each of 0, 1 and 2 appears, and priority 12. The revision count is saved here so
        // a test can check that OK raises it by one and Cancel leaves it as it was.
        m_record.GetAttribute().AddPeriod(VDate(1, 4, 2024), VDate(30, 9, 2024));
        m_record.GetAttribute().SetAttribute(0, VAttribute::kindSelectable);
        VKiroProperty property;
        for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
            property.SetState(n, n % 3);
        property.SetPriority(12);
        m_record.SetProperty(property);
        m_revisions = m_record.GetRevisionCount();
    }
    INT_PTR Run(const std::function<void(AfxDialogScript&)>& script)
    {
        DlgSheetProperty sheet("Default object properties");
        sheet.SetProperty(&m_record.GetProperty());
        sheet.SetAttribute(&m_record.GetAttribute());
        // The script is registered before DoModal, which blocks until the script closes the sheet;
        // only IDOK passes the pages' values on to the record through StoreDefaultProperty.
        script(m_driver.OnSheet("Default object properties"));
        INT_PTR result = sheet.DoModal();
        if (result == IDOK)
            sheet.StoreDefaultProperty(&m_record);
        return result;
    }

    VDefaultProperty m_record;
    int m_revisions = 0;
};

TEST_F(DefaultPropertySheetTest, OKStoresPeriodsFlagsStatesAndPriorityAndStampsTheRecord)
{
    EXPECT_EQ(Run([](AfxDialogScript& s) {
                  s.Do([](AfxDialogView& v) {
                       // "Active periods" is the first tab and "Properties" the second, and the
                       // sheet has no Apply button.
                       EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL),
                                 (std::vector<CString>{"Active periods", "Properties"}));
                       EXPECT_FALSE(v.HasControl(ID_APPLY_NOW));
                       EXPECT_EQ(v.Checked(IDC_PERIOD_SELECTABLE), BST_UNCHECKED);
                       EXPECT_EQ(v.Text(IDC_PERIOD_COUNT), "1 date");
                   })
                      .SetText(IDC_PERIOD_FROM, "1.12")
                      .SetText(IDC_PERIOD_TO, "31.12")
                      .Click(IDC_PERIOD_ADD)
                      .Check(IDC_PERIOD_SELECTABLE)
                      .Check(IDC_PERIOD_DISABLED)
                      .SelectPage(1)
                      .Do([](AfxDialogView& v) {
                          // State 1 (temperature) is 1 % 3 = 1 and state 2 (HRM) is 2 % 3 = 2, as
                          // loaded in SetUp.
                          EXPECT_EQ(v.Checked(IDC_PROP_TEMPERATURE), 1);
                          EXPECT_EQ(v.Checked(IDC_PROP_HRM), 2);
                          EXPECT_EQ(v.Text(IDC_PROP_PRIORITY), "12");
                      })
                      .Check(IDC_PROP_ALTITUDE, BST_INDETERMINATE)
                      .SetText(IDC_PROP_PRIORITY, "3")
                      .Click(IDOK);
              }),
              IDOK);
    // The December period is added after April, as both are ordered by from date. Altitude (state
    // 0) is now indeterminate, 2, state 1 keeps its 1, and the revision count is raised by one.
    EXPECT_EQ(Stored(m_record.GetAttribute()), (std::vector<std::string>{"1.4-30.9", "1.12-31.12"}));
    EXPECT_EQ(m_record.GetAttribute().GetAttribute(VAttribute::kindSelectable), 1);
    EXPECT_TRUE(m_record.GetAttribute().IsDisabled());
    EXPECT_EQ(m_record.GetProperty().GetState(0), 2);
    EXPECT_EQ(m_record.GetProperty().GetState(1), 1);
    EXPECT_EQ(m_record.GetProperty().GetPriority(), 3);
    EXPECT_EQ(m_record.GetRevisionCount(), m_revisions + 1);
}

TEST_F(DefaultPropertySheetTest, APropertiesPageNeverShownStoresWhatItWasGiven)
{
    // OK is pressed without selecting the Properties tab, so its page is never shown; the states
    // and the priority must still be stored as SetUp gave them, not reset.
    Run([](AfxDialogScript& s) { s.Click(IDOK); });
    for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
        EXPECT_EQ(m_record.GetProperty().GetState(n), n % 3) << n;
    EXPECT_EQ(m_record.GetProperty().GetPriority(), 12);
    EXPECT_EQ(Stored(m_record.GetAttribute()), std::vector<std::string>{"1.4-30.9"});
}

TEST_F(DefaultPropertySheetTest, CancelChangesNothing)
{
    // Unlike a lone periods page, where an Add reaches the attribute even on Cancel, a deleted
    // period and every other change here must leave the record untouched when the sheet is
    // cancelled.
    EXPECT_EQ(Run([](AfxDialogScript& s) {
                  s.ClickRow(IDC_PERIOD_LIST, 0)
                      .Click(IDC_PERIOD_DELETE)
                      .Check(IDC_PERIOD_DISABLED)
                      .SelectPage(1)
                      .Check(IDC_PROP_ALTITUDE, BST_CHECKED)
                      .SetText(IDC_PROP_PRIORITY, "3")
                      .SelectPage(0)
                      .Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(Stored(m_record.GetAttribute()), std::vector<std::string>{"1.4-30.9"});
    EXPECT_FALSE(m_record.GetAttribute().IsDisabled());
    EXPECT_EQ(m_record.GetProperty().GetState(0), 0);
    EXPECT_EQ(m_record.GetProperty().GetPriority(), 12);
    EXPECT_EQ(m_record.GetRevisionCount(), m_revisions);
}

}   // namespace
