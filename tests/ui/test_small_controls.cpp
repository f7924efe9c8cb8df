// The label (colours, font and background for its painting), the note edit's font from the
// profile, and the object combo box's items, marker and tooltip.
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "afx/afx_exceptions.h"
#include "core/VKiroObject.h"
#include "core/VKiroObjectList.h"
#include "tests/ui/ui_test_support.h"
#include "ui/CKiroNoteEdit.h"
#include "ui/CLabel.h"
#include "ui/UiResourceIds.h"
#include "ui/VObjectComboBox.h"

using namespace ui_test;

namespace {

// Test dialog over the IDD_FIELDS_TEST template. DoDataExchange ties the label, object combo box
// and note edit to their template controls, and m_onInit lets a test prepare those controls before
// the script runs.
class ControlsDialog : public CDialog {
public:
    ControlsDialog() : CDialog(IDD_FIELDS_TEST) {}
    BOOL OnInitDialog() override
    {
        // The base call runs DoDataExchange first, so the controls are already attached when
        // m_onInit touches them. Returning TRUE leaves the first focus to the dialog.
        CDialog::OnInitDialog();
        if (m_onInit)
            m_onInit(*this);
        return TRUE;
    }

    CLabel m_label;
    VObjectComboBox m_objects;
    CKiroNoteEdit m_note;
    // Empty by default; OnInitDialog calls it only when one was given.
    std::function<void(ControlsDialog&)> m_onInit;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_LABEL, m_label);
        DDX_Control(pDX, IDC_OBJECTS, m_objects);
        DDX_Control(pDX, IDC_NOTE, m_note);
    }
};

// Assumes the view's window is a ControlsDialog, which holds only inside a script started by Run
// below.
ControlsDialog& DialogOf(AfxDialogView& v) { return *static_cast<ControlsDialog*>(v.Window()); }

class SmallControlsTest : public UiTest {
protected:
    // Each run builds a fresh dialog on the stack, so no control state carries over between tests.
    // Anything a script captures by reference must outlive RunDialog.
    void Run(const std::function<void(AfxDialogScript&)>& script,
             const std::function<void(ControlsDialog&)>& onInit = nullptr)
    {
        ControlsDialog dialog;
        dialog.m_onInit = onInit;
        RunDialog(m_driver, dialog, script);
    }
};

// What the label sets up for its painting.
LOGFONT LabelFont(CLabel& label, CDC& dc)
{
    // CtlColor selects the label's font and colours into dc, so the font must be read after this
    // call and not before.
    label.CtlColor(&dc, CTLCOLOR_STATIC);
    LOGFONT lf = {};
    dc.GetCurrentFont()->GetLogFont(&lf);
    return lf;
}

TEST_F(SmallControlsTest, TheLabelsFontChangesEachPartAndTheTextStaysTransparent)
{
    CLabel label;
    CDC dc;
    // Every setter returns the label itself, which is what makes the chain in the later steps
    // possible.
    EXPECT_EQ(&label.SetFontSize(10).SetFontBold(TRUE).SetFontItalic(TRUE).SetFontUnderline(TRUE), &label);
    LOGFONT lf = LabelFont(label, dc);
    // A font size of 10 comes out as a height of -10, a character height in logical units.
    EXPECT_EQ(lf.lfHeight, -10);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(dc.GetTextColor(), GetSysColor(COLOR_WINDOWTEXT));

    // Underline is not touched here, so it keeps its earlier value: 632 expects it still set.
    label.SetFontBold(FALSE).SetFontItalic(FALSE).SetTextColor(RGB(0, 128, 0));
    lf = LabelFont(label, dc);
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 128, 0));
    // Other colour kinds get the background only.
    CDC other;
    // For a kind other than CTLCOLOR_STATIC only a brush comes back; no font is selected into the
    // context.
    HBRUSH brush = label.CtlColor(&other, CTLCOLOR_EDIT);
    EXPECT_NE(brush, nullptr);
    EXPECT_EQ(other.GetCurrentFont(), nullptr);
}

TEST_F(SmallControlsTest, TheLabelPaintsInItsColoursOnItsBackground)
{
    const COLORREF background = RGB(255, 255, 160);
    // The background goes in through the init hook, so the label's first paint already uses it.
    Run([&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) {
            ControlsDialog& d = DialogOf(v);
            d.m_label.SetText("Three backup files").SetTextColor(RGB(0, 0, 200));
            EXPECT_EQ(v.Text(IDC_LABEL), "Three backup files");
            EXPECT_EQ(v.TextColor(IDC_LABEL), RGB(0, 0, 200));
            QImage image = d.m_label.GetWidget()->grab().toImage();
            // The pixel one row down and two columns in from the right edge is taken to be clear
            // of text. It may differ from the background by up to 2 per channel.
            EXPECT_TRUE(IsNear(image.pixelColor(image.width() - 2, 1), background, 2));
            // The blue text must leave at least one strongly blue, low-red pixel somewhere in the
            // grab.
            EXPECT_FALSE(PixelBox(image, image.rect(), [](QColor c) { return c.blue() > 150 && c.red() < 80; }).isEmpty());
        });
    }, [&](ControlsDialog& d) { d.m_label.SetBkColor(background); });
}

TEST_F(SmallControlsTest, TheNoteEditTakesTheProfilesFontAndKeepsTheDialogsWithoutOne)
{
    Run([&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) {
            ControlsDialog& d = DialogOf(v);
            QFont dialogFont = d.m_note.GetWidget()->font();
            // With no font name in the profile, SetNoteFont reports failure and leaves the
            // dialog's own font in place.
            EXPECT_FALSE(d.m_note.SetNoteFont());
            EXPECT_EQ(d.m_note.GetWidget()->font(), dialogFont);

            SetProfile("Settings", "NoteFontName", "DejaVu Serif");
            ASSERT_TRUE(d.m_note.SetNoteFont());
            LOGFONT lf = {};
            d.m_note.GetFont()->GetLogFont(&lf);
            // Only the name is set, so the size comes out as 12 pixels, giving an lfHeight of -12.
            EXPECT_EQ(lf.lfHeight, -12);
            EXPECT_EQ(lf.lfWeight, FW_NORMAL);
            EXPECT_EQ(lf.lfPitchAndFamily, FF_ROMAN | VARIABLE_PITCH);
            EXPECT_STREQ(lf.lfFaceName, "DejaVu Serif");
            EXPECT_EQ(d.m_note.GetWidget()->font().pixelSize(), 12);

            // A second call replaces the font.
            SetProfile("Settings", "NoteFontName", "DejaVu Sans");
            SetProfile("Settings", "NoteFontSize", "16");
            ASSERT_TRUE(d.m_note.SetNoteFont());
            d.m_note.GetFont()->GetLogFont(&lf);
            EXPECT_EQ(lf.lfHeight, -16);
            EXPECT_STREQ(lf.lfFaceName, "DejaVu Sans");
            EXPECT_EQ(d.m_note.GetWidget()->font().pixelSize(), 16);
        });
    });
}

// One item of an object combo box drawn as the box would (-1: the closed box without a selection).
QImage DrawObjectItem(VObjectComboBox& box, int item, UINT state)
{
    QImage image(160, 20, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    CDC dc(&painter);
    // Item -1 has no item data, so 0 is passed in its place.
    const ULONG_PTR data = item >= 0 ? static_cast<CComboBox&>(box).GetItemData(item) : 0;
    // Fields in declaration order: type, control id, item, action, state, window, device context,
    // rectangle and item data.
    DRAWITEMSTRUCT dis = {ODT_COMBOBOX, IDC_OBJECTS, (UINT)item, ODA_DRAWENTIRE, state, box.m_hWnd, dc.GetSafeHdc(),
                          {0, 0, 160, 20}, data};
    box.DrawItem(&dis);
    return image;
}

bool HasMarker(const QImage& image)
{
    // The marker is looked for only in the leftmost 16 pixels.
    return !PixelBox(image, QRect(0, 0, 16, 20), [](QColor c) { return c.blue() > 150 && c.red() < 100; }).isEmpty();
}

bool HasRed(const QImage& image)
{
    return !PixelBox(image, image.rect(), [](QColor c) { return c.red() > 150 && c.green() < 90; }).isEmpty();
}

// An object its list deleted while the box holds it (a dialog over the box deleted it) draws and
// reads as none.
TEST_F(SmallControlsTest, ObjectItemsShowTheNameInTheObjectsColourAndTheMarkerOnTheCurrentOne)
{
    VKiroObjectList bikes;
    auto* bike = new VKiroObject("Racer");
    bike->SetColor(RGB(210, 0, 0));
    bikes.Insert(bike);
    Run([&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) {
            VObjectComboBox& box = DialogOf(v).m_objects;
            // The none item goes in first, so it sits at index 0 and the object at index 1. An
            // index past the end reads as null.
            EXPECT_EQ(box.AddNone(""), 0);
            EXPECT_EQ(box.AddObject(*bike, bikes), 1);
            EXPECT_EQ(v.Items(IDC_OBJECTS), (std::vector<CString>{"", "Racer"}));
            EXPECT_EQ(box.ObjectAt(0), nullptr);
            EXPECT_EQ(box.ObjectAt(1), bike);
            EXPECT_EQ(box.ObjectAt(2), nullptr);

            QImage none = DrawObjectItem(box, 0, 0);
            // The none item draws dark text, has no strongly coloured pixels, and keeps a white
            // fill at x=150.
            EXPECT_FALSE(PixelBox(none, none.rect(), [](QColor c) { return IsDark(c); }).isEmpty());
            EXPECT_TRUE(PixelBox(none, none.rect(), [](QColor c) { return c.red() - c.blue() > 60 || c.blue() - c.red() > 60; }).isEmpty());
            EXPECT_TRUE(IsNear(none.pixelColor(150, 10), RGB(255, 255, 255), 0));

            EXPECT_TRUE(HasRed(DrawObjectItem(box, 1, ODS_SELECTED)));

            // The marker needs both ODS_SELECTED and ODS_FOCUS; either flag alone draws none.
            EXPECT_TRUE(HasMarker(DrawObjectItem(box, 1, ODS_SELECTED | ODS_FOCUS)));
            EXPECT_FALSE(HasMarker(DrawObjectItem(box, 1, ODS_SELECTED)));
            EXPECT_FALSE(HasMarker(DrawObjectItem(box, 1, ODS_FOCUS)));
            // The closed box without a selection draws the marker alone.
            EXPECT_TRUE(HasMarker(DrawObjectItem(box, -1, ODS_SELECTED | ODS_FOCUS | ODS_COMBOBOXEDIT)));

            // Once the list deletes the object, the box reads and draws that entry as none, with
            // no red left.
            EXPECT_TRUE(bikes.Delete(bike));
            EXPECT_EQ(box.ObjectAt(1), nullptr);
            EXPECT_FALSE(HasRed(DrawObjectItem(box, 1, ODS_SELECTED)));
        });
    });
}

TEST_F(SmallControlsTest, TheTooltipDescribesTheSelectedObjectWhereverTheMouseIs)
{
    VKiroObject bike("Racer"), trail("Lakeside");
    bike.SetDescription("Carbon frame, 22 gears");
    trail.SetDescription(CString('x', 120));
    Run([&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) {
            VObjectComboBox& box = DialogOf(v).m_objects;
            box.AddNone("");
            box.AddStandIn(bike);
            box.AddStandIn(trail);
            // Before any selection is made, the tooltip is empty.
            EXPECT_EQ(v.ToolTip(IDC_OBJECTS, 5, 5), "");
        });
        s.SelectIndex(IDC_OBJECTS, 0).Do([](AfxDialogView& v) { EXPECT_EQ(v.ToolTip(IDC_OBJECTS, 5, 5), "No description"); });
        s.SelectIndex(IDC_OBJECTS, 1).Do([](AfxDialogView& v) {
            CRect box;
            v.Control(IDC_OBJECTS)->GetClientRect(&box);
            // The point near the bottom-right corner shows the tooltip is tied to the selection,
            // not to where the mouse is.
            EXPECT_EQ(v.ToolTip(IDC_OBJECTS, box.right - 3, box.bottom - 3), "Carbon frame, 22 gears");
        });
        // The 120-character description is cut to 79 characters.
        s.SelectIndex(IDC_OBJECTS, 2).Do([](AfxDialogView& v) { EXPECT_EQ(v.ToolTip(IDC_OBJECTS, 5, 5), CString('x', 79)); });
    });
}

TEST(ObjectComboBox, WithoutItsMarkerPictureTheBoxCannotBeMade)
{
    // Once the marker picture is loaded, construction would succeed, so the test cannot observe
    // the failure.
    if (AfxHasImage(IDB_OBJECT_MARKER))
        GTEST_SKIP() << "the program's pictures are loaded in this process";
    CResourceException* failure = nullptr;
    try {
        VObjectComboBox box;
    } catch (CResourceException* e) {
        failure = e;
    }
    ASSERT_NE(failure, nullptr);
    // MFC exceptions are thrown by pointer and freed with Delete, not with delete.
    failure->Delete();
}

}   // namespace
