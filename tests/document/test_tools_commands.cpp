// The Tools menu in the running program: "&Pathfinder..." enabled by bikes, trails and rides,
// "&Gearing calculator..." by bikes and wheels, each opened from the menu bar with the mouse and
// the keyboard.
#include <algorithm>

#include "document/CKiroDoc.h"
#include "equipment/VBike.h"
#include "equipment/VTrail.h"
#include "equipment/VWheel.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"
#include "views/GearingCalculatorIds.h"
#include "views/PathFinderIds.h"

using namespace calendar_test;

namespace {

// Fixture whose SetUp opens the calendar window before each test, so the menu bar that Enabled and
// ChooseMenu work on already exists on the frame.
class ToolsCommandsTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
    }
    // Reads the item's state from the frame's menu each time it is called, so it reflects lists
    // filled just before the call.
    bool Enabled(UINT id) { return m_driver->MenuItem(Frame(), id).enabled; }
    // Counts every recorded run of the dialog with this id, ignoring runs of other dialogs; two
    // openings of the gearing calculator give 2.
    int Runs(UINT dialog)
    {
        const std::vector<UINT> run = m_driver->DialogsRun();
        return (int)std::count(run.begin(), run.end(), dialog);
    }
};

TEST_F(ToolsCommandsTest, TheGearingCalculatorNeedsBikesAndWheelsAndOpensFromTheMenuBar)
{
    EXPECT_FALSE(Enabled(ID_TOOLS_GEARING_CALCULATOR));
    m_doc->GetBikeList().Insert(new VBike("Racer"));
    // A bike alone is not enough: the item stays greyed until a wheel is also in the document.
    EXPECT_FALSE(Enabled(ID_TOOLS_GEARING_CALCULATOR));
    m_doc->GetWheelList().Insert(new VWheel("Rear"));
    EXPECT_TRUE(Enabled(ID_TOOLS_GEARING_CALCULATOR));

    // The script is queued before the menu is chosen: the first run checks the caption and that
    // the single bike fills one row, then ends with OK.
    m_driver->OnDialog(IDD_GEARING_CALCULATOR).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Caption(), "Gearing chart calculator");
        EXPECT_EQ(v.RowCount(IDC_GEARCALC_BIKES), 1);
    }).Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Tools", "&Gearing calculator..."});
    // The second run is scripted to end with Escape, and that dialog is opened through the
    // keyboard rather than the mouse.
    m_driver->OnDialog(IDD_GEARING_CALCULATOR).KeyClick("Escape");
    m_driver->ChooseMenu(Frame(), {"&Tools", "&Gearing calculator..."}, AfxMenuInput::Keys);
    // Runs ended with OK and with Escape both count, so the two openings give 2.
    EXPECT_EQ(Runs(IDD_GEARING_CALCULATOR), 2);
    // Neither counted nor a change.
    EXPECT_EQ(m_doc->GetValueList().GetWord(1, ID_TOOLS_GEARING_CALCULATOR, 0), 0);
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(ToolsCommandsTest, ThePathfinderNeedsBikesTrailsAndRidesAndOpensFromTheMenuBar)
{
    EXPECT_FALSE(Enabled(ID_TOOLS_PATHFINDER));
    m_doc->GetBikeList().Insert(new VBike("Racer"));
    auto* trail = new VTrail;
    trail->SetName("Loop");
    m_doc->GetTrailList().Insert(trail);
    // A bike and a trail still leave the item greyed; only the ride added next enables it.
    EXPECT_FALSE(Enabled(ID_TOOLS_PATHFINDER));
    Ride(VDate(5, 11, 2018));
    EXPECT_TRUE(Enabled(ID_TOOLS_PATHFINDER));

    m_driver->OnDialog(IDD_PATHFINDER).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Caption(), "PathFinder");
        EXPECT_EQ(v.RowCount(IDC_PATHFINDER_BIKES), 1);
    }).Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Tools", "&Pathfinder..."});
    m_driver->OnDialog(IDD_PATHFINDER).KeyClick("Escape");
    m_driver->ChooseMenu(Frame(), {"&Tools", "&Pathfinder..."}, AfxMenuInput::Keys);
    // Same checks as for the gearing calculator: two runs, no word stored under the command id and
    // the document left unmodified.
    EXPECT_EQ(Runs(IDD_PATHFINDER), 2);
    EXPECT_EQ(m_doc->GetValueList().GetWord(1, ID_TOOLS_PATHFINDER, 0), 0);
    EXPECT_FALSE(m_doc->IsModified());
}

} // namespace
