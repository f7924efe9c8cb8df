// The class library's collections: lists, arrays and hash maps with their archive forms.
// Collections of pointers own nothing: removing an element never deletes what it points to.
// A POSITION is a node handle that stays valid until that node is removed.
#pragma once

#include <algorithm>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "afx/CArchive.h"
#include "afx/CString.h"
#include "afx/afx_exceptions.h"
#include "afx/afx_object.h"

// An incomplete type, so a POSITION can only be an opaque pointer. CList puts a node address in it
// and CMap puts a pair address.
struct AfxPositionTag;
typedef AfxPositionTag* POSITION;
// -1 as a position marks "before the first pair" of a CMap; no real node has that address.
#define BEFORE_START_POSITION ((POSITION)(INT_PTR)-1)

// ---- element customisation points (specialise them for a type as in the class library)

// New array elements are value-initialised: numbers and plain structs start zeroed, as the
// class library's zero-filled elements did.
template <class TYPE>
inline void ConstructElements(TYPE* elements, INT_PTR count)
{
    // Placement new into raw storage that Reallocate allocated; TYPE() value-initialises the
    // element.
    for (INT_PTR i = 0; i < count; ++i)
        ::new (static_cast<void*>(elements + i)) TYPE();
}

template <class TYPE>
inline void DestructElements(TYPE* elements, INT_PTR count)
{
    // Runs only the destructors. The storage itself is released later, by Reallocate.
    for (INT_PTR i = 0; i < count; ++i)
        elements[i].~TYPE();
}

template <class TYPE, class ARG_TYPE>
inline BOOL CompareElements(const TYPE* element, const ARG_TYPE* value)
{
    // Needs an operator== between TYPE and ARG_TYPE. For CString keys looked up by LPCTSTR, this
    // uses CString's == with a const char*, which is Compare.
    return *element == *value;
}

// The fewest bytes one stored element takes; bounds element counts read from a file.
template <class TYPE>
inline constexpr UINT kAfxMinStoredElementSize = kAfxIsRawElement<TYPE> ? (UINT)sizeof(TYPE) : 1;

// A dependent false value, so the static_assert below fires only when that branch is actually
// instantiated.
template <class>
inline constexpr bool kAfxNoDefaultSerialize = false;

// The stored form of count elements. The default copies the bytes of fixed-width arithmetic
// elements. A struct must specialise it field by field (host layout and padding are not a file
// format), and pointer collections are written by their owner through WriteObject.
template <class TYPE>
void SerializeElements(CArchive& ar, TYPE* elements, INT_PTR count)
{
    // if constexpr compiles only the branch that fits TYPE, so types without a raw form never
    // reach WriteArray.
    if constexpr (kAfxIsRawElement<TYPE>) {
        if (ar.IsStoring())
            ar.WriteArray(elements, (size_t)count);
        else
            ar.ReadArray(elements, (size_t)count);
    } else if constexpr (std::is_pointer_v<TYPE>) {
        // Instantiated with every pointer collection (Serialize is virtual), so only refused
        // when it runs.
        AfxThrowNotSupportedException();
    } else {
        static_assert(kAfxNoDefaultSerialize<TYPE>, "this element type needs its own SerializeElements specialisation");
    }
}

// Defined in afx_coll.cpp, where each string goes through the archive's own string operators.
template <>
void SerializeElements<CString>(CArchive& ar, CString* elements, INT_PTR count);

// ---- hash keys of CMap: bucket = HashKey(key) % table size

template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key)
{
    // The low four bits are dropped from both pointers and integers. Keys 0 to 15 therefore share
    // hash 0, and 0x35 hashes to 3.
    if constexpr (std::is_pointer_v<ARG_KEY>)
        return (UINT)((UINT_PTR)key >> 4);
    else
        return ((UINT)(DWORD)key) >> 4;
}

// The class library's string hash; its compiler's char was signed.
inline UINT HashKey(LPCTSTR key)
{
    // hash = hash*33 + byte. Bytes of 0x80 and above add a negative value through signed char, and
    // the sum wraps in UINT. Example: "ab" gives 97*33 + 98 = 3299.
    UINT hash = 0;
    for (; *key; ++key)
        hash = (hash << 5) + hash + (UINT)(int)(signed char)*key;
    return hash;
}

// The same hash as the LPCTSTR form, so a key stored as a CString is found when looked up by a
// plain string.
inline UINT HashKey(const CString& key) { return HashKey(key.GetString()); }

template <class TYPE, class ARG_TYPE>
class CList;

// Stable sort that stays inside the range whatever the comparator answers (the program's
// comparators are not always strict weak orderings). before(a, b) is true when a must come
// before b.
template <class TYPE, class Before>
void AfxStableSort(TYPE* elements, INT_PTR count, Before before);
template <class TYPE, class ARG_TYPE, class Before>
void AfxStableSort(CList<TYPE, ARG_TYPE>& list, Before before);

// ---- CArray

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
    // SetSize(0) destroys every element and releases the storage.
    ~CArray() override { SetSize(0); }

    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return m_nSize; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    // -1 when the array is empty.
    INT_PTR GetUpperBound() const { return m_nSize - 1; }
    // growBy only sets how much room a later growth adds (-1 keeps it).
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1);
    void FreeExtra();
    void RemoveAll() { SetSize(0); }

    const TYPE& GetAt(INT_PTR i) const { ASSERT(i >= 0 && i < m_nSize); return m_pData[i]; }
    TYPE& GetAt(INT_PTR i) { ASSERT(i >= 0 && i < m_nSize); return m_pData[i]; }
    void SetAt(INT_PTR i, ARG_TYPE element) { ASSERT(i >= 0 && i < m_nSize); m_pData[i] = element; }
    // Same as GetAt, with the same range assertion.
    TYPE& ElementAt(INT_PTR i) { return GetAt(i); }
    const TYPE& ElementAt(INT_PTR i) const { return GetAt(i); }
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }
    TYPE& operator[](INT_PTR i) { return GetAt(i); }
    const TYPE& operator[](INT_PTR i) const { return GetAt(i); }

    // Growing to i + 1 value-initialises any slots between the old end and i.
    void SetAtGrow(INT_PTR i, ARG_TYPE element);
    INT_PTR Add(ARG_TYPE element)
    {
        // Returns the index at which the element landed, which is the old size.
        INT_PTR index = m_nSize;
        SetAtGrow(index, element);
        return index;
    }
    INT_PTR Append(const CArray& source);
    void Copy(const CArray& source);
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1);
    void InsertAt(INT_PTR startIndex, const CArray* source);
    void RemoveAt(INT_PTR index, INT_PTR count = 1);

    // Count, then the elements through SerializeElements.
    void Serialize(CArchive& ar) override;

protected:
    // Moves the live elements into new storage with exactly newMax slots, so earlier pointers and
    // references to elements become invalid.
    void Reallocate(INT_PTR newMax);

    // m_pData has m_nMaxSize slots, and only the first m_nSize of them hold constructed elements.
    TYPE* m_pData = nullptr;
    INT_PTR m_nSize = 0;
    INT_PTR m_nMaxSize = 0;
    INT_PTR m_nGrowBy = 0;   // 0: grow by an eighth of the size, 4 to 1024 elements
};

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Reallocate(INT_PTR newMax)
{
    std::allocator<TYPE> alloc;
    // A capacity of 0 leaves no storage at all.
    TYPE* data = newMax > 0 ? alloc.allocate((size_t)newMax) : nullptr;
    // Moves only the m_nSize live elements, so newMax must be at least m_nSize; every caller keeps
    // to this.
    for (INT_PTR i = 0; i < m_nSize; ++i) {
        ::new (static_cast<void*>(data + i)) TYPE(std::move(m_pData[i]));
        m_pData[i].~TYPE();
    }
    if (m_pData)
        alloc.deallocate(m_pData, (size_t)m_nMaxSize);
    m_pData = data;
    m_nMaxSize = newMax;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(INT_PTR newSize, INT_PTR growBy)
{
    ASSERT(newSize >= 0);
    // A negative size asserts and, where assertions are off, throws.
    if (newSize < 0)
        AfxThrowNotSupportedException();
    if (growBy >= 0)
        m_nGrowBy = growBy;
    // Shrinking destroys the tail but keeps the capacity, except at size 0, where the storage is
    // freed.
    if (newSize < m_nSize) {
        DestructElements(m_pData + newSize, m_nSize - newSize);
        m_nSize = newSize;
        if (newSize == 0)
            Reallocate(0);
        return;
    }
    if (newSize > m_nMaxSize) {
        // Growth trace with growBy 0: size 100, capacity 100, SetSize(101) gives grow = clamp(12,
        // 4, 1024) = 12 and a new capacity of max(101, 112) = 112. An empty array grows by 4.
        INT_PTR grow = m_nGrowBy > 0 ? m_nGrowBy : std::clamp<INT_PTR>(m_nSize / 8, 4, 1024);
        Reallocate(std::max(newSize, m_nMaxSize + grow));
    }
    // Value-initialises only the new slots; when the size is unchanged, the count is 0.
    ConstructElements(m_pData + m_nSize, newSize - m_nSize);
    m_nSize = newSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::FreeExtra()
{
    // Trims the capacity to the size; at size 0 this frees the storage.
    if (m_nSize != m_nMaxSize)
        Reallocate(m_nSize);
}

// The element is copied first: it may live in this array, which growing moves.
template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(INT_PTR i, ARG_TYPE element)
{
    ASSERT(i >= 0);
    TYPE value(element);
    if (i >= m_nSize)
        SetSize(i + 1);
    // Move-assigns the copy into its slot, which is already constructed.
    m_pData[i] = std::move(value);
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Append(const CArray& source)
{
    // Returns the index of the first appended element.
    INT_PTR oldSize = m_nSize;
    INT_PTR count = source.m_nSize;
    SetSize(oldSize + count);
    // Copy-assigns over the value-initialised slots that SetSize added.
    std::copy(source.m_pData, source.m_pData + count, m_pData + oldSize);
    return oldSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& source)
{
    // Copying an array onto itself does nothing.
    if (this == &source)
        return;
    SetSize(source.m_nSize);
    std::copy(source.m_pData, source.m_pData + source.m_nSize, m_pData);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count)
{
    ASSERT(index >= 0 && count > 0);
    // Copied before resizing, because the element may live in this array.
    TYPE value(element);
    // Inserting at or past the end leaves any gap value-initialised. Size 2 with InsertAt(5, x, 2)
    // gives size 7: slots 2 to 4 are zero, and slots 5 and 6 hold x.
    if (index >= m_nSize) {
        SetSize(index + count);
    } else {
        INT_PTR oldSize = m_nSize;
        SetSize(oldSize + count);
        // Shifts the tail up by count, working from the end so that nothing is overwritten before
        // it moves.
        std::move_backward(m_pData + index, m_pData + oldSize, m_pData + oldSize + count);
    }
    std::fill(m_pData + index, m_pData + index + count, value);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR startIndex, const CArray* source)
{
    ASSERT(source && source != this);
    INT_PTR count = source->m_nSize;
    if (count == 0)
        return;
    // Makes room by inserting count copies of the first source element, which the next line then
    // overwrites with the whole source.
    InsertAt(startIndex, source->m_pData[0], count);
    std::copy(source->m_pData, source->m_pData + count, m_pData + startIndex);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(INT_PTR index, INT_PTR count)
{
    ASSERT(index >= 0 && count >= 0 && index + count <= m_nSize);
    // Moves the tail down over the removed range; SetSize then destroys the moved-from slots at
    // the end.
    std::move(m_pData + index + count, m_pData + m_nSize, m_pData + index);
    SetSize(m_nSize - count);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar.WriteCount((DWORD_PTR)m_nSize);
    else
        SetSize((INT_PTR)ar.ReadBoundedCount(kAfxMinStoredElementSize<TYPE>));
    // When loading, SetSize has already value-initialised exactly the count that was read, and the
    // elements are read into those slots.
    SerializeElements<TYPE>(ar, m_pData, m_nSize);
}

// ---- CList

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
protected:
    // Each node is its own heap allocation, and its address is the POSITION, so a position stays
    // valid while the other nodes change.
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    // The block size is accepted and ignored, because nodes are allocated one by one.
    explicit CList(INT_PTR blockSize = 10) { (void)blockSize; }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { ASSERT(m_pNodeHead); return m_pNodeHead->data; }
    const TYPE& GetHead() const { ASSERT(m_pNodeHead); return m_pNodeHead->data; }
    TYPE& GetTail() { ASSERT(m_pNodeTail); return m_pNodeTail->data; }
    const TYPE& GetTail() const { ASSERT(m_pNodeTail); return m_pNodeTail->data; }

    TYPE RemoveHead();
    TYPE RemoveTail();
    // On an empty list the head is null, and InsertBefore with a null position links the node as
    // the only one.
    POSITION AddHead(ARG_TYPE element) { return InsertBefore(Pos(m_pNodeHead), element); }
    POSITION AddTail(ARG_TYPE element) { return InsertAfter(Pos(m_pNodeTail), element); }
    // Copies the elements of another list (the pointers, for lists of pointers).
    void AddHead(CList* source);
    void AddTail(CList* source);
    void RemoveAll();

    POSITION GetHeadPosition() const { return Pos(m_pNodeHead); }
    POSITION GetTailPosition() const { return Pos(m_pNodeTail); }
    // Returns the element and moves the position on; after the tail it becomes null, which ends a
    // loop.
    TYPE& GetNext(POSITION& position) { CNode* n = Node(position); position = Pos(n->pNext); return n->data; }
    const TYPE& GetNext(POSITION& position) const { CNode* n = Node(position); position = Pos(n->pNext); return n->data; }
    TYPE& GetPrev(POSITION& position) { CNode* n = Node(position); position = Pos(n->pPrev); return n->data; }
    const TYPE& GetPrev(POSITION& position) const { CNode* n = Node(position); position = Pos(n->pPrev); return n->data; }
    TYPE& GetAt(POSITION position) { return Node(position)->data; }
    const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
    void SetAt(POSITION position, ARG_TYPE element) { Node(position)->data = element; }
    void RemoveAt(POSITION position);
    // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE element);
    POSITION InsertAfter(POSITION position, ARG_TYPE element);

    // Searches from the head, or from the node after startAfter.
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const;
    // Null when index is out of range.
    POSITION FindIndex(INT_PTR index) const;

    // Count, then each element through SerializeElements, head to tail; loading appends.
    void Serialize(CArchive& ar) override;

protected:
    // Asserts that the position is not null; a CList never uses BEFORE_START_POSITION.
    static CNode* Node(POSITION position) { ASSERT(position); return reinterpret_cast<CNode*>(position); }
    static POSITION Pos(CNode* node) { return reinterpret_cast<POSITION>(node); }
    void Link(CNode* node, CNode* prev, CNode* next);
    void Unlink(CNode* node);

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    INT_PTR m_nCount = 0;

    // The list sort needs the nodes and Link directly, so that it can relink nodes instead of
    // copying elements.
    template <class T, class A, class Before>
    friend void AfxStableSort(CList<T, A>& list, Before before);
};

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::Link(CNode* node, CNode* prev, CNode* next)
{
    // A null prev makes the node the head, and a null next makes it the tail; both can happen
    // together on an empty list.
    node->pPrev = prev;
    node->pNext = next;
    (prev ? prev->pNext : m_pNodeHead) = node;
    (next ? next->pPrev : m_pNodeTail) = node;
    ++m_nCount;
}

// Bypasses the node in both directions and in the head and tail. The node's own links stay as they
// were, and its caller frees it.
template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::Unlink(CNode* node)
{
    (node->pPrev ? node->pPrev->pNext : m_pNodeHead) = node->pNext;
    (node->pNext ? node->pNext->pPrev : m_pNodeTail) = node->pPrev;
    --m_nCount;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE element)
{
    CNode* next = position ? Node(position) : m_pNodeHead;
    // TYPE(element) converts the argument, for example an LPCTSTR into a CString.
    CNode* node = new CNode{nullptr, nullptr, TYPE(element)};
    // Before the head, prev is null, so the new node becomes the head.
    Link(node, next ? next->pPrev : nullptr, next);
    return Pos(node);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE element)
{
    CNode* prev = position ? Node(position) : m_pNodeTail;
    CNode* node = new CNode{nullptr, nullptr, TYPE(element)};
    Link(node, prev, prev ? prev->pNext : nullptr);
    return Pos(node);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position)
{
    CNode* node = Node(position);
    Unlink(node);
    delete node;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveHead()
{
    ASSERT(m_pNodeHead);
    // Moves the element out before the node is deleted. The list must not be empty.
    TYPE value(std::move(m_pNodeHead->data));
    RemoveAt(Pos(m_pNodeHead));
    return value;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveTail()
{
    ASSERT(m_pNodeTail);
    TYPE value(std::move(m_pNodeTail->data));
    RemoveAt(Pos(m_pNodeTail));
    return value;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddHead(CList* source)
{
    // Backwards, so that the source keeps its order in front of ours.
    for (CNode* n = source->m_pNodeTail; n; n = n->pPrev)
        AddHead(n->data);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddTail(CList* source)
{
    INT_PTR count = source->m_nCount;   // the source may be this list
    CNode* n = source->m_pNodeHead;
    // Walking a fixed count means a list appended to itself copies each original element exactly
    // once: [a, b] becomes [a, b, a, b].
    for (INT_PTR i = 0; i < count; ++i, n = n->pNext)
        AddTail(n->data);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAll()
{
    CNode* n = m_pNodeHead;
    while (n) {
        CNode* next = n->pNext;
        delete n;
        n = next;
    }
    m_pNodeHead = m_pNodeTail = nullptr;
    m_nCount = 0;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE value, POSITION startAfter) const
{
    // The node at startAfter is never compared; the search starts just after it.
    CNode* n = startAfter ? Node(startAfter)->pNext : m_pNodeHead;
    for (; n; n = n->pNext)
        if (CompareElements(&n->data, &value))
            return Pos(n);
    return nullptr;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::FindIndex(INT_PTR index) const
{
    // Walks from the head; index 0 is the head, and an index out of range gives null.
    if (index < 0 || index >= m_nCount)
        return nullptr;
    CNode* n = m_pNodeHead;
    while (index-- > 0)
        n = n->pNext;
    return Pos(n);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount((DWORD_PTR)m_nCount);
        for (CNode* n = m_pNodeHead; n; n = n->pNext)
            SerializeElements<TYPE>(ar, &n->data, 1);
        return;
    }
    for (DWORD count = ar.ReadBoundedCount(kAfxMinStoredElementSize<TYPE>); count > 0; --count) {
        // Value-initialised, read, then copied into a new tail node; elements already in the list
        // stay in front.
        TYPE value{};
        SerializeElements<TYPE>(ar, &value, 1);
        AddTail(value);
    }
}

// ---- CMap

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
protected:
    // Pairs in one bucket form a singly linked chain. nHashValue lets GetNextAssoc carry on with
    // the next bucket.
    struct CAssoc {
        CAssoc* pNext;
        UINT nHashValue;   // the bucket
        KEY key;
        VALUE value;
    };

public:
    // The block size is ignored; pairs are allocated one by one.
    explicit CMap(INT_PTR blockSize = 10) { (void)blockSize; }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    ~CMap() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // Copies the value into the out parameter only on a hit; on a miss it leaves it untouched.
    BOOL Lookup(ARG_KEY key, VALUE& value) const;
    // The value of key, inserted (as the first of its bucket) when missing.
    VALUE& operator[](ARG_KEY key);
    // Inserts the key, or overwrites the value of a key that is already present.
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    BOOL RemoveKey(ARG_KEY key);
    void RemoveAll();

    // Iteration: buckets in ascending order, inside a bucket the newest key first. Removing the
    // key just returned is allowed.
    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& next, KEY& key, VALUE& value) const;

    // 17 unless InitHashTable has changed it.
    UINT GetHashTableSize() const { return m_nHashTableSize; }
    void InitHashTable(UINT hashSize, BOOL allocNow = TRUE);

    // Count, then key and value of each pair in iteration order; loading adds with SetAt.
    void Serialize(CArchive& ar) override;

protected:
    CAssoc* GetAssocAt(ARG_KEY key, UINT& bucket) const;

    // Once allocated, the table has exactly m_nHashTableSize buckets.
    std::vector<CAssoc*> m_table;   // empty until the first insertion
    UINT m_nHashTableSize = 17;
    INT_PTR m_nCount = 0;
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc* CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetAssocAt(ARG_KEY key, UINT& bucket) const
{
    // The bucket is computed even when there is no table yet, so operator[] can use it right after
    // allocating.
    bucket = HashKey(key) % m_nHashTableSize;
    if (m_table.empty())
        return nullptr;
    // Walks the chain, comparing with CompareElements.
    for (CAssoc* a = m_table[bucket]; a; a = a->pNext)
        if (CompareElements(&a->key, &key))
            return a;
    return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Lookup(ARG_KEY key, VALUE& value) const
{
    UINT bucket;
    CAssoc* a = GetAssocAt(key, bucket);
    if (!a)
        return FALSE;
    value = a->value;
    return TRUE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::operator[](ARG_KEY key)
{
    UINT bucket;
    if (CAssoc* a = GetAssocAt(key, bucket))
        return a->value;
    // The table is allocated lazily, at the current table size, on the first insertion.
    if (m_table.empty())
        m_table.assign(m_nHashTableSize, nullptr);
    // The new pair goes at the front of its chain with a value-initialised value: null pointers
    // and zero numbers.
    CAssoc* a = new CAssoc{m_table[bucket], bucket, KEY(key), VALUE{}};
    m_table[bucket] = a;
    ++m_nCount;
    return a->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveKey(ARG_KEY key)
{
    if (m_table.empty())
        return FALSE;
    // Walking a pointer to the link unlinks a match the same way at the head of a chain or in its
    // middle.
    CAssoc** link = &m_table[HashKey(key) % m_nHashTableSize];
    for (; *link; link = &(*link)->pNext) {
        if (CompareElements(&(*link)->key, &key)) {
            CAssoc* a = *link;
            *link = a->pNext;
            delete a;
            --m_nCount;
            return TRUE;
        }
    }
    return FALSE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveAll()
{
    for (CAssoc* a : m_table) {
        while (a) {
            CAssoc* next = a->pNext;
            delete a;
            a = next;
        }
    }
    // The table is dropped but its size is kept; the next insertion allocates it again.
    m_table.clear();
    m_nCount = 0;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetNextAssoc(POSITION& next, KEY& key, VALUE& value) const
{
    ASSERT(next && !m_table.empty());
    CAssoc* current;
    // Starting position: the first non-empty bucket. GetStartPosition gives null for an empty map,
    // so a non-empty bucket exists.
    if (next == BEFORE_START_POSITION) {
        UINT b = 0;
        while (!m_table[b])
            ++b;
        current = m_table[b];
    } else {
        current = reinterpret_cast<CAssoc*>(next);
    }
    // The following pair is found before the current one is returned, which is why removing the
    // returned key is allowed.
    CAssoc* following = current->pNext;
    // Scans forward to the next non-empty bucket. If none is left, next becomes null and the
    // iteration ends.
    for (UINT b = current->nHashValue + 1; !following && b < m_nHashTableSize; ++b)
        following = m_table[b];
    next = reinterpret_cast<POSITION>(following);
    key = current->key;
    value = current->value;
}

// Keys already present move to their new buckets in iteration order.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::InitHashTable(UINT hashSize, BOOL allocNow)
{
    ASSERT(hashSize > 0);
    std::vector<CAssoc*> old;
    old.swap(m_table);
    // A size of 0 becomes 1, so the modulo below never divides by zero.
    m_nHashTableSize = std::max(hashSize, 1u);
    // allocNow FALSE on an empty map leaves the table unallocated until the first insertion. A map
    // with pairs always gets a table, because the pairs must be relinked.
    if (allocNow || m_nCount > 0)
        m_table.assign(m_nHashTableSize, nullptr);
    for (CAssoc* head : old) {
        for (CAssoc* a = head; a;) {
            CAssoc* next = a->pNext;
            // Rehashes through ARG_KEY; for CString keys this goes through the LPCTSTR conversion,
            // so it matches the lookup hash. Each pair is then pushed onto the front of its new
            // chain.
            a->nHashValue = HashKey(static_cast<ARG_KEY>(a->key)) % m_nHashTableSize;
            a->pNext = m_table[a->nHashValue];
            m_table[a->nHashValue] = a;
            a = next;
        }
    }
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount((DWORD_PTR)m_nCount);
        // Bucket order, which is the iteration order.
        for (UINT b = 0; b < m_table.size(); ++b) {
            for (CAssoc* a = m_table[b]; a; a = a->pNext) {
                SerializeElements<KEY>(ar, &a->key, 1);
                SerializeElements<VALUE>(ar, &a->value, 1);
            }
        }
        return;
    }
    // The smallest stored pair bounds the count read from the file.
    const UINT minPairSize = kAfxMinStoredElementSize<KEY> + kAfxMinStoredElementSize<VALUE>;
    for (DWORD count = ar.ReadBoundedCount(minPairSize); count > 0; --count) {
        KEY key{};
        VALUE value{};
        SerializeElements<KEY>(ar, &key, 1);
        SerializeElements<VALUE>(ar, &value, 1);
        // SetAt means a key that repeats in the file keeps its last value.
        SetAt(key, value);
    }
}

// ---- the named collections

class CObList : public CList<CObject*, CObject*> {
    DECLARE_SERIAL(CObList)
public:
    explicit CObList(INT_PTR blockSize = 10) : CList(blockSize) {}
    // Count, then each element in the object form, head to tail; loading appends.
    void Serialize(CArchive& ar) override;
};

class CPtrList : public CList<void*, void*> {
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(INT_PTR blockSize = 10) : CList(blockSize) {}
};

class CStringList : public CList<CString, LPCTSTR> {
    DECLARE_SERIAL(CStringList)
public:
    explicit CStringList(INT_PTR blockSize = 10) : CList(blockSize) {}
};

class CObArray : public CArray<CObject*, CObject*> {
    DECLARE_SERIAL(CObArray)
public:
    CObArray() = default;
    // Count, then each element in the object form.
    void Serialize(CArchive& ar) override;
};

class CPtrArray : public CArray<void*, void*> {
    DECLARE_DYNAMIC(CPtrArray)
public:
    CPtrArray() = default;
};

class CStringArray : public CArray<CString, LPCTSTR> {
    DECLARE_SERIAL(CStringArray)
public:
    CStringArray() = default;
};

class CByteArray : public CArray<BYTE, BYTE> {
    DECLARE_SERIAL(CByteArray)
public:
    CByteArray() = default;
};

class CWordArray : public CArray<WORD, WORD> {
    DECLARE_SERIAL(CWordArray)
public:
    CWordArray() = default;
};

class CDWordArray : public CArray<DWORD, DWORD> {
    DECLARE_SERIAL(CDWordArray)
public:
    CDWordArray() = default;
};

class CUIntArray : public CArray<UINT, UINT> {
    DECLARE_DYNAMIC(CUIntArray)
public:
    CUIntArray() = default;
};

class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {
    DECLARE_DYNAMIC(CMapWordToPtr)
public:
    explicit CMapWordToPtr(INT_PTR blockSize = 10) : CMap(blockSize) {}
};

class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    explicit CMapPtrToPtr(INT_PTR blockSize = 10) : CMap(blockSize) {}
};

class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*> {
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    explicit CMapStringToPtr(INT_PTR blockSize = 10) : CMap(blockSize) {}
};

class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*> {
    DECLARE_SERIAL(CMapStringToOb)
public:
    explicit CMapStringToOb(INT_PTR blockSize = 10) : CMap(blockSize) {}
    // Count, then per pair the key string and the value in the object form.
    void Serialize(CArchive& ar) override;
};

// ---- sorting

template <class TYPE, class Before>
void AfxStableSort(TYPE* elements, INT_PTR count, Before before)
{
    // The comparator must return bool, which rules out three-way comparators by accident.
    static_assert(std::is_same_v<decltype(before(*elements, *elements)), bool>,
                  "the comparator answers whether its first argument comes first (bool)");
    // With 0 or 1 elements there is nothing to sort.
    if (count < 2)
        return;
    // Bottom-up merge sort; a merge only takes from the right run when it must come first.
    std::vector<TYPE> merged;
    merged.reserve((size_t)count);
    // Width doubles on each pass; 5 elements take passes of width 1, 2 and 4.
    for (INT_PTR width = 1; width < count; width *= 2) {
        merged.clear();
        for (INT_PTR lo = 0; lo < count; lo += 2 * width) {
            // mid and hi are clamped, so the last run may be short or have no right half.
            INT_PTR mid = std::min(lo + width, count);
            INT_PTR hi = std::min(lo + 2 * width, count);
            INT_PTR i = lo, j = mid;
            // The right element is taken only when before(right, left) is true. Ties keep the left
            // one first, which makes the sort stable. Each element is pushed exactly once whatever
            // the comparator answers, so the result is always a permutation of the input.
            while (i < mid && j < hi)
                merged.push_back(std::move(before(elements[j], elements[i]) ? elements[j++] : elements[i++]));
            while (i < mid)
                merged.push_back(std::move(elements[i++]));
            while (j < hi)
                merged.push_back(std::move(elements[j++]));
        }
        // Moves the merged pass back over the elements, whose moved-from states are then
        // overwritten.
        std::move(merged.begin(), merged.end(), elements);
    }
}

template <class TYPE, class ARG_TYPE, class Before>
void AfxStableSort(CArray<TYPE, ARG_TYPE>& array, Before before)
{
    // Sorts the array's storage in place.
    AfxStableSort(array.GetData(), array.GetSize(), before);
}

// Sorts the nodes, so that every POSITION keeps its element.
template <class TYPE, class ARG_TYPE, class Before>
void AfxStableSort(CList<TYPE, ARG_TYPE>& list, Before before)
{
    static_assert(std::is_same_v<decltype(before(list.GetHead(), list.GetHead())), bool>,
                  "the comparator answers whether its first argument comes first (bool)");
    using Node = typename CList<TYPE, ARG_TYPE>::CNode;
    // Collects the node pointers and sorts those, leaving each element in its node.
    std::vector<Node*> nodes;
    nodes.reserve((size_t)list.m_nCount);
    for (Node* n = list.m_pNodeHead; n; n = n->pNext)
        nodes.push_back(n);
    AfxStableSort(nodes.data(), (INT_PTR)nodes.size(), [&before](Node* a, Node* b) -> bool { return before(a->data, b->data); });
    // The list is emptied and the nodes are relinked in sorted order; Link restores the count one
    // node at a time.
    list.m_pNodeHead = list.m_pNodeTail = nullptr;
    list.m_nCount = 0;
    for (Node* n : nodes)
        list.Link(n, list.m_pNodeTail, nullptr);
}
