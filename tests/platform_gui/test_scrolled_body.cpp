// A scrolled body on the small screen (a dialog's body, a sheet's pages): the mouse acts on what
// it presses and moves nothing; the focus the keyboard or the program gives scrolls its control
// into view, no further than it must, and scrolls nothing when the control shows whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include <array>
#include <functional>
#include <string>

#include "gui/afxsheet.h"
#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/support/screen_test_support.h"

using namespace screen_test;

namespace {

enum : UINT {
    IDD_SCROLL_CHOICES = 9840,
    IDD_SCROLL_CHOICES_PAGE = 9841,
    IDC_SCROLL_NAME = 1870,
    IDC_SCROLL_LIST = 1871,
    IDC_SCROLL_LAST = 1872,
    IDC_SCROLL_CHECKS = 1900,   // one per row
    IDC_SCROLL_RADIOS = 1950,   // one group, one per row
};

// More rows of check boxes and radio buttons than the small screen holds, a list as tall as
// they are beside them, and a field below them all; the dialog has its buttons too.
constexpr short kRows = 30;

template <bool Buttons>
constexpr auto ChoiceItems()
{
    std::array<AfxDlgItem, 2 * kRows + 5 + (Buttons ? 2 : 0)> items{};
    size_t n = 0;
    items[n++] = {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)};
    items[n++] = {IDC_SCROLL_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)};
    for (short row = 0; row < kRows; ++row)
        items[n++] = {IDC_SCROLL_CHECKS + (UINT)row, AfxCtl::CheckBox, "A check box", 0, AfxAt((short)(row + 1), 0)};
    for (short row = 0; row < kRows; ++row)
        items[n++] = {IDC_SCROLL_RADIOS + (UINT)row, AfxCtl::Radio, "A radio button", row == 0 ? (DWORD)WS_GROUP : 0u,
                      AfxAt((short)(row + 1), 1)};
    items[n++] = {IDC_SCROLL_LIST, AfxCtl::ListBox, "", WS_GROUP, AfxAt(1, 2, 1, kRows)};
    items[n++] = {IDC_STATIC, AfxCtl::Label, "&Last:", 0, AfxAt((short)(kRows + 1), 0)};
    items[n++] = {IDC_SCROLL_LAST, AfxCtl::Edit, "", 0, AfxAt((short)(kRows + 1), 1)};
    if constexpr (Buttons) {
        items[n++] = {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()};
        items[n++] = {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()};
    }
    return items;
}

constexpr auto kChoices = ChoiceItems<true>();
constexpr auto kChoicesPage = ChoiceItems<false>();

const AfxDlgResource kDialogs[] = {
    {IDD_SCROLL_CHOICES, AfxDlgKind::Modal, "Choices", kChoices.data(), (int)kChoices.size()},
    {IDD_SCROLL_CHOICES_PAGE, AfxDlgKind::Page, "Choices", kChoicesPage.data(), (int)kChoicesPage.size()},
};
const AfxDialogTable g_dialogs(kDialogs, (int)(sizeof(kDialogs) / sizeof(kDialogs[0])));

// The scroll area the control shows in.
QScrollArea* AreaOf(QWidget* control)
{
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget() && area->widget()->isAncestorOf(control))
            return area;
    return nullptr;
}

// The control's place in the area's view.
QRect InView(QScrollArea* area, QWidget* control)
{
    return QRect(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
}

bool WholeInView(QScrollArea* area, QWidget* control) { return area->viewport()->rect().contains(InView(area, control)); }

QPoint Bars(QScrollArea* area) { return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()); }

// The left button pressed and released at a point of a control as the window system delivers
// them: to the window at that place, where Qt finds the widget under the mouse, gives it the
// focus and sends the release to the widget that took the press. (QTest's functions for a window
// would run the event loop between the two.)
void PressAndRelease(QWidget* control, QPoint at)
{
    QWidget* top = control->window();
    QWindow* window = top->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPointF place = control->mapTo(top, at);
    const QPointF global = window->mapToGlobal(place);
    // Far enough from any earlier click not to make a double click of it.
    QTest::lastMouseTimestamp += 2 * QGuiApplication::styleHints()->mouseDoubleClickInterval();
    qt_handleMouseEvent(window, place, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                        ++QTest::lastMouseTimestamp);
    qt_handleMouseEvent(window, place, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                        ++QTest::lastMouseTimestamp);
}

// The middle of a check box's or radio button's mark, where a user clicks it.
QPoint MarkOf(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    return button->style()
        ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button)
        .center();
}

// Runs the steps in the dialog or in the sheet of the page, opened on the small screen.
void RunOnSmallScreen(bool sheet, const std::function<void(AfxTestDriver&, AfxDialogScript&)>& steps)
{
    SmallScreenOwner owner;
    AfxTestDriver driver;
    if (sheet) {
        CPropertySheet choices("Choices");
        CPropertyPage page(IDD_SCROLL_CHOICES_PAGE);
        choices.AddPage(&page);
        AfxDialogScript& script = driver.OnSheet("Choices");
        steps(driver, script);
        script.Click(IDCANCEL);
        choices.DoModal();
    } else {
        AfxDialogScript& script = driver.OnDialog(IDD_SCROLL_CHOICES);
        steps(driver, script);
        script.Click(IDCANCEL);
        CDialog choices(IDD_SCROLL_CHOICES);
        choices.DoModal();
    }
}

// A check box or radio button that shows only in part, cut at the bottom of the view or at its
// top, toggles at the first click where it shows, and the body stays where it was.
TEST(ScrolledBody, AClickOnAControlThatShowsInPartActsOnItAndMovesNothing)
{
    struct Case {
        const char* what;
        UINT id;
        bool cutAtBottom;
    };
    const Case cases[] = {
        {"the last check box, cut at the bottom", IDC_SCROLL_CHECKS + kRows - 1, true},
        {"the last radio button, cut at the bottom", IDC_SCROLL_RADIOS + kRows - 1, true},
        {"a check box at the top, cut at the top", IDC_SCROLL_CHECKS + 2, false},
        {"a radio button at the top, cut at the top", IDC_SCROLL_RADIOS + 2, false},
    };
    for (bool sheet : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sheet ? "sheet: " : "dialog: ") + c.what);
            RunOnSmallScreen(sheet, [&](AfxTestDriver&, AfxDialogScript& script) {
                script.Focus(IDC_SCROLL_NAME).Do([&](AfxDialogView& v) {
                    EXPECT_TRUE(InsideSmallScreen(v.Window()));
                    auto* button = qobject_cast<QAbstractButton*>(v.Control(c.id)->GetWidget());
                    ASSERT_NE(button, nullptr);
                    QScrollArea* area = AreaOf(button);
                    ASSERT_NE(area, nullptr) << "the body does not scroll";
                    // The view's edge passes a few pixels beyond the middle of the mark.
                    const QPoint mark = MarkOf(button);
                    QScrollBar* bar = area->verticalScrollBar();
                    const int top = button->mapTo(area->widget(), QPoint(0, 0)).y();
                    bar->setValue(c.cutAtBottom ? top + mark.y() + 3 - area->viewport()->height() : top + mark.y() - 3);
                    ASSERT_FALSE(WholeInView(area, button));
                    ASSERT_TRUE(area->viewport()->rect().contains(button->mapTo(area->viewport(), mark)));
                    const QPoint bars = Bars(area);
                    EXPECT_EQ(v.Checked(c.id), BST_UNCHECKED);

                    PressAndRelease(button, mark);
                    EXPECT_EQ(v.Checked(c.id), BST_CHECKED);
                    EXPECT_EQ(CWnd::GetFocus(), v.Control(c.id));
                    EXPECT_EQ(Bars(area), bars);
                });
            });
        }
    }
}

// Tab, Shift+Tab, a mnemonic and the program's SetFocus bring a control that is out of view into
// it, just far enough: it lands at the edge it came in by; a control larger than the view shows
// its start. A focus that lands on a control that shows whole scrolls nothing.
TEST(ScrolledBody, TheFocusTheKeyboardOrTheProgramGivesScrollsItsControlIntoViewJustFarEnough)
{
    enum class Lands { AtBottom, AtTop, Stays };
    struct Case {
        const char* what;
        bool fromEnd;   // the view scrolled to the end first
        // Focuses the control, returns it; the driver's keys or the program's call.
        std::function<CWnd*(AfxTestDriver&, AfxDialogView&, QScrollArea*)> focus;
        Lands lands;
    };
    // The first check box from the top that does not show whole, and the one before it.
    auto firstCut = [](AfxDialogView& v, QScrollArea* area) {
        UINT id = IDC_SCROLL_CHECKS;
        while (id < IDC_SCROLL_CHECKS + kRows - 1 && WholeInView(area, v.Control(id)->GetWidget()))
            ++id;
        return id;
    };
    // The last check box from the bottom that does not show whole.
    auto lastCut = [](AfxDialogView& v, QScrollArea* area) {
        UINT id = IDC_SCROLL_CHECKS + kRows - 1;
        while (id > IDC_SCROLL_CHECKS && WholeInView(area, v.Control(id)->GetWidget()))
            --id;
        return id;
    };
    const Case cases[] = {
        {"Tab onto the first check box out of view", false,
         [&](AfxTestDriver& d, AfxDialogView& v, QScrollArea* area) {
             const UINT id = firstCut(v, area);
             v.Control(id - 1)->SetFocus();
             d.KeyClick("Tab");
             return v.Control(id);
         },
         Lands::AtBottom},
        {"Shift+Tab onto the last check box out of view", true,
         [&](AfxTestDriver& d, AfxDialogView& v, QScrollArea* area) {
             const UINT id = lastCut(v, area);
             v.Control(id + 1)->SetFocus();
             d.KeyClick("Shift+Tab");
             return v.Control(id);
         },
         Lands::AtTop},
        {"the mnemonic of the field below", false,
         [](AfxTestDriver& d, AfxDialogView& v, QScrollArea*) {
             d.KeyClick("Alt+L");
             return v.Control(IDC_SCROLL_LAST);
         },
         Lands::AtBottom},
        {"the program's SetFocus on the field above", true,
         [](AfxTestDriver&, AfxDialogView& v, QScrollArea*) {
             v.Control(IDC_SCROLL_LAST)->SetFocus();
             v.Control(IDC_SCROLL_NAME)->SetFocus();
             return v.Control(IDC_SCROLL_NAME);
         },
         Lands::AtTop},
        {"the program's SetFocus on the list taller than the view", true,
         [](AfxTestDriver&, AfxDialogView& v, QScrollArea*) {
             v.Control(IDC_SCROLL_LIST)->SetFocus();
             return v.Control(IDC_SCROLL_LIST);
         },
         Lands::AtTop},
        {"Tab onto a check box that shows whole", false,
         [](AfxTestDriver& d, AfxDialogView& v, QScrollArea*) {
             v.Control(IDC_SCROLL_CHECKS)->SetFocus();
             d.KeyClick("Tab");
             return v.Control(IDC_SCROLL_CHECKS + 1);
         },
         Lands::Stays},
    };
    for (bool sheet : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sheet ? "sheet: " : "dialog: ") + c.what);
            RunOnSmallScreen(sheet, [&](AfxTestDriver& driver, AfxDialogScript& script) {
                script.Do([&](AfxDialogView& v) {
                    QScrollArea* area = AreaOf(v.Control(IDC_SCROLL_NAME)->GetWidget());
                    ASSERT_NE(area, nullptr) << "the body does not scroll";
                    QScrollBar* bar = area->verticalScrollBar();
                    bar->setValue(c.fromEnd ? bar->maximum() : 0);
                    const QPoint bars = Bars(area);

                    CWnd* control = c.focus(driver, v, area);
                    ASSERT_EQ(CWnd::GetFocus(), control);
                    QWidget* w = control->GetWidget();
                    const QRect place = InView(area, w);
                    switch (c.lands) {
                    case Lands::AtBottom:
                        EXPECT_TRUE(WholeInView(area, w));
                        EXPECT_EQ(place.bottom(), area->viewport()->rect().bottom());
                        break;
                    case Lands::AtTop:
                        EXPECT_EQ(place.top(), 0);
                        EXPECT_TRUE(WholeInView(area, w) || place.height() > area->viewport()->height());
                        break;
                    case Lands::Stays: EXPECT_EQ(Bars(area), bars); break;
                    }
                    EXPECT_EQ(area->horizontalScrollBar()->value(), bars.x());
                });
            });
        }
    }
}

}   // namespace
