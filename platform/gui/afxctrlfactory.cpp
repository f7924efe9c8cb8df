// Creates the Qt widget of each control kind and wires its signals to the Windows notifications
// that a user's action produces. Changes the program makes are made under ProgramChange, so the
// signals they raise are not taken for the user's.
#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QRegularExpressionValidator>
#include <QShortcutEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolButton>

#include "afx/afx_clock.h"
#include "afx/afx_text.h"
#include "gui/afxcmn.h"
#include "gui/afxctrl.h"
#include "gui/afxwidgets.h"

namespace afxgui {

// A HeaderView gets a CHeaderCtrl whatever its kind, because the test comes before the switch.
// Custom, and any value the switch does not name, fall through to a plain CWnd.
CWnd* NewWrapperFor(AfxCtl kind, QWidget* widget)
{
    if (dynamic_cast<HeaderView*>(widget))
        return new CHeaderCtrl;
    switch (kind) {
    case AfxCtl::Label: case AfxCtl::Icon: case AfxCtl::Picture: return new CStatic;
    case AfxCtl::GroupBox: case AfxCtl::Button: case AfxCtl::DefButton: case AfxCtl::CheckBox:
    case AfxCtl::Check3State: case AfxCtl::Radio: case AfxCtl::OwnerDrawButton:
        return new CButton;
    case AfxCtl::Edit: return new CEdit;
    case AfxCtl::Combo: return new CComboBox;
    case AfxCtl::ListBox: return new CListBox;
    case AfxCtl::CheckListBox: return new CCheckListBox;
    case AfxCtl::ListView: return new CListCtrl;
    case AfxCtl::TreeView: return new CTreeCtrl;
    case AfxCtl::Tab: return new CTabCtrl;
    case AfxCtl::DateTime: return new CDateTimeCtrl;
    case AfxCtl::Spin: return new CSpinButtonCtrl;
    case AfxCtl::Slider: return new CSliderCtrl;
    case AfxCtl::Progress: return new CProgressCtrl;
    case AfxCtl::Custom: break;
    }
    return new CWnd;
}

AfxCtl KindFromClassName(LPCTSTR className, DWORD style)
{
    // A null class name is read as an empty one and ends as Custom.
    CString name = className ? className : "";
    if (name.CompareNoCase(WC_BUTTON) == 0) {
        // Only the type bits count. For example "button" with BS_AUTORADIOBUTTON gives Radio, and
        // every type not listed, the plain push button among them, gives Button.
        switch (style & BS_TYPEMASK) {
        case BS_DEFPUSHBUTTON: return AfxCtl::DefButton;
        case BS_CHECKBOX: case BS_AUTOCHECKBOX: return AfxCtl::CheckBox;
        case BS_3STATE: case BS_AUTO3STATE: return AfxCtl::Check3State;
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return AfxCtl::Radio;
        case BS_GROUPBOX: return AfxCtl::GroupBox;
        case BS_OWNERDRAW: return AfxCtl::OwnerDrawButton;
        default: return AfxCtl::Button;
        }
    }
    if (name.CompareNoCase(WC_STATIC) == 0) {
        DWORD type = style & SS_TYPEMASK;
        // SS_ICON gives Icon, SS_BITMAP gives Picture, and every other static type, centred,
        // right-aligned or etched included, gives Label.
        return type == SS_ICON ? AfxCtl::Icon : type == SS_BITMAP ? AfxCtl::Picture : AfxCtl::Label;
    }
    struct Entry {
        const char* name;
        AfxCtl kind;
    };
    static const Entry entries[] = {
        {WC_EDIT, AfxCtl::Edit}, {WC_COMBOBOX, AfxCtl::Combo}, {WC_LISTBOX, AfxCtl::ListBox},
        {WC_LISTVIEW, AfxCtl::ListView}, {WC_TREEVIEW, AfxCtl::TreeView}, {WC_TABCONTROL, AfxCtl::Tab},
        {UPDOWN_CLASS, AfxCtl::Spin}, {TRACKBAR_CLASS, AfxCtl::Slider}, {PROGRESS_CLASS, AfxCtl::Progress},
        {DATETIMEPICK_CLASS, AfxCtl::DateTime},
    };
    // Names compare case-insensitively, as window class names do on Windows. A name matching none
    // of them, such as a class the program registers itself, is Custom, and CreateControl looks
    // that up with AfxFindControlClass.
    for (const Entry& e : entries) {
        if (name.CompareNoCase(e.name) == 0)
            return e.kind;
    }
    return AfxCtl::Custom;
}

// ---- widgets

bool IsOwnerDrawn(const QWidget* control, UINT ctlType)
{
    AfxWndInfo* info = InfoOf(control);
    // A combo box is tested against the combo owner-draw bits; every other ctlType against the
    // list-box bits. An unregistered widget counts as not owner-drawn.
    DWORD ownerDraw = ctlType == ODT_COMBOBOX ? (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)
                                              : (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE);
    return info && (info->style & ownerDraw);
}

static ULONG_PTR ItemDataOf(QWidget* control, int index)
{
    // Data lives under RoleItemData as an unsigned 64-bit value. A widget that is neither box
    // yields 0.
    if (auto* combo = dynamic_cast<ComboBox*>(control))
        return (ULONG_PTR)combo->itemData(index, RoleItemData).toULongLong();
    if (auto* list = dynamic_cast<ListWidget*>(control))
        return (ULONG_PTR)list->item(index)->data(RoleItemData).toULongLong();
    return 0;
}

// Reports the items first to last inclusive, so the destructors pass 0 and count()-1 for the whole
// box. A box that is not owner-drawn reports nothing.
void SendDeleteItems(QWidget* control, UINT ctlType, int first, int last)
{
    if (!IsOwnerDrawn(control, ctlType))
        return;
    AfxWndInfo* info = InfoOf(control);
    for (int i = first; i <= last; ++i) {
        ULONG_PTR data = ItemDataOf(control, i);
        // Items whose data is 0 are not reported.
        if (data == 0)
            continue;
        // Fields in order: control type, id, item index, the box's handle, item data.
        DELETEITEMSTRUCT dis = {ctlType, info->id, (UINT)i, HandleOf(control), data};
        Guard([&] {
            // The parent must still be registered, not merely named, for the message to go to it.
            if (info->hwndParent && InfoOf(info->hwndParent)) {
                SendWindowMessage(WidgetOf(info->hwndParent), WM_DELETEITEM, info->id, (LPARAM)&dis);
            } else if (CWnd* self = info->pPermanent) {
                // The parent went first (its window is being torn down): the box's own object
                // still hears of its items, as reflection would have told it.
                LRESULT result = 0;
                self->OnChildNotify(WM_DELETEITEM, info->id, (LPARAM)&dis, &result);
            }
        });
    }
}

// Finds where an item goes in a sorted owner-drawn box by asking the parent with WM_COMPAREITEM.
// It walks from the top with each existing item as the first item and the new data as the second
// (item id -1), and stops at the first item the parent orders after the new one. For existing A,
// B, D and new C, replies -1, -1, 1 give index 2. Equal items (0) are passed, so a duplicate lands
// after its equals. Without a parent the item is appended.
int SortedInsertIndex(QWidget* control, UINT ctlType, int count, const std::function<ULONG_PTR(int)>& dataAt,
                      ULONG_PTR data)
{
    AfxWndInfo* info = InfoOf(control);
    if (!info || !info->hwndParent)
        return count;
    int index = 0;
    while (index < count) {
        COMPAREITEMSTRUCT cis = {ctlType, info->id, HandleOf(control), (UINT)index, dataAt(index), (UINT)-1, data, 0};
        LRESULT order = 0;
        Guard([&] { order = SendWindowMessage(WidgetOf(info->hwndParent), WM_COMPAREITEM, info->id, (LPARAM)&cis); });
        // The cast keeps the sign of the parent's answer; only a positive one stops the walk.
        if ((int)order > 0)
            break;
        ++index;
    }
    return index;
}

// Lets the parent draw with this widget's QPainter through a CDC wrapped around it. Nothing is
// drawn for a control without a parent.
void SendDrawItem(QWidget* control, QPainter* painter, UINT ctlType, UINT itemId, UINT action, UINT state,
                  const QRect& rect, ULONG_PTR itemData)
{
    AfxWndInfo* info = InfoOf(control);
    if (!info || !info->hwndParent)
        return;
    CDC dc(painter);
    // RECT right and bottom are exclusive: a rect at x 10 and width 50 gives right 60, where
    // QRect::right() would be 59.
    DRAWITEMSTRUCT dis = {ctlType, info->id, itemId, action, state, HandleOf(control), dc.GetSafeHdc(),
                          {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()},
                          itemData};
    Guard([&] { SendWindowMessage(WidgetOf(info->hwndParent), WM_DRAWITEM, info->id, (LPARAM)&dis); });
}

// A button's mnemonic clicks it at once, as the dialog manager does (Qt would animate the click
// and let the button go a tenth of a second later); a check box or radio button takes the focus
// first. A mnemonic that two controls share moves the focus between them, as Qt has it.
static bool MnemonicClick(QAbstractButton* button, QEvent* e)
{
    // An ambiguous shortcut is left to Qt, which moves the focus. A disabled button ignores its
    // mnemonic.
    if (e->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(e)->isAmbiguous() || !button->isEnabled())
        return false;
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    // click() completes at once and emits clicked, so WireButton's BN_CLICKED goes out before this
    // returns.
    button->click();
    return true;
}

// Qt's own handler runs only when MnemonicClick did not take the event.
bool PushButton::event(QEvent* e) { return MnemonicClick(this, e) || QPushButton::event(e); }
bool CheckBox::event(QEvent* e) { return MnemonicClick(this, e) || QCheckBox::event(e); }
bool RadioButton::event(QEvent* e) { return MnemonicClick(this, e) || QRadioButton::event(e); }

// An owner-drawn button paints nothing itself; the whole face comes from the parent's WM_DRAWITEM,
// with item 0 and data 0. For example, pressed with the focus gives ODS_SELECTED | ODS_FOCUS.
void PushButton::paintEvent(QPaintEvent* e)
{
    if (!ownerDraw) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter painter(this);
    UINT state = 0;
    if (isDown())
        state |= ODS_SELECTED;
    if (hasFocus())
        state |= ODS_FOCUS;
    if (!isEnabled())
        state |= ODS_DISABLED;
    SendDrawItem(this, &painter, ODT_BUTTON, 0, ODA_DRAWENTIRE, state, rect(), 0);
}

// Styles draw the focus mark of a box only while the window's focus moves by the keyboard's Tab;
// the dialog manager moves it within a radio group by the arrow keys and to the first control as
// the dialog opens, where a keyboard user needs it as much.
static void ShowFocusMark(const QWidget* box, QStyleOptionButton* option)
{
    // State_KeyboardFocusChange is added too, so the style draws the mark however the focus
    // arrived.
    if (box->hasFocus())
        option->state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
}

void CheckBox::initStyleOption(QStyleOptionButton* option) const
{
    QCheckBox::initStyleOption(option);
    ShowFocusMark(this, option);
}

void RadioButton::initStyleOption(QStyleOptionButton* option) const
{
    QRadioButton::initStyleOption(option);
    ShowFocusMark(this, option);
}

void CheckBox::nextCheckState()
{
    if (!isTristate()) {
        QCheckBox::nextCheckState();
        return;
    }
    // Qt's own tristate cycle goes through the partial state before checked; this one follows the
    // Windows order. Any state other than the two named, the partial one, returns to unchecked.
    switch (checkState()) {
    case Qt::Unchecked: setCheckState(Qt::Checked); break;
    case Qt::Checked: setCheckState(Qt::PartiallyChecked); break;
    default: setCheckState(Qt::Unchecked); break;
    }
}

// Checks this button, then walks the dialog group from it until the walk returns to it or ends.
// Each other Radio-kind control is unchecked under ProgramChange, so that change is not taken for
// the user's.
void RadioButton::nextCheckState()
{
    setChecked(true);
    AfxWndInfo* info = InfoOf(this);
    // Without a registered parent there is no group to walk; only this button changes.
    if (!info || !info->hwndParent)
        return;
    CWnd* parent = CWnd::FromHandle(info->hwndParent);
    CWnd* self = CWnd::FromHandle(HandleOf(this));
    // The other auto radio buttons of the group lose their check.
    for (CWnd* w = parent->GetNextDlgGroupItem(self); w && w != self; w = parent->GetNextDlgGroupItem(w)) {
        AfxWndInfo* other = InfoOf(w->m_hWnd);
        if (other && other->kind == AfxCtl::Radio) {
            ProgramChange change(w->GetWidget());
            static_cast<QRadioButton*>(w->GetWidget())->setChecked(false);
        }
    }
}

void RadioButton::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    AfxWndInfo* info = InfoOf(this);
    // Only plain arrows move between the group's buttons; the keypad flag is masked off so keypad
    // arrows count too. Any other modifier, or a button with no parent, leaves the key to Qt.
    if (!arrow || (e->modifiers() & ~Qt::KeypadModifier) || !info || !info->hwndParent) {
        QRadioButton::keyPressEvent(e);
        return;
    }
    // Left and Up walk the group backwards.
    const BOOL previous = key == Qt::Key_Left || key == Qt::Key_Up;
    CWnd* parent = CWnd::FromHandle(info->hwndParent);
    CWnd* self = CWnd::FromHandle(HandleOf(this));
    // Past what cannot take the focus: hidden or disabled controls, labels and group boxes.
    CWnd* next = parent->GetNextDlgGroupItem(self, previous);
    while (next && next != self &&
           (!next->GetWidget()->isVisible() || !next->GetWidget()->isEnabled() || next->GetWidget()->focusPolicy() == Qt::NoFocus))
        next = parent->GetNextDlgGroupItem(next, previous);
    // With nothing else in the group able to take the focus, the arrow is swallowed rather than
    // given to Qt.
    if (!next || next == self)
        return;
    next->SetFocus();
    AfxWndInfo* target = InfoOf(next->m_hWnd);
    // Only an auto radio button is checked by the move, and only if not checked already. For
    // example, Down on the second of three auto buttons focuses and checks the third.
    if (target && target->kind == AfxCtl::Radio && (target->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
        next->SendMessage(BM_GETCHECK) != BST_CHECKED)
        next->SendMessage(BM_CLICK);
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    AfxWndInfo* info = InfoOf(this);
    // Without SS_NOTIFY the parent hears nothing of clicks.
    if (info && (info->style & SS_NOTIFY))
        SendCommandNotify(this, STN_CLICKED);
}

void Label::mouseDoubleClickEvent(QMouseEvent* e)
{
    QLabel::mouseDoubleClickEvent(e);
    AfxWndInfo* info = InfoOf(this);
    if (info && (info->style & SS_NOTIFY))
        SendCommandNotify(this, STN_DBLCLK);
}

// Labels that wrap text report 2 px more width than Qt's hint, and their height is measured for 2
// px less. Given 100 px, the height is that of the text laid out in 98. Labels showing a pixmap,
// or not wrapping, are unchanged.
constexpr int kWrapSlack = 2;

static bool WrapsText(const QLabel* label) { return label->wordWrap() && label->pixmap().isNull(); }

QSize Label::sizeHint() const { return QLabel::sizeHint() + QSize(WrapsText(this) ? kWrapSlack : 0, 0); }

QSize Label::minimumSizeHint() const { return QLabel::minimumSizeHint() + QSize(WrapsText(this) ? kWrapSlack : 0, 0); }

int Label::heightForWidth(int width) const { return QLabel::heightForWidth(WrapsText(this) ? width - kWrapSlack : width); }

// The parent chooses the colours and the font of a static through WM_CTLCOLORSTATIC (reflected to
// the control first), as the program's coloured labels do; each painting starts from the
// dialog's text colour, as each message does on Windows. The colours are those of an enabled
// label: a disabled one keeps the palette's grey, and shows the chosen colour again once enabled.
void Label::paintEvent(QPaintEvent* e)
{
    AfxWndInfo* info = InfoOf(this);
    // Image labels and labels with no parent paint as Qt has them, without asking the parent.
    if (info && info->hwndParent && pixmap().isNull()) {
        CDC dc;
        // The starting colours come from the parent widget, or from the label itself when it has
        // none.
        const QWidget* dialog = parentWidget() ? parentWidget() : this;
        dc.SetTextColor(AfxColorFromQt(dialog->palette().color(QPalette::Active, QPalette::WindowText)));
        dc.SetBkMode(OPAQUE);
        LRESULT brush = 0;
        Guard([&] {
            brush = SendWindowMessage(WidgetOf(info->hwndParent), WM_CTLCOLORSTATIC, (WPARAM)&dc, (LPARAM)HandleOf(this));
        });
        QPalette pal = palette();
        COLORREF ground = AfxColorFromQt(dialog->palette().color(QPalette::Active, QPalette::Window));
        // A nonzero reply that is not a null brush fills this painting at once and turns on
        // auto-fill for later ones. Otherwise the ground stays the dialog's window colour.
        if (brush && !CBrush::FromHandle((HBRUSH)brush)->m_bNull) {
            // The background of this painting too, not only of the next one.
            ground = CBrush::FromHandle((HBRUSH)brush)->m_color;
            QColor background = AfxColorToQt(ground);
            pal.setColor(QPalette::Window, background);
            setAutoFillBackground(true);
            QPainter(this).fillRect(rect(), background);
        }
        // A colour that would hardly show on the label's ground (the highlighted-text colour the
        // status lines ask for, on a dialog's face) is drawn in a readable one.
        const QColor text = AfxColorToQt(AfxReadableTextColor(dc.GetTextColor(), ground));
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            pal.setColor(group, QPalette::WindowText, text);
        // The palette is set only when it differs, so a paint that changes nothing does not raise
        // another palette change.
        if (pal != palette())
            setPalette(pal);
        // Keeps the colour the reply chose, before the readability adjustment, on the widget.
        setProperty("afxTextColor", (uint)dc.GetTextColor());
        // A font the answer selected into the DC is the text's font.
        if (CFont* font = dc.GetCurrentFont(); font && font->GetSafeHandle()) {
            QFont wanted = font->ToQFont();
            if (wanted != this->font())
                setFont(wanted);
        }
    }
    QLabel::paintEvent(e);
}

void PlainTextEdit::keyPressEvent(QKeyEvent* e)
{
    AfxWndInfo* info = InfoOf(this);
    bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // A multi-line edit without ES_WANTRETURN leaves a plain Enter to the dialog; Ctrl+Enter still
    // reaches the text.
    if (enter && info && !(info->style & ES_WANTRETURN) && !(e->modifiers() & Qt::ControlModifier)) {
        e->ignore();   // the dialog's default button
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

ComboBox::~ComboBox()
{
    // Items still in an owner-drawn box when it is destroyed are reported to its parent.
    if (count() > 0)
        SendDeleteItems(this, ODT_COMBOBOX, 0, count() - 1);
}

ListWidget::~ListWidget()
{
    if (count() > 0)
        SendDeleteItems(this, ODT_LISTBOX, 0, count() - 1);
}

void ComboBox::showPopup()
{
    // Sent before the list appears, so the parent can fill the list first.
    SendCommandNotify(this, CBN_DROPDOWN);
    if (droppedWidth > 0)
        view()->setMinimumWidth(droppedWidth);
    QComboBox::showPopup();
    // The list's frame stands for the Windows drop-down list window: the box learns it from
    // WM_CTLCOLORLISTBOX (owner-drawn boxes draw into it and may move it).
    QWidget* list = view()->window();
    // A list that has no window of its own is not registered.
    if (!list || list == window())
        return;
    AfxWndInfo* info = InfoOf(list);
    if (!info) {
        // Registered once, on the first drop-down, as a popup owned by the combo box.
        info = &Register(list, nullptr, 0, WS_POPUP | WS_BORDER, 0, false, AfxCtl::Custom);
        info->hwndOwner = HandleOf(this);
    }
    // The scroll style tracks the item count against the visible rows. With maxVisibleItems 12, as
    // CreateComboWidget sets it, 15 items give WS_VSCROLL and 10 clear it.
    info->style = count() > maxVisibleItems() ? (info->style | WS_VSCROLL) : (info->style & ~(DWORD)WS_VSCROLL);
    CDC dc;
    // Sent to the combo box itself, not to its parent, with a fresh DC and the list's handle.
    Guard([&] { SendWindowMessage(this, WM_CTLCOLORLISTBOX, (WPARAM)dc.GetSafeHdc(), (LPARAM)HandleOf(list)); });
}

void ComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // CBN_CLOSEUP follows Qt's closing, so the list is already hidden when the parent hears of it.
    SendCommandNotify(this, CBN_CLOSEUP);
}

void ComboBox::paintEvent(QPaintEvent* e)
{
    AfxWndInfo* info = InfoOf(this);
    // Only a non-editable owner-drawn box draws its field through the parent.
    if (!info || isEditable() || !(info->style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))) {
        QComboBox::paintEvent(e);
        return;
    }
    QPainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The frame and arrow are drawn with no text or icon; the parent's WM_DRAWITEM fills the edit
    // field.
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    style()->drawComplexControl(QStyle::CC_ComboBox, &opt, &painter, this);
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // A focused field reports itself as selected and focused. With no current item the item id is
    // -1 and the data 0.
    UINT state = ODS_COMBOBOXEDIT | (hasFocus() ? (ODS_SELECTED | ODS_FOCUS) : 0) | (isEnabled() ? 0 : ODS_DISABLED);
    int index = currentIndex();
    SendDrawItem(this, &painter, ODT_COMBOBOX, index < 0 ? (UINT)-1 : (UINT)index, ODA_DRAWENTIRE, state, field,
                 index < 0 ? 0 : (ULONG_PTR)itemData(index, RoleItemData).toULongLong());
}

// A three-state item that is neither on nor off shows, as on Windows, a tick in grey: Qt's
// square would read as no tick at all. The item is drawn ticked with the tick's colour greyed,
// then its text in the colour it has.
void ItemDelegate::PaintGreyedTick(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Drawn twice: first the item ticked, with every text colour grey and no text, then the text
    // alone in the normal or highlighted colour. The grey is the system grey text made readable on
    // the window colour.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.checkState = Qt::Checked;
    const QString text = opt.text;
    opt.text.clear();
    const COLORREF ground = GetSysColor(COLOR_WINDOW);
    const QColor grey = AfxColorToQt(AfxReadableTextColor(GetSysColor(COLOR_GRAYTEXT), ground));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
            opt.palette.setColor(group, role, grey);
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    opt.text = text;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(option.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // The text keeps the style's focus-frame margin plus one pixel from each side of its
    // rectangle.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    painter->drawText(textRect.adjusted(margin, 0, -margin, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    painter->restore();
}

void ItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Owner-drawn rows go wholly to the parent, one WM_DRAWITEM each. The painter is saved and
    // restored round it, so pens or fonts the parent selects do not carry into the next row.
    if (IsOwnerDrawn(m_control, m_ctlType)) {
        UINT state = 0;
        if (option.state & QStyle::State_Selected)
            state |= ODS_SELECTED;
        if (option.state & QStyle::State_HasFocus)
            state |= ODS_FOCUS;
        if (!(option.state & QStyle::State_Enabled))
            state |= ODS_DISABLED;
        painter->save();
        SendDrawItem(m_control, painter, m_ctlType, (UINT)index.row(), ODA_DRAWENTIRE, state, option.rect,
                     (ULONG_PTR)index.data(RoleItemData).toULongLong());
        painter->restore();
        return;
    }
    if (index.data(Qt::CheckStateRole).toInt() == Qt::PartiallyChecked) {
        PaintGreyedTick(painter, option, index);
        return;
    }
    auto* list = dynamic_cast<ListWidget*>(m_control);
    QString text = index.data(Qt::DisplayRole).toString();
    // Only list boxes with tab stops draw columns, and only for texts holding a tab; all else is
    // Qt's.
    if (!list || list->tabStops.empty() || !text.contains(QLatin1Char('\t'))) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Tab-separated columns at the box's tab stops.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    painter->save();
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QStringList parts = text.split(QLatin1Char('\t'));
    // Column layout works as follows. Part i starts at tab stop i-1 counted from the row's left
    // edge, but never before the previous part's end plus 4 px. Parts beyond the last stop start 8
    // px further still. With stops {40, 100} and "ab\tcd" where "ab" is 12 px wide, "ab" is drawn
    // at left+2 and x becomes left+18, so "cd" starts at left+40.
    int x = opt.rect.left() + 2;
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            size_t stop = (size_t)(i - 1);
            int next = stop < list->tabStops.size() ? opt.rect.left() + list->tabStops[stop] : x + 8;
            x = std::max(x, next);
        }
        QRect r(x, opt.rect.top(), opt.rect.right() - x, opt.rect.height());
        painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, parts[i]);
        x += opt.fontMetrics.horizontalAdvance(parts[i]) + 4;
    }
    painter->restore();
}

QSize ItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QVariant height = index.data(RoleItemHeight);
    // Height is chosen in this order: the item's own positive RoleItemHeight, then the control's
    // positive afxItemHeight property, then Qt's hint.
    if (height.isValid() && height.toInt() > 0)
        size.setHeight(height.toInt());
    else if (QVariant h = m_control->property("afxItemHeight"); h.isValid() && h.toInt() > 0)
        size.setHeight(h.toInt());
    AfxWndInfo* info = InfoOf(m_control);
    bool variable = info && (info->style & (m_ctlType == ODT_COMBOBOX ? CBS_OWNERDRAWVARIABLE : LBS_OWNERDRAWVARIABLE));
    // Variable-height owner-drawn items without their own height ask the parent, proposing the
    // size found so far. An item whose height value is set, even to 0, is never measured.
    if (variable && info->hwndParent && !height.isValid()) {
        MEASUREITEMSTRUCT mis = {m_ctlType, info->id, (UINT)index.row(), (UINT)size.width(), (UINT)size.height(),
                                 (ULONG_PTR)index.data(RoleItemData).toULongLong()};
        Guard([&] { SendWindowMessage(WidgetOf(info->hwndParent), WM_MEASUREITEM, info->id, (LPARAM)&mis); });
        // The parent's answer replaces the height; a parent that leaves the field alone keeps the
        // proposed one.
        size.setHeight((int)mis.itemHeight);
    }
    return size;
}

// ---- the dialog window

static CWnd* DialogOf(QWidget* w)
{
    AfxWndInfo* info = InfoOf(w);
    // Unregistered widgets have no CWnd.
    return info ? CWnd::FromHandle(HandleOf(w)) : nullptr;
}

// Enter presses the focused push button, else the dialog's default button (DM_GETDEFID).
static UINT DefaultButtonId(CWnd* dlg, HWND* hwndButton)
{
    // A focused push button of any of the three push kinds that belongs to the dialog wins over
    // the default.
    CWnd* focus = CWnd::GetFocus();
    AfxWndInfo* fi = focus ? InfoOf(focus->m_hWnd) : nullptr;
    if (fi && (fi->kind == AfxCtl::Button || fi->kind == AfxCtl::DefButton || fi->kind == AfxCtl::OwnerDrawButton) &&
        dlg->IsChild(focus)) {
        *hwndButton = focus->m_hWnd;
        return fi->id;
    }
    // DM_GETDEFID carries the id in its low word. The handle comes back null when no descendant
    // has that id, yet the id is still returned. For example, with the focus in an edit and the
    // reply IDOK, the result is IDOK and the OK button's handle.
    UINT id = LOWORD(dlg->SendMessage(DM_GETDEFID));
    CWnd* button = dlg->GetDescendantWindow((int)id);
    *hwndButton = button ? button->m_hWnd : nullptr;
    return id;
}

void DialogWidget::keyPressEvent(QKeyEvent* e)
{
    // Ignored keys go on to the parent widget, so a page's Enter and Escape reach the sheet's
    // dialog.
    if (isChildPage) {
        e->ignore();
        return;
    }
    CWnd* dlg = DialogOf(this);
    // Alt+Enter does not press a button.
    bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & Qt::AltModifier);
    if (dlg && enter) {
        HWND button = nullptr;
        UINT id = DefaultButtonId(dlg, &button);
        // A disabled target beeps and sends nothing.
        if (button && !WidgetOf(button)->isEnabled()) {
            QApplication::beep();
            return;
        }
        // A button on a property page tells its page, not the sheet.
        AfxWndInfo* bi = button ? InfoOf(button) : nullptr;
        CWnd* target = bi && bi->hwndParent ? CWnd::FromHandle(bi->hwndParent) : dlg;
        // BN_CLICKED is sent even with no button window, carrying the id alone.
        Guard([&] { target->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)button); });
        return;
    }
    if (dlg && e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        CWnd* cancel = dlg->GetDlgItem(IDCANCEL);
        // A disabled Cancel button swallows Escape; a dialog without one still gets IDCANCEL, with
        // no handle.
        if (cancel && !cancel->IsWindowEnabled())
            return;
        Guard([&] { dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)(cancel ? cancel->m_hWnd : nullptr)); });
        return;
    }
    QDialog::keyPressEvent(e);
}

// A window shows at the size its layout asks for, unless the program sized it, within the work
// area of its screen; Qt would cap it at two thirds of the screen, however much its content needs.
void DialogWidget::setVisible(bool visible)
{
    // Only when a top-level window that is not a page first shows. The second argument says
    // whether the program left its size alone.
    if (visible && !isChildPage && isWindow() && !isVisible())
        FitToWorkArea(this, !testAttribute(Qt::WA_Resized));
    QDialog::setVisible(visible);
}

// Centred on its owner as it shows, and inside the work area with its frame, which is known only
// now that the window is made.
void DialogWidget::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!isChildPage && isWindow())
        FitToWorkArea(this, false);
}

void DialogWidget::closeEvent(QCloseEvent* e)
{
    // Qt never closes the window itself; SC_CLOSE lets the program's handler decide.
    e->ignore();
    if (CWnd* dlg = DialogOf(this))
        Guard([&] { dlg->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); });
}

// QDialog::reject is not called, so the window stays until the program ends it.
void DialogWidget::reject()
{
    if (CWnd* dlg = DialogOf(this))
        Guard([&] { dlg->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); });
}

// ---- windows with window scroll bars

ScrollWindow::ScrollWindow(QWidget* parent, DWORD style, DWORD exStyle) : QAbstractScrollArea(parent)
{
    // Scroll bars are always shown or always hidden as the style says, not as content needs. The
    // afxClientIsViewport property makes ClientSurface hand out the viewport as the client area.
    bool edge = (style & WS_BORDER) || (exStyle & WS_EX_CLIENTEDGE);
    setFrameStyle(edge ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
    setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    setProperty("afxClientIsViewport", true);
    for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        QScrollBar* bar = orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
        // Each slider action in the table is reported with its Windows code; actions not in the
        // table send nothing.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, orientation](int action) {
            static const std::pair<int, UINT> codes[] = {
                {QAbstractSlider::SliderSingleStepSub, SB_LINEUP},   {QAbstractSlider::SliderSingleStepAdd, SB_LINEDOWN},
                {QAbstractSlider::SliderPageStepSub, SB_PAGEUP},     {QAbstractSlider::SliderPageStepAdd, SB_PAGEDOWN},
                {QAbstractSlider::SliderToMinimum, SB_TOP},          {QAbstractSlider::SliderToMaximum, SB_BOTTOM},
                {QAbstractSlider::SliderMove, SB_THUMBTRACK},
            };
            for (const auto& code : codes)
                if (code.first == action)
                    Guard([&] { Scrolled(orientation, code.second); });
        });
        // Releasing the thumb reports the final position, after the SB_THUMBTRACK steps of the
        // drag.
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, orientation] {
            Guard([&] { Scrolled(orientation, SB_THUMBPOSITION); });
        });
    }
}

void ScrollWindow::Scrolled(Qt::Orientation orientation, UINT code)
{
    // Moves the program made (see the ProgramChange at the end) are not reported back.
    if (IsProgramChange(this))
        return;
    QScrollBar* bar = orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
    UINT message = orientation == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
    // The position travels in the high word, as 16 bits.
    SendWindowMessage(this, message, MAKEWPARAM(code, (WORD)bar->sliderPosition()), 0);
    if (code == SB_THUMBTRACK)
        return;   // the thumb follows the mouse while it is dragged
    SendWindowMessage(this, message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    if (CWnd* wnd = CWnd::FromHandle(HandleOf(this))) {
        ProgramChange change(this);
        // The bar is then put where the window's own scroll position says, so it shows what the
        // handler decided. A handler that ignores SB_LINEDOWN leaves it unmoved.
        bar->setSliderPosition(wnd->GetScrollPos(orientation == Qt::Vertical ? SB_VERT : SB_HORZ));
    }
}

bool PressKeptFocus(const QWidget* button)
{
    // True for a button that cannot take focus by clicking, or that holds its window's focus.
    return !(button->focusPolicy() & Qt::ClickFocus) || button->window()->focusWidget() == button;
}

QWidget* ClientSurface(QWidget* widget)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    // The viewport for windows built as ScrollWindow, the widget itself for all others.
    return area && area->property("afxClientIsViewport").toBool() ? area->viewport() : widget;
}

// ---- the up-down control

UpDown::UpDown(QWidget* parent, bool horizontal) : QWidget(parent)
{
    // Two fixed 16 px auto-repeating arrow buttons that never take the focus.
    auto* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    down->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        b->setFixedWidth(16);
        b->setIconSize(QSize(8, 8));
    }
    // Horizontal controls put down (the left arrow) first, so left steps -1 and right +1.
    if (horizontal) {
        layout->addWidget(down);
        layout->addWidget(up);
    } else {
        layout->addWidget(up);
        layout->addWidget(down);
    }
    QObject::connect(up, &QToolButton::clicked, this, [this] { Guard([this] { Step(+1); }); });
    QObject::connect(down, &QToolButton::clicked, this, [this] { Guard([this] { Step(-1); }); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void UpDown::SetBuddy(QWidget* widget)
{
    // The filter moves from the old buddy to the new one; a null widget just removes it.
    if (buddy)
        buddy->removeEventFilter(this);
    buddy = widget;
    if (buddy)
        buddy->installEventFilter(this);
}

// Up and Down (Right and Left for a horizontal control) step the control from its buddy.
bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    AfxWndInfo* info = InfoOf(this);
    // Without UDS_ARROWKEYS the buddy's keys pass untouched. A handled arrow returns true, so the
    // buddy never sees it.
    if (watched != buddy || event->type() != QEvent::KeyPress || !info || !(info->style & UDS_ARROWKEYS))
        return false;
    bool horizontal = (info->style & UDS_HORZ) != 0;
    int key = static_cast<QKeyEvent*>(event)->key();
    int delta = key == (horizontal ? Qt::Key_Right : Qt::Key_Up) ? 1 : key == (horizontal ? Qt::Key_Left : Qt::Key_Down) ? -1 : 0;
    if (delta == 0)
        return false;
    Guard([&] { Step(delta); });
    return true;
}

void UpDown::Step(int delta)
{
    AfxWndInfo* info = InfoOf(this);
    if (!info)
        return;
    // The up arrow moves towards the upper end of the range, whichever way round it is given.
    if (upper < lower)
        delta = -delta;
    if ((info->style & UDS_SETBUDDYINT) && buddy) {
        long long v = 0;
        // The buddy's text wins over the stored position when it parses as a number.
        if (AfxParseInt(GetWidgetText(buddy), v))
            pos = (int)v;
    }
    NMUPDOWN nm = {};
    nm.iPos = pos;
    nm.iDelta = delta;
    // The parent may also change iDelta in its answer; the changed delta is the one applied.
    if (SendNotify(this, &nm.hdr, UDN_DELTAPOS) != 0)
        return;   // the parent refused the move
    int lo = std::min(lower, upper), hi = std::max(lower, upper);
    int next = pos + nm.iDelta;
    // Without UDS_WRAP the result stops at the ends; with it, it jumps to the other end. In 0..10
    // at 10, +1 gives 10, or 0 when wrapping.
    if (next > hi)
        next = (info->style & UDS_WRAP) ? lo : hi;
    if (next < lo)
        next = (info->style & UDS_WRAP) ? hi : lo;
    pos = next;
    if ((info->style & UDS_SETBUDDYINT) && buddy) {
        CString text;
        text.Format("%d", pos);
        // Written through CWnd, so the buddy's own change handling runs as for any program change
        // of its text.
        if (CWnd* b = CWnd::FromHandle(HandleOf(buddy)))
            b->SetWindowText(text);
    }
    UINT scroll = (info->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    if (info->hwndParent) {
        // The new position in the high word, THUMBPOSITION then ENDSCROLL, with this control's
        // handle as lParam.
        SendWindowMessage(WidgetOf(info->hwndParent), scroll, MAKEWPARAM(SB_THUMBPOSITION, (WORD)pos), (LPARAM)HandleOf(this));
        SendWindowMessage(WidgetOf(info->hwndParent), scroll, MAKEWPARAM(SB_ENDSCROLL, (WORD)pos), (LPARAM)HandleOf(this));
    }
}

// ---- creating a control's widget

static void WireButton(QAbstractButton* b)
{
    // Programmatic clicks done under ProgramChange send no BN_CLICKED.
    QObject::connect(b, &QAbstractButton::clicked, b, [b] {
        if (!IsProgramChange(b))
            Guard([b] { SendCommandNotify(b, BN_CLICKED); });
    });
}

static QWidget* CreateEditWidget(DWORD style, QWidget* parent)
{
    if (style & ES_MULTILINE) {
        auto* e = new PlainTextEdit(parent);
        e->setReadOnly(style & ES_READONLY);
        // ES_AUTOHSCROLL turns wrapping off; otherwise lines wrap at the widget's width.
        e->setLineWrapMode((style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [e] {
            // textChanged also fires for text the program sets, so those changes are filtered
            // here. The single-line edit below uses textEdited, which Qt emits only for the user's
            // edits.
            if (IsProgramChange(e))
                return;
            Guard([e] {
                SendCommandNotify(e, EN_UPDATE);
                SendCommandNotify(e, EN_CHANGE);
            });
        });
        return e;
    }
    auto* e = new QLineEdit(parent);
    e->setReadOnly(style & ES_READONLY);
    if (style & ES_PASSWORD)
        e->setEchoMode(QLineEdit::Password);
    if (style & ES_NUMBER)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    if (style & ES_RIGHT)
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    else if (style & ES_CENTER)
        e->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QObject::connect(e, &QLineEdit::textEdited, e, [e] {
        // The limit (EM_LIMITTEXT) holds for typing only, as on Windows; the program's own text
        // may be longer.
        int limit = e->property("afxLimit").toInt();
        // Typing or pasting past the limit is cut back and EN_MAXTEXT sent. With limit 5, pasting
        // "abcdefg" leaves "abcde". EN_UPDATE and EN_CHANGE still follow.
        if (limit > 0 && e->text().size() > limit) {
            ProgramChange change(e);
            e->setText(e->text().left(limit));
            Guard([e] { SendCommandNotify(e, EN_MAXTEXT); });
        }
        Guard([e] {
            SendCommandNotify(e, EN_UPDATE);
            SendCommandNotify(e, EN_CHANGE);
        });
    });
    return e;
}

static QWidget* CreateComboWidget(DWORD style, QWidget* parent)
{
    auto* c = new ComboBox(parent);
    // The low two style bits hold the box type.
    DWORD type = style & 3;
    c->setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
    // Enter in the edit field adds no item to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(12);
    c->setItemDelegate(new ItemDelegate(c, ODT_COMBOBOX));
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(8);
    QObject::connect(c, qOverload<int>(&QComboBox::activated), c, [c](int index) {
        // Picking the item already reported sends nothing again.
        if (IsProgramChange(c) || index == c->lastNotified)
            return;
        c->lastNotified = index;
        Guard([c] {
            SendCommandNotify(c, CBN_SELCHANGE);
            // CBN_SELENDOK goes out only when the list view is not showing at that moment.
            if (!c->view()->isVisible())
                SendCommandNotify(c, CBN_SELENDOK);
        });
    });
    if (c->lineEdit()) {
        c->lineEdit()->setProperty("afxOwner", QVariant::fromValue<QObject*>(c));
        QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [c] {
            // -2 matches no index, not even -1, so the next pick, even of the same item, is
            // reported.
            c->lastNotified = -2;   // typing leaves the list selection undefined
            Guard([c] {
                SendCommandNotify(c, CBN_EDITUPDATE);
                SendCommandNotify(c, CBN_EDITCHANGE);
            });
        });
    }
    return c;
}

static QWidget* CreateListBoxWidget(AfxCtl kind, DWORD style, QWidget* parent)
{
    auto* l = new ListWidget(parent);
    if (style & LBS_EXTENDEDSEL)
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else if (style & LBS_MULTIPLESEL)
        l->setSelectionMode(QAbstractItemView::MultiSelection);
    else
        l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setItemDelegate(new ItemDelegate(l, ODT_LISTBOX));
    // Only variable owner-drawn boxes let rows differ in height.
    l->setUniformItemSizes(!(style & LBS_OWNERDRAWVARIABLE));
    QObject::connect(l, &QListWidget::itemSelectionChanged, l, [l] {
        AfxWndInfo* info = InfoOf(l);
        if (IsProgramChange(l) || !info || !(info->style & LBS_NOTIFY))
            return;
        Guard([l] { SendCommandNotify(l, LBN_SELCHANGE); });
    });
    // Double clicks send LBN_DBLCLK with LBS_NOTIFY alone; there is no ProgramChange test here.
    QObject::connect(l, &QListWidget::itemDoubleClicked, l, [l] {
        AfxWndInfo* info = InfoOf(l);
        if (info && (info->style & LBS_NOTIFY))
            Guard([l] { SendCommandNotify(l, LBN_DBLCLK); });
    });
    if (kind == AfxCtl::CheckListBox) {
        QObject::connect(l, &QListWidget::itemChanged, l, [l](QListWidgetItem* item) {
            if (IsProgramChange(l))
                return;
            // Windows steps a three-state item from unchecked to checked to indeterminate; Qt
            // steps the other way round, so the state Qt reached names the one Windows shows.
            if (item->flags() & Qt::ItemIsUserTristate) {
                // Indexed by the state Qt reached, from Qt::Unchecked (0) through partial to
                // checked. Qt steps unchecked to partial (table gives checked), checked to
                // unchecked (gives partial), and partial to checked (gives unchecked).
                static const Qt::CheckState kWindowsStep[] = {Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked};
                ProgramChange change(l);
                item->setCheckState(kWindowsStep[item->checkState()]);
            }
            // The itemChanged raised by the correction above stops at the ProgramChange test, so
            // one CLBN_CHKCHANGE goes out per user change.
            Guard([l] { SendCommandNotify(l, CLBN_CHKCHANGE); });
        });
    }
    return l;
}

static QWidget* CreateSliderWidget(DWORD style, QWidget* parent)
{
    auto* s = new QSlider((style & TBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
    s->setRange(0, 100);
    // TBS_NOTICKS overrides TBS_AUTOTICKS.
    if (!(style & TBS_NOTICKS) && (style & TBS_AUTOTICKS))
        s->setTickPosition(QSlider::TicksBelow);
    auto scroll = [s](int code) {
        AfxWndInfo* info = InfoOf(s);
        // Nothing is sent for a slider with no parent, or for the program's own moves.
        if (!info || !info->hwndParent || IsProgramChange(s))
            return;
        UINT msg = s->orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
        Guard([&] {
            SendWindowMessage(WidgetOf(info->hwndParent), msg, MAKEWPARAM(code, (WORD)s->sliderPosition()), (LPARAM)HandleOf(s));
        });
    };
    // A drag reports every move as TB_THUMBTRACK; SliderMove actions are not mapped below, so
    // drags are not reported twice.
    QObject::connect(s, &QSlider::sliderMoved, s, [scroll](int) { scroll(TB_THUMBTRACK); });
    // Release sends the final position, the end of tracking, then NM_RELEASEDCAPTURE.
    QObject::connect(s, &QSlider::sliderReleased, s, [s, scroll] {
        scroll(TB_THUMBPOSITION);
        scroll(TB_ENDTRACK);
        NMHDR hdr = {};
        Guard([&] { SendNotify(s, &hdr, NM_RELEASEDCAPTURE); });
    });
    QObject::connect(s, &QSlider::actionTriggered, s, [s, scroll](int action) {
        int code = -1;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: code = TB_LINEDOWN; break;
        case QAbstractSlider::SliderSingleStepSub: code = TB_LINEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = TB_PAGEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = TB_PAGEUP; break;
        case QAbstractSlider::SliderToMinimum: code = TB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = TB_BOTTOM; break;
        default: break;
        }
        if (code >= 0) {
            // The value moves after this signal; report once it has.
            QMetaObject::invokeMethod(s, [scroll, code] {
                scroll(code);
                scroll(TB_ENDTRACK);
            }, Qt::QueuedConnection);
        }
    });
    return s;
}

static QWidget* CreateTabWidget(QWidget* parent)
{
    auto* t = new QTabBar(parent);
    t->setExpanding(false);
    t->setUsesScrollButtons(true);
    // afxCurSel holds the tab the owner accepted, -1 until one is set.
    t->setProperty("afxCurSel", -1);
    QObject::connect(t, &QTabBar::currentChanged, t, [t](int index) {
        if (IsProgramChange(t)) {
            // The program's own selection is taken as accepted without notifying.
            t->setProperty("afxCurSel", index);
            return;
        }
        // Qt has moved the row already; as on Windows it shows the old tab until the owner lets the
        // selection go (a property sheet's page may ask the user first, with its page still shown).
        {
            ProgramChange change(t);
            t->setCurrentIndex(t->property("afxCurSel").toInt());
        }
        Guard([t, index] {
            NMHDR hdr = {};
            // A nonzero answer to TCN_SELCHANGING keeps the old tab. On tab 0 with the user
            // clicking tab 2, the row shows 0 while asked, then 2, afxCurSel becomes 2, and
            // TCN_SELCHANGE follows.
            if (SendNotify(t, &hdr, TCN_SELCHANGING) != 0)
                return;
            {
                ProgramChange change(t);
                t->setCurrentIndex(index);
            }
            t->setProperty("afxCurSel", index);
            NMHDR hdr2 = {};
            SendNotify(t, &hdr2, TCN_SELCHANGE);
        });
    });
    return t;
}

// Tells the picker's parent that the month calendar drops down (DTN_DROPDOWN), so it can set the
// calendar up (its first weekday) before the user sees it.
class CalendarDropDownWatch : public QObject {
public:
    CalendarDropDownWatch(QDateEdit* picker) : QObject(picker), m_picker(picker) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Any top-level window shown on the watched object counts; the filter never stops the
        // show.
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            Guard([this] {
                NMHDR hdr = {};
                SendNotify(m_picker, &hdr, DTN_DROPDOWN);
            });
        }
        return false;
    }

private:
    QDateEdit* m_picker;
};

// Tab leaves a date picker, as on Windows, where the arrow keys move between its fields (Qt would
// step through the day, month and year first).
class DateEdit : public QDateEdit {
public:
    explicit DateEdit(QWidget* parent) : QDateEdit(parent) {}

protected:
    // Skips QDateEdit's own override, which would walk its fields, and moves the focus between
    // widgets.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

static QWidget* CreateDateWidget(QWidget* parent)
{
    auto* d = new DateEdit(parent);
    // Month names are the program's (English), as in every other date it shows.
    d->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    d->setCalendarPopup(true);
    // Day, month and year fields in that order, with a drop-down calendar.
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // Today as the program's clock tells it (a test's clock stands still).
    d->setDate(QDateTime::fromSecsSinceEpoch((qint64)AfxClockNow()).date());
    QCalendarWidget* calendar = d->calendarWidget();
    calendar->setLocale(d->locale());
    // Watched on the calendar's popup window, which is the one shown when it drops down.
    calendar->window()->installEventFilter(new CalendarDropDownWatch(d));
    QObject::connect(d, &QDateEdit::dateChanged, d, [d](QDate date) {
        if (IsProgramChange(d))
            return;
        Guard([d, date] {
            NMDATETIMECHANGE nm = {};
            nm.dwFlags = GDT_VALID;
            nm.st.wYear = (WORD)date.year();
            nm.st.wMonth = (WORD)date.month();
            nm.st.wDay = (WORD)date.day();
            // Qt counts Monday 1 to Sunday 7, while the SYSTEMTIME field starts at Sunday 0, so 7
            // becomes 0 and the others stay.
            nm.st.wDayOfWeek = (WORD)(date.dayOfWeek() % 7);
            SendNotify(d, &nm.nmhdr, DTN_DATETIMECHANGE);
        });
    });
    return d;
}

static QWidget* CreateImageWidget(AfxCtl kind, const char* text, QWidget* parent)
{
    auto* l = new Label(parent);
    l->setAlignment(Qt::AlignCenter);
    // An image is named by "#" and a decimal id, as "#123". Other texts show nothing.
    if (text && text[0] == '#') {
        UINT id = (UINT)AfxAtoi(text + 1);
        // An unregistered id shows the standard information icon for an Icon and nothing for a
        // Picture.
        if (AfxHasImage(id))
            l->setPixmap(AfxLoadImage(id));
        else if (kind == AfxCtl::Icon)
            l->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    }
    return l;
}

QWidget* CreateControl(AfxCtl kind, DWORD style, const char* text, const char* className, QWidget* parent)
{
    QWidget* w = nullptr;
    switch (kind) {
    case AfxCtl::Label: {
        auto* l = new Label(parent);
        DWORD type = style & SS_TYPEMASK;
        if (type == SS_CENTER)
            l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        else if (type == SS_RIGHT)
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A static text wraps at word boundaries inside its rectangle, as on Windows; only the
        // simple and no-word-wrap kinds keep to one line. A longer text wraps instead of widening
        // the dialog.
        l->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
        if (style & SS_SUNKEN)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Tested after SS_SUNKEN, so an etched line's frame is the one that stays.
        if ((style & SS_TYPEMASK) == SS_ETCHEDHORZ)
            l->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        w = l;
        break;
    }
    case AfxCtl::GroupBox: w = new QGroupBox(parent); break;
    case AfxCtl::Button: case AfxCtl::DefButton: case AfxCtl::OwnerDrawButton: {
        auto* b = new PushButton(parent);
        // Qt's own default-button handling is off; Enter is handled by DialogWidget::keyPressEvent
        // through DefaultButtonId.
        b->setAutoDefault(false);
        b->ownerDraw = kind == AfxCtl::OwnerDrawButton;
        WireButton(b);
        w = b;
        break;
    }
    case AfxCtl::CheckBox: case AfxCtl::Check3State: {
        auto* b = new CheckBox(parent);
        b->setTristate(kind == AfxCtl::Check3State);
        WireButton(b);
        w = b;
        break;
    }
    case AfxCtl::Radio: {
        auto* b = new RadioButton(parent);
        WireButton(b);
        w = b;
        break;
    }
    case AfxCtl::Edit: w = CreateEditWidget(style, parent); break;
    case AfxCtl::Combo: w = CreateComboWidget(style, parent); break;
    case AfxCtl::ListBox: case AfxCtl::CheckListBox: w = CreateListBoxWidget(kind, style, parent); break;
    case AfxCtl::ListView: {
        auto* l = new ListView(parent);
        if (style & LVS_SINGLESEL)
            l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setHeaderHidden(style & LVS_NOCOLUMNHEADER);
        w = l;
        break;
    }
    case AfxCtl::TreeView: {
        auto* t = new TreeView(parent);
        // Root decorations show when the tree asks for lines at the root or for buttons.
        t->setRootIsDecorated(style & (TVS_LINESATROOT | TVS_HASBUTTONS));
        w = t;
        break;
    }
    case AfxCtl::Tab: w = CreateTabWidget(parent); break;
    case AfxCtl::DateTime: w = CreateDateWidget(parent); break;
    case AfxCtl::Spin: w = new UpDown(parent, style & UDS_HORZ); break;
    case AfxCtl::Slider: w = CreateSliderWidget(style, parent); break;
    case AfxCtl::Progress: {
        auto* p = new QProgressBar(parent);
        p->setRange(0, 100);
        p->setValue(0);
        p->setTextVisible(false);
        w = p;
        break;
    }
    case AfxCtl::Icon: case AfxCtl::Picture: w = CreateImageWidget(kind, text, parent); break;
    case AfxCtl::Custom: {
        // A custom class is found in this order: a registered factory, then a ScrollWindow when
        // the style asks for scroll bars, else a sunken placeholder frame at least 120 by 60.
        AfxControlFactory factory = AfxFindControlClass(className);
        w = factory ? factory(parent, style) : nullptr;
        // A window of the program's own class with scroll bars (the program subclasses it).
        if (!w && (style & (WS_VSCROLL | WS_HSCROLL)))
            w = new ScrollWindow(parent, style, 0);
        if (!w) {
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            frame->setMinimumSize(120, 60);
            w = frame;
        }
        break;
    }
    }
    if (style & WS_DISABLED)
        w->setEnabled(false);
    // Without WS_TABSTOP a control takes the focus only by click. The kinds listed keep the focus
    // policy their widget was given.
    if (!(style & WS_TABSTOP) && kind != AfxCtl::Label && kind != AfxCtl::GroupBox && kind != AfxCtl::Icon &&
        kind != AfxCtl::Picture && kind != AfxCtl::Progress && kind != AfxCtl::Custom && kind != AfxCtl::Spin)
        w->setFocusPolicy(Qt::ClickFocus);
    return w;
}

}   // namespace afxgui
