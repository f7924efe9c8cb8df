// Resources as C++ data tables: dialogs (laid out by the layer on a grid, never in pixels),
// menus, accelerators, tool bars and images. Each module (the program, a plug-in, a test)
// registers its own tables; a lookup prefers the tables of the module asked for and falls back
// on the others, so that a plug-in's dialog never hides the program's.
#pragma once

#include "afx/afx_resource.h"
#include "afx/afx_types.h"

class QPixmap;
class QWidget;

// ---- dialogs

// Control kinds. The kind gives the Qt widget and the Windows style bits a dialog template
// would have had; an entry's style adds more (ES_MULTILINE, CBS_DROPDOWNLIST, LVS_SINGLESEL,
// WS_DISABLED, AFX_HIDDEN ...).
enum class AfxCtl : BYTE {
    Label,             // static text (SS_LEFT/SS_CENTER/SS_RIGHT, SS_NOTIFY, SS_SUNKEN)
    GroupBox,          // a frame with a caption; controls name it as their group
    Button,            // push button
    DefButton,         // default push button
    CheckBox,          // auto check box
    Check3State,       // auto three-state check box
    Radio,             // auto radio button; WS_GROUP starts a group
    OwnerDrawButton,   // push button drawn by its DrawItem
    Edit,              // single-line edit unless ES_MULTILINE
    Combo,             // CBS_DROPDOWN (editable) unless CBS_DROPDOWNLIST or CBS_SIMPLE
    ListBox,           // list box (LBS_* styles)
    CheckListBox,      // list box with a check box per item
    ListView,          // list control (LVS_REPORT by default)
    TreeView,          // tree control
    Tab,               // tab control
    DateTime,          // date-time picker
    Spin,              // up-down control; UDS_AUTOBUDDY sits beside the control before it
    Slider,            // trackbar
    Progress,          // progress bar
    Icon,              // icon static (the text names the icon id, "#128")
    Picture,           // bitmap or picture static
    Custom,            // a hosted control made by a registered class factory (className)
};

// A control's place on the grid of its container: the dialog body, a group box (group = the
// group box's id), the bottom button band or the button column at the right.
struct AfxGridPlace {
    short row = 0;
    short col = 0;
    short colSpan = 1;
    short rowSpan = 1;
    UINT group = 0;
};
constexpr short AFX_ROW_BUTTONS = -1;   // the bottom band: help 1851 at the left, the rest at the right
constexpr short AFX_COL_BUTTONS = -1;   // the button column beside the body, in row order

constexpr AfxGridPlace AfxAt(short row, short col, short colSpan = 1, short rowSpan = 1)
{
    return AfxGridPlace{row, col, colSpan, rowSpan, 0};
}
constexpr AfxGridPlace AfxIn(UINT group, short row, short col, short colSpan = 1, short rowSpan = 1)
{
    return AfxGridPlace{row, col, colSpan, rowSpan, group};
}
constexpr AfxGridPlace AfxButtonRow() { return AfxGridPlace{AFX_ROW_BUTTONS, 0, 1, 1, 0}; }
constexpr AfxGridPlace AfxButtonColumn(short row = 0) { return AfxGridPlace{row, AFX_COL_BUTTONS, 1, 1, 0}; }

struct AfxDlgItem {
    UINT id;                       // IDC_STATIC (-1) for labels nobody addresses
    AfxCtl kind;
    const char* text;              // caption with & mnemonics; "" for none
    DWORD style;                   // extra Windows style bits
    AfxGridPlace place;
    const char* className = nullptr;   // AfxCtl::Custom only
    DWORD exStyle = 0;
};

enum class AfxDlgKind : BYTE { Modal, Page, Modeless };

struct AfxDlgResource {
    UINT id;
    AfxDlgKind kind;
    const char* caption;
    const AfxDlgItem* items;
    int count;
    // Optional minimum size in dialog units (4 per average character width, 8 per line height);
    // 0 = as the layout needs.
    int cx = 0;
    int cy = 0;
    DWORD style = 0;               // DS_* / WS_* bits of the dialog itself
};

// Registers the dialogs of one module for as long as the registrar lives (a static object in the
// module's resource file).
class AfxDialogTable {
public:
    AfxDialogTable(const AfxDlgResource* dialogs, int count, HINSTANCE module = AfxThisModule());
    ~AfxDialogTable();
    AfxDialogTable(const AfxDialogTable&) = delete;
    AfxDialogTable& operator=(const AfxDialogTable&) = delete;

private:
    int m_slot;
};

// The tables of the module asked for (by default the resource module, AfxGetResourceHandle) are
// searched first, then the program's, then every other module's. Null when none has the id.
const AfxDlgResource* AfxFindDialogResource(UINT id, HINSTANCE preferred = nullptr);
// Every registered dialog (and, when asked, the module that registered it), for the dialog
// gallery; the count of all of them, even beyond max.
int AfxEnumDialogResources(const AfxDlgResource** out, int max, HINSTANCE* modules = nullptr);

#define AFX_DIALOG_ENTRY(id, kind, caption, items, ...) \
    AfxDlgResource{(id), (kind), (caption), (items), (int)(sizeof(items) / sizeof((items)[0])) __VA_OPT__(,) __VA_ARGS__}

// Hosted controls (the graph control): a factory per class name.
typedef QWidget* (*AfxControlFactory)(QWidget* parent, DWORD style);
void AfxRegisterControlClass(const char* className, AfxControlFactory factory);
AfxControlFactory AfxFindControlClass(const char* className);

// ---- menus and accelerators (the frame layer builds CMenu and the shortcuts from them)

// A menu is its items in order; `level` nests them: an MF_POPUP item opens the next level.
struct AfxMenuItem {
    int level;
    UINT id;             // 0 for pop-ups and separators
    const char* text;    // "&Open...\tCtrl+O"; null for a separator
    UINT flags;          // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED
};
struct AfxMenuResource {
    UINT id;
    const AfxMenuItem* items;
    int count;
};

#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10
struct AfxAccel {
    BYTE fVirt;   // FVIRTKEY | FSHIFT | FCONTROL | FALT
    WORD key;     // virtual key or character
    WORD cmd;
};
struct AfxAccelResource {
    UINT id;
    const AfxAccel* items;
    int count;
};

// A tool bar: its image strip is the image of the same id, one cell per button.
struct AfxToolBarResource {
    UINT id;
    int cx;
    int cy;
    const UINT* commands;   // ID_SEPARATOR (0) for gaps
    int count;
};

class AfxMenuTable {
public:
    AfxMenuTable(const AfxMenuResource* menus, int menuCount, const AfxAccelResource* accels = nullptr,
                 int accelCount = 0, const AfxToolBarResource* bars = nullptr, int barCount = 0,
                 HINSTANCE module = AfxThisModule());
    ~AfxMenuTable();
    AfxMenuTable(const AfxMenuTable&) = delete;
    AfxMenuTable& operator=(const AfxMenuTable&) = delete;

private:
    int m_slot;
};
const AfxMenuResource* AfxFindMenuResource(UINT id, HINSTANCE preferred = nullptr);
const AfxAccelResource* AfxFindAccelResource(UINT id, HINSTANCE preferred = nullptr);
const AfxToolBarResource* AfxFindToolBarResource(UINT id, HINSTANCE preferred = nullptr);

// ---- images (bitmaps, image strips, icons)

// An image is a file (PNG or SVG, searched in the image folders), bytes compiled in, or a
// generator for pixmaps drawn in code. `transparent` names the colour that shows the background
// (white or light grey 0xC0C0C0 in the old strips); CLR_NONE for none.
#define CLR_NONE 0xFFFFFFFFu
#define CLR_DEFAULT 0xFF000000u
typedef QPixmap (*AfxImageGenerator)();
struct AfxImageResource {
    UINT id;
    const char* fileName = nullptr;           // relative to an image folder
    const unsigned char* data = nullptr;      // or the bytes of a PNG/SVG file
    unsigned size = 0;
    AfxImageGenerator generator = nullptr;    // or drawn in code
    COLORREF transparent = CLR_NONE;
};

class AfxImageTable {
public:
    AfxImageTable(const AfxImageResource* images, int count, HINSTANCE module = AfxThisModule());
    ~AfxImageTable();
    AfxImageTable(const AfxImageTable&) = delete;
    AfxImageTable& operator=(const AfxImageTable&) = delete;

private:
    int m_slot;
};
// Folders searched for image files, in order.
void AfxAddImageFolder(const char* folder);
// The image of an id; throws CResourceException* when no module has it or its file is missing.
QPixmap AfxLoadImage(UINT id, HINSTANCE preferred = nullptr);
BOOL AfxHasImage(UINT id, HINSTANCE preferred = nullptr);
