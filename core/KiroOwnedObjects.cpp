#include "core/KiroOwnedObjects.h"

namespace ownedobjects_detail {
// The shortest stored object: a tag of two bytes.
constexpr UINT kMinStoredObjectSize = 2;
}

void KiroReadOwnedObjects(CArchive& ar, CObList& list, const CRuntimeClass* cls)
{
    for (DWORD count = ar.ReadBoundedCount(ownedobjects_detail::kMinStoredObjectSize); count > 0; --count)
        list.AddTail(ar.ReadNewObject(cls));
}
