// The target zone advisor: the heart rate of a load by the three rules, the load table and its
// marks, the step, the method, the two "Set" buttons, adding zones and what it keeps.
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/VValueList.h"
#include "log/VPersonal.h"
#include "tests/manage_objects/objects_test_support.h"
#include "tests/support/ok_ways_test_support.h"
#include "ui/CKiroListCtrl.h"
#include "views/DlgTargetZoneAdvisor.h"
#include "views/TargetZoneIds.h"

namespace {

// Fixture that wires the advisor to the personal data and the value list; zones built with AddZone
// wait in m_zones and reach the advisor only when Run is called.
class AdvisorTest : public objects_test::ObjectPageTest {
protected:
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        // Every case below that keeps this birth date gets a default maximum of 180, and the row
        // numbers in the comments follow from it: at the default step of 2.5, row r holds 100 -
        // 2.5 r percent, so row 8 is 80 % and row 16 is 60 %.
        m_personal.SetBorn(VDate(1, 6, 1984));   // 40 this year (today is 1 January 2024)
        m_advisor.SetPersonal(&m_personal);
        m_advisor.SetValueList(&m_values);
    }
    void AddZone(int low, int high)
    {
        auto* zone = new VHrmData;
        // SetLimits takes the high limit first, so the arguments are swapped relative to AddZone's
        // own order.
        zone->SetLimits((WORD)high, (WORD)low);
        m_zones.AddZone(zone);
    }
    // The script is handed to the driver before DoModal, because DoModal blocks until a scripted
    // step closes the dialog; its return value is the button that closed it.
    INT_PTR Run(const std::function<void(AfxDialogScript&)>& script)
    {
        // The zones are copied in on every run, so zones added between runs show up in the next
        // one.
        m_advisor.SetZones(m_zones);
        script(m_driver.OnDialog(IDD_TARGET_ZONE_ADVISOR));
        return m_advisor.DoModal();
    }
    // The image of every row that carries a mark, as (row, mark).
    static std::vector<std::pair<int, int>> Marks(AfxDialogView& v)
    {
        // A mark is read from the row's image index, not from its text.
        auto* list = static_cast<CListCtrl*>(v.Control(IDC_ADVISOR_LOADS));
        std::vector<std::pair<int, int>> marks;
        for (int row = 0; row < list->GetItemCount(); ++row) {
            LVITEM item = {};
            item.mask = LVIF_IMAGE;
            item.iItem = row;
            list->GetItem(&item);
            // Any image other than MarkNone counts: 1 for the high limit, 2 for the low limit, and
            // 3 when both fall on one row.
            if (item.iImage != DlgTargetZoneAdvisor::MarkNone)
                marks.emplace_back(row, item.iImage);
        }
        return marks;
    }
    static std::vector<bool> SetButtons(AfxDialogView& v)
    {
        // The order is always {Set High, Set Low}.
        return {v.IsEnabled(IDC_ADVISOR_SET_HIGH), v.IsEnabled(IDC_ADVISOR_SET_LOW)};
    }
    std::vector<CString> ZoneTexts() const
    {
        std::vector<CString> texts;
        for (INT_PTR i = 0; i < m_advisor.GetZones().GetSize(); ++i) {
            CString text;
            // GetLimit(TRUE) comes first, so the text reads "low - high", the same form the zone
            // list shows.
            text.Format("%d - %d", m_advisor.GetZones().GetAt(i)->GetLimit(TRUE), m_advisor.GetZones().GetAt(i)->GetLimit(FALSE));
            texts.push_back(text);
        }
        return texts;
    }

    // These are declared before m_advisor, which holds pointers to them, so they are destroyed
    // after it.
    VPersonal m_personal;
    VValueList m_values;
    VHrmArray m_zones;
    DlgTargetZoneAdvisor m_advisor;
};

TEST_F(AdvisorTest, TheThreeRulesGiveTheirRatesTruncated)
{
    struct Case {
        BYTE male;
        int born;
        double load;
        int method;
        int rate;
    };
    // Each case opens its own run and calls RateForLoad while the advisor is shown; results are
    // truncated, not rounded.
    const Case cases[] = {
        {1, 1984, 75, DlgTargetZoneAdvisor::MethodAge, 135},           // 180 x 0.75
        {0, 1984, 75, DlgTargetZoneAdvisor::MethodAge, 139},           // 186 x 0.75 = 139.5
        {1, 1983, 100, DlgTargetZoneAdvisor::MethodRestingRate, 185},  // age 41 counts 20
        {1, 1983, 50, DlgTargetZoneAdvisor::MethodRestingRate, 117},   // 50 + 135 / 2
        {1, 1984, 50, DlgTargetZoneAdvisor::MethodKarvonen, 115},      // 50 + 130 / 2
        {1, 1984, 50, 4, 0},
    };
    for (const Case& c : cases) {
        // Sex and birth date are changed before the run, so the advisor picks them up when it
        // opens.
        m_personal.SetMale(c.male);
        m_personal.SetBorn(VDate(1, 1, c.born));
        Run([&](AfxDialogScript& s) {
            s.Do([&](AfxDialogView&) {
                 EXPECT_EQ(m_advisor.RateForLoad(c.load, c.method), c.rate) << c.method << " " << c.load;
             }).Click(IDCANCEL);
        });
    }
    // The table shows every rule's rate, whichever is in use.
    m_personal.SetMale(1);
    m_personal.SetBorn(VDate(1, 1, 1984));
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Columns(IDC_ADVISOR_LOADS),
                       (std::vector<CString>{"%", "Age adj.", "Rest. rate adj.", "Karvonen"}));
             // Row 10 is 100 - 10 × 2.5 = 75 %; the Karvonen rate is 50 + 0.75 × 130 = 147.5,
             // shown truncated as 147.
             EXPECT_EQ(v.Row(IDC_ADVISOR_LOADS, 10), (std::vector<CString>{" 75.0", "135", "151", "147"}));
         }).Click(IDCANCEL);
    });
}

// The step starts at 2.5 and moves by 0.5 per spin notch, clamped to 1.0..10.0; the table runs
// from 100 % down to the last load that is not below 25 %.
TEST_F(AdvisorTest, TheStepMovesByHalvesBetweenOneAndTenAndSetsTheRows)
{
    Run([](AfxDialogScript& s) {
        auto expect = [](const char* step, int rows, const char* last) {
            return [=](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_ADVISOR_STEP), step);
                ASSERT_EQ(v.RowCount(IDC_ADVISOR_LOADS), rows);
                EXPECT_EQ(v.RowText(IDC_ADVISOR_LOADS, rows - 1, 0), last);
            };
        };
        // At step 2.5 there are 75 / 2.5 + 1 = 31 rows; 15 notches give 10.0 and 8 rows ending at
        // 30 % (20 % would be too low); one more notch stays at 10.0; −18 notches clamp at 1.0
        // with 76 rows.
        s.Do(expect("2.5", 31, " 25.0"))
            .Spin(IDC_ADVISOR_STEP_SPIN, 15)
            .Do(expect("10.0", 8, " 30.0"))
            .Spin(IDC_ADVISOR_STEP_SPIN, 1)
            .Do(expect("10.0", 8, " 30.0"))
            .Spin(IDC_ADVISOR_STEP_SPIN, -18)
            .Do(expect("1.0", 76, " 25.0"))
            .Spin(IDC_ADVISOR_STEP_SPIN, -1)
            .Do(expect("1.0", 76, " 25.0"))
            .Click(IDCANCEL);
    });
}

TEST_F(AdvisorTest, WithoutZonesNothingIsMarkedAndAddZoneTakesSixtyToEightyPercent)
{
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             // With no zone there is nothing to mark, and a clicked row enables neither Set
             // button.
             EXPECT_TRUE(Marks(v).empty());
             EXPECT_TRUE(v.Items(IDC_ADVISOR_ZONES).empty());
         })
            .ClickRow(IDC_ADVISOR_LOADS, 4)
            .Do([](AfxDialogView& v) { EXPECT_EQ(SetButtons(v), (std::vector<bool>{false, false})); })
            .Click(IDOK);
    });
    // Closing with OK without touching a zone does not count as a change.
    EXPECT_FALSE(m_advisor.IsChanged());
    Run([](AfxDialogScript& s) {
        s.Click(IDC_ADVISOR_ADD_ZONE)
            .Do([](AfxDialogView& v) {
                // The added zone is 60 % to 80 % of 180, that is 108 to 144, and it becomes the
                // selected zone.
                EXPECT_EQ(v.Items(IDC_ADVISOR_ZONES), std::vector<CString>{"108 - 144"});
                EXPECT_EQ(v.Selection(IDC_ADVISOR_ZONES), 0);
                // 144 is the 80 % row, 108 the 60 % row.
                EXPECT_EQ(Marks(v), (std::vector<std::pair<int, int>>{{8, 1}, {16, 2}}));
            })
            .Click(IDOK);
    });
    EXPECT_TRUE(m_advisor.IsChanged());
    EXPECT_EQ(ZoneTexts(), std::vector<CString>{"108 - 144"});
}

TEST_F(AdvisorTest, TheSetButtonsFollowTheMarksAndSetTheLimitsOfTheCurrentZone)
{
    // Against 180 the limits are 66.7 % and 83.3 %, nearest to rows 13 and 7.
    AddZone(120, 150);   // 66.7 % and 83.3 %: the 67.5 % and 82.5 % rows
    // Set High is enabled only on a row above the low mark, and Set Low only on a row below the
    // high mark: row 3 is above both marks, row 10 lies between them, row 20 is below both.
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(Marks(v), (std::vector<std::pair<int, int>>{{7, 1}, {13, 2}}));
             EXPECT_EQ(SetButtons(v), (std::vector<bool>{false, false}));
         })
            .ClickRow(IDC_ADVISOR_LOADS, 3)
            .Do([](AfxDialogView& v) { EXPECT_EQ(SetButtons(v), (std::vector<bool>{true, false})); })
            .ClickRow(IDC_ADVISOR_LOADS, 10)
            .Do([](AfxDialogView& v) { EXPECT_EQ(SetButtons(v), (std::vector<bool>{true, true})); })
            .ClickRow(IDC_ADVISOR_LOADS, 20)
            .Do([](AfxDialogView& v) { EXPECT_EQ(SetButtons(v), (std::vector<bool>{false, true})); })
            .Click(IDC_ADVISOR_SET_LOW)   // 50 % of 180
            .Do([](AfxDialogView& v) {
                // Set Low writes the chosen row's rate into the current zone and moves the low
                // mark to that row.
                EXPECT_EQ(v.Items(IDC_ADVISOR_ZONES), std::vector<CString>{"90 - 150"});
                EXPECT_EQ(Marks(v), (std::vector<std::pair<int, int>>{{7, 1}, {20, 2}}));
            })
            .ClickRow(IDC_ADVISOR_LOADS, 2)   // 95 %
            .Click(IDC_ADVISOR_SET_HIGH)
            .Click(IDOK);
    });
    EXPECT_TRUE(m_advisor.IsChanged());
    // Row 2 is 95 %: 0.95 × 180 = 171 becomes the new high limit.
    EXPECT_EQ(ZoneTexts(), std::vector<CString>{"90 - 171"});
}

TEST_F(AdvisorTest, ALimitFarFromEveryRowHasNoMarkAndItsButtonStaysDisabled)
{
    AddZone(10, 140);
    Run([](AfxDialogScript& s) {
        s.ClickRow(IDC_ADVISOR_LOADS, 30)
            .Do([](AfxDialogView& v) {
                // 140 is 77.8 %: the 77.5 % row; 10 is 5.6 %, far below the last row.
                EXPECT_EQ(Marks(v), (std::vector<std::pair<int, int>>{{9, 1}}));
                // With the low limit unmarked, Set High stays disabled even on row 30 (25 %, rate
                // 45), whose rate lies above that limit; Set Low is enabled because row 30 is
                // below the high mark on row 9.
                EXPECT_EQ(SetButtons(v), (std::vector<bool>{false, true}));
            })
            .Click(IDCANCEL);
    });
}

TEST_F(AdvisorTest, OfTwoRowsAsNearTheUpperKeepsTheMarkAndBothMarksCanMeet)
{
    // 173 lies 2 away from both 175 and 171, so the upper row keeps it; both limits then fall on
    // row 1, which carries mark 3.
    AddZone(173, 173);   // 97.5 % gives 175 and 95 % gives 171
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(Marks(v), (std::vector<std::pair<int, int>>{{1, 3}})); })
            .Click(IDCANCEL);
    });
}

TEST_F(AdvisorTest, AHeaderClickChoosesTheMethodAndAnotherZoneMovesTheMarks)
{
    AddZone(120, 150);
    AddZone(100, 115);
    Run([](AfxDialogScript& s) {
        // Column 0 holds the load, not a rule, so clicking it leaves the age rule and its marks in
        // place.
        s.HeaderClick(IDC_ADVISOR_LOADS, 0)
            .Do([](AfxDialogView& v) { EXPECT_EQ(Marks(v), (std::vector<std::pair<int, int>>{{7, 1}, {13, 2}})); })
            .HeaderClick(IDC_ADVISOR_LOADS, 3)   // Karvonen: 120 is 53.8 %, 150 is 76.9 %
            .Do([](AfxDialogView& v) {
                // With a resting rate of 50 and a reserve of 130, 120 gives 53.8 %, nearest the 55
                // % row 18; 150 gives 76.9 %, nearest the 77.5 % row 9.
                EXPECT_EQ(Marks(v), (std::vector<std::pair<int, int>>{{9, 1}, {18, 2}}));
                EXPECT_EQ(static_cast<CKiroListCtrl*>(v.Control(IDC_ADVISOR_LOADS))->GetSortHeader().GetSortColumn(), 3);
            })
            // 115 is 50 %; 100 lies between the 37.5 % (98) and 40 % (102) rows, and the upper wins.
            .Select(IDC_ADVISOR_ZONES, "100 - 115")
            .Do([](AfxDialogView& v) { EXPECT_EQ(Marks(v), (std::vector<std::pair<int, int>>{{20, 1}, {24, 2}})); })
            .Click(IDOK);
    });
    // Changing the method or the selected zone leaves the zones unchanged, but OK still stores the
    // method.
    EXPECT_FALSE(m_advisor.IsChanged());
    EXPECT_EQ(m_values.GetInt(ADVISOR_STORE_KEY, ADVISOR_ITEM_METHOD, 0), 3);
}

TEST_F(AdvisorTest, AChangedStepKeepsTheFocusedPlaceAndTheChosenLoad)
{
    // The high limit of 190 lies above the 100 % rate of 180.
    AddZone(100, 190);
    Run([](AfxDialogScript& s) {
        s.ClickRow(IDC_ADVISOR_LOADS, 4)   // 90 %
            .Spin(IDC_ADVISOR_STEP_SPIN, 1)
            .Do([](AfxDialogView& v) {
                // After the step becomes 3.0, the selection stays on row 4, although that row now
                // shows 88 %.
                EXPECT_EQ(v.SelectedRows(IDC_ADVISOR_LOADS), std::vector<int>{4});
                EXPECT_EQ(v.RowText(IDC_ADVISOR_LOADS, 4, 0), " 88.0");
            })
            .Click(IDC_ADVISOR_SET_LOW)
            .Click(IDOK);
    });
    // Set Low still uses the load chosen before the step changed: 90 % of 180 gives 162, not 88 %
    // (158).
    EXPECT_EQ(ZoneTexts(), std::vector<CString>{"162 - 190"});
}

TEST_F(AdvisorTest, OKKeepsRatesMethodStepAndWidthsAndCancelNothing)
{
    // Each change is one stored item: the step moves one notch, from 2.5 to 3.0; column 2 selects
    // the resting-rate rule; column 1's width is stored.
    auto changeAll = [](UINT closing) {
        return [closing](AfxDialogScript& s) {
            s.SetText(IDC_ADVISOR_MAX_RATE, "195")
                .SetText(IDC_ADVISOR_REST_RATE, "45")
                .Spin(IDC_ADVISOR_STEP_SPIN, 1)
                .HeaderClick(IDC_ADVISOR_LOADS, 2)
                .ResizeColumn(IDC_ADVISOR_LOADS, 1, 120)
                .Click(closing);
        };
    };
    Run(changeAll(IDCANCEL));
    // Cancel stores nothing, not even the column width.
    EXPECT_EQ(m_values.GetCount(), 0);
    Run(changeAll(IDOK));
    EXPECT_EQ(m_values.GetLong(ADVISOR_STORE_KEY, ADVISOR_ITEM_MAX_RATE, 0), 195);
    EXPECT_EQ(m_values.GetLong(ADVISOR_STORE_KEY, ADVISOR_ITEM_REST_RATE, 0), 45);
    EXPECT_EQ(m_values.GetInt(ADVISOR_STORE_KEY, ADVISOR_ITEM_METHOD, 0), 2);
    EXPECT_EQ(m_values.GetFloat(ADVISOR_STORE_KEY, ADVISOR_ITEM_STEP, 0), 3.0f);
    // Column widths are kept as items offset from LIST_WIDTH_KEY by the column index.
    EXPECT_EQ(m_values.GetWord(ADVISOR_STORE_KEY, LIST_WIDTH_KEY + 1, 0), 120);
    // The next run starts from them.
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Text(IDC_ADVISOR_MAX_RATE), "195");
             EXPECT_EQ(v.Text(IDC_ADVISOR_STEP), "3.0");
             // Resting-rate adjusted: 45 + 100 x (185 - 45) / 100.
             EXPECT_EQ(v.RowText(IDC_ADVISOR_LOADS, 0, 2), "185");
         })
            .Click(IDCANCEL);
    });
}

// The maximum heart rate while it waits for more digits ("1" on its way to 100-199): OK, however
// it is chosen, tells the range once and keeps the advisor with the focus and the "1" in the
// field, as a click on OK does; the rate then typed in full is what OK keeps and the next run
// shows. Cancel, Escape and the close box keep nothing, without a word or a beep.
TEST_F(AdvisorTest, AWaitingMaximumRateIsToldHoweverOkIsChosen)
{
    using ok_ways::Way;
    // This text must match the message the range check shows exactly.
    const char* range = "Maximum heart rate value is out of range.\nValue must be within 50 and 250.";
    for (Way way : ok_ways::kWays) {
        SCOPED_TRACE(ok_ways::Name(way));
        // The store, the beeps and the message count are reset for each way, so one way's result
        // cannot leak into the next.
        m_values.RemoveAll();
        m_driver.ClearBeeps();
        const size_t before = m_driver.MessageBoxes().size();
        const bool cancels = ok_ways::Cancels(way);
        // The range message is expected only for the ways that choose OK; the cancelling ways must
        // close without it.
        if (!cancels)
            m_driver.OnMessageBox(range).Modal();
        const INT_PTR result = Run([&](AfxDialogScript& s) {
            s.SetText(IDC_ADVISOR_MAX_RATE, "1");
            // The field is the advisor's first: Shift+Tab goes round to Cancel.
            ok_ways::Choose(s, m_driver, way, true);
            // A cancelling way has already closed the dialog, so the rest of the script is
            // skipped.
            if (cancels)
                return;
            s.Do([&](AfxDialogView& v) {
                EXPECT_TRUE(v.Window()->IsWindowVisible());
                EXPECT_EQ(m_driver.MessageBoxes().size(), before + 1);
                EXPECT_EQ(ok_ways::FocusedId(), (UINT)IDC_ADVISOR_MAX_RATE);
                EXPECT_EQ(v.Text(IDC_ADVISOR_MAX_RATE), "1");
                // The refused OK left the store empty, and the dialog stays open on the field with
                // its text as typed.
                EXPECT_EQ(m_values.GetCount(), 0);
            });
            s.SetText(IDC_ADVISOR_MAX_RATE, "175");
            // With 175 in range, the same way now closes the dialog with OK.
            ok_ways::Choose(s, m_driver, way, true);
        });
        EXPECT_EQ(result, cancels ? IDCANCEL : IDOK);
        // Across both attempts the range message appeared only once.
        EXPECT_EQ(m_driver.MessageBoxes().size(), before + (cancels ? 0 : 1));
        EXPECT_TRUE(m_driver.Beeps().empty());
        EXPECT_EQ(m_values.GetLong(ADVISOR_STORE_KEY, ADVISOR_ITEM_MAX_RATE, 0), cancels ? 0 : 175);
        Run([&](AfxDialogScript& s) {
            // After a cancelled run nothing was stored, so the default of 180 for a 40-year-old
            // shows again.
            s.Do([&](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_ADVISOR_MAX_RATE), cancels ? "180" : "175"); }).Click(IDCANCEL);
        });
    }
}

TEST_F(AdvisorTest, ADamagedStoreGivesTheDefaultStepAndMethod)
{
    // Zero, a negative step, a step above 10 and NaN are each refused and replaced by the default
    // step.
    const float steps[] = {0.0f, -2.5f, 10.5f, std::numeric_limits<float>::quiet_NaN()};
    for (float step : steps) {
        m_values.SetFloat(ADVISOR_STORE_KEY, ADVISOR_ITEM_STEP, step);
        m_values.SetInt(ADVISOR_STORE_KEY, ADVISOR_ITEM_METHOD, 7);
        // A stored method of 7 falls back to the age rule, which is sort column 1, and a stored
        // maximum of 400 is shown as 50.
        m_values.SetLong(ADVISOR_STORE_KEY, ADVISOR_ITEM_MAX_RATE, 400);
        Run([](AfxDialogScript& s) {
            s.Do([](AfxDialogView& v) {
                 EXPECT_EQ(v.Text(IDC_ADVISOR_STEP), "2.5");
                 EXPECT_EQ(v.RowCount(IDC_ADVISOR_LOADS), 31);
                 EXPECT_EQ(v.Text(IDC_ADVISOR_MAX_RATE), "50");
                 EXPECT_EQ(static_cast<CKiroListCtrl*>(v.Control(IDC_ADVISOR_LOADS))->GetSortHeader().GetSortColumn(), 1);
             })
                .Click(IDCANCEL);
        });
    }
}

}   // namespace
