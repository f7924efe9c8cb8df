// Running, skiing and swimming entries: training entries with a distance and the ids of the
// catalogue objects the sport uses. They are one family: a running entry names a shoe, a skiing
// entry a ski, both a trail, a training type, a rating, a weather and a road condition type; a
// swimming entry only a training type and a rating. Each stores, reads and writes the fields its
// sport has, in the family's one order.
#pragma once

#include "core/VKiroObject.h"
#include "log/VEntry.h"
#include "log/VEntryList.h"

// The family's common part: the object ids by kind and the distance.
class VEntryDistanceSport : public VEntry {
    DECLARE_DYNAMIC(VEntryDistanceSport)
public:
    // What sets the members of the family apart.
    struct SportKind {
        int sportType;
        int equipmentKind;              // the object kind of the equipment; -1 none
        const char* equipmentElement;   // its XML element
        bool onTrails;                  // has a trail, a weather and a road condition type
        const char* element;            // the entry's XML element
    };

    ~VEntryDistanceSport() override = default;

    void CopyValues(const VEntry& source) override;
    void ImportEntry3x(CFile& file) override;
    void CopyDefaults(const VEntry& source) override;
    void Clear() override;
    WORD GetObjectId(int objectKind) override;
    void SetObjectId(int objectKind, WORD id) override;
    float GetRawDistance() const override { return m_fDistance; }
    // 0 for a blank entry.
    float GetDistance(BOOL km) const override;
    float GetAverageSpeed(BOOL km) const override;
    void SetDistance(float distance) override { m_fDistance = distance; }

    WORD GetTrailId() const { return ObjectIdOf(ObjectTypeTrail); }
    void SetTrailId(WORD id) { SetObjectId(ObjectTypeTrail, id); }
    WORD GetTrainingTypeId() const { return ObjectIdOf(ObjectTypeTraining); }
    void SetTrainingTypeId(WORD id) { SetObjectId(ObjectTypeTraining, id); }
    WORD GetRatingId() const { return ObjectIdOf(ObjectTypeRating); }
    void SetRatingId(WORD id) { SetObjectId(ObjectTypeRating, id); }
    WORD GetWeatherId() const { return ObjectIdOf(ObjectTypeWeather); }
    void SetWeatherId(WORD id) { SetObjectId(ObjectTypeWeather, id); }
    WORD GetRoadConditionId() const { return ObjectIdOf(ObjectTypeRoadCondition); }
    void SetRoadConditionId(WORD id) { SetObjectId(ObjectTypeRoadCondition, id); }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;

protected:
    explicit VEntryDistanceSport(const SportKind& kind);
    // The id of an object kind the sport has.
    WORD ObjectIdOf(int objectKind) const { return m_wObjectIds[objectKind]; }

private:
    bool HasKind(int objectKind) const;
    // The object ids of another entry of the family; null when the source is of another sport.
    const VEntryDistanceSport* CopyObjectIds(const VEntry& source);
    // Visits the sport's object kinds, the equipment first, then the others of the order given.
    template <class Visit>
    void ForEachKind(const int (&order)[5], Visit visit) const;

    const SportKind& m_kind;
    WORD m_wObjectIds[ObjectTypeSki + 1] = {};   // by object kind
    float m_fDistance = 0;
};

class VEntryRunning : public VEntryDistanceSport {
    DECLARE_SERIAL(VEntryRunning)
public:
    VEntryRunning();
    WORD GetShoeId() const { return ObjectIdOf(ObjectTypeShoe); }
    void SetShoeId(WORD id) { SetObjectId(ObjectTypeShoe, id); }
};

class VEntrySkiing : public VEntryDistanceSport {
    DECLARE_SERIAL(VEntrySkiing)
public:
    VEntrySkiing();
    WORD GetSkiId() const { return ObjectIdOf(ObjectTypeSki); }
    void SetSkiId(WORD id) { SetObjectId(ObjectTypeSki, id); }
};

class VEntrySwimming : public VEntryDistanceSport {
    DECLARE_SERIAL(VEntrySwimming)
public:
    VEntrySwimming();
};

class VEntryRunningList : public VEntrySportList {
    DECLARE_SERIAL(VEntryRunningList)
public:
    VEntryRunningList();
    VEntryRunning* GetByID(WORD id) const { return static_cast<VEntryRunning*>(FindByID(id)); }
};

class VEntrySkiingList : public VEntrySportList {
    DECLARE_SERIAL(VEntrySkiingList)
public:
    VEntrySkiingList();
    VEntrySkiing* GetByID(WORD id) const { return static_cast<VEntrySkiing*>(FindByID(id)); }
};

class VEntrySwimmingList : public VEntrySportList {
    DECLARE_SERIAL(VEntrySwimmingList)
public:
    VEntrySwimmingList();
    VEntrySwimming* GetByID(WORD id) const { return static_cast<VEntrySwimming*>(FindByID(id)); }
};
