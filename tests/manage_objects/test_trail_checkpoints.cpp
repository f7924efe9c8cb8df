// The trail's checkpoints: the list in the trail's units and in distance order, the editor's checks
// in their order, and checkpoints that keep numbers in units of their own.
#include "equipment/VTrail.h"
#include "manage/objects/DlgCtrlCheckpoints.h"
#include "manage/objects/ObjectSheetIds.h"
#include "tests/manage_objects/objects_test_support.h"

using namespace objects_test;

namespace {

// Fixture for the trail checkpoint manager and its per-checkpoint editor. SetUp points the manager
// at the trail's checkpoint list with a 10-unit trail length and sets the units the editor labels
// as km and meter. Add puts a checkpoint straight into the list, in km or in miles, and Names
// reads the list's stored order after the run. Each test queues a script for the manager
// (IDD_TRAIL_CHECKPOINTS) and one for the editor (IDD_EDIT_CHECKPOINT), which opens from Create,
// the Insert key or a double click, then runs DoModal. Box registers an expected message box, and
// Boxes returns those that were shown.
class TrailCheckpoints : public ObjectPageTest {
protected:
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        m_units.SetUnit(VSetup::UnitDistance, 1);
        m_units.SetUnit(VSetup::UnitHeight, 1);
        m_manager.m_pCheckPoints = &m_trail.GetCheckPoints();
        m_manager.m_pSetup = &m_units;
        m_manager.m_fTrailLength = 10;
        m_manager.m_strTrailName = "Loop";
    }
    VTrailCheckPoint* Add(const char* name, float distance, float altitude, BOOL km = TRUE)
    {
        auto* point = new VTrailCheckPoint;
        point->SetName(name);
        // With km FALSE the distance is kept in miles.
        point->SetMetric(km, VTrailCheckPoint::whichDistance);
        point->SetDistance(distance);
        point->SetAltitude(altitude);
        m_trail.GetCheckPoints().AddTail(point);
        return point;
    }
    std::vector<CString> Names() const
    {
        std::vector<CString> names;
        for (POSITION pos = m_trail.GetCheckPoints().GetHeadPosition(); pos;)
            names.push_back(VTrail::CheckPointAt(m_trail.GetCheckPoints().GetNext(pos))->GetName());
        return names;
    }

    VTrail m_trail{"Loop"};
    VSetup m_units;
    DlgCtrlCheckpoints m_manager;
};

TEST_F(TrailCheckpoints, TheEditorChecksNameThenDistanceFromStartThenTrailLength)
{
    // The three boxes are expected in this order, one per rejected OK in the editor script.
    Box("The checkpoint must have a name.");
    Box("The distance from start to the checkpoint must be greater than 0.\nPlease re-enter distance.");
    Box("The distance from start to the checkpoint is higher than the total length for the trails.\nPlease "
        "re-enter the distance.");
    m_driver.OnDialog(IDD_TRAIL_CHECKPOINTS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Trail checkpoints: Loop");
            EXPECT_EQ(v.Text(IDC_CHECKPOINT_COUNT), "0 checkpoints");
            EXPECT_FALSE(v.IsEnabled(IDC_CHECKPOINT_EDIT));
        })
        .Click(IDC_CHECKPOINT_CREATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_CHECKPOINT_COUNT), "1 checkpoint");
            // The row shows the distance with two decimals and the altitude with one.
            EXPECT_EQ(v.Row(IDC_CHECKPOINT_LIST, 0), (std::vector<CString>{"Bridge", "10.00", "123.0"}));
        })
        .Click(IDOK);
    m_driver.OnDialog(IDD_EDIT_CHECKPOINT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Trail checkpoint information");
            EXPECT_EQ(v.Text(IDC_CHECKPOINT_DISTANCE_UNIT), "km");
            EXPECT_EQ(v.Text(IDC_CHECKPOINT_ALTITUDE_UNIT), "meter");
        })
        .Click(IDOK)
        .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_CHECKPOINT_NAME); })
        .SetText(IDC_CHECKPOINT_NAME, "Bridge")
        .Click(IDOK)
        .SetText(IDC_CHECKPOINT_DISTANCE, "10.01")
        .Click(IDOK)
        .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_CHECKPOINT_DISTANCE); })
        .SetText(IDC_CHECKPOINT_DISTANCE, "10")   // exactly at the end
        .SetText(IDC_CHECKPOINT_ALTITUDE, "123")
        .Click(IDOK);
    m_manager.DoModal();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "The checkpoint must have a name.",
                           "The distance from start to the checkpoint must be greater than 0.\nPlease re-enter "
                           "distance.",
                           "The distance from start to the checkpoint is higher than the total length for the "
                           "trails.\nPlease re-enter the distance."}));
    EXPECT_EQ(Names(), std::vector<CString>{"Bridge"});
}

TEST_F(TrailCheckpoints, WithoutATrailLengthAnyDistanceAfterTheStartIsAccepted)
{
    // A trail length of 0 switches off the upper check, so 5000 is accepted without a box.
    m_manager.m_fTrailLength = 0;
    m_driver.OnDialog(IDD_TRAIL_CHECKPOINTS).Click(IDC_CHECKPOINT_CREATE).Click(IDOK);
    m_driver.OnDialog(IDD_EDIT_CHECKPOINT)
        .SetText(IDC_CHECKPOINT_NAME, "Far")
        .SetText(IDC_CHECKPOINT_DISTANCE, "5000")
        .Click(IDOK);
    m_manager.DoModal();
    EXPECT_EQ(Names(), std::vector<CString>{"Far"});
}

TEST_F(TrailCheckpoints, CheckpointsKeepDistanceOrderAndANewOneGoesAfterItsEqual)
{
    Add("Start hill", 2, 100);
    Add("Summit", 6, 400);
    Add("Bridge", 4, 50);   // out of order, as an old file may hold
    // The stored list is Start hill (2), Summit (6), Bridge (4), but the view sorts it by
    // distance, ascending.
    m_driver.OnDialog(IDD_TRAIL_CHECKPOINTS)
        .Do([](AfxDialogView& v) {
            // Listed by distance, ascending.
            EXPECT_EQ(v.RowText(IDC_CHECKPOINT_LIST, 0, 0), "Start hill");
            EXPECT_EQ(v.RowText(IDC_CHECKPOINT_LIST, 1, 0), "Bridge");
        })
        .HeaderClick(IDC_CHECKPOINT_LIST, 1)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_CHECKPOINT_LIST, 0, 0), "Summit"); })
        .Key(IDC_CHECKPOINT_LIST, VK_INSERT)
        .Click(IDOK);
    m_driver.OnDialog(IDD_EDIT_CHECKPOINT)
        .SetText(IDC_CHECKPOINT_NAME, "Creek")
        .SetText(IDC_CHECKPOINT_DISTANCE, "2")
        .Click(IDOK);
    m_manager.DoModal();
    // Creek, at the same distance 2 as Start hill, is put into the list just after it; the other
    // checkpoints keep their stored order.
    EXPECT_EQ(Names(), (std::vector<CString>{"Start hill", "Creek", "Summit", "Bridge"}));
}

TEST_F(TrailCheckpoints, EditingMovesACheckpointAndDeletingAsksNothing)
{
    Add("A", 2, 0);
    Add("B", 4, 0);
    m_driver.OnDialog(IDD_TRAIL_CHECKPOINTS)
        .DoubleClickRow(IDC_CHECKPOINT_LIST, 0)
        .Do([](AfxDialogView& v) {
            // A, edited from 2 to 5, moves after B (4), and the selection moves with it to row 1.
            EXPECT_EQ(v.SelectedRows(IDC_CHECKPOINT_LIST), std::vector<int>{1});
            EXPECT_EQ(v.RowText(IDC_CHECKPOINT_LIST, 1, 0), "A");
        })
        .ClickRow(IDC_CHECKPOINT_LIST, 0)
        .Key(IDC_CHECKPOINT_LIST, VK_DELETE)
        .Do([](AfxDialogView& v) {
            // The Delete key removes B, the row now at 0, with no question asked; with no row
            // selected the Delete button is off.
            EXPECT_EQ(v.RowCount(IDC_CHECKPOINT_LIST), 1);
            EXPECT_FALSE(v.IsEnabled(IDC_CHECKPOINT_DELETE));
        })
        .Click(IDOK);
    m_driver.OnDialog(IDD_EDIT_CHECKPOINT).SetText(IDC_CHECKPOINT_DISTANCE, "5").Click(IDOK);
    m_manager.DoModal();
    EXPECT_EQ(Names(), std::vector<CString>{"A"});
    EXPECT_TRUE(Boxes().empty());
}

// An old checkpoint kept in miles on a trail in km: listed in km, edited in miles, and checked
// against the trail's length in one unit.
TEST_F(TrailCheckpoints, ACheckpointInMilesIsListedInKmAndEditedInMiles)
{
    VTrailCheckPoint* old = Add("Old", 5, 0, FALSE);
    Box("The distance from start to the checkpoint is higher than the total length for the trails.\nPlease "
        "re-enter the distance.");
    m_driver.OnDialog(IDD_TRAIL_CHECKPOINTS)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_CHECKPOINT_LIST, 0, 1), "8.05"); })
        .DoubleClickRow(IDC_CHECKPOINT_LIST, 0)
        .Click(IDOK);
    m_driver.OnDialog(IDD_EDIT_CHECKPOINT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_CHECKPOINT_DISTANCE), "5.00");
            EXPECT_EQ(v.Text(IDC_CHECKPOINT_DISTANCE_UNIT), "miles");
        })
        .SetText(IDC_CHECKPOINT_DISTANCE, "6.3")   // 10.14 km: beyond the trail
        .Click(IDOK)
        .SetText(IDC_CHECKPOINT_DISTANCE, "6.2")   // 9.98 km
        .Click(IDOK);
    m_manager.DoModal();
    EXPECT_EQ(Boxes().size(), 1u);
    // The raw number is kept in the checkpoint's own unit, miles, not converted to km.
    EXPECT_FLOAT_EQ(old->GetRawDistance(), 6.2f);
    EXPECT_FALSE(old->IsMetric(VTrailCheckPoint::whichDistance));
}

}   // namespace
