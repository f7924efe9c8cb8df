// "View summary by bike" and "View accounting" through their menu commands: the sums per bike
// as a graph of the bikes with a value and as a table of every bike with its share, the sort
// orders, the bike clicked in the table marked in the graph, the selection made in the view;
// the sums per account class and the record selector's narrowing and group changes.
#include <map>

#include "equipment/VBike.h"
#include "log/VAccount.h"
#include "log/VSelectGroup.h"
#include "select/SelectEntriesIds.h"
#include "select/SelectGroupIds.h"
#include "select/SelectOnStringIds.h"
#include "select/SelectRecordsIds.h"
#include "tests/views/entry_views_test_support.h"
#include "views/DlgViewAccountClass.h"
#include "views/DlgViewSummaryByBike.h"
#include "views/StatViewIds.h"

using namespace views_test;

namespace {

// Every stored choice of the bike summary is read and written through Values() under this key, in
// numbered slots.
constexpr WORD kBikeKey = DlgViewSummaryByBike::kStoreKey;

class BikeSummaryTest : public EntryViewTest {
protected:
    // Three bikes with distinct names, type numbers and creation dates, so that sorting by each
    // table column gives its own order; each test adds its own rides.
    void SetUp() override
    {
        EntryViewTest::SetUp();
        m_racer = AddBike("Racer", 1, VDate(1, 2, 2003));    // "Racing bike"
        m_tourer = AddBike("Tourer", 3, VDate(1, 1, 2003));  // "Touring bike"
        m_old = AddBike("Old", 0, VDate(1, 3, 2003));        // "undefined"
        m_doc.GetSetup().SetUnit(VSetup::UnitDistance, 1);
    }
    // The bike goes into the document's bike list, which gives it the id that rides refer to; the
    // pointer is kept so tests can compare ids and names.
    VBike* AddBike(const char* name, int type, const VDate& created)
    {
        auto* bike = new VBike(name);
        bike->SetBikeType(type);
        bike->SetCreated(created);
        m_doc.GetBikeList().Insert(bike);
        return bike;
    }
    // The ride is tied to the bike by id. Seconds default to 3600, so a default ride adds one hour
    // of exercise time.
    VEntryBiking* RideOn(const VBike* bike, const VDate& date, float km, float seconds = 3600)
    {
        VEntryBiking* ride = Ride(date, km, seconds);
        ride->SetBikeID(bike->GetID());
        return ride;
    }
    // The script for the dialog is registered first and the menu command sent after. The dialog
    // that the command opens plays the steps and closes with OK, so the stored values can be read
    // once this returns.
    void Summary(const std::function<void(AfxDialogScript&)>& steps)
    {
        AfxDialogScript& script = m_driver.OnDialog(IDD_VIEW_SUMMARY_BY_BIKE);
        steps(script);
        script.Click(IDOK);
        m_doc.OnCmdMsg(ID_VIEW_SUMMARY_BY_BIKE, CN_COMMAND, nullptr, nullptr);
    }
    // Casts the dialog's window to the summary class, which gives access to its chart model and
    // its getters.
    static DlgViewSummaryByBike& View(AfxDialogView& v) { return *dynamic_cast<DlgViewSummaryByBike*>(v.Window()); }
    // Reads one column of every table row, top to bottom, in the order shown.
    static std::vector<CString> Column(AfxDialogView& v, int column)
    {
        std::vector<CString> texts;
        for (int row = 0; row < v.RowCount(IDC_BIKE_SUMMARY_LIST); ++row)
            texts.push_back(v.RowText(IDC_BIKE_SUMMARY_LIST, row, column));
        return texts;
    }

    // Expected creation dates use the setup's own date format, so the checks hold whatever format
    // is set.
    CString Created(const VDate& date) { return date.Format(m_doc.GetSetup().GetDateFormatString()); }

    VBike* m_racer = nullptr;
    VBike* m_tourer = nullptr;
    VBike* m_old = nullptr;
};

TEST_F(BikeSummaryTest, ABikeSummingZeroIsNotDrawnButListedAtZero)
{
    // The racer rides 30 and 10 km in two different years and both rides count, giving 40 km. The
    // tourer's ride has 0 km and half an hour. The old bike has no ride.
    RideOn(m_racer, VDate(1, 5, 2003), 30);
    RideOn(m_racer, VDate(2, 5, 2004), 10);
    RideOn(m_tourer, VDate(3, 5, 2004), 0, 1800);
    // Distance is stored as the value, so the view opens on distance with the graph showing.
    Values().SetInt(kBikeKey, 1, DlgViewSummaryByBike::ValueDistance);
    Summary([this](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            const ChartModel& m = ModelOf(View(v));
            EXPECT_EQ(v.Caption(), "View summary by bike");
            EXPECT_TRUE(v.IsVisible(IDC_GRAPH));
            EXPECT_FALSE(v.IsVisible(IDC_BIKE_SUMMARY_LIST));
            EXPECT_TRUE(v.IsEnabled(IDC_SAVE_GRAPH));
            // Only the racer is drawn: the tourer sums to 0 km and the old bike has nothing to
            // sum.
            ASSERT_EQ(m.PointCount(), 1);
            EXPECT_EQ(*m.PointLegendText(1), "Racer");
            EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 40);
        });
        // The exercise time draws the tourer too, in hours and in the next colour.
        s.Click(IDC_BIKE_SUMMARY_EXERCISE).Do([](AfxDialogView& v) {
            const ChartModel& m = ModelOf(View(v));
            ASSERT_EQ(m.PointCount(), 2);
            EXPECT_EQ(*m.PointLegendText(2), "Tourer");
            // The tourer's 1800 seconds appear as 0.5 hours.
            EXPECT_FLOAT_EQ(m.Value(1, 2).value_or(-1), 0.5f);
            EXPECT_EQ(m.BarColour(1), 9);
            EXPECT_EQ(m.BarColour(2), 10);
        });
        // Going back to distance and then to tab 1 swaps the graph for the table and disables
        // saving the graph.
        s.Click(IDC_BIKE_SUMMARY_DISTANCE).SelectTab(IDC_BIKE_SUMMARY_TABS, 1).Do([this](AfxDialogView& v) {
            EXPECT_FALSE(v.IsVisible(IDC_GRAPH));
            EXPECT_TRUE(v.IsVisible(IDC_BIKE_SUMMARY_LIST));
            EXPECT_FALSE(v.IsEnabled(IDC_SAVE_GRAPH));
            EXPECT_EQ(v.Columns(IDC_BIKE_SUMMARY_LIST), (std::vector<CString>{"Bike", "Data", "%", "Created", "Type"}));
            ASSERT_EQ(v.RowCount(IDC_BIKE_SUMMARY_LIST), 3);
            // By name, ascending.
            EXPECT_EQ(v.Row(IDC_BIKE_SUMMARY_LIST, 0),
                      (std::vector<CString>{"Old", "0.00 km", "0.0", Created(VDate(1, 3, 2003)), "undefined"}));
            // The racer holds all 40 km, and 40 / 40 gives 100.0 per cent; the bikes at zero show
            // 0.0.
            EXPECT_EQ(v.Row(IDC_BIKE_SUMMARY_LIST, 1),
                      (std::vector<CString>{"Racer", "40.00 km", "100.0", Created(VDate(1, 2, 2003)), "Racing bike"}));
            EXPECT_EQ(v.Row(IDC_BIKE_SUMMARY_LIST, 2),
                      (std::vector<CString>{"Tourer", "0.00 km", "0.0", Created(VDate(1, 1, 2003)), "Touring bike"}));
            EXPECT_EQ(v.Text(IDC_BIKE_SUMMARY_TOTAL), "Total: 40.00 km");
        });
    });
    // On close, the value and the tab last shown are stored for the next opening.
    EXPECT_EQ(Values().GetInt(kBikeKey, 1, -1), DlgViewSummaryByBike::ValueDistance);
    EXPECT_EQ(Values().GetInt(kBikeKey, 4, -1), DlgViewSummaryByBike::TabTable);
}

// Where each control stands in the view as it shows now.
std::map<UINT, CRect> PlacesOf(AfxDialogView& v, std::initializer_list<UINT> ids)
{
    // Lays the view out before measuring, so the rectangles match the tab shown now.
    v.Render();
    std::map<UINT, CRect> places;
    for (UINT id : ids) {
        v.Control(id)->GetWindowRect(&places[id]);
        // Converts screen coordinates to the view's client coordinates so that the controls can be
        // compared with each other.
        v.Window()->ScreenToClient(&places[id]);
    }
    return places;
}

TEST_F(BikeSummaryTest, TheGraphOrTheTableFillsThePlaceUnderTheTabs)
{
    RideOn(m_racer, VDate(1, 5, 2003), 30);
    // The control of each tab must start at most 10 pixels under the tabs and take more than three
    // quarters of the room; with a room of 200 pixels that means more than 150.
    auto check = [](AfxDialogView& v, UINT shown) {
        auto at = PlacesOf(v, {IDC_BIKE_SUMMARY_TABS, shown, IDC_BIKE_SUMMARY_TOTAL, IDC_BIKE_SUMMARY_DISTANCE});
        // The room from the tabs down to the view's choices; the total line shows with the table.
        int room = at[IDC_BIKE_SUMMARY_DISTANCE].top - at[IDC_BIKE_SUMMARY_TABS].bottom;
        if (v.IsVisible(IDC_BIKE_SUMMARY_TOTAL))
            room -= at[IDC_BIKE_SUMMARY_TOTAL].Height();
        EXPECT_LE(at[shown].top - at[IDC_BIKE_SUMMARY_TABS].bottom, 10);
        EXPECT_GT(at[shown].Height(), room * 3 / 4);
    };
    Summary([&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) { check(v, IDC_GRAPH); });
        s.SelectTab(IDC_BIKE_SUMMARY_TABS, 1).Do([&](AfxDialogView& v) { check(v, IDC_BIKE_SUMMARY_LIST); });
    });
}

TEST_F(BikeSummaryTest, AnEmptySelectionListsEveryBikeAtZeroAndTheSortOrders)
{
    // The only ride is unselected, so every bike sums to zero and the table still lists all three
    // at 0.00 km.
    RideOn(m_racer, VDate(1, 5, 2003), 30)->SetSelected(0);
    Values().SetInt(kBikeKey, 1, DlgViewSummaryByBike::ValueDistance);
    // The table tab is stored, so the view opens on the table.
    Values().SetInt(kBikeKey, 4, DlgViewSummaryByBike::TabTable);
    Summary([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, 0), (std::vector<CString>{"Old", "Racer", "Tourer"}));
            EXPECT_EQ(Column(v, 1), (std::vector<CString>{"0.00 km", "0.00 km", "0.00 km"}));
            EXPECT_EQ(v.Text(IDC_BIKE_SUMMARY_TOTAL), "Total: 0.00 km");
        });
        // Nothing to draw.
        s.SelectTab(IDC_BIKE_SUMMARY_TABS, 0).Do([](AfxDialogView& v) { EXPECT_TRUE(ModelOf(View(v)).IsBlank()); });
        s.SelectTab(IDC_BIKE_SUMMARY_TABS, 1);
        // The type names alphabetically, "undefined" last; the same header again turns round.
        s.HeaderClick(IDC_BIKE_SUMMARY_LIST, 4).Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, 4), (std::vector<CString>{"Racing bike", "Touring bike", "undefined"}));
        });
        // A second click on the same header reverses the order to undefined, touring, racing,
        // which gives Old, Tourer, Racer.
        s.HeaderClick(IDC_BIKE_SUMMARY_LIST, 4).Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, 0), (std::vector<CString>{"Old", "Tourer", "Racer"}));
        });
        // Column 3 is Created. Ascending, the dates 1/1, 1/2 and 1/3 of 2003 give Tourer, Racer,
        // Old.
        s.HeaderClick(IDC_BIKE_SUMMARY_LIST, 3).Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, 0), (std::vector<CString>{"Tourer", "Racer", "Old"}));
        });
        // With trainings checked, the figures lose their unit and the sums stay at zero.
        s.Check(IDC_BIKE_SUMMARY_TRAININGS).Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, 1), (std::vector<CString>{"0.00", "0.00", "0.00"}));
            EXPECT_EQ(v.Text(IDC_BIKE_SUMMARY_TOTAL), "Total: 0.00");
        });
    });
    // On close, the last sorted column, 3, and the trainings switch are stored.
    EXPECT_EQ(Values().GetInt(kBikeKey, 3, -1), 3);
    EXPECT_TRUE(Values().GetBool(kBikeKey, 2, FALSE));
    EXPECT_LT(DlgViewSummaryByBike::TypeRank(11), DlgViewSummaryByBike::TypeRank(1));   // "Fatbike" first
    // Type 0, shown as undefined, ranks after type 10, which is why undefined sorts last.
    EXPECT_GT(DlgViewSummaryByBike::TypeRank(0), DlgViewSummaryByBike::TypeRank(10));
}

TEST_F(BikeSummaryTest, TheBikeClickedInTheTableIsMarkedAtTheNextDraw)
{
    // Both bikes have a distance, so both are drawn. Sorted by name, the table rows are Old,
    // Racer, Tourer, so row 2 is the tourer.
    RideOn(m_racer, VDate(1, 5, 2003), 30);
    RideOn(m_tourer, VDate(2, 5, 2003), 20);
    Values().SetInt(kBikeKey, 4, DlgViewSummaryByBike::TabTable);
    Summary([this](AfxDialogScript& s) {
        s.ClickRow(IDC_BIKE_SUMMARY_LIST, 2).SelectTab(IDC_BIKE_SUMMARY_TABS, 0).Do([this](AfxDialogView& v) {
            const ChartModel& m = ModelOf(View(v));
            EXPECT_EQ(View(v).GetSelectedBike(), m_tourer->GetID());
            ASSERT_EQ(m.PointCount(), 2);
            EXPECT_EQ(*m.PointLegendText(2), "Tourer");
            // Only the clicked bike's bar carries a mark: point 1, the racer, has none, and point
            // 2, the tourer, has one.
            EXPECT_EQ(m.Mark(1), 0);
            EXPECT_EQ(m.Mark(2), 1);
        });
        // Back on the table its row is the selected one.
        s.SelectTab(IDC_BIKE_SUMMARY_TABS, 1).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.SelectedRows(IDC_BIKE_SUMMARY_LIST), std::vector<int>{2});
        });
    });
}

TEST_F(BikeSummaryTest, ASelectionMadeInTheViewLastsWhileItIsOpen)
{
    RideOn(m_racer, VDate(1, 5, 2003), 30);
    RideOn(m_tourer, VDate(2, 5, 2003), 20);
    Add<VEntryRunning>(VEntry::SportRunning, VDate(3, 5, 2003));
    // The entry selector is played and cleared before the summary opens.
    m_driver.OnDialog(IDD_SELECT_ENTRIES).Click(IDC_SELECT_CLEAR).Click(IDOK);
    Summary([](AfxDialogScript& s) {
        // Clicking the view's own select leaves nothing to draw while the view is open.
        s.Click(IDC_BIKE_SUMMARY_SELECT).Do([](AfxDialogView& v) { EXPECT_TRUE(ModelOf(View(v)).IsBlank()); });
    });
    // After the close, 2 rides and 1 run count as selected, and the document is not marked
    // modified.
    EXPECT_EQ(m_doc.GetBikingEntryList().CountSelected(TRUE), 2);
    EXPECT_EQ(m_doc.GetEntryList(VEntry::SportRunning)->CountSelected(TRUE), 1);
    EXPECT_FALSE(m_doc.IsModified());
}

// ---- accounting

class AccountingViewTest : public EntryViewTest {
protected:
    // Three classes in this list order, and four records on one date: Food 10 and 5, Parts 20
    // selected and Parts 7 unselected. The default sums are therefore 15, 20 and 0.
    void SetUp() override
    {
        EntryViewTest::SetUp();
        for (const char* name : {"Food", "Parts", "Travel"}) {
            auto* accountClass = new VAccountClass(name);
            m_doc.GetAccountClassList().Insert(accountClass);
            m_classes.push_back(accountClass->GetID());
        }
        AddRecord(m_classes[0], 10, TRUE);
        AddRecord(m_classes[0], 5, TRUE);
        AddRecord(m_classes[1], 20, TRUE);
        AddRecord(m_classes[1], 7, FALSE);
    }
    // The selected flag is stored on the record as 1 or 0.
    void AddRecord(WORD classId, float amount, BOOL selected)
    {
        auto* record = new VAccount;
        record->SetDateTime(VDateTime(1, 5, 2003, 0));
        record->SetClassID(classId);
        record->SetAmount(amount);
        record->SetSelected(selected ? 1 : 0);
        m_doc.GetAccountList().Add(record);
    }
    // As with the bike summary, the script is queued before the command; the command is the
    // account-records one, and the dialog it opens is the accounting view.
    void Accounting(const std::function<void(AfxDialogScript&)>& steps)
    {
        AfxDialogScript& script = m_driver.OnDialog(IDD_VIEW_ACCOUNTING);
        steps(script);
        script.Click(IDOK);
        m_doc.OnCmdMsg(ID_VIEW_ACCOUNT_RECORDS, CN_COMMAND, nullptr, nullptr);
    }
    static DlgViewAccountClass& View(AfxDialogView& v) { return *dynamic_cast<DlgViewAccountClass*>(v.Window()); }

    // Class ids in insertion order, used to file the records under a class.
    std::vector<WORD> m_classes;
};

TEST_F(AccountingViewTest, ClassesInListOrderAndTheSelectorNarrowsTheSums)
{
    // The selector: only the parts.
    m_driver.OnDialog(IDD_SELECT_ACCOUNTS).Click(IDC_SELECT_CLEAR).Click(IDC_RECORDS_ON_CLASS).Click(IDOK);
    // Both selector dialogs are queued ahead: the record selector is cleared and set to select on
    // class, then the string list picks Parts. They play when the view's select is clicked.
    m_driver.OnDialog(IDD_SELECT_ON_STRING).Select(IDC_SELECT_STRING_LIST, "Parts").Click(IDOK);
    Accounting([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            const ChartModel& m = ModelOf(View(v));
            EXPECT_EQ(v.Caption(), "View accounting");
            // Before the select click, the document's own selection counts, so the unselected
            // Parts 7 is left out.
            EXPECT_EQ(View(v).GetSums(), (std::vector<float>{15, 20, 0}));
            ASSERT_EQ(m.PointCount(), 3);
            // Travel has no record but keeps its point, at 0.
            EXPECT_FLOAT_EQ(m.Value(1, 3).value_or(-1), 0);
            EXPECT_EQ(m.Label(1), "Food");
            EXPECT_EQ(m.Label(3), "Travel");
            EXPECT_EQ(m.GraphType(), CHART_BARS_3D);
            EXPECT_EQ(v.Checked(IDC_GALLERY_3D_BARS), BST_CHECKED);
        });
        s.Check(IDC_GALLERY_LINES).Do([](AfxDialogView& v) { EXPECT_EQ(ModelOf(View(v)).GraphType(), CHART_LINES); });
        s.Click(IDC_ACCOUNTING_SELECT).Do([](AfxDialogView& v) {
            // After the narrowing, only Parts records count, both of them: 20 + 7 = 27.
            EXPECT_EQ(View(v).GetSums(), (std::vector<float>{0, 27, 0}));
            EXPECT_FLOAT_EQ(ModelOf(View(v)).Value(1, 2).value_or(-1), 27);
        });
    });
    // Nothing but the selection changed: the database is not modified.
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(Values().GetInt(DlgViewAccountClass::kStoreKey, 1, -1), 0);
}

TEST_F(AccountingViewTest, AGroupMadeInTheSelectorMarksTheDatabaseModifiedAlsoAfterCancel)
{
    // Create group is pressed and then the selector is cancelled; the group dialog queued next
    // names the group.
    m_driver.OnDialog(IDD_SELECT_ACCOUNTS).Click(IDC_SELECT_CREATE_GROUP).Click(IDCANCEL);
    m_driver.OnDialog(IDD_SELECT_GROUP).SetText(IDC_SELECT_GROUP_NAME, "Spring").Click(IDOK);
    Accounting([](AfxDialogScript& s) {
        s.Click(IDC_ACCOUNTING_SELECT).Do([](AfxDialogView& v) {
            // The new group counts as a change even though the selector was cancelled, and the
            // sums stay at the default 15, 20, 0.
            EXPECT_TRUE(View(v).m_bModified);
            EXPECT_EQ(View(v).GetSums(), (std::vector<float>{15, 20, 0}));
        });
    });
    // One group is stored, and the document is marked modified.
    EXPECT_EQ(m_doc.GetSelectDataList().GetCount(), 1);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(AccountingViewTest, ADatabaseWithoutClassesShowsTheBlankState)
{
    // A separate empty document holds one selected record with no class; the queued dialog plays
    // when this document's own command runs.
    CKiroDoc empty;
    auto* record = new VAccount;
    record->SetSelected(1);
    empty.GetAccountList().Add(record);
    m_driver.OnDialog(IDD_VIEW_ACCOUNTING)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(ModelOf(View(v)).IsBlank()); })
        .Check(IDC_GALLERY_BARS)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(ModelOf(View(v)).IsBlank()); })
        .Click(IDOK);
    empty.OnCmdMsg(ID_VIEW_ACCOUNT_RECORDS, CN_COMMAND, nullptr, nullptr);
}

} // namespace
