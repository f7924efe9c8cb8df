// The View menu's weekly, entry summary, training time, average speed, heart rate vs. speed,
// target zone data, summary by bike,
// checkpoint passing times, accounting and fitness commands in the running program: each enabled by what it needs, opened from the
// menu bar with the mouse or the keyboard, and what the document is afterwards; the yearly view's
// hour labels.
#include <QRegularExpression>
#include <QStringList>

#include "chart/ChartControl.h"
#include "document/CKiroDoc.h"
#include "equipment/VBike.h"
#include "equipment/VTrail.h"
#include "log/VAccount.h"
#include "log/VFitness.h"
#include "res/ui/KiroResourceIds.h"
#include "select/SelectEntriesIds.h"
#include "tests/support/calendar_test_support.h"
#include "ui/DlgViewGraph.h"
#include "views/EntryViewIds.h"
#include "views/StatViewIds.h"

using namespace calendar_test;

namespace {

class ViewCommandsTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
    }
    bool Enabled(UINT id) { return m_driver->MenuItem(Frame(), id).enabled; }
};

TEST_F(ViewCommandsTest, EachViewIsEnabledByWhatItNeedsAndOpensFromTheMenuBar)
{
    const UINT views[] = {ID_VIEW_WEEKLY, ID_VIEW_TRAINING_TIME, ID_VIEW_SUMMARY_BY_BIKE, ID_VIEW_CHECKPOINT_TIMES,
                          ID_VIEW_ACCOUNT_RECORDS, ID_VIEW_FITNESS_DATA, ID_VIEW_TARGET_ZONE_DATA,
                          ID_VIEW_ENTRY_SUMMARY, ID_VIEW_AVERAGE_SPEED, ID_VIEW_HR_VS_SPEED};
    for (UINT id : views)
        EXPECT_FALSE(Enabled(id)) << id;

    // A ride without a bike: the entry views, not yet the summary by bike.
    VEntryBiking* ride = Ride(VDate(5, 11, 2018));
    for (UINT id : {(UINT)ID_VIEW_WEEKLY, (UINT)ID_VIEW_TRAINING_TIME, (UINT)ID_VIEW_TARGET_ZONE_DATA,
                    (UINT)ID_VIEW_ENTRY_SUMMARY, (UINT)ID_VIEW_AVERAGE_SPEED, (UINT)ID_VIEW_HR_VS_SPEED})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(ID_VIEW_SUMMARY_BY_BIKE));
    auto* bike = new VBike("Racer");
    ride->SetBikeID(m_doc->GetBikeList().Insert(bike));
    EXPECT_TRUE(Enabled(ID_VIEW_SUMMARY_BY_BIKE));
    // Passing times on a trail.
    auto* trail = new VTrail;
    trail->SetName("Loop");
    trail->SetSport(VEntry::SportBiking);
    ride->SetObjectId(ObjectTypeTrail, m_doc->GetTrailList().Insert(trail));
    auto* bridge = new VTrailCheckPoint;
    bridge->SetName("Bridge");
    bridge->SetTime(600);
    ride->GetCheckPoints().AddTail(bridge);
    m_doc->UpdateCheckpointFlags();
    EXPECT_TRUE(Enabled(ID_VIEW_CHECKPOINT_TIMES));
    auto* record = new VAccount;
    record->SetDateTime(VDateTime(5, 11, 2018, 0));
    m_doc->GetAccountList().Add(record);
    EXPECT_TRUE(Enabled(ID_VIEW_ACCOUNT_RECORDS));
    auto* fitness = new VFitness;
    fitness->SetDateTime(VDateTime(5, 11, 2018, 0));
    fitness->SetWeight(70);
    m_doc->GetFitnessList().Add(fitness);
    EXPECT_TRUE(Enabled(ID_VIEW_FITNESS_DATA));

    struct Case {
        const char* item;
        UINT dialog;
        const char* caption;
    };
    const Case cases[] = {
        {"&Weekly...", IDD_VIEW_WEEKLY, "Weekly view"},
        {"T&raining time...", IDD_VIEW_TRAINING_TIME, "Training time: 2018"},
        {"&Summary by bike...", IDD_VIEW_SUMMARY_BY_BIKE, "View summary by bike"},
        {"&Checkpoint passing times...", IDD_VIEW_CHECKPOINT_TIMES, "Checkpoint passing times"},
        {"&Account records...", IDD_VIEW_ACCOUNTING, "View accounting"},
        {"&Fitness data...", IDD_VIEW_FITNESS, "Fitness data"},
        {"Target &zone data...", IDD_VIEW_ZONE_DATA, "Target zone data"},
        {"&Entry summary...", IDD_VIEW_ENTRY_SUMMARY, "Entry summary"},
        {"A&verage speed...", IDD_VIEW_AVERAGE_SPEED, "View average speed"},
        {"&Heart rate vs. avg. speed...", IDD_VIEW_HR_VS_SPEED, "Average heart rate vs. average speed"},
    };
    for (const Case& c : cases) {
        m_driver->OnDialog(c.dialog).Do([&](AfxDialogView& v) { EXPECT_EQ(v.Caption(), c.caption); }).Click(IDOK);
        m_driver->ChooseMenu(Frame(), {"&View", c.item});
        EXPECT_EQ(m_driver->DialogsRun().back(), c.dialog) << c.item;
    }
    // Only the value store changed: the views keep their items without marking the database.
    EXPECT_EQ(m_doc->GetValueList().GetWord(1, ID_VIEW_TRAINING_TIME, 0), 1);
    EXPECT_EQ(m_doc->GetValueList().GetInt(3006, 2, 0), 2018);

    // The keyboard: Alt+V and the item's letter; Escape closes the view.
    m_driver->OnDialog(IDD_VIEW_WEEKLY).KeyClick("Escape");
    m_driver->ChooseMenu(Frame(), {"&View", "&Weekly..."}, AfxMenuInput::Keys);
    EXPECT_EQ(m_driver->DialogsRun().back(), (UINT)IDD_VIEW_WEEKLY);
    // "Pre&vious bookmark" is greyed without bookmarks: the letter it shares with "A&verage
    // speed..." chooses the one item that can be chosen.
    EXPECT_FALSE(m_driver->MenuItem(Frame(), ID_VIEW_PREVIOUS_BOOKMARK).enabled);
    m_driver->OnDialog(IDD_VIEW_AVERAGE_SPEED).KeyClick("Escape");
    m_driver->KeyClick("Alt+V, V");
    EXPECT_EQ(m_driver->DialogsRun().back(), (UINT)IDD_VIEW_AVERAGE_SPEED);
}

TEST_F(ViewCommandsTest, ASelectionMadeInTheCheckpointViewIsSetBackAfterIt)
{
    for (int day : {5, 6}) {
        VEntryBiking* ride = Ride(VDate(day, 11, 2018));
        auto* gate = new VTrailCheckPoint;
        gate->SetName("Gate");
        gate->SetTime(300);
        ride->GetCheckPoints().AddTail(gate);
        ride->SetSelected(1);
    }
    m_doc->UpdateCheckpointFlags();
    m_driver->OnDialog(IDD_VIEW_CHECKPOINT_TIMES)
        .Check(IDC_CHECKPOINT_TIMES_VIEW_ALL, BST_UNCHECKED)
        .Click(IDC_CHECKPOINT_TIMES_SELECT)
        .Click(IDOK);
    m_driver->OnDialog(IDD_SELECT_ENTRIES).Click(IDC_SELECT_CLEAR).Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&View", "&Checkpoint passing times..."});
    EXPECT_EQ(m_doc->GetBikingEntryList().CountSelected(TRUE), 2);
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(ViewCommandsTest, ASelectionMadeInTheSpeedViewsIsSetBackAfterThem)
{
    for (int day : {5, 6})
        Ride(VDate(day, 11, 2018))->SetSelected(1);
    const struct {
        const char* item;
        UINT dialog;
        UINT select;
    } views[] = {
        {"A&verage speed...", IDD_VIEW_AVERAGE_SPEED, IDC_AVERAGE_SPEED_SELECT},
        {"&Heart rate vs. avg. speed...", IDD_VIEW_HR_VS_SPEED, IDC_HR_SPEED_SELECT},
    };
    for (const auto& view : views) {
        m_driver->OnDialog(view.dialog).Click(view.select).Click(IDOK);
        m_driver->OnDialog(IDD_SELECT_ENTRIES).Click(IDC_SELECT_CLEAR).Click(IDOK);
        m_driver->ChooseMenu(Frame(), {"&View", view.item});
        EXPECT_EQ(m_doc->GetBikingEntryList().CountSelected(TRUE), 2) << view.item;
    }
    EXPECT_FALSE(m_doc->IsModified());
}

// Hours add up in floats: the yearly view labels each tick of its axis with the decimals the
// step between the ticks needs.
TEST_F(ViewCommandsTest, TheYearlyViewLabelsItsHoursWithTheDecimalsOfTheirStep)
{
    // 63 minutes: the axis runs from 0 to 1.1 hours in steps of 0.11.
    Ride(VDate(5, 11, 2018), 63 * 60)->SetSelected(1);
    QStringList shown;
    m_driver->OnDialog(IDD_VIEW_YEARLY)
        .Click(IDC_VIEW_VALUE_EXERCISE_TIME)
        .Do([&](AfxDialogView& v) { shown = dynamic_cast<DlgViewGraph&>(*v.Window()).GetGraph().GetControl()->ShownTexts(); })
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&View", "&Yearly..."});
    for (const char* label : {"0", "0.11", "0.22", "0.33", "0.44", "0.55", "0.66", "0.77", "0.88", "0.99", "1.1"})
        EXPECT_TRUE(shown.contains(label)) << label;
    const QRegularExpression longDecimals("\\d\\.\\d{3}");
    for (const QString& text : shown)
        EXPECT_FALSE(longDecimals.match(text).hasMatch()) << text.toStdString();
}

} // namespace
