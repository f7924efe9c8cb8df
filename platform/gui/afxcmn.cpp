// Tree, tabs, date picker, up-down, trackbar, progress bar, tooltips and image lists.
#include <QApplication>
#include <QBitmap>
#include <QCalendarWidget>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QStyle>
#include <QSlider>
#include <QTabBar>
#include <algorithm>

#include "afx/afx_exceptions.h"
#include "afx/afx_text.h"
#include "gui/afxcmn.h"
#include "gui/afxwidgets.h"

using namespace afxgui;

// Registers each of these classes with its base class, giving the runtime class information that
// their DECLARE_DYNAMIC declarations announce.
IMPLEMENT_DYNAMIC(CImageList, CObject)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

// ---- CImageList: the pixmaps are shared between copies made by Attach

struct CImageList::Images {
    // One pixmap per image, where the vector index is the image number that Add returns. Every
    // CImageList that Attach joins to this set sees the same vector.
    std::vector<QPixmap> pixmaps;
};

// The handle is this object's own address. Detach hands it back, and Attach looks another list up
// from such a handle, so each list keeps its own handle even while it shares pixmaps.
CImageList::CImageList() : m_images(std::make_shared<Images>()) { m_hImageList = reinterpret_cast<HIMAGELIST>(this); }
CImageList::~CImageList() = default;

// Takes the pixmap by value, so the caller's copy is untouched. Pixels of the mask colour become
// transparent. CLR_NONE and CLR_DEFAULT leave the pixmap opaque.
static QPixmap MaskedPixmap(QPixmap pm, COLORREF mask)
{
    if (mask == CLR_NONE || mask == CLR_DEFAULT)
        return pm;
    QBitmap bits = pm.createMaskFromColor(AfxColorToQt(mask), Qt::MaskInColor);
    pm.setMask(bits);
    return pm;
}

// Cuts a bitmap resource into cells that are cx wide and as tall as the whole strip. The cy
// argument is ignored, and the cell height becomes the strip's height.
BOOL CImageList::Create(UINT nBitmapID, int cx, int, COLORREF crMask)
{
    // The load comes before the clear, so a missing resource throws and the images already in the
    // list stay in place.
    QPixmap strip = AfxLoadImage(nBitmapID);   // throws CResourceException* when missing
    m_images->pixmaps.clear();
    m_size = CSize(cx, strip.height());
    strip = MaskedPixmap(strip, crMask);
    // A trailing part narrower than one cell is dropped. For example, a 100-pixel strip with cx 16
    // gives 6 images, and its last 4 columns are lost. A cx of 0 or less adds nothing, yet Create
    // still returns TRUE.
    for (int x = 0; cx > 0 && x + cx <= strip.width(); x += cx)
        m_images->pixmaps.push_back(strip.copy(x, 0, cx, strip.height()));
    return TRUE;
}

// Only records the cell size and empties the list. The flags, initial count and grow count are
// ignored.
BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    m_images->pixmaps.clear();
    m_size = CSize(cx, cy);
    return TRUE;
}

int CImageList::Add(const QPixmap& pixmap)
{
    // A strip wider than one cell adds every cell.
    int first = (int)m_images->pixmaps.size();
    // With a cell width of 16, a 48-pixel strip adds 3 images at indices n, n+1 and n+2 and
    // returns n. A pixmap of 16 pixels or less, or any pixmap while no cell width is set, is added
    // whole as a single image.
    if (m_size.cx > 0 && pixmap.width() > m_size.cx) {
        for (int x = 0; x + m_size.cx <= pixmap.width(); x += m_size.cx)
            m_images->pixmaps.push_back(pixmap.copy(x, 0, m_size.cx, pixmap.height()));
    } else {
        m_images->pixmaps.push_back(pixmap);
    }
    return first;
}

// The mask bitmap is ignored. The result is -1 when the bitmap is null or holds no pixmap.
int CImageList::Add(CBitmap* pbmImage, CBitmap*)
{
    return pbmImage && pbmImage->GetPixmap() ? Add(*pbmImage->GetPixmap()) : -1;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    // Same as the plain Add, except the mask colour first turns matching pixels transparent.
    return pbmImage && pbmImage->GetPixmap() ? Add(MaskedPixmap(*pbmImage->GetPixmap(), crMask)) : -1;
}

// A null icon adds nothing and returns -1.
int CImageList::Add(HICON hIcon) { return hIcon ? Add(*AfxIconPixmap(hIcon)) : -1; }

// Every image after nImage moves down by one index, so image numbers stored in tree items or tabs
// that pointed past it now name the next image.
BOOL CImageList::Remove(int nImage)
{
    if (nImage < 0 || nImage >= GetImageCount())
        return FALSE;
    m_images->pixmaps.erase(m_images->pixmaps.begin() + nImage);
    return TRUE;
}

// Empties the shared vector, so every list attached to these pixmaps sees itself empty too. The
// handle stays valid.
BOOL CImageList::DeleteImageList()
{
    m_images->pixmaps.clear();
    return TRUE;
}

int CImageList::GetImageCount() const { return (int)m_images->pixmaps.size(); }

// Only rcImage is filled, with the pixmap's own size at the origin. All other fields are zeroed.
BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* p) const
{
    if (nImage < 0 || nImage >= GetImageCount())
        return FALSE;
    const QPixmap& pm = m_images->pixmaps[(size_t)nImage];
    *p = IMAGEINFO{};
    p->rcImage = {0, 0, pm.width(), pm.height()};
    return TRUE;
}

// The style flags are ignored. The call returns FALSE for a null DC or an index out of range.
BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT)
{
    if (!pDC || nImage < 0 || nImage >= GetImageCount())
        return FALSE;
    return pDC->DrawPixmap(m_images->pixmaps[(size_t)nImage], pt.x, pt.y);
}

// Joins the other list's pixmaps through the shared pointer, so an Add or Remove on either list
// shows in both. The call returns FALSE when the handle maps to no list.
BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    CImageList* other = FromHandle(hImageList);
    if (!other)
        return FALSE;
    m_images = other->m_images;
    m_size = other->m_size;
    return TRUE;
}

// Gives this object a fresh empty set. Lists that were attached to the old pixmaps keep them.
HIMAGELIST CImageList::Detach()
{
    m_images = std::make_shared<Images>();
    return m_hImageList;
}

QPixmap CImageList::GetPixmap(int nImage) const
{
    // An index out of range yields a null pixmap, so GetIcon then returns an empty icon.
    return nImage >= 0 && nImage < GetImageCount() ? m_images->pixmaps[(size_t)nImage] : QPixmap();
}

QIcon CImageList::GetIcon(int nImage) const { return QIcon(GetPixmap(nImage)); }

// ---- the tree control

namespace afxgui {

// An HTREEITEM is just the item's pointer. It stays usable until the item is deleted, and a null
// item maps to a null handle.
static HTREEITEM ToHandle(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }
static QTreeWidgetItem* ToItem(HTREEITEM h) { return reinterpret_cast<QTreeWidgetItem*>(h); }

// Fills only the handle, lParam, and the selected and expanded bits. For a null item only hItem is
// set, to null, and the other fields stay as the caller zeroed them.
static void FillTvItem(TVITEM& tv, QTreeWidgetItem* item)
{
    tv.hItem = ToHandle(item);
    if (!item)
        return;
    tv.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    tv.lParam = (LPARAM)item->data(0, RoleItemData).toULongLong();
    tv.state = (item->isSelected() ? TVIS_SELECTED : 0) | (item->isExpanded() ? TVIS_EXPANDED : 0);
}

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // As a Windows tree: a row longer than the tree is whole and the tree scrolls sideways, never
    // cut short with an ellipsis that hides what tells rows apart.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Handles selection moves the user makes. Moves made by the program run under ProgramChange
    // and return early here, because SelectItem sends its own notifications. Qt has already moved
    // the current item, so the reply to TVN_SELCHANGING is not used.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* old) {
        if (IsProgramChange(this))
            return;
        Guard([&] {
            NMTREEVIEW nm = {};
            nm.action = TVC_BYMOUSE;
            FillTvItem(nm.itemOld, old);
            FillTvItem(nm.itemNew, now);
            SendNotify(this, &nm.hdr, TVN_SELCHANGING);
            NMTREEVIEW done = nm;
            SendNotify(this, &done.hdr, TVN_SELCHANGED);
            SingleExpand(now, old);
        });
    });
    // Shared by the expand and collapse signals for user-driven changes. It marks the item
    // TVIS_EXPANDEDONCE, so a later CTreeCtrl::Expand of the same item sends no notifications of
    // its own.
    auto expanded = [this](QTreeWidgetItem* item, UINT action) {
        if (IsProgramChange(this))
            return;
        Guard([&] {
            item->setData(0, RoleState, item->data(0, RoleState).toUInt() | TVIS_EXPANDEDONCE);
            NMTREEVIEW nm = {};
            nm.action = action;
            FillTvItem(nm.itemNew, item);
            SendNotify(this, &nm.hdr, TVN_ITEMEXPANDING);
            NMTREEVIEW done = nm;
            SendNotify(this, &done.hdr, TVN_ITEMEXPANDED);
        });
    };
    connect(this, &QTreeWidget::itemExpanded, this, [expanded](QTreeWidgetItem* item) { expanded(item, TVE_EXPAND); });
    connect(this, &QTreeWidget::itemCollapsed, this, [expanded](QTreeWidgetItem* item) { expanded(item, TVE_COLLAPSE); });
    // The width it asks for follows its rows.
    auto rowsChanged = [this] {
        m_rowsWidth = -1;
        updateGeometry();
    };
    QAbstractItemModel* rows = model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(rows, &QAbstractItemModel::dataChanged, this, rowsChanged);
    connect(rows, &QAbstractItemModel::modelReset, this, rowsChanged);
}

// The items go with the model after this part of the tree: they must no longer reach it.
TreeView::~TreeView() { disconnect(model(), nullptr, this, nullptr); }

// The widths of this many average characters bound what a list or tree asks for: a dialog's
// designer made them wide enough for their texts, not endlessly wide.
constexpr int kMaxViewChars = 160;

// Adds the left and right frame margins and one vertical scroll bar to the contents width, then
// caps the sum at 160 average characters. For example, with 7-pixel characters, 300 contents, 1+1
// margins and a 17-pixel bar give 319, and the cap is 1120.
int ViewWidthFor(const QAbstractScrollArea* view, int contents)
{
    const QMargins frame = view->contentsMargins();
    const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    const int widest = view->fontMetrics().averageCharWidth() * kMaxViewChars;
    return std::min(contents + frame.left() + frame.right() + scrollBar, widest);
}

// A name, a date or a number is rarely longer than this many average characters.
constexpr int kNormalTextChars = 32;

// For example, with 7-pixel average characters this gives 224 pixels.
int NormalTextWidth(const QWidget* view) { return view->fontMetrics().averageCharWidth() * kNormalTextChars; }

// Wide enough for the rows it holds as its dialog lays out, those of closed branches too.
QSize TreeView::sizeHint() const
{
    // Can only widen Qt's own hint, never narrow it. The rows are measured once per change to the
    // model.
    QSize size = QTreeWidget::sizeHint();
    if (m_rowsWidth < 0)
        m_rowsWidth = RowsWidth();
    size.setWidth(std::max(size.width(), ViewWidthFor(this, m_rowsWidth)));
    return size;
}

// Enough rows to meet the widest of a tree a user reads; a larger tree scrolls sideways where one
// of its later rows is wider.
constexpr int kMeasuredTreeRows = 1000;

// Walks the tree depth first with an explicit stack, so closed branches are measured too. Each row
// counts its own size hint plus one indentation per level. For example, a hint of 100 at depth 2
// with indentation 20 and a decorated root gives 100 + 20 × 3 = 160.
int TreeView::RowsWidth() const
{
    int widest = 0;
    int measured = 0;
    std::vector<std::pair<QTreeWidgetItem*, int>> pending;   // (item, depth), the next one last
    // Pushed in reverse so that the first top-level item is popped first, which keeps the walk in
    // display order.
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        pending.emplace_back(topLevelItem(i), 0);
    const int indent = indentation();
    const int decoration = rootIsDecorated() ? 1 : 0;
    // The post-increment stops the walk after exactly 1000 rows. Rows past that point do not
    // count.
    while (!pending.empty() && measured++ < kMeasuredTreeRows) {
        auto [item, depth] = pending.back();
        pending.pop_back();
        const int width = sizeHintForIndex(indexFromItem(item, 0)).width() + indent * (depth + decoration);
        widest = std::max(widest, width);
        for (int i = item->childCount() - 1; i >= 0; --i)
            pending.emplace_back(item->child(i), depth + 1);
    }
    return widest;
}

// TVS_SINGLEEXPAND: the item the user selects opens, and the branch left closes up to the item
// both share (unless Ctrl is held), so that one branch stays open.
void TreeView::SingleExpand(QTreeWidgetItem* now, QTreeWidgetItem* old)
{
    // Does nothing unless the window's stored style has TVS_SINGLEEXPAND.
    AfxWndInfo* info = InfoOf(this);
    if (!info || !(info->style & TVS_SINGLEEXPAND))
        return;
    // True when the item is the branch itself or lies anywhere below it.
    auto holds = [](QTreeWidgetItem* branch, QTreeWidgetItem* item) {
        for (; item; item = item->parent())
            if (item == branch)
                return true;
        return false;
    };
    // A set high bit from GetKeyState means Ctrl is down. The walk climbs from the old item,
    // collapsing each level until it reaches one that also holds the new item. For example,
    // leaving A/B/C for A/D collapses C and B and stops at A. An old item no longer in this tree
    // is skipped.
    if (old && old->treeWidget() == this && !(GetKeyState(VK_CONTROL) & 0x8000)) {
        for (QTreeWidgetItem* up = old; up && !holds(up, now); up = up->parent())
            up->setExpanded(false);
    }
    // Opens the new item only if it has children.
    if (now && now->childCount() > 0)
        now->setExpanded(true);
}

// As the list control: getting the focus selects nothing.
void TreeView::focusInEvent(QFocusEvent* e)
{
    // Qt makes the first row current on focus. When nothing was current before, that row is
    // dropped again with NoUpdate, so the selection itself is left alone. ProgramChange keeps the
    // passing change from notifying.
    bool hadCurrent = currentIndex().isValid();
    ProgramChange change(this);
    QTreeWidget::focusInEvent(e);
    if (!hadCurrent && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void TreeView::keyPressEvent(QKeyEvent* e)
{
    NMTVKEYDOWN nm = {};
    int key = e->key();
    // Only Space, Insert, Delete, F9 and F2 map to a virtual key. Any other key leaves 0, sends
    // nothing, and goes straight to Qt.
    nm.wVKey = key == Qt::Key_Space ? VK_SPACE : key == Qt::Key_Insert ? VK_INSERT : key == Qt::Key_Delete ? VK_DELETE
             : key == Qt::Key_F9 ? VK_F9 : key == Qt::Key_F2 ? VK_F2 : 0;
    if (nm.wVKey)
        Guard([&] { SendNotify(this, &nm.hdr, TVN_KEYDOWN); });
    // The key reaches Qt's handling whatever the TVN_KEYDOWN reply was.
    QTreeWidget::keyPressEvent(e);
}

void TreeView::mouseReleaseEvent(QMouseEvent* e)
{
    // Read before the base handler, so a click that selects a new item does not count as a click
    // on the item that was already selected.
    QTreeWidgetItem* current = currentItem();
    QTreeWidget::mouseReleaseEvent(e);
    Guard([&] {
        // A click on the selected item opens it again under TVS_SINGLEEXPAND.
        if (e->button() == Qt::LeftButton && current && current == itemAt(e->position().toPoint()) && !current->isExpanded())
            SingleExpand(current, nullptr);
        NMHDR hdr = {};
        bool right = e->button() == Qt::RightButton;
        // A zero reply to NM_RCLICK means the owner did not handle it, so a WM_CONTEXTMENU follows
        // with the screen point. The short casts keep negative coordinates intact in the 16-bit
        // halves.
        if (SendNotify(this, &hdr, right ? NM_RCLICK : NM_CLICK) == 0 && right) {
            QPoint global = viewport()->mapToGlobal(e->position().toPoint());
            SendWindowMessage(this, WM_CONTEXTMENU, (WPARAM)HandleOf(this),
                              MAKELPARAM((WORD)(short)global.x(), (WORD)(short)global.y()));
        }
    });
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The base handler runs first, so the selection and expansion caused by the double click are
    // in place when NM_DBLCLK arrives.
    QTreeWidget::mouseDoubleClickEvent(e);
    Guard([&] {
        NMHDR hdr = {};
        SendNotify(this, &hdr, NM_DBLCLK);
    });
}

QVariant TreeItem::data(int column, int role) const
{
    // An item with callback text asks the owner through TVN_GETDISPINFO each time Qt reads its
    // text. Nothing is cached, and the buffer allows 260 bytes including the terminator.
    if (role == Qt::DisplayRole && QTreeWidgetItem::data(0, RoleCallbackText).toBool()) {
        QTreeWidget* view = treeWidget();
        // An item not yet in a tree shows empty text without asking anyone.
        if (!view)
            return QString();
        char buffer[260] = {0};
        NMTVDISPINFO di = {};
        di.item.mask = TVIF_TEXT;
        di.item.hItem = ToHandle(const_cast<TreeItem*>(this));
        di.item.pszText = buffer;
        di.item.cchTextMax = (int)sizeof(buffer);
        di.item.lParam = (LPARAM)QTreeWidgetItem::data(0, RoleItemData).toULongLong();
        Guard([&] { SendNotify(view, &di.hdr, TVN_GETDISPINFO); });
        // The handler may either fill the buffer or point pszText at a string of its own. A null
        // pointer, or a pointer still equal to the callback marker, gives empty text.
        return di.item.pszText && di.item.pszText != LPSTR_TEXTCALLBACK ? QString::fromUtf8(di.item.pszText) : QString();
    }
    if (role == Qt::DecorationRole && column == 0 && treeWidget()) {
        // The image list is the raw pointer that CTreeCtrl::SetImageList stored as a property. A
        // selected item uses its selected-image number, and a missing list or a negative number
        // shows no icon.
        auto* images = reinterpret_cast<CImageList*>(treeWidget()->property("afxTreeImages").value<void*>());
        bool selected = isSelected();
        QVariant image = QTreeWidgetItem::data(0, selected ? RoleSelectedImage : RoleImage);
        if (images && image.isValid() && image.toInt() >= 0)
            return images->GetIcon(image.toInt());
        return QVariant();
    }
    // TVIS_BOLD in the stored state draws the text in a bold copy of the tree's font.
    if (role == Qt::FontRole && (QTreeWidgetItem::data(0, RoleState).toUInt() & TVIS_BOLD)) {
        QFont f = treeWidget() ? treeWidget()->font() : QFont();
        f.setBold(true);
        return f;
    }
    return QTreeWidgetItem::data(column, role);
}

}   // namespace afxgui

// Null when the control has no window or its widget is not a TreeView. Every member that uses it
// then returns failure, null or 0.
static TreeView* TreeOf(const CTreeCtrl* c) { return dynamic_cast<TreeView*>(c->GetWidget()); }

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_TREEVIEW, "", dwStyle, rect, pParentWnd, nID);
}

// The mask decides which fields are taken. Item data is always stored, as 0 without TVIF_PARAM.
HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState, UINT nStateMask,
                                LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TreeView* t = TreeOf(this);
    if (!t)
        return nullptr;
    ProgramChange change(t);
    auto* item = new TreeItem;
    if (nMask & TVIF_TEXT) {
        if (lpszItem == LPSTR_TEXTCALLBACK)
            item->setData(0, RoleCallbackText, true);
        else
            item->setText(0, QString::fromUtf8(lpszItem ? lpszItem : ""));
    }
    // Stored as qulonglong so that the whole LPARAM value survives and is read back unchanged.
    item->setData(0, RoleItemData, QVariant::fromValue<qulonglong>((nMask & TVIF_PARAM) ? (qulonglong)lParam : 0));
    if (nMask & TVIF_IMAGE)
        item->setData(0, RoleImage, nImage);
    // Without TVIF_SELECTEDIMAGE the selected image is nImage, so the item looks the same when
    // selected.
    item->setData(0, RoleSelectedImage, (nMask & TVIF_SELECTEDIMAGE) ? nSelectedImage : nImage);
    if (nMask & TVIF_STATE)
        item->setData(0, RoleState, nState & nStateMask & ~(UINT)(TVIS_SELECTED | TVIS_EXPANDED));
    // A null parent or TVI_ROOT puts the item at the top level.
    QTreeWidgetItem* parent = (hParent == TVI_ROOT || !hParent) ? nullptr : ToItem(hParent);
    int count = parent ? parent->childCount() : t->topLevelItemCount();
    int at = count;
    if (hInsertAfter == TVI_FIRST) {
        at = 0;
    } else if (hInsertAfter == TVI_SORT) {
        at = 0;
        QString text = item->text(0);
        while (at < count) {
            QTreeWidgetItem* sib = parent ? parent->child(at) : t->topLevelItem(at);
            if (sib->text(0).compare(text, Qt::CaseInsensitive) > 0)
                break;
            ++at;
        }
    } else if (hInsertAfter != TVI_LAST && hInsertAfter) {
        QTreeWidgetItem* after = ToItem(hInsertAfter);
        at = (parent ? parent->indexOfChild(after) : t->indexOfTopLevelItem(after)) + 1;
        if (at <= 0)
            at = count;
    }
    if (parent)
        parent->insertChild(at, item);
    else
        t->insertTopLevelItem(at, item);
    // Expansion is applied only once the item is in the tree. It runs under ProgramChange, so no
    // expand notifications are sent.
    if ((nMask & TVIF_STATE) && (nStateMask & nState & TVIS_EXPANDED))
        item->setExpanded(true);
    return ToHandle(item);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    // Text only, at the given place. With no mask bits for images, the selected image is stored as
    // 0 and no normal image is stored.
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0, hParent, hInsertAfter);
}

// Deleting the item also deletes all its children, and their handles must not be used afterwards.
// TVI_ROOT clears the whole tree.
BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    TreeView* t = TreeOf(this);
    if (!t || !hItem)
        return FALSE;
    if (hItem == TVI_ROOT)
        return DeleteAllItems();
    ProgramChange change(t);
    delete ToItem(hItem);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    TreeView* t = TreeOf(this);
    if (!t)
        return FALSE;
    ProgramChange change(t);
    // Removes every item under ProgramChange, so the loss of the current item sends no selection
    // notifications.
    t->clear();
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    TreeView* t = TreeOf(this);
    if (!t || !hItem)
        return FALSE;
    QTreeWidgetItem* item = ToItem(hItem);
    // Windows sends the expand notifications for the program's expansions too (the directory tree
    // fills its folders from them).
    // As on Windows, only an item's first expansion notifies, until TVE_COLLAPSERESET lets it
    // notify again (the directory tree reads a folder anew that way).
    UINT action = nCode & 3;
    // TVE_TOGGLE expands a closed item and collapses an open one. Expanding an item that is
    // already open does nothing and returns TRUE.
    bool expand = action == TVE_EXPAND || (action == TVE_TOGGLE && !item->isExpanded());
    if (expand && !item->isExpanded()) {
        bool notify = !(item->data(0, RoleState).toUInt() & TVIS_EXPANDEDONCE);
        NMTREEVIEW nm = {};
        nm.action = TVE_EXPAND;
        FillTvItem(nm.itemNew, item);
        // A nonzero reply to TVN_ITEMEXPANDING cancels the expansion. The item stays closed and
        // the call returns FALSE.
        if (notify && SendNotify(t, &nm.hdr, TVN_ITEMEXPANDING) != 0)
            return FALSE;
        {
            ProgramChange change(t);
            item->setExpanded(true);
        }
        // Marked even when no notification went out, so only a collapse-reset lets this item
        // notify again.
        item->setData(0, RoleState, item->data(0, RoleState).toUInt() | TVIS_EXPANDEDONCE);
        NMTREEVIEW done = {};
        done.action = TVE_EXPAND;
        FillTvItem(done.itemNew, item);
        if (notify)
            SendNotify(t, &done.hdr, TVN_ITEMEXPANDED);
    } else if (!expand) {
        // A collapse sends no notifications. With TVE_COLLAPSERESET it also deletes every child
        // and clears the mark, so the next expansion notifies again and its handler can fill the
        // children anew.
        ProgramChange change(t);
        item->setExpanded(false);
        if (nCode & TVE_COLLAPSERESET) {
            qDeleteAll(item->takeChildren());
            item->setData(0, RoleState, item->data(0, RoleState).toUInt() & ~(UINT)TVIS_EXPANDEDONCE);
        }
    }
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    TreeView* t = TreeOf(this);
    // The root is the first top-level item, or null when the tree is empty.
    return t && t->topLevelItemCount() > 0 ? ToHandle(t->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    TreeView* t = TreeOf(this);
    if (!t)
        return nullptr;
    // A null handle or TVI_ROOT asks for the first top-level item.
    if (!hItem || hItem == TVI_ROOT)
        return GetRootItem();
    QTreeWidgetItem* item = ToItem(hItem);
    return item->childCount() > 0 ? ToHandle(item->child(0)) : nullptr;
}

// Looks up the item's position among its parent's children, or among the top-level items, and
// moves by step. For example, index 0 with step -1 gives -1, which returns null.
static QTreeWidgetItem* Sibling(QTreeWidget* t, QTreeWidgetItem* item, int step)
{
    QTreeWidgetItem* parent = item->parent();
    int at = (parent ? parent->indexOfChild(item) : t->indexOfTopLevelItem(item)) + step;
    int count = parent ? parent->childCount() : t->topLevelItemCount();
    if (at < 0 || at >= count)
        return nullptr;
    return parent ? parent->child(at) : t->topLevelItem(at);
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    TreeView* t = TreeOf(this);
    return t && hItem ? ToHandle(Sibling(t, ToItem(hItem), +1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const
{
    TreeView* t = TreeOf(this);
    return t && hItem ? ToHandle(Sibling(t, ToItem(hItem), -1)) : nullptr;
}

// A top-level item has no QTreeWidgetItem parent, so its parent handle is null.
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const { return hItem ? ToHandle(ToItem(hItem)->parent()) : nullptr; }

// Maps each TVGN code onto the matching member. Codes not listed here return null.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    switch (nCode) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(hItem);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(hItem);
    case TVGN_PARENT: return GetParentItem(hItem);
    case TVGN_CHILD: return GetChildItem(hItem);
    case TVGN_CARET: return GetSelectedItem();
    case TVGN_FIRSTVISIBLE: {
        TreeView* t = TreeOf(this);
        // The row under a point just inside the viewport's top-left corner stands for the first
        // visible item.
        return t ? ToHandle(t->itemAt(1, 1)) : nullptr;
    }
    default: return nullptr;
    }
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    TreeView* t = TreeOf(this);
    // The current item stands for the selection, so it can differ from the items Qt marks as
    // selected.
    return t ? ToHandle(t->currentItem()) : nullptr;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const { return hItem && ToItem(hItem)->childCount() > 0; }

// Reads through the display role, so an item with callback text asks its owner for the text here
// too.
CString CTreeCtrl::GetItemText(HTREEITEM hItem) const { return hItem ? FromQt(ToItem(hItem)->data(0, Qt::DisplayRole).toString()) : CString(); }

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    if (!hItem)
        return FALSE;
    ProgramChange change(GetWidget());
    QTreeWidgetItem* item = ToItem(hItem);
    // The callback marker sets the role. Any other text clears the role and stores the text, so an
    // item can switch either way.
    item->setData(0, RoleCallbackText, lpszItem == LPSTR_TEXTCALLBACK ? QVariant(true) : QVariant());
    if (lpszItem != LPSTR_TEXTCALLBACK)
        item->setText(0, QString::fromUtf8(lpszItem ? lpszItem : ""));
    return TRUE;
}

// Adds the live expanded and selected states to the stored bits. The current item counts as
// selected, matching GetSelectedItem.
UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    if (!hItem)
        return 0;
    QTreeWidgetItem* item = ToItem(hItem);
    UINT state = item->data(0, RoleState).toUInt();
    if (item->isExpanded())
        state |= TVIS_EXPANDED;
    if (item->isSelected() || (item->treeWidget() && item->treeWidget()->currentItem() == item))
        state |= TVIS_SELECTED;
    return state & nStateMask;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    if (!hItem)
        return FALSE;
    QTreeWidgetItem* item = ToItem(hItem);
    ProgramChange change(GetWidget());
    UINT keep = item->data(0, RoleState).toUInt();
    // Only bits inside the mask change in the stored state, and selected and expanded go to the
    // widget instead. For example, with TVIS_BOLD stored, a mask of TVIS_BOLD and a state of 0
    // clear it.
    UINT stored = nStateMask & ~(UINT)(TVIS_EXPANDED | TVIS_SELECTED);
    item->setData(0, RoleState, (keep & ~stored) | (nState & stored));
    // Runs under ProgramChange, so expanding here sends no notifications and does not set
    // TVIS_EXPANDEDONCE.
    if (nStateMask & TVIS_EXPANDED)
        item->setExpanded(nState & TVIS_EXPANDED);
    if (nStateMask & TVIS_SELECTED)
        item->setSelected(nState & TVIS_SELECTED);
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    if (!hItem)
        return FALSE;
    // A role that was never set reads as image 0.
    nImage = ToItem(hItem)->data(0, RoleImage).toInt();
    nSelectedImage = ToItem(hItem)->data(0, RoleSelectedImage).toInt();
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    if (!hItem)
        return FALSE;
    ToItem(hItem)->setData(0, RoleImage, nImage);
    ToItem(hItem)->setData(0, RoleSelectedImage, nSelectedImage);
    return TRUE;
}

// The program's selection sends TVN_SELCHANGING/TVN_SELCHANGED with action TVC_UNKNOWN, as on
// Windows.
BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    TreeView* t = TreeOf(this);
    if (!t)
        return FALSE;
    QTreeWidgetItem* old = t->currentItem();
    QTreeWidgetItem* now = ToItem(hItem);
    // Selecting the item that is already current returns TRUE without notifying. A null handle
    // clears the current item.
    if (old == now)
        return TRUE;
    NMTREEVIEW nm = {};
    nm.action = TVC_UNKNOWN;
    FillTvItem(nm.itemOld, old);
    FillTvItem(nm.itemNew, now);
    // A nonzero reply to TVN_SELCHANGING leaves the selection as it was and returns FALSE.
    if (SendNotify(t, &nm.hdr, TVN_SELCHANGING) != 0)
        return FALSE;
    {
        ProgramChange change(t);
        t->setCurrentItem(now);
        if (now)
            t->scrollToItem(now);
    }
    NMTREEVIEW done = nm;
    SendNotify(t, &done.hdr, TVN_SELCHANGED);
    return TRUE;
}

// Only TVGN_CARET and TVGN_FIRSTVISIBLE are handled. Any other code returns FALSE.
BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode)
{
    if (nCode == TVGN_CARET)
        return SelectItem(hItem);
    if (nCode == TVGN_FIRSTVISIBLE)
        return SelectSetFirstVisible(hItem);
    return FALSE;
}

BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM hItem)
{
    TreeView* t = TreeOf(this);
    if (!t || !hItem)
        return FALSE;
    // Scrolls so that the item is the top row, as far as the scroll range allows.
    t->scrollToItem(ToItem(hItem), QAbstractItemView::PositionAtTop);
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    TreeView* t = TreeOf(this);
    if (!t || !hItem)
        return FALSE;
    t->scrollToItem(ToItem(hItem));
    return TRUE;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    if (!hItem)
        return FALSE;
    ToItem(hItem)->setData(0, RoleItemData, QVariant::fromValue<qulonglong>(dwData));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    return hItem ? (DWORD_PTR)ToItem(hItem)->data(0, RoleItemData).toULongLong() : 0;
}

// Counts every item, including those in closed branches, by walking the whole tree, so the cost
// grows with the number of items.
UINT CTreeCtrl::GetCount() const
{
    TreeView* t = TreeOf(this);
    if (!t)
        return 0;
    UINT n = 0;
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        ++n;
    return n;
}

// One list serves every image-list kind, since the kind argument is ignored. Only the raw pointer
// is stored, so the list must stay alive as long as the tree draws with it. The icon size follows
// the list's cell size.
CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int)
{
    TreeView* t = TreeOf(this);
    if (!t)
        return nullptr;
    CImageList* old = GetImageList(TVSIL_NORMAL);
    t->setProperty("afxTreeImages", QVariant::fromValue<void*>(pImageList));
    if (pImageList)
        t->setIconSize(QSize(pImageList->GetImageSize().cx, pImageList->GetImageSize().cy));
    return old;
}

CImageList* CTreeCtrl::GetImageList(UINT) const
{
    TreeView* t = TreeOf(this);
    return t ? reinterpret_cast<CImageList*>(t->property("afxTreeImages").value<void*>()) : nullptr;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TreeView* t = TreeOf(this);
    if (!t)
        return nullptr;
    // The point is in control coordinates and is mapped into the viewport for Qt. The flags only
    // ever say "on the label" or "nowhere".
    QTreeWidgetItem* item = t->itemAt(t->viewport()->mapFrom(t, QPoint(pt.x, pt.y)));
    if (pFlags)
        *pFlags = item ? TVHT_ONITEMLABEL : TVHT_NOWHERE;
    return ToHandle(item);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL) const
{
    TreeView* t = TreeOf(this);
    if (!t || !hItem)
        return FALSE;
    // Qt gives the rectangle in viewport coordinates, and it is shifted here into control
    // coordinates. The text-only argument is ignored, and an empty rectangle returns FALSE.
    QRect r = t->visualItemRect(ToItem(hItem));
    r.translate(t->viewport()->mapTo(t, QPoint(0, 0)));
    *lpRect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return !r.isEmpty();
}

LRESULT CTreeCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // On WM_KICKIDLE with wParam 2, the root decoration is brought in line with the current style:
    // either TVS_LINESATROOT or TVS_HASBUTTONS shows it. The message is not passed on.
    if (message == WM_KICKIDLE && wParam == 2) {
        if (TreeView* t = TreeOf(this)) {
            AfxWndInfo* info = InfoOf(t);
            t->setRootIsDecorated(info && (info->style & (TVS_LINESATROOT | TVS_HASBUTTONS)));
        }
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// ---- CTabCtrl

static QTabBar* TabOf(const CTabCtrl* c) { return qobject_cast<QTabBar*>(c->GetWidget()); }

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_TABCONTROL, "", dwStyle, rect, pParentWnd, nID);
}

LONG CTabCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, int nImage, LPARAM lParam)
{
    QTabBar* t = TabOf(this);
    if (!t)
        return -1;
    ProgramChange change(t);
    // An index below 0 or past the end appends the tab. For example, with 3 tabs, 7 and -1 both
    // give 3.
    int at = nItem < 0 || nItem > t->count() ? t->count() : nItem;
    at = t->insertTab(at, (nMask & TCIF_TEXT) && lpszItem ? QString::fromUtf8(lpszItem) : QString());
    t->setTabData(at, QVariant::fromValue<qlonglong>((nMask & TCIF_PARAM) ? lParam : 0));
    if (nMask & TCIF_IMAGE) {
        // QTabBar has no slot for an image number, so it is kept in a dynamic property named after
        // the tab index. SetImageList reads it later to set icons.
        t->setProperty(("afxImage" + std::to_string(at)).c_str(), nImage);
        if (CImageList* images = GetImageList())
            t->setTabIcon(at, images->GetIcon(nImage));
    }
    // GetCurSel reads this recorded value, so it is refreshed after every change to the tabs.
    // Inserting the first tab makes Qt select it, and 0 is recorded.
    t->setProperty("afxCurSel", t->currentIndex());
    return at;
}

LONG CTabCtrl::InsertItem(int nItem, TCITEM* p)
{
    // The text is used only when the item's mask has TCIF_TEXT, and image and lParam likewise need
    // their own mask bits.
    return InsertItem(p->mask, nItem, p->pszText, p->iImage, p->lParam);
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) { return InsertItem(TCIF_TEXT, nItem, lpszItem, 0, 0); }
LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage) { return InsertItem(TCIF_TEXT | TCIF_IMAGE, nItem, lpszItem, nImage, 0); }

BOOL CTabCtrl::DeleteItem(int nItem)
{
    QTabBar* t = TabOf(this);
    if (!t || nItem < 0 || nItem >= t->count())
        return FALSE;
    ProgramChange change(t);
    // Later tabs move down by one. The recorded selection is then taken from Qt's current index.
    t->removeTab(nItem);
    t->setProperty("afxCurSel", t->currentIndex());
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    QTabBar* t = TabOf(this);
    if (!t)
        return FALSE;
    ProgramChange change(t);
    while (t->count() > 0)
        t->removeTab(0);
    // -1 records that no tab is selected.
    t->setProperty("afxCurSel", -1);
    return TRUE;
}

BOOL CTabCtrl::GetItem(int nItem, TCITEM* p) const
{
    QTabBar* t = TabOf(this);
    if (!t || nItem < 0 || nItem >= t->count())
        return FALSE;
    // The UTF-8 text is copied and cut to cchTextMax - 1 bytes plus a terminator. For example,
    // "Settings" with cchTextMax 5 gives "Sett".
    if ((p->mask & TCIF_TEXT) && p->pszText && p->cchTextMax > 0) {
        QByteArray s = t->tabText(nItem).toUtf8();
        int n = std::min((int)s.size(), p->cchTextMax - 1);
        std::memcpy(p->pszText, s.constData(), (size_t)n);
        p->pszText[n] = 0;
    }
    if (p->mask & TCIF_PARAM)
        p->lParam = (LPARAM)t->tabData(nItem).toLongLong();
    if (p->mask & TCIF_IMAGE)
        p->iImage = t->property(("afxImage" + std::to_string(nItem)).c_str()).toInt();
    return TRUE;
}

BOOL CTabCtrl::SetItem(int nItem, TCITEM* p)
{
    QTabBar* t = TabOf(this);
    if (!t || nItem < 0 || nItem >= t->count())
        return FALSE;
    // Only fields named in the mask change. A null text pointer leaves the text unchanged.
    if ((p->mask & TCIF_TEXT) && p->pszText)
        t->setTabText(nItem, QString::fromUtf8(p->pszText));
    if (p->mask & TCIF_PARAM)
        t->setTabData(nItem, QVariant::fromValue<qlonglong>(p->lParam));
    if (p->mask & TCIF_IMAGE) {
        t->setProperty(("afxImage" + std::to_string(nItem)).c_str(), p->iImage);
        // The icon is updated only when a list is set. Otherwise SetImageList applies the stored
        // number later.
        if (CImageList* images = GetImageList())
            t->setTabIcon(nItem, images->GetIcon(p->iImage));
    }
    return TRUE;
}

int CTabCtrl::GetItemCount() const
{
    QTabBar* t = TabOf(this);
    return t ? t->count() : 0;
}

int CTabCtrl::GetCurSel() const
{
    QTabBar* t = TabOf(this);
    return t ? t->property("afxCurSel").toInt() : -1;
}

// Returns the previous selection. An index out of range changes nothing and returns -1.
// ProgramChange marks the move as the program's own.
int CTabCtrl::SetCurSel(int nItem)
{
    QTabBar* t = TabOf(this);
    if (!t || nItem < 0 || nItem >= t->count())
        return -1;
    int old = GetCurSel();
    ProgramChange change(t);
    t->setCurrentIndex(nItem);
    t->setProperty("afxCurSel", nItem);
    return old;
}

BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const
{
    QTabBar* t = TabOf(this);
    if (!t || nItem < 0 || nItem >= t->count())
        return FALSE;
    // In the tab bar's own coordinates.
    QRect r = t->tabRect(nItem);
    *lpRect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

CImageList* CTabCtrl::SetImageList(CImageList* pImageList)
{
    QTabBar* t = TabOf(this);
    if (!t)
        return nullptr;
    CImageList* old = GetImageList();
    t->setProperty("afxTabImages", QVariant::fromValue<void*>(pImageList));
    // Applies icons to every tab that has an image number recorded. The list is not owned, so it
    // must outlive its use here.
    for (int i = 0; pImageList && i < t->count(); ++i) {
        QVariant image = t->property(("afxImage" + std::to_string(i)).c_str());
        if (image.isValid())
            t->setTabIcon(i, pImageList->GetIcon(image.toInt()));
    }
    return old;
}

CImageList* CTabCtrl::GetImageList() const
{
    QTabBar* t = TabOf(this);
    return t ? reinterpret_cast<CImageList*>(t->property("afxTabImages").value<void*>()) : nullptr;
}

// Moves only the top edge, by the tab bar's preferred height. For example, with a height of 24 and
// a top of 100, bLarger gives 76 and otherwise 124. The other edges stay as they are.
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect)
{
    QTabBar* t = TabOf(this);
    int h = t ? t->sizeHint().height() : 0;
    lpRect->top += bLarger ? -h : h;
}

// ---- CDateTimeCtrl

static QDateEdit* DateOf(const CDateTimeCtrl* c) { return qobject_cast<QDateEdit*>(c->GetWidget()); }

BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(DATETIMEPICK_CLASS, "", dwStyle, rect, pParentWnd, nID);
}

// Only the date part is used, so the time of day is dropped. A value whose status is not valid is
// refused.
BOOL CDateTimeCtrl::SetTime(const COleDateTime& t)
{
    QDateEdit* d = DateOf(this);
    if (!d || t.GetStatus() != COleDateTime::valid)
        return FALSE;
    QDate date(t.GetYear(), t.GetMonth(), t.GetDay());
    // As the system control, a date outside the range is refused and the shown one stays (Qt
    // would put the nearest limit in its place).
    if (!date.isValid() || date < d->minimumDate() || date > d->maximumDate())
        return FALSE;
    // As elsewhere in this file, the change is marked as the program's own.
    ProgramChange change(d);
    d->setDate(date);
    return TRUE;
}

BOOL CDateTimeCtrl::SetTime(const CTime* pTimeNew)
{
    if (!pTimeNew)
        return FALSE;
    // Passes the CTime's date on. The hour, minute and second are dropped.
    return SetTime(COleDateTime(pTimeNew->GetYear(), pTimeNew->GetMonth(), pTimeNew->GetDay()));
}

BOOL CDateTimeCtrl::SetTime(LPSYSTEMTIME p)
{
    if (!p)
        return FALSE;
    // Only year, month and day are read from the SYSTEMTIME.
    return SetTime(COleDateTime(p->wYear, p->wMonth, p->wDay));
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& timeDest) const
{
    QDateEdit* d = DateOf(this);
    if (!d)
        return FALSE;
    QDate date = d->date();
    // The result holds the shown date at midnight.
    timeDest.SetDate(date.year(), date.month(), date.day());
    return TRUE;
}

DWORD CDateTimeCtrl::GetTime(CTime& timeDest) const
{
    QDateEdit* d = DateOf(this);
    if (!d)
        return GDT_ERROR;
    QDate date = d->date();
    timeDest = CTime(date.year(), date.month(), date.day(), 0, 0, 0);
    return GDT_VALID;
}

DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME p) const
{
    QDateEdit* d = DateOf(this);
    if (!d || !p)
        return GDT_ERROR;
    QDate date = d->date();
    *p = SYSTEMTIME{(WORD)date.year(), (WORD)date.month(), (WORD)(date.dayOfWeek() % 7), (WORD)date.day(), 0, 0, 0, 0};
    return GDT_VALID;
}

BOOL CDateTimeCtrl::SetRange(const COleDateTime* pMin, const COleDateTime* pMax)
{
    QDateEdit* d = DateOf(this);
    if (!d)
        return FALSE;
    ProgramChange change(d);
    // A null pointer resets that end of the range to the fixed bound used here. Qt moves a shown
    // date that falls outside the new range onto the nearer limit.
    d->setMinimumDate(pMin ? QDate(pMin->GetYear(), pMin->GetMonth(), pMin->GetDay()) : QDate(1752, 9, 14));
    d->setMaximumDate(pMax ? QDate(pMax->GetYear(), pMax->GetMonth(), pMax->GetDay()) : QDate(9999, 12, 31));
    return TRUE;
}

BOOL CDateTimeCtrl::SetRange(const CTime* pMin, const CTime* pMax)
{
    // The CTime limits are reduced to dates, and an absent limit stays absent through the null
    // pointers passed on.
    COleDateTime lo, hi;
    if (pMin)
        lo.SetDate(pMin->GetYear(), pMin->GetMonth(), pMin->GetDay());
    if (pMax)
        hi.SetDate(pMax->GetYear(), pMax->GetMonth(), pMax->GetDay());
    return SetRange(pMin ? &lo : nullptr, pMax ? &hi : nullptr);
}

BOOL CDateTimeCtrl::SetFormat(LPCTSTR pstrFormat)
{
    QDateEdit* d = DateOf(this);
    if (!d)
        return FALSE;
    // Quoted literals ('text') mean the same in both.
    d->setDisplayFormat(pstrFormat ? QString::fromUtf8(pstrFormat) : QStringLiteral("dd.MM.yyyy"));
    return TRUE;
}

void CDateTimeCtrl::SetFirstDayOfWeek(int day)
{
    QDateEdit* d = DateOf(this);
    if (!d)
        return;
    static const Qt::DayOfWeek days[] = {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday, Qt::Saturday, Qt::Sunday};
    // Day 0 is Monday through 6 for Sunday, as the table shows. Values out of range, or a control
    // without a popup calendar, are ignored.
    if (day >= 0 && day < 7 && d->calendarWidget())
        d->calendarWidget()->setFirstDayOfWeek(days[day]);
}

LRESULT CDateTimeCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case DTM_SETFORMAT:
        return SetFormat(reinterpret_cast<LPCTSTR>(lParam));
    case DTM_SETRANGE: {
        // lParam points to two SYSTEMTIMEs, the minimum first and the maximum second. The GDTR
        // bits in wParam choose which ends are set, and the other end goes back to its default
        // bound.
        auto* st = reinterpret_cast<SYSTEMTIME*>(lParam);
        COleDateTime lo(st[0].wYear, st[0].wMonth, st[0].wDay), hi(st[1].wYear, st[1].wMonth, st[1].wDay);
        return SetRange((wParam & GDTR_MIN) ? &lo : nullptr, (wParam & GDTR_MAX) ? &hi : nullptr);
    }
    case MCM_SETFIRSTDAYOFWEEK:
        SetFirstDayOfWeek((int)lParam);
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// ---- CSpinButtonCtrl

static UpDown* SpinOf(const CSpinButtonCtrl* c) { return dynamic_cast<UpDown*>(c->GetWidget()); }

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(UPDOWN_CLASS, "", dwStyle, rect, pParentWnd, nID);
}

// The short range goes through the 32-bit version unchanged.
void CSpinButtonCtrl::SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper)
{
    if (UpDown* s = SpinOf(this)) {
        s->lower = nLower;
        s->upper = nUpper;
        // The range may be reversed, so the position is clamped between the smaller and the larger
        // bound. For example, a range of 10 to 0 turns a position of 15 into 10.
        s->pos = std::clamp(s->pos, std::min(nLower, nUpper), std::max(nLower, nUpper));
    }
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    UpDown* s = SpinOf(this);
    lower = s ? s->lower : 0;
    upper = s ? s->upper : 0;
}

DWORD CSpinButtonCtrl::GetRange() const
{
    int lo, hi;
    GetRange(lo, hi);
    // Packs upper into the low word and lower into the high word. For example, 0 to 100 gives
    // 0x00000064.
    return (DWORD)MAKELONG(hi, lo);
}

int CSpinButtonCtrl::SetPos(int nPos)
{
    UpDown* s = SpinOf(this);
    if (!s)
        return 0;
    int old = s->pos;
    // Clamped like the range. With UDS_SETBUDDYINT and a buddy, the buddy shows the new value in
    // decimal. The return value is the previous stored position.
    s->pos = std::clamp(nPos, std::min(s->lower, s->upper), std::max(s->lower, s->upper));
    AfxWndInfo* info = InfoOf(s);
    if (info && (info->style & UDS_SETBUDDYINT) && s->buddy) {
        CString text;
        text.Format("%d", s->pos);
        CWnd::FromHandle(HandleOf(s->buddy))->SetWindowText(text);
    }
    return old;
}

int CSpinButtonCtrl::GetPos() const
{
    UpDown* s = SpinOf(this);
    if (!s)
        return 0;
    AfxWndInfo* info = InfoOf(s);
    // With UDS_SETBUDDYINT, the buddy's text wins, so a number the user typed is returned as it
    // stands, without clamping. Text that does not parse falls back to the stored position.
    if (info && (info->style & UDS_SETBUDDYINT) && s->buddy) {
        long long v = 0;
        if (AfxParseInt(GetWidgetText(s->buddy), v))
            return (int)v;
    }
    return s->pos;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    UpDown* s = SpinOf(this);
    if (!s)
        return nullptr;
    CWnd* old = GetBuddy();
    // A null window removes the buddy. The return value is the previous buddy window.
    s->SetBuddy(pWndBuddy ? pWndBuddy->GetWidget() : nullptr);
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    UpDown* s = SpinOf(this);
    return s && s->buddy ? CWnd::FromHandle(HandleOf(s->buddy)) : nullptr;
}

// The acceleration table has no effect, and the base always reports as 10.
BOOL CSpinButtonCtrl::SetAccel(int, UDACCEL*) { return TRUE; }
int CSpinButtonCtrl::SetBase(int) { return 10; }

// ---- CSliderCtrl

static QSlider* SliderOf(const CSliderCtrl* c) { return qobject_cast<QSlider*>(c->GetWidget()); }

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(TRACKBAR_CLASS, "", dwStyle, rect, pParentWnd, nID);
}

// The redraw flag is ignored. Qt moves a current value that falls outside the new range onto its
// nearest limit.
void CSliderCtrl::SetRange(int nMin, int nMax, BOOL)
{
    if (QSlider* s = SliderOf(this)) {
        ProgramChange change(s);
        s->setRange(nMin, nMax);
    }
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    QSlider* s = SliderOf(this);
    nMin = s ? s->minimum() : 0;
    nMax = s ? s->maximum() : 0;
}

int CSliderCtrl::GetRangeMin() const { return SliderOf(this) ? SliderOf(this)->minimum() : 0; }
int CSliderCtrl::GetRangeMax() const { return SliderOf(this) ? SliderOf(this)->maximum() : 0; }

// Turns on tick marks below the slider if none are shown. An existing tick position is kept.
void CSliderCtrl::SetTicFreq(int nFreq)
{
    if (QSlider* s = SliderOf(this)) {
        s->setTickInterval(nFreq);
        if (s->tickPosition() == QSlider::NoTicks)
            s->setTickPosition(QSlider::TicksBelow);
    }
}

void CSliderCtrl::SetPos(int nPos)
{
    if (QSlider* s = SliderOf(this)) {
        ProgramChange change(s);
        // Qt clamps the value to the range.
        s->setValue(nPos);
    }
}

int CSliderCtrl::GetPos() const { return SliderOf(this) ? SliderOf(this)->value() : 0; }

// Returns the previous page size, or 0 without a control.
int CSliderCtrl::SetPageSize(int nSize)
{
    QSlider* s = SliderOf(this);
    int old = s ? s->pageStep() : 0;
    if (s)
        s->setPageStep(nSize);
    return old;
}

int CSliderCtrl::SetLineSize(int nSize)
{
    QSlider* s = SliderOf(this);
    int old = s ? s->singleStep() : 0;
    if (s)
        s->setSingleStep(nSize);
    return old;
}

// ---- CProgressCtrl

static QProgressBar* ProgressOf(const CProgressCtrl* c) { return qobject_cast<QProgressBar*>(c->GetWidget()); }

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(PROGRESS_CLASS, "", dwStyle, rect, pParentWnd, nID);
}

void CProgressCtrl::SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
    if (QProgressBar* p = ProgressOf(this))
        p->setRange(nLower, nUpper);
}

int CProgressCtrl::SetPos(int nPos)
{
    QProgressBar* p = ProgressOf(this);
    if (!p)
        return 0;
    int old = p->value();
    // Clamped to the range. For example, SetPos(150) on 0 to 100 gives 100, and the previous value
    // is returned.
    p->setValue(std::clamp(nPos, p->minimum(), p->maximum()));
    return old;
}

int CProgressCtrl::GetPos() const { return ProgressOf(this) ? ProgressOf(this)->value() : 0; }
// Goes through SetPos, so the result is clamped too. The return value is the position before the
// offset.
int CProgressCtrl::OffsetPos(int nPos) { return SetPos(GetPos() + nPos); }

int CProgressCtrl::SetStep(int nStep)
{
    QProgressBar* p = ProgressOf(this);
    int old = p ? p->property("afxStep").toInt() : 0;
    if (p)
        p->setProperty("afxStep", nStep);
    // A step that was never set, or was set to 0, reads back as 10.
    return old == 0 ? 10 : old;
}

int CProgressCtrl::StepIt()
{
    QProgressBar* p = ProgressOf(this);
    // A step that was never set counts as 10.
    int step = p && p->property("afxStep").isValid() ? p->property("afxStep").toInt() : 10;
    int old = GetPos();
    if (p) {
        int next = old + step;
        // A step past the maximum carries the excess over from the minimum. For example, 95 plus
        // 10 on 0 to 100 gives 5. The return value is the position before the step.
        if (next > p->maximum())
            next = p->minimum() + (next - p->maximum());   // wraps as on Windows
        p->setValue(next);
    }
    return old;
}

// ---- CToolTipCtrl: tools are rectangles of windows; Qt's tooltip event shows their texts

struct CToolTipCtrl::Tools {
    // Parallel to tools: the same index holds a tool's text. It stays empty for a tool whose text
    // comes through the callback.
    std::vector<TOOLINFO> tools;
    std::vector<std::string> texts;
    // Cleared by Activate(FALSE). While off, GetTipTextAt finds no text.
    bool active = true;
    // A child of the tooltip's widget: it goes with the widget, also when the dialog that holds
    // the control ends before the control object does.
    QPointer<QObject> filter;
};

namespace afxgui {
// Sits on each tool's widget and turns Qt's tooltip event into a lookup in the owning
// CToolTipCtrl.
class ToolTipFilter : public QObject {
public:
    ToolTipFilter(CToolTipCtrl* owner, QObject* parent) : QObject(parent), m_owner(owner) {}
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::ToolTip)
            return false;
        auto* w = qobject_cast<QWidget*>(obj);
        QWidget* owner = w;
        // A widget that stands for another names it in its afxOwner property. The point is then
        // mapped into that owner's coordinates, so it matches the rectangles registered for the
        // owner.
        if (QVariant o = w->property("afxOwner"); o.isValid())
            owner = static_cast<QWidget*>(o.value<QObject*>());
        auto* he = static_cast<QHelpEvent*>(ev);
        QPoint p = w->mapTo(owner, he->pos());
        CString text;
        Guard([&] { text = m_owner->GetTipTextAt(CWnd::FromHandle(HandleOf(owner)), CPoint(p.x(), p.y())); });
        ShowToolTip(he->globalPos(), text, w);
        // Consumes the event, so Qt's own tooltip for the widget never shows.
        return true;
    }

private:
    // Not owned. The filter lives as a child of the tooltip's widget.
    CToolTipCtrl* m_owner;
};
}   // namespace afxgui

// All tool data sits behind one pointer, so Create can replace it in one step.
CToolTipCtrl::CToolTipCtrl() : m_tools(std::make_unique<Tools>()) {}
// The QPointer is null once the widget has already deleted its child, and deleting null then does
// nothing.
CToolTipCtrl::~CToolTipCtrl() { delete m_tools->filter.data(); }

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    // A control made again (its dialog run a second time) gets a tooltip of its own, without the
    // tools of its former window.
    if (GetWidget())
        DestroyWindow();
    // Drops the old filter and every tool, so no tool of the former window survives.
    delete m_tools->filter.data();
    m_tools = std::make_unique<Tools>();
    CRect r;
    // An empty rectangle and no ID. The tooltip window only anchors the filter, while ShowToolTip
    // does the showing.
    if (!CWnd::CreateEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | dwStyle, r, pParentWnd, 0))
        return FALSE;
    // A filter exists only after a successful Create. AddTool before that records the tool but
    // installs no filter.
    m_tools->filter = new ToolTipFilter(this, GetWidget());
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    if (!pWnd || !pWnd->GetWidget())
        return FALSE;
    TOOLINFO ti = {};
    ti.cbSize = sizeof(TOOLINFO);
    ti.hwnd = pWnd->m_hWnd;
    ti.uId = nIDTool;
    // Without a rectangle the whole window is the tool, marked by TTF_IDISHWND.
    ti.uFlags = lpRectTool ? 0 : TTF_IDISHWND;
    if (lpRectTool)
        ti.rect = *lpRectTool;
    // The text is kept here, and the TOOLINFO holds only null or the callback marker. Adding the
    // same window and ID twice appends a second entry, and the first one wins on lookup.
    m_tools->texts.emplace_back(lpszText == LPSTR_TEXTCALLBACK ? std::string() : std::string(lpszText ? lpszText : ""));
    ti.lpszText = lpszText == LPSTR_TEXTCALLBACK ? LPSTR_TEXTCALLBACK : nullptr;
    m_tools->tools.push_back(ti);
    if (m_tools->filter) {
        QWidget* w = pWnd->GetWidget();
        w->installEventFilter(m_tools->filter);
        // Mouse events of a scroll area go to its viewport, which therefore needs the filter too.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            area->viewport()->installEventFilter(m_tools->filter);
    }
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    CString text;
    text.LoadString(nIDText);
    // The text comes from the string resource and is then added as a plain text.
    return AddTool(pWnd, text, lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    // Removes only the first matching tool, from both vectors, so they stay aligned.
    for (size_t i = 0; i < m_tools->tools.size(); ++i) {
        if (m_tools->tools[i].hwnd == pWnd->m_hWnd && m_tools->tools[i].uId == nIDTool) {
            m_tools->tools.erase(m_tools->tools.begin() + (long)i);
            m_tools->texts.erase(m_tools->texts.begin() + (long)i);
            return;
        }
    }
}

void CToolTipCtrl::SetToolInfo(LPTOOLINFO p)
{
    for (size_t i = 0; i < m_tools->tools.size(); ++i) {
        TOOLINFO& t = m_tools->tools[i];
        // Updates every tool with this window and ID. The rectangle and flags are replaced
        // outright.
        if (t.hwnd == p->hwnd && t.uId == p->uId) {
            t.rect = p->rect;
            t.uFlags = p->uFlags;
            // A null text keeps the stored text. The callback marker makes the tool ask its owner
            // instead.
            if (p->lpszText && p->lpszText != LPSTR_TEXTCALLBACK)
                m_tools->texts[i] = p->lpszText;
            t.lpszText = p->lpszText == LPSTR_TEXTCALLBACK ? LPSTR_TEXTCALLBACK : nullptr;
        }
    }
}

BOOL CToolTipCtrl::GetToolInfo(LPTOOLINFO p, CWnd* pWnd, UINT_PTR nIDTool) const
{
    for (size_t i = 0; i < m_tools->tools.size(); ++i) {
        const TOOLINFO& t = m_tools->tools[i];
        if (pWnd && t.hwnd == pWnd->m_hWnd && t.uId == nIDTool) {
            *p = t;
            // The text pointer points into internal storage and stays usable only until that
            // tool's text changes or the tool is removed.
            p->lpszText = t.lpszText == LPSTR_TEXTCALLBACK ? LPSTR_TEXTCALLBACK : const_cast<char*>(m_tools->texts[i].c_str());
            return TRUE;
        }
    }
    return FALSE;
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    TOOLINFO ti = {};
    if (GetToolInfo(&ti, pWnd, nIDTool)) {
        ti.rect = *lpRect;
        // Nulls the text pointer, so SetToolInfo keeps the stored text rather than copying it onto
        // itself.
        ti.lpszText = ti.lpszText == LPSTR_TEXTCALLBACK ? LPSTR_TEXTCALLBACK : nullptr;
        SetToolInfo(&ti);
    }
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    // Changes the stored text of every matching tool, but not the callback marker. A callback tool
    // therefore still asks its owner.
    for (size_t i = 0; i < m_tools->tools.size(); ++i) {
        if (pWnd && m_tools->tools[i].hwnd == pWnd->m_hWnd && m_tools->tools[i].uId == nIDTool)
            m_tools->texts[i] = lpszText ? lpszText : "";
    }
}

// The delay and maximum-width setters have no effect, and the maximum width always reads as -1.
void CToolTipCtrl::RelayEvent(LPMSG) {}   // Qt delivers the tooltip events itself
void CToolTipCtrl::Activate(BOOL bActivate) { m_tools->active = bActivate != FALSE; }
void CToolTipCtrl::SetDelayTime(UINT) {}
void CToolTipCtrl::SetDelayTime(DWORD, int) {}
int CToolTipCtrl::SetMaxTipWidth(int) { return -1; }
// Counts every added entry, including duplicates.
int CToolTipCtrl::GetToolCount() const { return (int)m_tools->tools.size(); }

CString CToolTipCtrl::GetTipTextAt(CWnd* pWnd, CPoint point) const
{
    if (!m_tools->active || !pWnd)
        return CString();
    for (size_t i = 0; i < m_tools->tools.size(); ++i) {
        const TOOLINFO& t = m_tools->tools[i];
        if (t.hwnd != pWnd->m_hWnd)
            continue;
        // Takes the first tool of this window that either covers the whole window or whose
        // rectangle holds the point.
        if (!(t.uFlags & TTF_IDISHWND) && !CRect(t.rect).PtInRect(point))
            continue;
        if (t.lpszText != LPSTR_TEXTCALLBACK)
            return CString(m_tools->texts[i]);
        // Ask the owner (TTN_NEEDTEXT; the header's owner for header tips).
        NMTTDISPINFO di = {};
        di.hdr.hwndFrom = m_hWnd;
        di.hdr.idFrom = t.uId;
        di.hdr.code = TTN_NEEDTEXT;
        di.lParam = t.lParam;
        // The notification goes to the tooltip's owner, or, when it has none, to the tool window's
        // parent.
        CWnd* owner = GetOwner() ? GetOwner() : pWnd->GetParent();
        if (owner)
            owner->SendMessage(WM_NOTIFY, t.uId, (LPARAM)&di);
        // The reply may point lpszText at its own string or fill szText inline. Since di was
        // zeroed, no reply at all gives an empty string.
        return CString(di.lpszText && di.lpszText != LPSTR_TEXTCALLBACK ? di.lpszText : di.szText);
    }
    return CString();
}

LRESULT CToolTipCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // TTM_SETTOOLINFO updates the stored tool, and TTM_RELAYEVENT is accepted and ignored. Both
    // return 0.
    case TTM_SETTOOLINFO:
        SetToolInfo(reinterpret_cast<LPTOOLINFO>(lParam));
        return 0;
    case TTM_RELAYEVENT:
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
