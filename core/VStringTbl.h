// Enumerations shown to the user are single string resources holding all their items, the first
// character being the separator: item n is the text of code n. CSortStringArray is the
// case-insensitive sort of a string array that folder names are shown in.
#pragma once

#include <memory>

#include "afx/CString.h"
#include "afx/afx_coll.h"

class VStringTbl : public CString {
public:
    VStringTbl() = default;
    // Valid when the string exists.
    explicit VStringTbl(UINT id);
    virtual ~VStringTbl() = default;
    VStringTbl(const VStringTbl&) = delete;
    VStringTbl& operator=(const VStringTbl&) = delete;

    // Replaces the text; FALSE (and every item null) when the string does not exist.
    BOOL Load(UINT id);
    // Item n, or null when the table is not valid, n is out of range or the item is the empty
    // last one. The text lives in one buffer that the next call overwrites: copy it.
    LPCTSTR GetItem(int n);
    // Item n of the table as a text of its own; the missing text for an item GetItem cannot give
    // (a damaged or newer record may hold an index outside the table).
    static CString ItemText(UINT tableId, int n, LPCTSTR missing);
    BOOL IsValid() const { return m_bValid; }

private:
    int LoadText(UINT id);
    void CountItems();
    BOOL AllocBuffer();

    int m_nLastItem = 0;
    char m_cSeparator = '|';
    int m_nBufferLength = 0;
    std::unique_ptr<char[]> m_pBuffer;
    BOOL m_bValid = FALSE;
};

class CSortStringArray : public CStringArray {
    DECLARE_DYNAMIC(CSortStringArray)
public:
    CSortStringArray() = default;
    // Case-insensitive and stable: equal elements keep their order.
    void Sort();
};
