// Whether a catalogue object may be chosen for new entries: disabled outright, or limited to
// periods of the year given by month and day (a winter season is two periods, since one cannot
// run over the turn of the year).
#pragma once

#include "afx/afx_coll.h"
#include "core/VBase.h"

class CFile;

class VAttributeDates : public CObject {
    DECLARE_SERIAL(VAttributeDates)
public:
    VAttributeDates() = default;
    // The dates only: a copy gets its id from the attribute it joins.
    VAttributeDates(const VAttributeDates& other) : CObject(), m_from(other.m_from), m_to(other.m_to) {}
    VAttributeDates& operator=(const VAttributeDates&) = delete;
    ~VAttributeDates() override = default;

    WORD GetID() const { return m_wID; }
    void SetID(WORD id) { m_wID = id; }
    const VDate& GetFrom() const { return m_from; }
    void SetFrom(const VDate& date) { m_from = date; }
    const VDate& GetTo() const { return m_to; }
    void SetTo(const VDate& date) { m_to = date; }

    void Serialize(CArchive& ar) override;
    virtual void Import3x(CFile& file);

private:
    WORD m_wID = 0;
    VDate m_from;
    VDate m_to;
};

class VAttribute : public VRevision {
    DECLARE_SERIAL(VAttribute)
public:
    // Attribute kinds of GetAttribute and SetAttribute.
    enum Kind { kindSelectable = 1, kindActive = 2, kindThird = 3, kindAlways = 99 };
    // Results of GetState.
    enum State { stateActive = 0, stateDisabled = 1, stateInactive = 2 };

    VAttribute() = default;
    // A fresh stamp and copies of the periods (their ids 0).
    VAttribute(const VAttribute& other);
    // The stamp, and the periods renumbered 1, 2, 3 ...
    VAttribute& operator=(const VAttribute& other);
    ~VAttribute() override { RemoveAllPeriods(); }

    void RemoveAllPeriods();
    // FALSE, with nothing added, when to lies before from by month and day.
    BOOL AddPeriod(const VDate& from, const VDate& to);
    // Links a period in order of its from date (years included).
    void InsertPeriod(VAttributeDates* period);
    // Unlinks the period; the caller destroys it. FALSE when it is not in the list.
    BOOL RemovePeriod(VAttributeDates* period);
    // Moves a period whose dates changed to its place.
    void UpdatePeriod(VAttributeDates* period);

    POSITION GetFirstPeriodPosition() const { return m_periods.GetHeadPosition(); }
    VAttributeDates* GetNextPeriod(POSITION& position) const;
    INT_PTR GetPeriodCount() const { return m_periods.GetCount(); }
    WORD GetLastPeriodID() const { return m_wLastPeriodID; }

    // Usable today: not disabled, and today within a period when there are any.
    BOOL UpdateActive();
    BOOL IsDisabled() const { return m_bDisabled; }
    // Kind 2 reads usability today but SetAttribute (kind 2) writes the disabled byte.
    int GetAttribute(int kind);
    void SetAttribute(int value, int kind);
    int GetState();

    void Serialize(CArchive& ar) override;
    void Import3x(CFile& file) override;

private:
    CObList m_periods;   // of VAttributeDates, owned
    WORD m_wLastPeriodID = 0;
    BYTE m_bDisabled = 0;
    BYTE m_bSelectable = 1;
    BYTE m_bThird = 0;    // never stored
    BYTE m_bActive = 1;   // never stored
};
