/*
 * Stores each user object's object type as a WORD after the object part, and gives the list the
 * names and reference counts of the user types. Type t of the user range maps to slot t -
 * ObjectTypeFirstUser of both arrays, and each method that touches them first checks the range.
 * Only the names go into the archive; the reference counts live in memory and are set or adjusted
 * by callers.
 */
#include "equipment/VUserObject.h"

#include "afx/CArchive.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VUserObject, VKiroObject, 1)
IMPLEMENT_SERIAL(VUserObjectList, VKiroObjectList, 1)

// ---- VUserObject

void VUserObject::Serialize(CArchive& ar)
{
    VKiroObject::Serialize(ar);
    if (ar.IsStoring()) {
        // Loading reads the WORD back at this same point, after the object part.
        ar << (WORD)GetObjectType();
    } else {
        WORD objectType;
        ar >> objectType;
        SetObjectType(objectType);
    }
}

void VUserObject::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("user-object");
    VKiroObject::ExportXml(writer);
    writer.WriteInt("type", GetObjectType());
    writer.EndElement();
}

// ---- VUserObjectList

VUserObjectList::VUserObjectList() { SetRecordClass(RUNTIME_CLASS(VUserObject)); }

const CString& VUserObjectList::GetTypeName(int objectType) const
{
    // Built-in names are copied into this static, so the returned reference changes on the next
    // call for a built-in type.
    static CString shared;
    static const CString notDefined("not defined");
    if (IsUserType(objectType)) {
        const CString& name = m_strTypeNames[objectType - ObjectTypeFirstUser];
        // A user type cleared with ClearTypeName or never named gets the shared "not defined"
        // text.
        return name.IsEmpty() ? notDefined : name;
    }
    VStringTbl types(IDS_TBL_OBJECT_KINDS);
    // The range check keeps negative and other out-of-range types from being looked up in the
    // string table.
    shared = objectType >= 0 && objectType < ObjectTypeFirstUser ? types.GetItem(objectType) : nullptr;
    return shared;
}

BOOL VUserObjectList::IsTypeDefined(int objectType) const
{
    if (IsUserType(objectType))
        return !m_strTypeNames[objectType - ObjectTypeFirstUser].IsEmpty();
    return objectType >= 0 && objectType < ObjectTypeFirstUser;
}

void VUserObjectList::SetTypeName(int objectType, const CString& name)
{
    if (IsUserType(objectType))
        m_strTypeNames[objectType - ObjectTypeFirstUser] = name;
}

BOOL VUserObjectList::ClearTypeName(int objectType)
{
    if (!IsUserType(objectType))
        return FALSE;
    m_strTypeNames[objectType - ObjectTypeFirstUser].Empty();
    return TRUE;
}

int VUserObjectList::FirstUndefinedType() const
{
    // The scan runs upward, so the lowest free slot is returned: with types 8 and 10 named it
    // returns 9.
    for (int type = ObjectTypeFirstUser; type <= ObjectTypeLastUser; ++type)
        if (!IsTypeDefined(type))
            return type;
    return -1;
}

int VUserObjectList::CountObjectsOfType(int objectType) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (ObjectAt(GetNext(pos))->GetObjectType() == objectType)
            ++count;
    return count;
}

int VUserObjectList::GetTypeRefCount(int objectType) const
{
    return IsUserType(objectType) ? m_nTypeRefCounts[objectType - ObjectTypeFirstUser] : -1;
}

void VUserObjectList::SetKindUsage(int objectType, int count)
{
    if (IsUserType(objectType))
        m_nTypeRefCounts[objectType - ObjectTypeFirstUser] = count;
}

int VUserObjectList::AdjustTypeRefCount(int objectType, int delta)
{
    if (!IsUserType(objectType))
        return -1;
    // Returns the value after the change: a count of 2 with delta -1 gives 1.
    return m_nTypeRefCounts[objectType - ObjectTypeFirstUser] += delta;
}

void VUserObjectList::Serialize(CArchive& ar)
{
    VKiroObjectList::Serialize(ar);
    if (ar.IsStoring()) {
        // The count goes first so a load can accept fewer names than there are slots.
        ar << (int)UserTypeCount;
        for (const CString& name : m_strTypeNames)
            ar << name;
        return;
    }
    int count;
    ar >> count;
    // More names than user types is a damaged file.
    if (count < 0 || count > UserTypeCount)
        ar.ThrowException(CArchiveException::badIndex);
    // Slots at index count and above keep the names they held before the load.
    for (int i = 0; i < count; ++i)
        ar >> m_strTypeNames[i];
}

// The type names are not exported.
void VUserObjectList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    ExportXmlElement("user-objects", writer, wait);
}
