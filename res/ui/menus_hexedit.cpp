// The byte editor's context menu (103): its first pop-up holds the edit commands, which go back
// to the editor.
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "ui/HexEdit.h"

namespace kiro_ui_hexedit_menus {

const AfxMenuItem kHexEditPopup[] = {
    {0, 0, "Edit", MF_POPUP},
    {1, ID_EDIT_UNDO, "&Undo", 0},
    {1, 0, nullptr, MF_SEPARATOR},
    {1, ID_EDIT_CUT, "Cu&t", 0},
    {1, ID_EDIT_COPY, "&Copy", 0},
    {1, ID_EDIT_PASTE, "&Paste", 0},
    {1, ID_EDIT_CLEAR, "&Delete", 0},
    {1, 0, nullptr, MF_SEPARATOR},
    {1, ID_EDIT_SELECT_ALL, "Select &All", 0},
};

const AfxMenuResource kMenus[] = {
    {IDR_HEXEDIT_MENU, kHexEditPopup, (int)std::size(kHexEditPopup)},
};

const KiroUiArea g_hexEditMenuArea({.menus = kMenus});

} // namespace kiro_ui_hexedit_menus
