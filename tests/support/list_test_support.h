// What the tests of list controls share: a double click on a cell of a report list.
#pragma once

#include "gui/afxcmn.h"
#include "gui/afxtestdriver.h"

namespace list_test {

// A double click on the row's cell of the column: the first click tells the list the column, as
// a user's double click does.
inline void DoubleClickCell(AfxTestDriver& driver, AfxDialogView& v, UINT id, int row, int column)
{
    auto* list = static_cast<CListCtrl*>(v.Control(id));
    CRect cell;
    list->GetItemRect(row, &cell, LVIR_BOUNDS);
    int x = cell.left + 3;
    for (int c = 0; c < column; ++c)
        x += list->GetColumnWidth(c);
    driver.Act(v.Window()).ClickAt(id, x, cell.CenterPoint().y).DoubleClickRow(id, row);
}

}   // namespace list_test
