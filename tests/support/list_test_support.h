// What the tests of list controls share: a click or a double click on a cell of a report list.
#pragma once

#include "gui/afxcmn.h"
#include "gui/afxtestdriver.h"

namespace list_test {

// A client point inside the row's cell of the column.
inline CPoint CellPoint(AfxDialogView& v, UINT id, int row, int column)
{
    auto* list = static_cast<CListCtrl*>(v.Control(id));
    CRect cell;
    list->GetItemRect(row, &cell, LVIR_BOUNDS);
    int x = cell.left + 3;
    for (int c = 0; c < column; ++c)
        x += list->GetColumnWidth(c);
    return CPoint(x, cell.CenterPoint().y);
}

// A left click on the row's cell of the column (with MK_SHIFT or MK_CONTROL held).
inline void ClickCell(AfxTestDriver& driver, AfxDialogView& v, UINT id, int row, int column, UINT keys = 0)
{
    const CPoint at = CellPoint(v, id, row, column);
    driver.Act(v.Window()).ClickAt(id, at.x, at.y, keys);
}

// A double click on the row's cell of the column: the first click tells the list the column, as
// a user's double click does.
inline void DoubleClickCell(AfxTestDriver& driver, AfxDialogView& v, UINT id, int row, int column)
{
    const CPoint at = CellPoint(v, id, row, column);
    driver.Act(v.Window()).ClickAt(id, at.x, at.y).DoubleClickRow(id, row);
}

}   // namespace list_test
