// Training types: what kind of workout an entry was, with the heart rate it expects (recovery
// time, average rate and its allowed deviation, target zones with validity periods) and the goals
// for the share of time over, within and under the zones. Weight-training types are the training
// types of weight lifting: the ranges of weight, sets and repetitions of one exercise. Both kinds
// live in one list.
#pragma once

#include "core/VKiroObjectList.h"
#include "log/VHrmData.h"

class VTraining : public VKiroObject {
    DECLARE_SERIAL(VTraining)
public:
    // Kinds of CheckZoneGoal.
    enum GoalKind { goalOver = 0, goalWithin = 1, goalUnder = 2, goalAverage = 3 };

    VTraining() : VTraining(kSportBiking) {}
    explicit VTraining(int sport);
    explicit VTraining(LPCTSTR name);
    VTraining(const VTraining& other);
    ~VTraining() override = default;

    // The object part of the other, then every training field. The other must be a training
    // type (std::bad_cast otherwise, before anything changes).
    void Copy(const VKiroObject& other) override;

    // TRUE when some target zone has a lower limit above 0 and an upper limit above it.
    BOOL HasZoneValues() const;
    // -1 below the goal's minimum, 1 above its maximum, 0 within (the limits pass). Kinds 0 to 2
    // take a percentage of the zone time, kind 3 the deviation of the average rate in percent.
    int CheckZoneGoal(float value, int kind) const;
    // The number of target zones whose validity period holds the date.
    int CountZonesValidOn(const VDate& date) const;

    int GetRecoveryTime() const { return m_nRecoveryTime; }
    void SetRecoveryTime(int seconds) { m_nRecoveryTime = seconds; }
    int GetAverageRate() const { return m_nAverageRate; }
    void SetAverageRate(int rate) { m_nAverageRate = rate; }
    float GetDeviation() const { return m_fDeviation; }
    void SetDeviation(float percent) { m_fDeviation = percent; }
    VHrmArray& GetZones() { return m_zones; }
    const VHrmArray& GetZones() const { return m_zones; }
    BYTE IsZoneGoalDisabled() const { return m_bZoneGoalDisabled; }
    void SetZoneGoalDisabled(BYTE disabled) { m_bZoneGoalDisabled = disabled; }
    float GetMaxOverZone() const { return m_fMaxOver; }
    void SetMaxOverZone(float percent) { m_fMaxOver = percent; }
    float GetMinOverZone() const { return m_fMinOver; }
    void SetMinOverZone(float percent) { m_fMinOver = percent; }
    float GetMaxInZone() const { return m_fMaxIn; }
    void SetMaxInZone(float percent) { m_fMaxIn = percent; }
    float GetMinInZone() const { return m_fMinIn; }
    void SetMinInZone(float percent) { m_fMinIn = percent; }
    float GetMaxUnderZone() const { return m_fMaxUnder; }
    void SetMaxUnderZone(float percent) { m_fMaxUnder = percent; }
    float GetMinUnderZone() const { return m_fMinUnder; }
    void SetMinUnderZone(float percent) { m_fMinUnder = percent; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;
    void ImportObject3x(CFile& file) override;

private:
    static constexpr int kSportBiking = 1;

    int m_nRecoveryTime = 0;
    int m_nAverageRate = 0;
    float m_fDeviation = 0;
    VHrmArray m_zones;
    BYTE m_bZoneGoalDisabled = 1;
    float m_fMaxOver = 100.0f;
    float m_fMinOver = 0;
    float m_fMaxIn = 100.0f;
    float m_fMinIn = 0;
    float m_fMaxUnder = 100.0f;
    float m_fMinUnder = 0;
};

class VWeightTraining : public VKiroObject {
    DECLARE_SERIAL(VWeightTraining)
public:
    static constexpr int SportWeightLifting = 5;

    VWeightTraining();
    VWeightTraining(const VWeightTraining& other) = default;
    ~VWeightTraining() override = default;

    // The object part of the other, then the eight weight fields. The other must be a
    // weight-training type (std::bad_cast otherwise, before anything changes).
    void Copy(const VKiroObject& other) override;

    // The minimum or maximum weight in kg (metric) or pounds.
    float GetWeight(BOOL metric, BOOL maximum) const;
    // Converts both weights to the unit and stamps the type; nothing when it has that unit.
    void SetMetric(BOOL metric);
    BYTE IsMetric() const { return m_bMetric; }

    BYTE IsWeightUsed() const { return m_bUseWeight; }
    void SetWeightUsed(BYTE use) { m_bUseWeight = use; }
    // In the type's own unit.
    float GetMinWeight() const { return m_fMinWeight; }
    void SetMinWeight(float weight) { m_fMinWeight = weight; }
    float GetMaxWeight() const { return m_fMaxWeight; }
    void SetMaxWeight(float weight) { m_fMaxWeight = weight; }
    int GetMinSets() const { return m_nMinSets; }
    void SetMinSets(int sets) { m_nMinSets = sets; }
    int GetMaxSets() const { return m_nMaxSets; }
    void SetMaxSets(int sets) { m_nMaxSets = sets; }
    int GetMinRepetitions() const { return m_nMinReps; }
    void SetMinRepetitions(int repetitions) { m_nMinReps = repetitions; }
    int GetMaxRepetitions() const { return m_nMaxReps; }
    void SetMaxRepetitions(int repetitions) { m_nMaxReps = repetitions; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;
    void ImportObject3x(CFile& file) override;

private:
    BYTE m_bUseWeight = 1;
    float m_fMinWeight = 0;
    float m_fMaxWeight = 0;
    BYTE m_bMetric = 1;
    int m_nMinSets = 1;
    int m_nMaxSets = 1;
    int m_nMinReps = 1;
    int m_nMaxReps = 1;
};

// The training types of sports 1 to 5: weight-training types for weight lifting, training types
// for the others.
class VTrainingList : public VKiroObjectList {
    DECLARE_SERIAL(VTrainingList)
public:
    VTrainingList();
    ~VTrainingList() override = default;

    // Converts every weight-training type to the weight unit.
    void SetWeightUnits(BOOL metric);

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    virtual void ImportList3x(CFile& file);
};
