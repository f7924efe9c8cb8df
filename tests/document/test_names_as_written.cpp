// Names the user typed (or a database from someone else holds) show as written wherever the
// running program shows them, as on Windows: a name that looks like markup is never read as rich
// text, so a bike named <img src=FILE> opens no file (a named pipe would hang the program).
#include <QLabel>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "equipment/VBike.h"
#include "log/VAccount.h"
#include "manage/diary/AccountIds.h"
#include "manage/objects/ObjectManagerIds.h"
#include "manage/objects/ObjectSheetIds.h"
#include "select/DiaryEditIds.h"
#include "tests/support/calendar_test_support.h"
#include "tests/support/fifo_watch.h"

using namespace calendar_test;

namespace {

class NamesAsWrittenTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        m_pipe = std::make_unique<test_support::FifoWatch>();
        ASSERT_TRUE(m_pipe->Made());
        m_doc->GetAccountClassList().Insert(new VAccountClass("Fees"));
    }
    void TearDown() override
    {
        m_pipe.reset();
        CalendarViewTest::TearDown();
    }
    // Names that markup would change: an image that names the pipe, bold letters and a title's
    // modified mark.
    std::vector<CString> Names() const
    {
        return {CString("<img src=") + m_pipe->Path().c_str() + ">", "<b>x</b> [*]"};
    }
    static CString Shown(AfxDialogView& v, UINT id) { return AfxShownText(qobject_cast<QLabel*>(v.Control(id)->GetWidget())); }

    std::unique_ptr<test_support::FifoWatch> m_pipe;
};

TEST_F(NamesAsWrittenTest, ABikeNameShowsAsWrittenInTheManagerTheObjectBoxAndTheCaption)
{
    const std::vector<CString> names = Names();
    for (const CString& name : names) {
        auto* bike = new VBike(name);
        bike->SetDescription(name);
        m_doc->GetBikeList().Insert(bike);
    }
    for (int row = 0; row < (int)names.size(); ++row) {
        m_driver->OnDialog(IDD_OBJECTS)
            .Select(IDC_OBJECTS_TYPE, "Bikes")
            .ClickRow(IDC_OBJECTS_LIST, row)
            .Do([&](AfxDialogView& v) {
                const CString name = v.RowText(IDC_OBJECTS_LIST, row, 0);
                EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name.GetString();
                // The count line names the selected bike and shows its text as the program wrote it.
                EXPECT_NE(v.Text(IDC_OBJECTS_COUNT).Find("\"" + name + "\" selected"), -1);
                EXPECT_EQ(Shown(v, IDC_OBJECTS_COUNT), v.Text(IDC_OBJECTS_COUNT));
            })
            .Click(IDOK);
        m_driver->ChooseMenu(Frame(), {"&Manage", "&Objects..."});
    }

    // The account editor's bike box tells the chosen bike's description in its tip.
    for (const CString& name : names) {
        m_driver->OnDialog(IDD_ACCOUNTS).Click(IDC_ACCOUNT_RECORDS_CREATE).Escape();
        m_driver->OnDialog(IDD_EDIT_ACCOUNT)
            .Select(IDC_EDIT_ACCOUNT_BIKE, name)
            .Do([&](AfxDialogView& v) { EXPECT_EQ(v.ToolTip(IDC_EDIT_ACCOUNT_BIKE, 5, 5), name); })
            .Click(IDCANCEL);
        m_driver->ChooseMenu(Frame(), {"&Data entries", "&Account records..."});
    }

    // A database's file name stands in the main window's caption.
    SaveAndOpen("Plan [*].kro");
    QWidget* frame = Frame()->GetWidget();
    ASSERT_NE(frame->windowHandle(), nullptr);
    CString caption;
    Frame()->GetWindowText(caption);
    EXPECT_NE(caption.Find("Plan [*]"), -1) << caption.GetString();
    EXPECT_EQ(CString(frame->windowHandle()->title().toUtf8().constData()), caption);

    EXPECT_FALSE(m_pipe->Opened());
}

}   // namespace
