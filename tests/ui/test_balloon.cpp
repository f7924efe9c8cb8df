// The balloon tooltip on the test driver's clock: when it shows and hides, where it stands, what
// hides it at once, and how it draws its text.
#include <QImage>
#include <QWidget>
#include <functional>

#include "tests/ui/ui_test_support.h"
#include "ui/CToolTipWnd.h"

using namespace ui_test;

namespace {

// On init the dialog registers two tool controls with the balloon, then runs an optional hook, so
// a test can add tools after the default ones.
class BalloonDialog : public CDialog {
public:
    BalloonDialog() : CDialog(IDD_BALLOON_TEST) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Create comes before the AddTool calls, which register controls on the created balloon.
        m_balloon.Create(this);
        m_balloon.AddTool(GetDlgItem(IDC_TOOL_FIRST), "The first field");
        m_balloon.AddTool(GetDlgItem(IDC_TOOL_SECOND), "The second field");
        // The hook runs after the defaults, so any AddTool it makes for the first field follows
        // the registration of "The first field".
        if (m_onInit)
            m_onInit(*this);
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Every message passes through the balloon before normal dispatch; this is how the
        // scripted mouse moves, keys and clicks reach it.
        m_balloon.RelayEvent(pMsg);
        return CDialog::PreTranslateMessage(pMsg);
    }

    CToolTipWnd m_balloon;
    std::function<void(BalloonDialog&)> m_onInit;
};

// The cast relies on the view's window being a BalloonDialog, which holds for every Run in this
// file.
CToolTipWnd& BalloonOf(AfxDialogView& v) { return static_cast<BalloonDialog*>(v.Window())->m_balloon; }

bool Shown(AfxDialogView& v) { return BalloonOf(v).IsWindowVisible() != FALSE; }

// The balloon's top left corner on the screen.
CPoint Place(AfxDialogView& v)
{
    CRect rect;
    BalloonOf(v).GetWindowRect(&rect);
    return rect.TopLeft();
}

// A control's client point on the screen.
CPoint OnScreen(AfxDialogView& v, UINT id, int x, int y)
{
    CPoint p(x, y);
    v.Control(id)->ClientToScreen(&p);
    return p;
}

// The box of the balloon's text pixels.
QRect TextBox(AfxDialogView& v)
{
    // The balloon's widget is rendered to an image, and PixelBox bounds its dark pixels, taken as
    // the text.
    QImage image = BalloonOf(v).GetWidget()->grab().toImage();
    return PixelBox(image, image.rect(), [](QColor c) { return IsDark(c); });
}

class BalloonTest : public UiTest {
protected:
    // Each call builds a fresh dialog, so every run starts with no balloon shown; a null onInit
    // keeps only the default tools.
    void Run(const std::function<void(AfxDialogScript&)>& script,
             const std::function<void(BalloonDialog&)>& onInit = nullptr)
    {
        BalloonDialog dialog;
        dialog.m_onInit = onInit;
        RunDialog(m_driver, dialog, script);
    }
};

TEST_F(BalloonTest, ShowsASecondAfterTheMouseEntersAToolAndHidesFourSecondsLater)
{
    Run([](AfxDialogScript& s) {
        // Worked timing: after entering at (10,5), nothing shows at 999 ms and the balloon shows
        // at 1000 ms at that point. It is still shown 3999 ms later and hidden 4000 ms after it
        // appeared.
        s.MoveMouse(IDC_TOOL_FIRST, 10, 5)
            .AdvanceClock(999)
            .Do([](AfxDialogView& v) { EXPECT_FALSE(Shown(v)); })
            .AdvanceClock(1)
            .Do([](AfxDialogView& v) {
                EXPECT_TRUE(Shown(v));
                EXPECT_EQ(Place(v), OnScreen(v, IDC_TOOL_FIRST, 10, 5));
            })
            .AdvanceClock(3999)
            .Do([](AfxDialogView& v) { EXPECT_TRUE(Shown(v)); })
            .AdvanceClock(1)
            .Do([](AfxDialogView& v) { EXPECT_FALSE(Shown(v)); });
    });
}

TEST_F(BalloonTest, MovingInsideTheToolLeavesTheBalloonWhereItIs)
{
    Run([](AfxDialogScript& s) {
        // The move at 600 ms does not restart the delay: the balloon still appears 1000 ms after
        // entry, at the entry point, and it stays there when the mouse moves again once it is
        // shown.
        s.MoveMouse(IDC_TOOL_FIRST, 10, 5)
            .AdvanceClock(600)
            .MoveMouse(IDC_TOOL_FIRST, 40, 9)
            .AdvanceClock(400)
            .Do([](AfxDialogView& v) {
                EXPECT_TRUE(Shown(v));
                EXPECT_EQ(Place(v), OnScreen(v, IDC_TOOL_FIRST, 10, 5));
            })
            .MoveMouse(IDC_TOOL_FIRST, 60, 3)
            .Do([](AfxDialogView& v) { EXPECT_EQ(Place(v), OnScreen(v, IDC_TOOL_FIRST, 10, 5)); });
    });
}

TEST_F(BalloonTest, AKeyOrAClickHidesItAtOnce)
{
    Run([](AfxDialogScript& s) {
        // After the click, the balloon stays hidden for 5000 ms, longer than the show delay, even
        // though the mouse never leaves the second tool.
        s.MoveMouse(IDC_TOOL_FIRST, 10, 5)
            .AdvanceClock(1000)
            .Do([](AfxDialogView& v) { ASSERT_TRUE(Shown(v)); })
            .Key(IDC_TOOL_FIRST, VK_END)
            .Do([](AfxDialogView& v) { EXPECT_FALSE(Shown(v)); })
            .MoveMouse(IDC_TOOL_SECOND, 10, 5)
            .AdvanceClock(1000)
            .Do([](AfxDialogView& v) { ASSERT_TRUE(Shown(v)); })
            .ClickAt(IDC_TOOL_SECOND, 12, 5)
            .Do([](AfxDialogView& v) { EXPECT_FALSE(Shown(v)); })
            .AdvanceClock(5000)
            .Do([](AfxDialogView& v) { EXPECT_FALSE(Shown(v)); });
    });
}

TEST_F(BalloonTest, NothingShowsWhenTheMouseLeavesBeforeTheDelayEnds)
{
    Run([](AfxDialogScript& s) {
        // Leaving for a control without a tool after 500 ms cancels the pending show, so nothing
        // appears even 2000 ms later.
        s.MoveMouse(IDC_TOOL_FIRST, 10, 5)
            .AdvanceClock(500)
            .MoveMouse(IDC_NO_TOOL, 10, 5)
            .AdvanceClock(2000)
            .Do([](AfxDialogView& v) { EXPECT_FALSE(Shown(v)); })
            // Into another tool: its own balloon, a full delay after entering it.
            .MoveMouse(IDC_TOOL_FIRST, 10, 5)
            .AdvanceClock(500)
            .MoveMouse(IDC_TOOL_SECOND, 20, 6)
            .AdvanceClock(999)
            .Do([](AfxDialogView& v) { EXPECT_FALSE(Shown(v)); })
            .AdvanceClock(1)
            .Do([](AfxDialogView& v) {
                // The balloon appears 1000 ms after the mouse entered the second tool, not 1000 ms
                // after it entered the first tool, which would have been 500 ms after the move,
                // and it stands at the second entry point.
                EXPECT_TRUE(Shown(v));
                EXPECT_EQ(Place(v), OnScreen(v, IDC_TOOL_SECOND, 20, 6));
            });
    });
}

TEST_F(BalloonTest, AtTheScreensEdgeTheBalloonMovesInside)
{
    Run([](AfxDialogScript& s) {
        // The dialog is moved so that the first field's top-left corner lies 12 and 8 pixels from
        // the screen's right and bottom edges, where a balloon placed at the mouse would overflow.
        s.Do([](AfxDialogView& v) {
             // The first field's corner goes to the bottom right corner of the screen.
             CRect dialog, field;
             v.Window()->GetWindowRect(&dialog);
             v.Control(IDC_TOOL_FIRST)->GetWindowRect(&field);
             CPoint corner(GetSystemMetrics(SM_CXSCREEN) - 12, GetSystemMetrics(SM_CYSCREEN) - 8);
             // The offset is the target corner minus the field's current screen position, applied
             // to the dialog's position, because the field moves with the dialog.
             v.Window()->SetWindowPos(nullptr, dialog.left + corner.x - field.left, dialog.top + corner.y - field.top,
                                      0, 0, SWP_NOSIZE | SWP_NOZORDER);
         })
            .MoveMouse(IDC_TOOL_FIRST, 4, 4)
            .AdvanceClock(1000)
            .Do([](AfxDialogView& v) {
                EXPECT_TRUE(Shown(v));
                CRect rect;
                BalloonOf(v).GetWindowRect(&rect);
                // The balloon's right and bottom edges meet the screen's edges, so it is shifted
                // left and up rather than shrunk; it keeps its 160 by 80 size.
                EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
                EXPECT_EQ(rect.bottom, GetSystemMetrics(SM_CYSCREEN));
                EXPECT_EQ(rect.Width(), 160);
                EXPECT_EQ(rect.Height(), 80);
            });
    });
}

TEST_F(BalloonTest, AControlRegisteredTwiceKeepsTheSecondText)
{
    // Three separate runs are compared: Old then New, New only, and Old only.
    QImage twice, once, old;
    auto show = [](QImage* image) {
        return [image](AfxDialogScript& s) {
            s.MoveMouse(IDC_TOOL_FIRST, 10, 5).AdvanceClock(1000).Do([image](AfxDialogView& v) {
                ASSERT_TRUE(Shown(v));
                *image = BalloonOf(v).GetWidget()->grab().toImage();
            });
        };
    };
    // In all three runs the hook's texts follow the default "The first field", so each run
    // registers the field at least twice, and the text given last is the one that must show.
    Run(show(&twice), [](BalloonDialog& d) {
        d.m_balloon.AddTool(d.GetDlgItem(IDC_TOOL_FIRST), "Old");
        d.m_balloon.AddTool(d.GetDlgItem(IDC_TOOL_FIRST), "New");
    });
    Run(show(&once), [](BalloonDialog& d) { d.m_balloon.AddTool(d.GetDlgItem(IDC_TOOL_FIRST), "New"); });
    Run(show(&old), [](BalloonDialog& d) { d.m_balloon.AddTool(d.GetDlgItem(IDC_TOOL_FIRST), "Old"); });
    // Equal pixels show that the double registration displays New; the difference from the Old run
    // shows that Old was not kept.
    EXPECT_EQ(twice, once);
    EXPECT_NE(twice, old);
}

TEST_F(BalloonTest, ALongTextWrapsInsideTheEllipse)
{
    QRect shortBox, longBox;
    Run([&](AfxDialogScript& s) {
        s.MoveMouse(IDC_TOOL_FIRST, 10, 5).AdvanceClock(1000).Do([&](AfxDialogView& v) { shortBox = TextBox(v); });
    });
    Run([&](AfxDialogScript& s) {
        s.MoveMouse(IDC_TOOL_FIRST, 10, 5).AdvanceClock(1000).Do([&](AfxDialogView& v) { longBox = TextBox(v); });
    }, [](BalloonDialog& d) { d.m_balloon.AddTool(d.GetDlgItem(IDC_TOOL_FIRST), "Reset target zones to training type"); });
    ASSERT_FALSE(shortBox.isEmpty());
    ASSERT_FALSE(longBox.isEmpty());
    // The default text stays within one line under 18 pixels; the long text is more than 24 pixels
    // tall, so it has wrapped onto more lines.
    EXPECT_LT(shortBox.height(), 18);
    EXPECT_GT(longBox.height(), 24);
    // Inside the rectangle inscribed in the ellipse (the body starts 10 pixels in).
    EXPECT_GE(longBox.left(), 10 + 75 - 53);
    EXPECT_LE(longBox.right(), 10 + 75 + 53);
}

}   // namespace
