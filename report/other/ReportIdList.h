// The record ids a template names (goals, templates, select groups) when one of those records is
// deleted.
#pragma once

#include "afx/afx_coll.h"

namespace report_ids {

// Drops the first occurrence of the id; TRUE when found.
inline BOOL RemoveFirst(CWordArray& ids, WORD id)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        if (ids[i] == id) {
            ids.RemoveAt(i);
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace report_ids
