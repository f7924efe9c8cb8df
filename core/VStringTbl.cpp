/*
 * Loads a string resource whose first character is the separator, counts its items, and reads item
 * n by walking separators. Each item is copied into one buffer sized to the whole text. A static
 * helper returns an item as a string of its own, and string arrays sort in place, stably and
 * without regard to case.
 */
#include "core/VStringTbl.h"

#include <algorithm>
#include <cstring>

#include "afx/afx_text.h"

IMPLEMENT_DYNAMIC(CSortStringArray, CStringArray)

// ---- VStringTbl

VStringTbl::VStringTbl(UINT id)
{
    if (LoadText(id) > 0)
        m_bValid = AllocBuffer();
}

int VStringTbl::LoadText(UINT id)
{
    Empty();
    if (!LoadString(id))
        return 0;
    CountItems();
    return GetLength();
}

void VStringTbl::CountItems()
{
    if (IsEmpty())
        return;
    m_cSeparator = GetAt(0);
    // The leading separator is skipped, so "|a|b|c" counts two more and its items are 0 to 2;
    // "|a|b|" also ends at item 2, which is empty.
    m_nLastItem += (int)std::count(str().begin() + 1, str().end(), m_cSeparator);
}

BOOL VStringTbl::AllocBuffer()
{
    m_nBufferLength = GetLength();
    m_pBuffer = std::make_unique<char[]>((size_t)m_nBufferLength + 1);
    return TRUE;
}

BOOL VStringTbl::Load(UINT id)
{
    m_nLastItem = 0;
    m_bValid = LoadText(id) > 0 && AllocBuffer();
    return m_bValid;
}

LPCTSTR VStringTbl::GetItem(int n)
{
    if (!m_bValid || n < 0 || n > m_nLastItem)
        return nullptr;
    const char* p = GetString();
    // Each separator passed moves one item on; after n + 1 of them p stands at the first character
    // of item n.
    for (int passed = 0; passed <= n; ++p) {
        if (*p == '\0')
            return nullptr;
        if (*p == m_cSeparator)
            ++passed;
    }
    if (*p == '\0')
        return nullptr;   // the empty last item
    const char* end = std::strchr(p, m_cSeparator);
    size_t length = end ? (size_t)(end - p) : std::strlen(p);
    length = std::min(length, (size_t)std::max(m_nBufferLength - 1, 0));
    std::memcpy(m_pBuffer.get(), p, length);
    m_pBuffer[length] = '\0';
    return m_pBuffer.get();
}

CString VStringTbl::ItemText(UINT tableId, int n, LPCTSTR missing)
{
    // The table is loaded afresh on each call, so the item is copied into the returned CString
    // before the table goes out of scope.
    VStringTbl table(tableId);
    LPCTSTR item = table.GetItem(n);
    return item ? CString(item) : CString(missing);
}

// ---- CSortStringArray

// The order of passes of neighbour exchanges (equal elements keep their order), in n log n: a
// folder of thousands of entries sorts at once.
void CSortStringArray::Sort()
{
    AfxStableSort(GetData(), GetSize(), [](const CString& a, const CString& b) { return AfxStrICmp(a, b) < 0; });
}
