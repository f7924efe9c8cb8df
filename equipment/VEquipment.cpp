/*
 * Implements equipment types, equipment items and their lists. A type names the kind of object its
 * items attach to and a maximum count. An item keeps parallel arrays of attached object ids and
 * one flag byte per attachment, plus an optional owned list of override rules. MarkEntry clears
 * the list's working state and resets the type counters, then calls MarkAttached for the entry's
 * bike, the wheels used by the entry and both tire ids. Items attached conditionally are collected
 * for a later decision instead of being marked. The other list methods count items, or detach and
 * clean up references when bikes, wheels, tires or types go away.
 */
#include "equipment/VEquipment.h"

#include <iterator>
#include <memory>

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/Import3xRecords.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VRevisionLevel.h"
#include "core/VXmlWriter.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "log/VRuleSet.h"

IMPLEMENT_SERIAL(VEquipmentType, VBaseName, 1)
IMPLEMENT_SERIAL(VEquipmentTypeList, VBaseNameList, 1)
IMPLEMENT_SERIAL(VEquipment, VUsageObject, 1)
IMPLEMENT_SERIAL(VEquipmentList, VUsageObjectList, 1)

namespace equipment_detail {
// Files up to this revision have no override rules in their items.
constexpr WORD kRevisionWithoutRules = 104;
} // namespace equipment_detail

// ---- VEquipmentType

void VEquipmentType::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    if (ar.IsStoring()) {
        // The kind is saved as a WORD and read back into the int.
        ar << m_strDescription << (WORD)m_nObjectKind << m_nMaxCount;
        return;
    }
    WORD kind;
    ar >> m_strDescription >> kind >> m_nMaxCount;
    m_nObjectKind = kind;
}

void VEquipmentType::Import3x(CFile& file)
{
    VBaseName::Import3x(file);
    // In 3.x the kind and the maximum count are both shorts.
    m_nObjectKind = Read3xValue<short>(file);
    m_nMaxCount = Read3xValue<short>(file);
}

void VEquipmentType::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("equipment-type");
    VBaseName::ExportXml(writer);
    writer.WriteText("description", m_strDescription);
    writer.WriteShort("type", (WORD)m_nObjectKind);
    writer.WriteInt("count", m_nMaxCount);
    writer.EndElement();
}

// ---- VEquipmentTypeList

VEquipmentTypeList::VEquipmentTypeList()
{
    SetRecordClass(RUNTIME_CLASS(VEquipmentType));
    SetListName("Equipment types");
}

void VEquipmentTypeList::Import3x(CFile& file)
{
    VBaseNameList::Import3x(file);
    short count = Read3xValue<short>(file);
    // Reads up to the stored count, stopping early when the file runs out.
    for (int i = 0; i < count && Is3xDataLeft(file); ++i) {
        auto type = std::make_unique<VEquipmentType>();
        type->Import3x(file);
        Insert(type.release());
    }
}

void VEquipmentTypeList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("equipment-types");
    VBaseNameList::ExportXml(writer, wait);
    writer.EndElement();
}

// ---- VEquipment

VEquipment::VEquipment(const VEquipment& other)
    : VUsageObject(other),
      m_wTypeId(other.m_wTypeId),
      m_bEnabled(other.m_bEnabled),
      m_bSingleAttach(other.m_bSingleAttach),
      m_strDescription(other.m_strDescription)
{
    // The rules go through the same setter the loader uses, and attachments with their flags are
    // not taken over, so the copy starts unattached.
    SetRuleSetList(other.m_pRules);
}

// The item owns its rule list.
VEquipment::~VEquipment() { delete m_pRules; }

// A linear search; the index it returns is valid for both the id array and the flag array.
int VEquipment::FindObject(WORD id) const
{
    for (INT_PTR i = 0; i < m_attachedIds.GetSize(); ++i)
        if (m_attachedIds[i] == id)
            return (int)i;
    return -1;
}

// An id already attached returns its existing index, so no duplicates are made. A new attachment
// gets flag byte 0, and both arrays grow together so their indexes stay matched.
int VEquipment::AttachObject(WORD id)
{
    int index = FindObject(id);
    if (index >= 0)
        return index;
    m_attachFlags.Add(0);
    return (int)m_attachedIds.Add(id);
}

BOOL VEquipment::DetachObject(WORD id)
{
    int index = FindObject(id);
    if (index < 0)
        return FALSE;
    // Removes the same index from both arrays to keep them parallel.
    m_attachedIds.RemoveAt(index);
    m_attachFlags.RemoveAt(index);
    return TRUE;
}

int VEquipment::DetachAllObjects()
{
    // Counted before clearing, so callers learn whether anything was attached.
    const int count = GetObjectCount();
    m_attachedIds.RemoveAll();
    m_attachFlags.RemoveAll();
    return count;
}

WORD VEquipment::GetObjectID(int index) const
{
    // An out-of-range index gives id 0.
    return index >= 0 && index < GetObjectCount() ? m_attachedIds[index] : 0;
}

BOOL VEquipment::TestObjectFlag(int index, int bit) const
{
    if (index < 0 || index >= GetObjectCount())
        return FALSE;
    return (m_attachFlags[index] >> bit) & 1;
}

void VEquipment::SetObjectFlag(int index, int bit, BOOL on)
{
    if (index < 0 || index >= GetObjectCount())
        return;
    BYTE mask = (BYTE)(1 << bit);
    m_attachFlags[index] = on ? (BYTE)(m_attachFlags[index] | mask) : (BYTE)(m_attachFlags[index] & ~mask);
}

void VEquipment::SetRuleSetList(const VRuleSetList* rules)
{
    VRuleSetList::AssignOwned(m_pRules, rules);
}

// Saves the base, the fields, a byte saying whether rules follow, the rules if present, then the
// two attachment arrays.
void VEquipment::Serialize(CArchive& ar)
{
    VUsageObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_wTypeId << m_bEnabled << m_bSingleAttach << m_strDescription << (BYTE)(m_pRules ? 1 : 0);
        if (m_pRules)
            m_pRules->Serialize(ar);
    } else {
        ar >> m_wTypeId >> m_bEnabled >> m_bSingleAttach >> m_strDescription;
        // Drops any rules held before loading, so an item loaded without rules ends up with none.
        SetRuleSetList(nullptr);
        BYTE hasRules = 0;
        // Files at revision 104 or older have no rules byte, so hasRules stays 0 for them.
        if (VRevisionLevel::GetRevision(ar) > equipment_detail::kRevisionWithoutRules)
            ar >> hasRules;
        if (hasRules) {
            m_pRules = new VRuleSetList(VRuleSetList::kindOverride);
            m_pRules->Serialize(ar);
        }
    }
    m_attachedIds.Serialize(ar);
    m_attachFlags.Serialize(ar);
    // Every attachment has its flag byte; arrays that disagree come from a damaged file.
    if (ar.IsLoading() && m_attachFlags.GetSize() != m_attachedIds.GetSize())
        ar.ThrowException(CArchiveException::badIndex);
}

// Neither the attachment flags nor the rules are exported.
void VEquipment::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("equipment");
    VUsageObject::ExportXml(writer);
    writer.WriteShort("type", m_wTypeId);
    writer.WriteInt("enabled", m_bEnabled);
    writer.WriteInt("single-attach", m_bSingleAttach);
    writer.WriteText("description", m_strDescription);
    // Only the attached ids are written, each one as an "id" element.
    writer.BeginElement("objects");
    for (INT_PTR i = 0; i < m_attachedIds.GetSize(); ++i)
        writer.WriteShort("id", m_attachedIds[i]);
    writer.EndElement();
    writer.EndElement();
}

void VEquipment::ImportObject3x(CFile& file)
{
    VBaseName::Import3x(file);
    Read3x(file, m_wTypeId);
    // A 3.x item is on one object at most; object 0 is none, and its conditional byte means nothing.
    const WORD objectId = Read3xValue<WORD>(file);
    const BOOL conditional = Read3xValue<BYTE>(file) != 0;
    // Attaches the object and stores the conditional bit on the index AttachObject returns.
    if (objectId != 0)
        SetObjectFlag(AttachObject(objectId), attachConditional, conditional);
    Read3x(file, m_bEnabled);
    Read3xText(file, m_strDescription);
    GetUsage().Import3x(file);
}

// ---- VEquipmentList

VEquipmentList::VEquipmentList()
{
    SetRecordClass(RUNTIME_CLASS(VEquipment));
    SetListName("Equipment");
}

// Returns only the number of conditional items collected, not the number marked. Object 0, or no
// type list set, does nothing and returns 0. An item is skipped when its type is missing or, for a
// specific kind, when the type's kind differs. With kindAny, the conditional flag is ignored and
// every attached item is marked.
int VEquipmentList::MarkAttached(BOOL flag, int kind, WORD objectId, WORD entryId)
{
    if (objectId == 0 || !m_pTypeList)
        return 0;
    int collected = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEquipment* item = EquipmentAt(GetNext(pos));
        int index = item->FindObject(objectId);
        if (index < 0)
            continue;
        VEquipmentType* type = m_pTypeList->GetByID(item->GetType());
        if (!type || (kind != VEquipmentType::kindAny && type->GetObjectKind() != kind))
            continue;
        // A conditional attachment is queued in m_conditionalItems, and its usage is left
        // untouched.
        if (kind != VEquipmentType::kindAny && item->TestObjectFlag(index, VEquipment::attachConditional)) {
            m_conditionalItems.AddTail(item);
            ++collected;
            continue;
        }
        // Marks the item as used by the entry, records its id and bumps its type's counter.
        item->SetUsage(entryId, flag);
        m_markedIds.Add(item->GetID());
        type->CountMarked();
    }
    return collected;
}

int VEquipmentList::MarkEntry(const VEntryBiking& entry, VEquipmentTypeList* typeList, const VWheelList* wheelList)
{
    // The type list is kept for MarkAttached, and the collections from an earlier entry are
    // cleared first.
    m_pTypeList = typeList;
    m_conditionalItems.RemoveAll();
    m_markedIds.RemoveAll();
    if (typeList)
        typeList->ResetCounters();

    const WORD entryId = entry.GetID();
    int collected = MarkAttached(TRUE, VEquipmentType::kindBike, entry.GetBikeID(), entryId);
    if (wheelList) {
        for (POSITION pos = wheelList->GetHeadPosition(); pos;) {
            const VWheel* wheel = VWheelList::WheelAt(wheelList->GetNext(pos));
            if (wheel->IsUsedBy(entryId))
                collected += MarkAttached(TRUE, VEquipmentType::kindWheel, wheel->GetID(), entryId);
        }
    }
    // Both tire ids are tried; a tire id of 0 is skipped inside MarkAttached.
    collected += MarkAttached(TRUE, VEquipmentType::kindTire, entry.GetTireId(TRUE), entryId);
    collected += MarkAttached(TRUE, VEquipmentType::kindTire, entry.GetTireId(FALSE), entryId);
    return collected;
}

// Clears the marked ids and the entry's usage on the items, and returns FALSE in every case.
BOOL VEquipmentList::UnmarkEntry(const VEntry& entry, VEquipmentTypeList* typeList)
{
    m_markedIds.RemoveAll();
    m_pTypeList = typeList;
    ClearUsage(entry.GetID());
    return FALSE;
}

int VEquipmentList::CountUsedBy(const VEntry& entry) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (EquipmentAt(GetNext(pos))->IsUsedBy(entry.GetID()))
            ++count;
    return count;
}

int VEquipmentList::CountOfType(WORD typeId) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (EquipmentAt(GetNext(pos))->GetType() == typeId)
            ++count;
    return count;
}

int VEquipmentList::CountAttached(WORD typeId, WORD objectId, BOOL selectedOnly) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VEquipment* item = EquipmentAt(GetNext(pos));
        // With selectedOnly, only items that are selected count.
        if (item->GetType() == typeId && item->FindObject(objectId) >= 0 && (!selectedOnly || item->IsSelected()))
            ++count;
    }
    return count;
}

int VEquipmentList::RemoveRuleReferences(WORD objectId, int kind)
{
    int removed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VRuleSetList* rules = EquipmentAt(GetNext(pos))->GetRuleSetList();
        // Items without a rule list are skipped; the result sums what each rule list removes.
        if (rules)
            removed += rules->RemoveObjectId(objectId, kind);
    }
    return removed;
}

int VEquipmentList::DetachDeletedObject(int kind, WORD objectId, const VEquipmentTypeList& types)
{
    int detached = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEquipment* item = EquipmentAt(GetNext(pos));
        const VEquipmentType* type = types.GetByID(item->GetType());
        // Only items whose type has the deleted object's kind are detached, because ids of
        // different kinds can match.
        if (type && type->GetObjectKind() == kind && item->DetachObject(objectId))
            ++detached;
    }
    // The list is touched only when something was detached.
    if (detached > 0)
        Touch();
    return detached;
}

int VEquipmentList::CountAttachedOfType(WORD typeId) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VEquipment* item = EquipmentAt(GetNext(pos));
        if (item->GetType() == typeId && item->GetObjectCount() > 0)
            ++count;
    }
    return count;
}

int VEquipmentList::DetachAllOfType(WORD typeId)
{
    int detached = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEquipment* item = EquipmentAt(GetNext(pos));
        // Counts only the items that had at least one attachment.
        if (item->GetType() == typeId && item->DetachAllObjects() > 0)
            ++detached;
    }
    if (detached > 0)
        Touch();
    return detached;
}

int VEquipmentList::DropMissingAttachments(const VEquipmentTypeList& types, const VBaseList& bikes,
                                           const VBaseList& wheels, const VBaseList& tires)
{
    // Kinds 0, 1 and 2 index bikes, wheels and tires in that order, and kindNames follows the same
    // order.
    const VBaseList* const objectLists[] = {&bikes, &wheels, &tires};
    static const char* const kindNames[] = {"bike", "wheel", "tire"};
    int dropped = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEquipment* item = EquipmentAt(GetNext(pos));
        const VEquipmentType* type = types.GetByID(item->GetType());
        const int kind = type ? type->GetObjectKind() : -1;
        // Items with a missing type or a kind outside 0..2 are left as they are.
        if (kind < 0 || kind >= (int)std::size(objectLists))
            continue;
        // The index moves on only when an attachment is kept, because DetachObject shifts the
        // later ones down. With ids {3, 9, 4} and 9 gone, index 1 is checked again and then holds
        // 4.
        for (int index = 0; index < item->GetObjectCount();) {
            const WORD id = item->GetObjectID(index);
            if (objectLists[kind]->ContainsID(id)) {
                ++index;
                continue;
            }
            CString text;
            text.Format("equipment '%s' was attached to %s %d, which no longer exists; the attachment is dropped",
                        item->GetName().GetString(), kindNames[kind], (int)id);
            // One warning is logged for each dropped attachment.
            KiroApp().LogResource(LOG_WARNING, IDS_WARNING_TEXT, text.GetString());
            item->DetachObject(id);
            ++dropped;
        }
    }
    return dropped;
}

void VEquipmentList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("equipment-list");
    VUsageObjectList::ExportXml(writer, wait);
    writer.EndElement();
}

void VEquipmentList::ImportList3x(CFile& file)
{
    Import3x(file);
    short count = Read3xValue<short>(file);
    // Items are appended in file order, and each one is freed if its import throws.
    for (int i = 0; i < count && Is3xDataLeft(file); ++i) {
        auto item = std::make_unique<VEquipment>();
        item->ImportObject3x(file);
        AddTail(item.release());
    }
}
