// The seams through which a test driver runs what a user would answer: modal dialogs and sheets,
// common dialogs and pop-up menus. Without hooks the real Qt windows run.
#pragma once

#include <functional>

#include "afx/afx_types.h"

class CWnd;
class CFileDialog;
class CFontDialog;
class CColorDialog;
class CPrintDialog;
class QMenu;
class QPoint;
class QPrinter;

class AfxUiHooks {
public:
    virtual ~AfxUiHooks() = default;
    // Runs a modal dialog or property sheet (already initialised) synchronously; it must end with
    // EndDialog before this returns.
    virtual void RunModal(CWnd* pDialog) = 0;
    // Answer a common dialog: the result (IDOK/IDCANCEL) and, for IDOK, the chosen values.
    virtual INT_PTR RunFileDialog(CFileDialog* pDialog) = 0;
    virtual INT_PTR RunFontDialog(CFontDialog* pDialog) = 0;
    virtual INT_PTR RunColorDialog(CColorDialog* pDialog) = 0;
    virtual INT_PTR RunPrintDialog(CPrintDialog* pDialog) = 0;
    // Chooses a command of a pop-up menu (its actions carry the command ids); 0 = dismissed.
    virtual UINT RunPopupMenu(QMenu* menu) = 0;
    // Runs a print preview: render draws the pages on the printer it is given.
    virtual void RunPrintPreview(QPrinter* printer, const std::function<void(QPrinter*)>& render) = 0;
    // A warning sound (MessageBeep): a test hears it in place of the speaker.
    virtual void Beep(UINT type) = 0;
    // A command of a menu, accelerator or tool bar that a frame is about to carry out (its item
    // is enabled); true keeps it from running, so a test of the menus can see what each item sends.
    virtual bool CatchCommand(CWnd* pFrame, UINT nID)
    {
        (void)pFrame;
        (void)nID;
        return false;
    }
};

// Installs the hooks (null: back to the real windows); returns the previous ones.
AfxUiHooks* AfxSetUiHooks(AfxUiHooks* hooks);
AfxUiHooks* AfxGetUiHooks();

// Shows a pop-up menu at a screen point and returns the chosen command (the action's data), 0 when
// dismissed. The menu layer's TrackPopupMenu goes through here, so tests can choose.
UINT AfxTrackPopupMenu(QMenu* menu, const QPoint& screenPos);
