/*
 * Registers the run-time class information for the collections and holds the archive code that is
 * not templated. CObList, CObArray and CMapStringToOb write their elements in the object form.
 * CString arrays and lists use the element specialisation. When loading, each count read from the
 * file is bounded by the fewest bytes one stored element can take.
 */
#include "afx/afx_coll.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_SERIAL(CStringList, CObject, 0)
IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)
IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)
IMPLEMENT_DYNAMIC(CMapWordToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_SERIAL(CMapStringToOb, CObject, 0)

// Every stored object takes at least its two-byte tag.
static constexpr UINT kAfxMinStoredObjectSize = 2;

template <>
void SerializeElements<CString>(CArchive& ar, CString* elements, INT_PTR count)
{
    // One string at a time, in the archive's string form, in array order.
    for (INT_PTR i = 0; i < count; ++i) {
        if (ar.IsStoring())
            ar << elements[i];
        else
            ar >> elements[i];
    }
}

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount((DWORD_PTR)m_nCount);
        for (CNode* n = m_pNodeHead; n; n = n->pNext)
            ar << n->data;
        return;
    }
    // Loading appends after any nodes already in the list; nothing is cleared first.
    for (DWORD count = ar.ReadBoundedCount(kAfxMinStoredObjectSize); count > 0; --count) {
        CObject* object;
        ar >> object;
        AddTail(object);
    }
}

void CObArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar.WriteCount((DWORD_PTR)m_nSize);
    else
        SetSize((INT_PTR)ar.ReadBoundedCount(kAfxMinStoredObjectSize));
    for (INT_PTR i = 0; i < m_nSize; ++i) {
        if (ar.IsStoring())
            ar << m_pData[i];
        else
            ar >> m_pData[i];
    }
}

void CMapStringToOb::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount((DWORD_PTR)m_nCount);
        // The table is walked bucket by bucket, which is the map's iteration order.
        for (CAssoc* head : m_table)
            for (CAssoc* a = head; a; a = a->pNext)
                ar << a->key << a->value;
        return;
    }
    // A key takes at least its length byte.
    for (DWORD count = ar.ReadBoundedCount(1 + kAfxMinStoredObjectSize); count > 0; --count) {
        CString key;
        CObject* value;
        ar >> key >> value;
        // Loading goes through SetAt, so a key that repeats in the file keeps its last value and
        // the count does not grow.
        SetAt(key, value);
    }
}
