// Heart-rate zones: a zone's limits with the time spent over, in and under it and the period
// in which it is valid, and an owning ordered set of zones. A training entry keeps the zones of
// its recording with their times; a training type keeps its target zones with their periods.
#pragma once

#include "afx/afx_coll.h"
#include "core/VDate.h"

class VHrmData : public CObject {
    DECLARE_SERIAL(VHrmData)
public:
    VHrmData();
    VHrmData(const VHrmData&) = default;
    VHrmData& operator=(const VHrmData&) = default;
    ~VHrmData() override = default;

    // Zones are the same zone when their limits are.
    bool operator==(const VHrmData& other) const { return m_wUpper == other.m_wUpper && m_wLower == other.m_wLower; }
    bool operator!=(const VHrmData& other) const { return !(*this == other); }

    // Limits and times 0, the whole validity period, count 1; the validity flag stays.
    void Reset();
    void SetLimits(WORD upper, WORD lower);
    // TRUE gives the lower limit, FALSE the upper.
    WORD GetLimit(BOOL lower) const { return lower ? m_wLower : m_wUpper; }
    // Adds the other zone's times and count to this one's.
    void Accumulate(const VHrmData& other);
    float GetTotal() const { return m_fOver + m_fIn + m_fUnder; }

    float GetTimeOver() const { return m_fOver; }
    void SetTimeOver(float seconds) { m_fOver = seconds; }
    float GetTimeIn() const { return m_fIn; }
    void SetTimeIn(float seconds) { m_fIn = seconds; }
    float GetTimeUnder() const { return m_fUnder; }
    void SetTimeUnder(float seconds) { m_fUnder = seconds; }
    // The zones a total stands for.
    int GetCount() const { return m_nCount; }
    void SetCount(int count) { m_nCount = count; }

    // With the flag set the validity period is stored with the zone.
    BYTE GetValidityFlag() const { return m_bValidity; }
    void SetValidityFlag(BYTE flag) { m_bValidity = flag; }
    const VDate& GetValidFrom() const { return m_validFrom; }
    void SetValidFrom(const VDate& date) { m_validFrom = date; }
    const VDate& GetValidTo() const { return m_validTo; }
    void SetValidTo(const VDate& date) { m_validTo = date; }
    BOOL IsValidOn(const VDate& date) const { return m_validFrom <= date && date <= m_validTo; }

    void Serialize(CArchive& ar) override;

private:
    void ResetPeriod();

    WORD m_wUpper = 0;
    WORD m_wLower = 0;
    float m_fOver = 0;
    float m_fIn = 0;
    float m_fUnder = 0;
    BYTE m_bValidity = 1;
    VDate m_validFrom;
    VDate m_validTo;
    int m_nCount = 1;   // never stored
};

class VHrmArray : public CObArray {
    DECLARE_SERIAL(VHrmArray)
public:
    // Kinds of GetTotalTime.
    enum TimeKind { timeOver = 0, timeIn = 1, timeUnder = 2, timeTotal = 3 };

    VHrmArray() = default;
    ~VHrmArray() override { RemoveAllZones(); }

    // Deep copies of the other set's zones, its stored value and default flag.
    void Copy(const VHrmArray& other);
    // Accumulates each of the other's zones into the equal zone here, or appends a copy. Returns
    // the other set's size.
    INT_PTR AddFrom(const VHrmArray& other);
    // 1 when both sets hold zones of equal limits in the same order.
    int HasSameZones(const VHrmArray& other) const;
    // The first zone with equal limits, or -1.
    INT_PTR FindZone(const VHrmData& zone) const;
    // The place of this very zone (not one of equal limits), or -1.
    INT_PTR IndexOf(const VHrmData* zone) const;
    // Moves the equal zone one place up (-1) or down (1); 0 when there is none or it is at that end.
    int MoveZone(const VHrmData& zone, int direction);
    // Moves the zone at the index one place up (-1) or down (1); 0 at that end or for a bad index.
    int MoveZoneAt(INT_PTR index, int direction);
    // Removes and deletes the set's zone equal to the given one; 0 when there is none.
    int RemoveZone(VHrmData* zone);
    // Removes and deletes the zone at the index; 0 for a bad index.
    int RemoveZoneAt(INT_PTR index);
    // Deletes every zone; the stored value becomes -1.
    void RemoveAllZones();
    // Sum of the times of one kind over all zones; 0 for an unknown kind.
    float GetTotalTime(int kind) const;

    VHrmData* GetAt(INT_PTR index) const { return static_cast<VHrmData*>(CObArray::GetAt(index)); }
    void AddZone(VHrmData* zone) { Add(zone); }

    BYTE GetDefaultFlag() const { return m_bDefaultFlag; }
    void SetDefaultFlag(BYTE flag) { m_bDefaultFlag = flag; }

    void Serialize(CArchive& ar) override;

private:
    WORD m_wValue = 0xFFFF;
    BYTE m_bDefaultFlag = 1;   // never stored
};
