/*
 * Keeps the values that the program's named objects share (description, sport, colour, list
 * priority, active periods and property switches) and carries them through copies, 3.x import,
 * archives and XML. On load, colour and priority are read only from the database revisions that
 * store them, so a field added to Serialize needs the same guard on load. VKiroPropertyList orders
 * the objects' properties by IsBefore; SetObject replaces the property of the same object type,
 * and a switch is answered by the first property in list order that sets it. The name lookups
 * return static buffers that the next call overwrites.
 */
#include "core/VKiroObject.h"

#include "afx/CArchive.h"
#include "core/Import3xRecords.h"
#include "core/KiroServices.h"
#include "core/VBaseList.h"
#include "core/VEntryObjectUse.h"
#include "core/VRevisionLevel.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VKiroObject, VBaseName, 1)

namespace kiroobject_detail {

// Database revisions from which the objects store their colour and their list priority.
constexpr WORD kRevisionColor = 120;
constexpr WORD kRevisionPriority = 154;

// Mask bits of ApplyDefaultProperty.
constexpr WORD kApplyActivePeriods = 0x100;
constexpr WORD kApplyAllSwitches = 0xFF;

constexpr int kBuiltInSports = 5;

VDateTime NeverUsed() { return VDateTime(1, 1, 1899); }

} // namespace kiroobject_detail

// ---- VKiroObject

VKiroObject::VKiroObject(const VKiroObject& other)
    : VBaseName(other), m_strDescription(other.m_strDescription), m_attribute(other.m_attribute),
      m_property(other.m_property), m_wSport(other.m_wSport), m_dwColor(other.m_dwColor),
      m_nPriority(other.m_nPriority), m_nObjectType(other.m_nObjectType)
{
    // A copy starts selected; unlike Copy, it does not take over the use count, last use or
    // attachments.
    SetSelected(1);
}

BOOL VKiroObject::IsActive() const { return !m_attribute.IsDisabled(); }

void VKiroObject::Copy(const VKiroObject& other)
{
    if (this == &other)
        return;
    CopyValues(other);
    m_strDescription = other.m_strDescription;
    m_attribute = other.m_attribute;
    m_property = other.m_property;
    m_wSport = other.m_wSport;
    m_dwColor = other.m_dwColor;
    m_nPriority = other.m_nPriority;
    m_nUseCount = other.m_nUseCount;
    m_lastUse = other.m_lastUse;
    m_attachments.CopyFrom(other.m_attachments);
}

// The 3.x objects had neither colour nor list priority.
void VKiroObject::ImportObject3x(CFile& file)
{
    VBaseName::Import3x(file);
    // The 3.x record's fixed order is type, sport, description, a dropped text, active periods,
    // then switches; reading out of order shifts every later field.
    m_nObjectType = Read3xValue<short>(file);
    Read3x(file, m_wSport);
    Read3xText(file, m_strDescription);
    Read3xString(file);   // a text the program no longer keeps
    m_attribute.Import3x(file);
    m_property.Import3x(file);
}

void VKiroObject::ApplyDefaultProperty(const VDefaultProperty& defaultProperty, WORD mask)
{
    // Bit 0x100 takes the default's active periods; in the low byte, bit n selects switch n.
    if (mask & kiroobject_detail::kApplyActivePeriods)
        m_attribute = defaultProperty.GetAttribute();
    const VKiroProperty& source = defaultProperty.GetProperty();
    // With all eight low bits set, the whole property is copied: 0x1FF copies periods and
    // property, while 0x105 copies periods and only switches 0 and 2.
    if ((mask & 0xFF) == kiroobject_detail::kApplyAllSwitches) {
        m_property = source;
        return;
    }
    for (int n = 0; n < VKiroProperty::SwitchCount; ++n)
        if (mask & (1u << n))
            m_property.SetState(n, source.GetState(n));
}

const CString& VKiroObject::GetTypeName() const
{
    static CString typeName;
    VStringTbl types(IDS_TBL_OBJECT_KINDS);
    CString item = types.GetItem(m_nObjectType);
    // Each table item ends in one character that the name drops; the result sits in one static
    // buffer that any object's next call overwrites.
    typeName = item.CharLeft(item.CharCount() - 1);
    return typeName;
}

const CString& VKiroObject::GetSportName() const { return GetSportTypeName(m_wSport, TRUE); }

// Entries are walked from the tail. An entry stops the walk at the first that names the object;
// a weight-lifting entry names training types in its exercise lines, so the walk goes on past it.
BOOL VKiroObject::UpdateLastUse(VBaseDateList* entryList, BOOL reset)
{
    auto* entries = dynamic_cast<VEntryObjectUse*>(entryList);
    if (!entries)
        return FALSE;
    // Reset starts from 1 January 1899, so any entry's date is later; otherwise the stored date
    // can only be raised, never lowered.
    VDateTime latest = reset ? kiroobject_detail::NeverUsed() : m_lastUse;
    auto takeStart = [&latest](const VBaseDate& entry) {
        if (latest < entry.GetDateTime())
            latest = entry.GetDateTime();
    };
    for (POSITION pos = entryList->GetTailPosition(); pos;) {
        VBaseDate& entry = *VBaseDateList::DateAt(entryList->GetPrev(pos));
        bool weightLifting = entries->GetEntrySport(entry) == VEntryObjectUse::SportWeightLifting;
        // For a training object, a weight-lifting entry counts when any of its workout lines is of
        // this type, and the walk goes on past it.
        if (weightLifting && m_nObjectType == ObjectTypeTraining) {
            if (entries->CountEntryWorkoutsOfType(entry, GetID()) > 0)
                takeStart(entry);
            continue;
        }
        if (entries->GetEntryObjectId(entry, m_nObjectType) == GetID()) {
            takeStart(entry);
            break;
        }
    }
    m_lastUse = latest;
    return TRUE;
}

void VKiroObject::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    m_attribute.Serialize(ar);
    m_property.Serialize(ar);
    if (ar.IsStoring()) {
        // Stored in the same order as loaded: description, sport, colour, priority.
        ar << m_strDescription << m_wSport << m_dwColor << m_nPriority;
    } else {
        // Archives before revision 120 lack the colour and those before 154 lack the priority;
        // those members then keep the values they held before loading.
        WORD revision = VRevisionLevel::GetRevision(ar);
        ar >> m_strDescription >> m_wSport;
        if (revision >= kiroobject_detail::kRevisionColor)
            ar >> m_dwColor;
        if (revision >= kiroobject_detail::kRevisionPriority)
            ar >> m_nPriority;
    }
    m_attachments.Serialize(ar);
}

// The concrete class opens its element around these.
void VKiroObject::ExportXml(VXmlWriter& writer) const
{
    VBaseName::ExportXml(writer);
    writer.WriteText("description", m_strDescription);
    writer.WriteShort("sport", m_wSport);
    writer.WriteInt("priority", m_nPriority);
    m_property.ExportXml(writer);
}

// ---- VKiroPropertyList

BOOL VKiroPropertyList::SetObject(int objectType, VKiroObject* object)
{
    // The type's current property is removed first, so a null object only clears that type.
    RemoveType(objectType);
    if (!object)
        return TRUE;
    VKiroProperty* property = &object->GetProperty();
    property->SetObjectType(objectType);
    // Before the first that it decides before: equal pairs keep the earlier inserted first.
    for (POSITION pos = GetHeadPosition(); pos; GetNext(pos)) {
        if (property->IsBefore(*PropertyAt(GetAt(pos)))) {
            InsertBefore(pos, property);
            return TRUE;
        }
    }
    AddTail(property);
    return TRUE;
}

BOOL VKiroPropertyList::RemoveType(int objectType)
{
    for (POSITION pos = GetHeadPosition(); pos; GetNext(pos)) {
        if (PropertyAt(GetAt(pos))->GetObjectType() == objectType) {
            RemoveAt(pos);
            return TRUE;
        }
    }
    return FALSE;
}

int VKiroPropertyList::GetState(int n) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        int state = PropertyAt(GetNext(pos))->GetState(n);
        // Switch n is decided by the first property in list order that sets it; stateOff when none
        // does.
        if (state != VKiroProperty::stateNotSet)
            return state;
    }
    return VKiroProperty::stateOff;
}

// ---- sport names

const CString& GetSportTypeName(int sport, BOOL capitalise)
{
    static CString name;
    if (sport <= 0) {
        name.Empty();
    } else if (sport <= kiroobject_detail::kBuiltInSports) {
        VStringTbl sports(IDS_TBL_SPORTS);
        // Built-in sports 1 to 5 map to table items 0 to 4; higher numbers are the user's own
        // sports.
        name = sports.GetItem(sport - 1);
    } else {
        name = KiroApp().GetUserSportName(sport);
    }
    // Only an ASCII capital as the first byte is lowered when capitalise is FALSE; every call
    // shares this one static buffer.
    unsigned char first = name.IsEmpty() ? 0 : (unsigned char)name[0];
    if (!capitalise && first >= 'A' && first <= 'Z')
        name.SetAt(0, (char)(first - 'A' + 'a'));
    return name;
}
