// Resource ids every graph view shares: the graph control and the output buttons, the gallery
// buttons of the views that offer one, and "Print graph" (table in res/ui/dialogs_views.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_PRINT_GRAPH = 477,
};

// The graph and the output buttons of every graph view.
enum : UINT {
    IDC_GRAPH = 1802,
    IDC_COPY_GRAPH = 1120,
    IDC_PRINT_GRAPH = 1958,
    IDC_SAVE_GRAPH = 1612,
    // The gallery of the views that offer one.
    IDC_GALLERY_LINES = 1462,
    IDC_GALLERY_BARS = 1463,
    IDC_GALLERY_3D_BARS = 1464,
};

// "Print graph".
enum : UINT {
    IDC_PRINT_GRAPH_COLOR = 1455,
    IDC_PRINT_GRAPH_MONOCHROME = 1456,
    IDC_PRINT_GRAPH_PORTRAIT = 1457,
    IDC_PRINT_GRAPH_LANDSCAPE = 1458,
    IDC_PRINT_GRAPH_SCREEN_SIZE = 1459,
    IDC_PRINT_GRAPH_FIT = 1460,
    IDC_PRINT_GRAPH_BORDERS = 1647,
    IDC_PRINT_GRAPH_WHITE = 1648,
};
