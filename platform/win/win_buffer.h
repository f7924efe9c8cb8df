// Copying text into a caller's fixed buffer, as the Win32 calls that fill one do.
#pragma once

#include <algorithm>
#include <cstring>

#include "afx/CString.h"

// Copies at most size - 1 bytes, never half a UTF-8 character, always terminated; returns the
// number of bytes copied.
inline DWORD AfxCopyToBuffer(const CString& text, LPSTR buffer, size_t size)
{
    if (!buffer || size == 0)
        return 0;
    size_t n = std::min((size_t)text.GetLength(), size - 1);
    while (n > 0 && n < (size_t)text.GetLength() && ((unsigned char)text[(int)n] & 0xC0) == 0x80)
        --n;
    std::memcpy(buffer, text.GetString(), n);
    buffer[n] = '\0';
    return (DWORD)n;
}
