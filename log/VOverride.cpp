/*
 * Applies one override to an entry value, choosing the operation from the flag bits, and stores
 * each override as a fixed record of id, operand and flags.
 */
#include "log/VOverride.h"

IMPLEMENT_SERIAL(VOverride, CObject, 1)

VOverride::Operation VOverride::GetOperation() const
{
    if (TestFlag(flagAdd))
        return opAdd;
    if (TestFlag(flagSubtract))
        return opSubtract;
    return TestFlag(flagPercentage) ? opPercentage : opAbsolute;
}

float VOverride::Apply(float x) const
{
    switch (GetOperation()) {
    case opAdd:
        return x + m_fValue;
    case opSubtract:
        return x - m_fValue < 0 ? 0 : x - m_fValue;
    case opPercentage:
        // Example: 3600 with an operand of 80 gives 2880.
        return x * m_fValue / 100;
    default:
        return m_fValue;
    }
}

void VOverride::SetFlag(int bit, BOOL on)
{
    if (on)
        m_bFlags |= (BYTE)(1u << bit);
    else
        m_bFlags &= (BYTE)~(1u << bit);
}

void VOverride::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Two bytes of id, four of operand and one of flags make the seven of StoredSize.
        ar << (WORD)m_nValueId << m_fValue << m_bFlags;
    } else {
        WORD valueId;
        ar >> valueId >> m_fValue >> m_bFlags;
        m_nValueId = valueId;
    }
}

template <>
void SerializeElements<VOverride>(CArchive& ar, VOverride* overrides, INT_PTR count)
{
    for (INT_PTR i = 0; i < count; ++i)
        overrides[i].Serialize(ar);
}
