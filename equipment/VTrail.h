// Trails: routes ridden, run or skied again and again, with their length, altitudes, skill level
// and checkpoints, or composed of trail sections. A checkpoint is a named point along a trail;
// the same class holds an entry's passing time at a checkpoint.
#pragma once

#include "core/VKiroObjectList.h"
#include "equipment/VTrailSection.h"

class VTrailCheckPoint : public CObject {
    DECLARE_SERIAL(VTrailCheckPoint)
public:
    // Flag bits.
    enum Flag { flagDistanceKm = 0, flagAltitudeMetres = 1 };
    // Kinds of IsMetric and SetMetric.
    enum Which { whichDistance = 0, whichAltitude = 1 };

    VTrailCheckPoint() = default;
    VTrailCheckPoint(const VTrailCheckPoint&) = default;
    VTrailCheckPoint& operator=(const VTrailCheckPoint&) = default;
    ~VTrailCheckPoint() override = default;

    BOOL TestFlag(int bit) const;
    void SetFlag(int bit, BOOL on);
    // Any other kind is metric. Neither converts the values.
    BOOL IsMetric(int which) const;
    void SetMetric(BOOL on, int which);

    // Converted to the wanted unit.
    float GetDistance(BOOL km) const;
    float GetAltitude(BOOL metres) const;
    // Converts the values to the units.
    void SetUnits(BOOL km, BOOL metres);
    // The stored distances are equal, each in its own unit.
    BOOL IsSameDistance(const VTrailCheckPoint& other) const { return m_fDistance == other.m_fDistance; }
    BOOL DiffersInDistance(const VTrailCheckPoint& other) const { return !IsSameDistance(other); }
    // The singular name of the unit kind (VSetup::Unit) in the checkpoint's own distance and
    // height units.
    LPCTSTR GetUnitName(int kind) const;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    // As stored, in the checkpoint's units.
    float GetRawDistance() const { return m_fDistance; }
    void SetDistance(float distance) { m_fDistance = distance; }
    float GetRawAltitude() const { return m_fAltitude; }
    void SetAltitude(float altitude) { m_fAltitude = altitude; }
    // Seconds from the start; used by an entry's passing times, 0 on a trail.
    float GetTime() const { return m_fTime; }
    void SetTime(float seconds) { m_fTime = seconds; }

    void Serialize(CArchive& ar) override;
    virtual void Import3x(CFile& file);
    virtual void ExportXml(VXmlWriter& writer, BOOL withTime) const;

private:
    BYTE m_bFlags = (1u << flagDistanceKm) | (1u << flagAltitudeMetres);
    CString m_strName;
    float m_fDistance = 0;
    float m_fAltitude = 0;
    float m_fTime = 0;
};

class VTrail : public VKiroObject {
    DECLARE_SERIAL(VTrail)
public:
    // Flag bits.
    enum Flag {
        flagStationary = 0,
        flagFrontWheel = 1,
        flagBackWheel = 2,
        flagMultipleStage = 3,
        flagLengthKm = 4,
        flagAltitudeMetres = 5,
        flagStartEqualsEnd = 6,
        flagComposed = 7,
    };

    VTrail();
    explicit VTrail(LPCTSTR name);
    ~VTrail() override;

    BOOL TestFlag(int bit) const;
    void SetFlag(int bit, BOOL on);
    BOOL IsStationary() const { return TestFlag(flagStationary); }
    BOOL IsMetricLength() const { return TestFlag(flagLengthKm); }
    BOOL IsAltitudeMetric() const { return TestFlag(flagAltitudeMetres); }
    BOOL IsStartEqualsEnd() const { return TestFlag(flagStartEqualsEnd); }
    // Composed of trail sections: the topography is stored.
    BOOL IsComposed() const { return TestFlag(flagComposed); }

    // Converted to the wanted unit.
    float GetLength(BOOL km) const;
    float GetAccAltitude(BOOL metres) const;
    // Converts the length, the altitudes and, when asked, every checkpoint to the units, and
    // stamps the trail.
    void SetUnits(BOOL km, BOOL metres, BOOL withCheckPoints);

    // Levels 1 to 9; any other value is ignored.
    void SetLevel(WORD level);
    WORD GetLevel() const { return m_wLevel; }

    void DeleteCheckPoints();
    // The same number of checkpoints, pairwise at the same distance.
    BOOL HasSameCheckPoints(const CObList& checkPoints) const;
    CObList& GetCheckPoints() { return m_checkPoints; }
    const CObList& GetCheckPoints() const { return m_checkPoints; }
    static VTrailCheckPoint* CheckPointAt(const CObject* element)
    {
        return static_cast<VTrailCheckPoint*>(const_cast<CObject*>(element));
    }

    // The other trail's values and copies of its checkpoints; the topography stays this trail's
    // own. The other must be a trail (std::bad_cast otherwise, before anything changes).
    void Copy(const VKiroObject& other) override;

    const CString& GetMapReference() const { return m_strMapReference; }
    void SetMapReference(const CString& reference) { m_strMapReference = reference; }
    WORD GetDefaultRoadCondition() const { return m_wRoadCondition; }
    void SetDefaultRoadCondition(WORD id) { m_wRoadCondition = id; }
    // As stored, in the trail's units.
    float GetMaxAltitude() const { return m_fMaxAltitude; }
    void SetMaxAltitude(float altitude) { m_fMaxAltitude = altitude; }
    float GetMinAltitude() const { return m_fMinAltitude; }
    void SetMinAltitude(float altitude) { m_fMinAltitude = altitude; }
    float GetRawAccAltitude() const { return m_fAccAltitude; }
    void SetAccAltitude(float altitude) { m_fAccAltitude = altitude; }
    float GetRawLength() const { return m_fLength; }
    void SetLength(float length) { m_fLength = length; }
    VTrailTopography& GetTopography() { return m_topography; }
    const VTrailTopography& GetTopography() const { return m_topography; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;
    void ImportObject3x(CFile& file) override;

private:
    CObList m_checkPoints;
    CString m_strMapReference;
    float m_fMaxAltitude = 0;
    float m_fMinAltitude = 0;
    float m_fAccAltitude = 0;
    float m_fLength = 0;
    WORD m_wLevel = 1;
    WORD m_wRoadCondition = 0;
    BYTE m_bFlags;
    VTrailTopography m_topography;
};

class VTrailList : public VKiroObjectList {
    DECLARE_SERIAL(VTrailList)
public:
    VTrailList();
    ~VTrailList() override = default;

    VTrail* GetByID(WORD id) const { return static_cast<VTrail*>(FindByID(id)); }
    static VTrail* TrailAt(const CObject* element) { return static_cast<VTrail*>(RecordAt(element)); }

    // Converts every trail (and its checkpoints) whose length or altitude unit differs; returns
    // how many were converted.
    int SetUnitsAll(BOOL km, BOOL metres);

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    virtual void ImportList3x(CFile& file);
};
