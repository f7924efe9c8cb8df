/*
 * Settings are kept as small typed values under a pair of WORD keys, in a list that owns its
 * VValue objects. Find looks up a key pair and, when given a type, appends a new value if none
 * exists, recording that in m_bCreated. The typed setters use that flag and a byte comparison so
 * that m_bModified is set only on a real change; serialization clears it. A block value keeps its
 * length in the first four value bytes and its data in a separate buffer.
 */
#include "core/VValueList.h"

#include <cstring>

#include "core/KiroOwnedObjects.h"

IMPLEMENT_SERIAL(VValue, CObject, 1)
IMPLEMENT_SERIAL(VValueList, CObList, 1)

// ---- VValue

DWORD VValue::GetBlockLength() const
{
    DWORD length;
    // The length is copied out byte by byte, which needs no alignment of the value bytes.
    std::memcpy(&length, m_value, sizeof length);
    return length;
}

void VValue::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    DWORD bytes;
    if (ar.IsStoring()) {
        std::memcpy(&bytes, m_value, sizeof bytes);
        ar << m_wKey1 << m_wKey2 << (WORD)m_nType << bytes;
        if (m_nType == typeBlock && m_block)
            ar.WriteArray(m_block.get(), GetBlockLength());
        return;
    }
    WORD type;
    ar >> m_wKey1 >> m_wKey2 >> type >> bytes;
    m_nType = type;
    std::memcpy(m_value, &bytes, sizeof bytes);
    // Any earlier block is dropped before reading, including when the loaded value is not a block.
    m_block.reset();
    if (m_nType == typeBlock) {
        // The length comes from the file: the block is sized only once the bytes are there.
        ar.EnsureAvailable(bytes);
        m_block = std::make_unique<BYTE[]>(bytes);
        ar.ReadArray(m_block.get(), bytes);
    }
}

// ---- VValueList

VValue* VValueList::Find(WORD key1, WORD key2, int type)
{
    m_bCreated = FALSE;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VValue* value = ValueAt(GetNext(pos));
        // The match is on keys alone: a value stored with another type is returned as it is.
        if (value->GetKey1() == key1 && value->GetKey2() == key2)
            return value;
    }
    if (type == VValue::typeNone)
        return nullptr;
    auto* value = new VValue(key1, key2, type);
    AddTail(value);
    m_bCreated = TRUE;
    return value;
}

template <class T>
void VValueList::SetValue(WORD key1, WORD key2, int type, T newValue)
{
    static_assert(sizeof(T) <= VValue::kValueBytes);
    VValue* value = Find(key1, key2, type);
    BYTE* bytes = value->GetValueBytes();
    // A freshly created value always counts as a change, even when the new bytes equal what it
    // already held.
    if (m_bCreated || std::memcmp(bytes, &newValue, sizeof(T)) != 0)
        m_bModified = TRUE;
    std::memcpy(bytes, &newValue, sizeof(T));
}

template <class T>
T VValueList::GetValue(WORD key1, WORD key2, T defaultValue)
{
    // typeNone keeps the lookup from creating an entry, so reading never adds to the list.
    const VValue* value = Find(key1, key2, VValue::typeNone);
    if (!value)
        return defaultValue;
    T stored;
    // sizeof(T) bytes are read whatever the stored type is, so a float read as an int gives its
    // bit pattern.
    std::memcpy(&stored, value->GetValueBytes(), sizeof(T));
    return stored;
}

void VValueList::SetBool(WORD key1, WORD key2, BOOL value) { SetValue(key1, key2, VValue::typeBool, value); }
void VValueList::SetInt(WORD key1, WORD key2, int value) { SetValue(key1, key2, VValue::typeInt, value); }
void VValueList::SetWord(WORD key1, WORD key2, WORD value) { SetValue(key1, key2, VValue::typeWord, value); }
void VValueList::SetLong(WORD key1, WORD key2, LONG value) { SetValue(key1, key2, VValue::typeLong, value); }
void VValueList::SetFloat(WORD key1, WORD key2, float value) { SetValue(key1, key2, VValue::typeFloat, value); }

BOOL VValueList::GetBool(WORD key1, WORD key2, BOOL defaultValue) { return GetValue(key1, key2, defaultValue); }
int VValueList::GetInt(WORD key1, WORD key2, int defaultValue) { return GetValue(key1, key2, defaultValue); }
WORD VValueList::GetWord(WORD key1, WORD key2, WORD defaultValue) { return GetValue(key1, key2, defaultValue); }
LONG VValueList::GetLong(WORD key1, WORD key2, LONG defaultValue) { return GetValue(key1, key2, defaultValue); }
float VValueList::GetFloat(WORD key1, WORD key2, float defaultValue) { return GetValue(key1, key2, defaultValue); }

WORD VValueList::IncrementCount(WORD key1, WORD key2)
{
    // The count starts from 0 when absent, so the first call stores 1; after 65535 it wraps to 0.
    WORD count = (WORD)(GetWord(key1, key2, 0) + 1);
    SetWord(key1, key2, count);
    return count;
}

BOOL VValueList::Remove(WORD key1, WORD key2)
{
    BOOL removed = FALSE;
    for (POSITION pos = GetHeadPosition(); pos;) {
        POSITION current = pos;
        VValue* value = ValueAt(GetNext(pos));
        // A key2 of 0 matches every value under key1, and all of them are removed; otherwise the
        // loop stops after the first match.
        if (value->GetKey1() != key1 || (key2 != 0 && value->GetKey2() != key2))
            continue;
        CObList::RemoveAt(current);
        delete value;
        m_bModified = TRUE;
        removed = TRUE;
        if (key2 != 0)
            break;
    }
    return removed;
}

void VValueList::RemoveAll()
{
    // Unlike Remove, this leaves m_bModified as it is.
    while (!IsEmpty())
        delete RemoveHead();
}

void VValueList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CObList::Serialize(ar);
    } else {
        RemoveAll();
        KiroReadOwnedObjects(ar, *this, RUNTIME_CLASS(VValue));
    }
    // After a store or a load the list matches the archive, so it counts as unmodified.
    m_bModified = FALSE;
}
