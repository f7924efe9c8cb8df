// Fills a combo or list box with the items of an enumeration string (VStringTbl): item n at
// index n, so that the box's index is the item's code.
#pragma once

#include "core/VStringTbl.h"

template <class Box>
void FillFromStringTable(Box& box, UINT table)
{
    VStringTbl items(table);
    for (int n = 0; LPCTSTR text = items.GetItem(n); ++n)
        box.AddString(text);
}
