// "Bike, wheel and tire attachment" (261): bikes, wheels and tires side by side.
#include "gui/afxwin.h"
#include "manage/equipment/AttachBikeIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_attach_bike {

// The groups of the side and of the "All" boxes (no control has these ids).
constexpr UINT kSideGroup = 1300;
// Each frame id must differ from every control id in this dialog, because AfxIn names its frame by
// this value.
constexpr UINT kShowGroup = 1301;
// LBS_NOTIFY makes each list tell the dialog when its selection changes or it is clicked;
// WS_VSCROLL adds a scroll bar.
constexpr DWORD kListStyle = LBS_NOTIFY | WS_VSCROLL;

// The second AfxAt value pairs each heading, list, count and update or clear button with its side:
// 0 bikes, 1 wheels, 2 tires. WS_GROUP on Front wheel starts a radio group that WS_GROUP on All
// bikes closes, so arrow keys move only between the two sides. The count and type labels start
// empty and use SS_NOPREFIX, so any '&' later shown in them stays as written. The description edit
// is multi-line and read-only.
const AfxDlgItem kItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Bikes:", 0, AfxAt(0, 0)},
    {IDC_STATIC, AfxCtl::Label, "Wheels:", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Tires:", 0, AfxAt(0, 2)},
    {IDC_ATTACH_BIKES, AfxCtl::ListBox, "", kListStyle, AfxAt(1, 0)},
    {IDC_ATTACH_WHEELS, AfxCtl::ListBox, "", kListStyle, AfxAt(1, 1)},
    {IDC_ATTACH_TIRES, AfxCtl::ListBox, "", kListStyle, AfxAt(1, 2)},
    {IDC_ATTACH_BIKE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0)},
    {IDC_ATTACH_WHEEL_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 1)},
    {IDC_ATTACH_TIRE_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 2)},
    {IDC_ATTACH_UPDATE_BIKE, AfxCtl::Button, "&Update bike", 0, AfxAt(3, 0)},
    {IDC_ATTACH_UPDATE_WHEEL, AfxCtl::Button, "U&pdate wheel", 0, AfxAt(3, 1)},
    {IDC_ATTACH_CLEAR_BIKE, AfxCtl::Button, "Clear attachment", 0, AfxAt(4, 0)},
    {IDC_ATTACH_CLEAR_WHEEL, AfxCtl::Button, "&Clear wheel", 0, AfxAt(4, 1)},
    {kSideGroup, AfxCtl::GroupBox, "&Attach to", 0, AfxAt(5, 0)},
    {IDC_ATTACH_FRONT, AfxCtl::Radio, "Front wheel", WS_GROUP, AfxIn(kSideGroup, 0, 0)},
    {IDC_ATTACH_BACK, AfxCtl::Radio, "Back wheel", 0, AfxIn(kSideGroup, 1, 0)},
    {kShowGroup, AfxCtl::GroupBox, "&Show", 0, AfxAt(5, 1)},
    {IDC_ATTACH_ALL_BIKES, AfxCtl::CheckBox, "All bikes", WS_GROUP, AfxIn(kShowGroup, 0, 0)},
    {IDC_ATTACH_ALL_WHEELS, AfxCtl::CheckBox, "All wheels", 0, AfxIn(kShowGroup, 1, 0)},
    {IDC_ATTACH_ALL_TIRES, AfxCtl::CheckBox, "All tires", 0, AfxIn(kShowGroup, 2, 0)},
    {IDC_ATTACH_INFO_GROUP, AfxCtl::GroupBox, "Bike information", 0, AfxAt(5, 2)},
    {IDC_ATTACH_INFO_LABEL, AfxCtl::Label, "Type:", 0, AfxIn(IDC_ATTACH_INFO_GROUP, 0, 0)},
    {IDC_ATTACH_INFO_TYPE, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(IDC_ATTACH_INFO_GROUP, 0, 1)},
    {IDC_ATTACH_DESCRIPTION, AfxCtl::Edit, "", ES_MULTILINE | ES_READONLY | WS_VSCROLL,
     AfxIn(IDC_ATTACH_INFO_GROUP, 1, 0, 2)},
    {IDC_ATTACH_MANAGE_WHEELS, AfxCtl::Button, "Wheels...", 0, AfxButtonColumn(0)},
    {IDC_ATTACH_MANAGE_TIRES, AfxCtl::Button, "Tires...", 0, AfxButtonColumn(1)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// This dialog passes its own size values, 420 and 260, unlike the dialogs that pass none.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_ATTACH_BIKE, AfxDlgKind::Modal, "Bike, wheel and tire attachment", kItems, 420, 260),
};

const KiroUiArea g_attachBikeArea({.dialogs = kDialogs});

} // namespace kiro_ui_attach_bike
