/*
 * Keeps, for each usage object, the set of entry ids that used it, stores that set after the name
 * part and exports it as a list of ids. The list works one entry at a time across all its objects:
 * SetUsedBy leaves the entry on exactly one object, ClearUsage removes it everywhere and counts
 * the holders, and the lookups find an object by its id or as the n-th object that an entry used.
 */
#include "equipment/VUsageObject.h"

#include <algorithm>

#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VUsageObject, VBaseName, 1)
IMPLEMENT_SERIAL(VUsageObjectList, VBaseNameList, 1)

namespace usage_detail {
// The export writes the ids below this one.
constexpr WORD kExportedIdLimit = 20000;
} // namespace usage_detail

// ---- VUsageObject

void VUsageObject::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    m_usage.Serialize(ar);
}

void VUsageObject::ExportXml(VXmlWriter& writer) const
{
    VBaseName::ExportXml(writer);
    writer.BeginElement("usage");
    // A word holds two flags; no flag beyond the words is set.
    const DWORD end = std::min<DWORD>(usage_detail::kExportedIdLimit, 2 * (DWORD)m_usage.GetWordCount());
    for (DWORD id = 1; id < end; ++id)
        if (m_usage.IsSet((WORD)id))
            writer.WriteShort("id", (WORD)id);
    writer.EndElement();
}

// ---- VUsageObjectList

VUsageObjectList::VUsageObjectList() { SetRecordClass(RUNTIME_CLASS(VUsageObject)); }

BOOL VUsageObjectList::SetUsedBy(WORD entryId, WORD objectId)
{
    VUsageObject* user = GetByID(objectId);
    if (!user)
        return FALSE;
    // Marking first, then skipping that object in the loop, keeps the mark whether or not the
    // object already held the entry.
    user->SetUsage(entryId, TRUE);
    for (POSITION pos = GetHeadPosition(); pos;) {
        VUsageObject* object = UsageAt(GetNext(pos));
        if (object != user && object->IsUsedBy(entryId))
            object->SetUsage(entryId, FALSE);
    }
    return TRUE;
}

int VUsageObjectList::ClearUsage(WORD entryId)
{
    int cleared = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VUsageObject* object = UsageAt(GetNext(pos));
        if (object->IsUsedBy(entryId)) {
            object->SetUsage(entryId, FALSE);
            ++cleared;
        }
    }
    return cleared;
}

BOOL VUsageObjectList::IsUsedBy(WORD entryId, WORD objectId) const
{
    const VUsageObject* object = GetByID(objectId);
    return object && object->IsUsedBy(entryId);
}

VUsageObject* VUsageObjectList::FindUsedByEntry(WORD entryId, int n) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        VUsageObject* object = UsageAt(GetNext(pos));
        // n is compared before it drops: for n = 1 the first match only lowers it to 0, and the
        // second match is returned.
        if (object->IsUsedBy(entryId) && n-- == 0)
            return object;
    }
    return nullptr;
}
