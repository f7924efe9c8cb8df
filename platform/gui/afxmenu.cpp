// CMenu on QMenu and QAction, menus from the resource tables, pop-up tracking through the test
// hooks, the system menu and accelerator tables.
#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPixmap>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "gui/afxhooks.h"
#include "gui/afximpl.h"
#include "gui/afxmenu.h"

using namespace afxgui;

// Wraps Qt menus as Windows-style menus: an HMENU is the QMenu pointer itself, a command item is a
// QAction whose data holds its id, and a sub-menu is a QMenu parented to the menu holding it, with
// its menuAction as the item. Each menu made through NewMenu reports opening, hovering and closing
// to its owner window as WM_INITMENUPOPUP and WM_MENUSELECT, finding the owner by climbing the
// parent chain. A process-wide table maps each QMenu to its attached CMenu, to wrappers from
// FromHandle and to per-root command images, and a menu's destruction clears its entries and nulls
// the handles that named it. LoadMenu builds trees from the level-ordered resource table,
// TrackPopupMenu shows a menu through AfxTrackPopupMenu and returns or posts the chosen command,
// and the system menu's close item drives the window's close button.
IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

// Holds the owner HWND as a void*; MenuOwnerOf reads it on the menu and then on each parent menu.
const char kOwnerProperty[] = "afxMenuOwner";
// Set only on system menus and holding their window; its presence sets WM_INITMENUPOPUP's system
// flag and lets ApplySystemMenuState reach the window.
const char kSystemMenuProperty[] = "afxSystemMenuOf";
// Stored on the window, not the menu, as the inverse of the close button's enabled state.
const char kCloseDisabledProperty[] = "afxCloseDisabled";
// Data of every pop-up item's action; FindMenuItem descends into a pop-up item instead of
// comparing its data, so this value is never matched as a command.
constexpr UINT kPopupItemId = 0xFFFFFFFF;

// The objects the program holds for menus: at most one attached (permanent) object per menu,
// and the wrappers FromHandle hands out, which live as long as their menu.
struct MenuObjects {
    // Attach refuses a menu already present here, so no two CMenus are attached to one menu.
    std::unordered_map<QMenu*, CMenu*> permanent;
    // The table owns each wrapper, so a pointer from FromHandle stays valid until the menu's
    // destroyed handler erases it.
    std::unordered_map<QMenu*, std::unique_ptr<CMenu>> wrappers;
    // Keyed by the root so every sub-menu shares one id table; ApplyRootImages climbs to the root
    // to find it.
    std::unordered_map<QMenu*, std::map<UINT, QIcon>> images;   // per root menu
};

MenuObjects& Objects()
{
    static auto* objects = new MenuObjects;   // never destroyed: menus may outlive main()
    return *objects;
}

// No lookup is done: a handle is only as valid as the QMenu it points at.
QMenu* MenuOf(HMENU h) { return reinterpret_cast<QMenu*>(h); }
HMENU HandleOfMenu(QMenu* m) { return reinterpret_cast<HMENU>(m); }

// Sub-menus are reparented to their holding menu in NewItem; a menu whose parent is not a QMenu,
// such as the system menu under its window, counts as a root.
QMenu* ParentMenuOf(QMenu* menu) { return qobject_cast<QMenu*>(menu->parentWidget()); }

QMenu* RootMenuOf(QMenu* menu)
{
    while (QMenu* parent = ParentMenuOf(menu))
        menu = parent;
    return menu;
}

void ApplyImages(QMenu* menu, const std::map<UINT, QIcon>& images)
{
    // Recurses into sub-menus; a pop-up item itself never takes an icon because of the continue.
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            ApplyImages(a->menu(), images);
            continue;
        }
        // Separators are skipped, since their empty data would read as id 0.
        auto it = a->isSeparator() ? images.end() : images.find(a->data().toUInt());
        if (it != images.end())
            a->setIcon(it->second);
    }
}

// Items added after the images were given take theirs from the root menu.
void ApplyRootImages(QMenu* menu)
{
    auto& images = Objects().images;
    auto it = images.find(RootMenuOf(menu));
    if (it != images.end())
        ApplyImages(menu, it->second);
}

// A pop-up item is reported by its position in the menu, a command by its id, with MF_POPUP and
// MF_GRAYED as flags and the menu pointer as lParam.
void SendMenuSelect(QMenu* menu, QAction* action)
{
    HWND owner = MenuOwnerOf(menu);
    // Nothing is sent for separators, without an owner, or once the owner window is gone.
    if (!owner || !IsWindow(owner) || !action || action->isSeparator())
        return;
    UINT id = action->menu() ? (UINT)menu->actions().indexOf(action) : action->data().toUInt();
    UINT flags = action->menu() ? MF_POPUP : 0;
    if (!action->isEnabled())
        flags |= MF_GRAYED;
    Guard([&] { SendWindowMessage(WidgetOf(owner), WM_MENUSELECT, MAKEWPARAM(id, flags), (LPARAM)menu); });
}

// A menu that closes with no open menu above it ends the menu mode.
void SendMenuClosed(QMenu* menu)
{
    // A sub-menu hiding while its parent is still shown is only a move within the open menus.
    QMenu* parent = ParentMenuOf(menu);
    if (parent && parent->isVisible())
        return;
    HWND owner = MenuOwnerOf(menu);
    if (owner && IsWindow(owner))
        Guard([&] { SendWindowMessage(WidgetOf(owner), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0); });
}

// The letters of an open menu choose its items. Qt counts the greyed items that share a letter
// as well, and then only moves to the first of them (which it cannot highlight), so an item whose
// letter a greyed item also has could never be chosen with it. Here a letter that one usable item
// has chooses it, and one that several have moves from one to the next; Qt keeps the other keys.
class MenuLetters : public QObject {
public:
    static MenuLetters* Instance()
    {
        static auto* letters = new MenuLetters;   // never destroyed: menus may outlive main()
        return letters;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses on menus are looked at; every other event goes on to Qt.
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        // Shift and Alt may be held, so Alt+F and Shift+F count as the letter; any other modifier,
        // or text that is not one printable character, is left to Qt.
        if ((held & ~(Qt::ShiftModifier | Qt::AltModifier)) || key->text().size() != 1 || !key->text().at(0).isPrint())
            return false;
        // Upper-cased so that either case of the typed letter matches the mnemonic key.
        const int letter = key->text().at(0).toUpper().unicode();
        std::vector<QAction*> usable;
        for (QAction* item : menu->actions()) {
            // Hidden, disabled and separator items never take the letter, which is what lets a
            // usable item share it with a greyed one.
            if (item->isSeparator() || !item->isVisible() || !item->isEnabled())
                continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
            if (!mnemonic.isEmpty() && (int)mnemonic[0].key() == letter)
                usable.push_back(item);
        }
        if (usable.empty())
            return false;
        // Equals usable.end() when the highlighted item is not one of the matches, for example
        // when nothing is highlighted yet.
        auto current = std::find(usable.begin(), usable.end(), menu->activeAction());
        if (usable.size() > 1) {
            // With matches A, B, C and B highlighted, C becomes highlighted; with C or none of
            // them highlighted, A.
            menu->setActiveAction(current == usable.end() || current + 1 == usable.end() ? usable.front() : *(current + 1));
            return true;
        }
        // As Enter on it: a command runs and the menus close, a sub-menu opens.
        menu->setActiveAction(usable.front());
        // A synthetic Return, so QMenu's own key handling triggers the item or opens its sub-menu.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
        return true;
    }
};

// Every menu of this layer is made here, so each gets the letter filter, the owner notifications
// and the cleanup of the object table.
QMenu* NewMenu(QMenu* parent = nullptr)
{
    auto* menu = new QMenu(parent);
    menu->installEventFilter(MenuLetters::Instance());
    // Sent before the menu is shown, so the owner's handler can still change items.
    QObject::connect(menu, &QMenu::aboutToShow, [menu] { InitMenuPopup(menu); });
    QObject::connect(menu, &QMenu::hovered, [menu](QAction* a) { SendMenuSelect(menu, a); });
    QObject::connect(menu, &QMenu::aboutToHide, [menu] { SendMenuClosed(menu); });
    // Once the QMenu is gone, the attached CMenu keeps a null handle, the wrapper is freed and the
    // root's image table is dropped.
    QObject::connect(menu, &QObject::destroyed, [menu] {
        MenuObjects& objects = Objects();
        if (auto it = objects.permanent.find(menu); it != objects.permanent.end()) {
            // The attached CMenu is not owned by the table; nulling its handle keeps it from
            // naming the freed menu.
            it->second->m_hMenu = nullptr;
            objects.permanent.erase(it);
        }
        if (auto it = objects.wrappers.find(menu); it != objects.wrappers.end()) {
            // Nulled before erasing, because erasing destroys the wrapper, whose destructor calls
            // DestroyMenu.
            it->second->m_hMenu = nullptr;
            objects.wrappers.erase(it);
        }
        objects.images.erase(menu);
    });
    return menu;
}

// Windows' text ("&Open...\tCtrl+O") is Qt's: the part after the tab shows as the shortcut column.
QString MenuText(LPCTSTR text) { return QString::fromUtf8(text ? text : ""); }

void SetItemState(QAction* action, UINT nFlags)
{
    // MF_GRAYED and MF_DISABLED both disable the action; the afxGrayed property keeps which one
    // was asked for, for GetMenuState.
    action->setEnabled(!(nFlags & (MF_GRAYED | MF_DISABLED)));
    action->setProperty("afxGrayed", (nFlags & MF_GRAYED) != 0);
    // An unchecked flag leaves an existing check as it is, so ModifyMenu clears the check before
    // calling this.
    if (nFlags & MF_CHECKED) {
        action->setCheckable(true);
        action->setChecked(true);
    }
}

// Makes the action for an item; a pop-up item takes the sub-menu into the menu.
QAction* NewItem(QMenu* menu, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR text)
{
    if (nFlags & MF_SEPARATOR) {
        auto* action = new QAction(menu);
        action->setSeparator(true);
        return action;
    }
    if (nFlags & MF_POPUP) {
        // For MF_POPUP, nIDNewItem carries the sub-menu's handle.
        QMenu* sub = MenuOf(reinterpret_cast<HMENU>(nIDNewItem));
        // A null handle, or the menu itself as its own sub-menu, makes no item, and the callers
        // return FALSE.
        if (!sub || sub == menu)
            return nullptr;
        // Passing the current window flags keeps the sub-menu a pop-up; the new parent is the
        // chain that ParentMenuOf, MenuOwnerOf and RootMenuOf walk.
        sub->setParent(menu, sub->windowFlags());
        sub->setTitle(MenuText(text));
        // The sub-menu's own menuAction is the item, so deleting the sub-menu removes the item
        // too.
        QAction* action = sub->menuAction();
        action->setData(kPopupItemId);
        SetItemState(action, nFlags);
        return action;
    }
    auto* action = new QAction(MenuText(text), menu);
    // FindMenuItem and GetMenuItemID read the command id back from this data.
    action->setData((uint)nIDNewItem);
    SetItemState(action, nFlags);
    return action;
}

// The item an MF_BYPOSITION / MF_BYCOMMAND argument names, with the menu that holds it.
struct ItemRef {
    QMenu* menu = nullptr;
    QAction* action = nullptr;
    // Position of action within menu; -1 when nothing was found.
    int index = -1;
};

ItemRef FindItem(QMenu* menu, UINT nPosition, UINT nFlags)
{
    ItemRef ref;
    if (!menu)
        return ref;
    // By position only the direct items of menu are looked at; an out-of-range position, such as
    // (UINT)-1, finds nothing.
    if (nFlags & MF_BYPOSITION) {
        const QList<QAction*> actions = menu->actions();
        if (nPosition < (UINT)actions.size())
            ref = {menu, actions[(int)nPosition], (int)nPosition};
        return ref;
    }
    QAction* action = nullptr;
    // By command the whole tree is searched, and the result names the sub-menu that actually holds
    // the item.
    if (QMenu* holder = FindMenuItem(menu, nPosition, &action))
        ref = {holder, action, (int)holder->actions().indexOf(action)};
    return ref;
}

// Without an explicit choice of title-bar buttons a window has them all; taking one away means
// naming the others.
void SetCloseButton(QWidget* window, bool enabled)
{
    // Recorded even on a child widget, which has no title bar to change.
    window->setProperty(kCloseDisabledProperty, !enabled);
    if (!window->isWindow())
        return;
    Qt::WindowFlags flags = window->windowFlags();
    // A window with default flags gets title, system menu, minimize, maximize and close named
    // explicitly, and then only close is switched.
    if (!(flags & Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowCloseButtonHint, enabled);
    // Setting window flags hides a window, so nothing is done when they are unchanged, and a
    // window that was visible is shown again.
    if (flags == window->windowFlags())
        return;
    bool visible = window->isVisible();
    window->setWindowFlags(flags);
    if (visible)
        window->show();
}

// Graying the close item of a system menu takes the close button away and makes the title-bar
// close do nothing (the window's default handling of SC_CLOSE looks at the property).
void ApplySystemMenuState(QMenu* menu)
{
    // Only system menus carry the property, so for any other menu this returns at once.
    auto* window = qvariant_cast<QWidget*>(menu->property(kSystemMenuProperty));
    if (!window)
        return;
    QAction* close = nullptr;
    FindMenuItem(menu, SC_CLOSE, &close);
    // The button comes back when the close item is enabled or the menu has no close item.
    SetCloseButton(window, !(close && !close->isEnabled()));
}

}   // namespace

// ---- the layer's menu services

namespace afxgui {

void SetMenuOwner(QMenu* menu, HWND owner)
{
    // A null owner is stored too; MenuOwnerOf reads it as no owner and keeps climbing.
    if (menu)
        menu->setProperty(kOwnerProperty, QVariant::fromValue<void*>(owner));
}

HWND MenuOwnerOf(QMenu* menu)
{
    // The nearest menu with a non-null owner wins, so a sub-menu takes its root's owner unless it
    // was given its own.
    for (; menu; menu = ParentMenuOf(menu)) {
        QVariant owner = menu->property(kOwnerProperty);
        if (owner.isValid() && owner.value<void*>())
            return static_cast<HWND>(owner.value<void*>());
    }
    return nullptr;
}

void InitMenuPopup(QMenu* menu)
{
    HWND owner = MenuOwnerOf(menu);
    if (!owner || !IsWindow(owner))
        return;
    QMenu* parent = ParentMenuOf(menu);
    // A sub-menu that is its parent's third item gives index 2, a root gives 0, and std::max turns
    // the -1 of an item not found into 0.
    int index = parent ? (int)parent->actions().indexOf(menu->menuAction()) : 0;
    BOOL system = menu->property(kSystemMenuProperty).isValid();
    Guard([&] {
        SendWindowMessage(WidgetOf(owner), WM_INITMENUPOPUP, (WPARAM)menu, MAKELPARAM(std::max(0, index), system));
    });
    // Images are applied after the owner's handler, which may have added items.
    ApplyRootImages(menu);
}

QMenu* FindMenuItem(QMenu* menu, UINT id, QAction** found)
{
    if (!menu)
        return nullptr;
    // Depth first in item order: the first match wins, so with a duplicated id an item in an
    // earlier sub-menu hides a later direct one.
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            if (QMenu* holder = FindMenuItem(a->menu(), id, found))
                return holder;
        } else if (!a->isSeparator() && a->data().toUInt() == id) {
            if (found)
                *found = a;
            return menu;
        }
    }
    return nullptr;
}

}   // namespace afxgui

// ---- CMenu

CMenu::CMenu() = default;

// Destroys the QMenu that this object still holds.
CMenu::~CMenu() { DestroyMenu(); }

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    // An attached CMenu is handed back itself; otherwise one wrapper per menu is made on the first
    // request and reused, so repeated calls give the same pointer.
    QMenu* menu = MenuOf(hMenu);
    if (!menu)
        return nullptr;
    MenuObjects& objects = Objects();
    if (auto it = objects.permanent.find(menu); it != objects.permanent.end())
        return it->second;
    std::unique_ptr<CMenu>& wrapper = objects.wrappers[menu];
    if (!wrapper) {
        wrapper = std::make_unique<CMenu>();
        wrapper->m_hMenu = hMenu;
    }
    return wrapper.get();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    QMenu* menu = MenuOf(hMenu);
    // Fails when this object already holds a menu or another CMenu has attached this one.
    if (!menu || m_hMenu || Objects().permanent.count(menu))
        return FALSE;
    m_hMenu = hMenu;
    Objects().permanent[menu] = this;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU h = m_hMenu;
    if (QMenu* menu = MenuOf(h)) {
        auto& permanent = Objects().permanent;
        // The entry is removed only if it belongs to this object.
        if (auto it = permanent.find(menu); it != permanent.end() && it->second == this)
            permanent.erase(it);
    }
    m_hMenu = nullptr;
    return h;
}

// CreateMenu and CreatePopupMenu build the same kind of QMenu and differ in nothing here.
BOOL CMenu::CreateMenu() { return Attach(HandleOfMenu(NewMenu())); }

BOOL CMenu::CreatePopupMenu() { return Attach(HandleOfMenu(NewMenu())); }

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    const AfxMenuResource* res = AfxFindMenuResource(nIDResource);
    // Fails without a matching resource or while this object already holds a menu; nothing is
    // built then.
    if (!res || m_hMenu)
        return FALSE;
    QMenu* root = NewMenu();
    // levels[k] is the menu that takes entries of level k; each pop-up pushes its sub-menu as the
    // next level.
    std::vector<QMenu*> levels = {root};
    for (int i = 0; i < res->count; ++i) {
        const AfxMenuItem& item = res->items[i];
        // With levels {root, File}: a level 1 entry goes into File, a level 0 entry closes File
        // and goes into root, a level 2 entry is skipped.
        if (item.level < 0 || item.level >= (int)levels.size())
            continue;   // a level without its pop-up: a broken table entry
        // Trims deeper levels, so a shallower entry ends the pop-ups opened after its menu.
        levels.resize((size_t)item.level + 1);
        QMenu* menu = levels.back();
        if (item.flags & MF_POPUP) {
            QMenu* sub = NewMenu(menu);
            menu->addAction(NewItem(menu, item.flags, (UINT_PTR)sub, item.text));
            levels.push_back(sub);
        } else {
            // An entry without text becomes a separator.
            menu->addAction(NewItem(menu, item.text ? item.flags : MF_SEPARATOR, item.id, item.text));
        }
    }
    return Attach(HandleOfMenu(root));
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    ULONG_PTR id = (ULONG_PTR)lpszResourceName;
    // As with MAKEINTRESOURCE, names below 0x10000 are numeric ids; real string names are not
    // looked up and give FALSE.
    return id < 0x10000 ? LoadMenu((UINT)id) : FALSE;
}

BOOL CMenu::DestroyMenu()
{
    QMenu* menu = GetQMenu();
    if (!menu)
        return FALSE;
    // Detached first, so this object no longer names the menu when its deletion sets off the
    // cleanup from NewMenu.
    Detach();
    delete menu;
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    // (UINT)-1 by position is read by InsertMenu as after the last item.
    return InsertMenu((UINT)-1, nFlags | MF_BYPOSITION, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    QMenu* menu = GetQMenu();
    if (!menu)
        return FALSE;
    QMenu* holder = menu;
    QAction* before = nullptr;
    // By position an unmatched position leaves before null, so the item goes last; by command the
    // item goes before the named item in the sub-menu holding it, and an unknown id fails.
    if ((nFlags & MF_BYPOSITION) && nPosition != (UINT)-1) {
        before = FindItem(menu, nPosition, nFlags).action;
    } else if (!(nFlags & MF_BYPOSITION)) {
        ItemRef ref = FindItem(menu, nPosition, nFlags);
        if (!ref.action)
            return FALSE;
        holder = ref.menu;
        before = ref.action;
    }
    QAction* action = NewItem(holder, nFlags, nIDNewItem, lpszNewItem);
    if (!action)
        return FALSE;
    holder->insertAction(before, action);
    // Lets the new item take its image from the root's table.
    ApplyRootImages(holder);
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    ItemRef ref = FindItem(GetQMenu(), nPosition, nFlags);
    if (!ref.action)
        return FALSE;
    // Only a plain command staying a plain command is changed in place.
    bool plainToPlain = !ref.action->menu() && !ref.action->isSeparator() && !(nFlags & (MF_POPUP | MF_SEPARATOR));
    if (plainToPlain) {
        // The item stays the same action, so the menu keeps its place and hover state.
        ref.action->setText(MenuText(lpszNewItem));
        ref.action->setData((uint)nIDNewItem);
        // Check and icon are cleared so the new flags and images start from nothing.
        ref.action->setChecked(false);
        ref.action->setCheckable(false);
        ref.action->setIcon(QIcon());
        SetItemState(ref.action, nFlags);
        ApplyRootImages(ref.menu);
        return TRUE;
    }
    // Otherwise the new item goes in before the old one, and the old one, now one place lower, is
    // deleted, a pop-up's sub-menu with it.
    QAction* action = NewItem(ref.menu, nFlags, nIDNewItem, lpszNewItem);
    if (!action)
        return FALSE;
    ref.menu->insertAction(ref.action, action);
    CMenu::FromHandle(HandleOfMenu(ref.menu))->DeleteMenu((UINT)ref.index + 1, MF_BYPOSITION);
    ApplyRootImages(ref.menu);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    ItemRef ref = FindItem(GetQMenu(), nPosition, nFlags);
    if (!ref.action)
        return FALSE;
    // Deleting a pop-up item deletes its whole sub-menu tree; RemoveMenu keeps it.
    if (QMenu* sub = ref.action->menu())
        delete sub;   // its item goes with it
    else
        delete ref.action;
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    ItemRef ref = FindItem(GetQMenu(), nPosition, nFlags);
    if (!ref.action)
        return FALSE;
    if (QMenu* sub = ref.action->menu()) {
        // The sub-menu is unhooked and left without a parent, so it outlives this menu and its
        // handle can be inserted again.
        ref.menu->removeAction(ref.action);
        sub->setParent(nullptr, sub->windowFlags());
    } else {
        delete ref.action;
    }
    return TRUE;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    // The MF_BYPOSITION bit of nCheck chooses how nIDCheckItem is read; MF_CHECKED chooses the new
    // state.
    ItemRef ref = FindItem(GetQMenu(), nIDCheckItem, nCheck);
    if (!ref.action)
        return (UINT)-1;
    // Returned as MF_CHECKED or MF_UNCHECKED; (UINT)-1 means the item was not found.
    UINT previous = ref.action->isChecked() ? MF_CHECKED : MF_UNCHECKED;
    ref.action->setCheckable(true);
    ref.action->setChecked((nCheck & MF_CHECKED) != 0);
    return previous;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    ItemRef ref = FindItem(GetQMenu(), nIDEnableItem, nEnable);
    if (!ref.action)
        return (UINT)-1;
    // Read before the change, keeping MF_GRAYED apart from MF_DISABLED.
    UINT previous = GetMenuState(nIDEnableItem, nEnable) & (MF_GRAYED | MF_DISABLED);
    ref.action->setEnabled(!(nEnable & (MF_GRAYED | MF_DISABLED)));
    ref.action->setProperty("afxGrayed", (nEnable & MF_GRAYED) != 0);
    // On a system menu this brings the close button in line with the close item; other menus are
    // left alone.
    ApplySystemMenuState(RootMenuOf(ref.menu));
    return previous;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    ItemRef ref = FindItem(GetQMenu(), nID, nFlags);
    if (!ref.action)
        return (UINT)-1;
    if (ref.action->isSeparator())
        return MF_SEPARATOR;
    UINT state = 0;
    if (!ref.action->isEnabled())
        state |= ref.action->property("afxGrayed").toBool() ? MF_GRAYED : MF_DISABLED;
    if (ref.action->isChecked())
        state |= MF_CHECKED;
    if (QMenu* sub = ref.action->menu())
        state |= MF_POPUP | ((UINT)sub->actions().size() << 8);
    return state;
}

int CMenu::GetMenuItemCount() const
{
    QMenu* menu = GetQMenu();
    return menu ? (int)menu->actions().size() : -1;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    QMenu* menu = GetQMenu();
    if (!menu || nPos < 0 || nPos >= (int)menu->actions().size())
        return (UINT)-1;
    QAction* action = menu->actions()[nPos];
    // Pop-up items give (UINT)-1 and separators 0, otherwise the command id.
    if (action->menu())
        return (UINT)-1;
    return action->isSeparator() ? 0 : action->data().toUInt();
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    ItemRef ref = FindItem(GetQMenu(), nIDItem, nFlags);
    rString.Empty();
    if (ref.action && !ref.action->isSeparator())
        rString = FromQt(ref.action->menu() ? ref.action->menu()->title() : ref.action->text());
    return rString.GetLength();
}

int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
{
    CString text;
    GetMenuString(nIDItem, text, nFlags);
    // Without a buffer or room in it, only the full length is returned.
    if (!lpString || nMaxCount <= 0)
        return text.GetLength();
    // A 10-character text into a buffer of 6 copies 5 characters and a terminator and returns 5.
    int n = std::min(text.GetLength(), nMaxCount - 1);
    std::memcpy(lpString, text.GetString(), (size_t)n);
    lpString[n] = 0;
    return n;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    QMenu* menu = GetQMenu();
    if (!menu || nPos < 0 || nPos >= (int)menu->actions().size())
        return nullptr;
    QMenu* sub = menu->actions()[nPos]->menu();
    // The wrapper belongs to the object table and lives as long as the sub-menu.
    return sub ? FromHandle(HandleOfMenu(sub)) : nullptr;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT)
{
    QMenu* menu = GetQMenu();
    if (!menu || !pWnd || !pWnd->m_hWnd)
        return FALSE;
    // The owner is set to pWnd for this tracking and then restored, so a menu owned elsewhere
    // keeps its owner.
    QVariant previousOwner = menu->property(kOwnerProperty);
    SetMenuOwner(menu, pWnd->m_hWnd);
    if (AfxGetUiHooks()) {
        // The driver may choose from any sub-menu, as a user could open each of them.
        std::function<void(QMenu*)> update = [&](QMenu* m) {
            InitMenuPopup(m);
            for (QAction* a : m->actions())
                if (a->menu())
                    update(a->menu());
        };
        update(menu);
    }
    // With TPM_RIGHTALIGN, a menu 200 wide asked for at x = 500 opens at x = 300.
    QPoint at(x, y);
    QSize size = menu->sizeHint();
    if ((nFlags & TPM_CENTERALIGN) == TPM_CENTERALIGN)
        at.rx() -= size.width() / 2;
    else if (nFlags & TPM_RIGHTALIGN)
        at.rx() -= size.width();
    if (nFlags & TPM_VCENTERALIGN)
        at.ry() -= size.height() / 2;
    else if (nFlags & TPM_BOTTOMALIGN)
        at.ry() -= size.height();
    // The handle is kept so the command goes to the window looked up again after tracking.
    HWND owner = pWnd->m_hWnd;
    UINT chosen = AfxTrackPopupMenu(menu, at);
    menu->setProperty(kOwnerProperty, previousOwner);
    // TPM_RETURNCMD returns the chosen id, 0 for none, and posts nothing; otherwise a choice is
    // posted to the owner as WM_COMMAND.
    if (nFlags & TPM_RETURNCMD)
        return (BOOL)chosen;
    if (chosen == 0)
        return FALSE;
    if (CWnd* target = CWnd::FromHandle(owner))
        target->PostMessage(WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}

void CMenu::SetCommandImages(const std::map<UINT, QPixmap>& images)
{
    QMenu* menu = GetQMenu();
    if (!menu)
        return;
    // Images merge per root: a later call adds or replaces ids and keeps the others.
    std::map<UINT, QIcon>& icons = Objects().images[RootMenuOf(menu)];
    for (const auto& [id, pixmap] : images)
        icons[id] = QIcon(pixmap);
    // Sub-menus opened later get them again through InitMenuPopup.
    ApplyImages(RootMenuOf(menu), icons);
}

// ---- the system menu

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    QWidget* w = GetWidget();
    if (!w)
        return nullptr;
    // The system menu is a direct child found by name, built once and then reused.
    auto* menu = w->findChild<QMenu*>(QStringLiteral("afxSystemMenu"), Qt::FindDirectChildrenOnly);
    if (bRevert) {
        // Reverting deletes it and brings back the close button; the next call builds a fresh
        // default menu.
        delete menu;
        SetCloseButton(w, true);
        return nullptr;   // reverting hands back no menu, as on Windows
    }
    if (!menu) {
        menu = NewMenu(nullptr);
        // Parented to the window so it goes with it; as that parent is not a QMenu, the system
        // menu is a root.
        menu->setParent(w, menu->windowFlags());
        menu->setObjectName(QStringLiteral("afxSystemMenu"));
        menu->setProperty(kSystemMenuProperty, QVariant::fromValue<QWidget*>(w));
        SetMenuOwner(menu, m_hWnd);
        // The entry {0, nullptr} becomes the separator.
        static const std::pair<UINT, const char*> items[] = {
            {SC_RESTORE, "&Restore"}, {SC_MOVE, "&Move"}, {SC_SIZE, "&Size"}, {SC_MINIMIZE, "Mi&nimize"},
            {SC_MAXIMIZE, "Ma&ximize"}, {0, nullptr}, {SC_CLOSE, "&Close\tAlt+F4"}};
        for (const auto& [id, text] : items)
            menu->addAction(NewItem(menu, text ? MF_STRING : MF_SEPARATOR, id, text));
    }
    return CMenu::FromHandle(HandleOfMenu(menu));
}

// ---- accelerators

HACCEL AfxLoadAccelerators(UINT nIDResource)
{
    // The handle is the pointer AfxFindAccelResource gives for the id.
    return reinterpret_cast<HACCEL>(const_cast<AfxAccelResource*>(AfxFindAccelResource(nIDResource)));
}

HACCEL LoadAccelerators(HINSTANCE, LPCTSTR lpTableName)
{
    ULONG_PTR id = (ULONG_PTR)lpTableName;
    // As with LoadMenu, only numeric names are looked up; the instance is not used.
    return id < 0x10000 ? AfxLoadAccelerators((UINT)id) : nullptr;
}
