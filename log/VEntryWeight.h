// Weight-lifting entries: a training entry whose content is an ordered list of exercise lines
// (which weight-training type, with what weight, in how many sets of how many repetitions and in
// what time) and a rating.
#pragma once

#include "afx/afx_coll.h"
#include "log/VEntry.h"
#include "log/VEntryList.h"

// One exercise line.
class VSingleWorkout : public CObject {
    DECLARE_SERIAL(VSingleWorkout)
public:
    VSingleWorkout() = default;
    VSingleWorkout(const VSingleWorkout& other) = default;
    VSingleWorkout& operator=(const VSingleWorkout&) = delete;
    ~VSingleWorkout() override = default;

    void Copy(const VSingleWorkout& other);

    // The weight-training type.
    WORD GetTypeId() const { return m_wTypeId; }
    void SetTypeId(WORD id) { m_wTypeId = id; }
    WORD GetSeqNo() const { return m_wSeqNo; }
    void SetSeqNo(WORD seqNo) { m_wSeqNo = seqNo; }
    // Seconds.
    float GetTime() const { return m_fTime; }
    void SetTime(float seconds) { m_fTime = seconds; }
    // In the entry's weight unit.
    float GetWeight() const { return m_fWeight; }
    void SetWeight(float weight) { m_fWeight = weight; }
    WORD GetSets() const { return m_wSets; }
    void SetSets(WORD sets) { m_wSets = sets; }
    WORD GetReps() const { return m_wReps; }
    void SetReps(WORD reps) { m_wReps = reps; }

    void Serialize(CArchive& ar) override;
    // A 3.x line is one set.
    virtual void Import3x(CFile& file);
    virtual void ExportXml(VXmlWriter& writer) const;

private:
    WORD m_wTypeId = 0;
    WORD m_wSeqNo = 0;
    float m_fTime = 0;
    float m_fWeight = 0;
    WORD m_wSets = 0;
    WORD m_wReps = 0;
};

class VEntryWeight : public VEntry {
    DECLARE_SERIAL(VEntryWeight)
public:
    // Sport 5, weights in kg, no temperatures.
    VEntryWeight();
    ~VEntryWeight() override;

    static VSingleWorkout* WorkoutAt(const CObject* element)
    {
        return static_cast<VSingleWorkout*>(const_cast<CObject*>(element));
    }

    // Nothing from a blank source; else copies of the source's lines are appended.
    void CopyValues(const VEntry& source) override;
    void ImportEntry3x(CFile& file) override;
    // The template's lines are appended with their set times left out.
    void CopyDefaults(const VEntry& source) override;
    // Kind 3 is the rating. Kind 2 enumerates the weight-training types of the lines: each call
    // gives the next line's type and, past the last line, 0 and starts over. The position is
    // the entry's own, so a caller that stops early affects no other entry.
    WORD GetObjectId(int objectKind) override;
    // Kind 2 replaces the type of the line at a position of its own in the same way; an id of 0
    // skips the line.
    void SetObjectId(int objectKind, WORD id) override;

    // The lines in order, owned by the entry.
    CObList& GetWorkouts() { return m_workouts; }
    const CObList& GetWorkouts() const { return m_workouts; }
    WORD GetRating() const { return m_wRatingId; }
    void SetRating(WORD id) { m_wRatingId = id; }
    // The lines' times summed, in seconds.
    float GetWorkoutTime() const;
    int CountWorkoutsOfType(WORD typeId) const;
    void DeleteWorkouts();
    // Only temperature and weight have a unit here; every other kind reads as metric.
    BOOL IsMetric(int unitKind) const;

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    // The line at the position; null past the last.
    VSingleWorkout* WorkoutAtIndex(int index) const;

    CObList m_workouts;   // of VSingleWorkout, owned
    WORD m_wRatingId = 0;
    // Never stored: where the enumeration of the types by object kind stands.
    int m_nGetPosition = 0;
    int m_nSetPosition = 0;
};

class VEntryWeightList : public VEntrySportList {
    DECLARE_SERIAL(VEntryWeightList)
public:
    VEntryWeightList();
    ~VEntryWeightList() override = default;

    VEntryWeight* GetByID(WORD id) const { return static_cast<VEntryWeight*>(FindByID(id)); }

    // Kind 2 counts the lines of the weight-training type, kind 3 the entries of the rating;
    // other kinds give 0.
    int CountObjectUse(int objectKind, WORD id, BOOL selectedOnly) override;
    void AddObjectUses(int objectKind, BOOL selectedOnly, std::vector<int>& uses) const override;
    // The entries' objects are not replaced.
    int ReplaceObjectId(int objectKind, WORD oldId, WORD newId) override { return 0; }
    int CountEntryWorkoutsOfType(const VBaseDate& entry, WORD typeId) const override;
};
