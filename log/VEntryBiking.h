// Biking entries: a training entry with the bike and the other catalogue objects ridden with, the
// trip distance with its correction factor, the cyclo-computer's odometer readings before and
// after the ride with their own correction factor, the maximum speed, the cadences and the two
// tires. From trip and odometer the entry derives the distance that counts for equipment use.
//
// A cleared biking entry also serves as a totals record (per bike or per period): operator+=
// adds rides into it and the odometer and cadence totals below hold what it has summed.
#pragma once

#include <vector>

#include "core/VKiroObject.h"
#include "log/VEntry.h"
#include "log/VEntryList.h"

class VBitArray;
class VUsageObject;

class VEntryBiking : public VEntry {
    DECLARE_SERIAL(VEntryBiking)
public:
    // What SetCorrectionFactor changes.
    enum CorrectionKind : int { correctDistance = 1, correctOdometer = 2 };

    // Sport 1, metric distance, speed and altitude, with an altitude.
    VEntryBiking();
    ~VEntryBiking() override = default;

    // Nothing from a blank source. A copy also stands for a totals record of that one ride.
    void CopyValues(const VEntry& source) override;
    void ImportEntry3x(CFile& file) override;
    // The base part, the six object ids, both correction factors and both tires.
    void CopyDefaults(const VEntry& source) override;
    // Readings, maximum speed and cadences stay.
    void Clear() override;
    // Object kinds 0 (bike) to 5 (road condition); other kinds have no object.
    WORD GetObjectId(int objectKind) override;
    void SetObjectId(int objectKind, WORD id) override;
    float GetRawDistance() const override { return m_fDistance; }
    // The distance getters give 0 for a blank entry.
    float GetOdoDistance(BOOL km) const override;
    float GetDistance(BOOL km) const override;
    float GetUsedDistance(BOOL km) const override;
    float GetAverageSpeed(BOOL km) const override;
    void SetDistance(float distance) override;

    // ---- catalogue objects and tires
    WORD GetBikeID() const { return m_wObjectIds[ObjectTypeBike]; }
    void SetBikeID(WORD id) { m_wObjectIds[ObjectTypeBike] = id; }
    WORD GetTrailId() const { return m_wObjectIds[ObjectTypeTrail]; }
    void SetTrailId(WORD id) { m_wObjectIds[ObjectTypeTrail] = id; }
    WORD GetTrainingTypeId() const { return m_wObjectIds[ObjectTypeTraining]; }
    void SetTrainingTypeId(WORD id) { m_wObjectIds[ObjectTypeTraining] = id; }
    WORD GetRatingId() const { return m_wObjectIds[ObjectTypeRating]; }
    void SetRatingId(WORD id) { m_wObjectIds[ObjectTypeRating] = id; }
    WORD GetWeatherId() const { return m_wObjectIds[ObjectTypeWeather]; }
    void SetWeatherId(WORD id) { m_wObjectIds[ObjectTypeWeather] = id; }
    WORD GetRoadConditionId() const { return m_wObjectIds[ObjectTypeRoadCondition]; }
    void SetRoadConditionId(WORD id) { m_wObjectIds[ObjectTypeRoadCondition] = id; }
    WORD GetTireId(BOOL front) const { return front ? m_wFrontTireId : m_wBackTireId; }
    void SetTireId(WORD id, BOOL front) { (front ? m_wFrontTireId : m_wBackTireId) = id; }

    // ---- cyclo-computer readings
    // The reading as stored; 0 for a blank entry.
    float GetOdo(BOOL after) const;
    // The same in km (TRUE) or miles.
    float GetOdoIn(BOOL after, BOOL km) const;
    void SetOdo(BOOL after, float reading);
    // A puncture's reading as typed: 0 or below stands for the reading after the ride, others
    // must lie within the ride's readings, across the wrap of an odometer that wrapped during the
    // ride (FALSE, and *odo unset, when one does not).
    BOOL ReadPunctureOdo(float typed, float* odo) const;
    // After minus before, in the entry's unit, uncorrected. An after reading below the before
    // reading means the odometer wrapped past its largest value: 10 to the number of digits of
    // the before reading's integer part.
    float GetRawOdoDistance() const;
    float GetCorrectionFactor(int kind) const;
    // Kinds other than correctDistance and correctOdometer change nothing.
    void SetCorrectionFactor(float factor, int kind);
    // Corrected with the odometer factor, converted like a distance; 0 for a blank entry.
    float GetMaxSpeed(BOOL km) const;
    float GetRawMaxSpeed() const { return m_fMaxSpeed; }
    void SetMaxSpeed(float speed) { m_fMaxSpeed = speed; }
    WORD GetAverageCadence() const { return m_wAverageCadence; }
    void SetAverageCadence(WORD cadence) { m_wAverageCadence = cadence; }
    WORD GetMaxCadence() const { return m_wMaxCadence; }
    void SetMaxCadence(WORD cadence) { m_wMaxCadence = cadence; }

    // The trip distance, unless the odometer measured a noticeably different distance on a
    // computer with readings: then the longer of the two.
    void UpdateUsedDistance();

    // ---- totals
    // Adds a ride (or another totals record) in km and stores the sums in this record's unit;
    // the record's own correction factors count once, then both become 1.
    VEntryBiking& operator+=(const VEntryBiking& other);
    // The corrected odometer distance summed so far; 0 for a blank record.
    float GetOdoTotal(BOOL km) const;
    // Per ride, in this record's unit; 0 until two rides were added.
    float GetAverageOdoDistance() const;
    float GetAverageDistance() const;

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    static bool HasObjectKind(int objectKind) { return objectKind >= ObjectTypeBike && objectKind <= ObjectTypeRoadCondition; }
    // A value in this record's distance unit taken to km, and back.
    double ToKm(double distance) const;
    float FromKm(double km) const;
    float CorrectedDistance() const { return m_fDistance * m_fDistanceFactor; }
    float CorrectedOdoDistance() const { return GetRawOdoDistance() * m_fOdoFactor; }

    WORD m_wObjectIds[ObjectTypeRoadCondition + 1] = {};   // by object kind
    float m_fDistance = 0;
    float m_fDistanceFactor = 1;
    float m_fOdoFactor = 1;
    float m_fOdoBefore = 0;
    float m_fOdoAfter = 0;
    float m_fMaxSpeed = 0;
    WORD m_wAverageCadence = 0;
    WORD m_wMaxCadence = 0;
    WORD m_wFrontTireId = 0;
    WORD m_wBackTireId = 0;
    // Never stored: the totals and the derived used distance.
    float m_fCorrectedOdoTotal = 0;
    float m_fOdoTotal = 0;
    float m_fUsedDistance = 0;
    float m_fCadenceSum = 0;
};

class VEntryBikingList : public VEntrySportList {
    DECLARE_SERIAL(VEntryBikingList)
public:
    // What GetTotalUpTo sums.
    enum TotalKind : int {
        totalLastOdo = 1,             // the last odometer-after reading of the bike
        totalSetDistance = 2,         // the distance of the entries of the set
        totalTireDistance = 3,        // the distance of the entries ridden on the tire
        totalSetUsedDistance = 4,     // the used distance of the entries of the set
    };

    VEntryBikingList();
    ~VEntryBikingList() override = default;

    VEntryBiking* GetByID(WORD id) const { return static_cast<VEntryBiking*>(FindByID(id)); }
    static VEntryBiking* BikingAt(const CObject* element) { return static_cast<VEntryBiking*>(RecordAt(element)); }

    // Entries with the tire at the front or at the back.
    int CountTireUse(WORD tireId) const;
    // TRUE when the readings of a ride of the bike may overlap those of its other rides; the
    // entry editor then asks before it accepts them. Entry id 0 is a new ride. A reading pair
    // with before above after is a wrapped odometer and never overlaps.
    BOOL CheckOdometer(WORD bikeId, WORD entryId, float before, float after, const VDateTime& start) const;
    // The reading of the latest ride at or before the limit (null: any) that has computer
    // readings: one recorded with the computer when one is given, else one of the bike; 0 when
    // there is none.
    float GetLastOdo(const VUsageObject* computer, WORD bikeId, const VDateTime* limit, BOOL after, BOOL km) const;
    // A TotalKind summed over the entries that start at or before the moment; id names the bike
    // or the tire, the set the entry ids (null: none). Unknown kinds give 0.
    float GetTotalUpTo(const VDateTime& until, WORD id, int kind, const VBitArray* entrySet, BOOL km) const;
    // Summed over the bike's entries, or every entry for bike id 0.
    float GetUsedDistance(WORD bikeId, BOOL km) const;

private:
    // The entries in start order.
    std::vector<VEntryBiking*> InStartOrder() const;
};
