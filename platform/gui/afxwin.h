// The window layer of the class library in one include: windows, message maps, dialogs, property
// sheets, controls, common dialogs, message boxes, the resource tables, drawing, menus, control
// bars, frames, documents and views, printing, the application object, the clipboard and the shell's file icons.
#pragma once

#include "afx/afx.h"
#include "gui/afxmsg.h"
#include "gui/afxstyles.h"
#include "gui/afxmsgmap.h"
#include "gui/afxcmd.h"
#include "gui/afxgdi.h"
#include "gui/afxwnd.h"
#include "gui/afxctrl.h"
#include "gui/afxcmn.h"
#include "gui/afxdlg.h"
#include "gui/afxsheet.h"
#include "gui/afxdlgs.h"
#include "gui/afxrestable.h"
#include "gui/afxhooks.h"
#include "gui/afxmenu.h"
#include "gui/afxbars.h"
#include "gui/afxdocview.h"
#include "gui/afxframe.h"
#include "gui/afxapp.h"
#include "gui/afxole.h"
#include "gui/afxshell.h"
