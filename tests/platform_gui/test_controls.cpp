// Controls: owner drawing through DrawItem, reflected colours, tooltips, the tree, image lists and
// the image registry.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/platform_gui/test_resources.h"

namespace {

// Records one DrawItem call. The DC and rectangle are reduced to whether a DC came and whether the
// item rectangle is non-empty.
struct DrawCall {
    UINT ctlType;
    UINT itemID;
    ULONG_PTR itemData;
    bool hasDC;
    bool hasRect;
};

// Each owner-drawn control records its DrawItem calls and draws with the DC it gets.
template <typename Base>
class CRecordingControl : public Base {
public:
    std::vector<DrawCall> calls;
    // Paints each item as a light yellow cell with a dark blue centred x, drawn through the DC it
    // is given, so the item's pixels come from this program code.
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        calls.push_back({dis->CtlType, dis->itemID, dis->itemData, dis->hDC != nullptr,
                         !CRect(dis->rcItem).IsRectEmpty()});
        CDC* dc = CDC::FromHandle(dis->hDC);
        dc->FillSolidRect(&dis->rcItem, RGB(255, 255, 224));
        dc->SetTextColor(RGB(0, 0, 128));
        dc->DrawText("x", &dis->rcItem, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
};

class COwnerDrawDlg : public CDialog {
public:
    COwnerDrawDlg() : CDialog(IDD_TEST_OWNERDRAW) {}
    // Four recording controls take owner-draw calls. m_list is a plain list control whose header
    // m_header takes over.
    CRecordingControl<CButton> m_button;
    CRecordingControl<CListBox> m_listBox;
    CRecordingControl<CComboBox> m_combo;
    CRecordingControl<CHeaderCtrl> m_header;
    CListCtrl m_list;
    bool m_bColoured = true;   // the label's colour comes from the dialog
    // The text colour OnCtlColor gives the IDC_COLOURED label while m_bColoured is set. The tests
    // change it while the dialog is open.
    COLORREF m_colour = RGB(0, 0, 192);

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The list box gets data 100 and 101. The combo's data uses the list box's index i, so its
        // items carry 200 and 201.
        for (const char* s : {"one", "two"}) {
            int i = m_listBox.AddString(s);
            m_listBox.SetItemData(i, 100 + i);
            m_combo.SetItemData(m_combo.AddString(s), 200 + i);
        }
        // Selects two, whose data is 201. The closed combo draws this item.
        m_combo.SetCurSel(1);
        m_list.InsertColumn(0, "Sorted", LVCFMT_LEFT, 100);
        m_list.InsertColumn(1, "Plain", LVCFMT_LEFT, 100);
        // The base OnInitDialog ran DoDataExchange, so m_list is attached by now and its header
        // handle can be taken over. The header has no control ID of its own, so it is absent from
        // DoDataExchange.
        m_header.SubclassWindow(m_list.GetHeaderCtrl()->m_hWnd);
        // Reads the current format and adds only the owner-draw flag, so column 0 keeps its
        // alignment and column 1 stays drawn by the control.
        HDITEM item = {};
        item.mask = HDI_FORMAT;
        m_header.GetItem(0, &item);
        item.fmt |= HDF_OWNERDRAW;
        m_header.SetItem(0, &item);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_DRAWN_BUTTON, m_button);
        DDX_Control(pDX, IDC_DRAWN_LIST, m_listBox);
        DDX_Control(pDX, IDC_DRAWN_COMBO, m_combo);
        DDX_Control(pDX, IDC_DRAWN_HEADER_LIST, m_list);
    }
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        // Only the static IDC_COLOURED label gets a colour, and only while m_bColoured is set. The
        // brush still comes from the base class.
        if (nCtlColor == CTLCOLOR_STATIC && pWnd->GetDlgCtrlID() == (int)IDC_COLOURED && m_bColoured)
            pDC->SetTextColor(m_colour);
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerDrawDlg, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST(Controls, OwnerDrawnItemsArePaintedByTheProgramsDrawItem)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_OWNERDRAW)
        .Do([](AfxDialogView& v) {
            // The dialog is painted while open. The DrawItem records of this same dialog object
            // are checked after DoModal returns.
            QImage image = v.Render();
            EXPECT_FALSE(image.isNull());
            // TextColor reports the colour OnCtlColor set, which is m_colour's starting value.
            EXPECT_EQ(v.TextColor(IDC_COLOURED), RGB(0, 0, 192));
        })
        .Click(IDOK);
    COwnerDrawDlg dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);

    ASSERT_FALSE(dlg.m_button.calls.empty());
    EXPECT_EQ(dlg.m_button.calls[0].ctlType, (UINT)ODT_BUTTON);
    EXPECT_TRUE(dlg.m_button.calls[0].hasDC && dlg.m_button.calls[0].hasRect);

    std::vector<ULONG_PTR> listData;
    // The order of the drawing calls is not assumed, so each item's data is looked for anywhere in
    // the log.
    for (const DrawCall& c : dlg.m_listBox.calls) {
        EXPECT_EQ(c.ctlType, (UINT)ODT_LISTBOX);
        listData.push_back(c.itemData);
    }
    EXPECT_NE(std::find(listData.begin(), listData.end(), 100u), listData.end());
    EXPECT_NE(std::find(listData.begin(), listData.end(), 101u), listData.end());

    // The closed combo box draws its selection.
    ASSERT_FALSE(dlg.m_combo.calls.empty());
    // Item 1 is the selection set in OnInitDialog, and its data is 201.
    EXPECT_EQ(dlg.m_combo.calls[0].itemID, 1u);
    EXPECT_EQ(dlg.m_combo.calls[0].itemData, 201u);

    // Only the owner-drawn header item comes to DrawItem.
    ASSERT_FALSE(dlg.m_header.calls.empty());
    // Only column 0 has the owner-draw flag, so every header call is for item 0.
    for (const DrawCall& c : dlg.m_header.calls) {
        EXPECT_EQ(c.ctlType, (UINT)ODT_HEADER);
        EXPECT_EQ(c.itemID, 0u);
    }
}

// List boxes: a check list box from the table, and a sorted multiple-selection box the dialog
// creates at run time.
class CListBoxDlg : public CDialog {
public:
    // Reuses the owner-draw dialog's table. m_checks comes from it through DDX, while m_runtime is
    // made in OnInitDialog.
    CListBoxDlg() : CDialog(IDD_TEST_OWNERDRAW) {}
    CCheckListBox m_checks;
    CListBox m_runtime;
    std::vector<std::string> log;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (const char* s : {"Wheels", "Tires"})
            m_checks.AddString(s);
        // Ticks Tires, which is row 1, so row 0 starts unchecked.
        m_checks.SetCheck(1, 1);
        CRect r(0, 0, 120, 80);
        // LBS_SORT orders the items whatever the insertion order, and LBS_MULTIPLESEL lets several
        // rows be selected at once.
        m_runtime.Create(WS_CHILD | WS_VISIBLE | LBS_MULTIPLESEL | LBS_SORT | LBS_NOTIFY, r, this, IDC_RUNTIME_LIST);
        for (const char* s : {"pear", "Apple", "fig"})
            m_runtime.SetItemData(m_runtime.AddString(s), (DWORD_PTR)s[0]);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_CHECKS, m_checks); }
    // Logs row 0's state as each check change arrives. The driver's CheckRow on row 0 turns it on,
    // giving check 1.
    afx_msg void OnCheckChange() { log.push_back("check " + std::to_string(m_checks.GetCheck(0))); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListBoxDlg, CDialog)
    ON_CONTROL(CLBN_CHKCHANGE, IDC_CHECKS, OnCheckChange)
END_MESSAGE_MAP()

TEST(Controls, ListBoxesSortSelectAndCheck)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_OWNERDRAW)
        .Do([](AfxDialogView& v) {
            auto* dlg = static_cast<CListBoxDlg*>(v.Window());
            EXPECT_EQ(v.Items(IDC_RUNTIME_LIST), (std::vector<CString>{"Apple", "fig", "pear"}));
            CListBox& box = dlg->m_runtime;
            // Exact matching ignores case, so FIG finds fig at index 1.
            EXPECT_EQ(box.FindStringExact(-1, "FIG"), 1);
            // The search starts after the given index and matches a prefix. Starting after 1, p
            // matches pear at 2.
            EXPECT_EQ(box.FindString(1, "p"), 2);
            // Starting after 2, the search continues from index 0, where a matches Apple without
            // regard to case.
            EXPECT_EQ(box.FindString(2, "a"), 0);   // the search wraps round
            EXPECT_EQ(box.GetItemData(2), (DWORD_PTR)'p');
            box.SetSel(0);
            box.SetSel(2);
            int selected[4] = {};
            EXPECT_EQ(box.GetSelCount(), 2);
            // Selected indices come back in index order, 0 then 2.
            EXPECT_EQ(box.GetSelItems(4, selected), 2);
            EXPECT_EQ(selected[1], 2);
            EXPECT_EQ(box.SetCurSel(1), LB_ERR);   // not for a multiple-selection box
            // There are only three items, so index 7 is out of range.
            EXPECT_EQ(box.DeleteString(7), LB_ERR);
            EXPECT_EQ(dlg->m_checks.GetCheck(1), 1);
        })
        .CheckRow(IDC_CHECKS, 0)
        .Click(IDOK);
    CListBoxDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"check 1"}));
}

// The pixels of a check list row's box that differ from those of the unchecked row's box.
std::vector<QPoint> BoxInk(const QImage& image, const QRect& box, const QRect& unchecked)
{
    std::vector<QPoint> ink;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (image.pixel(box.topLeft() + QPoint(x, y)) != image.pixel(unchecked.topLeft() + QPoint(x, y)))
                ink.emplace_back(x, y);
    return ink;
}

TEST(Controls, AThreeStateItemNeitherOnNorOffShowsItsTickInGrey)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_OWNERDRAW)
        .Do([](AfxDialogView& v) {
            auto* dlg = static_cast<CListBoxDlg*>(v.Window());
            // The three-state style allows state 2. Rows 0, 1 and 2 are then unchecked, checked
            // and neither, and row 0 serves as the blank reference.
            dlg->m_checks.SetCheckStyle(BS_AUTO3STATE);
            dlg->m_checks.SetCheck(0, 0);
            dlg->m_checks.SetCheck(1, 1);
            dlg->m_checks.SetCheck(dlg->m_checks.AddString("Brakes"), 2);
            auto* list = static_cast<QListWidget*>(dlg->m_checks.GetWidget());
            v.Render();
            QImage image = list->viewport()->grab().toImage();
            // The box at the start of each row, as high as the row.
            auto box = [list](int row) {
                QRect r = list->visualItemRect(list->item(row));
                // A square as high as the row, taken from the row's left edge.
                return QRect(r.left(), r.top(), r.height(), r.height());
            };
            const std::vector<QPoint> tick = BoxInk(image, box(1), box(0));
            const std::vector<QPoint> grey = BoxInk(image, box(2), box(0));
            // More than four changed pixels means row 1 drew a tick.
            ASSERT_GT(tick.size(), 4u);
            // The tick's shape, not a square filling the box.
            size_t inTick = 0;
            for (const QPoint& p : grey)
                inTick += std::find(tick.begin(), tick.end(), p) != tick.end();
            // At least 80 percent of the tick's pixels must also be inked in the grey box. For
            // example, a 50-pixel tick needs 40.
            EXPECT_GE(inTick * 10, tick.size() * 8);
            // Grey ink outside the tick may be at most a tenth of the tick's size, five pixels for
            // a 50-pixel tick, so a filled square fails.
            EXPECT_LE((grey.size() - inTick) * 10, tick.size());
            // Lighter than the tick, yet standing out from the box.
            auto darkest = [&image](const QRect& at, const std::vector<QPoint>& points) {
                // Starts from white and keeps the lowest grey level among the given pixels.
                int gray = 255;
                for (const QPoint& p : points)
                    gray = std::min(gray, qGray(image.pixel(at.topLeft() + p)));
                return gray;
            };
            EXPECT_GT(darkest(box(2), grey), darkest(box(1), tick));
            // The grey tick's darkest level, taken as a grey colour, must contrast enough with the
            // window colour.
            EXPECT_GE(AfxContrastRatio(RGB(darkest(box(2), grey), darkest(box(2), grey), darkest(box(2), grey)),
                                       GetSysColor(COLOR_WINDOW)),
                      AFX_MIN_TEXT_CONTRAST);
        })
        .Click(IDOK);
    CListBoxDlg dlg;
    dlg.DoModal();
}

TEST(Controls, ALabelReadsInTheColourItsDialogGivesAndIsGreyOnlyWhileDisabled)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_OWNERDRAW)
        .Do([](AfxDialogView& v) {
            auto* dlg = static_cast<COwnerDrawDlg*>(v.Window());
            CWnd* label = v.Control(IDC_COLOURED);
            // The label's pixels of a kind, and the darkest of them all.
            auto count = [label](bool (*kind)(QRgb)) {
                // The label is grabbed again on each call, so every count reflects the state set
                // just before it.
                QImage image = label->GetWidget()->grab().toImage();
                int n = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        n += kind(image.pixel(x, y));
                return n;
            };
            auto darkest = [label] {
                QImage image = label->GetWidget()->grab().toImage();
                QRgb dark = qRgb(255, 255, 255);
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (qGray(image.pixel(x, y)) < qGray(dark))
                            dark = image.pixel(x, y);
                return RGB(qRed(dark), qGreen(dark), qBlue(dark));
            };
            // The blue and black thresholds are defined by the test.
            auto blue = [](QRgb c) { return qBlue(c) > 150 && qRed(c) < 80; };
            auto black = [](QRgb c) { return qGray(c) < 64; };
            // Disabled before it was ever drawn, as a dialog disables a field and its label as it
            // opens.
            dlg->m_bColoured = false;
            label->EnableWindow(FALSE);
            EXPECT_EQ(count(black), 0);
            label->EnableWindow(TRUE);
            EXPECT_GT(count(black), 0);
            // In the dialog's colour, greyed while disabled.
            dlg->m_bColoured = true;
            EXPECT_GT(count(blue), 0);
            // While disabled, the dialog's colour is replaced by grey, so no blue remains.
            label->EnableWindow(FALSE);
            EXPECT_EQ(count(blue), 0);
            label->EnableWindow(TRUE);
            EXPECT_GT(count(blue), 0);
            // A colour that would hardly show on the dialog's face is drawn readable; the
            // dialog's answer stays what it asked for.
            dlg->m_colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
            const COLORREF face = AfxColorFromQt(dlg->GetWidget()->palette().color(QPalette::Window));
            EXPECT_GE(AfxContrastRatio(darkest(), face), AFX_MIN_TEXT_CONTRAST);
            EXPECT_EQ(v.TextColor(IDC_COLOURED), GetSysColor(COLOR_HIGHLIGHTTEXT));
            // Each painting starts from the default colour, as each WM_CTLCOLORSTATIC does.
            dlg->m_bColoured = false;
            // Clearing the flag leaves no blue, so a new painting does not reuse the previous
            // colour.
            EXPECT_EQ(count(blue), 0);
            EXPECT_GT(count(black), 0);
        })
        .Click(IDOK);
    COwnerDrawDlg dlg;
    dlg.DoModal();
}

class CTipDlg : public CDialog {
public:
    CTipDlg() : CDialog(IDD_TEST_CONTROLS) {}
    CToolTipCtrl m_tips;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_tips.Create(this);
        CRect left(0, 0, 50, 20), right(50, 0, 100, 20);
        // Two tools on the list split its top 100 by 20 pixels. The left half has a fixed text
        // with ID 1, and the right half has ID 2.
        m_tips.AddTool(GetDlgItem(IDC_LIST), "The records", &left, 1);
        // A callback text makes the control ask the dialog through TTN_NEEDTEXT, which the map
        // sends to OnNeedText for ID 2 only.
        m_tips.AddTool(GetDlgItem(IDC_LIST), LPSTR_TEXTCALLBACK, &right, 2);
        return TRUE;
    }
    afx_msg BOOL OnNeedText(UINT, NMHDR* pNMHDR, LRESULT*)
    {
        auto* tip = reinterpret_cast<TOOLTIPTEXT*>(pNMHDR);
        // The text is cut to the size of szText, and the tool's ID is shown. Returning TRUE marks
        // the request as handled.
        std::snprintf(tip->szText, sizeof(tip->szText), "Column %d", (int)tip->hdr.idFrom);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTipDlg, CDialog)
    ON_NOTIFY_EX(TTN_NEEDTEXT, 2, OnNeedText)
END_MESSAGE_MAP()

TEST(Controls, ToolTipsGiveTextsByRectangleAndByCallbackAndGoWithTheirDialog)
{
    // The same dialog object run twice: each run's tooltip, with what the window layer made for
    // it, goes when that run's window does, while the control object lives on.
    CTipDlg dlg;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // QPointer turns null when its object is deleted, so the pointers outlive the window they
        // track.
        std::vector<QPointer<QObject>> made;
        AfxTestDriver driver;
        driver.OnDialog(IDD_TEST_CONTROLS)
            .Do([&](AfxDialogView& v) {
                CWnd* list = v.Control(IDC_LIST);
                // (10,5) lies in the left tool and (60,5) in the callback tool. (150,5) lies
                // outside both, so it gives no text.
                EXPECT_EQ(dlg.m_tips.GetTipTextAt(list, CPoint(10, 5)), "The records");
                EXPECT_EQ(dlg.m_tips.GetTipTextAt(list, CPoint(60, 5)), "Column 2");
                EXPECT_EQ(dlg.m_tips.GetTipTextAt(list, CPoint(150, 5)), "");
                QWidget* tip = dlg.m_tips.GetWidget();
                ASSERT_TRUE(tip);
                made.emplace_back(tip);
                for (QObject* child : tip->children())
                    made.emplace_back(child);
            })
            .Click(IDOK);
        dlg.DoModal();
        // Deletions queued through deleteLater only happen when posted events are processed, so
        // they are run before the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The tip widget plus at least one of its children.
        ASSERT_GE(made.size(), 2u);
        for (const QPointer<QObject>& object : made)
            EXPECT_TRUE(object.isNull());
    }
}

class CTreeDlg : public CDialog {
public:
    CTreeDlg() : CDialog(IDD_TEST_CONTROLS) {}
    std::vector<std::string> log;
    CTreeCtrl* Tree() { return static_cast<CTreeCtrl*>(GetDlgItem(IDC_TREE)); }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Home carries data 1 and Rides data 2. Maps, with data 3, is placed in sorted order
        // before Rides. Expanding the root here logs expanded 1 before the driver acts.
        HTREEITEM root = Tree()->InsertItem("Home");
        Tree()->SetItemData(root, 1);
        Tree()->SetItemData(Tree()->InsertItem("Rides", root), 2);
        Tree()->SetItemData(Tree()->InsertItem("Maps", root, TVI_SORT), 3);
        Tree()->Expand(root, TVE_EXPAND);
        return TRUE;
    }
    afx_msg void OnSelChanged(NMHDR* pNMHDR, LRESULT*)
    {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
        // Logs the data of the newly selected item and the action code that came with the
        // notification.
        log.push_back("selected " + std::to_string(nm->itemNew.lParam) + " action " + std::to_string(nm->action));
    }
    afx_msg void OnExpanded(NMHDR* pNMHDR, LRESULT*)
    {
        log.push_back("expanded " + std::to_string(reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.lParam));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTreeDlg, CDialog)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnSelChanged)
    ON_NOTIFY(TVN_ITEMEXPANDED, IDC_TREE, OnExpanded)
END_MESSAGE_MAP()

TEST(Controls, TreeNotifiesSelectionAndExpansion)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_CONTROLS)
        .Do([](AfxDialogView& v) {
            // Children are shown indented by two spaces under their parent.
            EXPECT_EQ(v.TreeItems(IDC_TREE), (std::vector<CString>{"Home", "  Maps", "  Rides"}));
        })
        .Select(IDC_TREE, "Home/Rides")
        .Do([](AfxDialogView& v) {
            auto* dlg = static_cast<CTreeDlg*>(v.Window());
            dlg->Tree()->SelectItem(dlg->Tree()->GetRootItem());
            EXPECT_EQ(dlg->Tree()->GetItemData(dlg->Tree()->GetSelectedItem()), 1u);
        })
        .Click(IDOK);
    CTreeDlg dlg;
    dlg.DoModal();
    // The log holds the expansion from OnInitDialog, then the driver's selection of Rides with
    // action 1, then the program's SelectItem of the root with action 0.
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"expanded 1", "selected 2 action 1", "selected 1 action 0"}));
}

TEST(Resources, ImageStripsCutIntoImageListsAndMissingImagesThrow)
{
    CImageList images;
    // The strip is cut into 16-pixel-wide images. White is the mask colour.
    ASSERT_TRUE(images.Create(IDB_TEST_STRIP, 16, 1, RGB(255, 255, 255)));
    EXPECT_EQ(images.GetImageCount(), 3);
    QImage first = images.GetPixmap(0).toImage();
    EXPECT_EQ(first.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(first.pixelColor(0, 0).alpha(), 0);   // the mask colour shows the background
    EXPECT_EQ(images.GetPixmap(2).toImage().pixelColor(8, 8), QColor(Qt::blue));

    CImageList missing;
    EXPECT_THROW(
        {
            try {
                // A missing ID throws a CResourceException pointer. It is deleted here and thrown
                // again as a standard exception so that EXPECT_THROW can check its type.
                missing.Create(4711u, 16, 1, RGB(255, 255, 255));
            } catch (CResourceException* e) {
                e->Delete();
                throw std::runtime_error("resource");
            }
        },
        std::runtime_error);
    CBitmapButton button;
    bool thrown = false;
    try {
        // The first bitmap exists, but the missing second one still makes the call throw.
        button.LoadBitmaps(IDB_TEST_STRIP, 4712u);
    } catch (CResourceException* e) {
        e->Delete();
        thrown = true;
    }
    EXPECT_TRUE(thrown);
}

TEST(Resources, DialogTablesAreFoundByIdAndEnumerated)
{
    const AfxDlgResource* values = AfxFindDialogResource(IDD_TEST_VALUES);
    ASSERT_NE(values, nullptr);
    EXPECT_STREQ(values->caption, "Values");
    EXPECT_EQ(AfxFindDialogResource(4711u), nullptr);
    const AfxDlgResource* all[64];
    // Fills at most 64 pointers and returns how many dialog tables there are.
    int count = AfxEnumDialogResources(all, 64);
    EXPECT_GE(count, 8);
}

}   // namespace
