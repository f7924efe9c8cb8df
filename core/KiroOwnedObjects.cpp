#include "core/KiroOwnedObjects.h"

#include <unordered_set>

namespace ownedobjects_detail {
// The shortest stored object: a back-reference tag.
constexpr UINT kMinStoredObjectSize = 2;
}

void KiroReadOwnedObjects(CArchive& ar, CObList& list, const CRuntimeClass* cls)
{
    std::unordered_set<const CObject*> loaded;
    for (DWORD count = ar.ReadBoundedCount(ownedobjects_detail::kMinStoredObjectSize); count > 0; --count) {
        CObject* object = ar.ReadObject(cls);
        if (!object || !loaded.insert(object).second)
            ar.ThrowException(CArchiveException::badIndex);
        list.AddTail(object);
    }
}
