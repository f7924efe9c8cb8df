// Builds a dialog's controls from its resource table and lays them out: a grid per container
// (the body and each group box), labels beside their fields, an up-down control beside its buddy,
// a button column at the right and the bottom band with the help button 1851 at the left and the
// other buttons (OK, Cancel ...) at the right. Nothing is placed in pixels, so the dialog reads well
// at any font size.
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <map>

#include "gui/afxcmn.h"
#include "gui/afxwidgets.h"

namespace afxgui {

// The style bits a dialog template gives each kind.
static DWORD DefaultStyle(AfxCtl kind, DWORD style)
{
    switch (kind) {
    case AfxCtl::Label: return SS_LEFT | WS_GROUP;
    case AfxCtl::GroupBox: return BS_GROUPBOX;
    case AfxCtl::Button: return BS_PUSHBUTTON | WS_TABSTOP;
    case AfxCtl::DefButton: return BS_DEFPUSHBUTTON | WS_TABSTOP;
    case AfxCtl::CheckBox: return BS_AUTOCHECKBOX | WS_TABSTOP;
    case AfxCtl::Check3State: return BS_AUTO3STATE | WS_TABSTOP;
    case AfxCtl::Radio: return BS_AUTORADIOBUTTON | WS_TABSTOP;
    case AfxCtl::OwnerDrawButton: return BS_OWNERDRAW | WS_TABSTOP;
    case AfxCtl::Edit: return ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    case AfxCtl::Combo: return ((style & 3) ? 0 : CBS_DROPDOWNLIST) | WS_VSCROLL | WS_TABSTOP;
    case AfxCtl::ListBox: return LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
    case AfxCtl::CheckListBox: return LBS_NOTIFY | LBS_HASSTRINGS | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
    case AfxCtl::ListView: return ((style & LVS_TYPEMASK) ? 0 : LVS_REPORT) | WS_BORDER | WS_TABSTOP;
    case AfxCtl::TreeView: return WS_BORDER | WS_TABSTOP;
    case AfxCtl::Tab: return WS_TABSTOP;
    case AfxCtl::DateTime: return WS_TABSTOP;
    case AfxCtl::Spin: return UDS_ARROWKEYS;
    case AfxCtl::Slider: return WS_TABSTOP;
    case AfxCtl::Progress: return WS_BORDER;
    case AfxCtl::Icon: return SS_ICON;
    case AfxCtl::Picture: return SS_BITMAP;
    case AfxCtl::Custom: return WS_TABSTOP;
    }
    return 0;
}

static bool GrowsVertically(AfxCtl kind, DWORD style)
{
    return kind == AfxCtl::ListView || kind == AfxCtl::TreeView || kind == AfxCtl::ListBox ||
           kind == AfxCtl::CheckListBox || kind == AfxCtl::Custom || (kind == AfxCtl::Edit && (style & ES_MULTILINE));
}

static bool GrowsHorizontally(AfxCtl kind)
{
    switch (kind) {
    case AfxCtl::Edit: case AfxCtl::Combo: case AfxCtl::ListBox: case AfxCtl::CheckListBox: case AfxCtl::ListView:
    case AfxCtl::TreeView: case AfxCtl::Tab: case AfxCtl::DateTime: case AfxCtl::Slider: case AfxCtl::Progress:
    case AfxCtl::Custom: case AfxCtl::GroupBox:
        return true;
    default:
        return false;
    }
}

struct PlacedControl {
    const AfxDlgItem* item;
    QWidget* widget;
    DWORD style;
};

struct Container {
    QGridLayout* grid = nullptr;
    std::map<int, bool> growColumns;
    std::map<int, bool> growRows;
};

static Container& ContainerFor(std::map<UINT, Container>& containers, UINT group, QWidget* dialog)
{
    Container& c = containers[group];
    if (!c.grid) {
        c.grid = new QGridLayout;
        c.grid->setHorizontalSpacing(8);
        c.grid->setVerticalSpacing(6);
        if (group != 0) {
            // The group box was created earlier in the table; its grid goes inside it.
            for (QGroupBox* box : dialog->findChildren<QGroupBox*>()) {
                AfxWndInfo* info = InfoOf(box);
                if (info && info->id == group && !box->layout()) {
                    box->setLayout(c.grid);
                    break;
                }
            }
        }
    }
    return c;
}

static QWidget* ParentFor(const AfxDlgItem& item, QWidget* dialog)
{
    if (item.place.group == 0 || item.place.row == AFX_ROW_BUTTONS || item.place.col == AFX_COL_BUTTONS)
        return dialog;
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>()) {
        AfxWndInfo* info = InfoOf(box);
        if (info && info->id == item.place.group)
            return box;
    }
    return dialog;
}

// Puts an up-down control beside the control before it and makes that control its buddy.
static void AttachSpin(Container& c, PlacedControl& buddy, QWidget* spin)
{
    int index = c.grid->indexOf(buddy.widget);
    if (index < 0)
        return;
    int row, col, rowSpan, colSpan;
    c.grid->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
    c.grid->removeWidget(buddy.widget);
    auto* pair = new QWidget(buddy.widget->parentWidget());
    auto* box = new QHBoxLayout(pair);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(buddy.widget, 1);
    box->addWidget(spin, 0);
    spin->setFixedHeight(buddy.widget->sizeHint().height());
    c.grid->addWidget(pair, row, col, rowSpan, colSpan);
    if (auto* updown = dynamic_cast<UpDown*>(spin))
        updown->SetBuddy(buddy.widget);
}

void BuildDialogControls(const AfxDlgResource& res, QWidget* dialog)
{
    HWND hwndDialog = HandleOf(dialog);
    // The table stays with the window: its controls' places tell what the layout put together.
    dialog->setProperty(kDialogResourceProperty, QVariant::fromValue((void*)&res));
    std::map<UINT, Container> containers;
    std::vector<PlacedControl> placed;
    std::vector<PlacedControl> band, column;

    for (int i = 0; i < res.count; ++i) {
        const AfxDlgItem& item = res.items[i];
        bool hidden = (item.style & AFX_HIDDEN) != 0;
        DWORD style = DefaultStyle(item.kind, item.style) | (item.style & ~(DWORD)AFX_HIDDEN) | WS_CHILD |
                      (hidden ? 0 : WS_VISIBLE);
        QWidget* parent = ParentFor(item, dialog);
        QWidget* w = CreateControl(item.kind, style, item.text, item.className, parent);
        w->setProperty("afxOrder", i);
        AfxWndInfo& info = Register(w, hwndDialog, item.id, style, item.exStyle, true, item.kind);
        if (item.kind != AfxCtl::Icon && item.kind != AfxCtl::Picture)
            SetWidgetText(w, item.text ? item.text : "");
        else
            info.text = item.text ? item.text : "";
        if (hidden)
            w->setVisible(false);
        PlacedControl pc = {&item, w, style};
        if (item.place.row == AFX_ROW_BUTTONS) {
            band.push_back(pc);
        } else if (item.place.col == AFX_COL_BUTTONS) {
            column.push_back(pc);
        } else if (item.kind == AfxCtl::Spin && (style & UDS_AUTOBUDDY) && !placed.empty()) {
            AttachSpin(ContainerFor(containers, placed.back().item->place.group, dialog), placed.back(), w);
        } else {
            Container& c = ContainerFor(containers, item.place.group, dialog);
            Qt::Alignment align = item.kind == AfxCtl::Label && !(style & SS_SUNKEN) ? Qt::AlignVCenter : Qt::Alignment();
            c.grid->addWidget(w, item.place.row, item.place.col, item.place.rowSpan, item.place.colSpan, align);
            // A control made hidden (shown only in some uses of the dialog) does not stretch
            // its column or row: it would widen the visible controls beside it for nothing.
            if (GrowsHorizontally(item.kind) && !hidden)
                c.growColumns[item.place.col + item.place.colSpan - 1] = true;
            if (GrowsVertically(item.kind, style) && !hidden)
                c.growRows[item.place.row + item.place.rowSpan - 1] = true;
            if (item.kind == AfxCtl::GroupBox && item.place.group == 0)
                c.growColumns[item.place.col + item.place.colSpan - 1] = true;
        }
        placed.push_back(pc);
    }

    // Labels beside their fields: the label's mnemonic moves the focus to the field.
    for (const PlacedControl& label : placed) {
        auto* l = qobject_cast<QLabel*>(label.widget);
        if (!l || label.item->kind != AfxCtl::Label)
            continue;
        for (const PlacedControl& field : placed) {
            const AfxGridPlace& a = label.item->place;
            const AfxGridPlace& b = field.item->place;
            if (&field != &label && a.group == b.group && a.row == b.row && b.col == a.col + a.colSpan &&
                field.widget->focusPolicy() != Qt::NoFocus) {
                l->setBuddy(field.widget);
                SetWidgetText(l, InfoOf(l)->text);
                // Beside a list or a multi-line field the label stands at its top.
                if (GrowsVertically(field.item->kind, field.style)) {
                    Container& c = containers[a.group];
                    c.grid->setAlignment(l, Qt::AlignTop);
                    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                    l->setContentsMargins(0, 4, 0, 0);
                }
                break;
            }
        }
    }

    for (auto& [group, c] : containers) {
        for (auto& [col, grow] : c.growColumns)
            c.grid->setColumnStretch(col, grow ? 1 : 0);
        for (auto& [row, grow] : c.growRows)
            c.grid->setRowStretch(row, grow ? 1 : 0);
    }
    Container& body = ContainerFor(containers, 0, dialog);
    body.grid->setObjectName(QString::fromLatin1(kDialogBodyLayout));
    if (body.growRows.empty())
        body.grid->setRowStretch(body.grid->rowCount(), 1);

    auto* outer = new QVBoxLayout(dialog);
    auto* top = new QHBoxLayout;
    top->addLayout(body.grid, 1);
    if (!column.empty()) {
        std::stable_sort(column.begin(), column.end(),
                         [](const PlacedControl& a, const PlacedControl& b) { return a.item->place.row < b.item->place.row; });
        auto* right = new QVBoxLayout;
        for (const PlacedControl& pc : column)
            right->addWidget(pc.widget);
        right->addStretch(1);
        top->addLayout(right, 0);
    }
    outer->addLayout(top, 1);
    if (!band.empty()) {
        auto* bottom = new QHBoxLayout;
        for (const PlacedControl& pc : band) {
            if (pc.item->id == 1851)
                bottom->addWidget(pc.widget);
        }
        bottom->addStretch(1);
        for (const PlacedControl& pc : band) {
            if (pc.item->id != 1851)
                bottom->addWidget(pc.widget);
        }
        outer->addLayout(bottom, 0);
    }
    if (res.cx > 0 || res.cy > 0)
        dialog->setMinimumSize(DialogUnitsToPixels(dialog, res.cx, res.cy));
}

}   // namespace afxgui
