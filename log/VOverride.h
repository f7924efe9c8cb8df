// One value that a value-override rule replaces in the copy of a training entry: which value,
// the operand and how it is applied (absolute, percentage, added or subtracted).
#pragma once

#include "afx/CArchive.h"
#include "afx/afx_coll.h"
#include "afx/afx_object.h"

class VOverride : public CObject {
    DECLARE_SERIAL(VOverride)
public:
    // The entry values an override can replace (string table 24017).
    enum ValueId : int {
        valueExerciseTime = 0,
        valueTotalTime = 1,
        valueDistance = 2,
        valueAltitude = 3,
        valueCalories = 4,
        valueNone = 999,
    };
    // Flag bits; none of percentage, add and subtract means absolute.
    enum Flag : int {
        flagPercentage = 0,
        flagMetric = 1,
        flagAdd = 2,
        flagSubtract = 3,
    };
    // The stored size: value id, value and flags.
    static constexpr UINT StoredSize = 7;

    VOverride() = default;
    VOverride(const VOverride& other) = default;
    VOverride& operator=(const VOverride& other) = default;
    ~VOverride() override = default;

    // What Apply does; an addition wins over a subtraction, both over a percentage.
    enum Operation : int { opAbsolute, opPercentage, opAdd, opSubtract };
    Operation GetOperation() const;
    // The entry's current value x with the override applied; a subtraction never goes below 0.
    float Apply(float x) const;

    BOOL TestFlag(int bit) const { return (m_bFlags >> bit) & 1; }
    void SetFlag(int bit, BOOL on);
    BYTE GetFlags() const { return m_bFlags; }

    int GetValueId() const { return m_nValueId; }
    void SetValueId(int valueId) { m_nValueId = valueId; }
    // Seconds for the times, in the unit system of the metric flag for the others.
    float GetValue() const { return m_fValue; }
    void SetValue(float value) { m_fValue = value; }

    void Serialize(CArchive& ar) override;

private:
    int m_nValueId = valueNone;
    float m_fValue = 0;
    BYTE m_bFlags = 0;
};

// A rule's overrides are stored as the array's count and each override's own Serialize body.
template <>
inline constexpr UINT kAfxMinStoredElementSize<VOverride> = VOverride::StoredSize;
template <>
void SerializeElements<VOverride>(CArchive& ar, VOverride* overrides, INT_PTR count);
