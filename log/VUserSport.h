// User-defined sports: up to nine sports of the user's own (sport types 6 to 14). A sport is a
// name, an icon and field flags that say which optional entry fields its entries use. Each of
// the document's nine user-sport lists embeds the definition of its slot and owns the slot's
// entries; a slot whose icon is -1 holds no sport.
#pragma once

#include "core/VBase.h"
#include "log/VEntry.h"
#include "log/VEntryList.h"

class VUserSport : public VRevision {
    DECLARE_SERIAL(VUserSport)
public:
    // The field flags; VEntryUser uses the same bits.
    enum Field : int {
        fieldDistance = 0,
        fieldAltitude = 1,
        fieldObject = 2,        // one user object of the sport's object type
        fieldTraining = 3,
        fieldTrail = 4,
        fieldRoadCondition = 5,
        fieldRating = 6,
        fieldWeather = 7,
        fieldResults = 8,
        fieldCheckpoints = 9,
        fieldHrm = 10,
    };
    static constexpr int NoIcon = -1;
    static constexpr WORD NoObjectType = 999;
    // What GetMainObjectKind returns when the sport uses none of its kinds.
    static constexpr int NoObjectKind = 999;

    VUserSport() = default;
    // A new stamp and the definition.
    VUserSport(const VUserSport& other);
    // The definition; the stamp stays.
    VUserSport& operator=(const VUserSport& other);
    ~VUserSport() override = default;

    BOOL TestFlag(int bit) const;
    void SetFlag(int bit, BOOL on);
    void AddFlags(WORD mask) { m_wFlags |= mask; }
    WORD GetFlags() const { return m_wFlags; }
    // The first catalogue object kind the sport uses: trail, training type, rating; else
    // NoObjectKind.
    int GetMainObjectKind() const;

    // A sport in its slot (not a free one) whose entries name an object of the user type.
    BOOL UsesObjectType(int objectType) const;

    // Case-sensitive comparisons of the names.
    BOOL NameEquals(const VUserSport& other) const { return m_strName == other.m_strName; }
    BOOL NameDiffers(const VUserSport& other) const { return m_strName != other.m_strName; }

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    // The picture in the icon list; NoIcon for a free slot.
    int GetIcon() const { return m_nIcon; }
    void SetIcon(int icon) { m_nIcon = icon; }
    // The user object type (8 to 11) of field fieldObject; NoObjectType for none.
    WORD GetObjectType() const { return m_wObjectType; }
    void SetObjectType(WORD objectType) { m_wObjectType = objectType; }
    // The sport type the XML export writes as the id; the document sets it right before.
    void SetExportSportType(int sportType) { m_nExportSportType = sportType; }

    void Serialize(CArchive& ar) override;
    // Nothing for a definition without a name.
    void ExportXml(VXmlWriter& writer) const override;

private:
    void CopyDefinition(const VUserSport& other);

    CString m_strName;
    int m_nIcon = NoIcon;
    WORD m_wFlags = 0;
    WORD m_wObjectType = NoObjectType;
    CString m_strDescription;
    int m_nExportSportType = 0;   // never stored, never copied
};

// An entry of a user-defined sport. It stores only the fields its field flags name.
class VEntryUser : public VEntry {
    DECLARE_SERIAL(VEntryUser)
public:
    // The sport type is set by whoever creates the entry.
    VEntryUser() = default;
    ~VEntryUser() override = default;

    // The base part, then the other user entry's field flags, distance and object ids.
    void CopyValues(const VEntry& source) override;
    void CopyDefaults(const VEntry& source) override;
    void Clear() override;
    // Kinds 1 trail, 2 training type, 3 rating, 4 weather, 5 road condition and 8 to 11 the
    // user object; 0 when the entry's field flags leave the kind out.
    WORD GetObjectId(int objectKind) override;
    void SetObjectId(int objectKind, WORD id) override { StoreObjectId(objectKind, id); }
    float GetRawDistance() const override { return m_fDistance; }
    // 0 for a blank entry.
    float GetDistance(BOOL km) const override;
    float GetAverageSpeed(BOOL km) const override;
    void SetDistance(float distance) override { m_fDistance = distance; }

    // SetObjectId that tells whether the entry's field flags let it store the id.
    BOOL StoreObjectId(int objectKind, WORD id);
    BOOL TestFieldFlag(int bit) const;
    WORD GetFieldFlags() const { return m_wFieldFlags; }
    // The entry manager gives a new entry its sport's field flags.
    void SetFieldFlags(WORD flags) { m_wFieldFlags = flags; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    // The id member of an object kind under the field flag that enables it; null for a kind
    // the entry does not have.
    WORD* ObjectIdOf(int objectKind);
    void CopyUserFields(const VEntryUser& other);

    WORD m_wFieldFlags = 0;
    float m_fDistance = 0;
    WORD m_wObjectId = 0;
    WORD m_wTrainingTypeId = 0;
    WORD m_wTrailId = 0;
    WORD m_wRoadConditionId = 0;
    WORD m_wRatingId = 0;
    WORD m_wWeatherId = 0;
};

class VEntryUserList : public VEntryList {
    DECLARE_SERIAL(VEntryUserList)
public:
    VEntryUserList();
    ~VEntryUserList() override = default;

    VEntryUser* GetByID(WORD id) const { return static_cast<VEntryUser*>(FindByID(id)); }
    static VEntryUser* UserEntryAt(const CObject* element) { return static_cast<VEntryUser*>(RecordAt(element)); }

    VUserSport& GetSport() { return m_sport; }
    const VUserSport& GetSport() const { return m_sport; }
    // The document gives each of its nine lists its slot's sport type (6 to 14).
    void SetSportType(int sportType);

    // Entries whose object of the kind is the id; id 0 counts every entry.
    int CountObjectUse(int objectKind, WORD id, BOOL selectedOnly) override;
    void AddObjectUses(int objectKind, BOOL selectedOnly, std::vector<int>& uses) const override;
    // In every entry whose object of the kind is the old id (any, for old id 0) and whose field
    // flags have the kind, the new id, whatever the entry's selection mark, which stays as it
    // was; returns how many changed. The object deletion repairs with it, and the sport editor
    // clears the references of a field the sport stops using.
    int ReplaceObjectIds(int objectKind, WORD oldId, WORD newId);
    // "<sport name> entries".
    void UpdateListName();

    void Serialize(CArchive& ar) override;
    // The application's name of the sport, lower case, names the element.
    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;

private:
    VUserSport m_sport;
};
