// Wheels: mounted at the front or the back of a bike and carrying one tire, with their
// circumference, their gearing (cogs and an internal gear hub) and, for a wheel the user built,
// the spoke data from which spoke lengths are computed. A wheel is a usage object: the entry
// editor marks each biking entry on the front and the back wheel of the entry's bike.
#pragma once

#include <vector>

#include "afx/afx_coll.h"
#include "equipment/VUsageObject.h"

class CFile;
class VXmlWriter;

class VWheel : public VUsageObject {
    DECLARE_SERIAL(VWheel)
public:
    enum Position : int { positionFront = 1, positionBack = 2 };
    enum Flag : int { flagDisabled = 0, flagUserMade = 1 };
    // Sides of the hub diameter and the flange spacing; any other value is the right side.
    static constexpr int LeftSide = 1;

    // A front wheel of class 0 without tire, hub, cogs or spoke data.
    VWheel() = default;
    explicit VWheel(LPCTSTR name) : VUsageObject(name) {}
    // A new wheel like the other ("Copy"): the name and what CopyValues takes; no id, no usage.
    VWheel(const VWheel& other);
    VWheel& operator=(const VWheel&) = delete;
    ~VWheel() override = default;

    // Position, class, flags, hub and its ratios, spoke data and circumference. Description,
    // tire, cogs and the gearing wheel size stay (the spoke calculator writes its result back
    // with this).
    void CopyValues(const VWheel& other);

    BOOL TestFlag(int bit) const;
    void SetFlag(int bit, BOOL on);
    BOOL IsActive() const override { return !TestFlag(flagDisabled); }

    int GetPosition() const { return m_nPosition; }
    void SetPosition(int position) { m_nPosition = position; }
    BOOL IsFront() const { return m_nPosition == positionFront; }
    // "front", "back" or "unknown", with a capital first letter when asked; one shared buffer
    // that the next call overwrites.
    LPCTSTR GetPositionName(BOOL capitalise) const;
    // An item of string table 24011; 0 fits any bike.
    int GetClass() const { return m_nClass; }
    void SetClass(int wheelClass) { m_nClass = wheelClass; }
    WORD GetTireID() const { return m_wTireId; }
    void SetTireID(WORD id) { m_wTireId = id; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    float GetCircumference() const { return m_fCircumference; }
    void SetCircumference(float circumference) { m_fCircumference = circumference; }
    float GetGearingWheelSize() const { return m_fGearingWheelSize; }
    void SetGearingWheelSize(float size) { m_fGearingWheelSize = size; }

    // ---- spoke data
    double GetRimDiameter() const { return m_spokes[spokeRim]; }
    void SetRimDiameter(double diameter) { m_spokes[spokeRim] = diameter; }
    double GetHubDiameter(int side) const { return m_spokes[side == LeftSide ? spokeHubLeft : spokeHubRight]; }
    void SetHubDiameter(int side, double diameter) { m_spokes[side == LeftSide ? spokeHubLeft : spokeHubRight] = diameter; }
    double GetFlangeSpacing(int side) const { return m_spokes[side == LeftSide ? spokeFlangeLeft : spokeFlangeRight]; }
    void SetFlangeSpacing(int side, double spacing)
    {
        m_spokes[side == LeftSide ? spokeFlangeLeft : spokeFlangeRight] = spacing;
    }
    double GetSpokeHoleDiameter() const { return m_spokes[spokeHole]; }
    void SetSpokeHoleDiameter(double diameter) { m_spokes[spokeHole] = diameter; }
    double GetCrossPattern() const { return m_spokes[spokeCross]; }
    void SetCrossPattern(double crosses) { m_spokes[spokeCross] = crosses; }
    double GetSpokeCount() const { return m_spokes[spokeCount]; }
    void SetSpokeCount(double count) { m_spokes[spokeCount] = count; }
    // The length of a spoke of the side; 0.0 without spokes.
    double GetSpokeLength(int side) const;

    // ---- cogs (teeth counts)
    WORD GetCogCount() const { return (WORD)m_cogs.size(); }
    // 0 for an index outside the cogs.
    WORD GetCog(int index) const;
    // Keeps the first sizes; new ones are 0.
    void SetCogCount(WORD count);
    // An index at or past the count first adds cogs of size 0 up to it.
    void SetCog(int index, WORD size);

    // ---- internal gear hub (a row of the hub list "ihd.dat")
    WORD GetHubID() const { return m_wHubId; }
    void SetHubID(WORD id) { m_wHubId = id; }
    int GetHubRatioCount() const { return (int)m_hubRatios.GetSize(); }
    // 0.0 for an index outside the ratios.
    float GetHubRatio(int index) const;
    void GetHubRatios(CArray<float>& ratios) const { ratios.Copy(m_hubRatios); }
    // A count of 0 also drops the hub.
    void SetHubRatioCount(int count);
    // An index at or past the count grows the ratios to it.
    void SetHubRatio(int index, float ratio);

    void Serialize(CArchive& ar) override;
    // The record part without the usage.
    void ExportXml(VXmlWriter& writer) const override;
    virtual void ImportObject3x(CFile& file);

private:
    // The spoke values in their stored order.
    enum Spoke : int {
        spokeRim, spokeHubLeft, spokeHubRight, spokeFlangeLeft, spokeFlangeRight, spokeHole, spokeCross, spokeCount,
        spokeValues
    };

    // Older wheels kept a single disabled switch and no user-made mark: a wheel with spoke data
    // was built by the user.
    void UpgradeFlags(BYTE oldFlags);

    CString m_strDescription;
    int m_nPosition = positionFront;
    int m_nClass = 0;
    WORD m_wTireId = 0;
    BYTE m_bFlags = 0;
    WORD m_wHubId = 0;
    CArray<float> m_hubRatios;
    double m_spokes[spokeValues] = {};
    std::vector<WORD> m_cogs;
    float m_fGearingWheelSize = 0;
    float m_fCircumference = 0;
};

class VWheelList : public VUsageObjectList {
    DECLARE_SERIAL(VWheelList)
public:
    VWheelList();
    ~VWheelList() override = default;

    VWheel* GetByID(WORD id) const { return static_cast<VWheel*>(FindByID(id)); }
    static VWheel* WheelAt(const CObject* element) { return static_cast<VWheel*>(RecordAt(element)); }

    // The first wheel carrying the tire; null for tire id 0.
    VWheel* FindByTire(WORD tireId) const;
    // Takes the tire off every wheel, when it is deleted; returns how many carried it.
    int ClearTire(WORD tireId);
    // The first front (or back) wheel that the entry used.
    VWheel* FindUsedByEntry(BOOL front, WORD entryId) const;

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    // The wheels are appended as read, with their ids.
    virtual void ImportList3x(CFile& file);
};
