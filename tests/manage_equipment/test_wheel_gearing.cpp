// "Wheel gearing information" and "Internal hub gearing": cogs and hub ratios kept until OK, a
// hub taken from the hub list, and lowered counts confirmed by a novice.
#include "core/VFileDataList.h"
#include "equipment/VWheel.h"
#include "manage/equipment/DlgGearingWheel.h"
#include "manage/equipment/DlgInternalGearing.h"
#include "manage/equipment/GearingIds.h"
#include "tests/manage_objects/objects_test_support.h"

namespace {

// Fixture shared by the tests: a hub list with two lines and a back wheel with three cogs of 11,
// 15 and 19 teeth (11 + 4 * i).
class WheelGearingTest : public objects_test::ObjectPageTest {
protected:
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        // Hub 7 lists all three ratios with comma decimals; the hub dialog shows them as 0.7330,
        // 1.0000 and 1.3640.
        m_hubs.AddLine("7;Hub;3;0,733;1;1,364");
        // Hub 8 declares three gears but lists one ratio, so the dialog fills the other two rows
        // with 0.0000.
        m_hubs.AddLine("8;Short hub;3;0,8");
        m_wheel.SetCogCount(3);
        for (int i = 0; i < 3; ++i)
            m_wheel.SetCog(i, (WORD)(11 + 4 * i));
    }
    // Returns the column-1 text of each row of a list control, top to bottom, so a whole list can
    // be compared in one expectation.
    static std::vector<CString> Shown(AfxDialogView& v, UINT list)
    {
        std::vector<CString> texts;
        for (int row = 0; row < v.RowCount(list); ++row)
            texts.push_back(v.RowText(list, row, 1));
        return texts;
    }

    VFileDataList m_hubs;
    VWheel m_wheel;
};

// Lowering the cog count from 3 to 2 asks a novice before rows are dropped, and a non-numeric
// count leaves the list alone.
TEST_F(WheelGearingTest, ALoweredCogCountAsksANoviceAndANonNumberChangesNothing)
{
    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    const char* question = "The number of cog wheels is less than the current setting.\nDo you want to continue?";
    // The answers are used in order: the first "2" is answered No, the second Yes. The "x" entry
    // asks nothing and takes neither answer.
    m_driver.OnMessageBox(question).Answer(IDNO);
    m_driver.OnMessageBox(question).Answer(IDYES);
    DlgGearingWheel gearing;
    gearing.LoadRecord(&m_wheel);
    m_driver.OnDialog(IDD_WHEEL_GEARING)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_COGS_COUNT), "3");
            EXPECT_EQ(Shown(v, IDC_COGS_LIST), (std::vector<CString>{"11", "15", "19"}));
        })
        .SetText(IDC_COGS_COUNT, "x").Focus(IDC_COGS_WHEEL_SIZE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_COGS_LIST), 3); })
        .SetText(IDC_COGS_COUNT, "2").Focus(IDC_COGS_WHEEL_SIZE)
        .Do([](AfxDialogView& v) {
            // After the No the field shows the last count again and all three cogs stay.
            EXPECT_EQ(v.Text(IDC_COGS_COUNT), "3");
            EXPECT_EQ(v.RowCount(IDC_COGS_LIST), 3);
        })
        .SetText(IDC_COGS_COUNT, "2").Focus(IDC_COGS_WHEEL_SIZE)
        .SetText(IDC_COGS_WHEEL_SIZE, "2105.5")
        .Click(IDOK);
    // StoreRecord copies the dialog's values into the wheel only after OK; the count of 2 keeps
    // the first two cogs, so cog 1 is still 15.
    ASSERT_EQ(gearing.DoModal(), IDOK);
    gearing.StoreRecord();
    EXPECT_EQ(m_wheel.GetCogCount(), 2);
    EXPECT_EQ(m_wheel.GetCog(1), 15);
    EXPECT_FLOAT_EQ(m_wheel.GetGearingWheelSize(), 2105.5f);
}

// A hub picked from the list fills the ratios and locks the ratio field; a stored hub id missing
// from the list falls back to a user-defined hub.
TEST_F(WheelGearingTest, AHubOfTheListGivesItsRatiosAndOneNoLongerListedBecomesUserDefined)
{
    DlgInternalGearing hub;
    hub.m_pHubs = &m_hubs;
    m_driver.OnDialog(IDD_HUB_GEARING)
        .Do([](AfxDialogView& v) {
            // Entry 0 is the user-defined hub and is selected when no hub id is set.
            EXPECT_EQ(v.Items(IDC_HUB_TYPE), (std::vector<CString>{"<user-defined>", "Hub", "Short hub"}));
            EXPECT_EQ(v.Selection(IDC_HUB_TYPE), 0);
        })
        .Select(IDC_HUB_TYPE, "Hub")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Shown(v, IDC_HUB_LIST), (std::vector<CString>{"0.7330", "1.0000", "1.3640"}));
            EXPECT_EQ(v.Text(IDC_HUB_COUNT), "3");
            // A listed hub's ratios come from the file, so the ratio field is disabled.
            EXPECT_FALSE(v.IsEnabled(IDC_HUB_RATIO));
        })
        // A ratio that only passes through its field stays as it was.
        .ClickRow(IDC_HUB_LIST, 0)
        .Focus(IDC_HUB_RATIO)
        .Focus(IDC_HUB_COUNT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_HUB_LIST, 0, 1), "0.7330"); })
        .Select(IDC_HUB_TYPE, "Short hub")
        .Do([](AfxDialogView& v) { EXPECT_EQ(Shown(v, IDC_HUB_LIST), (std::vector<CString>{"0.8000", "0.0000", "0.0000"})); })
        .Click(IDOK);
    ASSERT_EQ(hub.DoModal(), IDOK);
    // Choosing "Short hub" stores the id from its line, 8.
    EXPECT_EQ(hub.m_wHubId, 8);

    DlgInternalGearing gone;
    gone.m_pHubs = &m_hubs;
    // Id 12 matches no line of m_hubs. The note box is shown, selection 0 is used and the wheel's
    // own ratio 0.9 is kept.
    gone.m_wHubId = 12;
    gone.m_ratios.Add(0.9f);
    m_driver.OnMessageBox("Note: The wheel uses a pre-defined hub definition which\nis no longer present in the "
                          "pre-defined hub file.\nChanging type to user-defined hub.");
    m_driver.OnDialog(IDD_HUB_GEARING)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Selection(IDC_HUB_TYPE), 0);
            EXPECT_EQ(Shown(v, IDC_HUB_LIST), std::vector<CString>{"0.9000"});
        })
        .Click(IDOK);
    gone.DoModal();
    // The fallback also clears the stored id to 0.
    EXPECT_EQ(gone.m_wHubId, 0);
}

// A novice who answers No to a lower gear count keeps three gears, a higher count adds zero rows,
// and Clear empties the list.
TEST_F(WheelGearingTest, ALoweredGearCountAsksANoviceAndClearRemovesEveryRatio)
{
    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    DlgInternalGearing hub;
    hub.m_pHubs = &m_hubs;
    for (float ratio : {0.7f, 1.0f, 1.3f})
        hub.m_ratios.Add(ratio);
    // Only the move to 2 asks. Raising to 4 adds a fourth row of 0.0000 without asking.
    m_driver.OnMessageBox("The number of internal gears is less than the current setting.\nDo you want to continue?")
        .Answer(IDNO);
    m_driver.OnDialog(IDD_HUB_GEARING)
        .SetText(IDC_HUB_COUNT, "2").Focus(IDC_HUB_TYPE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_HUB_COUNT), "3");
            EXPECT_EQ(v.RowCount(IDC_HUB_LIST), 3);
        })
        .SetText(IDC_HUB_COUNT, "4").Focus(IDC_HUB_TYPE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_HUB_LIST, 3, 1), "0.0000"); })
        .Click(IDC_HUB_CLEAR)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_HUB_LIST), 0); })
        .Click(IDCANCEL);
    // Ends with Cancel, so only the steps inside the dialog are checked, not the result.
    hub.DoModal();
}

// A gear count the field refuses (1, on its way to 10-19, left for another field) changes no gears:
// the field gives the last count back and the list and OK keep that many.
TEST_F(WheelGearingTest, AGearCountTheFieldRefusesChangesNoGears)
{
    DlgInternalGearing hub;
    hub.m_pHubs = &m_hubs;
    for (float ratio : {0.7f, 1.0f, 1.3f})
        hub.m_ratios.Add(ratio);
    m_driver.OnDialog(IDD_HUB_GEARING)
        .SetText(IDC_HUB_COUNT, "1")
        .Focus(IDC_HUB_TYPE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_HUB_COUNT), "3");
            EXPECT_EQ(v.RowCount(IDC_HUB_LIST), 3);
        })
        .Click(IDOK);
    ASSERT_EQ(hub.DoModal(), IDOK);
    // OK keeps the three ratios, the count the field gave back.
    EXPECT_EQ(hub.m_ratios.GetSize(), 3);
}

// A lowered count is asked about when the user leaves its field for another one, not when a
// message box of the program takes the focus for a while, nor when the dialog is cancelled.
TEST_F(WheelGearingTest, ALoweredCountIsNotAskedAboutForAMessageBoxOrCancel)
{
    // Runs each gearing dialog four times, ending it with a real message box, Cancel, Escape or
    // the close box. No lowered-count question is queued, so none is expected.
    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    enum Then { RealBox, ClickCancel, PressEscape, CloseBox };
    static const char* const kThenNames[] = {"a real message box", "Cancel", "Escape", "close box"};
    struct Dialog {
        UINT id;
        UINT count;
    };
    for (const Dialog& d : {Dialog{IDD_WHEEL_GEARING, IDC_COGS_COUNT}, Dialog{IDD_HUB_GEARING, IDC_HUB_COUNT}}) {
        for (Then then : {RealBox, ClickCancel, PressEscape, CloseBox}) {
            SCOPED_TRACE(testing::Message() << d.id << " " << kThenNames[then]);
            // Both dialogs are built in every round, but only the one whose id matches d.id is
            // run.
            DlgGearingWheel wheel;
            wheel.LoadRecord(&m_wheel);
            DlgInternalGearing hub;
            hub.m_pHubs = &m_hubs;
            for (float ratio : {0.7f, 1.0f, 1.3f})
                hub.m_ratios.Add(ratio);
            AfxDialogScript& script = m_driver.OnDialog(d.id).SetText(d.count, "2");
            switch (then) {
            case RealBox:
                // The box is shown modally from inside the script. Afterwards the count field
                // still holds "2" and keeps the focus, so the box taking the focus did not count
                // as leaving the field.
                m_driver.OnMessageBox("Saved.").Modal();
                script.Do([](AfxDialogView&) { AfxMessageBox("Saved."); })
                    .Do([&](AfxDialogView& v) {
                        EXPECT_EQ(v.Text(d.count), "2");
                        CWnd* focus = CWnd::GetFocus();
                        EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, (int)d.count);
                    })
                    .Answer(IDCANCEL);
                break;
            case ClickCancel: script.Click(IDCANCEL); break;
            case PressEscape: script.Escape(); break;
            case CloseBox: script.CloseBox(); break;
            }
            // Every way out, including the script's IDCANCEL answer after the real box, returns
            // IDCANCEL.
            EXPECT_EQ(d.id == IDD_WHEEL_GEARING ? wheel.DoModal() : hub.DoModal(), IDCANCEL);
        }
    }
}

}   // namespace
