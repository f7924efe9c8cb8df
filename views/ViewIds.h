// Resource ids of the graph views of this folder that the others do not share (tables in
// res/ui/dialogs_views.cpp); the graph, the output buttons and "Print graph" are those of every
// graph view.
#pragma once

#include "ui/GraphViewIds.h"

enum : UINT {
    IDD_VIEW_TRAIL_MAP = 475,
};
