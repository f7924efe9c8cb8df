// The wait window: caption, its three lines and the steps of a string list.
#include "tests/support/app_test_support.h"

#include "afx/afx_clock.h"
#include "app/DlgWait.h"
#include "core/VStringTblIds.h"
#include "res/ui/KiroResourceIds.h"

using namespace app_test;

namespace {

class WaitWindowTest : public AppTest {
protected:
    // Reads the three line controls in order, so index 0 is the first line.
    std::vector<CString> Lines(DlgWait& wait)
    {
        std::vector<CString> lines;
        for (UINT id : {IDC_WAIT_LINE0, IDC_WAIT_LINE1, IDC_WAIT_LINE2}) {
            CString text;
            wait.GetDlgItemText(id, text);
            lines.push_back(text);
        }
        return lines;
    }
};

TEST_F(WaitWindowTest, ShowsTheCaptionAndEmptyLinesAboveTheOtherWindows)
{
    DlgWait wait;
    wait.SetMessage("Saving training log");
    // Create shows the window at once and topmost, with the caption set by SetMessage and all
    // three lines empty.
    ASSERT_TRUE(wait.Create());
    CString caption;
    wait.GetWindowText(caption);
    EXPECT_EQ(caption, "Saving training log");
    EXPECT_EQ(wait.GetMessage(), "Saving training log");
    EXPECT_TRUE(wait.IsWindowVisible());
    EXPECT_TRUE(wait.GetExStyle() & WS_EX_TOPMOST);
    EXPECT_EQ(Lines(wait), (std::vector<CString>{"", "", ""}));
}

TEST_F(WaitWindowTest, StepsOfTheSaveListGoToTheirLineAndTheLastStays)
{
    DlgWait wait;
    wait.SetMessage("Saving training log");
    ASSERT_TRUE(wait.Create());
    wait.SetText("Saving database.", 0);
    // A loaded list returns the window itself; a list that cannot be loaded returns nullptr.
    ASSERT_EQ(wait.SetStepTable(1, IDS_TBL_SAVE_STEPS), &wait);
    const char* const steps[] = {"Saving database data", "Saving objects", "Saving training data", "Saving other data",
                                 "Done.", "Done."};
    for (const char* step : steps) {
        wait.NextStep();
        EXPECT_EQ(Lines(wait), (std::vector<CString>{"Saving database.", step, ""}));
        EXPECT_EQ(wait.GetCurrentText(), step);
    }
}

TEST_F(WaitWindowTest, TextsKeepTheOtherLinesAndEveryChangeLetsTimePass)
{
    DlgWait wait;
    ASSERT_TRUE(wait.Create());
    DWORD start = AfxClockTicks();
    wait.SetText("Writing to file", 0);
    wait.SetText("/data/report.txt", 1);
    wait.SetText("last", 2);
    EXPECT_EQ(Lines(wait), (std::vector<CString>{"Writing to file", "/data/report.txt", "last"}));
    // Each text change lets 50 ticks pass on the test clock: three changes, 3 × 50 = 150.
    EXPECT_EQ(AfxClockTicks() - start, 150u);

    // Progress inside a list: line 0 only, at once, and not the current text.
    wait.SetFirstLine("account-record:     3 / 10");
    // SetFirstLine costs no ticks and leaves the current text at the last SetText.
    EXPECT_EQ(Lines(wait)[0], "account-record:     3 / 10");
    EXPECT_EQ(wait.GetCurrentText(), "last");
    EXPECT_EQ(AfxClockTicks() - start, 150u);
}

TEST_F(WaitWindowTest, StepsWithoutAListChangeNothingButStillWait)
{
    DlgWait wait;
    ASSERT_TRUE(wait.Create());
    wait.SetText("Importing data...", 0);
    // Without a list, NextStep changes no line.
    wait.NextStep();
    EXPECT_EQ(wait.SetStepTable(1, 23999), nullptr);   // no such list
    wait.NextStep();
    EXPECT_EQ(Lines(wait), (std::vector<CString>{"Importing data...", "", ""}));

    // A failed list leaves the one there was.
    ASSERT_NE(wait.SetStepTable(1, IDS_TBL_LOAD_STEPS), nullptr);
    EXPECT_EQ(wait.SetStepTable(2, 23999), nullptr);
    DWORD start = AfxClockTicks();
    wait.NextStep();
    EXPECT_EQ(Lines(wait)[1], "Loading database data");
    EXPECT_EQ(AfxClockTicks() - start, 50u);
}

TEST_F(WaitWindowTest, OpenShowsTheWindowOnlyOverTheMainWindow)
{
    // Without a main window, Open returns nullptr and shows nothing.
    EXPECT_EQ(DlgWait::Open("Import", "Importing data..."), nullptr);
    CWnd mainWindow;
    AfxSetMainWnd(&mainWindow);
    std::unique_ptr<DlgWait> wait = DlgWait::Open("Import", "Importing data...");
    // The main window is cleared right after Open, before mainWindow goes out of scope.
    AfxSetMainWnd(nullptr);
    ASSERT_NE(wait, nullptr);
    CString caption;
    wait->GetWindowText(caption);
    EXPECT_EQ(caption, "Import");
    EXPECT_TRUE(wait->IsWindowVisible());
    EXPECT_EQ(Lines(*wait), (std::vector<CString>{"Importing data...", "", ""}));
}

TEST_F(WaitWindowTest, AWindowNeverCreatedGoesQuietly)
{
    DlgWait wait;
    // On a window that was never created, SetText and NextStep neither fail nor create a window.
    wait.SetText("nobody sees this", 0);
    wait.NextStep();
    EXPECT_EQ(wait.GetSafeHwnd(), nullptr);
}

}   // namespace
