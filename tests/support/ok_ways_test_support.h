// The ways a user closes a dialog or sheet with OK while a field holds what he typed (a click on
// OK, Enter in the field, Space or Enter on the focused OK, Space on OK after Shift+Tab from
// Cancel) and the ways he throws it away (Cancel, Escape, the close box), as steps of the
// scripted driver that begin with the focus in the field.
#pragma once

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"

namespace ok_ways {

enum class Way { ClickOk, EnterInField, SpaceOnOk, EnterOnOk, ShiftTabOverCancel, ClickCancel, PressEscape, CloseBox };

inline constexpr Way kWays[] = {Way::ClickOk,     Way::EnterInField, Way::SpaceOnOk,   Way::EnterOnOk,
                                Way::ShiftTabOverCancel, Way::ClickCancel, Way::PressEscape, Way::CloseBox};

inline const char* Name(Way way)
{
    static const char* const kNames[] = {"click on OK", "Enter in the field",   "Space on OK", "Enter on OK",
                                         "Shift+Tab over Cancel", "Cancel", "Escape",      "close box"};
    return kNames[(int)way];
}

// Cancel, Escape and the close box: the window closes without OK.
inline bool Cancels(Way way) { return way >= Way::ClickCancel; }

inline UINT FocusedId()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? (UINT)focus->GetDlgCtrlID() : 0;
}

// A key pressed on OK while OK has the focus. A check that took the focus back keeps it in the
// field, and the user reads its message instead.
inline AfxDialogScript& KeyOnOk(AfxDialogScript& script, AfxTestDriver& driver, const char* key)
{
    return script.Do([&driver, key](AfxDialogView&) {
        if (FocusedId() == IDOK)
            driver.KeyClick(key);
    });
}

// The way's steps. The focus gets to OK as Tab or a press on it takes it there. It gets to Cancel
// by Shift+Tab from the window's first field, else as a press on Cancel let go beside it puts it
// there; the Shift+Tab from Cancel goes back to OK.
inline AfxDialogScript& Choose(AfxDialogScript& script, AfxTestDriver& driver, Way way, bool firstField = false)
{
    switch (way) {
    case Way::ClickOk: return script.Click(IDOK);
    case Way::EnterInField: return script.KeyClick("Return");
    case Way::SpaceOnOk: return KeyOnOk(script.Focus(IDOK), driver, "Space");
    case Way::EnterOnOk: return KeyOnOk(script.Focus(IDOK), driver, "Return");
    case Way::ShiftTabOverCancel:
        if (firstField)
            script.KeyClick("Shift+Tab").Do([&driver](AfxDialogView&) {
                if (FocusedId() != IDCANCEL)
                    driver.Fail("Shift+Tab from the first field did not go to Cancel");
            });
        else
            script.Focus(IDCANCEL);
        return KeyOnOk(script.KeyClick("Shift+Tab"), driver, "Space");
    case Way::ClickCancel: return script.Click(IDCANCEL);
    case Way::PressEscape: return script.KeyClick("Escape");
    case Way::CloseBox: return script.CloseBox();
    }
    return script;
}

}   // namespace ok_ways
