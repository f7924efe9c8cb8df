// The texts of the reports over objects and diary records that are items of a string table.
#pragma once

#include "afx/CString.h"
#include "core/VStringTbl.h"

// The item of the string table by its index; "n/a" for an index outside the table, as a damaged
// or newer record may hold.
inline CString ReportTableText(UINT tableId, int index)
{
    VStringTbl table(tableId);
    LPCTSTR item = index >= 0 ? table.GetItem(index) : nullptr;
    return item ? CString(item) : CString("n/a");
}
