// "Bike gearing information": the number of chainwheels and their sizes, kept until OK.
#include <functional>
#include <vector>

#include "equipment/VBike.h"
#include "manage/equipment/DlgBikeGearing.h"
#include "manage/equipment/GearingIds.h"
#include "tests/core/core_test_support.h"
#include "tests/manage_objects/objects_test_support.h"

namespace {

// The question Cancel must show once the gearing has changed. It contains the name "Trek" that
// SetUp gives the bike, so this text and that name must change together.
const char kChangedQuestion[] = "Gearing data has changed for bike Trek.\nDo you want to cancel the operation?";

// Each test gets a fresh bike named "Trek" with three chainwheels. A test runs the gearing dialog
// on that bike with a scripted run, then checks what the dialog left on the bike.
class BikeGearingTest : public objects_test::ObjectPageTest {
protected:
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        m_bike.SetName("Trek");
        // The default sizes 34, 50, 24 are not in descending order, so "&Update" has work to do:
        // it turns them into 50, 34, 24.
        SetSizes({34, 50, 24});
    }
    void SetSizes(const std::vector<WORD>& sizes)
    {
        // The count is set before any size, because SetChainwheel addresses a wheel by its index.
        // An empty vector sets the count to 0 and stores no size.
        m_bike.SetChainwheelCount((WORD)sizes.size());
        for (size_t i = 0; i < sizes.size(); ++i)
            m_bike.SetChainwheel((int)i, sizes[i]);
    }
    std::vector<WORD> Sizes() const { return SizesOf(m_bike); }
    // Reads the sizes back by index up to GetChainwheelCount, so the result has exactly as many
    // entries as the bike reports.
    static std::vector<WORD> SizesOf(const VBike& bike)
    {
        std::vector<WORD> sizes;
        for (int i = 0; i < bike.GetChainwheelCount(); ++i)
            sizes.push_back(bike.GetChainwheel(i));
        return sizes;
    }
    // The script is registered with the driver before DoModal, and the bike is handed to the
    // dialog before DoModal as well. DoModal's result is returned so that tests can check IDOK or
    // IDCANCEL.
    INT_PTR Run(const std::function<void(AfxDialogScript&)>& script)
    {
        script(m_driver.OnDialog(IDD_BIKE_GEARING));
        m_dialog.SetBike(&m_bike);
        return m_dialog.DoModal();
    }
    // The sizes the list shows, row by row.
    static std::vector<CString> Shown(AfxDialogView& v)
    {
        std::vector<CString> sizes;
        for (int row = 0; row < v.RowCount(IDC_GEARING_LIST); ++row)
            sizes.push_back(v.RowText(IDC_GEARING_LIST, row, 1));
        return sizes;
    }

    VBike m_bike;
    DlgBikeGearing m_dialog;
};

TEST_F(BikeGearingTest, ARaisedNumberAddsOneToothWheelsAndALoweredOneKeepsTheHiddenSizes)
{
    // Two wheels: the spin below raises the count from 2 to 3, which shows a third row with size
    // 1. Size 28 is typed for that row. Lowering the count to 2 hides the row, and raising it to 3
    // shows 28 again. OK then stores 50, 34, 28.
    SetSizes({50, 34});
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Text(IDC_GEARING_COUNT), "2");
             EXPECT_EQ(v.Columns(IDC_GEARING_LIST), (std::vector<CString>{"Wheel #", "Size"}));
             EXPECT_EQ(v.Row(IDC_GEARING_LIST, 1), (std::vector<CString>{"2", "34"}));
             // No row is selected when the dialog opens, so the size field starts disabled.
             EXPECT_FALSE(v.IsEnabled(IDC_GEARING_SIZE));
         })
            .Spin(IDC_GEARING_COUNT_SPIN, 1)
            .Do([](AfxDialogView& v) { EXPECT_EQ(Shown(v), (std::vector<CString>{"50", "34", "1"})); })
            .ClickRow(IDC_GEARING_LIST, 2)
            .SetText(IDC_GEARING_SIZE, "28")
            .SetText(IDC_GEARING_COUNT, "2")
            .Do([](AfxDialogView& v) { EXPECT_EQ(Shown(v), (std::vector<CString>{"50", "34"})); })
            .SetText(IDC_GEARING_COUNT, "3")
            .Do([](AfxDialogView& v) { EXPECT_EQ(Shown(v), (std::vector<CString>{"50", "34", "28"})); })
            .Click(IDOK);
    });
    // The hidden-then-restored third wheel counts as a change, and its typed size 28 reaches the
    // bike.
    EXPECT_TRUE(m_dialog.IsModified());
    EXPECT_EQ(Sizes(), (std::vector<WORD>{50, 34, 28}));
}

TEST_F(BikeGearingTest, TheSizeFieldFollowsTheSelectedRowAndStoresAtOnce)
{
    Run([](AfxDialogScript& s) {
        // Row 1 holds 50, the second default size. Typing 52 shows up in the list at once, before
        // OK.
        s.ClickRow(IDC_GEARING_LIST, 1)
            .Do([](AfxDialogView& v) {
                EXPECT_TRUE(v.IsEnabled(IDC_GEARING_SIZE));
                EXPECT_TRUE(v.IsEnabled(IDC_GEARING_SIZE_LABEL));
                EXPECT_EQ(v.Text(IDC_GEARING_SIZE), "50");
            })
            .SetText(IDC_GEARING_SIZE, "52")
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_GEARING_LIST, 1, 1), "52"); })
            .Click(IDOK);
    });
    // Only the selected wheel changed: 34, 50, 24 became 34, 52, 24.
    EXPECT_EQ(Sizes(), (std::vector<WORD>{34, 52, 24}));
}

// "&Update" sorts the sizes downwards and keeps the selected size; the new order is a change,
// which Cancel asks about and OK stores. Sizes already in order change nothing.
TEST_F(BikeGearingTest, UpdateSortsTheSizesDownwardsKeepsTheSelectedSizeAndIsAChange)
{
    // The single queued answer No keeps the dialog open after Cancel, so the following OK still
    // runs.
    m_driver.OnMessageBox(kChangedQuestion).Answer(IDNO);
    Run([](AfxDialogScript& s) {
        // Row 0 holds 34. After the sort to 50, 34, 24, that size sits in row 1, and the selection
        // and the size field follow it there.
        s.ClickRow(IDC_GEARING_LIST, 0)
            .Click(IDC_GEARING_UPDATE)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(Shown(v), (std::vector<CString>{"50", "34", "24"}));
                EXPECT_EQ(v.SelectedRows(IDC_GEARING_LIST), std::vector<int>{1});
                EXPECT_EQ(v.Text(IDC_GEARING_SIZE), "34");
            })
            .Click(IDCANCEL)
            .Click(IDOK);
    });
    EXPECT_TRUE(m_dialog.IsModified());
    EXPECT_EQ(Sizes(), (std::vector<WORD>{50, 34, 24}));
    // A store-and-load round trip through bytes shows that the sorted order is what gets saved.
    VBike stored;
    core_test::LoadBytes(stored, core_test::StoreBytes(m_bike));
    EXPECT_EQ(SizesOf(stored), (std::vector<WORD>{50, 34, 24}));

    // A second dialog on the now sorted bike: "&Update" changes nothing, so Cancel closes without
    // a question and the message-box count stays at the one from the first run.
    DlgBikeGearing inOrder;
    inOrder.SetBike(&m_bike);
    m_driver.OnDialog(IDD_BIKE_GEARING).Click(IDC_GEARING_UPDATE).Click(IDCANCEL);
    EXPECT_EQ(inOrder.DoModal(), IDCANCEL);
    EXPECT_FALSE(inOrder.IsModified());
    EXPECT_EQ(m_driver.MessageBoxes().size(), 1u);
}

TEST_F(BikeGearingTest, CancelAfterAChangeAsksWithTheBikesNameAndNoStays)
{
    // Two answers are queued in order. No answers the Cancel click and keeps the dialog, and Yes
    // answers the question that the later Escape raises.
    m_driver.OnMessageBox(kChangedQuestion).Answer(IDNO);
    m_driver.OnMessageBox(kChangedQuestion).Answer(IDYES);
    // Setting the count to 1 is the change. The single row still shown after the refused Cancel
    // proves the dialog stayed open.
    EXPECT_EQ(Run([](AfxDialogScript& s) {
                  s.SetText(IDC_GEARING_COUNT, "1")
                      .Click(IDCANCEL)
                      .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_GEARING_LIST), 1); })
                      .Escape();
              }),
              IDCANCEL);
    // The question's default button is the second one, No.
    EXPECT_EQ(m_driver.MessageBoxes()[0].type & MB_DEFMASK, (UINT)MB_DEFBUTTON2);
    EXPECT_FALSE(m_dialog.IsModified());
    // Cancelling leaves the bike's sizes as SetUp made them.
    EXPECT_EQ(Sizes(), (std::vector<WORD>{34, 50, 24}));
}

TEST_F(BikeGearingTest, ABikeWithoutChainwheelsShowsOneAndOKWithoutAChangeLeavesIt)
{
    // A bike with no chainwheels.
    SetSizes({});
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             // The dialog shows a count of 1 and one row of size 1. This display alone is not a
             // change, so OK stores nothing.
             EXPECT_EQ(v.Text(IDC_GEARING_COUNT), "1");
             EXPECT_EQ(Shown(v), std::vector<CString>{"1"});
         })
            .Click(IDOK);
    });
    EXPECT_FALSE(m_dialog.IsModified());
    // The bike keeps zero chainwheels after OK.
    EXPECT_TRUE(Sizes().empty());
}

}   // namespace
