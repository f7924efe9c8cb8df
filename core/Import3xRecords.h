// Helpers of the 3.x readers of the catalogue and equipment records.
#pragma once

#include "afx/CFile.h"
#include "core/Import3x.h"

// A length-prefixed text that replaces the field only when the file gives one (a length above
// 0); otherwise the field keeps its value.
inline void Read3xText(CFile& file, CString& field)
{
    CString text = Read3xString(file);
    if (!text.IsEmpty())
        field = text;
}

// Whether a 3.x list reader may read one more record: a damaged count must not make records
// from nothing once the file is used up.
inline bool Is3xDataLeft(const CFile& file) { return file.GetPosition() < file.GetLength(); }
