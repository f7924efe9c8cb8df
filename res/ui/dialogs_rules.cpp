// The rule editors: "Rule policy editor" (452) with its create menu (454) and row pictures (453),
// "Object rule" (455), "Select rule type" (456), "Rule ranges" (457), "State rule" (458),
// "Override data" (465), "Select a sport" (487) and "Html attributes" (509).
#include <QPainter>
#include <QPixmap>

#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "select/RuleEditorIds.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_rules {

// Frames that no code addresses.
constexpr UINT kActionGroup = 1050;
// AfxIn names its frame by id, so each frame id must differ from every other control id in the
// dialogs that use it. kActionGroup is placed in three dialogs (object, range and state), while
// kStateGroup is used only by the state rule.
constexpr UINT kStateGroup = 1051;
constexpr UINT kUnitGroup = 1052;
// kUnitGroup and kValueKindGroup frame the two radio sets of the override dialog, and they appear
// nowhere else.
constexpr UINT kValueKindGroup = 1053;

// ES_WANTRETURN makes Enter start a new line in the notes instead of pressing OK, which is the
// default button in the object, range and state dialogs that use this style.
constexpr DWORD kNotesStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
// LVS_SHOWSELALWAYS keeps the selected row highlighted while focus is on a button, and
// LVS_SINGLESEL allows at most one selected row. The style serves the object, range, override,
// policy and sport lists.
constexpr DWORD kListStyle = LVS_SHOWSELALWAYS | LVS_SINGLESEL;

// WS_GROUP on Drop starts the action radio group, and WS_GROUP on the Not in list check box ends
// it, so the arrow keys move only among the three action radios. Without that second flag the
// check boxes would join the group. Accept && continue, Override data and HTML attributes start
// hidden.
const AfxDlgItem kObjectItems[] = {
    {IDC_RULE_OBJECT_LIST, AfxCtl::ListView, "", kListStyle, AfxAt(0, 0, 3)},
    {IDC_RULE_STATUS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0, 3)},
    {IDC_RULE_SELECT_ALL, AfxCtl::Button, "&Select all", 0, AfxButtonColumn(0)},
    {IDC_RULE_DESELECT_ALL, AfxCtl::Button, "&Deselect all", 0, AfxButtonColumn(1)},
    {kActionGroup, AfxCtl::GroupBox, "Action", 0, AfxAt(2, 0, 1, 3)},
    {IDC_RULE_RADIO_1, AfxCtl::Radio, "Drop", WS_GROUP, AfxIn(kActionGroup, 0, 0)},
    {IDC_RULE_RADIO_2, AfxCtl::Radio, "Accept", 0, AfxIn(kActionGroup, 1, 0)},
    {IDC_RULE_RADIO_3, AfxCtl::Radio, "Accept && continue", AFX_HIDDEN, AfxIn(kActionGroup, 2, 0)},
    {IDC_RULE_NEGATE, AfxCtl::CheckBox, "No&t in list (negated rule)", WS_GROUP, AfxAt(2, 1, 2)},
    {IDC_RULE_DISABLE, AfxCtl::CheckBox, "Disable &rule", 0, AfxAt(3, 1, 2)},
    {IDC_RULE_OVERRIDE, AfxCtl::Button, "O&verride data...", AFX_HIDDEN, AfxAt(4, 1)},
    {IDC_RULE_HTML, AfxCtl::Button, "&HTML attributes", AFX_HIDDEN, AfxAt(4, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Notes:", 0, AfxAt(5, 0, 3)},
    {IDC_RULE_NOTES, AfxCtl::Edit, "", kNotesStyle, AfxAt(6, 0, 3)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The action, negate, disable and notes controls have the same ids and layout as in the object
// rule, so they can be handled alike. The range list adds Create, Copy, Edit and Delete, and OK
// starts disabled. The Disable mnemonic is on i here because "&Delete..." already uses D in this
// dialog.
const AfxDlgItem kRangeItems[] = {
    {IDC_RULE_RANGE_LIST, AfxCtl::ListView, "", kListStyle, AfxAt(0, 0, 3)},
    {IDC_RULE_STATUS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0, 3)},
    {IDC_RULE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_RULE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_RULE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_RULE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {kActionGroup, AfxCtl::GroupBox, "Action", 0, AfxAt(2, 0, 1, 3)},
    {IDC_RULE_RADIO_1, AfxCtl::Radio, "Drop", WS_GROUP, AfxIn(kActionGroup, 0, 0)},
    {IDC_RULE_RADIO_2, AfxCtl::Radio, "Accept", 0, AfxIn(kActionGroup, 1, 0)},
    {IDC_RULE_RADIO_3, AfxCtl::Radio, "Accept && continue", AFX_HIDDEN, AfxIn(kActionGroup, 2, 0)},
    {IDC_RULE_NEGATE, AfxCtl::CheckBox, "No&t in list (negated rule)", WS_GROUP, AfxAt(2, 1, 2)},
    {IDC_RULE_DISABLE, AfxCtl::CheckBox, "D&isable rule", 0, AfxAt(3, 1, 2)},
    {IDC_RULE_OVERRIDE, AfxCtl::Button, "O&verride data...", AFX_HIDDEN, AfxAt(4, 1)},
    {IDC_RULE_HTML, AfxCtl::Button, "&HTML attributes", AFX_HIDDEN, AfxAt(4, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Notes:", 0, AfxAt(5, 0, 3)},
    {IDC_RULE_NOTES, AfxCtl::Edit, "", kNotesStyle, AfxAt(6, 0, 3)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", WS_DISABLED, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The radio ids shift in this dialog. IDC_RULE_RADIO_1 and _2 are the two state choices, with
// empty captions, and the action radios move to _3, _4 and _5. A handler that reads
// IDC_RULE_RADIO_1 as Drop in the object or range dialog reads a state choice here. WS_GROUP on
// the first radio of each frame keeps the two sets apart.
const AfxDlgItem kStateItems[] = {
    {kStateGroup, AfxCtl::GroupBox, "State", 0, AfxAt(0, 0, 2)},
    {IDC_RULE_RADIO_1, AfxCtl::Radio, "", WS_GROUP, AfxIn(kStateGroup, 0, 0)},
    {IDC_RULE_RADIO_2, AfxCtl::Radio, "", 0, AfxIn(kStateGroup, 1, 0)},
    {kActionGroup, AfxCtl::GroupBox, "Action", 0, AfxAt(1, 0, 1, 2)},
    {IDC_RULE_RADIO_3, AfxCtl::Radio, "Drop", WS_GROUP, AfxIn(kActionGroup, 0, 0)},
    {IDC_RULE_RADIO_4, AfxCtl::Radio, "Accept", 0, AfxIn(kActionGroup, 1, 0)},
    {IDC_RULE_RADIO_5, AfxCtl::Radio, "Accept && continue", AFX_HIDDEN, AfxIn(kActionGroup, 2, 0)},
    {IDC_RULE_OVERRIDE, AfxCtl::Button, "O&verride data...", AFX_HIDDEN, AfxAt(1, 1)},
    {IDC_RULE_HTML, AfxCtl::Button, "&HTML attributes", AFX_HIDDEN, AfxAt(2, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Notes:", 0, AfxAt(3, 0, 2)},
    {IDC_RULE_NOTES, AfxCtl::Edit, "", kNotesStyle, AfxAt(4, 0, 2)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The value and time edits share one cell, and the time edit starts hidden. Percentage and Metric
// each carry WS_GROUP, so value kind and unit form separate groups and the arrow keys stay inside
// one frame. Edit and Delete reuse the IDC_RULE_ ids but their captions drop the ellipsis.
const AfxDlgItem kOverrideItems[] = {
    {IDC_OVERRIDE_LIST, AfxCtl::ListView, "", kListStyle, AfxAt(0, 0, 3)},
    {IDC_OVERRIDE_ADD, AfxCtl::Button, "&Add", 0, AfxButtonColumn(0)},
    {IDC_RULE_EDIT, AfxCtl::Button, "&Edit", 0, AfxButtonColumn(1)},
    {IDC_RULE_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(2)},
    {IDC_STATIC, AfxCtl::Label, "&Data:", 0, AfxAt(1, 0)},
    {IDC_OVERRIDE_TYPE, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Value:", 0, AfxAt(2, 0)},
    {IDC_OVERRIDE_VALUE, AfxCtl::Edit, "", ES_RIGHT, AfxAt(2, 1, 2)},
    {IDC_OVERRIDE_TIME, AfxCtl::Edit, "", ES_RIGHT | AFX_HIDDEN, AfxAt(2, 1, 2)},
    {kValueKindGroup, AfxCtl::GroupBox, "Value", 0, AfxAt(3, 0, 2)},
    {IDC_OVERRIDE_PERCENTAGE, AfxCtl::Radio, "Percentage (%)", WS_GROUP, AfxIn(kValueKindGroup, 0, 0)},
    {IDC_OVERRIDE_ABSOLUTE, AfxCtl::Radio, "Absolute", 0, AfxIn(kValueKindGroup, 1, 0)},
    {IDC_OVERRIDE_ADD_TO, AfxCtl::Radio, "Add to value", 0, AfxIn(kValueKindGroup, 2, 0)},
    {IDC_OVERRIDE_SUBTRACT, AfxCtl::Radio, "Subtract from value", 0, AfxIn(kValueKindGroup, 3, 0)},
    {kUnitGroup, AfxCtl::GroupBox, "Unit", 0, AfxAt(3, 2)},
    {IDC_OVERRIDE_METRIC, AfxCtl::Radio, "Metric", WS_GROUP, AfxIn(kUnitGroup, 0, 0)},
    {IDC_OVERRIDE_NON_METRIC, AfxCtl::Radio, "Non-metric", 0, AfxIn(kUnitGroup, 1, 0)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Unlike the other rule dialogs this one has no help button. The colour combo is owner-drawn with
// a fixed item height, so its items are painted by the owner and cannot be typed.
const AfxDlgItem kHtmlItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Color:", 0, AfxAt(0, 0)},
    {IDC_HTML_COLOR, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, AfxAt(0, 1)},
    {IDC_HTML_DEFAULT_COLOR, AfxCtl::CheckBox, "Use &default color", 0, AfxAt(1, 1)},
    {IDC_HTML_FOREGROUND, AfxCtl::CheckBox, "&Foreground color", 0, AfxAt(2, 1)},
    {IDC_HTML_BOLD, AfxCtl::CheckBox, "&Bold", 0, AfxAt(3, 1)},
    {IDC_HTML_ITALIC, AfxCtl::CheckBox, "&Italic", 0, AfxAt(4, 1)},
    {IDC_HTML_UNDERLINE, AfxCtl::CheckBox, "&Underline", 0, AfxAt(5, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Create through Check ruleset take button column positions 0 to 6. The default-action radios step
// the third AfxIn argument, where the other action frames step the second. Last modified and
// Revision count show their values in empty SS_NOPREFIX labels beside their captions.
const AfxDlgItem kPolicyItems[] = {
    {IDC_RULES_LIST, AfxCtl::ListView, "", kListStyle, AfxAt(0, 0, 4)},
    {IDC_RULE_STATUS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0, 4)},
    {IDC_RULE_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_RULE_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(1)},
    {IDC_RULE_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(2)},
    {IDC_RULE_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_RULES_MOVE_UP, AfxCtl::Button, "Move &up", 0, AfxButtonColumn(4)},
    {IDC_RULES_MOVE_DOWN, AfxCtl::Button, "Move do&wn", 0, AfxButtonColumn(5)},
    {IDC_RULES_CHECK, AfxCtl::Button, "Chec&k ruleset", 0, AfxButtonColumn(6)},
    {IDC_RULES_DEFAULT_GROUP, AfxCtl::GroupBox, "Default &action", 0, AfxAt(2, 0, 1, 2)},
    {IDC_RULES_DEFAULT_DROP, AfxCtl::Radio, "Drop", WS_GROUP, AfxIn(IDC_RULES_DEFAULT_GROUP, 0, 0)},
    {IDC_RULES_DEFAULT_ACCEPT, AfxCtl::Radio, "Accept", 0, AfxIn(IDC_RULES_DEFAULT_GROUP, 0, 1)},
    {IDC_RULES_DEFAULT_CONTINUE, AfxCtl::Radio, "Continue", 0, AfxIn(IDC_RULES_DEFAULT_GROUP, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Last modified:", 0, AfxAt(2, 1)},
    {IDC_RULES_UPDATED, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 2)},
    {IDC_STATIC, AfxCtl::Label, "Revision count:", 0, AfxAt(3, 1)},
    {IDC_RULES_REVISIONS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(3, 2)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// OK starts disabled, as in the range dialog. The drop-down list style means a rule type can only
// be picked from the entries put into the combo.
const AfxDlgItem kRuleTypeItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Rule type:", 0, AfxAt(0, 0)},
    {IDC_RULE_TYPE_LIST, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(0, 1)},
    kHelpButtonItem,
    {IDOK, AfxCtl::DefButton, "OK", WS_DISABLED, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The \n breaks the instruction into two lines. Like the HTML dialog, this dialog has only OK and
// Cancel in its button row, with no help button.
const AfxDlgItem kSportItems[] = {
    {IDC_SPORT_LIST, AfxCtl::ListView, "", kListStyle, AfxAt(0, 0)},
    {IDC_STATIC, AfxCtl::Label, "You must select one of the sports from the list above\nin order to proceed.", 0,
     AfxAt(1, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// All eight entries here are modal, and none passes a width, so each dialog is sized from its own
// item table.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_RULE_POLICY, AfxDlgKind::Modal, "Rule policy editor", kPolicyItems),
    AFX_DIALOG_ENTRY(IDD_RULE_TYPE, AfxDlgKind::Modal, "Select rule type", kRuleTypeItems),
    AFX_DIALOG_ENTRY(IDD_SELECT_SPORT, AfxDlgKind::Modal, "Select a sport", kSportItems),
    AFX_DIALOG_ENTRY(IDD_RULE_OBJECT, AfxDlgKind::Modal, "Object rule", kObjectItems),
    AFX_DIALOG_ENTRY(IDD_RULE_RANGE, AfxDlgKind::Modal, "Rule ranges", kRangeItems),
    AFX_DIALOG_ENTRY(IDD_RULE_STATE, AfxDlgKind::Modal, "State rule", kStateItems),
    AFX_DIALOG_ENTRY(IDD_RULE_OVERRIDE_DATA, AfxDlgKind::Modal, "Override data", kOverrideItems),
    AFX_DIALOG_ENTRY(IDD_HTML_ATTRIBUTES, AfxDlgKind::Modal, "Html attributes", kHtmlItems),
};

// The separator sets New ruleset apart from the five rule kinds above it. The level field places
// all seven entries inside the single level-0 Create popup.
const AfxMenuItem kCreatePopup[] = {
    {0, 0, "Create", MF_POPUP},
    {1, ID_RULE_NEW_OBJECT, "&Object rule...", 0},
    {1, ID_RULE_NEW_REFERENCE, "&Reference rule...", 0},
    {1, ID_RULE_NEW_RANGE, "R&ange rule...", 0},
    {1, ID_RULE_NEW_TEXT, "&Text search rule...", 0},
    {1, ID_RULE_NEW_STATE, "&State rule...", 0},
    {1, 0, nullptr, MF_SEPARATOR},
    {1, ID_RULE_NEW_SET, "&New ruleset", 0},
};

// Taking the count from std::size keeps it equal to the number of kCreatePopup entries.
const AfxMenuResource kMenus[] = {
    {IDR_RULE_CREATE, kCreatePopup, (int)std::size(kCreatePopup)},
};

// The rule list's pictures on white, 15 pixels wide: the four actions as coloured marks (drop a
// red bar, accept a green tick, accept and continue a tick with an arrow, continue an arrow), the
// same in grey for disabled rules, and a rule set as a stack of sheets.
QPixmap DrawRuleRows()
{
    // Every picture is a 15 by 15 square. Picture n starts at x = n * 15, so picture 5 starts at x
    // = 75.
    constexpr int kSize = 15;
    // Nine squares side by side make a 135 by 15 strip: eight action pictures followed by the rule
    // set picture.
    QPixmap strip(kSize * 9, kSize);
    // A QPixmap created with a size has undefined contents, so the strip must be filled before
    // painting. Without the fill, stray pixels would show around each mark.
    strip.fill(Qt::white);
    QPainter painter(&strip);
    // Antialiasing smooths the diagonal tick and arrowhead strokes, which would look jagged at
    // this size.
    painter.setRenderHint(QPainter::Antialiasing);
    // The index is the action: 0 drop in red, 1 accept and 2 accept and continue in the same
    // green, 3 continue in blue.
    const QColor colours[] = {QColor(190, 40, 40), QColor(40, 140, 60), QColor(40, 140, 60), QColor(50, 90, 170)};
    // Only the first eight pictures come from this loop. The rule set picture is drawn after it
    // into the ninth square.
    for (int image = 0; image < 8; ++image) {
        // image % 4 maps both halves onto the same four shapes. For example, image 6 gives action
        // 2.
        const int action = image % 4;
        // Pictures 0 to 3 take their action colour, and 4 to 7 take grey. Image 6 is therefore a
        // grey accept-and-continue mark at x = 90.
        const QColor colour = image < 4 ? colours[action] : QColor(160, 160, 160);
        const int x = image * kSize;
        // Each picture sets its own 2-pixel pen, so no colour carries over from the previous
        // picture.
        painter.setPen(QPen(colour, 2));
        // The drop bar runs from x+3 to x+11 at y 7, centred in the square.
        if (action == 0)
            painter.drawLine(x + 3, 7, x + 11, 7);
        if (action == 1 || action == 2) {
            painter.drawLine(x + 2, 7, x + 5, 11);
            // A plain accept tick rises to x+12. Accept and continue stops at x+9, leaving the
            // lower right free for the arrow; for image 6 the tick runs from (92,7) to (95,11) to
            // (99,3).
            painter.drawLine(x + 5, 11, x + (action == 1 ? 12 : 9), 3);
        }
        if (action == 2 || action == 3) {
            // The arrow shaft spans x+8 to x+13 at y 11. The next two strokes meet at its tip to
            // form the head.
            painter.drawLine(x + 8, 11, x + 13, 11);
            painter.drawLine(x + 11, 9, x + 13, 11);
            painter.drawLine(x + 11, 13, x + 13, 11);
        }
    }
    // x is 120 here, the ninth square.
    const int x = 8 * kSize;
    // Setting the pen again replaces the loop's last 2-pixel grey pen. Without it the sheets would
    // be outlined in grey.
    painter.setPen(QColor(70, 90, 140));
    painter.setBrush(QColor(200, 215, 240));
    // The back sheet is drawn first and the front sheet second, offset 2 pixels left and down. The
    // front sheet's fill then covers the overlap, so the pair reads as a stack.
    painter.drawRect(x + 4, 1, 9, 10);
    painter.drawRect(x + 2, 3, 9, 10);
    return strip;
}

// The strip is produced by calling DrawRuleRows. The last value is the same white the strip is
// filled with.
const AfxImageResource kImages[] = {
    {IDB_RULE_ROWS, nullptr, nullptr, 0, DrawRuleRows, RGB(255, 255, 255)},
};

// Unlike the report template area, this one also supplies images, so the rule list pictures come
// from the same object as the menus and dialogs.
const KiroUiArea g_rulesArea({.menus = kMenus, .images = kImages, .dialogs = kDialogs});

} // namespace kiro_ui_rules
