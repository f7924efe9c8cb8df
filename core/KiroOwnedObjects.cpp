/*
 * Both overloads share one loop that reads a count and then that many objects of cls; they differ
 * only in how each object is appended.
 */
#include "core/KiroOwnedObjects.h"

namespace ownedobjects_detail {
// The shortest stored object: a tag of two bytes.
constexpr UINT kMinStoredObjectSize = 2;

template <class Append>
void ReadOwned(CArchive& ar, const CRuntimeClass* cls, Append append)
{
    // The smallest stored object size is handed to the count read as the bound for each element.
    for (DWORD count = ar.ReadBoundedCount(kMinStoredObjectSize); count > 0; --count)
        append(ar.ReadNewObject(cls));
}
} // namespace ownedobjects_detail

void KiroReadOwnedObjects(CArchive& ar, CObList& list, const CRuntimeClass* cls)
{
    ownedobjects_detail::ReadOwned(ar, cls, [&](CObject* object) { list.AddTail(object); });
}

void KiroReadOwnedObjects(CArchive& ar, CObArray& array, const CRuntimeClass* cls)
{
    ownedobjects_detail::ReadOwned(ar, cls, [&](CObject* object) { array.Add(object); });
}
