// The id lists templates keep of the records and objects they report: a deleted record leaves
// them.
#pragma once

#include "afx/afx_coll.h"

// Removes the first occurrence of the id; FALSE when the list does not hold it.
inline BOOL RemoveFirstId(CWordArray& ids, WORD id)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        if (ids[i] == id) {
            ids.RemoveAt(i);
            return TRUE;
        }
    }
    return FALSE;
}
