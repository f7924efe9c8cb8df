// The program's window resources: menus, accelerators, tool bars, images and dialog tables, one
// source file per area (menus.cpp, images.cpp, dialogs_<area>.cpp). Each area announces its
// tables with one KiroUiArea object; the program and the tests call KiroLoadUiResources once at
// start, which registers every area's tables as the program's.
#pragma once

#include <span>

#include "gui/afxrestable.h"

void KiroLoadUiResources();

struct KiroUiTables {
    std::span<const AfxMenuResource> menus = {};
    std::span<const AfxAccelResource> accelerators = {};
    std::span<const AfxToolBarResource> toolBars = {};
    std::span<const AfxImageResource> images = {};
    std::span<const AfxDlgResource> dialogs = {};
};

// Define one per area file. The build joins the area files into one unit, so each file keeps its
// tables in a namespace named after its area.
class KiroUiArea {
public:
    explicit KiroUiArea(const KiroUiTables& tables);
    KiroUiArea(const KiroUiArea&) = delete;
    KiroUiArea& operator=(const KiroUiArea&) = delete;
};
