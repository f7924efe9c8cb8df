/*
 * Describes a sport the user defines, stores the entries of such a sport and lists them per sport.
 * A VUserSport holds the definition, whose field flags say which optional fields an entry may use.
 * A VEntryUser carries its own field flags, and every access to its distance and object ids in
 * Serialize, ExportXml and ObjectIdOf is gated by them. VEntryUserList owns one definition and
 * writes it ahead of its entries, so loading knows the sport before reading them.
 */
#include "log/VUserSport.h"

#include <string>
#include <utility>

#include "afx/CArchive.h"
#include "afx/afx_text.h"
#include "core/KiroServices.h"
#include "core/VKiroObject.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VUserSport, VRevision, 1)
IMPLEMENT_SERIAL(VEntryUser, VEntry, 1)
IMPLEMENT_SERIAL(VEntryUserList, VEntryList, 1)

namespace usersport_detail {

struct FieldElement {
    int bit;
    const char* name;
};
// The export's order of the field flags; the checkpoints are not exported.
const FieldElement kSportFieldElements[] = {
    {VUserSport::fieldDistance, "use-dst"},       {VUserSport::fieldAltitude, "use-alt"},
    {VUserSport::fieldObject, "use-object"},      {VUserSport::fieldTrail, "use-trail"},
    {VUserSport::fieldTraining, "use-training"},  {VUserSport::fieldRoadCondition, "use-roadcond"},
    {VUserSport::fieldRating, "use-rating"},      {VUserSport::fieldHrm, "use-hrm"},
    {VUserSport::fieldWeather, "use-weather"},    {VUserSport::fieldResults, "use-results"},
};

// Bits outside 0 to 15 read as off instead of shifting past the 16-bit word.
constexpr BOOL TestBit(WORD flags, int bit) { return bit >= 0 && bit < 16 && (flags & (1u << bit)) != 0; }

// What an element name may hold. The export keeps to ASCII (other characters go out as character
// references, which a name cannot hold), and a colon would make the name a namespace prefix.
bool IsNameCharacter(char c) { return AfxIsAlnum(c) || c == '-' || c == '.' || c == '_'; }
bool IsNameStart(char c) { return AfxIsAlpha(c) || c == '_'; }

// The sport's name as the start of an XML element name: every character that cannot stand in a
// name becomes '-', and a name that cannot start an element is put after "sport-".
CString ElementNameOf(const CString& name)
{
    std::string element;
    // For example "nordic walking" becomes "nordic-walking".
    for (char c : name.view()) {
        if (IsNameCharacter(c))
            element += c;
        else if ((unsigned char)c < 0x80 || (unsigned char)c >= 0xC0)   // one '-' per UTF-8 character
            element += '-';
    }
    // An empty result gives just "sport-", and "5k run" becomes "sport-5k-run" because a digit
    // cannot start a name.
    if (element.empty() || !IsNameStart(element[0]))
        element.insert(0, "sport-");
    return CString(std::move(element));
}

} // namespace usersport_detail

// ---- VUserSport

VUserSport::VUserSport(const VUserSport& other) : VRevision(other) { CopyDefinition(other); }

VUserSport& VUserSport::operator=(const VUserSport& other)
{
    CopyDefinition(other);
    return *this;
}

// Copies the fields the user edits; the export sport type is not among them.
void VUserSport::CopyDefinition(const VUserSport& other)
{
    m_strName = other.m_strName;
    m_nIcon = other.m_nIcon;
    m_wFlags = other.m_wFlags;
    m_wObjectType = other.m_wObjectType;
    m_strDescription = other.m_strDescription;
}

BOOL VUserSport::TestFlag(int bit) const { return usersport_detail::TestBit(m_wFlags, bit); }

BOOL VUserSport::UsesObjectType(int objectType) const
{
    // A sport without an icon never claims an object type, even with the object field on.
    return m_nIcon != NoIcon && TestFlag(fieldObject) && m_wObjectType == objectType;
}

void VUserSport::SetFlag(int bit, BOOL on)
{
    if (bit < 0 || bit >= 16)
        return;
    if (on)
        m_wFlags |= (WORD)(1u << bit);
    else
        m_wFlags &= (WORD)~(1u << bit);
}

int VUserSport::GetMainObjectKind() const
{
    // Trail wins over training, and training over rating, when several are enabled; weather and
    // road condition never count.
    if (TestFlag(fieldTrail))
        return ObjectTypeTrail;
    if (TestFlag(fieldTraining))
        return ObjectTypeTraining;
    if (TestFlag(fieldRating))
        return ObjectTypeRating;
    return NoObjectKind;
}

void VUserSport::Serialize(CArchive& ar)
{
    VRevision::Serialize(ar);
    // Both directions walk the same five fields in the same order, which is the file layout.
    if (ar.IsStoring())
        ar << m_strName << m_nIcon << m_wFlags << m_wObjectType << m_strDescription;
    else
        ar >> m_strName >> m_nIcon >> m_wFlags >> m_wObjectType >> m_strDescription;
}

void VUserSport::ExportXml(VXmlWriter& writer) const
{
    // A sport without a name writes nothing, not even an empty element.
    if (m_strName.IsEmpty())
        return;
    writer.BeginElement("sport");
    VRevision::ExportXml(writer);
    writer.WriteBool("user-defined", TRUE);
    writer.WriteInt("id", m_nExportSportType);
    writer.WriteText("name", m_strName);
    writer.WriteText("description", m_strDescription);
    writer.WriteShort("object-type", m_wObjectType);
    writer.WriteInt("icon", m_nIcon);
    for (const usersport_detail::FieldElement& field : usersport_detail::kSportFieldElements)
        writer.WriteInt(field.name, TestFlag(field.bit) ? 1 : 0);
    writer.EndElement();
}

// ---- VEntryUser

BOOL VEntryUser::TestFieldFlag(int bit) const { return usersport_detail::TestBit(m_wFieldFlags, bit); }

WORD* VEntryUser::ObjectIdOf(int objectKind)
{
    // Yields the address of the field only while its flag is on, so callers cannot read or write a
    // field the entry does not use.
    auto enabled = [&](int bit, WORD& id) { return TestFieldFlag(bit) ? &id : nullptr; };
    switch (objectKind) {
    case ObjectTypeTrail: return enabled(VUserSport::fieldTrail, m_wTrailId);
    case ObjectTypeTraining: return enabled(VUserSport::fieldTraining, m_wTrainingTypeId);
    case ObjectTypeRating: return enabled(VUserSport::fieldRating, m_wRatingId);
    case ObjectTypeWeather: return enabled(VUserSport::fieldWeather, m_wWeatherId);
    case ObjectTypeRoadCondition: return enabled(VUserSport::fieldRoadCondition, m_wRoadConditionId);
    default:
        // Every user object kind in the range shares the single object id field.
        if (objectKind >= ObjectTypeFirstUser && objectKind <= ObjectTypeLastUser)
            return enabled(VUserSport::fieldObject, m_wObjectId);
        return nullptr;
    }
}

WORD VEntryUser::GetObjectId(int objectKind)
{
    const WORD* id = ObjectIdOf(objectKind);
    return id ? *id : 0;
}

BOOL VEntryUser::StoreObjectId(int objectKind, WORD id)
{
    WORD* field = ObjectIdOf(objectKind);
    if (!field)
        return FALSE;
    *field = id;
    return TRUE;
}

float VEntryUser::GetDistance(BOOL km) const { return IsBlank() ? 0 : ConvertDistance(m_fDistance, km); }

float VEntryUser::GetAverageSpeed(BOOL km) const
{
    float seconds = GetExerciseTime();
    // Distance times 3600 over seconds gives a rate per hour: 30 over 5400 seconds gives 20; no
    // time gives 0.
    return seconds > 0 ? (float)(GetDistance(km) * 3600.0 / seconds) : 0;
}

void VEntryUser::CopyUserFields(const VEntryUser& other)
{
    m_wFieldFlags = other.m_wFieldFlags;
    m_fDistance = other.m_fDistance;
    m_wObjectId = other.m_wObjectId;
    m_wTrainingTypeId = other.m_wTrainingTypeId;
    m_wTrailId = other.m_wTrailId;
    m_wRoadConditionId = other.m_wRoadConditionId;
    m_wRatingId = other.m_wRatingId;
    m_wWeatherId = other.m_wWeatherId;
}

void VEntryUser::CopyValues(const VEntry& source)
{
    VEntry::CopyValues(source);
    // The user fields are copied only when the source is a user entry; from another entry only the
    // base values come.
    if (const auto* other = dynamic_cast<const VEntryUser*>(&source))
        CopyUserFields(*other);
}

void VEntryUser::CopyDefaults(const VEntry& source)
{
    VEntry::CopyDefaults(source);
    if (const auto* other = dynamic_cast<const VEntryUser*>(&source))
        CopyUserFields(*other);
}

void VEntryUser::Clear()
{
    VEntry::Clear();
    m_fDistance = 0;
}

// The gained altitude (field 1) is a field of every entry and adds nothing here.
void VEntryUser::Serialize(CArchive& ar)
{
    VEntry::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (WORD)GetSportType();
    } else {
        WORD sportType;
        ar >> sportType;
        SetSportType(sportType);
    }
    // AfxExchange serves both directions, so the flags are read before the fields they gate; a
    // field whose flag is off is neither written nor read.
    AfxExchange(ar, m_wFieldFlags);
    if (TestFieldFlag(VUserSport::fieldDistance))
        AfxExchange(ar, m_fDistance);
    // This order, object, training, trail, road condition, rating, weather, is the file layout and
    // differs from the export order.
    const std::pair<int, WORD*> storedIds[] = {
        {VUserSport::fieldObject, &m_wObjectId},       {VUserSport::fieldTraining, &m_wTrainingTypeId},
        {VUserSport::fieldTrail, &m_wTrailId},         {VUserSport::fieldRoadCondition, &m_wRoadConditionId},
        {VUserSport::fieldRating, &m_wRatingId},       {VUserSport::fieldWeather, &m_wWeatherId},
    };
    for (const auto& [bit, id] : storedIds)
        if (TestFieldFlag(bit))
            AfxExchange(ar, *id);
}

void VEntryUser::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("entry");
    VEntry::ExportXml(writer);
    // The export lists ids in its own order and ends with the distance, each only when its flag is
    // on.
    const std::pair<int, std::pair<const char*, WORD>> exportedIds[] = {
        {VUserSport::fieldObject, {"object", m_wObjectId}},
        {VUserSport::fieldTrail, {"trail", m_wTrailId}},
        {VUserSport::fieldTraining, {"training", m_wTrainingTypeId}},
        {VUserSport::fieldRating, {"rating", m_wRatingId}},
        {VUserSport::fieldWeather, {"weather", m_wWeatherId}},
        {VUserSport::fieldRoadCondition, {"road-condition", m_wRoadConditionId}},
    };
    for (const auto& [bit, element] : exportedIds)
        if (TestFieldFlag(bit))
            writer.WriteShort(element.first, element.second);
    if (TestFieldFlag(VUserSport::fieldDistance))
        writer.WriteFloat("distance", m_fDistance);
    writer.EndElement();
}

// ---- VEntryUserList

VEntryUserList::VEntryUserList() { SetSport(0, "User entry list", RUNTIME_CLASS(VEntryUser)); }

void VEntryUserList::SetSportType(int sportType)
{
    CString listName = GetListName();
    SetSport(sportType, listName, RUNTIME_CLASS(VEntryUser));
}

void VEntryUserList::UpdateListName()
{
    CString listName;
    listName.Format("%s entries", (LPCTSTR)m_sport.GetName());
    SetListName(listName);
}

int VEntryUserList::CountObjectUse(int objectKind, WORD id, BOOL selectedOnly)
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEntryUser* entry = UserEntryAt(GetNext(pos));
        // Id 0 counts every entry, or every selected one, whatever object it names.
        if ((!selectedOnly || entry->IsSelected()) && (id == 0 || entry->GetObjectId(objectKind) == id))
            ++count;
    }
    return count;
}

void VEntryUserList::AddObjectUses(int objectKind, BOOL selectedOnly, std::vector<int>& uses) const
{
    int counted = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEntryUser* entry = UserEntryAt(GetNext(pos));
        if (selectedOnly && !entry->IsSelected())
            continue;
        ++counted;
        const WORD id = entry->GetObjectId(objectKind);
        // The caller sizes the vector; ids at or beyond its size are skipped. With size 4 and
        // three entries naming 2, 2 and 7, uses[2] gains 2, 7 is skipped and uses[0] gains 3.
        if (id != 0 && id < uses.size())
            ++uses[id];
    }
    // Id 0 counts every entry.
    if (!uses.empty())
        uses[0] += counted;
}

int VEntryUserList::ReplaceObjectIds(int objectKind, WORD oldId, WORD newId)
{
    int changed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEntryUser* entry = UserEntryAt(GetNext(pos));
        // OldId 0 rewrites every entry; entries whose field is off are refused by StoreObjectId
        // and not counted.
        if (oldId != 0 && entry->GetObjectId(objectKind) != oldId)
            continue;
        if (entry->StoreObjectId(objectKind, newId))
            ++changed;
    }
    if (changed > 0)
        Touch();
    return changed;
}

void VEntryUserList::Serialize(CArchive& ar)
{
    // The sport definition comes first, then type and type id, then the entries; loading sets the
    // sport type before the entries are read and rebuilds the list name after.
    m_sport.Serialize(ar);
    if (ar.IsStoring()) {
        ar << (WORD)GetSportType() << (WORD)GetSportTypeId();
    } else {
        WORD sportType, sportTypeId;
        ar >> sportType >> sportTypeId;
        SetSportType(sportType);
        SetSportTypeId(sportTypeId);
    }
    VEntryList::Serialize(ar);
    if (ar.IsLoading())
        UpdateListName();
}

void VEntryUserList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.WriteComment("Dump of user-defined sport");
    CString name = KiroApp().GetUserSportName(GetSportType());
    // Lowered before the element name is built, so "Inline Skating" opens
    // "inline-skating-entries".
    name.MakeLower();
    writer.BeginElement(usersport_detail::ElementNameOf(name) + "-entries");
    writer.WriteInt("user-type", 1);
    writer.WriteInt("type-id", GetSportType());
    writer.WriteText("name", name);
    writer.BeginElement("list");
    VEntryList::ExportXml(writer, wait);
    writer.EndElement();
    writer.EndElement();
}
